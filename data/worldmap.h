#pragma once
// The world map of the game: a grid of map chips drawn from a small list of
// chip definitions, the events placed on it, the event palette the author
// places events from, the start cell and the background. The game reads the
// same file.
#include "base/datarecord.h"
#include "data/worldmapchip.h"
#include "data/worldmapevent.h"

#include <string>

// Until the project path table is in place.

// Widths and heights a world map can take (the settings dialog offers
// 20 x 15 to 200 x 150; files may hold other sizes within these).
constexpr int32_t MaxWorldMapSide = 4096;

class cWorldMap : public cDataRecord {
public:
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nPitch = 0;
    int32_t m_nPitchShift = 0;
    cVector<cWorldMapChip> m_Chips;
    // Pitch x height chip indexes; cell (x, y) at x + (y << pitch shift).
    // Columns from the width to the pitch belong to no cell and stay 0.
    cVector<int32_t> m_Grid;
    cVector<cWorldMapEvent> m_Events;
    cVector<cWorldMapEvent> m_PaletteEvents;
    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    // An editor palette index.
    int32_t m_nBgColour = 0;
    // Non-zero: the background image is drawn over the colour.
    int32_t m_nBgImage = 0;
    // Kept for the game; no dialog shows it.
    std::string m_sName;
    std::string m_sBgFile;

    cWorldMap() { SetDefaults(); }

    void SetDefaults() override;

    // Resizes the grid keeping the cells both sizes share; 0 (and the map
    // unchanged) for a side below 1 or above MaxWorldMapSide.
    int SetSize(int32_t width, int32_t height);
    // Pitch and shift for the present width.
    void CalcPitch();

    bool IsCell(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    int32_t CellIndex(int32_t x, int32_t y) const { return x + (y << m_nPitchShift); }
    // The chip index of a cell; 0 outside the map.
    int32_t ChipIndexAt(int32_t x, int32_t y) const;
    // The chip definition of a cell; null outside the map or when the cell
    // holds no valid chip index.
    const cWorldMapChip* ChipAt(int32_t x, int32_t y) const;
    // Writes a chip index into a cell; refused (false) outside the map or
    // for an index that is not a chip.
    bool SetChipAt(int32_t x, int32_t y, int32_t chip);
    // Every cell becomes chip 0.
    void ClearChips();

    // The first placed event at the cell, or null.
    cWorldMapEvent* EventAt(int32_t x, int32_t y);
    bool HasEventAt(int32_t x, int32_t y) const;
    // Replaces whatever stands at the cell by a copy of the event.
    void PutEvent(const cWorldMapEvent& event, int32_t x, int32_t y);
    bool RemoveEventsAt(int32_t x, int32_t y);
    // Removes the placed event that is this very object.
    bool RemoveEvent(const cWorldMapEvent* event);
    // The lowest world number from 1 to 999 that no world page of another
    // placed event uses (the event itself and the excluded one, normally the
    // one about to be replaced, do not count); 0 when all are taken.
    int32_t FreeWorldNumber(const cWorldMapEvent& event, const cWorldMapEvent* excluded = nullptr) const;
    // Gives every world page of the event that free number.
    void NumberNewWorlds(cWorldMapEvent& event, const cWorldMapEvent* excluded = nullptr) const;

    // Moves the start cell into the map and drops events outside it.
    void Normalize();

    // Reads the file body; on failure the map stays as it was.
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

protected:
    void RegisterFields(uint32_t version) override;

private:
    bool LoadBody(cInStream& stream);
};
