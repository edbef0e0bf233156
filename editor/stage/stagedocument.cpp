#include "editor/stage/stagedocument.h"

#include "base/messagebox.h"
#include "base/pathutil.h"
#include "base/sjis.h"
#include "base/strutil.h"
#include "data/prjoption.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "editor/shared/savefailure.h"
#include "editor/shared/stageedit.h"
#include "ui/messagebox.h"

#include <initializer_list>

namespace {

const char* const WarningBoxCaption = "警告";
const char* const NoPlayerText = "まだプレイヤーが配置されていないので遊ぶことはできません！";
const char* const RenamedText =
    "現在編集中のステージのファイル名が変更された可能性があります。\n"
    "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。";
const char* const DriveWarningText =
    "トーヴェイン4本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "トーヴェイン4における全てのデータファイルは同一ドライブに保存することを推奨します。";
const char* const SavingText = "ステージを保存しています...";
const char* const SavingCaption = "ステージの保存";
const char* const LoadingText = "ステージを読み込んでいます...";
const char* const LoadingCaption = "ステージの読み込み";
const char* const BackupDeleteFailedText = "バックアップファイルの削除に失敗しました！";
const char* const AskCaption = "保存確認";
const char* const AskStageText = "ステージが変更された可能性があります。\n保存しますか？";
const char* const AskCommonText = "コモンパレットが変更された可能性があります。\n保存しますか？";
const char* const StageWriteFailedText = "ステージファイル %s の保存に失敗しました！";
const char* const CommonWriteFailedText = "コモンパレット %s の保存に失敗しました！";
const char* const PaletteReadFailedText = "ステージパレットファイル %s の読み込みに失敗しました！";
const char* const PaletteWriteFailedText = "ステージパレットファイル %s の保存に失敗しました！";

const char* const OpenTitle = "読み込むファイルの選択";
const char* const SaveTitle = "保存先のファイルの選択";
const char* const PaletteExt = "plt4";

// What overwriting a stage of an older version does to the older file.
enum eOldStageFiles { OldStageMove = 0, OldStageDelete = 2 };

std::string Filter(std::initializer_list<const char*> parts)
{
    std::string filter;
    for (const char* part : parts) {
        filter += part;
        filter += '\0';
    }
    filter += '\0';
    return filter;
}

sFileChoice OpenStageChoice()
{
    sFileChoice c;
    c.folder = "data\\stg4";
    c.title = OpenTitle;
    c.filter = Filter({"StageFile ( *.stg4_* )", "*.stg4_*"});
    return c;
}

sFileChoice SaveStageChoice(const std::string& ext)
{
    sFileChoice c;
    c.save = true;
    c.folder = "data\\stg4\\";
    c.title = SaveTitle;
    const std::string description = Format("StageFile ( *.%s )", ext.c_str());
    const std::string pattern = "*." + ext;
    c.filter = Filter({description.c_str(), pattern.c_str()});
    c.defaultExt = ext;
    return c;
}

sFileChoice PaletteChoice(bool save)
{
    sFileChoice c;
    c.save = save;
    c.folder = save ? "data\\plt4\\" : "data\\plt4";
    c.title = save ? SaveTitle : OpenTitle;
    c.filter = Filter({"StagePaletteFile ( *.plt4 )", "*.plt4"});
    if (save)
        c.defaultExt = PaletteExt;
    return c;
}

std::string FileName(const std::string& path)
{
    std::string name = path;
    StrStripDir(name);
    return name;
}

// The same path whether or not it starts with the current folder ".\".
std::string WithoutCurrentFolder(const std::string& path)
{
    return path.compare(0, 2, ".\\") == 0 ? path.substr(2) : path;
}

unsigned char FoldCase(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Paths that name one file to the file system, which ignores the case of
// single-byte letters (never of a double-byte character's trail byte).
bool SameFile(const std::string& a, const std::string& b)
{
    const std::string x = WithoutCurrentFolder(a), y = WithoutCurrentFolder(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(x[i]);
        if (IsSjisLead(c) && i + 1 < x.size()) {
            if (x[i] != y[i] || x[i + 1] != y[i + 1])
                return false;
            ++i;
        } else if (FoldCase(c) != FoldCase(static_cast<unsigned char>(y[i]))) {
            return false;
        }
    }
    return true;
}

}

cStageDocument::cStageDocument(cStageEdit& edit, cStage& stage, const cPrjOption& options, iStageFiles& files,
                               iStageDocUi& ui)
    : m_Edit(edit), m_Stage(stage), m_Options(options), m_Files(files), m_Ui(ui)
{
}

int cStageDocument::OpenStage()
{
    if (!AskSaveStage())
        return 0;
    std::string path;
    if (!m_Ui.ChooseFile(OpenStageChoice(), path)) {
        CheckStageFileExists();
        return 0;
    }
    m_Ui.ShowProgress(LoadingText, LoadingCaption);
    if (!m_Files.MakeRelative(path))
        ShowErrorBox(DriveWarningText);
    if (!m_Files.ReadStage(path)) {
        m_Ui.CloseProgress();
        return 0;
    }
    // The undo snapshots still hold the cells of the stage that was open.
    m_Edit.ResetUndo();
    m_Edit.m_StageOpen = 1;
    m_Edit.m_StagePath = path;
    m_Ui.CloseProgress();
    return 1;
}

int cStageDocument::SaveStage(int overwrite)
{
    if (!m_Stage.HasPlayer())
        m_Ui.Warn(NoPlayerText, WarningBoxCaption);
    m_Stage.KeepOnePlayer();
    std::string ext;
    // The extension is compared as it stands: another case is another
    // extension, and the stage is then saved under the exact one.
    if (overwrite == 1 && !m_Edit.m_StagePath.empty() && StrGetFileExt(ext, m_Edit.m_StagePath) &&
        ext == StageFileExt())
        return OverwriteStage();
    return SaveStageAs(overwrite);
}

int cStageDocument::OverwriteStage()
{
    if (!m_Edit.m_StageModified)
        return 1;
    const std::string& path = m_Edit.m_StagePath;
    m_Ui.ShowProgress(SavingText, SavingCaption);
    // The save does not wait on the copy: the file is replaced only by a
    // complete new one anyway, and a file renamed outside the editor has
    // nothing to back up.
    const std::string backup = ProjectPath(PathWorkDir) + FileName(path);
    const bool backedUp = m_Files.Copy(path, backup);
    if (!m_Files.WriteStage(path)) {
        // A failed write leaves the stage file as it was, as a rule; a
        // backup beside an intact file would only let a later recovery put
        // these older bytes in its place. But when the file is gone or torn
        // (a leftover name that led to it took it along), the backup is the
        // last good copy and stays.
        if (backedUp && m_Files.IsWholeStage(path) && !m_Files.Remove(backup))
            DebugMessage("%s", BackupDeleteFailedText);
        m_Ui.CloseProgress();
        ReportStageWriteFailure(path);
        return 0;
    }
    if (m_Files.Exists(backup) && !m_Files.Remove(backup))
        DebugMessage("%s", BackupDeleteFailedText);
    m_Ui.CloseProgress();
    return 1;
}

int cStageDocument::SaveStageAs(int overwrite)
{
    const std::string ext = StageFileExt();
    const std::string oldPath = m_Edit.m_StagePath;
    std::string path;
    if (!oldPath.empty() && overwrite == 1)
        StrChangeFileExt(path, oldPath, ext.c_str());
    if (!m_Ui.ChooseFile(SaveStageChoice(ext), path)) {
        CheckStageFileExists();
        return 0;
    }
    m_Ui.ShowProgress(SavingText, SavingCaption);
    if (!m_Files.WriteStage(path)) {
        m_Ui.CloseProgress();
        ReportStageWriteFailure(path);
        return 0;
    }
    if (!m_Files.MakeRelative(path))
        ShowErrorBox(DriveWarningText);
    m_Edit.m_StagePath = path;
    if (!oldPath.empty() && overwrite == 1) {
        std::string oldStem = WithoutCurrentFolder(oldPath), newStem = WithoutCurrentFolder(path);
        StrRemoveExt(oldStem);
        StrRemoveExt(newStem);
        // The old file is the one just written when only the case of its
        // extension differed; that one stays.
        if (oldStem == newStem && !SameFile(oldPath, path))
            RetireOldFile(oldPath);
    }
    m_Ui.CloseProgress();
    return 1;
}

void cStageDocument::RetireOldFile(const std::string& oldPath)
{
    switch (m_Options.oldStageFiles) {
    case OldStageMove:
        m_Files.Move(oldPath, ProjectPath(PathOldStageDir) + FileName(oldPath));
        break;
    case OldStageDelete:
        m_Files.Remove(oldPath);
        break;
    default:
        break;
    }
}

void cStageDocument::ReportStageWriteFailure(const std::string& path)
{
    ShowErrorBox(SaveFailureMessage(StageWriteFailedText, path));
}

int cStageDocument::SaveCommonPalette()
{
    if (!m_Files.WriteCommonPalette()) {
        ShowErrorBox(SaveFailureMessage(CommonWriteFailedText, ProjectPath(PathCommonPalette)));
        return 0;
    }
    m_Edit.m_CommonPaletteModified = 0;
    return 1;
}

int cStageDocument::LoadStagePalette()
{
    std::string path;
    if (!m_Ui.ChooseFile(PaletteChoice(false), path))
        return 0;
    if (!m_Files.ReadStagePalette(path)) {
        ShowErrorBox(Format(PaletteReadFailedText, path.c_str()));
        return 0;
    }
    m_Edit.m_StageModified = 0;
    return 1;
}

int cStageDocument::SaveStagePalette()
{
    std::string path;
    if (!m_Ui.ChooseFile(PaletteChoice(true), path))
        return 0;
    if (!m_Files.WriteStagePalette(path)) {
        ShowErrorBox(SaveFailureMessage(PaletteWriteFailedText, path));
        return 0;
    }
    return 1;
}

int cStageDocument::AskSaveStage()
{
    if (!m_Edit.m_StageOpen || !m_Edit.m_StageModified)
        return 1;
    switch (m_Ui.Ask(AskStageText, AskCaption)) {
    case eSaveAnswer::Cancel:
        return 0;
    case eSaveAnswer::No:
        return 1;
    case eSaveAnswer::Yes:
        break;
    }
    if (!SaveStage(1))
        return 0;
    m_Edit.m_StageModified = 0;
    m_Ui.UpdateTitle();
    return 1;
}

int cStageDocument::AskSave()
{
    if (!AskSaveStage())
        return 0;
    if (m_Edit.m_CommonPaletteModified) {
        switch (m_Ui.Ask(AskCommonText, AskCaption)) {
        case eSaveAnswer::Cancel:
            return 0;
        case eSaveAnswer::No:
            break;
        case eSaveAnswer::Yes:
            if (!SaveCommonPalette())
                return 0;
            break;
        }
    }
    return 1;
}

void cStageDocument::CheckStageFileExists()
{
    const std::string& path = m_Edit.m_StagePath;
    if (!path.empty() && !m_Files.Exists(path))
        m_Ui.Warn(RenamedText, WarningBoxCaption);
}
