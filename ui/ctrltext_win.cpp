/*
 * Holds an edit's text within its size and line limits by checking it after each change. OnChange
 * reads the text and selection, has LimitTextChange judge them against the last accepted text, and
 * writes the result back. Attach and SetText run the same check with m_Attaching raised. The bound
 * string is written only by CtrlToData.
 */
#include "ui/ctrltext_win.h"

#include "ui/dialog_win.h"
#include "ui/dlgtext_win.h"

void cCtrlText::Attach(cDialog* owner, const CtrlTextParam& p)
{
    m_EditFlavour = EditFlavourText;
    cCtrl::Attach(owner, p.id);
    m_lpText = p.text;
    // A zero in the record selects the default: 4096, 1024 or 32.
    m_BufferSize = p.bufferSize ? p.bufferSize : 4096;
    m_LineLimit = p.lineLimit ? p.lineLimit : 1024;
    m_MaxLines = p.maxLines ? p.maxLines : 32;
    m_Dbcs = p.dbcs;
    for (int i = 0; i < 4; ++i)
        m_Extra[i] = p.extra[i];
    static const std::string empty;
    const std::string& bound = m_lpText ? *m_lpText : empty;
    SetDlgItemString(m_hOwner, m_Id, bound);
    m_Accepted = bound;
    m_Attaching = 1;
    OnChange();
    m_Attaching = 0;
}

sTextLimits cCtrlText::Limits() const
{
    sTextLimits l;
    l.bufferSize = m_BufferSize;
    l.dbcs = m_Dbcs;
    l.lineLimit = m_LineLimit;
    l.maxLines = m_MaxLines;
    return l;
}

void cCtrlText::DataToCtrl()
{
    if (m_lpText)
        SetDlgItemString(m_hOwner, m_Id, *m_lpText);
}

void cCtrlText::CtrlToData()
{
    if (m_lpText && m_hOwner)
        ReadDlgItemString(m_hOwner, m_Id, *m_lpText, ReadLimit());
}

void cCtrlText::OnChange()
{
    // Writing the text back below raises a nested EN_UPDATE.
    if (m_Busy || !m_hOwner)
        return;
    m_Busy = 1;
    std::string text;
    ReadDlgItemString(m_hOwner, m_Id, text, ReadLimit());
    DWORD start = 0, end = 0;
    if (m_hWnd)
        SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    m_SelStart = static_cast<int32_t>(start);
    m_SelEnd = static_cast<int32_t>(end);
    // GetAsyncKeyState sets the top bit of its SHORT while a key is down, so a negative result
    // means Backspace is held.
    sTextChange c = LimitTextChange(Limits(), text, m_SelStart, m_SelEnd, m_Accepted, GetAsyncKeyState(VK_BACK) < 0,
                                    m_Attaching != 0);
    SetDlgItemString(m_hOwner, m_Id, c.text);
    // Replacing the text resets the caret, so the selection is put back where LimitTextChange
    // placed it.
    if (!m_Attaching && m_hWnd)
        SendMessageA(m_hWnd, EM_SETSEL, c.start, c.end);
    m_Accepted = c.text;
    m_Busy = 0;
}

void cCtrlText::SetText(const char* text)
{
    std::string s = text ? text : "";
    SetDlgItemString(m_hOwner, m_Id, s);
    m_Accepted = s;
    m_Attaching = 1;
    OnChange();
    m_Attaching = 0;
}

// Reads the edit itself, not m_Accepted; without an owner, out keeps its contents.
void cCtrlText::GetText(std::string& out) const
{
    if (m_hOwner)
        ReadDlgItemString(m_hOwner, m_Id, out, ReadLimit());
}
