/*
 * Keeps a run of flag bytes either inside the object or in a heap block, the two sharing one
 * union. The count alone tells which is in use, so bytes and count must change in step: whatever
 * frees or reads the bytes does so while the old count still stands. Inline bytes past the count
 * are kept at 0, which lets a vector grow in place without clearing anything.
 */
#include "data/inheritflags.h"

#include "base/containers.h"

#include <cstring>

cInheritFlags& cInheritFlags::operator=(const cInheritFlags& source)
{
    if (this != &source)
        Assign(source.data(), source.Count());
    return *this;
}

cInheritFlags& cInheritFlags::operator=(cInheritFlags&& source) noexcept
{
    if (this != &source) {
        // The own heap block must go first, since Take overwrites the pointer to it.
        Release();
        Take(source);
    }
    return *this;
}

// Expects this object to own no heap block, as after construction or Release.
void cInheritFlags::Take(cInheritFlags& source) noexcept
{
    memcpy(m_Inline, source.m_Inline, sizeof m_Inline);  // the bytes, or the heap pointer
    m_Count = source.m_Count;
    // A count of 0 makes the source inline again, so its destructor does not free the block that
    // now belongs here.
    source.m_Count = 0;
    memset(source.m_Inline, 0, sizeof source.m_Inline);
}

void cInheritFlags::Release()
{
    if (OnHeap())
        delete[] m_Heap;
    m_Count = 0;
    // Also wipes the remains of the heap pointer, which would otherwise turn up as flags when the
    // vector grows inline.
    memset(m_Inline, 0, sizeof m_Inline);
}

uint8_t& cInheritFlags::operator[](int index)
{
    if (index >= 0 && index < Count())
        return data()[index];
    ReportBadIndex('V', index, Count(), 1, eErrorPolicy::End);
    static uint8_t scratch;
    // Cleared on each bad access, so that a value written through an earlier one is not read back.
    scratch = 0;
    return scratch;
}

uint8_t cInheritFlags::operator[](int index) const
{
    return const_cast<cInheritFlags&>(*this)[index];
}

void cInheritFlags::Resize(int count)
{
    if (count < 0)
        count = 0;
    if (count == Count())
        return;
    if (count <= InlineCapacity && !OnHeap()) {
        // Going from 37 flags to 30 clears bytes 30 to 36; growing back to 37 then only has to
        // change the count.
        if (count < Count())
            memset(m_Inline + count, 0, static_cast<size_t>(Count() - count));
        m_Count = static_cast<uint32_t>(count);
        return;
    }
    // Crossing to or living on the heap: build the new bytes, then swap.
    uint8_t* bytes = new uint8_t[static_cast<size_t>(count)]();
    const int keep = count < Count() ? count : Count();
    if (keep)
        memcpy(bytes, data(), static_cast<size_t>(keep));
    // Only after the copy above, because this frees or zeroes the old bytes.
    Release();
    if (count > InlineCapacity) {
        m_Heap = bytes;
    } else {
        memcpy(m_Inline, bytes, static_cast<size_t>(count));
        delete[] bytes;
    }
    // Set last: from here on data() picks the heap or the inline bytes by it.
    m_Count = static_cast<uint32_t>(count);
}

void cInheritFlags::Assign(const uint8_t* bytes, int count)
{
    if (count < 0)
        count = 0;
    // Inline before and after (every entry the program makes): the bytes are
    // copied in place; those past a shorter count go back to 0, as Resize
    // expects of them. The source may lie in this vector.
    if (count <= InlineCapacity && !OnHeap()) {
        const int before = Count();
        if (count)
            memmove(m_Inline, bytes, static_cast<size_t>(count));
        if (count < before)
            memset(m_Inline + count, 0, static_cast<size_t>(before - count));
        m_Count = static_cast<uint32_t>(count);
        return;
    }
    if (count != Count()) {
        Release();
        Resize(count);
    }
    if (count)
        memmove(data(), bytes, static_cast<size_t>(count));
}

void cInheritFlags::Fill(uint8_t value)
{
    if (m_Count)
        memset(data(), value, m_Count);
}

void cInheritFlags::InsertAt(int position, uint8_t value)
{
    if (position < 0 || position >= Count())
        return;
    uint8_t* p = data();
    // With four flags a b c d and position 1, two bytes move and the result is a, value, c's place
    // taken by b, then c; d drops out.
    memmove(p + position + 1, p + position, static_cast<size_t>(Count() - position - 1));
    p[position] = value;
}

bool cInheritFlags::Load(cInStream& stream)
{
    int32_t count;
    if (!stream.ReadCount(count, 1))
        return false;
    if (count <= InlineCapacity && !OnHeap()) {
        // Read in place; the bytes past the new count stay 0, as Resize
        // expects of them.
        if (count < Count())
            memset(m_Inline + count, 0, static_cast<size_t>(Count() - count));
        m_Count = static_cast<uint32_t>(count);
        if (stream.Read(m_Inline, static_cast<size_t>(count)))
            return true;
        // A short read may have left some bytes behind; the vector ends up empty instead of half
        // filled.
        Release();
        return false;
    }
    // Emptied first, so that Resize does not copy old flags which the read replaces anyway.
    Release();
    Resize(count);
    return stream.Read(data(), static_cast<size_t>(count));
}

void cInheritFlags::Save(cOutStream& stream) const
{
    stream.WriteInt32(Count());
    if (m_Count)
        stream.Write(data(), m_Count);
}

bool cInheritFlags::operator==(const cInheritFlags& other) const
{
    return m_Count == other.m_Count && (m_Count == 0 || memcmp(data(), other.data(), m_Count) == 0);
}
