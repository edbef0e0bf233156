#pragma once
// The one way a data file is written. The bytes go into a temporary file
// beside the target (the target's name plus TempFileSuffix, so that the
// final step is a rename on one volume); the temporary file is flushed and
// closed, and only when every step succeeded does it replace the target in
// one step. A failed or interrupted save therefore leaves the target as it
// was, never truncated or empty.
#include "base/datastream.h"

#include <functional>
#include <string>

constexpr const char* TempFileSuffix = "~tmp";

// The temporary file of a save of path.
std::string TempFilePath(const char* path);
// True for the name of a temporary file, which no load or listing takes.
bool IsTempFilePath(const std::string& path);

// write puts the file's bytes into a stream onto the temporary file and
// returns false to abandon the save. False when write did, or when a file
// step failed: the target is then untouched and the temporary file removed.
// A temporary file left by an earlier save that was killed is replaced.
bool SaveReplacing(const char* path, const std::function<bool(cOutStream&)>& write);
