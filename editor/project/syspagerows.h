#pragma once
// Which item of a system settings page shows which field of cSystemData, as
// tables. The pages build their bound controls from these rows and the item
// tables of the dialog check list the same items, so the two cannot drift
// apart. Tab 6 binds its default edits by the kind of each record (see
// sysiniplan.h); everything else is fixed.
#include "data/systemdata.h"

#include <cstdint>
#include <string>
#include <vector>

// A field of the settings; index picks an element of a list field.
using SysIntField = int32_t* (*)(cSystemData& data, int index);
using SysByteField = uint8_t* (*)(cSystemData& data, int index);
using SysTextField = std::string* (*)(cSystemData& data, int index);

// A numeric edit with its up-down control (0: none), stepping by 1.
template <class T>
struct sSysEditRow {
    uint16_t id;
    uint16_t spin;
    T minimum;
    T maximum;
    T* (*field)(cSystemData& data, int index);
    int index;
};

template <class T>
struct sSysCheckRow {
    uint16_t id;
    T* (*field)(cSystemData& data, int index);
    int index;
};

// A combo storing its position; names end with an empty string. Null names:
// the rows of the page's music list.
struct sSysComboRow {
    uint16_t id;
    const char* const* names;
    SysIntField field;
    int index;
};

// A text of at most limit characters (bytes unless dbcs, where a double-byte
// character counts as one).
struct sSysTextRow {
    uint16_t id;
    int limit;
    int dbcs;
    SysTextField field;
    int index;
};

struct sSysPageRows {
    std::vector<sSysEditRow<int32_t>> edits;
    std::vector<sSysEditRow<uint8_t>> byteEdits;
    std::vector<sSysCheckRow<int32_t>> checks;
    std::vector<sSysCheckRow<uint8_t>> byteChecks;
    std::vector<sSysComboRow> combos;
    std::vector<sSysTextRow> texts;
};

// The fixed rows of a page (eSysTab).
const sSysPageRows& SysPageRows(int tab);

// Combo rows of the pages.
extern const char* const BmpFormatNames[];   // "256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし"
extern const char* const BarUnitNames[];     // two blanks, "％"
extern const char* const D3DDepthNames[];    // "32bit(1677万色)", "16bit(32768色)"
extern const char* const DDDepthNames[];     // the same and "8bit(256色)"

// Text limits of the pages, in characters.
constexpr int GameTitleChars = 30;
constexpr int StatusTextChars = 5;
constexpr int MenuTextChars = 8;
constexpr int RankingKindChars = 16;
// In bytes.
constexpr int SoundPathBytes = 260;
