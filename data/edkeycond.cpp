/*
 * Stores a key condition as five plain fields followed by a counted run of bytes, one state per
 * key.
 */
#include "data/edkeycond.h"

void cEdKeyCond::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterByteField(&frontBack);
    RegisterShortField(&pressMin);
    RegisterShortField(&pressMax);
    RegisterByteField(&pressUnbounded);
    RegisterByteField(&judge);
}

void cEdKeyCond::SetDefaults()
{
    Clear();
    keyStates.assign(KeyStateCount, 0);
}

bool cEdKeyCond::Load(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    int32_t count;
    if (!stream.ReadCount(count, 1))
        return false;
    keyStates.Reset(count);
    // The length comes from the file and can differ from KeyStateCount, so code that indexes
    // keyStates by key must check Count() first.
    if (!stream.Read(keyStates.data(), static_cast<size_t>(count)))
        return false;
    Validate();
    return true;
}

bool cEdKeyCond::Save(cOutStream& stream)
{
    Validate();
    SaveFields(stream);
    stream.WriteInt32(keyStates.Count());
    // An empty list is stored as a count of 0 with no bytes after it.
    if (!keyStates.empty())
        stream.Write(keyStates.data(), keyStates.size());
    return true;
}

bool cEdKeyCond::Equals(const cEdKeyCond& a, const cEdKeyCond& b)
{
    return cDataRecord::Equals(a, b) && a.keyStates == b.keyStates;
}
