#pragma once
// The sparse form of a cell layer in a stage file: an int32 count of the
// occupied cells, then for each of them in row order its int32 cell index
// (column + (row << pitch shift)) and its entry record. Cells the file does
// not name stay empty.
#include "base/datastream.h"
#include "base/worker.h"
#include "data/celllayer.h"

#include <cstdint>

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

template <class T, class Occupied>
int32_t CountOccupied(const cCellLayer<T>& layer, const cGridShape& grid, Occupied&& occupied)
{
    int32_t count = 0;
    ForEachCell(grid, [&](int32_t index, int32_t, int32_t) { count += occupied(layer[index]) ? 1 : 0; });
    return count;
}

// Writes the count and every occupied cell; write(index, x, y) writes the
// record of the cell.
template <class T, class Occupied, class Write>
void SaveSparseLayer(cOutStream& out, const cCellLayer<T>& layer, const cGridShape& grid, Occupied&& occupied,
                     Write&& write)
{
    out.WriteInt32(CountOccupied(layer, grid, occupied));
    ForEachCell(grid, [&](int32_t index, int32_t x, int32_t y) {
        if (!occupied(layer[index]))
            return;
        out.WriteInt32(index);
        write(index, x, y);
    });
}

// Reads the cells into a layer of default cells laid out on the grid. A
// count beyond the bytes that remain, an index outside the grid, a record
// that fails or a stop request of the worker fails the read.
template <class T>
bool LoadSparseLayer(cInStream& in, cCellLayer<T>& layer, const cGridShape& grid)
{
    int32_t count;
    // An index and the two counts of a record at least.
    if (!in.ReadCount(count, 12))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (WorkerCancelRequested())
            return false;
        int32_t index;
        if (!in.ReadInt32(index) || !grid.IsCell(index) || !layer.IsIndex(index))
            return false;
        if (!layer.Edit(index).Load(in))
            return false;
    }
    return true;
}
