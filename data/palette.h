#pragma once
// A palette: the author's stock of block, character and item entries from
// which stage cells are drawn. The common palette, shared by all stages, is
// one of these and lives in data\CommonPalette.cplt4; each stage holds the
// lists of its own stage palette.
//
// Entries are addressed by list index everywhere (palette windows,
// inheritance sources, obtained items, commands), so an edit that inserts,
// moves or erases entries has to validate the references again.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

class cPalette : public cDataRecord, public iPaletteLists {
public:
    cVector<cEdBlock> blocks;
    cVector<cEdChara> charas;
    cVector<cEdItem> items;

    cPalette() { SetDefaults(); }
    // Each list holds one default entry.
    void SetDefaults() override;

    // data\CommonPalette.cplt4, relative to the project folder.
    static const char* FilePath();

    // After a load each list holds at least two entries, entry 0 of each is a
    // default entry and no entry inherits anything.
    bool Load(cInStream& stream) override;
    // Normalises, then writes every list (each entry validated again).
    bool Save(cOutStream& stream) override;

    // The three lists alone, as a stage palette file holds them after its
    // version: each an int32 count and the entries. Reading fills each list
    // with that many default entries first, then loads them in order (each
    // applies its inheritance and validates itself); nothing else is done.
    bool ReadLists(cInStream& stream);
    void WriteLists(cOutStream& stream);

    // Fills a list shorter than two entries (entry 1 from the default entry
    // of the project options), then validates every entry and checks its
    // references into the other lists.
    void Normalize(const cDataContext& context = CurrentDataContext());
    // Validates every entry; with checkRefs also the references between lists.
    void Validate(int checkRefs, const cDataContext& context = CurrentDataContext());
    // Every inherit flag of every entry becomes 0 (the vectors keep their length).
    void ClearInheritFlags();

    int EntryCount(eEntryKind kind) const override;
    const cEdBlock* BlockAt(int index) const override;
    const cEdChara* CharaAt(int index) const override;
    const cEdItem* ItemAt(int index) const override;

protected:
    // The palette stores no fields of its own: its record part is two zero counts.
    void RegisterFields(uint32_t version) override { ClearFields(); }
};
