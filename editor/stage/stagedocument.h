#pragma once
// The file side of the stage editor without a window: opening and saving
// stage files, the common palette, stage palettes, and the questions before
// unsaved work would be lost. It decides what to write, copy, move, delete
// and ask, and does it through the file system and the window it is given.
//
// Saving over the stage file first copies it into data\work\ (what the
// damaged-file recovery looks for), then replaces the file with the new one
// once that is complete, then deletes the copy; the stage file is never
// absent or partial. A save that fails deletes the copy as well, so that
// only the copy of an interrupted replace survives. A stage file of an older data version is saved under
// the current extension and the older file is retired by the project option.
#include "editor/stage/stagedocui.h"
#include "editor/stage/stagefiles.h"

#include <string>

class cPrjOption;
class cStage;
class cStageEdit;

class cStageDocument {
public:
    cStageDocument(cStageEdit& edit, cStage& stage, const cPrjOption& options, iStageFiles& files, iStageDocUi& ui);

    // Asks to save a modified stage, then chooses and reads a stage file.
    // 1 when the stage was replaced; the undo history is then released and
    // the caller allocates it for the new stage. A file that cannot be read
    // leaves the open stage and its undo as they were.
    int OpenStage();
    // Writes the stage over its file (overwrite 1, when the file has the
    // current extension) or under a name chosen in the save dialog. 1 when
    // written or when there was nothing to write; the caller then clears
    // the modified flag. 0 when cancelled or failed (failures are reported).
    int SaveStage(int overwrite);
    // 1 when written; a failure is reported and the modified flag stays.
    int SaveCommonPalette();
    // 1 when a palette file was read (the stage counts as unmodified then; the
    // caller marks it modified after its own refresh).
    int LoadStagePalette();
    int SaveStagePalette();
    // Before the program ends: the stage, then the common palette. 0 when the
    // author cancelled or a save failed, so nothing unsaved is closed over.
    int AskSave();
    // Before a modified stage is discarded: 1 when it was saved or may be
    // discarded, 0 to keep it.
    int AskSaveStage();
    // Warns when the stage file is no longer where the stage path says.
    void CheckStageFileExists();

private:
    int OverwriteStage();
    int SaveStageAs(int overwrite);
    void RetireOldFile(const std::string& oldPath);
    void ReportStageWriteFailure(const std::string& path);

    cStageEdit& m_Edit;
    cStage& m_Stage;
    const cPrjOption& m_Options;
    iStageFiles& m_Files;
    iStageDocUi& m_Ui;
};
