/*
 * Binds a special bitmap's file, giant flag and scale to the edit copy, and rebuilds the character
 * surfaces after the list is stored.
 */
#include "editor/project/dbpagecharaexc_win.h"

#include "app/appobjects_win.h"
#include "data/entrynames.h"
#include "editor/project/databaseids.h"
#include "editor/project/dbpagecharaexc.h"

namespace {

const sDbFileChoice CharaExcFiles = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};

}

cDbPageCharaExc::cDbPageCharaExc(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbCharaExc>(DbPageTable[DbTabCharaExc], Database.m_CharaExcs, owner, manager)
{
    SetFilePart(&m_Edit.m_File, &m_Edit.m_NameFromFile, CharaExcFiles);
    m_GiantParam.Set(DbGiantId, &m_Edit.m_Giant);
    // The stored scale is the combo position plus 2, so position 3 stores 5.
    m_GiantScaleParam.SetTable(DbGiantScaleId, &m_Edit.m_GiantSize, GiantFactorNames, GiantScaleFirst);
}

void cDbPageCharaExc::RegisterPageCtrls()
{
    m_Giant.Attach(this, m_GiantParam);
    AddCtrl(&m_Giant);
    m_GiantScale.Attach(this, m_GiantScaleParam);
    AddCtrl(&m_GiantScale);
}

void cDbPageCharaExc::UpdateHook()
{
    cDbPageOf<cDbCharaExc>::UpdateHook();
    // Reads the check box itself, as the edit copy may not hold the new tick yet.
    m_GiantScale.Enable(m_Giant.GetCheck() == BST_CHECKED ? 1 : 0);
}

void cDbPageCharaExc::AfterStore()
{
    // Uses the database list, not m_Work, and ignores the result because the failure is already
    // reported.
    RebuildCharaExcSurfaces(CharaExcSurfaces, *m_lpDbList);
}
