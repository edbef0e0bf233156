#pragma once
// Base of every saved record. A record registers its numeric and string
// fields, per data version, in file order; the base clears, copies, compares,
// loads and saves the registered fields.
//
// Registration is recorded once per class and data version as a layout of
// field offsets, cached for the whole run; a record only holds a pointer to
// the layout it is bound to. This keeps every record small (a stage holds
// hundreds of thousands of them, several times over for undo) and makes
// binding a record to a layout a pointer compare on the hot path.
#include "base/containers.h"
#include "base/datastream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>

constexpr int32_t DataVersion = 693;

// The data version of this program, written at the head of every file.
extern int32_t CurrentDataVersion;
// The version read from the head of the data file most recently opened for reading.
extern int32_t LoadDataVersion;
void SetDataVersion(int32_t version);

// One registered numeric field: count consecutive elements of size bytes.
// A discarded field is stored by an old version and skipped when read.
struct cNumFieldDesc {
    ptrdiff_t offset;
    int32_t count;
    uint8_t size;
    bool discarded;
};

struct cStrFieldDesc {
    ptrdiff_t offset;
    bool discarded;
};

// A stretch of the numeric part of a record's bytes that lies in one piece
// in the record (numeric fields next to each other in file order and in
// memory), or that is zero (fields an old version stored).
struct cByteRun {
    ptrdiff_t offset;   // -1: zeros
    size_t size;
};

struct cRecordLayout {
    std::type_index type = typeid(void);
    uint32_t version = 0;
    std::vector<cNumFieldDesc> nums;
    std::vector<cStrFieldDesc> strs;
    // The numeric fields as the save copies them.
    std::vector<cByteRun> runs;
    size_t numBytes = 0;
};

class cDataRecord {
public:
    virtual ~cDataRecord() = default;
    cDataRecord(const cDataRecord&) = default;
    cDataRecord& operator=(const cDataRecord&) = default;

    // Binds the record to the layout of its class at the given version,
    // building and caching the layout on first use.
    void RegisterAt(uint32_t version);
    const cRecordLayout& Layout();

    // Every registered number becomes 0 and every registered string empty.
    void Clear();
    // Copies the registered fields of a record of the same class.
    void CopyValues(const cDataRecord& source);
    // Compares two records of the same class field by field: numbers by their
    // first element only, strings byte by byte.
    static int Equals(const cDataRecord& a, const cDataRecord& b);

    // Reads the record at LoadDataVersion / writes it at CurrentDataVersion.
    // Derived records call the base and then read or write their own tail and
    // upgrade old values. Load returns false on malformed or truncated data.
    virtual bool Load(cInStream& stream);
    virtual bool Save(cOutStream& stream);

    // Defaults of a fresh record; the base clears.
    virtual void SetDefaults() { Clear(); }

    int LoadFile(const char* path);
    int SaveFile(const char* path);
    int LoadLastNumbered(const char* path, const char* extension);

protected:
    cDataRecord() = default;

    // Registers, in file order, every field present at the given version.
    virtual void RegisterFields(uint32_t version) {}
    virtual void RegisterFieldsConst(uint32_t version) const {}

    void ClearFields();
    void AddNumFieldDesc(const void* field, int count, int size);
    void RegisterByteField(const void* field, int count = 1) { AddNumFieldDesc(field, count, 1); }
    void RegisterShortField(const void* field, int count = 1) { AddNumFieldDesc(field, count, 2); }
    void RegisterIntField(const void* field, int count = 1) { AddNumFieldDesc(field, count, 4); }
    void RegisterDoubleField(const void* field, int count = 1) { AddNumFieldDesc(field, count, 8); }
    void RegisterStringField(std::string* field, int count = 1);
    // Fields an old version stores that the reader reads and throws away.
    void RegisterDiscardedField(int size, int count = 1);
    void RegisterDiscardedString(int count = 1);

    // The base halves of Load and Save, for overrides that add a tail.
    bool LoadFields(cInStream& stream);
    void SaveFields(cOutStream& stream);

private:
    const cRecordLayout* m_Layout = nullptr;
};

// A list of records: int32 count, then the records.
template <class T>
bool LoadRecordVec(cInStream& stream, cVector<T>& vec, bool keepExisting = false)
{
    int32_t count;
    // Every record takes at least its two int32 counts.
    if (!stream.ReadCount(count, 8))
        return false;
    if (!keepExisting)
        vec.clear();
    if (count == 0 && vec.empty())
        return true;
    // The count is backed by the bytes that remain (eight at least a record),
    // so reserving for it stays proportional to the file.
    vec.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (i >= vec.Count())
            vec.emplace_back();
        if (!vec[i].Load(stream))
            return false;
    }
    if (vec.Count() > count)
        vec.erase(vec.begin() + count, vec.end());
    return true;
}

template <class T>
void SaveRecordVec(cOutStream& stream, cVector<T>& vec)
{
    stream.WriteInt32(vec.Count());
    for (auto& record : vec)
        record.Save(stream);
}

// Reads a list of records from a data file. Records already in the vector
// are read over, new ones are default records, surplus ones are removed.
template <class T>
int LoadVecFromFile(cVector<T>& vec, const char* path)
{
    cInStream* stream = OpenDataFileRead(path);
    if (!stream)
        return 0;
    bool ok = !stream->Failed() && LoadRecordVec(*stream, vec, true);
    CloseDataFile(stream);
    return ok ? 1 : 0;
}

template <class T>
int SaveVecToFile(cVector<T>& vec, const char* path)
{
    return SaveDataFile(path, [&](cOutStream& stream) {
        SaveRecordVec(stream, vec);
        return true;
    }) ? 1 : 0;
}
