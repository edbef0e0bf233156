/*
 * Turns a command set and a group number into the ids, accelerator table or popup menu of a record
 * list, and a key press back into a slot. Lookups by set and group go through FindGroup, which
 * turns down bad numbers; the id lookups then pack the row with MakeIds into eListSlot order. An
 * operation the set lacks gets id 0, which ListSlotForKey skips, so the chosen ids also decide
 * which keys work.
 */
#include "ui/listcommands.h"

#include "resources/listctrlres.h"

namespace {

// One command group: the ids of its accelerator keys and of its menu items,
// and the resources that carry them.
struct sListGroup {
    // The rows of ListGroups fill these fields by position. Clear stands before insert here but
    // after it in eListSlot and MakeIds, and a swapped pair would still compile.
    uint16_t cut, copy, paste, append, clear, insert, del;
    uint16_t popCut, popCopy, popPaste, popClear, popInsert, popDelete;
    uint16_t fixedTable, variableTable, fixedMenu, variableMenu;
};

const sListGroup ListGroups[ListGroupCount] = {
    {ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, ID_LIST1_APPEND, ID_LIST1_CLEAR, ID_LIST1_INSERT, ID_LIST1_DELETE,
     ID_POPUP1_CUT, ID_POPUP1_COPY, ID_POPUP1_PASTE, ID_POPUP1_CLEAR, ID_POPUP1_INSERT, ID_POPUP1_DELETE,
     IDA_LIST_FIXED1, IDA_LIST_VAR1, IDM_LIST_FIXED1, IDM_LIST_VAR1},
    {ID_LIST2_CUT, ID_LIST2_COPY, ID_LIST2_PASTE, ID_LIST2_APPEND, ID_LIST2_CLEAR, ID_LIST2_INSERT, ID_LIST2_DELETE,
     ID_POPUP2_CUT, ID_POPUP2_COPY, ID_POPUP2_PASTE, ID_POPUP2_CLEAR, ID_POPUP2_INSERT, ID_POPUP2_DELETE,
     IDA_LIST_FIXED2, IDA_LIST_VAR2, IDM_LIST_FIXED2, IDM_LIST_VAR2},
    {ID_LIST3_CUT, ID_LIST3_COPY, ID_LIST3_PASTE, ID_LIST3_APPEND, ID_LIST3_CLEAR, ID_LIST3_INSERT, ID_LIST3_DELETE,
     ID_POPUP3_CUT, ID_POPUP3_COPY, ID_POPUP3_PASTE, ID_POPUP3_CLEAR, ID_POPUP3_INSERT, ID_POPUP3_DELETE,
     IDA_LIST_FIXED3, IDA_LIST_VAR3, IDM_LIST_FIXED3, IDM_LIST_VAR3},
    {ID_LIST4_CUT, ID_LIST4_COPY, ID_LIST4_PASTE, ID_LIST4_APPEND, ID_LIST4_CLEAR, ID_LIST4_INSERT, ID_LIST4_DELETE,
     ID_POPUP4_CUT, ID_POPUP4_COPY, ID_POPUP4_PASTE, ID_POPUP4_CLEAR, ID_POPUP4_INSERT, ID_POPUP4_DELETE,
     IDA_LIST_FIXED4, IDA_LIST_VAR4, IDM_LIST_FIXED4, IDM_LIST_VAR4},
};

// The key of each slot and whether it needs Ctrl.
struct sListKey {
    int key;
    bool ctrl;
};

// Indexed by eListSlot, so the order must follow it. Append and insert share I; clear and delete
// share the Delete key.
const sListKey ListKeys[ListSlotCount] = {
    {'X', true}, {'C', true}, {'V', true}, {'I', true}, {'I', true}, {ListKeyDelete, false}, {ListKeyDelete, false},
};

const sListGroup* FindGroup(int set, int group)
{
    if ((set != ListSetFixed && set != ListSetVariable) || group < 1 || group > ListGroupCount)
        return nullptr;
    // Groups count from 1: group 4 reads row 3, while 0 and 5 were turned down above.
    return &ListGroups[group - 1];
}

sListIds MakeIds(uint16_t cut, uint16_t copy, uint16_t paste, uint16_t append, uint16_t insert, uint16_t clear,
                 uint16_t del)
{
    sListIds ids;
    ids.id[ListSlotCut] = cut;
    ids.id[ListSlotCopy] = copy;
    ids.id[ListSlotPaste] = paste;
    ids.id[ListSlotAppend] = append;
    ids.id[ListSlotInsert] = insert;
    ids.id[ListSlotClear] = clear;
    ids.id[ListSlotDelete] = del;
    return ids;
}

} // namespace

bool ListAccelIds(int set, int group, sListIds& ids)
{
    const sListGroup* g = FindGroup(set, group);
    if (!g)
        return false;
    // The fixed set leaves insert and delete at 0, the variable set append and clear.
    if (set == ListSetFixed)
        ids = MakeIds(g->cut, g->copy, g->paste, g->append, 0, g->clear, 0);
    else
        ids = MakeIds(g->cut, g->copy, g->paste, 0, g->insert, 0, g->del);
    return true;
}

bool ListPopupIds(int set, int group, sListIds& ids)
{
    const sListGroup* g = FindGroup(set, group);
    if (!g)
        return false;
    if (set == ListSetFixed)
        ids = MakeIds(g->popCut, g->popCopy, g->popPaste, 0, 0, g->popClear, 0);
    else
        ids = MakeIds(g->popCut, g->popCopy, g->popPaste, 0, g->popInsert, 0, g->popDelete);
    return true;
}

int ListAccelTable(int set, int group)
{
    const sListGroup* g = FindGroup(set, group);
    if (!g)
        return 0;
    return set == ListSetFixed ? g->fixedTable : g->variableTable;
}

int ListPopupMenu(int set, int group)
{
    const sListGroup* g = FindGroup(set, group);
    if (!g)
        return 0;
    return set == ListSetFixed ? g->fixedMenu : g->variableMenu;
}

sListIds ListDefaultAccelIds()
{
    return MakeIds(ID_LIST1_CUT, ID_LIST1_COPY, ID_LIST1_PASTE, ID_LIST1_APPEND, ID_LIST1_INSERT, ID_LIST1_CLEAR,
                   ID_LIST1_DELETE);
}

sListIds ListDefaultPopupIds()
{
    return MakeIds(ID_POPUP1_CUT, ID_POPUP1_COPY, ID_POPUP1_PASTE, 0, ID_POPUP1_INSERT, ID_POPUP1_CLEAR,
                   ID_POPUP1_DELETE);
}

int ListSlotForKey(const sListIds& accel, int virtualKey, bool ctrlHeld)
{
    int found = -1;
    for (int slot = 0; slot < ListSlotCount; ++slot) {
        if (accel.id[slot] == 0 || ListKeys[slot].key != virtualKey)
            continue;
        // Ctrl is demanded but not forbidden: Ctrl+Delete still matches the Delete slots.
        if (ListKeys[slot].ctrl && !ctrlHeld)
            continue;
        found = slot;
    }
    return found;
}
