/*
 * Runs the sword type page: the left bitmap uses the base page's file part, while the right
 * bitmap, its browse button and the position list are added here. The constructor fills parameters
 * that point into the edit copy, and RegisterPageCtrls attaches the controls with them.
 * OnPageCommand gathers the outcome of each position command in one flag and stores the edit copy
 * when it is set.
 */
#include "editor/project/dbpageswordtype_win.h"

#include "app/appobjects_win.h"
#include "editor/project/databaseids.h"
#include "editor/project/dbrowtexts.h"
#include "editor/project/swordposdlg_win.h"
#include "resources/listctrlres.h"

namespace {

const sDbFileChoice SwordFiles = {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
constexpr int MaxPositions = 99;

}

cDbPageSwordType::cDbPageSwordType(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbSwordType>(DbPageTable[DbTabSwordType], Database.m_SwordTypes, owner, manager)
{
    SetFilePart(&m_Edit.m_BitmapLeft, &m_Edit.m_NameFromFile, SwordFiles, SwordLeftId, SwordLeftBrowseId);
    m_RightParam.Set(SwordRightId, &m_Edit.m_BitmapRight, DbPathBytes, 0);
    // The list works on m_Frames of the edit copy, so a changed position reaches the working entry
    // only through ListStoreEdit.
    m_PositionsParam.Set(SwordPositionsId, nullptr, &m_Edit.m_Frames, nullptr, 1, SwordFrameRowText, 0, 1,
                         MaxPositions, 0, 1, 0);
}

void cDbPageSwordType::RegisterPageCtrls()
{
    m_Right.Attach(this, m_RightParam);
    AddCtrl(&m_Right);
    CtrlIdParam id;
    id.Set(SwordRightBrowseId);
    m_RightBrowse.Attach(this, id);
    AddCtrl(&m_RightBrowse);
    m_Positions.Bind(this, m_PositionsParam);
    m_Positions.SetMenus(IDA_LIST_VAR1, IDM_LIST_VAR1, ListSetVariable, 1);
}

int cDbPageSwordType::EditPosition()
{
    return m_Positions.OpenRowDialog(m_lpPosDlg, SwordPosDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                     m_Positions.PassedList(1));
}

int cDbPageSwordType::InsertPosition()
{
    return m_Positions.InsertRowDialog(m_lpPosDlg, SwordPosDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                       m_Positions.PassedList(1));
}

void cDbPageSwordType::OnPageCommand(uint16_t id, unsigned code)
{
    int changed = 0;
    if (id == SwordPositionsId) {
        // Selecting a row only reads it and leaves the flag at 0; a double click does the same as
        // the edit button.
        if (code == LBN_SELCHANGE)
            m_Positions.ReadSelection();
        else if (code == LBN_DBLCLK)
            changed = EditPosition();
    } else if (code == BN_CLICKED) {
        switch (id) {
        case SwordRightBrowseId:
            BrowseInto(m_Right);
            break;
        case SwordEditId:
            changed = EditPosition();
            break;
        case SwordInsertId:
            changed = InsertPosition();
            break;
        case SwordDeleteId:
            changed = m_Positions.Delete(-1, 0);
            break;
        default:
            break;
        }
    }
    // The list's own handlers run after the cases above, whichever was taken. They expect the
    // packed form, so id and code are joined again, and the menu handler is tried only if the
    // first answers 0.
    if (m_Positions.OnCommand(MAKEWPARAM(id, code)) || m_Positions.OnMenuCommand(MAKEWPARAM(id, code)))
        changed = 1;
    if (changed)
        ListStoreEdit();
}
