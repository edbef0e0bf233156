#include "data/entrybytes.h"

#include "base/heapblock.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

#include <string>

namespace {

uint64_t StringBytes(const std::string& s)
{
    // The inline room of a string is part of its object.
    return s.capacity() > std::string().capacity() ? HeapBlockBytes(s.capacity() + 1) : 0;
}

template <class T>
uint64_t ListBytes(const cVector<T>& list)
{
    return HeapBlockBytes(static_cast<uint64_t>(list.capacity()) * sizeof(T));
}

// The count block of a shared pointer made from a plain pointer: a table
// pointer, the use and weak counts (32 bits each) and the pointer it
// deletes, three pointers' room in 32 and 64 bits. The bound is four: the
// heap's rounding holds both in a block of the same size, so the room for a
// count kept otherwise costs the estimate nothing.
constexpr uint64_t SharedCountBytes = 4 * sizeof(void*);

// A record a command shares by pointer: its own block and the block of the
// pointer's count.
template <class T>
uint64_t SharedBytes()
{
    return HeapBlockBytes(sizeof(T)) + HeapBlockBytes(SharedCountBytes);
}

uint64_t FlowBytes(const cEdFlow& flow);

uint64_t CommandBytes(const cEdCommand& command)
{
    uint64_t bytes = StringBytes(command.text) + ListBytes(command.params) + ListBytes(command.subFlows);
    if (command.move)
        bytes += SharedBytes<cEdMove>();
    if (command.shot)
        bytes += SharedBytes<cEdShot>();
    for (const cEdFlow& flow : command.subFlows)
        bytes += FlowBytes(flow);
    return bytes;
}

uint64_t FlowBytes(const cEdFlow& flow)
{
    uint64_t bytes = StringBytes(flow.memo) + ListBytes(flow.conditions) + ListBytes(flow.keyConditions) +
                     ListBytes(flow.commands);
    for (const cEdKeyCond& key : flow.keyConditions)
        bytes += ListBytes(key.keyStates);
    for (const cEdCommand& command : flow.commands)
        bytes += CommandBytes(command);
    return bytes;
}

uint64_t FrameBytes(const cEdEntry& entry)
{
    const uint64_t flags =
        entry.m_bbInherit.Count() > cInheritFlags::InlineCapacity ? HeapBlockBytes(entry.m_bbInherit.size()) : 0;
    return StringBytes(entry.name) + ListBytes(entry.conditions) + flags;
}

}

uint64_t EntryHeapBytes(const cEdBlock& entry)
{
    return FrameBytes(entry);
}

uint64_t EntryHeapBytes(const cEdChara& entry)
{
    uint64_t bytes = FrameBytes(entry) + ListBytes(entry.flows);
    for (const cEdFlow& flow : entry.flows)
        bytes += FlowBytes(flow);
    return bytes;
}

uint64_t EntryHeapBytes(const cEdItem& entry)
{
    uint64_t bytes = FrameBytes(entry) + ListBytes(entry.commands);
    for (const cEdCommand& command : entry.commands)
        bytes += CommandBytes(command);
    return bytes;
}
