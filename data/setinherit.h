#pragma once
// Giving an entry an inheritance source: the palette windows, the main
// editor window and the stage call these with the default source kinds and
// flags of the project options when an entry is created in the stage
// palette or placed from a palette.
#include "data/datacontext.h"
#include "data/inheritflags.h"

#include <cstdint>

class cEdBlock;
class cEdChara;
class cEdItem;

// A source outside the list of entryKind (0 block, 1 character, 2 item) of
// the common (1) or stage (2) palette drops the source and clears every
// flag. Otherwise the entry takes the palette kind, the index and a copy of
// the flags (its flag vector takes their length); a palette kind other than
// 1 and 2 is taken unchecked. The index counts as a signed 16-bit number
// compared unsigned, so a negative one is outside. Then the entry's
// inheritance is applied.
void SetBlockInherit(cEdBlock& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                     const cInheritFlags& flags, const cDataContext& context = CurrentDataContext());
void SetCharaInherit(cEdChara& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                     const cInheritFlags& flags, const cDataContext& context = CurrentDataContext());
void SetItemInherit(cEdItem& entry, int32_t entryKind, int32_t paletteKind, int32_t index,
                    const cInheritFlags& flags, const cDataContext& context = CurrentDataContext());
