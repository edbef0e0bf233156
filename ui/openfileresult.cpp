/*
 * Splits the buffer of a file dialog into its zero-ended items and appends full paths to the
 * caller's list, leaving earlier entries in place.
 */
#include "ui/openfileresult.h"

#include "base/sjis.h"
#include "base/strutil.h"

#include <cstring>

std::string JoinFolderAndName(const std::string& folder, const std::string& name)
{
    // A Shift-JIS trail byte can equal a backslash, so the search must go by characters, not
    // bytes.
    int last = FindLastSjisChar(folder.c_str(), '\\');
    if (last >= 0 && static_cast<size_t>(last) + 1 == folder.size())
        return folder + name;
    return Format("%s\\%s", folder.c_str(), name.c_str());
}

int ParseOpenFileResult(const char* buffer, size_t size, std::vector<std::string>& list)
{
    std::vector<std::string> items;
    size_t pos = 0;
    while (pos < size && buffer[pos] != 0) {
        size_t length = strnlen(buffer + pos, size - pos);
        items.emplace_back(buffer + pos, length);
        pos += length + 1;
    }
    if (items.empty())
        return 0;
    if (items.size() == 1) {
        list.push_back(items[0]);
        return 1;
    }
    for (size_t i = 1; i < items.size(); ++i)
        list.push_back(JoinFolderAndName(items[0], items[i]));
    // The folder is not counted: a folder, a.txt and b.txt give 2.
    return static_cast<int>(items.size() - 1);
}
