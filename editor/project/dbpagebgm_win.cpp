/*
 * Binds a music entry to its file controls and test-plays the path in the edit copy, so a file not
 * yet applied can be heard.
 */
#include "editor/project/dbpagebgm_win.h"

#include "app/appobjects_win.h"
#include "editor/project/databaseids.h"
#include "ui/messagebox.h"

namespace {

// The literal's own terminator adds the second null that ends a Win32 filter list.
const sDbFileChoice BgmFiles = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};

}

cDbPageBgm::cDbPageBgm(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbBgm>(DbPageTable[DbTabBgm], Database.m_Bgms, owner, manager)
{
    SetFilePart(&m_Edit.m_File, &m_Edit.m_NameFromFile, BgmFiles);
}

void cDbPageBgm::OnPageCommand(uint16_t id, unsigned code)
{
    if (id != DbPlayId || code != BN_CLICKED || m_Edit.m_File.empty())
        return;
    // The track must be set before Play starts it.
    BgmManager.SetTrack(0, m_Edit.m_File.c_str());
    if (!BgmManager.Play(0, 0, 1, 0, 1))
        ErrorMessage("%s", DbPlayFailedText);
}
