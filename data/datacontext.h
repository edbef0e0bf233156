#pragma once
// The documents that validation reads: the database, the common palette, the
// stage palette being read or edited, and the project options.
//
// Records reach them through one context rather than through the program's
// globals, so that a test or a tool can build a context of its own and so
// that a record read while no database is at hand keeps its references: a
// list the context does not know is never checked, so nothing is reset to 0
// for want of a database.
//
// The program fills ProgramDataContext() from its global documents once they
// exist. A reader that works on another document (a stage being read on the
// worker thread checks against the stage palette it is reading) installs a
// cDataContextScope on its own thread for the length of the read.
#include <cstdint>

class cEdBlock;
class cEdChara;
class cEdItem;
class cPrjOption;

// The ten database lists, in the order of their files.
enum eDbList {
    DbAnimeSet,
    DbAnime,
    DbCharaExc,
    DbSwordType,
    DbEffect,
    DbCharaEffect,
    DbScrEffect,
    DbPicture,
    DbSound,
    DbBgm,
    DbListCount
};

// The three entry lists of a palette, in edit-layer order.
enum eEntryKind { EntryBlock, EntryChara, EntryItem };

// Palette kinds as records store them.
enum ePaletteKind { PaletteNone = 0, PaletteCommon = 1, PaletteStage = 2 };

// What validation needs of the database.
class iDbLists {
public:
    virtual ~iDbLists() = default;
    virtual int ListCount(eDbList list) const = 0;
    // Run time of a swing of the sword type, tenths of a second.
    virtual int16_t SwordTime(int32_t swordType) const = 0;
};

// What reference checks and inheritance need of a palette: the common
// palette, or the stage palette of a stage.
class iPaletteLists {
public:
    virtual ~iPaletteLists() = default;
    virtual int EntryCount(eEntryKind kind) const = 0;
    // The entry an inheriting entry copies from; null outside the list, and
    // null from a palette that only knows its counts (then nothing is copied).
    virtual const cEdBlock* BlockAt(int index) const { return nullptr; }
    virtual const cEdChara* CharaAt(int index) const { return nullptr; }
    virtual const cEdItem* ItemAt(int index) const { return nullptr; }
};

struct cDataContext {
    const iDbLists* database = nullptr;
    const iPaletteLists* commonPalette = nullptr;
    const iPaletteLists* stagePalette = nullptr;
    // Default entries for lists that a normalisation fills; null: the
    // built-in defaults of the project options.
    const cPrjOption* options = nullptr;

    // The palette of a stored palette kind; null for none or an unknown kind.
    const iPaletteLists* Palette(int kind) const;

    // True when the index lies outside a known database list. Indexes compare
    // unsigned, so a negative index is outside; an unknown list rejects nothing.
    bool OutsideDb(eDbList list, int32_t index) const;
    // The same for an entry list of a palette kind.
    bool OutsidePalette(int paletteKind, eEntryKind kind, int32_t index) const;
};

// Index check shared by every validator: unsigned, so negatives are outside.
inline bool IndexOutside(int32_t index, int count)
{
    return static_cast<uint32_t>(index) >= static_cast<uint32_t>(count < 0 ? 0 : count);
}

// The context of the program's global documents (empty until the program fills it).
cDataContext& ProgramDataContext();

// The context that loads and saves on this thread use: the innermost scope's,
// else the program's.
const cDataContext& CurrentDataContext();

class cDataContextScope {
public:
    explicit cDataContextScope(const cDataContext& context);
    ~cDataContextScope();
    cDataContextScope(const cDataContextScope&) = delete;
    cDataContextScope& operator=(const cDataContextScope&) = delete;

private:
    const cDataContext* m_Previous;
};
