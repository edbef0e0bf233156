#pragma once
// What the open-file dialog leaves in its buffer. One chosen file: its full
// path. Several (multiple selection): the folder, then each file name, every
// item ended by a zero byte and the list by an empty item.
#include <cstddef>
#include <string>
#include <vector>

// Appends the full path of every chosen file to list and returns how many.
// The walk never leaves the size bytes of buffer, ended or not.
int ParseOpenFileResult(const char* buffer, size_t size, std::vector<std::string>& list);

// folder joined with name by one backslash (a root such as "C:\" already
// ends with one).
std::string JoinFolderAndName(const std::string& folder, const std::string& name);
