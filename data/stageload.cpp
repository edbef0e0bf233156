#include "data/stageload.h"

#include "base/log.h"
#include "base/messagebox.h"
#include "base/strutil.h"
#include "base/worker.h"
#include "data/stage.h"
#include "data/stagerecovery.h"

#include <memory>
#include <string>

const char* const StageReadFailedText = "ステージファイル %s の読み込みに失敗しました！";

int32_t LoadStageFile(cStage& stage, const char* path)
{
    auto read = std::make_unique<cStage>();
    // An option of the editor, never in the file (files before 208 reset it).
    read->m_WheelDirection = stage.m_WheelDirection;
    if (!read->LoadFile(path))
        return 0;
    stage = std::move(*read);
    return 1;
}

int32_t LoadStageThreaded(cStage& stage, const char* path)
{
    std::string loaderPath;
    FormatString(loaderPath, "%s", path ? path : "");
    RecoverStageFile(loaderPath.c_str());
    const eWorkerLoad result = LoadOnWorker([&] { return LoadStageFile(stage, loaderPath.c_str()); });
    if (result == eWorkerLoad::Quit) {
        DebugLog("msg.message == WM_QUIT");
        return 0;
    }
    if (result != eWorkerLoad::Loaded) {
        std::string text;
        FormatString(text, StageReadFailedText, loaderPath.c_str());
        ShowErrorBox(text);
        return 0;
    }
    return 1;
}
