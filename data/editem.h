#pragma once
// An item entry: its look, how it can be taken, the sound when it is taken
// and the commands that run then. Graphic number 0 is the empty item.
#include "data/edcommand.h"
#include "data/edentry.h"

#include <cstdint>

// Inherit flags of an item, one per group of its copy table.
constexpr int ItemInheritCount = 13;
// The flag of the graphic group (sheet, number and frame).
constexpr int ItemGraphicInheritFlag = 4;

class cEdItem : public cEdEntry {
public:
    int16_t offsetX = 0;         // start offset, dots
    int16_t offsetY = 0;
    int16_t graphicNo = 0;       // 0 = empty item
    int16_t graphicFrame = 0;
    int16_t markNo = 0;
    int16_t sound = 0;           // sound-effect entry played when taken
    int8_t graphicSheet = 0;     // GraphicSheetNames
    int8_t zOrder = 0;
    int8_t transparent = 0;
    int8_t markMode = 0;
    int8_t takeType = 0;         // TakeTypeNames
    int8_t showOverHead = 0;     // shown above the taker's head when taken
    int8_t giant = 0;            // GiantNames + 1
    cVector<cEdCommand> commands; // run when the item is taken

    cEdItem() { SetDefaults(); }
    // Cell, conditions and commands stay.
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    // The bytes of Save for a stage cell at x, y, without the validation
    // (the stage has validated the record).
    void SaveAt(cOutStream& stream, int16_t x, int16_t y);

    void Validate(const cDataContext& context = CurrentDataContext());
    // The palette references inside the commands; run once all lists are complete.
    void CheckRefs(const cDataContext& context = CurrentDataContext());

    // Copies the flagged groups from the source entry (a source outside its
    // list is dropped); true when anything changed.
    bool ApplyInherit(const cDataContext& context = CurrentDataContext());
    // True when ApplyInherit would change the entry.
    bool InheritChanges(const cDataContext& context = CurrentDataContext()) const;

protected:
    void RegisterFields(uint32_t version) override;
};

// Sameness for the fill tool: two empty items are the same; the cell never counts.
bool ItemsEqual(const cEdItem& a, const cEdItem& b);
inline bool ItemsDiffer(const cEdItem& a, const cEdItem& b) { return !ItemsEqual(a, b); }
