#include "editor/entries/itembasicpage_win.h"

#include "data/entrynames.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/shared/drawtile_win.h"

namespace {

// The controls each inheritance box governs (0 ends a row). Box 1032 of
// the template is hidden and takes part in nothing.
const FirstPageBoxRow BoxRows[8] = {
    {EntryNameId},
    {EntryCondListId, EntryCondInsertId, EntryCondEditId, EntryCondDeleteId, EntryCondJudgeId, EntryCondLatchId},
    {ItemOffsetXId},
    {ItemOffsetYId},
    {LookGraphicKindId, LookGraphicNoId, LookGraphicPickId, LookGraphicOffsetId},
    {LookZOrderId},
    {LookTransparentId},
    {LookMarkModeId, LookMarkNoId, LookMarkPickId},
};
constexpr int GraphicBox = 4;
constexpr sFirstPageShape Shape = {ItemInheritBoxIds, BoxRows, 8, ItemInheritCount, true};

enum { EditOffsetX, EditOffsetY };

constexpr int16_t WidestOffset = 640;

}

cItemBasicPage::cItemBasicPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager)
    : cLookFirstPage(ItemBasicPageId, wnd, Shape, GraphicBox, DrawItemTile, owner, manager)
{
    Bind();
}

cItemBasicPage::~cItemBasicPage()
{
    Destroy();
}

void cItemBasicPage::BindPage()
{
    cEdItem& w = m_Work;
    BindLook();
    m_Combos[0].m_Param.SetTable(LookTransparentId, &w.transparent, OffOnNames, 0);
    m_Edits16[EditOffsetX].m_Param.Set(ItemOffsetXId, &w.offsetX, -WidestOffset, WidestOffset, ItemOffsetXSpinId, 1);
    m_Edits16[EditOffsetY].m_Param.Set(ItemOffsetYId, &w.offsetY, -WidestOffset, WidestOffset, ItemOffsetYSpinId, 1);
    m_Edits8[0].m_Param.Set(LookZOrderId, &w.zOrder, 0, 7, LookZOrderSpinId, 1);
}

void cItemBasicPage::RegisterPage()
{
    RegisterLook();
    RegisterCtrlsCombo(this, m_Combos);
    RegisterCtrlsEditVal(this, m_Edits16);
    RegisterCtrlsEditVal(this, m_Edits8);
}

void cItemBasicPage::AttachPage()
{
    AttachLook();
    AttachCtrlsCombo(this, m_Combos);
    AttachCtrlsEditVal(this, m_Edits16);
    AttachCtrlsEditVal(this, m_Edits8);
}
