#pragma once
// The one way a data file is written. The bytes go into a temporary file
// beside the target (in its folder, so that the final step is a rename on one
// volume); the temporary file is flushed to the disk and closed, and only
// when every step succeeded does it replace the target in one step. A failed
// or interrupted save therefore leaves the target as it was, never truncated
// or empty, even after a power cut.
//
// The temporary file of "data\stg4\a.stg4_693" is "data\stg4\~a_stg4_693.tv4tmp":
// "~", the target's name with its dots made underscores, and TempFileExt.
// Without the target's extension no file filter or listing of the editor
// ("*.stg4_*", "*.plt4", "*.bmp") takes it for a file of its kind, and the
// pattern is exact enough for start-up to remove what killed saves left.
#include "base/datastream.h"

#include <functional>
#include <string>

constexpr const char* TempFileExt = "tv4tmp";

// The temporary file of a save of path.
std::string TempFilePath(const char* path);
// True for the name or path of a temporary file of a save, which no load or
// listing takes: of the pattern above, or of the one earlier builds used
// (the target's name followed by "~tmp").
bool IsTempFilePath(const std::string& path);

// What a save came to: whether the target was replaced, and the name in the
// way of its temporary file that stopped it, when one did: a leftover that
// could not be removed, or a name made there before the new file was.
struct sSaveResult {
    bool saved = false;
    std::string obstacle;
    explicit operator bool() const { return saved; }
};

// write puts the file's bytes into a stream onto the temporary file and
// returns false to abandon the save. Not saved when write did, or when a file
// step failed: the target is then untouched and the temporary file removed.
// A temporary file left by an earlier save that was killed is removed, never
// written into; when it cannot be removed, or another name takes its place
// before the new file is made, the save fails and names it.
sSaveResult SaveReplacing(const char* path, const std::function<bool(cOutStream&)>& write);

// The leftover temporary file that stops every save of path, asked after a
// save of path failed: its temporary name, when something is still there
// under it (a failed save removes its own temporary file), else empty. For
// reports far from the save, which only learn that it failed.
std::string SaveObstacle(const char* path);

// Removes a temporary file that a killed save left by its own name, never
// through it (RemoveOwnFile: a link loses only itself, a folder or a name
// that cannot be looked at stays). One of the exact
// pattern above that is read-only (copied from read-only media) first loses
// that attribute; no other file ever does. True when the name is gone.
bool RemoveLeftoverTempFile(const std::string& path);

// Removes the temporary files of saves from a folder (a killed save leaves
// its own behind); nothing else is touched, no sub-folder either. The number
// removed.
int RemoveTempFiles(const char* folder);
// The same in the sub-folders of a folder at every depth, for the saves
// that write beside a file wherever the author keeps it; only names of this
// build's exact pattern go there. No link to a folder is followed, which is
// what ends the walk (as RemoveOwnTree's): it goes down a tree, with no
// depth bound that could leave a leftover deep down. The folder itself is
// left to RemoveTempFiles.
int RemoveTempFilesBelow(const char* folder);
