#pragma once
// What the status condition dialogs show for the values they hold: which
// controls take input, which list a combo offers and the range of the
// compared numbers. No stored index is looked up outside its table.
#include "base/containers.h"

#include <cstdint>
#include <string>

struct cStateInfo;

// The variables a variable combo of the status condition lists.
enum eCondVarList { CondVarChara, CondVarCommon, CondVarStage };

// The values the first status condition shows: its left side (a status of a
// subject, or a variable of a scope) and its operand.
struct sStatusCondShown {
    int32_t leftKind = 0;        // 0 status, 1 variable
    int32_t subject = 0;         // 2 the system
    int32_t status = 0;
    int32_t scope = 0;           // 0 common, 1 stage
    int32_t operandMode = 0;     // 0 constant, 1 random, 2 status, 3 variable
    int32_t operandSubject = 0;
    int32_t operandStatus = 0;
    int32_t operandScope = 0;
};

// One variable combo and the rename button beside it.
struct sCondVarSide {
    bool enabled = false;
    bool renameEnabled = false;
    eCondVarList list = CondVarChara;   // meaningful while enabled
};

struct sStatusCondView {
    bool subjectEnabled = false;         // 1400, 1401
    bool scopeEnabled = false;           // 11176
    bool statusGame = false;             // 1401 lists the game statuses
    bool operandStatusGame = false;      // 1176 likewise
    bool valueEnabled = false;           // 1403
    bool rangeEnabled = false;           // 1048, 1054
    bool operandStatusEnabled = false;   // 11178, 1176
    bool operandScopeEnabled = false;    // 11179
    // ％で指定 (1175): a status on the left allows it by its row; a variable
    // on the left leaves it to the author, as the dialog opens on one.
    bool percentEnabled = false;
    sCondVarSide left;                   // 1402, 1405
    sCondVarSide right;                  // 1051, 1052
};

sStatusCondView StatusCondView(const sStatusCondShown& shown);
sCondVarSide StatusCondLeftVar(const sStatusCondShown& shown);
sCondVarSide StatusCondRightVar(const sStatusCondShown& shown);

// The operand range and the percentage permission that a picked status
// gives. The row is read from the character statuses whatever the subject,
// as the game reads it; an index outside them gives the widest range and no
// percentage.
struct sStatusOperand {
    int32_t minimum = -999999;
    int32_t maximum = 999999;
    bool percent = false;
};
sStatusOperand StatusCondOperand(int32_t status);

// The status picked last in a status condition dialog, kept for the run of
// the program: a different pick asks the number boxes to clamp again.
class cStatusPickMemory {
public:
    // Remembers index; true when another status was picked before.
    bool Picked(int32_t index)
    {
        const bool changed = m_Last >= 0 && index != m_Last;
        m_Last = index;
        return changed;
    }
    void Forget() { m_Last = -1; }

private:
    int32_t m_Last = -1;
};

// The second status condition: the flags a subject offers, the value stored
// for the first of them and the flag a stored item names.
struct sStatusCond2Flags {
    cVector<std::string> names;
    int32_t offset = 0;       // item = list position + offset
};
void StatusCond2Flags(sStatusCond2Flags& out, int32_t subject);
// The flag the stored item names for that subject; null outside the table.
const cStateInfo* StatusCond2Flag(int32_t subject, int32_t item);
// The value names of a flag and its lowest value (the value combo's offset);
// no names for no flag.
void StatusCond2Values(cVector<std::string>& names, int32_t& lowest, const cStateInfo* flag);
