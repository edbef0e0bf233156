/*
 * Looks up the kind in a table and puts the place into the text of its row. A kind without a row,
 * such as Missing, falls through to the text that names no kind.
 */
#include "base/nameintheway.h"

#include "base/strutil.h"

namespace {

const char* const FileText = "%s にあるファイルを削除できません！";
const char* const FolderText = "%s にあるフォルダを削除できません！";
// Removed by name, a link may take what it leads to along.
const char* const LinkText = "%s にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！";
const char* const UnreadableText = "%s にあるものを調べる権限がありません！アクセス許可を確認してください！";
const char* const GoneText = "%s を削除できません！";

const struct {
    eNameKind kind;
    // Each text holds exactly one %s, for place is the only argument Format is given.
    const char* text;
} KindTexts[] = {
    {eNameKind::File, FileText},
    {eNameKind::SecondName, FileText},
    {eNameKind::Folder, FolderText},
    {eNameKind::Link, LinkText},
    {eNameKind::Unreadable, UnreadableText},
};

}

std::string NameInTheWayText(const std::string& place, eNameKind kind)
{
    for (const auto& row : KindTexts)
        if (row.kind == kind)
            return Format(row.text, place.c_str());
    return Format(GoneText, place.c_str());
}
