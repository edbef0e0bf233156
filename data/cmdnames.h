#pragma once
// Name lists of flow fields, key conditions and command parameters. Each is
// ended by an empty string; a stored value is the position in its list.

extern const char* const FlowIdNames[];           // flow ID: "-", "A".."Z"
extern const char* const FlowGroupNames[];        // flow group: "-", "a".."z"
extern const char* const FlowTimingNames[];       // flow timing, 20 entries
extern const char* const FlowOpNames[];           // "フローの操作" p[0]
extern const char* const FlowOpTargetNames[];     // "フローの操作" p[1]
extern const char* const FlowChangeOpNames[];     // system "フローの変更" p[0]
extern const char* const FlowDeleteIdNames[];     // system "フローの変更" p[1]
extern const char* const SelfTargetNames[];
extern const char* const SelfTargetSystemNames[];
extern const char* const HeroTargetNames[];
extern const char* const HeroTargetSystemNames[];
extern const char* const StatusOrVarNames[];
extern const char* const OperandKindNames[];
extern const char* const VarScopeNames[];
extern const char* const CalcModeNames[];
extern const char* const OnNames[];
extern const char* const CharaStateNames[];       // situations of the third status condition
extern const char* const KeyJudgeNames[];         // key condition judge
extern const char* const KeyStateNames[];         // key condition key states
extern const char* const KeyNames[];              // the 19 keys of a key condition, in state order
extern const char* const StageClearNames[];
extern const char* const ClearFacingNames[];
extern const char* const MessagePosNames[];
extern const char* const MessageTimeNames[];
extern const char* const TargetKindNames[];
extern const char* const TargetRangeNames[];
extern const char* const PaletteNames[];
extern const char* const CommonPaletteNames[];
extern const char* const PicturePosNames[];
extern const char* const PictureTimeNames[];
extern const char* const AnimePlayNames[];
extern const char* const ShowHideNames[];

constexpr int KeyStateCount = 19;
