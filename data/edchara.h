#pragma once
// A character entry: the player or a computer-controlled character, its
// look, state switches, abilities and behaviour flows. Graphic number 0 is
// the empty character.
#include "data/edentry.h"
#include "data/edflow.h"

#include <cstdint>

// Inherit flags of a character, one per group of its copy table.
constexpr int CharaInheritCount = 37;
// The flag of the graphic group (sheet, number and offset).
constexpr int CharaGraphicInheritFlag = 9;

class cEdChara : public cEdEntry {
public:
    // The position, among the item cells the stage writes, of the item in
    // this character's cell when it holds one; -1 none. Set by the stage.
    int32_t heldItem = 0;
    int32_t hp = 0;
    int32_t sp = 0;
    int32_t bodyPower = 0;       // body attack power
    int32_t defence = 0;         // from version 168
    int32_t score = 0;
    int16_t offsetX = 0;         // start offset, dots
    int16_t cloneStepX = 0;      // added to the offset per clone number
    int16_t offsetY = 0;
    int16_t cloneStepY = 0;
    int16_t graphicNo = 0;       // 0 = empty character
    int16_t graphicOffset = 0;
    int16_t animeSet = 0;        // animation-set entry
    int16_t startEffect = 0;     // character-effect entry
    int16_t deathEffect = 0;     // character-effect entry
    int16_t markNo = 0;
    int16_t stopEase = 0;        // how easily an inertial move stops
    int16_t bodyEffect = 0;      // effect entry of the body attack
    int16_t groupNo = 0;         // one of the 60 character groups
    int8_t facingRight = 0;
    int8_t cloneCount = 0;
    int8_t mirrorX = 0;          // mirror the X offset when placed facing right
    int8_t mirrorY = 0;
    int8_t graphicSheet = 0;     // GraphicSheetNames; 4 the database's special bitmaps
    int8_t zOrder = 0;
    int8_t transparent = 0;
    int8_t startEffectPlay = 0;  // AnimePlayNames; from version 196
    int8_t startEffectLoop = 0;
    int8_t deathEffectPlay = 0;  // AnimePlayNames; from version 196
    int8_t markMode = 0;
    int8_t control = 0;          // ControlNames
    int8_t playerNo = 0;
    int8_t faction = 0;
    int8_t charaId = 0;
    int8_t flying = 0;           // FlyingNames
    int8_t fixedDirection = 0;   // does not turn to its direction of travel
    int8_t invincible = 0;       // InvincibleNames
    int8_t invincibleEffect = 0; // a colour of CharaColourNames; from version 285
    int8_t asBlock = 0;          // the character also acts as a block
    int8_t giant = 0;            // GiantNames + 1
    int8_t autoScrollSync = 0;   // from version 210
    int8_t sight = 0;            // SightNames
    int8_t sightRange = 0;       // hbl
    int8_t bodyHitRange = 0;     // BodyHitRangeNames; from version 201
    int8_t bodyImpact = 0;
    int8_t impactResist = 0;
    int8_t holdsItem = 0;        // carries the item placed in the same cell
    int8_t hasGroup = 0;
    int8_t actRange = 0;         // ActRangeNames
    int8_t actJudge = 0;         // ActJudgeNames
    cVector<cEdFlow> flows;

    cEdChara() { SetDefaults(); }
    // Cell, conditions and flows stay.
    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    // The bytes of Save for a stage cell at x, y holding the given item,
    // without the validation (the stage has validated the record).
    void SaveAt(cOutStream& stream, int16_t x, int16_t y, int32_t held);

    // Drops references outside the database and the source outside its
    // list, and removes flows that hold nothing at all.
    void Validate(const cDataContext& context = CurrentDataContext());
    // The palette references inside the flows; run once all lists are complete.
    void CheckRefs(const cDataContext& context = CurrentDataContext());

    // Copies the flagged groups from the source entry (a source outside its
    // list is dropped); true when anything changed.
    bool ApplyInherit(const cDataContext& context = CurrentDataContext());
    // True when ApplyInherit would change the entry.
    bool InheritChanges(const cDataContext& context = CurrentDataContext()) const;

protected:
    void RegisterFields(uint32_t version) override;

private:
    void Upgrade(uint32_t version);
};

// Sameness for the fill tool: two empty characters are the same; cell and
// held item never count.
bool CharasEqual(const cEdChara& a, const cEdChara& b);
inline bool CharasDiffer(const cEdChara& a, const cEdChara& b) { return !CharasEqual(a, b); }
