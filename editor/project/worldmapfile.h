#pragma once
// Saving the world map from its editor, and what closing the editor does
// with unsaved edits: the file is written only on request, and a close
// without saving reads the file back.
#include "editor/project/worldmapprompts.h"

#include <cstdint>

class cWorldMap;

class cWorldMapFile {
public:
    cWorldMapFile(cWorldMap& map, int32_t& modified, iWorldMapPrompts& prompts)
        : m_Map(map), m_Modified(modified), m_Prompts(prompts)
    {
    }

    // Writes data\WorldMap.dat; 1 and the mark cleared when written, else the
    // failure is reported and the mark kept.
    int Save();
    // 1 when the window may close: nothing changed, NO, or YES with the file
    // written; 0 for CANCEL and for a YES whose write failed.
    int ConfirmSave();
    // After ConfirmSave allowed the close: the map becomes the file's again.
    // A failed read is reported and leaves the map as it is.
    int Reload();
    // ConfirmSave then Reload; returns whether the window closes.
    int Close();

private:
    cWorldMap& m_Map;
    int32_t& m_Modified;
    iWorldMapPrompts& m_Prompts;
};
