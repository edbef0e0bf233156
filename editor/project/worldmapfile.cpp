/*
 * Moves the world map between memory and its file and decides whether the editor may close. Close
 * asks through ConfirmSave, which may call Save, and then rereads the file.
 */
#include "editor/project/worldmapfile.h"

#include "data/projectfolder.h"
#include "data/worldmap.h"

#include <utility>

int cWorldMapFile::Save()
{
    const char* path = ProjectPath(PathWorldMap);
    if (!m_Map.SaveFile(path)) {
        m_Prompts.ReportSaveFailure(path);
        return 0;
    }
    m_Modified = 0;
    return 1;
}

int cWorldMapFile::ConfirmSave()
{
    if (!m_Modified)
        return 1;
    switch (m_Prompts.AskSaveChanges()) {
    case eSaveAnswer::Cancel:
        return 0;
    case eSaveAnswer::Yes:
        // Closing after a failed write would read the file back over the
        // edits.
        return Save();
    case eSaveAnswer::No:
        break;
    }
    return 1;
}

int cWorldMapFile::Reload()
{
    const char* path = ProjectPath(PathWorldMap);
    // The read goes into a copy, so a load that fails halfway leaves m_Map untouched.
    cWorldMap loaded(m_Map);
    if (!loaded.LoadFile(path)) {
        m_Prompts.ReportLoadFailure(path);
        return 0;
    }
    m_Map = std::move(loaded);
    return 1;
}

int cWorldMapFile::Close()
{
    if (!ConfirmSave())
        return 0;
    // The result is not tested: a failed read is reported, yet the window still closes.
    Reload();
    return 1;
}
