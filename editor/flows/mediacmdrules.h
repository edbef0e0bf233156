#pragma once
// The rules of the dialogs of the look, effect, picture, screen colour,
// background, sound and music commands that do not need a window: what a
// new command holds, the number and offset ranges of a graphic kind, which
// controls a state enables, the parallel flag derived from a pause box and
// which entries can be played.
#include <cstdint>

class cEdCommand;

// The normal command number of a command of either group (the system group
// holds the normal commands shifted), or 0.
int NormalCmdNumber(const cEdCommand& command);

// Run time 0, parallel, and the command's own slot defaults; the parameters
// are already sized.
void SetNewMediaCmdValues(cEdCommand& command);

struct sGraphicRanges {
    int offsetEnabled;
    int offsetMin, offsetMax;
    int numberMin, numberMax;
    int pickerEnabled;   // the special bitmaps have no sheet to pick from
};
// specialCount: the entries of the special-bitmap list, entry 0 included.
sGraphicRanges GraphicRangesForKind(int kind, int specialCount);

// The position controls of the effect and picture dialogs.
struct sPlaceEnable {
    int place;    // position list, offsets, scale (and the rest of the effect)
    int coords;   // the block coordinates
};
sPlaceEnable PlaceEnableFor(int entry, int position);

struct sPictureEnable {
    sPlaceEnable place;
    int front;          // キャラより手前に表示
    int displayTime;    // the display-time list
    int follow;         // 画面に追従する
    int time;           // the time edit
    int pause;          // 一時停止
    int pauseForced;    // -1 leave the box, 0 untick, 1 tick
    int id;             // the ID edit
};
sPictureEnable PictureEnableFor(int picture, int position, int displayTime, int idUsed);

struct sScreenColourEnable {
    int sliders;        // the four sliders and 瞬間表示
    int untickFlash;
    int flashCount;
};
sScreenColourEnable ScreenColourEnableFor(int restore, int flash);

// A pause box stops the game until the effect or picture ends, so the
// command cannot run in parallel.
int8_t ParallelFromPause(int32_t pause);

// Music entry 0 stops the music: only 1 .. count - 1 play.
bool IsPlayableBgm(int entry, int bgmCount);
