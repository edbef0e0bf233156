/*
 * Reads and writes counted lists of bytes, int32 values and strings. Each loader fills a local
 * vector and swaps it into the caller's list only after the last read succeeded; the savers write
 * the count, then the elements, and report no result.
 */
#include "data/valuevec.h"

bool LoadByteVec(cInStream& stream, cVector<uint8_t>& vec)
{
    int32_t count;
    if (!stream.ReadCount(count, 1))
        return false;
    cVector<uint8_t> read(static_cast<size_t>(count));
    if (!stream.Read(read.data(), read.size()))
        return false;
    vec.swap(read);
    return true;
}

void SaveByteVec(cOutStream& stream, const cVector<uint8_t>& vec)
{
    stream.WriteInt32(vec.Count());
    stream.Write(vec.data(), vec.size());
}

bool LoadIntVec(cInStream& stream, cVector<int32_t>& vec)
{
    int32_t count;
    // Four bytes per element: a count of 3 needs 12 bytes still in the stream.
    if (!stream.ReadCount(count, 4))
        return false;
    cVector<int32_t> read(static_cast<size_t>(count));
    if (!stream.Read(read.data(), read.size() * 4))
        return false;
    vec.swap(read);
    return true;
}

void SaveIntVec(cOutStream& stream, const cVector<int32_t>& vec)
{
    stream.WriteInt32(vec.Count());
    stream.Write(vec.data(), vec.size() * 4);
}

bool LoadStringVec(cInStream& stream, cVector<std::string>& vec)
{
    int32_t count;
    // Every string takes at least its length.
    if (!stream.ReadCount(count, 4))
        return false;
    cVector<std::string> read(static_cast<size_t>(count));
    for (auto& s : read)
        if (!stream.ReadString(s))
            return false;
    // Had the third string failed, the first two would have been dropped with the local list.
    vec.swap(read);
    return true;
}

void SaveStringVec(cOutStream& stream, const cVector<std::string>& vec)
{
    stream.WriteInt32(vec.Count());
    for (const auto& s : vec)
        stream.WriteString(s);
}
