#include "editor/shared/savefailure.h"

#include "tests/support/namekindanswers.h"

#include <gtest/gtest.h>

// The line under a failed save names what is at the save's temporary name,
// as the system's look finds it, and where that alone does not tell the
// author what to do, says it: a link is removed as itself, and a name the
// program may not look at asks for the permission to be checked. Nothing
// there, no line; a name gone between the looks is named without a kind.
TEST(SaveFailure, TheLineUnderTheFailureSaysWhatIsAtTheTemporaryName)
{
    const char* const failed = "data\\System.dat の保存に失敗しました！";
    const struct {
        const char* what;
        std::vector<eNameKind> looks;
        const char* line;
    } cases[] = {
        {"nothing", {eNameKind::Missing}, ""},
        {"a file", {eNameKind::File}, "一時ファイルの名前 data\\~System_dat.tv4tmp にあるファイルを削除できません！"},
        {"a second name of a file", {eNameKind::SecondName},
         "一時ファイルの名前 data\\~System_dat.tv4tmp にあるファイルを削除できません！"},
        {"a folder", {eNameKind::Folder}, "一時ファイルの名前 data\\~System_dat.tv4tmp にあるフォルダを削除できません！"},
        {"a link", {eNameKind::Link},
         "一時ファイルの名前 data\\~System_dat.tv4tmp にあるリンクを削除できません！"
         "リンク先ではなくリンクそのものを削除してください！"},
        {"a name that may not be looked at", {eNameKind::Unreadable},
         "一時ファイルの名前 data\\~System_dat.tv4tmp にあるものを調べる権限がありません！"
         "アクセス許可を確認してください！"},
        {"gone between the looks", {eNameKind::Link, eNameKind::Missing},
         "一時ファイルの名前 data\\~System_dat.tv4tmp を削除できません！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cNameKindAnswers platform("data\\~System_dat.tv4tmp", c.looks);
        SetPlatform(&platform);
        EXPECT_EQ(SaveFailureMessage(SaveFailureText, "data\\System.dat"),
                  std::string(failed) + (*c.line ? std::string("\n") + c.line : std::string()));
        SetPlatform(&Recorder());
    }
}
