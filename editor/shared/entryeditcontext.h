#pragma once
// What an entry window edits and what it may ask of the editor around it.
// The openers (a map cell's right click, a palette window, the project
// options) build one context per window; the window's pages, the condition
// lines and the condition chooser read only this context, never the
// editor's globals, so each answer below is tested without a window.
#include "base/containers.h"
#include "data/datacontext.h"

#include <cstdint>
#include <functional>

class cEdFlow;
class cGValInfo;
class cPalette;
class cPrjOption;
class cStage;
class cStageEdit;
class cVarName;

// Where the record under edit lives. The numbers are those of the editing
// state's edit source.
enum eEntrySource {
    EntrySourceMapCell = 0,
    EntrySourceStagePalette = 1,
    EntrySourceCommonPalette = 2,
    EntrySourceDefault = 3,
};

// The wording of condition subjects: "自分" inside a character's own
// behaviour, "主人公" where the player is meant.
enum eSubjectWording { SubjectHero, SubjectSelf };

// The condition list over which a condition dialog is centred.
enum eCondListPlace {
    CondListNone,
    CondListBlock,            // the block page's appearance conditions
    CondListCharaAppear,      // character page 1
    CondListCharaFlow,        // character page 4, the conditions of a flow
    CondListItemAppear,       // item page 1
    CondListItemNestedFlow,   // the flows of an item's flow-change command
};

// How the character flow page works: on a character's own flows, or on the
// flows of an item command it was run from.
enum eFlowPageMode { FlowPageChara, FlowPageNested };

// The flows an item's flow-change command edits while its flow page runs.
struct sNestedFlowEdit {
    cVector<cEdFlow>* flows = nullptr;   // set only while that page runs
    int32_t operation = 0;               // 1 "変更": the flow ID is fixed
    int32_t flowId = 0;
};

class cEntryEditContext {
public:
    // A placed record of a layer (0 block, 1 character, 2 item).
    static cEntryEditContext ForCell(cStageEdit& edit, cStage& stage, cPalette& common, int32_t layer,
                                     int32_t cell);
    // Entry index of the stage palette (stagePalette 1) or the common one.
    static cEntryEditContext ForPalette(cStageEdit& edit, cStage& stage, cPalette& common, eEntryKind kind,
                                        int32_t stagePalette, int32_t index);
    static cEntryEditContext ForDefault(cStageEdit& edit, cStage& stage, cPalette& common, eEntryKind kind,
                                        cPrjOption& options);
    // What the editing state says was opened last (its edit source, cell,
    // chosen palette and index) for a window of that kind.
    static cEntryEditContext FromEditState(cStageEdit& edit, cStage& stage, cPalette& common, eEntryKind kind,
                                           cPrjOption& options);

    eEntrySource source = EntrySourceMapCell;
    eEntryKind kind = EntryBlock;  // the kind of the open entry window
    int32_t cellLayer = -1;        // map cell: layer and cell index
    int32_t cellIndex = -1;
    int32_t stagePalette = 0;      // palette entry: 1 the stage palette, 0 the common one
    int32_t paletteIndex = 0;
    cPrjOption* options = nullptr; // default entry: the project options holding it
    cStageEdit* edit = nullptr;
    cStage* stage = nullptr;
    cPalette* common = nullptr;
    const cGValInfo* commonVarNames = nullptr;
    // The page the window shows (0 first); the window keeps it current.
    int32_t currentPage = 0;
    // An item command picker runs from the item flow page.
    bool itemPickerOpen = false;
    sNestedFlowEdit nested;
    // The flows of an item's flow-change command, run on a character flow
    // page: the page shares the item's context (its source decides what
    // the command dialogs offer) but its window reads and writes no record.
    bool detached = false;
    // An undo snapshot of the layers of the mask before a map cell changes;
    // without it the editing state takes the snapshot itself.
    std::function<void(int32_t)> pushUndo;
    // A map cell or a palette entry was written back: the windows that draw
    // the stage show it again. A default entry is drawn nowhere.
    std::function<void()> redraw;

    bool IsMapCell() const { return source == EntrySourceMapCell; }
    bool IsPaletteEntry() const
    {
        return source == EntrySourceStagePalette || source == EntrySourceCommonPalette;
    }
    bool IsDefault() const { return source == EntrySourceDefault; }

    // The ←/→ buttons and the "No." label: palette entries only.
    bool ShowsStepping() const { return IsPaletteEntry(); }
    // Inheritance sources offered: map cell 3, stage palette 2, else 1
    // ("継承しない" only).
    int SourceChoiceCount() const;
    // Both source combos are locked for a common palette entry and a
    // default entry.
    bool SourceCombosEnabled() const { return SourceChoiceCount() > 1; }
    // A placed character and the default character keep their control.
    bool ControlTypeEditable() const { return IsPaletteEntry(); }
    // The undo layer mask of the window's kind.
    int32_t LayerMask() const;
    // The stage editor's edit layer (0 block, 1 character, 2 item).
    int32_t EditLayer() const;

    eSubjectWording SubjectWording() const;
    eCondListPlace CondListPlace() const;
    // The distance condition is offered where the list allows it, or while
    // characters are edited on the map.
    bool DistanceCondOffered(bool listAllowsDistance) const;
    eFlowPageMode FlowPageMode() const;
    // The note on the flow-operation command: shown in a character's flows
    // and in the flows of an item's flow-change command.
    bool ShowsFlowOperationNote() const;

    // The name of a common or stage variable by number; empty when there is
    // none.
    const char* CommonVarName(int32_t number) const;
    const char* StageVarName(int32_t number) const;

    // The documents inheritance copies from: this context's stage palette
    // and common palette.
    cDataContext DataContext() const;
};
