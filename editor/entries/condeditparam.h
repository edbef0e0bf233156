#pragma once
// What a condition list hands to the condition chooser, and the chooser to
// the dialog of a condition kind: the condition itself (the live element of
// the page's working list, not a copy), whether it was just inserted,
// whether the list takes distance conditions, and the entry window's
// context.
#include <cstdint>

class cEdCond;
class cEntryEditContext;

struct CondEditParam {
    cEdCond* target = nullptr;
    int32_t isNew = 0;
    int32_t distanceAllowed = 0;
    const cEntryEditContext* context = nullptr;
};
