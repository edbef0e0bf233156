#pragma once
// cDbPageSound: tab 8 "効果音", the sound effects (dialog 199, list 1057): a
// name and a wave file, with "再生" 1309 playing the path of the edit copy
// once on the sound device (not a change of the entry).
#include "editor/project/dbpageof_win.h"
#include "data/dbsound.h"

class cDbPageSound : public cDbPageOf<cDbSound> {
public:
    cDbPageSound(cWindow* owner, cWindowManager* manager);
    ~cDbPageSound() override { Destroy(); }

protected:
    void OnPageCommand(uint16_t id, unsigned code) override;
};
