#pragma once
// The text of a log file with line ends as "\n": the Windows build writes
// the logs in text mode.
#include "support/recorder.h"

#include <string>

inline std::string ReadLogText(const std::string& path)
{
    std::string text = ReadFileText(path);
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}
