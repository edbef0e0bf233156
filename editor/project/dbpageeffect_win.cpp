/*
 * Runs the page of effects: a bitmap, its cell size and an inner list of frames. The controls and
 * the list work on m_Edit. OnPageCommand sends buttons, double clicks, keys and menu commands to
 * the frame list and collects whether any of them changed it. One ListStoreEdit at the end then
 * copies the edit copy into the working entry.
 */
#include "editor/project/dbpageeffect_win.h"

#include "app/appobjects_win.h"
#include "editor/project/databaseids.h"
#include "editor/project/dbrowtexts.h"
#include "editor/project/effectframedlg_win.h"
#include "resources/listctrlres.h"

namespace {

const sDbFileChoice EffectFiles = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
constexpr int MaxFrames = 99;

}

cDbPageEffect::cDbPageEffect(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbEffect>(DbPageTable[DbTabEffect], Database.m_Effects, owner, manager)
{
    SetFilePart(&m_Edit.m_File, &m_Edit.m_NameFromFile, EffectFiles);
    // A cell is limited to 1 to 640 wide and 1 to 480 high, so zero is outside both ranges.
    m_CellSize[0].m_Param.Set(EffectWidthId, &m_Edit.m_CellWidth, 1, 640, EffectWidthSpinId, 1);
    m_CellSize[1].m_Param.Set(EffectHeightId, &m_Edit.m_CellHeight, 1, 480, EffectHeightSpinId, 1);
    m_EnlargeParam.Set(EffectEnlargeId, &m_Edit.m_AllowEnlarge);
    m_FramesParam.Set(EffectFramesId, nullptr, &m_Edit.m_Frames, nullptr, 1, EffectFrameRowText, 0, 1, MaxFrames, 0,
                      1, 0);
}

void cDbPageEffect::RegisterPageCtrls()
{
    RegisterCtrlsEditVal(this, m_CellSize);
    m_Enlarge.Attach(this, m_EnlargeParam);
    AddCtrl(&m_Enlarge);
    m_Frames.Bind(this, m_FramesParam);
    m_Frames.SetMenus(IDA_LIST_VAR1, IDM_LIST_VAR1, ListSetVariable, 1);
}

// Returns the dialog's result, which OnPageCommand treats as changed when it is not zero;
// InsertFrame follows the same rule.
int cDbPageEffect::EditFrame()
{
    return m_Frames.OpenRowDialog(m_lpFrameDlg, EffectFrameDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                  m_Frames.PassedList(1));
}

int cDbPageEffect::InsertFrame()
{
    return m_Frames.InsertRowDialog(m_lpFrameDlg, EffectFrameDlgId, m_lpWndMgr, DialogKeepOthers, 1, nullptr,
                                    m_Frames.PassedList(1));
}

void cDbPageEffect::OnPageCommand(uint16_t id, unsigned code)
{
    int changed = 0;
    if (id == EffectFramesId) {
        if (code == LBN_SELCHANGE)
            m_Frames.ReadSelection();
        else if (code == LBN_DBLCLK)
            changed = EditFrame();
    } else if (code == BN_CLICKED) {
        switch (id) {
        case EffectEditId:
            changed = EditFrame();
            break;
        case EffectInsertId:
            changed = InsertFrame();
            break;
        case EffectDeleteId:
            changed = m_Frames.Delete(-1, 0);
            break;
        default:
            break;
        }
    }
    // The list's own keys and menu are tried for every id, after the page's buttons; OnMenuCommand
    // runs only when OnCommand returned 0.
    if (m_Frames.OnCommand(MAKEWPARAM(id, code)) || m_Frames.OnMenuCommand(MAKEWPARAM(id, code)))
        changed = 1;
    // A mere change of selection leaves this at 0, so it does not store the entry here.
    if (changed)
        ListStoreEdit();
}
