#pragma once
// What the lines of a flow's command list look up beyond the command itself:
// the database (names, animation and effect times), the common and the stage
// palette (entry names) and the common and the stage variable names. Any of
// them may be missing; a line then shows an empty name and a time of 0.
#include "base/containers.h"
#include "data/datacontext.h"
#include "data/varname.h"

#include <cstdint>
#include <string>

class cDatabase;

struct cCmdLineContext {
    const cDatabase* database = nullptr;
    const iPaletteLists* commonPalette = nullptr;
    const iPaletteLists* stagePalette = nullptr;
    const cVector<cVarName>* commonVars = nullptr;
    const cVector<cVarName>* stageVars = nullptr;

    // Name of entry n of a database list; empty outside the list.
    const std::string& DbName(int list, int32_t index) const;
    // Name of entry n of a palette's list: palette 0 common, 1 stage (the
    // numbering of the summons and the obtained item); empty for another
    // palette or outside the list.
    const std::string& EntryName(int palette, eEntryKind kind, int32_t index) const;
    // Name of variable n: scope 0 common, 1 stage; empty otherwise.
    const std::string& VarName(int scope, int32_t index) const;

    // Display times of an animation (each addition held at 9999) and of an
    // effect (unbounded), tenths of a second; 0 outside the list.
    int32_t AnimeTime(int32_t index) const;
    int64_t EffectTime(int32_t index) const;
    // Run time of a character or screen effect entry (its first parameter,
    // as 16 bits); 0 outside the list.
    int32_t CharaEffectTime(int32_t index) const;
    int32_t ScrEffectTime(int32_t index) const;
};
