#pragma once
// One cell layer of a stage: a complete entry record for every grid cell,
// stored copy-on-write so that a large stage stays small and a whole-layer
// copy (an undo snapshot) is cheap.
//
// Cells are grouped in chunks of ChunkCells record pointers. Records and
// chunks are reference counted and immutable while shared:
// - every empty cell points at one record of default values, shared by all
//   layers of the entry type, and a fresh layer points every chunk at one
//   shared chunk of such cells;
// - a written cell gets a record of its own (its chunk is copied first when
//   another layer or another place of this layer shares it);
// - copying a layer copies the chunk pointers only.
// Reading a cell gives a const reference; writing goes through Edit, Set or
// the update walks, which never change a record that anything else shares.
//
// The counts are atomic: a stage is read on the worker thread while the
// layers of the stage editor's undo buffers share records with it.
#include "base/containers.h"
#include "base/heapblock.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

template <class T>
class cCellLayer {
private:
    struct Node;
    struct Chunk;
    struct Slab;

public:
    static constexpr int ChunkShift = 8;
    static constexpr int ChunkCells = 1 << ChunkShift;

    cCellLayer() = default;
    explicit cCellLayer(int count) { Reset(count); }
    cCellLayer(const cCellLayer& other) : m_Chunks(other.m_Chunks), m_Count(other.m_Count)
    {
        for (Chunk* c : m_Chunks)
            Retain(c);
    }
    cCellLayer(cCellLayer&& other) noexcept : m_Chunks(std::move(other.m_Chunks)), m_Count(other.m_Count)
    {
        other.m_Chunks.clear();
        other.m_Count = 0;
    }
    cCellLayer& operator=(const cCellLayer& other)
    {
        if (this != &other) {
            cCellLayer copy(other);
            Swap(copy);
        }
        return *this;
    }
    cCellLayer& operator=(cCellLayer&& other) noexcept
    {
        if (this != &other) {
            ReleaseAll();
            m_Chunks = std::move(other.m_Chunks);
            m_Count = other.m_Count;
            other.m_Chunks.clear();
            other.m_Count = 0;
        }
        return *this;
    }
    ~cCellLayer() { ReleaseAll(); }

    void Swap(cCellLayer& other) noexcept
    {
        m_Chunks.swap(other.m_Chunks);
        std::swap(m_Count, other.m_Count);
    }

    int Count() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    bool IsIndex(int index) const { return index >= 0 && index < m_Count; }

    // count cells, every one the shared default record.
    void Reset(int count)
    {
        ReleaseAll();
        if (count <= 0)
            return;
        m_Count = count;
        const int chunks = (count + ChunkCells - 1) >> ChunkShift;
        m_Chunks.assign(static_cast<size_t>(chunks), EmptyChunk());
        Retain(EmptyChunk(), chunks);
    }
    void Clear() { Reset(0); }

    // The record of a cell. A bad index is reported like a bad index of a
    // cVector (the program ends) and reads the shared default record.
    const T& operator[](int index) const { return At(index); }
    const T& At(int index) const
    {
        if (!IsIndex(index)) {
            ReportBadIndex('V', index, m_Count, static_cast<int>(sizeof(T)), eErrorPolicy::End);
            return EmptyNode()->value;
        }
        return NodeAt(index)->value;
    }

    // The record of a cell for a walk in index order, which asks meanwhile
    // for the record some cells ahead.
    const T& ReadAhead(int index) const
    {
        if (!IsIndex(index))
            return At(index);
        const Chunk* c = m_Chunks[static_cast<size_t>(index >> ChunkShift)];
        const int at = index & (ChunkCells - 1);
        if (at + PrefetchAhead < ChunkCells)
            Prefetch(c->cells[at + PrefetchAhead]);
        return c->cells[at]->value;
    }

    // The record of a cell, made the cell's own first. A bad index is
    // reported and reaches a scratch record.
    T& Edit(int index)
    {
        if (!IsIndex(index)) {
            ReportBadIndex('V', index, m_Count, static_cast<int>(sizeof(T)), eErrorPolicy::End);
            T& scratch = FallbackElement<T, 'C'>();
            scratch = T();
            return scratch;
        }
        Chunk* c = OwnChunk(index >> ChunkShift);
        Node*& slot = c->cells[index & (ChunkCells - 1)];
        if (!Unique(slot)) {
            Node* own = new Node(slot->value);
            Release(slot);
            slot = own;
        }
        return slot->value;
    }

    // Makes the records of a reader that writes many cells in a row: they
    // are made a chunk's worth at a time, in one allocation, rather than one
    // by one. A pool serves one layer at a time.
    class cNodePool {
    public:
        cNodePool() = default;
        cNodePool(const cNodePool&) = delete;
        cNodePool& operator=(const cNodePool&) = delete;
        ~cNodePool()
        {
            LetSlab();
            if (m_EmptyTaken)
                Release(EmptyNode(), m_EmptyTaken);
        }

    private:
        friend class cCellLayer;
        template <class Value>
        Node* Make(Value&& value)
        {
            if (!m_Slab || m_Used == Slab::Capacity) {
                // The slab counts every node it can hold as alive from the
                // start, so that making one takes no locked instruction; the
                // places left unused are given back when the reader moves on.
                Slab* fresh = new (::operator new(Slab::Bytes())) Slab(1 + Slab::Capacity);
                LetSlab();
                m_Slab = fresh;
                m_Used = 0;
            }
            Node* n = new (m_Slab->At(m_Used)) Node(std::forward<Value>(value));
            n->slot = static_cast<uint32_t>(m_Used + 1);
            ++m_Used;
            return n;
        }
        void LetSlab()
        {
            if (m_Slab)
                Slab::Let(m_Slab, 1 + Slab::Capacity - m_Used);
            m_Slab = nullptr;
        }
        Slab* m_Slab = nullptr;
        int m_Used = 0;
        // References to the shared default record that the reader's cells
        // gave up, released together at the end (that record is never freed,
        // so holding them a while longer changes nothing).
        int32_t m_EmptyTaken = 0;
    };

    // Edit for a reader: a cell that does not hold a record of its own gets
    // one from the pool.
    T& Edit(int index, cNodePool& pool)
    {
        if (!IsIndex(index))
            return Edit(index);
        Chunk* c = OwnChunk(index >> ChunkShift);
        Node*& slot = c->cells[index & (ChunkCells - 1)];
        if (!Unique(slot)) {
            Node* own = pool.Make(slot->value);
            if (slot == EmptyNode())
                ++pool.m_EmptyTaken;
            else
                Release(slot);
            slot = own;
        }
        return slot->value;
    }

    void Set(int index, const T& value)
    {
        if (!IsIndex(index)) {
            Edit(index);
            return;
        }
        if (CellUnique(index)) {
            NodeAt(index)->value = value;
            return;
        }
        Put(index, new Node(value));
    }
    void Set(int index, T&& value)
    {
        if (!IsIndex(index)) {
            Edit(index);
            return;
        }
        if (CellUnique(index)) {
            NodeAt(index)->value = std::move(value);
            return;
        }
        Put(index, new Node(std::move(value)));
    }

    // The cell shares the record of a cell of another layer (or of this one).
    void Share(int index, const cCellLayer& from, int fromIndex)
    {
        if (!IsIndex(index) || !from.IsIndex(fromIndex)) {
            Edit(index);
            from.At(fromIndex);
            return;
        }
        Node* node = from.NodeAt(fromIndex);
        if (node == NodeAt(index))
            return;
        Retain(node);
        Put(index, node);
    }

    // The cell goes back to the shared default record.
    void SetEmpty(int index)
    {
        if (!IsIndex(index)) {
            Edit(index);
            return;
        }
        Node* empty = EmptyNode();
        if (NodeAt(index) == empty)
            return;
        Retain(empty);
        Put(index, empty);
    }

    // A record that many cells can hold at once: made once from a value, or
    // taken from a cell, and written into cells that then all share it. It
    // stays alive while a handle or a cell holds it.
public:
    class Record {
    public:
        Record() = default;
        explicit Record(const T& value) : m_Node(new Node(value)) {}
        Record(const Record& other) : m_Node(other.m_Node)
        {
            if (m_Node)
                Retain(m_Node);
        }
        Record(Record&& other) noexcept : m_Node(other.m_Node), m_Filled(other.m_Filled)
        {
            other.m_Node = nullptr;
            other.m_Filled = nullptr;
        }
        Record& operator=(Record other) noexcept
        {
            std::swap(m_Node, other.m_Node);
            std::swap(m_Filled, other.m_Filled);
            return *this;
        }
        ~Record()
        {
            if (m_Filled)
                Release(m_Filled);
            if (m_Node)
                Release(m_Node);
        }

        bool Held() const { return m_Node != nullptr; }
        // The value of a held record; never changed while shared.
        const T& Value() const { return m_Node->value; }

    private:
        friend class cCellLayer;
        // A chunk of cells that all hold the record, made when a run first
        // covers a whole chunk and shared by every whole chunk written after.
        Chunk* FilledChunk() const
        {
            if (!m_Node)
                return EmptyChunk();
            if (!m_Filled) {
                m_Filled = new Chunk();
                for (Node*& n : m_Filled->cells)
                    n = m_Node;
                Retain(m_Node, ChunkCells);
            }
            return m_Filled;
        }

        Node* m_Node = nullptr;
        mutable Chunk* m_Filled = nullptr;
    };

    // The record of a cell, shared (an empty handle for a bad index).
    Record RecordAt(int index) const
    {
        Record r;
        if (IsIndex(index)) {
            r.m_Node = NodeAt(index);
            Retain(r.m_Node);
        }
        return r;
    }
    // The cell shares the record; an empty handle empties the cell.
    void SetRecord(int index, const Record& record)
    {
        if (!record.m_Node) {
            SetEmpty(index);
            return;
        }
        if (!IsIndex(index)) {
            Edit(index);
            return;
        }
        if (NodeAt(index) == record.m_Node)
            return;
        Retain(record.m_Node);
        Put(index, record.m_Node);
    }
    // count cells from index on share the record (an empty handle empties
    // them). A run that covers a whole chunk takes the record's filled chunk,
    // so that a large area written with one record shares its chunks too;
    // elsewhere each run of cells that held one record changes the counts
    // once.
    void SetRecordRun(int index, int count, const Record& record)
    {
        if (count <= 0)
            return;
        if (!IsIndex(index) || !IsIndex(index + count - 1)) {
            for (int i = 0; i < count; ++i)
                SetRecord(index + i, record);
            return;
        }
        Node* node = record.m_Node ? record.m_Node : EmptyNode();
        while (count > 0) {
            const int k = index >> ChunkShift;
            const int at = index & (ChunkCells - 1);
            const int n = std::min(count, ChunkCells - at);
            if (n == ChunkCells) {
                Chunk* filled = record.FilledChunk();
                Chunk*& slot = m_Chunks[static_cast<size_t>(k)];
                if (slot != filled) {
                    Retain(filled);
                    Release(slot);
                    slot = filled;
                }
            } else {
                PutRun(k, at, n, node);
            }
            index += n;
            count -= n;
        }
    }

    // Calls fn(index, count, record) for each run of cells in index order
    // that hold one record (a run ends at a chunk's end at the latest).
    template <class Fn>
    void ForEachRecordRun(Fn&& fn) const
    {
        for (size_t k = 0; k < m_Chunks.size(); ++k) {
            const Chunk* c = m_Chunks[k];
            const int first = static_cast<int>(k) << ChunkShift;
            const int used = std::min(ChunkCells, m_Count - first);
            for (int i = 0; i < used;) {
                const Node* n = c->cells[i];
                const int run = RunLength(c->cells, i, used);
                fn(first + i, run, static_cast<const T&>(n->value));
                i += run;
            }
        }
    }

    // True when the cell holds that very record.
    bool HoldsRecord(int index, const Record& record) const
    {
        return record.m_Node && IsIndex(index) && NodeAt(index) == record.m_Node;
    }

    // True when writing the cell in place changes nothing that another layer
    // or another cell sees.
    bool CellUnique(int index) const
    {
        if (!IsIndex(index))
            return false;
        const Chunk* c = m_Chunks[static_cast<size_t>(index >> ChunkShift)];
        return Unique(c) && Unique(c->cells[index & (ChunkCells - 1)]);
    }
    // True when both cells hold the same record object.
    bool SharesRecord(int index, const cCellLayer& other, int otherIndex) const
    {
        return IsIndex(index) && other.IsIndex(otherIndex) && NodeAt(index) == other.NodeAt(otherIndex);
    }
    // True when the cell holds the default record that every empty cell shares.
    bool IsSharedEmpty(int index) const { return IsIndex(index) && NodeAt(index) == EmptyNode(); }

    // Runs fn on the record of one cell as a value it may change. A record
    // that anything else shares is worked on as a copy, which replaces it only
    // when same says that fn changed it; so a pass that changes nothing keeps
    // every snapshot's sharing.
    template <class Fn, class Same>
    void Update(int index, Fn&& fn, Same&& same)
    {
        if (!IsIndex(index)) {
            fn(Edit(index));
            return;
        }
        if (CellUnique(index)) {
            fn(NodeAt(index)->value);
            return;
        }
        Node* node = NodeAt(index);
        T copy(node->value);
        fn(copy);
        if (!same(copy, node->value))
            Put(index, new Node(std::move(copy)));
    }

    // Runs fn on every cell as Update does. fn must not depend on the index:
    // a record or a chunk that several cells share is worked on once.
    template <class Fn, class Same>
    void UpdateAll(Fn&& fn, Same&& same)
    {
        cWalkMemo memo;
        Walk([&](T& value) { fn(value); },
             [&](Node* node) -> Node* {
                 T& copy = memo.m_Scratch;
                 copy = node->value;
                 fn(copy);
                 return same(copy, node->value) ? node : new Node(std::move(copy));
             },
             memo);
    }

    // Runs fn on the records that changes picks (changes sees each record
    // as it is, fn makes it what it should be): records nothing else shares
    // are changed in place, a shared one is replaced by a changed copy. A
    // record that changes does not pick is never copied, and a pass that
    // picks nothing keeps every snapshot's sharing. As for UpdateAll, neither
    // may depend on the index.
    template <class Changes, class Fn>
    void Rewrite(Changes&& changes, Fn&& fn)
    {
        cWalkMemo memo;
        Walk(
            [&](T& value) {
                if (changes(static_cast<const T&>(value)))
                    fn(value);
            },
            [&](Node* node) -> Node* {
                if (!changes(static_cast<const T&>(node->value)))
                    return node;
                Node* copy = new Node(node->value);
                fn(copy->value);
                return copy;
            },
            memo);
    }

private:
    // The pairs a walk remembers, what it found (a record or a chunk) and
    // what that became, found by address. Both of a pair are held while
    // remembered, so that no address is freed and reused meanwhile.
    template <class Held, int Shift>
    class cMemoSlots {
    public:
        cMemoSlots() = default;
        cMemoSlots(const cMemoSlots&) = delete;
        cMemoSlots& operator=(const cMemoSlots&) = delete;
        ~cMemoSlots()
        {
            for (Slot& slot : m_Slots)
                Forget(slot);
        }

    protected:
        struct Slot {
            Held* from = nullptr;
            Held* to = nullptr;
        };
        static constexpr int SlotShift = Shift;
        static void Forget(Slot& slot)
        {
            if (slot.from)
                Release(slot.from);
            if (slot.to)
                Release(slot.to);
            slot.from = slot.to = nullptr;
        }
        Slot m_Slots[1 << Shift];
    };

public:
    // What a walk over the cells remembers of the shared records it has
    // worked on: a few of them, each with the record that replaced it.
    class cWalkMemo : public cMemoSlots<Node, 6> {
    private:
        friend class cCellLayer;
        using Base = cMemoSlots<Node, 6>;
        using typename Base::Slot;
        using Base::Forget;
        using Base::SlotShift;
        using Base::m_Slots;
        // The slot forgets what it held and remembers that from became to:
        // from itself, which the memo then holds once more, or a new record
        // whose one reference the memo takes over.
        static void Remember(Slot& slot, Node* from, Node* to)
        {
            Forget(slot);
            Retain(from);
            if (to == from)
                Retain(from);
            slot.from = from;
            slot.to = to;
        }
        // The slot that remembers the record, else a free one near its home,
        // else its home (which then forgets what it held): a few records
        // whose addresses meet are still each worked on once.
        Slot& At(const Node* node)
        {
            const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node)) * 0x9E3779B97F4A7C15ull;
            const size_t home = static_cast<size_t>(key >> (64 - SlotShift));
            Slot* free = nullptr;
            for (size_t i = 0; i < ProbeSlots; ++i) {
                Slot& slot = m_Slots[(home + i) & ((1u << SlotShift) - 1)];
                if (slot.from == node)
                    return slot;
                if (!slot.from && !free)
                    free = &slot;
            }
            return free ? *free : m_Slots[home];
        }
        static constexpr size_t ProbeSlots = 4;
        // The copy a shared record is worked on in, kept for its storage.
        T m_Scratch;
    };

    // Runs fn on the record of a cell for a walk that visits many cells, and
    // gives the record as it now is. fn must not depend on the cell: a
    // record that several cells share is worked on once while the memo
    // remembers it, and every cell that shares it gets the same result. A
    // record that anything else shares is worked on as a copy, which replaces
    // it only when same says that fn changed it.
    template <class Fn, class Same>
    const T& UpdateOnce(int index, Fn&& fn, Same&& same, cWalkMemo& memo)
    {
        if (!IsIndex(index))
            return At(index);
        Chunk* c = m_Chunks[static_cast<size_t>(index >> ChunkShift)];
        const int at = index & (ChunkCells - 1);
        Node* node = c->cells[at];
        if (at + PrefetchAhead < ChunkCells)
            Prefetch(c->cells[at + PrefetchAhead]);
        if (Unique(c) && Unique(node)) {
            fn(node->value);
            return node->value;
        }
        typename cWalkMemo::Slot& slot = memo.At(node);
        if (slot.from != node) {
            T& copy = memo.m_Scratch;
            copy = node->value;
            fn(copy);
            cWalkMemo::Remember(slot, node, same(copy, node->value) ? node : new Node(std::move(copy)));
        }
        if (slot.to != node) {
            Retain(slot.to);
            Put(index, slot.to);
        }
        return slot.to->value;
    }

    // Runs fn on the default record that the empty cells share, as Update
    // would, and puts the result in every cell that holds it: a walk over
    // the cell pointers that touches no other record.
    template <class Fn, class Same>
    void UpdateEmpty(Fn&& fn, Same&& same)
    {
        Node* empty = EmptyNode();
        T copy(empty->value);
        fn(copy);
        if (same(copy, empty->value))
            return;
        Node* result = new Node(std::move(copy));
        // One chunk of the result stands for every chunk that was all empty.
        Chunk* filled = nullptr;
        for (size_t k = 0; k < m_Chunks.size(); ++k) {
            Chunk* c = m_Chunks[k];
            if (c == EmptyChunk()) {
                if (filled) {
                    Retain(filled);
                } else {
                    filled = new Chunk();
                    for (Node*& n : filled->cells)
                        n = result;
                    Retain(result, ChunkCells);
                }
                Release(c);
                m_Chunks[k] = filled;
                continue;
            }
            for (int i = 0; i < ChunkCells; ++i) {
                const int index = (static_cast<int>(k) << ChunkShift) + i;
                if (index < m_Count && NodeAt(index) == empty) {
                    Retain(result);
                    Put(index, result);
                }
            }
        }
        Release(result);
    }

    // The chunks of the layer that nothing else holds (the shared empty
    // chunk not counted): a measure of what letting go of the layer frees.
    int SoleChunks() const
    {
        int sole = 0;
        for (const Chunk* c : m_Chunks)
            if (c != EmptyChunk() && c->refs.load(std::memory_order_relaxed) == 1)
                ++sole;
        return sole;
    }

    // Bytes of the chunk tables (records not counted), for the memory estimate.
    size_t ChunkTableBytes() const { return m_Chunks.capacity() * sizeof(Chunk*); }
    // The estimates below count what the heap holds for each block
    // (HeapBlockBytes), not only the bytes asked of it.
    // The heap's bytes of the chunk table a layer of count cells has.
    static uint64_t ChunkTableBytes(int count)
    {
        return count > 0 ? HeapBlockBytes(static_cast<uint64_t>((count + ChunkCells - 1) >> ChunkShift) *
                                          sizeof(Chunk*))
                         : 0;
    }
    // The heap's bytes of one chunk, and of the node of one record besides
    // what the record holds on the heap: a block of its own, or for a node
    // a reader made its share of the slab's block, rounded up.
    static constexpr uint64_t ChunkBytes() { return HeapBlockBytes(sizeof(Chunk)); }
    static constexpr uint64_t NodeBytes() { return HeapBlockBytes(sizeof(Node)); }
    static constexpr uint64_t SlabNodeBytes()
    {
        return (HeapBlockBytes(Slab::Bytes()) + Slab::Capacity - 1) / Slab::Capacity;
    }

    // The heap's bytes of the chunks and records the layer holds, the
    // shared empty chunk and record not counted: each chunk once, each run
    // of cells that hold one record once (a record held at places apart
    // counts at each), a record being NodeBytes() (SlabNodeBytes() when a
    // reader made it) and heapBytes(record).
    template <class HeapBytes>
    uint64_t HeldBytes(HeapBytes&& heapBytes) const
    {
        uint64_t bytes = 0;
        const Chunk* previous = nullptr;
        for (const Chunk* c : m_Chunks) {
            if (c == previous || c == EmptyChunk())
                continue;
            previous = c;
            bytes += ChunkBytes();
            ForEachRun(c, [&](const Node* n, int) {
                if (n != EmptyNode())
                    bytes += (n->slot ? SlabNodeBytes() : NodeBytes()) + heapBytes(n->value);
            });
        }
        return bytes;
    }

private:
    struct Node {
        std::atomic<int32_t> refs{1};
        // 0, or the place in its slab plus one (in the padding before the value).
        uint32_t slot = 0;
        T value;
        Node() = default;
        explicit Node(const T& v) : value(v) {}
        explicit Node(T&& v) : value(std::move(v)) {}
    };
    // Nodes made together by a reader, in one allocation that goes when the
    // last of them (and the reader) lets go of it.
    struct alignas(16) Slab {
        // Nodes alive (or still to be made), and one while the reader fills it.
        std::atomic<int32_t> live;
        explicit Slab(int32_t count) : live(count) {}
        static constexpr int Capacity = ChunkCells;
        static constexpr size_t Bytes() { return sizeof(Slab) + Capacity * sizeof(Node); }
        Node* At(int i) { return reinterpret_cast<Node*>(reinterpret_cast<char*>(this + 1) + i * sizeof(Node)); }
        static Slab* Of(Node* n)
        {
            return reinterpret_cast<Slab*>(reinterpret_cast<char*>(n) - (n->slot - 1) * sizeof(Node)) - 1;
        }
        static void Let(Slab* s, int32_t count = 1)
        {
            if (s->live.fetch_sub(count, std::memory_order_acq_rel) == count) {
                s->~Slab();
                ::operator delete(static_cast<void*>(s));
            }
        }
    };
    static_assert(alignof(Node) <= alignof(std::max_align_t), "a slab's nodes are aligned as the allocation");
    static void Destroy(Node* n)
    {
        if (!n->slot) {
            delete n;
            return;
        }
        Slab* slab = Slab::Of(n);
        n->~Node();
        Slab::Let(slab);
    }
    struct Chunk {
        std::atomic<int32_t> refs{1};
        Node* cells[ChunkCells];
    };
    // Walks over whole layers touch every record once, and the records lie
    // apart in memory: the walks ask for a record some cells ahead.
    static constexpr int PrefetchAhead = 8;
    static void Prefetch(const Node* n)
    {
        const char* p = reinterpret_cast<const char*>(n);
        for (size_t line = 0; line < sizeof(Node) && line < 512; line += 64)
            __builtin_prefetch(p + line);
    }

    static constexpr size_t ChunksAhead = 2;
    static void PrefetchChunk(const Chunk* c)
    {
        const char* p = reinterpret_cast<const char*>(c);
        for (size_t line = 0; line < sizeof(Chunk); line += 64)
            __builtin_prefetch(p + line);
    }

    static bool Unique(const Node* n) { return n->refs.load(std::memory_order_acquire) == 1; }
    static bool Unique(const Chunk* c) { return c->refs.load(std::memory_order_acquire) == 1; }
    static void Retain(Node* n, int count = 1) { n->refs.fetch_add(count, std::memory_order_relaxed); }
    static void Retain(Chunk* c, int count = 1) { c->refs.fetch_add(count, std::memory_order_relaxed); }
    static void Release(Node* n, int count = 1)
    {
        if (n->refs.fetch_sub(count, std::memory_order_acq_rel) == count)
            Destroy(n);
    }
    static void Release(Chunk* c)
    {
        if (c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            ForEachRun(c, [](Node* n, int run) { Release(n, run); });
            delete c;
        }
    }
    // The cells from i on, up to end, that hold the record of cell i. Most
    // runs are either one cell or long (a fill, a drawn row, the empty
    // cells): after the next cell, blocks of cells are compared at once
    // rather than with a branch each, which a walk over whole layers spends
    // most of its time on.
    static int RunLength(Node* const* cells, int i, int end)
    {
        if (i + 1 == end || cells[i + 1] != cells[i])
            return 1;
        return LongRunLength(cells, i, end);
    }
    // RunLength of a run of two cells or more.
    static int LongRunLength(Node* const* cells, int i, int end)
    {
        Node* const node = cells[i];
        int at = i + 1;
        constexpr int Block = 16;
        const uintptr_t key = reinterpret_cast<uintptr_t>(node);
        for (++at; at + Block <= end; at += Block) {
            uintptr_t differ = 0;
            for (int j = 0; j < Block; ++j)
                differ |= reinterpret_cast<uintptr_t>(cells[at + j]) ^ key;
            if (differ)
                break;
        }
        while (at < end && cells[at] == node)
            ++at;
        return at - i;
    }

    // Calls fn(node, run) for each run of cells of the chunk that hold the
    // same record: counting a run at once spares the many cells that share
    // one record (the empty cells, a fill) an atomic operation each.
    template <class Fn>
    static void ForEachRun(const Chunk* c, Fn&& fn)
    {
        for (int i = 0; i < ChunkCells;) {
            Node* n = c->cells[i];
            const int run = RunLength(c->cells, i, ChunkCells);
            fn(n, run);
            i += run;
        }
    }

    // Built on first use and never freed: layers of globals may outlive any
    // order of static destruction.
    static Node* EmptyNode()
    {
        static Node* node = new Node();
        return node;
    }
    static Chunk* EmptyChunk()
    {
        static Chunk* chunk = [] {
            Chunk* c = new Chunk();
            for (Node*& n : c->cells)
                n = EmptyNode();
            Retain(EmptyNode(), ChunkCells);
            return c;
        }();
        return chunk;
    }

    static Chunk* CloneChunk(const Chunk* c)
    {
        Chunk* copy = new Chunk();
        std::copy(c->cells, c->cells + ChunkCells, copy->cells);
        ForEachRun(copy, [](Node* n, int run) { Retain(n, run); });
        return copy;
    }

    Node* NodeAt(int index) const
    {
        return m_Chunks[static_cast<size_t>(index >> ChunkShift)]->cells[index & (ChunkCells - 1)];
    }

    Chunk* OwnChunk(int k)
    {
        Chunk*& c = m_Chunks[static_cast<size_t>(k)];
        if (!Unique(c)) {
            Chunk* own = CloneChunk(c);
            Release(c);
            c = own;
        }
        return c;
    }

    // Stores a node in count cells of chunk k from at on, the counts changed
    // once for each run of cells that held one node.
    void PutRun(int k, int at, int count, Node* node)
    {
        Chunk* c = m_Chunks[static_cast<size_t>(k)];
        bool same = true;
        for (int i = at; same && i < at + count; ++i)
            same = c->cells[i] == node;
        if (same)
            return;
        c = OwnChunk(k);
        for (int i = at; i < at + count;) {
            Node* old = c->cells[i];
            int run = 1;
            while (i + run < at + count && c->cells[i + run] == old)
                ++run;
            if (old != node) {
                for (int j = i; j < i + run; ++j)
                    c->cells[j] = node;
                Retain(node, run);
                Release(old, run);
            }
            i += run;
        }
    }

    // Stores a node (whose reference the caller hands over) in a cell.
    void Put(int index, Node* node)
    {
        Chunk* c = OwnChunk(index >> ChunkShift);
        Node*& slot = c->cells[index & (ChunkCells - 1)];
        Release(slot);
        slot = node;
    }

    // Chunks that this layer holds at several places (a fill's chunk, the
    // empty chunk) and what a walk made of each.
    class cChunkMemo : public cMemoSlots<Chunk, 4> {
        using Base = cMemoSlots<Chunk, 4>;
        using typename Base::Slot;
        using Base::Forget;
        using Base::SlotShift;
        using Base::m_Slots;

    public:
        Chunk* Find(const Chunk* from) const
        {
            const Slot& slot = m_Slots[Key(from)];
            return slot.from == from ? slot.to : nullptr;
        }
        void Remember(Chunk* from, Chunk* to)
        {
            Slot& slot = m_Slots[Key(from)];
            Forget(slot);
            Retain(from);
            Retain(to);
            slot.from = from;
            slot.to = to;
        }

    private:
        static size_t Key(const Chunk* c)
        {
            return static_cast<size_t>((static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c)) *
                                        0x9E3779B97F4A7C15ull) >> (64 - SlotShift));
        }
    };

    // The walk of UpdateAll and Rewrite. inPlace(value) works on a record
    // that only its cell holds; shared(node) gives what a shared record
    // becomes: the node itself, or a new node whose one reference it hands
    // over. Each run of cells holding one record is worked on once, each
    // shared record once while the memo remembers it, and each chunk held at
    // several places once.
    template <class InPlace, class Shared>
    void Walk(InPlace&& inPlace, Shared&& shared, cWalkMemo& memo)
    {
        cChunkMemo chunks;
        const size_t last = m_Chunks.size() - 1;
        for (size_t k = 0; k < m_Chunks.size(); ++k) {
            Chunk* old = m_Chunks[k];
            // The walk reads every cell of a chunk, and the chunks lie apart
            // from one another: those ahead are asked for while this one is
            // walked.
            if (k == 0)
                for (size_t ahead = 1; ahead < ChunksAhead && ahead <= last; ++ahead)
                    PrefetchChunk(m_Chunks[ahead]);
            if (k + ChunksAhead <= last)
                PrefetchChunk(m_Chunks[k + ChunksAhead]);
            const bool several = !Unique(old);
            Chunk* result = several ? chunks.Find(old) : nullptr;
            if (!result) {
                const int used = k == last ? m_Count - (static_cast<int>(k) << ChunkShift) : ChunkCells;
                result = WalkChunk(old, used, inPlace, shared, memo);
                if (several)
                    chunks.Remember(old, result);
            } else if (result != old) {
                Retain(result);
            }
            if (result != old) {
                Release(old);
                m_Chunks[k] = result;
            }
        }
    }

    // The walk over one chunk: the chunk itself when nothing changed or it
    // was this layer's own, else a new chunk (one reference, the caller's).
    template <class InPlace, class Shared>
    static Chunk* WalkChunk(Chunk* c, int used, InPlace& inPlace, Shared& shared, cWalkMemo& memo)
    {
        const bool own = Unique(c);
        Chunk* result = c;
        for (int i = 0; i < used;) {
            Node* node = result->cells[i];
            const int run = RunLength(result->cells, i, used);
            if (i + run + PrefetchAhead < used)
                Prefetch(result->cells[i + run + PrefetchAhead]);
            if (own && run == 1 && Unique(node)) {
                inPlace(node->value);
                i += run;
                continue;
            }
            typename cWalkMemo::Slot& slot = memo.At(node);
            if (slot.from != node)
                cWalkMemo::Remember(slot, node, shared(node));
            Node* to = slot.to;
            if (to != node) {
                if (result == c && !own)
                    result = CloneChunk(c);
                for (int j = 0; j < run; ++j)
                    result->cells[i + j] = to;
                Retain(to, run);
                Release(node, run);
            }
            i += run;
        }
        return result;
    }

    void ReleaseAll()
    {
        for (Chunk* c : m_Chunks)
            Release(c);
        m_Chunks.clear();
        m_Count = 0;
    }

    std::vector<Chunk*> m_Chunks;
    int m_Count = 0;
};
