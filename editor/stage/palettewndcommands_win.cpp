// The commands of a palette window: the tool and right-click buttons, the
// accelerators it passes on, the popup menu's palette commands, the entry
// count and the data move dialog, and the entry window it opens.
#include "editor/stage/palettewnd_win.h"

#include "app/appobjects_win.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entrywndopen_win.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/stage/datamovedlg_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/palettecommands.h"
#include "ui/ctrlregistry.h"
#include "ui/messagebox.h"
#include "ui/valueinputdlg_win.h"

#include <new>

// Carries out the commands of a palette window and brings the windows up to date afterwards.
// OnCommand sorts an id in turn into commands for the main window, tool buttons, right-click
// buttons and palette commands; the last go to a cPaletteOps, which changes the list. A change of
// the list ends in AfterListChange, which refits this window and its counterpart and repaints the
// map. Entry windows open through OpenEntryWindow, which prepares the editing state before
// NewEntryWindow builds the window of the kind.
void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!PreCommand(wParam))
        return;
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (PaletteForwardsToMain(id)) {
        if (cMainWnd* main = Main(); main && main->m_hWnd)
            SendMessageA(main->m_hWnd, WM_COMMAND, id, 0);
        return;
    }
    // A negative number means that the id is no tool button; 0 is a valid tool.
    if (const int tool = PaletteToolOf(id); tool >= 0) {
        if (cMainWnd* main = Main())
            main->ChangeTool(tool);
        else
            StageEdit.SetTool(tool);
        SetToolButtons(tool);
        return;
    }
    if (const int mode = PaletteRightClickModeOf(id); mode >= 0) {
        StageEdit.SetRightClickMode(mode);
        SetRightClickButtons(mode);
        return;
    }
    cPaletteOps ops = Ops();
    bool changed = false;
    switch (id) {
    case PltCmdSetCount:
        ChangeCount();
        return;
    case PltCmdMoveData:
        MoveData();
        return;
    case PltCmdEdit:
        // Entry 0 is never edited.
        if (ops.HoldsChosen() && StageEdit.m_ChosenIndex != 0) {
            OpenEntryWindow(StageEdit.m_ChosenIndex);
            ops.AfterEntryEdit();
            if (cMainWnd* main = Main())
                main->OnPaint();
        }
        return;
    // Cut and copy skip AfterListChange, since a cut entry stays in its list until it is inserted
    // elsewhere.
    case PltCmdCut:
        ops.Cut();
        return;
    case PltCmdCopy:
        ops.Copy();
        return;
    case PltCmdPaste:
        changed = ops.PasteOverChosen();
        break;
    case PltCmdInsertCopied:
        changed = ops.InsertCopiedBeforeChosen();
        break;
    case PltCmdInsertNew:
        changed = ops.InsertNewBeforeChosen();
        break;
    case PltCmdDelete:
        changed = ops.DeleteChosen();
        break;
    case PltCmdAppendCopied:
        changed = ops.AppendCopied();
        break;
    case PltCmdAppendNew:
        changed = ops.AppendNew();
        break;
    default:
        return;
    }
    if (changed)
        AfterListChange();
}

void cPaletteWnd::AfterListChange()
{
    UpdateSize();
    // A cut entry inserted here left the counterpart's list.
    if (cPaletteWnd* other = Counterpart())
        other->UpdateSize();
    if (cMainWnd* main = Main())
        main->OnPaint();
}

void cPaletteWnd::ChangeCount()
{
    cPaletteOps ops = Ops();
    // The dialog works on this local copy, so cancelling changes nothing. Entry 0 is not counted:
    // a list of 11 entries shows 10, and confirming 20 makes it 21.
    int32_t value = ops.CountValue();
    const int confirmed = RunValueInputDlgAt(this, m_lpWndMgr, &value, PaletteCountMin, PaletteCountMax, "データ数",
                                             m_WinX, m_WinY, DialogDisableOthers);
    if (!confirmed)
        return;
    ops.SetCount(value);
    AfterListChange();
}

void cPaletteWnd::MoveData()
{
    cPaletteOps ops = Ops();
    m_lpDataMoveDlg = new (std::nothrow) cDataMoveDlg(DataMoveDlgId, this, m_lpWndMgr, ops, m_WinX, m_WinY);
    if (!m_lpDataMoveDlg) {
        OutOfMemory();
        return;
    }
    // Runs until the dialog closes, so the object can be deleted right after. Its result is not
    // looked at: the checks and the refit below follow a cancelled move too.
    m_lpDataMoveDlg->DoModal(DialogDisableOthers);
    DeleteAndNull(m_lpDataMoveDlg);
    ops.AfterDataMove();
    AfterListChange();
}

void cPaletteWnd::OpenEntryWindow(int index)
{
    // On refusal the entry window already open stays untouched.
    if (!Ops().PrepareEntryEdit(index))
        return;
    NewEntryWindow(this);
}

void cPaletteWnd::NewEntryWindow(cWindow* owner)
{
    // Only the pointer of this window's kind is replaced, and it is kept here even when owner is
    // the main window.
    switch (m_EntryKind) {
    case 0:
        ReplaceEntryWindow(m_lpBlockDataWnd, ProgramEntryContext(EntryBlock), owner, m_lpWndMgr);
        break;
    case 1:
        ReplaceEntryWindow(m_lpCharaDataWnd, ProgramEntryContext(EntryChara), owner, m_lpWndMgr);
        break;
    case 2:
        ReplaceEntryWindow(m_lpItemDataWnd, ProgramEntryContext(EntryItem), owner, m_lpWndMgr);
        break;
    default:
        break;
    }
}
