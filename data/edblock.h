#pragma once
// A block entry: the graphic of a map cell on the block layer and how the
// block acts on characters. Graphic number 0 is the empty block.
#include "data/edentry.h"

#include <cstdint>

// Inherit flags of a block, one per group of BlockInheritTable.
constexpr int BlockInheritCount = 11;
// The flag of the graphic group (sheet, number and frame).
constexpr int BlockGraphicInheritFlag = 2;

class cEdBlock : public cEdEntry {
public:
    int32_t actionValue = 0;     // the X of the action
    int16_t graphicNo = 0;       // 0 = empty block
    int16_t graphicFrame = 0;    // animation frame offset
    int16_t markNo = 0;
    int16_t itemIndex = 0;       // obtained item: index into that palette's item list
    int8_t graphicSheet = 0;     // GraphicSheetNames
    int8_t inFront = 0;          // drawn in front of characters
    int8_t transparent = 0;
    int8_t markMode = 0;         // MarkModeNames
    int8_t blockType = 0;        // BlockTypeNames
    int8_t noEffectFaction = 0;  // faction the block does not act on; -1 none
    int8_t action = 0;           // BlockActionNames
    int8_t itemKind = 0;         // obtained item: ePaletteKind
    int8_t summonLock = 0;       // block summons may not replace this block

    cEdBlock() { SetDefaults(); }
    // Cell, conditions and flows of a placed block stay.
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    // The bytes of Save for a stage cell at x, y, without the validation
    // (the stage has validated the record).
    void SaveAt(cOutStream& stream, int16_t x, int16_t y);

    // Drops a source outside its list; an empty block neither blocks nor locks.
    void Validate(const cDataContext& context = CurrentDataContext());
    // Drops an obtained item outside its palette's item list; run once all
    // lists are complete.
    void CheckItemRef(const cDataContext& context = CurrentDataContext());
    void CheckRefs(const cDataContext& context = CurrentDataContext()) { CheckItemRef(context); }
    // Copies the flagged groups from the source entry (a source outside its
    // list is dropped); true when anything changed.
    bool ApplyInherit(const cDataContext& context = CurrentDataContext());
    // True when ApplyInherit would change the entry.
    bool InheritChanges(const cDataContext& context = CurrentDataContext()) const;

protected:
    void RegisterFields(uint32_t version) override;
};

// Sameness for the fill tool: two empty blocks are the same whatever else
// they hold; the cell position never counts.
bool BlocksEqual(const cEdBlock& a, const cEdBlock& b);
inline bool BlocksDiffer(const cEdBlock& a, const cEdBlock& b) { return !BlocksEqual(a, b); }
