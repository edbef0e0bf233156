#pragma once
// One condition of an entry's appearance list or of a flow: a variable
// compared with a value, a status, a state or situation of a character or of
// the system, or the distance between characters. The editor stores,
// upgrades, copies and compares conditions; the game evaluates them.
#include "base/datarecord.h"

#include <cstdint>

enum eCondKind {
    CondNone = 0,       // only a default-constructed condition
    CondCommonVar = 1,  // common variable
    CondStageVar = 2,   // stage variable
    CondCharaVar = 3,   // character variable
    CondStatus = 4,     // status, or a variable, against an operand
    CondState = 5,      // switch-like state
    CondSituation = 6,  // facing, standing, on screen
    CondDistance = 7,   // distance to the player or the target
};

class cEdCond : public cDataRecord {
public:
    int8_t kind = 0;
    int8_t leftType = 0;      // kind 4: 0 status, 1 variable
    int8_t leftScope = 0;     // kind 4 variable: 0 common, 1 stage
    int8_t subject = 0;       // kinds 4-7: 0 player or self, 1 target, 2 system
    int8_t status = 0;        // row of the status or state table of the subject
    int16_t varNo = 0;        // variable number; kind 5: the state value compared with
    int8_t rightType = 0;     // kind 4: 0 constant, 1 random, 2 status, 3 variable
    int32_t value = 0;        // kinds 1-4: compared value; kind 7: distance (hbl)
    int32_t randMin = 0;
    int32_t randMax = 0;
    int8_t rightSubject = 0;
    int8_t rightStatus = 0;
    int8_t rightScope = 0;
    int16_t rightVarNo = 0;
    int8_t compare = 0;       // kinds 1-5: comparison; 6: 0 holds, 1 does not; 7: 0 within, 1 outside
    int8_t percent = 0;       // kind 4: the right side is a percentage
    int8_t shape = 0;         // kind 7: how the distance is measured

    cEdCond() { SetDefaults(); }

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;
    // Conditions have nothing to repair; owners call it for each condition.
    void Validate() {}

protected:
    void RegisterFields(uint32_t version) override;

private:
    void Upgrade(uint32_t version);
    // Status rows of the left side and of a status operand.
    void ShiftStatusRows(int fromRow);
};

bool CondsEqual(const cEdCond& a, const cEdCond& b);
inline bool CondsDiffer(const cEdCond& a, const cEdCond& b) { return !CondsEqual(a, b); }
// Same length and equal pair by pair.
bool CondListsEqual(const cVector<cEdCond>& a, const cVector<cEdCond>& b);
