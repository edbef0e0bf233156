#pragma once
// The options of one project (data\PrjOption.dat): the default block,
// character and item entries that new palettes take as their entry 1, the
// inheritance that new stage-palette entries and newly placed cells
// receive, the game program used for test play and what overwriting a stage
// does to a stage file of an older data version.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"
#include "data/inheritflags.h"

#include <cstdint>
#include <string>

// When an entry receives a default inheritance source.
enum eInheritSituation {
    SituationStageEntry = 0,    // "ステージ": an entry is created in a stage palette
    SituationCommonPlaced = 1,  // "コモン→配置": a common-palette entry is placed
    SituationStagePlaced = 2,   // "ステージ→配置": a stage-palette entry is placed
    SituationCount = 3
};

// What overwriting a stage does to its file of an older version, ended by an
// empty string.
extern const char* const OldStageFileNames[];

class cPrjOption : public cDataRecord {
public:
    static constexpr int SlotCount = SituationCount * 3;

    cEdBlock defBlock;
    cEdChara defChara;
    cEdItem defItem;
    // Source kind and inherit flags by situation and entry kind: slot
    // situation * 3 + kind (block, character, item).
    int32_t defSrcKind[SlotCount] = {};
    cInheritFlags DefInheritCheck[SlotCount];
    int32_t autoFindGame = 0;    // find the game program in the project folder
    std::string gamePath;        // else this one, relative to the project folder
    int32_t oldStageFiles = 0;   // OldStageFileNames

    cPrjOption() { SetDefaults(); }
    // Fresh default entries (graphic number 1), the built-in inheritance
    // defaults, the game found automatically.
    void SetDefaults() override;

    // data\PrjOption.dat, relative to the project folder.
    static const char* FilePath();

    static int Slot(int situation, eEntryKind kind) { return situation * 3 + static_cast<int>(kind); }
    int32_t SrcKind(int situation, eEntryKind kind) const { return defSrcKind[Slot(situation, kind)]; }
    const cInheritFlags& InheritCheck(int situation, eEntryKind kind) const
    {
        return DefInheritCheck[Slot(situation, kind)];
    }

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    // Nothing to repair.
    void Validate() {}

protected:
    void RegisterFields(uint32_t version) override;

private:
    void Upgrade(uint32_t version, const bool (&read)[SlotCount]);
};

// The options a project has before its file is read: what a palette
// normalised without project options takes its default entries from.
const cPrjOption& BuiltInPrjOption();
