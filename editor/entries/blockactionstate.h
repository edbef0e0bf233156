#pragma once
// What picking a block action does to its parameter X. X keeps its stored
// value when the page shows an entry (opening, stepping, inheriting) and
// takes the action's default only when the author settles on another action. An
// action merely passed on the way (arrow steps on the closed combo) shows
// its range and whether it has an X, and leaves X and the remembered action
// alone, so that a step back to the entry's action keeps the author's X.
#include <cstdint>

// Lowest, highest and default X of an action.
struct sBlockActionRange {
    int32_t low;
    int32_t high;
    int32_t def;
};

// The six actions of BlockActionNames, in order.
extern const sBlockActionRange BlockActionRanges[6];

struct sBlockActionPick {
    bool known = false;      // the action is one of the table; otherwise X is left alone
    bool enableX = false;    // an action without a range has no X
    int32_t low = 0;
    int32_t high = 0;
    bool setDefault = false; // the author chose another action: X := value
    int32_t value = 0;
};

class cBlockActionState {
public:
    // The page shows an entry: the next pick is not the author's.
    void Forget() { m_Remembered = -1; }
    // The author settled on action (-1 for no selection).
    sBlockActionPick Pick(int action);
    // The page shows action with the copy's X (opening, stepping, a copy
    // from the source, an inheritance box ticked or unticked): never a
    // default, and the next pick is measured from it.
    sBlockActionPick Shown(int action);
    // The action combo shows action on the way: never a default.
    sBlockActionPick Show(int action) const;
    int Remembered() const { return m_Remembered; }

private:
    int8_t m_Remembered = -1;
};
