#pragma once
// What a palette entry holds on the heap beside its own object (strings past
// their inline room, lists and what their elements hold in turn), for the
// estimate of what undo snapshots keep alive: each block as the heap holds
// it, its header and rounding counted (HeapBlockBytes), so that the estimate
// does not fall short of the heap.
#include <cstdint>

class cEdBlock;
class cEdChara;
class cEdItem;

uint64_t EntryHeapBytes(const cEdBlock& entry);
uint64_t EntryHeapBytes(const cEdChara& entry);
uint64_t EntryHeapBytes(const cEdItem& entry);
