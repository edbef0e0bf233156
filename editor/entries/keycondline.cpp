/*
 * Writes the duration, then each pressed key with the judge symbol after it, and finally cuts the
 * last symbol off. Times 1 and 5 with keys 11 and 12 pressed and judge 0 give "1～5 ： Z + X".
 */
#include "editor/entries/keycondline.h"

#include "base/strutil.h"
#include "data/edkeycond.h"

#include <iterator>
#include <string>

namespace {

// Indexed like keyStates, so the order must match the stored states.
const char* const KeyLineTexts[] = {
    "方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
    "アn", "Z", "X", "C", "V", "A", "S", "D", "F",
};
constexpr int KeyCount = static_cast<int>(std::size(KeyLineTexts));

// "･" is the half-width middle dot, one byte in code page 932.
const char* const JudgeSymbols[] = {"+", "･", "/"};

constexpr uint8_t KeyPressed = 1;

}

void FormatKeyCondLine(std::string& out, const cEdKeyCond& cond)
{
    if (cond.pressUnbounded)
        out = "1～∞ ： ";
    else
        FormatString(out, "%d～%d ： ", cond.pressMin, cond.pressMax);
    // A judge outside the table shows as "?" instead of reading past its end.
    const bool knownJudge = cond.judge >= 0 && cond.judge < static_cast<int>(std::size(JudgeSymbols));
    const char* symbol = knownJudge ? JudgeSymbols[cond.judge] : "?";
    const int held = cond.keyStates.Count() < KeyCount ? cond.keyStates.Count() : KeyCount;
    // Guards the final cut: with no key pressed it would eat into the duration text.
    bool any = false;
    for (int i = 0; i < held; ++i) {
        if (cond.keyStates[i] != KeyPressed)
            continue;
        out += KeyLineTexts[i];
        out += ' ';
        out += symbol;
        out += ' ';
        any = true;
    }
    // The last key is followed by nothing.
    if (any)
        out.resize(out.size() - std::char_traits<char>::length(symbol) - 2);
}

void KeyCondRowText(std::string& out, unsigned, const cEdKeyCond* cond)
{
    if (cond)
        FormatKeyCondLine(out, *cond);
    else
        out.clear();
}
