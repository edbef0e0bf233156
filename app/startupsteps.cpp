/*
 * Carries the editor configuration from start to exit: read or defaulted, then saved with the open
 * stage, or with none after a failed project load.
 */
#include "app/startupsteps.h"

#include "data/editconfig.h"
#include "base/log.h"
#include "base/messagebox.h"
#include "data/projectfolder.h"
#include "data/gvalinfo.h"
#include "editor/shared/stageedit.h"
#include "ui/windowlayout.h"

const char* const ProjectLoadFailedText =
    "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";

void LoadEditConfig(cEditConfig& config)
{
    if (!config.LoadFile(ProjectPath(PathEditConfig))) {
        DebugLog("EditConfig.Load 失敗");
        config.SetDefaults();
    }
    // Copied after either branch, so the defaults reach the window layout too.
    ToolbarRowHeight = config.m_ToolbarRowHeight;
    StatusBarHeight = config.m_StatusBarHeight;
}

void FailProjectLoad(cEditConfig& config)
{
    ShowErrorBox(ProjectLoadFailedText);
    config.m_StagePath.clear();
    config.SaveFile(ProjectPath(PathEditConfig));
}

void SaveAtExit(bool started, cEditConfig& config, const cStageEdit& edit, cGValInfo& varNames)
{
    if (started) {
        config.m_StagePath = edit.m_StagePath;
        config.SaveFile(ProjectPath(PathEditConfig));
    }
    varNames.SaveFile(ProjectPath(PathGValInfo));
}

eIdleWait IdleWaitFor(bool databaseOpen, int databasePage)
{
    // Page 1 of an open database window gives NextFrame; page 2 gives NextMessage, as does any
    // page when the window is closed.
    return databaseOpen && (databasePage == 0 || databasePage == 1) ? eIdleWait::NextFrame : eIdleWait::NextMessage;
}
