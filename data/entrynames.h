#pragma once
// Option lists of the block, character and item entries, each ended by an
// empty string. A combo box shows a list and stores the list position, plus
// the offset named beside the list where there is one.

// Two-valued switches of entries; also the two-valued states of commands.
extern const char* const OffOnNames[];

// Inheritance sources offered by where the edited entry lives: a placed
// cell, a stage-palette entry (also situations 0 and 1 of the project
// options), situation 2 of the project options (positions 0 and 1 stand for
// the kinds 0 and 2), and common-palette and default entries.
extern const char* const SrcKindNamesPlaced[];
extern const char* const SrcKindNamesStage[];
extern const char* const SrcKindNamesStageOnly[];
extern const char* const SrcKindNamesNone[];

// The graphic sheet of every entry, of the graphic command and of the
// animation pages of the database window.
extern const char* const GraphicSheetNames[];
extern const char* const MarkModeNames[];

// Block entries.
extern const char* const BlockTypeNames[];
extern const char* const FactionNames[];          // offset -1: position 0 stores -1, "なし"
extern const char* const BlockActionNames[];
// The obtained item of a block: placed cells and stage-palette entries, and
// common and default entries. The first also serves the items of the shot
// and sword commands.
extern const char* const ItemPalNamesAll[];
extern const char* const ItemPalNamesCommon[];

// Character entries. FlyingNames, InvincibleNames and GiantNames also give
// the options of the character states; GiantNames those of the shot and
// sword commands too.
extern const char* const ControlNames[];
extern const char* const PlayerNoNames[];
extern const char* const FlyingNames[];
extern const char* const InvincibleNames[];
extern const char* const BlockSwitchNames[];
extern const char* const GiantNames[];            // offset +1: position 0 stores 1, "しない"
extern const char* const GiantFactorNames[];      // the factors without "しない"
extern const char* const SightNames[];
extern const char* const BodyHitRangeNames[];
extern const char* const ActRangeNames[];
extern const char* const ActJudgeNames[];

// Item entries.
extern const char* const TakeTypeNames[];
