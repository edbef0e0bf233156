#include "data/edcond.h"

void cEdCond::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterByteField(&kind);
    RegisterIntField(&value);
    if (version >= 110) {
        RegisterIntField(&randMin);
        RegisterIntField(&randMax);
        RegisterByteField(&subject);
        RegisterByteField(&status);
        RegisterByteField(&leftType);
        RegisterByteField(&leftScope);
        RegisterShortField(&varNo);
        RegisterByteField(&rightType);
        RegisterByteField(&rightSubject);
        RegisterByteField(&rightStatus);
        RegisterByteField(&rightScope);
        RegisterShortField(&rightVarNo);
    } else {
        // Two shorts that earlier versions kept and nothing reads any more;
        // they count as two fields.
        RegisterDiscardedField(2);
        RegisterDiscardedField(2);
    }
    RegisterByteField(&compare);
    if (version >= 43)
        RegisterByteField(&percent);
    RegisterByteField(&shape);
}

bool cEdCond::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version);
    Validate();
    return true;
}

bool cEdCond::Save(cOutStream& stream)
{
    Validate();
    SaveFields(stream);
    return true;
}

namespace {

// A status inserted into the character status table moved the rows from
// fromRow on one place down; the system statuses (subject 2) never moved.
void ShiftCharaStatus(int8_t& status, int8_t subject, int fromRow)
{
    if (subject != 2 && status >= fromRow)
        ++status;
}

}

void cEdCond::ShiftStatusRows(int fromRow)
{
    if (leftType == 0)
        ShiftCharaStatus(status, subject, fromRow);
    if (rightType == 2)
        ShiftCharaStatus(rightStatus, rightSubject, fromRow);
}

// Each step sees the results of the ones before it.
void cEdCond::Upgrade(uint32_t version)
{
    // Two kinds were inserted before the distance condition.
    if (version < 160 && kind >= 5)
        kind = static_cast<int8_t>(kind + 2);
    // The situation "ブロックに乗っている" was stored with its truth inverted.
    if (version <= 160 && kind == CondSituation && status == 2)
        compare ^= 1;
    if (version < 168 && kind == CondStatus)
        ShiftStatusRows(10);
    if (version < 203 && kind == CondStatus)
        ShiftStatusRows(5);
    if (version < 210 && kind == CondState)
        ShiftCharaStatus(status, subject, 6);
    // The subject of a distance condition counts only from 657 on.
    if (version <= 656 && kind == CondDistance)
        subject = 0;
}

bool CondsEqual(const cEdCond& a, const cEdCond& b)
{
    return cDataRecord::Equals(a, b) != 0;
}

bool CondListsEqual(const cVector<cEdCond>& a, const cVector<cEdCond>& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!CondsEqual(a[i], b[i]))
            return false;
    return true;
}
