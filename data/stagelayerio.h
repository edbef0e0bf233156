#pragma once
// The sparse form of a cell layer in a stage file: an int32 count of the
// occupied cells, then for each of them in row order its int32 cell index
// (column + (row << pitch shift)) and its entry record. Cells the file does
// not name stay empty.
#include "base/datastream.h"
#include "base/worker.h"
#include "data/celllayer.h"

#include <cstdint>
#include <cstddef>

// The grid a layer is laid out on.
struct cGridShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t shift = 0;

    int32_t Pitch() const { return int32_t{1} << shift; }
    int32_t Index(int32_t x, int32_t y) const { return x + (y << shift); }
    // A cell inside the grid: not in a row's columns beyond the width, which
    // exist in the layer but are never occupied.
    bool IsCell(int32_t index) const
    {
        return index >= 0 && (index >> shift) < height && (index & (Pitch() - 1)) < width;
    }
};

// Calls fn(index, x, y) for every cell in row order.
template <class Fn>
void ForEachCell(const cGridShape& grid, Fn&& fn)
{
    for (int32_t y = 0; y < grid.height; ++y)
        for (int32_t x = 0; x < grid.width; ++x)
            fn(grid.Index(x, y), x, y);
}

// Writes the count and every occupied cell in one walk over the layer, in
// index order (which is row order): record(index) gives the record of a
// cell as it is to be written, for every cell of the layer; write(record,
// index, x, y) writes an occupied one. The count is put in front of the
// cells once they are counted.
template <class T, class Record, class Occupied, class Write>
void SaveSparseLayer(cOutStream& out, const cCellLayer<T>& layer, const cGridShape& grid, Record&& record,
                     Occupied&& occupied, Write&& write)
{
    const size_t countAt = out.Position();
    out.WriteInt32(0);
    int32_t count = 0;
    const int32_t columnMask = grid.Pitch() - 1;
    for (int32_t index = 0; index < layer.Count(); ++index) {
        const T& e = record(index);
        const int32_t x = index & columnMask;
        if (x >= grid.width || !occupied(e))
            continue;
        ++count;
        out.WriteInt32(index);
        write(e, index, x, index >> grid.shift);
    }
    out.PatchInt32(countAt, count);
}

// Reads the cells into a layer of default cells laid out on the grid. A
// count beyond the bytes that remain, an index outside the grid, a record
// that fails or a stop request of the worker fails the read.
//
// A record whose bytes repeat those of the record read before it, but for
// the cell it notes (see cInStream::Note), is not read again: its cell shares
// the record read before, so that a large area painted with one entry takes
// one record. Each record that is read is handed to afterRead.
template <class T, class AfterRead>
bool LoadSparseLayer(cInStream& in, cCellLayer<T>& layer, const cGridShape& grid, AfterRead&& afterRead)
{
    int32_t count;
    // An index and the two counts of a record at least.
    if (!in.ReadCount(count, 12))
        return false;
    // The record read last: its cell, where its bytes lie (kept at hand in
    // the stream) and where its cell lies among them.
    struct cKeepGuard {
        cInStream& in;
        ~cKeepGuard() { in.Keep(SIZE_MAX); }
    } keepGuard{in};
    int32_t last = -1;
    size_t lastStart = 0, lastSize = 0, lastCell = SIZE_MAX;
    typename cCellLayer<T>::cNodePool pool;
    constexpr size_t CellBytes = 4;
    for (int32_t i = 0; i < count; ++i) {
        if (WorkerCancelRequested())
            return false;
        int32_t index;
        if (!in.ReadInt32(index) || !grid.IsCell(index) || !layer.IsIndex(index))
            return false;
        const size_t start = in.Position();
        if (last >= 0 && lastSize >= CellBytes && lastCell <= lastSize - CellBytes && in.Ahead(lastSize) &&
            in.BytesEqual(start, lastStart, lastCell) &&
            in.BytesEqual(start + lastCell + CellBytes, lastStart + lastCell + CellBytes,
                          lastSize - lastCell - CellBytes)) {
            layer.Share(index, layer, last);
            in.Skip(lastSize);
            // The same bytes, nearer: only they need to stay at hand.
            lastStart = start;
            in.Keep(start);
            continue;
        }
        in.ForgetNote();
        T& record = layer.Edit(index, pool);
        if (!record.Load(in))
            return false;
        afterRead(record);
        last = index;
        lastStart = start;
        lastSize = in.Position() - start;
        lastCell = in.Noted() >= start && in.Noted() != SIZE_MAX ? in.Noted() - start : SIZE_MAX;
        in.Keep(start);
    }
    return true;
}

template <class T>
bool LoadSparseLayer(cInStream& in, cCellLayer<T>& layer, const cGridShape& grid)
{
    return LoadSparseLayer(in, layer, grid, [](T&) {});
}
