/*
 * Turns a click on one of a set of command buttons into an edited command. Initialisation names
 * the buttons from the catalogue and, for an existing command, sends the click of its own button;
 * OnCommand looks the button up in the table, and OpenRow stores group and number, runs the
 * parameter dialog modally and closes the picker with its result. The table and group given to the
 * protected constructor are what one kind of picker changes against another.
 */
#include "editor/flows/cmdpickerdlg_win.h"

#include "data/cmdcatalog.h"
#include "data/edcommand.h"
#include "editor/flows/flowcmddlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "ui/dialogfocus_win.h"
#include "ui/messagebox.h"

cCmdPickerDlg::cCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre)
    : cCmdPickerDlg(resId, parent, kind, edit, manager, owner, centre, CharaPickerTable, CmdGroupNormal)
{
}

cCmdPickerDlg::cCmdPickerDlg(uint16_t resId, cWindow* parent, int kind, const sCmdEditContext& edit,
                             cWindowManager* manager, cCtrl* owner, int centre, const sCmdPickerTable& table,
                             int group)
    : cDialog(resId, parent, kind, manager, owner, centre), m_Edit(edit), m_Table(table), m_Group(group),
      m_lpList(owner)
{
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Array index and row differ by one because row 0 has no button: index 0 is row 1 (1267) and
    // index 44 is row 45 (1312).
    for (int row = 1; row < CmdPickerRowCount; ++row)
        m_Buttons[row - 1].m_Param.Set(CmdPickerButtonId(row));
}

cCmdPickerDlg::~cCmdPickerDlg()
{
    Destroy();
    DeleteAndNull(m_lpCmdDlg);
}

void cCmdPickerDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    CtrlIdParam picture;
    picture.Set(FlowCmdFocusPictureId);
    m_FocusPicture.Attach(this, picture);
    m_FocusPicture.Show(0);

    RegisterCtrlsButton(this, m_Buttons);
    for (int row = 1; row < CmdPickerRowCount; ++row) {
        cCtrlButton& button = m_Buttons[row - 1].m_Ctrl;
        // A button stays visible only if the table has the row and the catalogue knows the
        // command; a table of 36 rows hides rows 37 to 45.
        const cCmdInfo* info = FindCmdInfo(m_Group, row);
        if (row <= m_Table.count && info)
            button.SetText(info->name);
        else
            button.Show(0);
    }
    UpdateCtrls();

    const cEdCommand& command = *m_Edit.command;
    const int row = CmdPickerEditRow(m_Edit.isNew, command.cmdNumber, m_Table.count);
    // SendMessageA returns only after the click is handled, so the parameter dialog runs and ends
    // inside this call.
    if (row)
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(CmdPickerButtonId(row), BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(m_hWnd, CmdPickerButtonId(row))));
    else
        // The first command's button takes the focus as the default one, so
        // Enter presses it; the template has no default button of its own.
        PlaceDialogFocus(GetNextDlgTabItem(m_hWnd, nullptr, FALSE));
    m_Initialised = 1;
}

void cCmdPickerDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (id == IDCANCEL) {   // Escape
        Close(0);
        return;
    }
    if (const sCmdPickerRow* row = FindPickerRow(m_Table, id))
        OpenRow(*row);
}

void cCmdPickerDlg::OpenRow(const sCmdPickerRow& row)
{
    // Group and number are stored before the factory runs, because the dialog it creates works on
    // this same command from its constructor on.
    cEdCommand& command = *m_Edit.command;
    command.cmdGroup = static_cast<int8_t>(m_Group);
    command.cmdNumber = static_cast<int8_t>(row.row);
    m_lpCmdDlg = row.factory(row.dialog, this, m_Edit, m_lpWndMgr, m_lpList);
    if (!m_lpCmdDlg) {
        OutOfMemory();
        Close(0);
        return;
    }
    const int result = m_lpCmdDlg->DoModal(0);
    DeleteAndNull(m_lpCmdDlg);
    Close(result);
}

int cCmdPickerDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_CLOSE closes with 0 whatever DefProc returned, and like a handled message it goes on to
    // redraw the page's list; other unhandled messages return 0 without a redraw.
    const int handled = DefProc(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE)
        Close(0);
    else if (!handled)
        return 0;
    OnPaint();
    return 1;
}

void cCmdPickerDlg::OnPaint()
{
    if (m_lpParentWnd)
        m_lpParentWnd->RedrawList();
    else
        DebugMessage("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}
