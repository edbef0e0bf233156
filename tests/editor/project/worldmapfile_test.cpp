/*
 * Runs the saving, closing and reloading of the world map against real files in a test folder,
 * with the user's answers scripted. The fixture writes one map to disk and changes a cell in
 * memory, so a look at cell (1, 1) tells which of the two survived. Close asks only when the map
 * is marked as modified, then saves or not by the answer and reloads the map from disk unless it
 * has to stay open.
 */
#include "editor/project/worldmapfile.h"

#include "data/projectfolder.h"
#include "data/worldmap.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class cPromptLog : public iWorldMapPrompts {
public:
    eSaveAnswer answer = eSaveAnswer::Yes;
    std::vector<std::string> log;
    eSaveAnswer AskSaveChanges() override
    {
        // The question is logged together with the failure reports, so one comparison checks which
        // prompts came and in what order.
        log.push_back("ask");
        return answer;
    }
    void ReportSaveFailure(const std::string& path) override { log.push_back("save " + path); }
    void ReportLoadFailure(const std::string& path) override { log.push_back("load " + path); }
};

class WorldMapFile : public testing::Test {
protected:
    void SetUp() override
    {
        m_Saved = std::filesystem::current_path();
        std::filesystem::current_path(TestDir());
        std::filesystem::create_directories("data");
        Prepare();
    }
    // The file holds the default map; memory has one cell changed.
    void Prepare()
    {
        prompts.log.clear();
        ASSERT_TRUE(onDisk.SaveFile(ProjectPath(PathWorldMap)));
        // Starting from the saved map keeps cell (1, 1) as the only difference: 6 in memory, 0 on
        // disk.
        map = onDisk;
        map.SetChipAt(1, 1, 6);
        modified = 1;
    }
    void TearDown() override { std::filesystem::current_path(m_Saved); }

    cWorldMap onDisk;
    cWorldMap map;
    int32_t modified = 0;
    cPromptLog prompts;
    // It works on the fixture's own map, mark and prompts, so those members have to be declared,
    // and thereby constructed, before it.
    cWorldMapFile file{map, modified, prompts};

private:
    std::filesystem::path m_Saved;
};

}  // namespace

TEST_F(WorldMapFile, CloseFollowsTheAnswer)
{
    struct Case {
        eSaveAnswer answer;
        int closes;
        int32_t chipAfter;     // cell (1, 1) in memory after the close
        int32_t chipOnDisk;
        int32_t markAfter;
    } cases[] = {
        {eSaveAnswer::Yes, 1, 6, 6, 0},
        {eSaveAnswer::No, 1, 0, 0, 1},
        {eSaveAnswer::Cancel, 0, 6, 0, 1},
    };
    for (const Case& c : cases) {
        // The Yes case writes the changed map, so file, memory and mark are set up afresh for each
        // answer.
        Prepare();
        prompts.answer = c.answer;
        EXPECT_EQ(file.Close(), c.closes);
        EXPECT_EQ(map.ChipIndexAt(1, 1), c.chipAfter);
        cWorldMap read;
        ASSERT_TRUE(read.LoadFile(ProjectPath(PathWorldMap)));
        EXPECT_EQ(read.ChipIndexAt(1, 1), c.chipOnDisk);
        EXPECT_EQ(modified, c.markAfter);
    }
}

TEST_F(WorldMapFile, UnchangedMapClosesWithoutAQuestionAndReloads)
{
    modified = 0;
    EXPECT_EQ(file.Close(), 1);
    EXPECT_TRUE(prompts.log.empty());
    EXPECT_EQ(map.ChipIndexAt(1, 1), 0);
}

TEST_F(WorldMapFile, FailedWriteIsReportedKeepsTheMarkAndTheWindow)
{
    std::filesystem::remove("data/WorldMap.dat");
    std::filesystem::create_directories("data/WorldMap.dat");
    EXPECT_EQ(file.Save(), 0);
    EXPECT_EQ(modified, 1);
    ASSERT_EQ(prompts.log.size(), 1u);
    EXPECT_EQ(prompts.log[0], "save data\\WorldMap.dat");

    prompts.log.clear();
    // The default answer is Yes. The save fails, so Close refuses and the unsaved cell is not lost
    // to a reload.
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(prompts.log, (std::vector<std::string>{"ask", "save data\\WorldMap.dat"}));
    EXPECT_EQ(map.ChipIndexAt(1, 1), 6);
}

TEST_F(WorldMapFile, FailedReloadIsReportedAndKeepsTheMap)
{
    std::filesystem::remove("data/WorldMap.dat");
    prompts.answer = eSaveAnswer::No;
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(prompts.log, (std::vector<std::string>{"ask", "load data\\WorldMap.dat"}));
    EXPECT_EQ(map.ChipIndexAt(1, 1), 6);
}
