/*
 * Formats one list row per function from the entry's present values into the caller's string; the
 * row index is not used.
 */
#include "editor/project/dbrowtexts.h"

#include "base/strutil.h"

namespace {

constexpr int SwordDirectionCount = 4;

}

void AnimePatternRowText(std::string& out, unsigned, const cDbAnimePattern* row)
{
    // The flag changes only the prefix: frame 5 with time 10 gives "5-10" or "実行 5-10".
    FormatString(out, row->m_RunCommand ? "実行 %d-%d" : "%d-%d", row->m_Frame, row->m_Time);
}

void AnimeSetAnimeRowText(std::string& out, unsigned, const cDbAnime* anime)
{
    FormatString(out, "%s ×%d", anime->m_Name.c_str(), anime->m_Patterns.Count());
}

void SwordFrameRowText(std::string& out, unsigned, const cDbSwordFrame* frame)
{
    const int dir = frame->m_Direction;
    // Directions 0 to 3 are looked up; -1 or 4 gives an empty name, so the row starts at its
    // bracket.
    const char* name = dir >= 0 && dir < SwordDirectionCount ? SwordDirectionNames[dir] : "";
    FormatString(out, "%s(%d,%d) 横%d 縦%d 時間%d", name, frame->m_OffsetX, frame->m_OffsetY, frame->m_Width,
                 frame->m_Height, frame->m_Time);
}

void EffectFrameRowText(std::string& out, unsigned, const cDbEffectFrame* frame)
{
    FormatString(out, "%d-%d", frame->m_Frame, frame->m_Time);
}
