#pragma once
// Plays the sound effect chosen in a sound combo of a dialog (the flow-command
// parameter dialogs bind theirs to id 1131).
#include "ui/ctrlregistry.h"

#include <windows.h>

// Plays sound-effect record `record` of the database on the program's sound
// device; 1 when it plays (or the device is switched off), else 0 after
// "読み込み失敗！". Record 0 stands for no sound.
int PlaySoundRecord(HWND dialog, int record);

template <class Vec>
int PlayComboSound(HWND dialog, Vec& combos, uint16_t comboId)
{
    auto* combo = FindCtrlCombo(combos, comboId);
    if (!combo)
        return 0;
    return PlaySoundRecord(dialog, static_cast<int>(combo->GetData()));
}
