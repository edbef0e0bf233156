#pragma once
// cDbPageBgm: tab 9 "BGM", the background music (dialog 220, list 1198): a
// name and a MIDI or Ogg file, with "再生" 1309 playing the path of the edit
// copy in a loop (not a change of the entry). The music plays on across tabs
// until another test play or the closing of the database window.
#include "editor/project/dbpageof_win.h"
#include "data/dbbgm.h"

class cDbPageBgm : public cDbPageOf<cDbBgm> {
public:
    cDbPageBgm(cWindow* owner, cWindowManager* manager);
    ~cDbPageBgm() override { Destroy(); }

protected:
    void OnPageCommand(uint16_t id, unsigned code) override;
};
