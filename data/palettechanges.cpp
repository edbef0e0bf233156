/*
 * Stamps palette lists with ticks of one atomic counter shared by all instances, and compares
 * those stamps with one a caller took earlier from Now().
 */
#include "data/palettechanges.h"

#include <atomic>

namespace {

// Stages are read on the worker thread while the editor's own stage lives.
std::atomic<uint64_t> g_Clock{0};

uint64_t Tick()
{
    return g_Clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Guards the array index in Mark and ChangedSince, since the stamps have room only for these two
// palettes and three kinds.
bool IsList(int paletteKind, eEntryKind kind)
{
    return (paletteKind == PaletteCommon || paletteKind == PaletteStage) && kind >= EntryBlock && kind <= EntryItem;
}

}

uint64_t cPaletteChanges::Now()
{
    return g_Clock.load(std::memory_order_relaxed);
}

void cPaletteChanges::Mark(int paletteKind, eEntryKind kind)
{
    if (IsList(paletteKind, kind))
        m_Stamps[paletteKind - PaletteCommon][kind] = Tick();
}

void cPaletteChanges::MarkPalette(int paletteKind)
{
    for (int kind = EntryBlock; kind <= EntryItem; ++kind)
        Mark(paletteKind, static_cast<eEntryKind>(kind));
}

void cPaletteChanges::MarkAll()
{
    MarkPalette(PaletteCommon);
    MarkPalette(PaletteStage);
}

bool cPaletteChanges::ChangedSince(int paletteKind, eEntryKind kind, uint64_t stamp) const
{
    // Strictly later: a list stamped 7 has changed since 6 but not since 7.
    return IsList(paletteKind, kind) && m_Stamps[paletteKind - PaletteCommon][kind] > stamp;
}
