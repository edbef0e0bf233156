#include "data/stagerecovery.h"

#include "base/copyreplacing.h"
#include "base/messagebox.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/removetree.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "base/strutil.h"

#include <cstdio>
#include <cstring>
#include <string>

const char* const DamagedStageSuffix = ".damaged";

namespace {

const char* const RecoveredText =
    "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…";
const char* const RecoveredCaption = "ファイルの復旧";
const char* const AsideStaysText = "破損ファイルの削除に失敗しました！\n※%s を削除できません！";
const char* const AsideFailedText = "破損ファイルの削除に失敗しました！\n※%s を %s に退避できません！";
const char* const RestoreFailedText = "破損ファイル %s の復旧に失敗しました！";
const char* const BadCopyText =
    "破損ファイル %s の復旧に失敗しました！\n※バックアップファイル %s も破損しているため、ファイルはそのままにしてあります。";

enum class eMarker { Present, Missing, NotChecked };

// Looks at the version and the last four bytes without reading the whole file.
eMarker CheckEndMarker(const char* path)
{
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return eMarker::NotChecked;
    eMarker result = eMarker::Missing;
    int32_t version = 0, marker = 0;
    // A file too short for a version and a marker is the remains of a write
    // that stopped at once; it can only be damaged.
    if (fread(&version, 4, 1, f) == 1) {
        if (static_cast<uint32_t>(version) < FirstCheckedStageVersion)
            result = eMarker::NotChecked;
        else if (fseek(f, -4, SEEK_END) == 0 && ftell(f) >= 4 && fread(&marker, 4, 1, f) == 1 &&
                 marker == StageEndMarker)
            result = eMarker::Present;
    }
    fclose(f);
    return result;
}

// Every failure names its files: the author has to find them to mend it.
void ReportFailure(const char* format, const std::string& first, const std::string& second = std::string())
{
    std::string text;
    FormatString(text, format, first.c_str(), second.c_str());
    ShowErrorBox(text);
}

}

bool StageFileIsWhole(const char* path)
{
    return path && *path && CheckEndMarker(path) == eMarker::Present;
}

eWorkerLoad ReadsAsStage(const char* path)
{
    cStage stage;
    return stage.LoadFile(path) ? eWorkerLoad::Loaded : eWorkerLoad::Failed;
}

eStageRecovery RecoverStageFile(const char* path, const StageFileCheck& check)
{
    if (!path || !*path)
        return eStageRecovery::Intact;
    if (CheckEndMarker(path) != eMarker::Missing)
        return eStageRecovery::Intact;

    std::string name = path;
    StrStripDir(name);
    const std::string backup = std::string(ProjectPath(PathWorkDir)) + name;
    const std::string aside = backup + DamagedStageSuffix;
    // Stage paths are relative and usually begin with the current folder.
    const char* target = strncmp(path, ".\\", 2) == 0 ? path + 2 : path;

    if (!Platform().FileExists(backup.c_str()))
        return eStageRecovery::NoBackup;

    if (CheckEndMarker(backup.c_str()) == eMarker::Missing) {
        ReportFailure(BadCopyText, path, backup);
        return eStageRecovery::BadCopy;
    }
    switch (check(backup.c_str())) {
    case eWorkerLoad::Loaded:
        break;
    case eWorkerLoad::Quit:
        return eStageRecovery::Stopped;
    case eWorkerLoad::Failed:
        ReportFailure(BadCopyText, path, backup);
        return eStageRecovery::BadCopy;
    }

    // A stage file is there at every instant, whenever the program is
    // stopped: the damaged file is copied aside first (a second name where
    // the file system allows), then the copy replaces it in one step. What
    // an earlier recovery left aside goes first, as itself: a link there
    // loses only itself, never the file it leads to, which a copy would
    // otherwise be written into.
    iPlatform& platform = Platform();
    const std::string stays = RemoveOwnFile(aside.c_str());
    if (!stays.empty()) {
        ReportFailure(AsideStaysText, stays);
        return eStageRecovery::Failed;
    }
    if (!platform.LinkFile(target, aside.c_str())) {
        if (!platform.CopyFileTo(target, aside.c_str())) {
            RemoveOwnFile(aside.c_str());
            ReportFailure(AsideFailedText, path, aside);
            return eStageRecovery::Failed;
        }
        // The copy of a read-only stage is read-only too; the aside is the
        // program's own and must go at the next recovery.
        platform.ClearReadOnly(aside.c_str());
    }
    // A stage on another drive than the work folder takes a copy of the
    // backup, which replaces it as every save does. So does a backup name
    // that is a link, or that cannot be looked at: moved, it would put the
    // link in the stage's place, or (under Wine) take the file it leads to,
    // wherever that is, and leave the link leading nowhere. Its bytes come
    // in instead, and the link loses only itself, where it can.
    const eNameKind backupKind = platform.NameKind(backup.c_str());
    const bool ownBackup = backupKind == eNameKind::File || backupKind == eNameKind::SecondName;
    const bool moved = ownBackup && platform.MoveFileOver(backup.c_str(), target);
    if (!moved && !CopyFileReplacing(backup.c_str(), target)) {
        RemoveOwnFile(aside.c_str());
        ReportFailure(RestoreFailedText, path);
        return eStageRecovery::Failed;
    }
    if (!moved)
        RemoveOwnFile(backup.c_str());

    std::string text;
    FormatString(text, RecoveredText, path);
    Platform().ShowMessage(text, RecoveredCaption);
    return eStageRecovery::Recovered;
}
