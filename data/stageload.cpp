#include "data/stageload.h"

#include "base/log.h"
#include "base/messagebox.h"
#include "base/strutil.h"
#include "base/worker.h"
#include "data/stage.h"
#include "data/stagerecovery.h"
#include "data/stagerelease.h"

#include <memory>
#include <string>

const char* const StageReadFailedText = "ステージファイル %s の読み込みに失敗しました！";

namespace {

// A fresh stage for a read over the given one.
std::unique_ptr<cStage> StageToRead(const cStage& over)
{
    auto read = std::make_unique<cStage>();
    // An option of the editor, never in the file (files before 208 reset it).
    read->m_WheelDirection = over.m_WheelDirection;
    return read;
}

}

int32_t LoadStageFile(cStage& stage, const char* path)
{
    auto read = StageToRead(stage);
    if (!read->LoadFile(path))
        return 0;
    stage = std::move(*read);
    return 1;
}

int32_t LoadStageThreaded(cStage& stage, const char* path, cStageRelease& release)
{
    std::string loaderPath;
    FormatString(loaderPath, "%s", path ? path : "");
    // A backup that may replace a damaged file is read as a stage first; on
    // the worker, as every read of a stage that can be large.
    const eStageRecovery recovery = RecoverStageFile(loaderPath.c_str(), [&](const char* backup) {
        std::unique_ptr<cStage> check = StageToRead(stage);
        const eWorkerLoad checked = LoadOnWorker([&] { return check->LoadFile(backup); });
        release.Let(std::move(check));
        return checked;
    });
    std::unique_ptr<cStage> read = StageToRead(stage);
    const eWorkerLoad result =
        recovery == eStageRecovery::Stopped ? eWorkerLoad::Quit
                                            : LoadOnWorker([&] { return read->LoadFile(loaderPath.c_str()); });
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
    // The stage read takes the place of the open one, which goes to be freed.
    auto old = std::make_unique<cStage>(std::move(stage));
    stage = std::move(*read);
    release.Let(std::move(old));
    return 1;
}
