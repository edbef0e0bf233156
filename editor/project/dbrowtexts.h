#pragma once
// The row texts of the database pages' inner lists: the pattern rows of an
// animation, the four animations of a set, the positions of a sword type and
// the frames of an effect. Each has the form of a list's row-text function.
#include "data/dbanime.h"
#include "data/dbeffectframe.h"
#include "data/dbswordframe.h"

#include <string>

// "実行 %d-%d" for a row that runs a command, else "%d-%d" (frame, display time).
void AnimePatternRowText(std::string& out, unsigned index, const cDbAnimePattern* row);
// "%s ×%d": the name and the number of pattern rows.
void AnimeSetAnimeRowText(std::string& out, unsigned index, const cDbAnime* anime);
// "%s(%d,%d) 横%d 縦%d 時間%d": the direction name, the offsets, the size and
// the display time; a direction outside the four names shows no name.
void SwordFrameRowText(std::string& out, unsigned index, const cDbSwordFrame* frame);
// "%d-%d": the cell and the display time.
void EffectFrameRowText(std::string& out, unsigned index, const cDbEffectFrame* frame);
