#pragma once
// cDbPagePicture: tab 7 "ピクチャー", the pictures that flow commands show
// (dialog 237, list 1232): a name and a bitmap file.
#include "editor/project/dbpageof_win.h"
#include "data/dbpicture.h"

class cDbPagePicture : public cDbPageOf<cDbPicture> {
public:
    cDbPagePicture(cWindow* owner, cWindowManager* manager);
    ~cDbPagePicture() override { Destroy(); }
};
