/*
 * Keeps a grid of chip indexes in step with the map's size, together with the events standing on
 * its cells. SetSize, LoadBody and Save call CalcPitch before they size or check the grid, because
 * CellIndex relies on the shift it computes. Reads and writes of a single cell test both the map
 * bounds and the real grid length. Loading works on a copy, and both loading and saving pass
 * through Normalize.
 */
#include "data/worldmap.h"

#include "base/log.h"
#include "base/messagebox.h"
#include "base/strutil.h"
#include "data/calcpitch.h"
#include "data/valuevec.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t ChipCount = 10;
constexpr int32_t MaxWorldNumber = 999;

// Both ends count: 1 and 4096 are accepted, 0 and 4097 are not.
bool IsSide(int32_t n)
{
    return n >= 1 && n <= MaxWorldMapSide;
}

}

void cWorldMap::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nWidth);
    RegisterIntField(&m_nHeight);
    RegisterIntField(&m_nPitch);
    RegisterIntField(&m_nPitchShift);
    RegisterIntField(&m_nStartX);
    RegisterIntField(&m_nStartY);
    RegisterIntField(&m_nBgColour);
    RegisterIntField(&m_nBgImage);
    RegisterStringField(&m_sName);
    RegisterStringField(&m_sBgFile);
}

void cWorldMap::SetDefaults()
{
    Clear();
    m_sName = "ワールド";
    // About the middle of the 20 x 15 map made below: column 9 of 0 to 19, row 7 of 0 to 14.
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBgColour = 16;
    m_nBgImage = 0;

    // Chips 0 to 4 block the way, 5 to 9 do not; each shows its own cell.
    m_Chips.Reset(ChipCount);
    for (int32_t i = 0; i < ChipCount; ++i) {
        m_Chips[i].m_nGraphic = i;
        m_Chips[i].m_nImpassable = i < 5 ? 1 : 0;
        m_Chips[i].m_sName = i < 5 ? "通行不可" : "通行可";
    }

    // With the grid emptied first, SetSize finds no old cells to carry over.
    m_Grid.clear();
    SetSize(20, 15);

    m_Events.clear();
    m_PaletteEvents.Reset(1);
    m_PaletteEvents[0].m_sName = "デフォルト";
}

// Must follow every change of m_nWidth before CellIndex is used again, since the shift decides
// where each row starts.
void cWorldMap::CalcPitch()
{
    ::CalcPitch(m_nWidth, m_nPitch, m_nPitchShift);
}

// Sets the old grid aside, sizes a new one and copies the shared cells one by one: going from 20 x
// 15 to 10 x 30 keeps 10 columns of 15 rows. Events and the start cell are not touched here;
// Normalize brings them inside later.
int cWorldMap::SetSize(int32_t width, int32_t height)
{
    if (width == 0 || height == 0) {
        ShowDebugBox("SetSize()で 0 を指定しました！");
        return 0;
    }
    if (!IsSide(width) || !IsSide(height)) {
        DebugLogF("SetSize()で %d x %d を指定しました！", width, height);
        return 0;
    }

    cVector<int32_t> old;
    // Taken before CalcPitch overwrites the shift, without which the old rows could not be found.
    const int32_t oldWidth = m_nWidth, oldHeight = m_nHeight, oldShift = m_nPitchShift;
    if (!m_Grid.empty()) {
        if (DebugLogOn())
            ShowDebugBox(Format("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", m_nWidth, m_nPitch,
                                m_nPitchShift));
        old.swap(m_Grid);
    }

    m_nWidth = width;
    m_nHeight = height;
    CalcPitch();
    m_Grid.Reset(m_nPitch * m_nHeight);

    if (!old.empty()) {
        const int32_t rows = std::min(oldHeight, m_nHeight);
        const int32_t columns = std::min(oldWidth, m_nWidth);
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < columns; ++x) {
                // Read with the old shift, written with the new one: at an old shift of 5, cell
                // (3, 2) comes from 3 + 64 = 67.
                const int32_t from = x + (y << oldShift);
                // An old grid that did not match its own size gives what it has.
                if (from < old.Count())
                    m_Grid[CellIndex(x, y)] = old[from];
            }
    }
    return 1;
}

// Gives the stored number without checking it against m_Chips, so it may name no chip. As 0 is
// also a chip index, the result does not tell whether the cell exists.
int32_t cWorldMap::ChipIndexAt(int32_t x, int32_t y) const
{
    if (!IsCell(x, y) || CellIndex(x, y) >= m_Grid.Count())
        return 0;
    return m_Grid[CellIndex(x, y)];
}

const cWorldMapChip* cWorldMap::ChipAt(int32_t x, int32_t y) const
{
    // The length test matters because m_Grid is public and may be shorter than the map's size
    // says.
    if (!IsCell(x, y) || CellIndex(x, y) >= m_Grid.Count())
        return nullptr;
    const int32_t chip = m_Grid[CellIndex(x, y)];
    return m_Chips.IsIndex(chip) ? &m_Chips[chip] : nullptr;
}

bool cWorldMap::SetChipAt(int32_t x, int32_t y, int32_t chip)
{
    if (!IsCell(x, y) || CellIndex(x, y) >= m_Grid.Count() || !m_Chips.IsIndex(chip))
        return false;
    m_Grid[CellIndex(x, y)] = chip;
    return true;
}

void cWorldMap::ClearChips()
{
    // Also covers the columns between width and pitch, which must stay 0.
    std::fill(m_Grid.begin(), m_Grid.end(), 0);
}

// The pointer leads into m_Events, so adding or removing events can make it stale.
cWorldMapEvent* cWorldMap::EventAt(int32_t x, int32_t y)
{
    for (auto& event : m_Events)
        if (event.m_nX == x && event.m_nY == y)
            return &event;
    return nullptr;
}

bool cWorldMap::HasEventAt(int32_t x, int32_t y) const
{
    return std::any_of(m_Events.begin(), m_Events.end(),
                       [&](const cWorldMapEvent& e) { return e.m_nX == x && e.m_nY == y; });
}

// Only the copy takes the new cell. The cell is not checked against the map, so an event put
// outside it lasts until the next Normalize.
void cWorldMap::PutEvent(const cWorldMapEvent& event, int32_t x, int32_t y)
{
    // Copy first: the event may be one of those about to be removed.
    cWorldMapEvent placed(event);
    RemoveEventsAt(x, y);
    placed.m_nX = x;
    placed.m_nY = y;
    m_Events.push_back(std::move(placed));
}

bool cWorldMap::RemoveEventsAt(int32_t x, int32_t y)
{
    const auto end = std::remove_if(m_Events.begin(), m_Events.end(),
                                    [&](const cWorldMapEvent& e) { return e.m_nX == x && e.m_nY == y; });
    // Must be worked out before the erase, which invalidates the iterator.
    const bool removed = end != m_Events.end();
    m_Events.erase(end, m_Events.end());
    return removed;
}

// Compares addresses, not contents: an equal copy, a palette event or null finds nothing and gives
// false.
bool cWorldMap::RemoveEvent(const cWorldMapEvent* event)
{
    for (int i = 0; i < m_Events.Count(); ++i)
        if (&m_Events[i] == event)
            return m_Events.EraseAt(i) != 0;
    return false;
}

int32_t cWorldMap::FreeWorldNumber(const cWorldMapEvent& event, const cWorldMapEvent* excluded) const
{
    // Indexed by the world number itself, so slot 0 stays unused.
    bool used[MaxWorldNumber + 1] = {};
    for (const auto& placed : m_Events) {
        // Matched by address: when the event is an edited copy, its placed original must come as
        // the excluded one, or its own number counts as taken.
        if (&placed == &event || &placed == excluded)
            continue;
        for (const auto& page : placed.m_Pages)
            if (page.m_nType == WorldEventWorld && page.m_nWorldNumber >= 1 && page.m_nWorldNumber <= MaxWorldNumber)
                used[page.m_nWorldNumber] = true;
    }
    // With 1, 2 and 4 in use the answer is 3.
    for (int32_t n = 1; n <= MaxWorldNumber; ++n)
        if (!used[n])
            return n;
    return 0;
}

// All world pages of one event share a single number; roads and walls keep theirs. When 1 to 999
// are all taken, the pages get 0, which means no number.
void cWorldMap::NumberNewWorlds(cWorldMapEvent& event, const cWorldMapEvent* excluded) const
{
    const int32_t number = FreeWorldNumber(event, excluded);
    for (auto& page : event.m_Pages)
        if (page.m_nType == WorldEventWorld)
            page.m_nWorldNumber = number;
}

void cWorldMap::Normalize()
{
    // A map without cells (never a loaded one) still keeps the start at 0,
    // never at -1.
    m_nStartX = std::clamp(m_nStartX, 0, std::max(m_nWidth - 1, 0));
    m_nStartY = std::clamp(m_nStartY, 0, std::max(m_nHeight - 1, 0));
    // Judged by the present width and height, so these must be final before Normalize runs.
    const auto end = std::remove_if(m_Events.begin(), m_Events.end(),
                                    [&](const cWorldMapEvent& e) { return !IsCell(e.m_nX, e.m_nY); });
    m_Events.erase(end, m_Events.end());
}

bool cWorldMap::Load(cInStream& stream)
{
    // Read into a copy: a damaged file leaves the map as it was.
    cWorldMap loaded(*this);
    if (!loaded.LoadBody(stream)) {
        // LoadBody also refuses data that was read without error, such as a grid of the wrong
        // length, so the stream is told here.
        stream.Fail();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

// Reads fields, chips, grid, placed events and palette events, the order in which Save writes
// them.
bool cWorldMap::LoadBody(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadRecordVec(stream, m_Chips))
        return false;

    // The grid must fit the map's own size: the stored pitch is recomputed
    // from the width rather than trusted, and a grid of another length is
    // refused instead of being addressed past its end.
    if (!IsSide(m_nWidth) || !IsSide(m_nHeight))
        return false;
    CalcPitch();
    int32_t count;
    if (!stream.ReadCount(count, 4))
        return false;
    if (static_cast<int64_t>(count) != static_cast<int64_t>(m_nPitch) * m_nHeight)
        return false;
    m_Grid.Reset(count);
    if (!stream.Read(m_Grid.data(), m_Grid.size() * 4))
        return false;

    if (!LoadRecordVec(stream, m_Events) || !LoadRecordVec(stream, m_PaletteEvents))
        return false;
    Normalize();
    return true;
}

bool cWorldMap::Save(cOutStream& stream)
{
    // Changes this map itself, not just the file: events outside it are gone after saving.
    Normalize();
    // A grid changed behind SetSize's back is brought to the size the file
    // states, so that the file reads back.
    const int32_t oldPitch = m_nPitch;
    CalcPitch();
    if (m_nPitch != oldPitch || m_Grid.Count() != m_nPitch * m_nHeight)
        m_Grid.Resize(m_nPitch * m_nHeight, 0);
    SaveFields(stream);
    SaveRecordVec(stream, m_Chips);
    SaveIntVec(stream, m_Grid);
    SaveRecordVec(stream, m_Events);
    SaveRecordVec(stream, m_PaletteEvents);
    return true;
}
