#pragma once
// What a palette window does to the palettes and the editing state, without
// the window: choosing an entry and handing it to the drawing tools, the
// palette clipboard (cut, copy, paste, insert), new and deleted entries, the
// entry count, ranges moved by the data move dialog, and the inheritance and
// references that follow every change.
//
// One object stands for one window: a list of one kind (0 block,
// 1 character, 2 item) of the common palette (stage flag 0) or of the stage
// palette (stage flag 1). It holds references only; copies are cheap.
//
// The chosen palette and index, the clipboard's source palette and the stage
// flag use 0 common, 1 stage; inheritance sources use ePaletteKind (1 common,
// 2 stage).
#include "base/containers.h"

#include <cstdint>
#include <string>

class cEdBlock;
class cEdChara;
class cEdItem;
class cPalette;
class cPrjOption;
class cStage;
class cStageEdit;

class cPaletteOps {
public:
    cPaletteOps(cStageEdit& edit, cStage& stage, cPalette& common, const cPrjOption& options, int32_t stageFlag,
                int32_t kind);

    int32_t StageFlag() const { return m_StageFlag; }
    int32_t Kind() const { return m_Kind; }
    // The window of the other palette for the same kind.
    cPaletteOps Counterpart() const;

    // The list shown: one of the three is set, by kind.
    cVector<cEdBlock>* BlockList() const;
    cVector<cEdChara>* CharaList() const;
    cVector<cEdItem>* ItemList() const;
    // Size of the list (0 for a kind outside 0..2).
    int EntryCount() const;
    // The name of an entry, empty outside the list.
    std::string EntryName(int index) const;

    // Whether the chosen entry of the editing state is in this window's
    // palette; a map selection (chosen index -1) is in none.
    bool HoldsChosen() const;

    // A left click on index: an entry of the list becomes the chosen one and
    // the held pattern; below the last entry nothing happens. Returns whether
    // an entry was chosen.
    bool Choose(int index);
    // The chosen entry becomes the single held entry of this kind, following
    // its palette entry by the placing defaults of the project options; a
    // chosen index past the list falls back to entry 0. Nothing for a map
    // selection or a chosen entry of the other palette.
    void TakeChosenEntry();

    // Before the entry window opens on index: the entry becomes the chosen
    // one, the held entry (as it stands) and the entry under edit, with this
    // window as the opener. False, and nothing changed, outside the list.
    bool PrepareEntryEdit(int index);
    // The changed flag of this window's palette (stage or common palette).
    void MarkChanged();

    // The palette clipboard. What changes a list marks that list's palette
    // changed, whatever opened the command: a cut entry inserted into the
    // other palette marks both.
    bool CopyToClipboard(int index);
    void PasteAt(int index);
    void InsertNewAt(int index);
    void InsertCopiedAt(int index);
    void DeleteAt(int index);
    // A copy of this kind is held.
    bool ClipboardHolds() const;

    // Cut and copy of the chosen entry: whether the clipboard took it.
    bool Cut();
    bool Copy();
    // The other commands of the popup menu. Each returns whether the list
    // changed (the window then fits its size and the map repaints); every
    // change has already re-applied inheritance and checked references. The
    // commands on the chosen entry need it in this list and never act on
    // entry 0, and those that insert the held copy need one.
    bool PasteOverChosen();
    bool InsertCopiedBeforeChosen();
    bool InsertNewBeforeChosen();
    bool DeleteChosen();
    // The append commands add at the end, whatever the length of the list.
    bool AppendCopied();
    bool AppendNew();
    // After the entry window of the chosen entry opened.
    void AfterEntryEdit();

    // The number of entries without entry 0 (what the count dialog shows).
    int CountValue() const { return EntryCount() - 1; }
    // The list takes value + 1 entries (value 1..999): new ones from the
    // project options' default entry, in the stage palette with the default
    // inheritance of a new stage entry; surplus ones go from the end.
    // Returns false for a value out of range (nothing changes).
    bool SetCount(int32_t value);
    // The data move dialog's operation on the range, then inheritance, the
    // clipboard and the changed flag, as its OK does.
    void MoveRange(int32_t first, int32_t last, int32_t dest, int32_t op);
    // What the window does once the data move dialog closed: references are
    // checked and the chosen entry taken again.
    void AfterDataMove();

    // The inheritance of this kind again, then every reference checked.
    void Refresh();
    // Every reference of the stage and the common palette that points past
    // the end of its list is reset.
    void ValidateRefs();

private:
    bool ChosenHere() const;
    template <class F>
    auto Visit(F&& f) const;

    cStageEdit& m_Edit;
    cStage& m_Stage;
    cPalette& m_Common;
    const cPrjOption& m_Options;
    int32_t m_StageFlag;
    int32_t m_Kind;
};

// The data count dialog's limits.
constexpr int32_t PaletteCountMin = 1;
constexpr int32_t PaletteCountMax = 999;
