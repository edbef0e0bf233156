/*
 * Answers the stage questions of the project load from one shared stage, held by pointer. A stage
 * given to SetProgramStage is used; without one, the first access installs a static stage.
 */
#include "app/programstage.h"

#include "data/stage.h"
#include "data/stageload.h"
#include "data/stagerecovery.h"

namespace {
cStage* g_Stage = nullptr;
}

cStage& ProgramStage()
{
    if (!g_Stage) {
        static cStage ownStage;
        g_Stage = &ownStage;
    }
    return *g_Stage;
}

void SetProgramStage(cStage* stage)
{
    // The pointer is not owned. Null makes the next ProgramStage call install its static stage.
    g_Stage = stage;
}

std::string StageBackgroundFile()
{
    const cStage& stage = ProgramStage();
    return stage.m_BgList.empty() ? std::string() : stage.m_BgList[0].m_Bitmap;
}

int RecoverAndLoadStage(const char* path)
{
    RecoverStageFile(path);
    return LoadStageFile(ProgramStage(), path) ? 1 : 0;
}

void ResetStage(int width, int height)
{
    cStage& stage = ProgramStage();
    stage.Reset();
    stage.SetSize(width, height, 0, 0);
}

int StageUndoCount()
{
    return ProgramStage().m_UndoCount;
}

int StageRowPitch()
{
    // A shift of 5 gives a pitch of 32.
    return 1 << ProgramStage().m_nPitchShift;
}

int StageHeight()
{
    return ProgramStage().m_nHeight;
}
