#include "editor/shared/playcombosound_win.h"

#include "app/appobjects_win.h"
#include "ui/dialoghelpers.h"
#include "ui/messagebox.h"

int PlaySoundRecord(HWND dialog, int record)
{
    if (!IsPlayableSound(record, Database.m_Sounds.Count()))
        return 0;
    // PlayFile may rewrite the extension in place: play a copy.
    std::string path = Database.m_Sounds[record].m_File;
    if (cMciSound::PlayFile(dialog, &MciSound, 0, path, 0))
        return 1;
    ErrorMessage("読み込み失敗！");
    return 0;
}
