#include "base/datarecord.h"

#include "base/pathutil.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

int32_t CurrentDataVersion = DataVersion;
int32_t LoadDataVersion = DataVersion;

void SetDataVersion(int32_t version)
{
    CurrentDataVersion = version;
}

namespace {

struct LayoutKey {
    std::type_index type;
    uint32_t version;
    bool operator==(const LayoutKey& o) const { return type == o.type && version == o.version; }
};

struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const { return k.type.hash_code() * 31u + k.version; }
};

// Layouts live for the whole run. The stage reader runs on the worker
// thread, so the cache is locked; the lock is only taken when a record
// changes layout.
std::mutex g_LayoutLock;

// What the load of a record that holds every field of its version copies:
// each stretch of the numeric bytes split into pieces of 8, 4, 2 and 1 bytes
// and grouped by width, so that the copy loops take no branch per field (a
// stage reads hundreds of thousands of records, each of dozens of small
// fields that lie in another order in the record than in the file). The
// pieces never overlap in the record, so their order does not matter.
struct cFieldMove {
    uint16_t from;   // in the file's bytes
    uint16_t to;     // in the record
};

// Every layout is made here, with the load's plan beside it.
struct cBoundLayout : cRecordLayout {
    std::vector<cFieldMove> moves[4];   // 1, 2, 4 and 8 bytes wide
    bool planned = false;               // false: offsets too large for the plan

    void Plan()
    {
        size_t from = 0;
        planned = numBytes <= UINT16_MAX;
        for (const cByteRun& run : runs) {
            if (run.offset >= 0) {
                size_t to = static_cast<size_t>(run.offset);
                size_t left = run.size;
                if (to + left > UINT16_MAX)
                    planned = false;
                for (int w = 3; w >= 0; --w) {
                    const size_t width = size_t{1} << w;
                    for (; left >= width; left -= width, from += width, to += width)
                        moves[w].push_back(cFieldMove{static_cast<uint16_t>(from), static_cast<uint16_t>(to)});
                }
            } else {
                from += run.size;
            }
        }
        if (!planned)
            for (auto& m : moves)
                m.clear();
    }
};

template <size_t Width>
inline void MoveAll(char* record, const uint8_t* in, const std::vector<cFieldMove>& moves)
{
    const cFieldMove* m = moves.data();
    const cFieldMove* const end = m + moves.size();
    for (; m != end; ++m)
        memcpy(record + m->to, in + m->from, Width);
}

// Records of one class share a type_info object in this program: a pointer
// compare finds them without the name compare of std::type_index (which
// allows for copies of the object in several modules). Unequal pointers
// are only looked up the slow way.
inline bool SameTypeObject(const std::type_index& a, const std::type_index& b)
{
    return a.name() == b.name();
}

// Built on first use: the program's global documents are records built by
// static initialisation, possibly before this file's own statics.
std::unordered_map<LayoutKey, std::unique_ptr<cBoundLayout>, LayoutKeyHash>& Layouts()
{
    static std::unordered_map<LayoutKey, std::unique_ptr<cBoundLayout>, LayoutKeyHash> layouts;
    return layouts;
}

// The layout being built and the record building it.
thread_local cRecordLayout* t_Building = nullptr;
thread_local const cDataRecord* t_Builder = nullptr;

// The check that RegisterAt makes first, made in place where records are
// read, cleared and written by the hundred thousand: the record is almost
// always bound to the layout asked for already.
inline bool BoundTo(const cRecordLayout* layout, uint32_t version, const std::type_info& type)
{
    return layout && layout->version == version && layout->type.name() == type.name();
}

inline char* FieldAt(cDataRecord* record, ptrdiff_t offset)
{
    return reinterpret_cast<char*>(record) + offset;
}

inline const char* FieldAt(const cDataRecord* record, ptrdiff_t offset)
{
    return reinterpret_cast<const char*>(record) + offset;
}

}

void cDataRecord::RegisterAt(uint32_t version)
{
    const std::type_index type = typeid(*this);
    if (m_Layout && m_Layout->version == version && SameTypeObject(m_Layout->type, type))
        return;

    // The layouts this thread used last: records of a few classes are made
    // in turn (an entry, its conditions, flows and commands), and the cache
    // behind them takes a lock.
    constexpr int Recent = 8;
    thread_local const cRecordLayout* recent[Recent] = {};
    thread_local int next = 0;
    for (const cRecordLayout* layout : recent) {
        if (layout && layout->version == version && SameTypeObject(layout->type, type)) {
            m_Layout = layout;
            return;
        }
    }
    auto remember = [&](const cRecordLayout* layout) {
        recent[next] = layout;
        next = (next + 1) % Recent;
    };

    {
        std::lock_guard<std::mutex> lock(g_LayoutLock);
        auto it = Layouts().find(LayoutKey{type, version});
        if (it != Layouts().end()) {
            m_Layout = it->second.get();
            remember(m_Layout);
            return;
        }
    }

    // Build outside the lock: registration only records offsets into this record.
    auto layout = std::make_unique<cBoundLayout>();
    layout->type = type;
    layout->version = version;
    cRecordLayout* savedBuilding = t_Building;
    const cDataRecord* savedBuilder = t_Builder;
    t_Building = layout.get();
    t_Builder = this;
    RegisterFields(version);
    t_Building = savedBuilding;
    t_Builder = savedBuilder;
    for (const auto& d : layout->nums) {
        const size_t bytes = static_cast<size_t>(d.count) * d.size;
        const ptrdiff_t offset = d.discarded ? -1 : d.offset;
        cByteRun* last = layout->runs.empty() ? nullptr : &layout->runs.back();
        if (last && ((offset < 0 && last->offset < 0) ||
                     (offset >= 0 && last->offset >= 0 && last->offset + static_cast<ptrdiff_t>(last->size) == offset)))
            last->size += bytes;
        else
            layout->runs.push_back(cByteRun{offset, bytes});
        layout->numBytes += bytes;
    }
    layout->Plan();

    std::lock_guard<std::mutex> lock(g_LayoutLock);
    auto& slot = Layouts()[LayoutKey{type, version}];
    if (!slot)
        slot = std::move(layout);
    m_Layout = slot.get();
    remember(m_Layout);
}

const cRecordLayout& cDataRecord::Layout()
{
    if (!m_Layout)
        RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    return *m_Layout;
}

void cDataRecord::ClearFields()
{
    if (t_Builder != this || !t_Building)
        return;
    t_Building->nums.clear();
    t_Building->strs.clear();
}

void cDataRecord::AddNumFieldDesc(const void* field, int count, int size)
{
    if (t_Builder != this || !t_Building)
        return;
    const ptrdiff_t offset = reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    t_Building->nums.push_back(cNumFieldDesc{offset, count, static_cast<uint8_t>(size), false});
}

void cDataRecord::RegisterStringField(std::string* field, int count)
{
    if (t_Builder != this || !t_Building)
        return;
    const ptrdiff_t offset = reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    for (int i = 0; i < count; ++i)
        t_Building->strs.push_back(cStrFieldDesc{offset, false});
}

void cDataRecord::RegisterDiscardedField(int size, int count)
{
    if (t_Builder != this || !t_Building)
        return;
    t_Building->nums.push_back(cNumFieldDesc{0, count, static_cast<uint8_t>(size), true});
}

void cDataRecord::RegisterDiscardedString(int count)
{
    if (t_Builder != this || !t_Building)
        return;
    for (int i = 0; i < count; ++i)
        t_Building->strs.push_back(cStrFieldDesc{0, true});
}

void cDataRecord::Clear()
{
    if (!BoundTo(m_Layout, static_cast<uint32_t>(CurrentDataVersion), typeid(*this)))
        RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    // The numbers in the stretches that lie together in the record.
    for (const cByteRun& run : m_Layout->runs)
        if (run.offset >= 0)
            memset(FieldAt(this, run.offset), 0, run.size);
    for (const auto& d : m_Layout->strs)
        if (!d.discarded)
            reinterpret_cast<std::string*>(FieldAt(this, d.offset))->clear();
}

void cDataRecord::CopyValues(const cDataRecord& source)
{
    if (&source == this)
        return;
    RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    const_cast<cDataRecord&>(source).RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    if (source.m_Layout != m_Layout)
        return;
    for (const auto& d : m_Layout->nums)
        if (!d.discarded)
            memcpy(FieldAt(this, d.offset), FieldAt(&source, d.offset), static_cast<size_t>(d.count) * d.size);
    for (const auto& d : m_Layout->strs)
        if (!d.discarded)
            *reinterpret_cast<std::string*>(FieldAt(this, d.offset)) =
                *reinterpret_cast<const std::string*>(FieldAt(&source, d.offset));
}

int cDataRecord::Equals(const cDataRecord& a, const cDataRecord& b)
{
    a.RegisterFieldsConst(static_cast<uint32_t>(CurrentDataVersion));
    b.RegisterFieldsConst(static_cast<uint32_t>(CurrentDataVersion));
    if (&a == &b)
        return 1;
    if (!a.m_Layout || !b.m_Layout)
        return a.m_Layout == b.m_Layout;
    // Records of different classes or bound to different versions never match.
    if (a.m_Layout != b.m_Layout)
        return 0;
    for (const auto& d : a.m_Layout->nums) {
        if (d.discarded)
            continue;
        // Only the first element of a small array is compared.
        const char* pa = FieldAt(&a, d.offset);
        const char* pb = FieldAt(&b, d.offset);
        switch (d.size) {
        case 1:
            if (*pa != *pb)
                return 0;
            break;
        case 2: {
            int16_t x, y;
            memcpy(&x, pa, 2);
            memcpy(&y, pb, 2);
            if (x != y)
                return 0;
            break;
        }
        case 4: {
            int32_t x, y;
            memcpy(&x, pa, 4);
            memcpy(&y, pb, 4);
            if (x != y)
                return 0;
            break;
        }
        case 8: {
            double x, y;
            memcpy(&x, pa, 8);
            memcpy(&y, pb, 8);
            if (x != y)
                return 0;
            break;
        }
        default:
            if (memcmp(pa, pb, d.size) != 0)
                return 0;
        }
    }
    for (const auto& d : a.m_Layout->strs) {
        if (d.discarded)
            continue;
        const std::string& sa = *reinterpret_cast<const std::string*>(FieldAt(&a, d.offset));
        const std::string& sb = *reinterpret_cast<const std::string*>(FieldAt(&b, d.offset));
        if (strcmp(sa.c_str(), sb.c_str()) != 0)
            return 0;
    }
    return 1;
}

bool cDataRecord::LoadFields(cInStream& stream)
{
    if (!BoundTo(m_Layout, static_cast<uint32_t>(LoadDataVersion), typeid(*this)))
        RegisterAt(static_cast<uint32_t>(LoadDataVersion));
    const cRecordLayout& layout = *m_Layout;
    bool ok = true;

    int32_t n = 0;
    if (!stream.ReadInt32(n) || n < 0 || static_cast<size_t>(n) > layout.nums.size())
        ok = false;
    // A record that holds every field of its version is copied by the plan
    // (or in the pieces the save writes); one with fewer fields field by field.
    const cBoundLayout& bound = static_cast<const cBoundLayout&>(layout);
    if (ok && static_cast<size_t>(n) == layout.nums.size() && bound.planned) {
        const uint8_t* in = stream.Take(layout.numBytes);
        ok = in != nullptr;
        if (ok) {
            char* record = reinterpret_cast<char*>(this);
            MoveAll<1>(record, in, bound.moves[0]);
            MoveAll<2>(record, in, bound.moves[1]);
            MoveAll<4>(record, in, bound.moves[2]);
            MoveAll<8>(record, in, bound.moves[3]);
        }
        n = 0;
    } else if (ok && static_cast<size_t>(n) == layout.nums.size()) {
        const uint8_t* in = stream.Take(layout.numBytes);
        ok = in != nullptr;
        for (size_t r = 0; ok && r < layout.runs.size(); ++r) {
            const cByteRun& run = layout.runs[r];
            if (run.offset >= 0) {
                char* field = FieldAt(this, run.offset);
                switch (run.size) {
                case 1:
                    *field = static_cast<char>(*in);
                    break;
                case 2:
                    memcpy(field, in, 2);
                    break;
                case 4:
                    memcpy(field, in, 4);
                    break;
                case 8:
                    memcpy(field, in, 8);
                    break;
                default:
                    memcpy(field, in, run.size);
                }
            }
            in += run.size;
        }
        n = 0;
    }
    for (int32_t i = 0; ok && i < n; ++i) {
        const cNumFieldDesc& d = layout.nums[static_cast<size_t>(i)];
        const size_t bytes = static_cast<size_t>(d.count) * d.size;
        ok = d.discarded ? stream.Skip(bytes) : stream.Read(FieldAt(this, d.offset), bytes);
    }

    int32_t s = 0;
    if (ok && (!stream.ReadInt32(s) || s < 0 || static_cast<size_t>(s) > layout.strs.size()))
        ok = false;
    std::string scratch;
    for (int32_t i = 0; ok && i < s; ++i) {
        const cStrFieldDesc& d = layout.strs[static_cast<size_t>(i)];
        ok = stream.ReadString(d.discarded ? scratch : *reinterpret_cast<std::string*>(FieldAt(this, d.offset)));
    }

    if (!ok)
        stream.Fail();
    if (layout.version != static_cast<uint32_t>(CurrentDataVersion))
        RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    return ok;
}

void cDataRecord::SaveFields(cOutStream& stream)
{
    if (!BoundTo(m_Layout, static_cast<uint32_t>(CurrentDataVersion), typeid(*this)))
        RegisterAt(static_cast<uint32_t>(CurrentDataVersion));
    const cRecordLayout& layout = *m_Layout;
    // The count and the numbers go into the stream in one piece: a stage
    // writes hundreds of thousands of records, and a stream append per field
    // costs more than the copy itself.
    uint8_t* out = stream.Append(4 + layout.numBytes);
    const int32_t count = static_cast<int32_t>(layout.nums.size());
    memcpy(out, &count, 4);
    out += 4;
    for (const cByteRun& run : layout.runs) {
        // A field never registered at the current version stays zero.
        if (run.offset < 0) {
            memset(out, 0, run.size);
        } else {
            const char* field = FieldAt(this, run.offset);
            switch (run.size) {
            case 1:
                *out = static_cast<uint8_t>(*field);
                break;
            case 2:
                memcpy(out, field, 2);
                break;
            case 4:
                memcpy(out, field, 4);
                break;
            case 8:
                memcpy(out, field, 8);
                break;
            default:
                memcpy(out, field, run.size);
            }
        }
        out += run.size;
    }
    stream.WriteInt32(static_cast<int32_t>(layout.strs.size()));
    for (const auto& d : layout.strs)
        stream.WriteString(d.discarded ? std::string() : *reinterpret_cast<const std::string*>(FieldAt(this, d.offset)));
}

bool cDataRecord::Load(cInStream& stream)
{
    return LoadFields(stream);
}

bool cDataRecord::Save(cOutStream& stream)
{
    SaveFields(stream);
    return true;
}

int cDataRecord::LoadFile(const char* path)
{
    cInStream* stream = OpenDataFileRead(path);
    if (!stream)
        return 0;
    bool ok = !stream->Failed() && Load(*stream);
    CloseDataFile(stream);
    return ok ? 1 : 0;
}

int cDataRecord::SaveFile(const char* path)
{
    return SaveDataFile(path, [&](cOutStream& stream) { return Save(stream); }) ? 1 : 0;
}

int cDataRecord::LoadLastNumbered(const char* path, const char* extension)
{
    std::string found;
    if (!FindLastNumberedFile(found, path, extension))
        return 0;
    return LoadFile(found.c_str());
}
