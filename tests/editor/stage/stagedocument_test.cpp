/*
 * Runs cStageDocument through saving, opening, asking and palette files, with fakes for the disk
 * and the window. The fixture owns the stage, edit state, options and both fakes, and Doc() builds
 * a short-lived document over them, so results are read back from the fixture. A test sets paths,
 * flags and failure switches, queues answers and file choices, makes the call, then compares the
 * ordered logs, the edit state and the recorded messages. Choices and answers must be queued
 * before the call, in the order the document will ask for them.
 */
#include "editor/stage/stagedocument.h"

#include "base/strutil.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

// A literal with the zero bytes inside it.
template <size_t N>
std::string Bytes(const char (&s)[N])
{
    // N counts the zero the compiler appends, so N - 1 drops that one and keeps those written
    // inside: Bytes("a\0b") has N = 4 and gives 3 characters. Building from the bare pointer would
    // stop at the first zero.
    return std::string(s, N - 1);
}

// The project folder as the fake file system's absolute paths see it.
const char* const ProjectRoot = "C:\\proj\\";

// Files as names with a content tag; a path with or without the leading
// ".\", or in full below the project folder, names the same file.
class cFakeFiles : public iStageFiles {
public:
    std::map<std::string, std::string> disk;
    Strs log;
    std::string failWrite;      // the path whose writes fail
    // What a failed write leaves of its file: nullopt the file as it was,
    // else the file gone ("") or these bytes (a torn file).
    std::optional<std::string> failedWriteLeaves;
    bool failCommon = false;
    bool failRead = false;
    bool failPaletteRead = false;
    // Makes MakeRelative refuse even a path below ProjectRoot.
    bool otherDrive = false;
    std::string written = "new";   // what a stage write puts into its file

    // "C:\\proj\\data\\a", ".\\data\\a" and "data\\a" give the same key, "data\\a". Letter case is
    // kept, so "a.STG4_693" and "a.stg4_693" are two files here, though Windows normally treats
    // them as one.
    static std::string Key(const std::string& path)
    {
        if (path.compare(0, strlen(ProjectRoot), ProjectRoot) == 0)
            return path.substr(strlen(ProjectRoot));
        return path.compare(0, 2, ".\\") == 0 ? path.substr(2) : path;
    }
    bool Has(const std::string& path) const { return disk.count(Key(path)) != 0; }
    std::string At(const std::string& path) const
    {
        // A missing file reads as "(none)", so one comparison covers both content and absence.
        auto it = disk.find(Key(path));
        return it == disk.end() ? "(none)" : it->second;
    }

    bool Exists(const std::string& path) override { return Has(path); }
    bool Copy(const std::string& from, const std::string& to) override
    {
        // Logged before the check, so an attempt that fails for want of a source still appears in
        // the log.
        log.push_back("copy " + from + " > " + to);
        if (!Has(from))
            return false;
        disk[Key(to)] = At(from);
        return true;
    }
    bool Move(const std::string& from, const std::string& to) override
    {
        log.push_back("move " + from + " > " + to);
        // An existing target refuses the move, so a file already there is not replaced.
        if (!Has(from) || Has(to))
            return false;
        // The content must be stored before the source is erased, because At(from) reads it from
        // the same map.
        disk[Key(to)] = At(from);
        disk.erase(Key(from));
        return true;
    }
    bool Remove(const std::string& path) override
    {
        log.push_back("remove " + path);
        return disk.erase(Key(path)) != 0;
    }
    // Whole: anything but what a failed write tore.
    bool IsWholeStage(const std::string& path) override { return Has(path) && At(path) != "torn"; }
    bool MakeRelative(std::string& path) override
    {
        // On refusal the path stays as it came in, which is how the tests can see a full path
        // kept.
        if (otherDrive || path.compare(0, strlen(ProjectRoot), ProjectRoot) != 0)
            return false;
        path = ".\\" + path.substr(strlen(ProjectRoot));
        return true;
    }
    bool WriteStage(const std::string& path) override
    {
        log.push_back("write " + path);
        // Both sides go through Key, so a test may name the failing file in full while the
        // document writes it by its relative path, or the other way round.
        if (Key(path) == Key(failWrite)) {
            if (failedWriteLeaves && failedWriteLeaves->empty())
                disk.erase(Key(path));
            else if (failedWriteLeaves)
                disk[Key(path)] = *failedWriteLeaves;
            return false;
        }
        disk[Key(path)] = written;
        return true;
    }
    bool WriteStagePalette(const std::string& path) override
    {
        log.push_back("palette " + path);
        return Key(path) != Key(failWrite);
    }
    bool WriteCommonPalette() override
    {
        log.push_back("common");
        return !failCommon;
    }
    bool ReadStage(const std::string& path) override
    {
        log.push_back("read " + path);
        // The file need not be in disk: reading fails by the switch alone, so tests can open names
        // they did not create.
        return !failRead;
    }
    bool ReadStagePalette(const std::string& path) override
    {
        log.push_back("read palette " + path);
        return !failPaletteRead;
    }
};

// The window: answers and file choices given in advance, everything shown
// recorded in order.
class cFakeUi : public iStageDocUi {
public:
    Strs log;
    std::deque<eSaveAnswer> answers;
    std::deque<std::optional<std::string>> choices;   // nullopt: cancelled
    std::vector<sFileChoice> dialogs;
    Strs proposed;

    void Warn(const char* text, const char* caption) override { log.push_back(Format("%s: %s", caption, text)); }
    eSaveAnswer Ask(const char* text, const char* caption) override
    {
        log.push_back(Format("ask %s", text));
        // An unplanned question fails the test but still returns, as front() on an empty deque
        // would be undefined. Cancel is the answer that makes the document stop soonest.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question " << text;
            return eSaveAnswer::Cancel;
        }
        eSaveAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool ChooseFile(const sFileChoice& choice, std::string& path) override
    {
        log.push_back(Format("dialog %s", choice.title));
        dialogs.push_back(choice);
        // Taken before the choice overwrites path, so it holds the name the document proposed.
        proposed.push_back(path);
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        std::optional<std::string> c = choices.front();
        choices.pop_front();
        if (!c)
            return false;
        path = *c;
        return true;
    }
    void ShowProgress(const char* text, const char* caption) override { log.push_back(Format("progress %s", text)); }
    void CloseProgress() override { log.push_back("progress closed"); }
    void UpdateTitle() override { log.push_back("title"); }
};

// Expected log lines, with the prefix cFakeUi puts before the text: "progress ", "dialog ", "ask "
// or the caption and a colon. They must match character for character.
const char* const Saving = "progress ステージを保存しています...";
const char* const SaveDialog = "dialog 保存先のファイルの選択";
const char* const OpenDialog = "dialog 読み込むファイルの選択";
const char* const NoPlayer = "警告: まだプレイヤーが配置されていないので遊ぶことはできません！";
const char* const Renamed = "警告: 現在編集中のステージのファイル名が変更された可能性があります。\nステージファイルを開き直さないと"
                            "データの上書き保存やテストプレイに失敗する可能性があります。";
const char* const AskStage = "ask ステージが変更された可能性があります。\n保存しますか？";
const char* const AskCommon = "ask コモンパレットが変更された可能性があります。\n保存しますか？";
// Compared with Errors(), not with ui.log: this message reaches the recorder and not the window's
// Warn.
const char* const DriveWarning =
    "エラー: トーヴェイン4本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "トーヴェイン4における全てのデータファイルは同一ドライブに保存することを推奨します。";

class StageDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The ull suffix keeps the shift in 64 bits; the result, 17179869184, does not fit a
        // 32-bit int.
        Recorder().fakeFreeMemory = 16ull << 30;
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        // Without a player a save logs the NoPlayer warning first, which would upset the logs
        // expected by the other tests.
        stage.PlaceChara(stage.CellIndex(1, 1), player);
        edit.m_StageOpen = 1;
    }
    // A stage opened from a file that exists.
    void Opened(const std::string& path, int modified = 1)
    {
        // The path is remembered exactly as given, with or without ".\\", while the disk entry
        // uses its key. Modified defaults to 1 because overwriting an unmodified stage writes
        // nothing.
        edit.m_StagePath = path;
        edit.m_StageModified = modified;
        files.disk[cFakeFiles::Key(path)] = "old";
    }
    cStageDocument Doc() { return cStageDocument(edit, stage, options, files, ui); }
    static std::string Abs(const char* relative) { return std::string(ProjectRoot) + relative; }
    // These live in the recorder, outside the fixture's fakes, so replacing ui or files does not
    // empty them. Tests that compare them over several rounds clear them by hand.
    Strs Errors() const { return Recorder().messages; }

    cStage stage;
    cStageEdit edit;
    cPrjOption options;
    cFakeFiles files;
    cFakeUi ui;
};

}

TEST_F(StageDocumentTest, OverwritingAnUnmodifiedStageWritesNothing)
{
    Opened(".\\data\\stg4\\a.stg4_693", 0);
    // The result is 1, success, though nothing was written: there was nothing to save.
    EXPECT_EQ(Doc().SaveStage(1), 1);
    EXPECT_TRUE(files.log.empty());
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(StageDocumentTest, OverwriteBacksTheFileUpReplacesItAndDropsTheBackup)
{
    Opened(".\\data\\stg4\\a.stg4_693");
    EXPECT_EQ(Doc().SaveStage(1), 1);
    // The order is the point: the copy exists before the write can harm the file, and goes only
    // after the write succeeded. The backup takes the bare file name below data\\work.
    EXPECT_EQ(files.log, (Strs{"copy .\\data\\stg4\\a.stg4_693 > data\\work\\a.stg4_693", "write .\\data\\stg4\\a.stg4_693",
                               "remove data\\work\\a.stg4_693"}));
    EXPECT_EQ(ui.log, (Strs{Saving, "progress closed"}));
    EXPECT_EQ(files.At("data\\stg4\\a.stg4_693"), "new");
    EXPECT_FALSE(files.Has("data\\work\\a.stg4_693"));
    EXPECT_EQ(edit.m_StagePath, ".\\data\\stg4\\a.stg4_693");
}

TEST_F(StageDocumentTest, AFailedOverwriteKeepsTheFileDropsItsBackupAndNamesTheFile)
{
    Opened("data\\stg4\\a.stg4_693");
    files.failWrite = "data\\stg4\\a.stg4_693";
    EXPECT_EQ(Doc().SaveStage(1), 0);
    EXPECT_EQ(files.At("data\\stg4\\a.stg4_693"), "old");
    // The file is intact: a backup left beside it would later be taken for
    // the last good state by the recovery.
    EXPECT_EQ(files.log, (Strs{"copy data\\stg4\\a.stg4_693 > data\\work\\a.stg4_693", "write data\\stg4\\a.stg4_693",
                               "remove data\\work\\a.stg4_693"}));
    EXPECT_FALSE(files.Has("data\\work\\a.stg4_693"));
    EXPECT_EQ(ui.log, (Strs{Saving, "progress closed"}));
    EXPECT_EQ(Errors(), (Strs{"エラー: ステージファイル data\\stg4\\a.stg4_693 の保存に失敗しました！"}));
    // The flag stays set after a failure, so the stage still counts as unsaved.
    EXPECT_EQ(edit.m_StageModified, 1);
}

// A failed write whose stage file went with it (a leftover temporary name
// that led to the file) or was torn: the backup is the last good copy.
TEST_F(StageDocumentTest, AFailedOverwriteThatCostTheFileKeepsTheBackup)
{
    for (const char* leaves : {"", "torn"}) {
        SCOPED_TRACE(*leaves ? "torn" : "gone");
        // Both are emptied for the second round, or the backup kept by the first would still be
        // there and its log lines would be compared again.
        files.disk.clear();
        files.log.clear();
        Opened("data\\stg4\\a.stg4_693");
        files.failWrite = "data\\stg4\\a.stg4_693";
        files.failedWriteLeaves = leaves;
        EXPECT_EQ(Doc().SaveStage(1), 0);
        // No remove follows the write, in contrast to the failure that leaves the file whole.
        EXPECT_EQ(files.log, (Strs{"copy data\\stg4\\a.stg4_693 > data\\work\\a.stg4_693", "write data\\stg4\\a.stg4_693"}));
        EXPECT_EQ(files.At("data\\work\\a.stg4_693"), "old");
        EXPECT_EQ(edit.m_StageModified, 1);
    }
}

TEST_F(StageDocumentTest, AFailedOverwriteWithoutABackupOfItsOwnLeavesTheWorkFolderAlone)
{
    // The copy of an interrupted save stays when this save could make none.
    edit.m_StagePath = "data\\stg4\\gone.stg4_693";
    // Set by hand instead of through Opened, which would put the file on the disk and let the copy
    // succeed.
    edit.m_StageModified = 1;
    files.disk["data\\work\\gone.stg4_693"] = "older";
    files.failWrite = edit.m_StagePath;
    EXPECT_EQ(Doc().SaveStage(1), 0);
    // The copy was tried and refused, since its source is missing. The name in data\\work is the
    // one this save would have used, so removing it after the failure would destroy the older
    // copy.
    EXPECT_EQ(files.log, (Strs{"copy data\\stg4\\gone.stg4_693 > data\\work\\gone.stg4_693",
                               "write data\\stg4\\gone.stg4_693"}));
    EXPECT_EQ(files.At("data\\work\\gone.stg4_693"), "older");
}

TEST_F(StageDocumentTest, AStageFileRenamedAwayIsWrittenAgainWithoutABackup)
{
    edit.m_StagePath = "data\\stg4\\gone.stg4_693";
    edit.m_StageModified = 1;
    // The failed copy does not stop the save: with no file there, there is nothing to back up.
    EXPECT_EQ(Doc().SaveStage(1), 1);
    EXPECT_EQ(files.At("data\\stg4\\gone.stg4_693"), "new");
    EXPECT_FALSE(files.Has("data\\work\\gone.stg4_693"));
}

TEST_F(StageDocumentTest, OnlyTheCurrentExtensionExactlyIsOverwritten)
{
    // The extension must match in case and length to be overwritten. Otherwise the dialog opens
    // with the current extension put in place of the old one: "a.stg4_6930" proposes "a.stg4_693".
    // With overwrite 0 or no path at all, the proposed name is empty.
    struct sCase {
        const char* path;
        int overwrite;
        const char* proposed;   // null: overwritten without a dialog
    } cases[] = {
        {"data\\stg4\\a.stg4_693", 1, nullptr},
        {"data\\stg4\\a.stg4_693", 0, ""},
        {"data\\stg4\\a.STG4_693", 1, "data\\stg4\\a.stg4_693"},
        {"data\\stg4\\a.stg4_500", 1, "data\\stg4\\a.stg4_693"},
        {"data\\stg4\\a.stg4_6930", 1, "data\\stg4\\a.stg4_693"},
        {"", 1, ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("%s %d", c.path, c.overwrite));
        ui = cFakeUi();
        edit.m_StagePath = c.path;
        edit.m_StageModified = 1;
        // Queued in the overwriting case too, where it stays unused; the next round's new cFakeUi
        // discards it.
        ui.choices.push_back(std::nullopt);
        Doc().SaveStage(c.overwrite);
        if (!c.proposed) {
            EXPECT_TRUE(ui.dialogs.empty());
            continue;
        }
        ASSERT_EQ(ui.dialogs.size(), 1u);
        EXPECT_EQ(ui.proposed[0], c.proposed);
        const sFileChoice& d = ui.dialogs[0];
        EXPECT_TRUE(d.save);
        EXPECT_STREQ(d.folder, "data\\stg4\\");
        // The filter is a list of description and pattern pairs with a zero after each string and
        // one more at the end, as Windows file dialogs take it. Bytes keeps those zeros, so the
        // comparison covers the whole list.
        EXPECT_EQ(d.filter, Bytes("StageFile ( *.stg4_693 )\0*.stg4_693\0\0"));
        EXPECT_EQ(d.defaultExt, "stg4_693");
    }
}

TEST_F(StageDocumentTest, AnOlderVersionSavedUnderTheProposedNameIsRetiredByTheProjectOption)
{
    // Old.stg4_500 proposes Old.stg4_693. When that name is chosen, option 0 moves the old file to
    // old_ver, 1 leaves it and 2 deletes it. Choosing Other.stg4_693, or saving with overwrite 0,
    // leaves it alone even under option 0.
    struct sCase {
        int option;
        const char* chosen;
        int overwrite;
        bool oldStays;
        bool oldMoved;
    } cases[] = {
        {0, "data\\stg4\\Old.stg4_693", 1, false, true},
        {1, "data\\stg4\\Old.stg4_693", 1, true, false},
        {2, "data\\stg4\\Old.stg4_693", 1, false, false},
        {0, "data\\stg4\\Other.stg4_693", 1, true, false},
        {0, "data\\stg4\\Old.stg4_693", 0, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Format("option %d, %s, overwrite %d", c.option, c.chosen, c.overwrite));
        files = cFakeFiles();
        ui = cFakeUi();
        // As the project load remembers it, without the leading ".\".
        Opened("data\\stg4\\Old.stg4_500");
        options.oldStageFiles = c.option;
        // The dialog answers with a full path; the document is expected to remember it relative,
        // with ".\\" in front.
        ui.choices.push_back(Abs(c.chosen));
        ASSERT_EQ(Doc().SaveStage(c.overwrite), 1);
        EXPECT_EQ(edit.m_StagePath, std::string(".\\") + c.chosen);
        EXPECT_EQ(files.At(c.chosen), "new");
        EXPECT_EQ(files.Has("data\\stg4\\Old.stg4_500"), c.oldStays);
        EXPECT_EQ(files.At("data\\stg4\\old_ver\\Old.stg4_500"), c.oldMoved ? "old" : "(none)");
        EXPECT_EQ(ui.log, (Strs{SaveDialog, Saving, "progress closed"}));
    }
}

TEST_F(StageDocumentTest, AnExtensionThatDifferedOnlyInCaseKeepsTheFileJustWritten)
{
    Opened("data\\stg4\\a.STG4_693");
    options.oldStageFiles = 2;
    ui.choices.push_back(Abs("data\\stg4\\a.stg4_693"));
    EXPECT_EQ(Doc().SaveStage(1), 1);
    // Where file names ignore case, the old and the new name are one file, so the deletion asked
    // for by option 2 would destroy what was just saved. The fake treats them as two files, so the
    // log is what shows that no remove was tried. There is no backup copy either.
    EXPECT_EQ(files.log, (Strs{"write C:\\proj\\data\\stg4\\a.stg4_693"}));
}

TEST_F(StageDocumentTest, AFailedSaveAsKeepsPathAndOlderFile)
{
    Opened("data\\stg4\\Old.stg4_500");
    files.failWrite = Abs("data\\stg4\\Old.stg4_693");
    ui.choices.push_back(files.failWrite);
    EXPECT_EQ(Doc().SaveStage(1), 0);
    // The new path is taken over, and the older file retired, only after a successful write.
    EXPECT_EQ(edit.m_StagePath, "data\\stg4\\Old.stg4_500");
    EXPECT_TRUE(files.Has("data\\stg4\\Old.stg4_500"));
    EXPECT_EQ(ui.log, (Strs{SaveDialog, Saving, "progress closed"}));
    EXPECT_EQ(Errors(), (Strs{"エラー: ステージファイル C:\\proj\\data\\stg4\\Old.stg4_693 の保存に失敗しました！"}));
}

TEST_F(StageDocumentTest, ASaveOnAnotherDriveWarnsAndKeepsTheFullPath)
{
    Opened("data\\stg4\\Old.stg4_500");
    files.otherDrive = true;
    ui.choices.push_back("D:\\elsewhere\\Old.stg4_693");
    // The other drive is a warning and not a failure: the file is written and its full path
    // becomes the stage's path.
    EXPECT_EQ(Doc().SaveStage(1), 1);
    EXPECT_EQ(edit.m_StagePath, "D:\\elsewhere\\Old.stg4_693");
    EXPECT_EQ(Errors(), Strs{DriveWarning});
    EXPECT_TRUE(files.Has("data\\stg4\\Old.stg4_500")) << "not the same name";
}

TEST_F(StageDocumentTest, ACancelledSaveDialogWarnsOnlyWhenTheStageFileIsGone)
{
    for (bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        ui = cFakeUi();
        Opened("data\\stg4\\a.stg4_500");
        // Cleared after Opened, so the path is still remembered while its file is missing.
        if (gone)
            files.disk.clear();
        ui.choices.push_back(std::nullopt);
        EXPECT_EQ(Doc().SaveStage(1), 0);
        EXPECT_EQ(ui.log, (gone ? Strs{SaveDialog, Renamed} : Strs{SaveDialog}));
        EXPECT_EQ(edit.m_StageModified, 1);
    }
}

TEST_F(StageDocumentTest, AStageWithoutAPlayerIsSavedAfterAWarningAndKeepsOnePlayerOfSeveral)
{
    Opened("data\\stg4\\a.stg4_693");
    // Takes out the player that SetUp placed, and keeps the layer at its size.
    stage.m_CharaLayer.Reset(stage.m_CharaLayer.Count());
    EXPECT_EQ(Doc().SaveStage(1), 1);
    EXPECT_EQ(ui.log, (Strs{NoPlayer, Saving, "progress closed"}));
    EXPECT_EQ(files.At("data\\stg4\\a.stg4_693"), "new");

    // Two players: the last in row order stays, without a warning.
    cEdChara player;
    player.graphicNo = 1;
    player.control = PlayerControl;
    stage.m_CharaLayer.Set(stage.CellIndex(2, 2), player);
    stage.m_CharaLayer.Set(stage.CellIndex(3, 4), player);
    ui = cFakeUi();
    // This save runs although m_StageModified was not set again, so SaveStage leaves the flag as
    // it is. In these tests the flag drops to 0, and the title is updated, when the stage is saved
    // through AskSave.
    EXPECT_EQ(Doc().SaveStage(1), 1);
    EXPECT_EQ(ui.log, (Strs{Saving, "progress closed"}));
    // Cell (2, 2) comes before (3, 4) in row order, so it is the one emptied; graphicNo 0 marks
    // that.
    EXPECT_EQ(stage.m_CharaLayer[stage.CellIndex(2, 2)].graphicNo, 0);
    EXPECT_EQ(stage.m_CharaLayer[stage.CellIndex(3, 4)].graphicNo, 1);
}

TEST_F(StageDocumentTest, TheCommonPaletteKeepsItsFlagWhenItCannotBeWritten)
{
    edit.m_CommonPaletteModified = 1;
    files.failCommon = true;
    EXPECT_EQ(Doc().SaveCommonPalette(), 0);
    EXPECT_EQ(edit.m_CommonPaletteModified, 1);
    EXPECT_EQ(Errors(), (Strs{"エラー: コモンパレット data\\CommonPalette.cplt4 の保存に失敗しました！"}));
    files.failCommon = false;
    EXPECT_EQ(Doc().SaveCommonPalette(), 1);
    // Here the save itself clears the flag, and only on success, so the same call can simply be
    // repeated after a failure.
    EXPECT_EQ(edit.m_CommonPaletteModified, 0);
}

TEST_F(StageDocumentTest, AskSaveNeverClosesOverUnsavedWork)
{
    using A = eSaveAnswer;
    // The stage question comes first, then the palette's. A result of 0 means the caller must not
    // go on, and both flags are still 1 in those rows. Answering No twice gives 1 with both flags
    // still set: the work is given up, not marked as saved.
    struct sCase {
        const char* name;
        std::deque<A> answers;
        std::deque<std::optional<std::string>> choices;   // the save dialog of a never-saved stage
        bool failCommon;
        int result;
        Strs asked;
        int stageModified, commonModified;
    } cases[] = {
        {"cancel at the stage", {A::Cancel}, {}, false, 0, {AskStage}, 1, 1},
        {"cancel at the palette", {A::No, A::Cancel}, {}, false, 0, {AskStage, AskCommon}, 1, 1},
        {"save dialog cancelled", {A::Yes}, {std::nullopt}, false, 0, {AskStage, SaveDialog}, 1, 1},
        {"palette write fails", {A::No, A::Yes}, {}, true, 0, {AskStage, AskCommon}, 1, 1},
        {"both discarded", {A::No, A::No}, {}, false, 1, {AskStage, AskCommon}, 1, 1},
        {"both saved",
         {A::Yes, A::Yes},
         {Abs("data\\stg4\\n.stg4_693")},
         false,
         1,
         {AskStage, SaveDialog, Saving, "progress closed", "title", AskCommon},
         0,
         0},
    };
    for (sCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui = cFakeUi();
        files = cFakeFiles();
        Recorder().messages.clear();
        // With no path a Yes has to go through the save dialog. It also means that cancelling the
        // dialog gives no Renamed warning, as there was no file that could be gone.
        edit.m_StagePath.clear();
        edit.m_StageModified = 1;
        edit.m_CommonPaletteModified = 1;
        files.failCommon = c.failCommon;
        ui.answers = c.answers;
        ui.choices = c.choices;
        EXPECT_EQ(Doc().AskSave(), c.result);
        EXPECT_EQ(ui.log, c.asked);
        EXPECT_EQ(edit.m_StageModified, c.stageModified);
        EXPECT_EQ(edit.m_CommonPaletteModified, c.commonModified);
        // A refused palette write is the one row that records an error; cancelling is not an
        // error.
        EXPECT_EQ(Errors().size(), c.failCommon ? 1u : 0u);
    }
}

TEST_F(StageDocumentTest, AFailedStageSaveAtTheQuestionStopsBeforeThePalette)
{
    Opened("data\\stg4\\a.stg4_693");
    edit.m_CommonPaletteModified = 1;
    files.failWrite = "data\\stg4\\a.stg4_693";
    // One answer for two modified things: a question about the palette would find the queue empty
    // and fail the test.
    ui.answers = {eSaveAnswer::Yes};
    EXPECT_EQ(Doc().AskSave(), 0);
    EXPECT_EQ(ui.log, (Strs{AskStage, Saving, "progress closed"}));
    EXPECT_EQ(edit.m_StageModified, 1);
}

TEST_F(StageDocumentTest, NothingIsAskedOfAnUnmodifiedOrClosedStage)
{
    edit.m_StageModified = 0;
    EXPECT_EQ(Doc().AskSave(), 1);
    edit.m_StageModified = 1;
    edit.m_StageOpen = 0;
    // AskSaveStage covers the stage alone; a closed stage counts as having nothing to save,
    // whatever its flag says.
    EXPECT_EQ(Doc().AskSaveStage(), 1);
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(StageDocumentTest, OpeningReadsTheChosenFileUnderItsRelativePathAndDropsTheUndo)
{
    stage.m_UndoCount = 3;
    edit.AllocUndo(3, stage.m_nPitch, stage.m_nHeight);
    edit.PushSnapshot(LayerMaskBlock);
    // An assertion, because the later check for 0 steps would prove nothing if no snapshot had
    // been stored.
    ASSERT_EQ(edit.UndoSteps(), 1);
    ui.choices.push_back(Abs("data\\stg4\\b.stg4_693"));
    EXPECT_EQ(Doc().OpenStage(), 1);
    EXPECT_EQ(files.log, (Strs{"read .\\data\\stg4\\b.stg4_693"}));
    EXPECT_EQ(edit.m_StagePath, ".\\data\\stg4\\b.stg4_693");
    EXPECT_EQ(edit.m_StageOpen, 1);
    EXPECT_EQ(edit.UndoSteps(), 0);
    EXPECT_EQ(ui.log, (Strs{OpenDialog, "progress ステージを読み込んでいます...", "progress closed"}));
    const sFileChoice& d = ui.dialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_STREQ(d.folder, "data\\stg4");
    // Opening offers files of other versions through the wildcard, while the save filter names the
    // current extension alone.
    EXPECT_EQ(d.filter, Bytes("StageFile ( *.stg4_* )\0*.stg4_*\0\0"));
}

TEST_F(StageDocumentTest, AStageThatCannotBeReadLeavesTheOpenOneWithItsUndo)
{
    Opened("data\\stg4\\a.stg4_693", 0);
    stage.m_UndoCount = 3;
    edit.AllocUndo(3, stage.m_nPitch, stage.m_nHeight);
    edit.PushSnapshot(LayerMaskBlock);
    files.failRead = true;
    ui.choices.push_back(Abs("data\\stg4\\bad.stg4_693"));
    EXPECT_EQ(Doc().OpenStage(), 0);
    EXPECT_EQ(edit.m_StagePath, "data\\stg4\\a.stg4_693");
    // The path and the undo steps may change only once the read succeeded; otherwise the open
    // stage would be left with a wrong name or without its undo.
    EXPECT_EQ(edit.UndoSteps(), 1);
    EXPECT_EQ(ui.log.back(), "progress closed");
}

TEST_F(StageDocumentTest, OpeningAFileOnAnotherDriveWarnsAndKeepsTheFullPath)
{
    files.otherDrive = true;
    ui.choices.push_back("D:\\x\\b.stg4_693");
    EXPECT_EQ(Doc().OpenStage(), 1);
    EXPECT_EQ(edit.m_StagePath, "D:\\x\\b.stg4_693");
    EXPECT_EQ(Errors(), Strs{DriveWarning});
}

TEST_F(StageDocumentTest, OpeningOverAModifiedStageAsksFirst)
{
    Opened("data\\stg4\\a.stg4_693");
    ui.answers = {eSaveAnswer::Cancel};
    EXPECT_EQ(Doc().OpenStage(), 0);
    EXPECT_EQ(ui.log, Strs{AskStage});

    // Only the window is replaced. The stage is still modified after the cancel, so the question
    // comes again.
    ui = cFakeUi();
    ui.answers = {eSaveAnswer::Yes};
    ui.choices.push_back(Abs("data\\stg4\\b.stg4_693"));
    EXPECT_EQ(Doc().OpenStage(), 1);
    EXPECT_EQ(files.At("data\\stg4\\a.stg4_693"), "new") << "saved before the other was read";
    EXPECT_EQ(edit.m_StagePath, ".\\data\\stg4\\b.stg4_693");
}

TEST_F(StageDocumentTest, ACancelledOpenWarnsWhenTheStageFileWasRenamed)
{
    Opened("data\\stg4\\a.stg4_693", 0);
    files.disk.clear();
    ui.choices.push_back(std::nullopt);
    EXPECT_EQ(Doc().OpenStage(), 0);
    EXPECT_EQ(ui.log, (Strs{OpenDialog, Renamed}));
}

TEST_F(StageDocumentTest, StagePaletteFiles)
{
    edit.m_StageModified = 1;
    files.failPaletteRead = true;
    // One choice for each of the three loads: cancelled, which records no error, then a failing
    // read, then the same file once the switch is off.
    ui.choices = {std::nullopt, "C:\\proj\\data\\plt4\\p.plt4", "C:\\proj\\data\\plt4\\p.plt4"};
    EXPECT_EQ(Doc().LoadStagePalette(), 0);
    EXPECT_EQ(Doc().LoadStagePalette(), 0);
    EXPECT_EQ(edit.m_StageModified, 1);
    EXPECT_EQ(Errors(), (Strs{"エラー: ステージパレットファイル C:\\proj\\data\\plt4\\p.plt4 の読み込みに失敗しました！"}));
    files.failPaletteRead = false;
    EXPECT_EQ(Doc().LoadStagePalette(), 1);
    EXPECT_EQ(edit.m_StageModified, 0);
    const sFileChoice& load = ui.dialogs[0];
    EXPECT_STREQ(load.folder, "data\\plt4");
    EXPECT_EQ(load.filter, Bytes("StagePaletteFile ( *.plt4 )\0*.plt4\0\0"));

    ui = cFakeUi();
    Recorder().messages.clear();
    // The failure is tied to x.plt4, so the third save, to q.plt4, succeeds without resetting it.
    // The cancelled first one again adds no message.
    files.failWrite = "C:\\proj\\x.plt4";
    ui.choices = {std::nullopt, "C:\\proj\\x.plt4", "C:\\proj\\data\\plt4\\q.plt4"};
    EXPECT_EQ(Doc().SaveStagePalette(), 0);
    EXPECT_EQ(Doc().SaveStagePalette(), 0);
    EXPECT_EQ(Errors(), (Strs{"エラー: ステージパレットファイル C:\\proj\\x.plt4 の保存に失敗しました！"}));
    EXPECT_EQ(Doc().SaveStagePalette(), 1);
    const sFileChoice& save = ui.dialogs[0];
    EXPECT_TRUE(save.save);
    EXPECT_STREQ(save.folder, "data\\plt4\\");
    EXPECT_EQ(save.defaultExt, "plt4");
}
