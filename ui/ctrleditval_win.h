#pragma once
// cCtrlEditVal<T>: an edit item bound to a number of type T, with an optional
// up-down item beside it. The Win32 half: it hands the item's text to its
// cEditValCore at every notification and writes back what the core returns,
// filters typed keys and turns the input method's full-width digits into
// ASCII keys.
#include "ui/ctrl_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlparams.h"
#include "ui/ctrlregistry.h"
#include "ui/editvalcore.h"

#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <cstdint>
#include <string>

extern const char* const EditValClassProperty;  // "CTRL_EDITVAL_CLASS"

// The edit item's text, at most EditValTextLimit characters.
std::string ReadEditValText(HWND edit);
// Writes a text into the edit unless it shows it already (a rewrite would
// raise another EN_UPDATE and move the caret).
void WriteEditValText(HWND edit, const std::string& text);
// The subclass procedure's handling of WM_CHAR and WM_IME_COMPOSITION; true
// when the message was consumed.
bool EditValFilterMessage(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam, bool floating);

// A range limit as the up-down control takes it: integers widened, doubles
// truncated, both held to 32 bits.
template <class T>
int32_t SpinRangeValue(T value)
{
    const double wide = static_cast<double>(value);
    if (wide >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (wide <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(wide);
}

// The up-down part of an edit-value control; never registered on its own.
template <class T>
class cCtrlSpin : public cCtrl {
public:
    cCtrlSpin() { m_Kind = KindSpin; }

    void Attach(cDialog* owner, const CtrlSpinParam<T>& p, HWND buddy)
    {
        cCtrl::Attach(owner, p.id);
        m_hBuddy = buddy;
        m_Step = p.step;
        SetRange(p.minimum, p.maximum);
    }
    void SetRange(T minimum, T maximum)
    {
        m_Min = minimum;
        m_Max = maximum;
        m_Negative = minimum < 0 ? 1 : 0;
        if (m_hWnd)
            SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(SpinRangeValue(minimum)),
                         static_cast<LPARAM>(SpinRangeValue(maximum)));
    }
    void Detach() { m_hWnd = nullptr; m_Id = 0; }

    HWND m_hBuddy = nullptr;
    T m_Step{};
    T m_Min{};
    T m_Max{};
    int32_t m_Negative = 0;  // the range reaches below 0
};

template <class T>
class cCtrlEditVal : public cCtrlEdit {
public:
    cCtrlEditVal() { m_Kind = KindEditVal; }
    ~cCtrlEditVal() override { Unhook(); }

    void Attach(cDialog* owner, const CtrlEditValParam<T>& p)
    {
        m_EditFlavour = EditFlavourValue;
        cCtrl::Attach(owner, p.id);
        // The edit must take '-' and '.'; the subclass filters the keys.
        ClearStyle(ES_NUMBER);
        m_lpVar = p.var;
        m_Core.Bind(p.minimum, p.maximum, p.step);
        if (p.spinId) {
            CtrlSpinParam<T> sp;
            sp.Set(p.spinId, p.step, p.minimum, p.maximum);
            m_Spin.Attach(owner, sp, m_hWnd);
            // The up-down control never writes its own position into the edit.
            m_Spin.ClearStyle(UDS_SETBUDDYINT);
        } else {
            m_Spin.Detach();
        }
        Hook();
        SetValue(m_lpVar ? *m_lpVar : T{});
    }

    void SetRange(T minimum, T maximum)
    {
        m_Core.SetRange(minimum, maximum);
        if (m_Spin.m_hWnd)
            m_Spin.SetRange(minimum, maximum);
    }
    // Another field or a kind moved the range: the field takes it and shows
    // its value within it, as its own change would, so digits the author is
    // still typing short of the new range stay until the focus leaves.
    void ChangeRange(T minimum, T maximum)
    {
        SetRange(minimum, maximum);
        if (m_hWnd)
            OnChange();
    }

    void SetValue(T value)
    {
        std::string text;
        if (m_Core.SetValue(value, text))
            Write(text);
    }
    // Shows a value clamped to the range; a floating value being typed keeps
    // its text unless forced.
    void ShowValue(T value, int force)
    {
        std::string text;
        if (m_Core.Show(value, force != 0, text))
            Write(text);
    }
    // The number the field stands for: what storing it would give, so within
    // the range even while the author's digits are still short of it.
    T GetValue() { return m_Core.Stored(ReadEditValText(m_hWnd)); }

    void Enable(int flag) override
    {
        cCtrl::Enable(flag);
        m_Spin.Enable(flag);
    }
    void DataToCtrl() override
    {
        std::string text;
        if (m_Core.Present(m_lpVar ? *m_lpVar : T{}, text))
            Write(text);
    }
    void CtrlToData() override
    {
        if (m_lpVar && m_hWnd)
            *m_lpVar = m_Core.Stored(ReadEditValText(m_hWnd));
    }
    void OnChange() override
    {
        const std::string typed = ReadEditValText(m_hWnd);
        m_Core.Read(typed);
        if (m_Busy || !m_hWnd)
            return;
        m_Busy = 1;
        DWORD start = 0, end = 0;
        SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The field with the focus is the one the author types into; one
        // whose range a dialog narrowed from another field shows its value
        // within the new range.
        const bool typing = GetFocus() == m_hWnd;
        std::string text;
        if (m_Core.Change(typed, typing, text))
            Write(text);
        SendMessageA(m_hWnd, EM_SETSEL, start, end);
        m_Busy = 0;
    }
    void OnKillFocus() override
    {
        if (m_Busy || !m_hWnd)
            return;
        m_Busy = 1;
        std::string text;
        if (m_Core.Leave(ReadEditValText(m_hWnd), text))
            Write(text);
        m_Busy = 0;
    }
    int OnNotify(WPARAM wParam, NMHDR* header) override
    {
        if (!m_Spin.m_hWnd || !header || LOWORD(wParam) != m_Spin.m_Id ||
            header->code != static_cast<UINT>(UDN_DELTAPOS))
            return 0;
        const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
        std::string text;
        if (m_Core.Spin(ReadEditValText(m_hWnd), delta, text))
            Write(text);
        return 1;
    }

    const cEditValCore<T>& Core() const { return m_Core; }

    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        auto* self = static_cast<cCtrlEditVal*>(GetPropA(hWnd, EditValClassProperty));
        WNDPROC prev = self ? self->m_lpPrevProc : nullptr;
        if (!prev)
            return DefWindowProcA(hWnd, msg, wParam, lParam);
        if (msg == WM_DESTROY) {
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(prev));
            RemovePropA(hWnd, EditValClassProperty);
            self->m_lpPrevProc = nullptr;
            return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
        }
        if (EditValFilterMessage(hWnd, msg, wParam, lParam, cEditValCore<T>::Floating()))
            return 0;
        return CallWindowProcA(prev, hWnd, msg, wParam, lParam);
    }

    T* m_lpVar = nullptr;
    cCtrlSpin<T> m_Spin;

private:
    void Write(const std::string& text)
    {
        if (m_hWnd)
            WriteEditValText(m_hWnd, text);
    }

    // Subclasses the item once, however often the control is attached.
    void Hook()
    {
        if (!m_hWnd)
            return;
        SetPropA(m_hWnd, EditValClassProperty, this);
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) != WndProc)
            m_lpPrevProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WndProc)));
    }

    // A control that goes while its item lives hands the item its procedure back.
    void Unhook()
    {
        if (m_hWnd && IsWindow(m_hWnd) && GetPropA(m_hWnd, EditValClassProperty) == this) {
            if (m_lpPrevProc)
                SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpPrevProc));
            RemovePropA(m_hWnd, EditValClassProperty);
        }
    }

    cEditValCore<T> m_Core;
};

template <class T>
using cCtrlEditValArray = cCtrlArray<cCtrlElem<cCtrlEditVal<T>, CtrlEditValParam<T>>>;
