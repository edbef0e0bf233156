#pragma once
// The inherit flags of a palette entry, and the default flags of the project
// options: one byte per group of fields, nonzero when the group follows the
// entry's inheritance source.
//
// Every entry carries such a vector, and a stage holds hundreds of thousands
// of entries (more again in undo copies), so the bytes live inside the object
// up to the longest vector the program itself makes (37, a character's); only
// a longer vector read from a file goes to the heap.
#include "base/datastream.h"

#include <cstdint>

class cInheritFlags {
public:
    static constexpr int InlineCapacity = 40;

    cInheritFlags() = default;
    // count flags, all 0.
    explicit cInheritFlags(int count) { Resize(count); }
    cInheritFlags(const cInheritFlags& source) { Assign(source.data(), source.Count()); }
    cInheritFlags& operator=(const cInheritFlags& source);
    // Moves never throw, so that lists of entries move their entries when they grow.
    cInheritFlags(cInheritFlags&& source) noexcept { Take(source); }
    cInheritFlags& operator=(cInheritFlags&& source) noexcept;
    ~cInheritFlags() { Release(); }

    int Count() const { return static_cast<int>(m_Count); }
    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    uint8_t* data() { return OnHeap() ? m_Heap : m_Inline; }
    const uint8_t* data() const { return OnHeap() ? m_Heap : m_Inline; }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + m_Count; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + m_Count; }

    // Bounds-checked like cVector: a bad index is reported as a programming
    // error and reaches a scratch byte.
    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    // New flags are 0; a shorter vector drops its last flags.
    void Resize(int count);
    void Assign(const uint8_t* bytes, int count);
    // Every flag takes the value; the length stays.
    void Fill(uint8_t value);
    // Makes room for a group that an older layout lacked: the flags from
    // position on move one place up (the last one is lost) and the flag at
    // position takes the value. Nothing happens outside the vector.
    void InsertAt(int position, uint8_t value);

    // int32 count and the bytes; a count beyond the bytes that remain fails.
    bool Load(cInStream& stream);
    void Save(cOutStream& stream) const;

    bool operator==(const cInheritFlags& other) const;
    bool operator!=(const cInheritFlags& other) const { return !(*this == other); }

private:
    bool OnHeap() const { return m_Count > InlineCapacity; }
    void Release();
    // Takes the bytes of a source, which is left empty.
    void Take(cInheritFlags& source) noexcept;

    union {
        uint8_t m_Inline[InlineCapacity] = {};
        uint8_t* m_Heap;
    };
    uint32_t m_Count = 0;
};
