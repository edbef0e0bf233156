/*
 * Binds the generic database page to the project's sounds with a wave file choice, and adds a play
 * button that sounds the path in the edit copy.
 */
#include "editor/project/dbpagesound_win.h"

#include "app/appobjects_win.h"
#include "editor/project/databaseids.h"
#include "ui/messagebox.h"

namespace {

const sDbFileChoice SoundFiles = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};

}

cDbPageSound::cDbPageSound(cWindow* owner, cWindowManager* manager)
    : cDbPageOf<cDbSound>(DbPageTable[DbTabSound], Database.m_Sounds, owner, manager)
{
    SetFilePart(&m_Edit.m_File, &m_Edit.m_NameFromFile, SoundFiles);
}

void cDbPageSound::OnPageCommand(uint16_t id, unsigned code)
{
    // An empty path is skipped without a message; a play that fails is reported.
    if (id != DbPlayId || code != BN_CLICKED || m_Edit.m_File.empty())
        return;
    // PlayFile may rewrite the extension in place: play a copy.
    std::string path = m_Edit.m_File;
    if (!cMciSound::PlayFile(m_hWnd, &MciSound, 0, path, 0))
        ErrorMessage("%s", DbPlayFailedText);
}
