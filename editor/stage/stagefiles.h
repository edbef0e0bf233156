#pragma once
// What the stage document commands do to files: so that what they decide to
// write, copy, move and delete can be followed without a disk. Paths are as
// the editor keeps them, relative to the project folder where possible.
#include <string>

class iStageFiles {
public:
    virtual ~iStageFiles() = default;

    virtual bool Exists(const std::string& path) = 0;
    // A copy that replaces a file of the target's name once it is complete
    // (a second name of the file where the file system allows it, which
    // serves as well: no file is ever written in place).
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    // A move, copying across drives, that does not replace an existing target.
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    // Removes the name itself: a link there goes only as the link, never
    // with what it leads to, or stays.
    virtual bool Remove(const std::string& path) = 0;
    // True when a stage file is there and complete (its end marker last).
    virtual bool IsWholeStage(const std::string& path) = 0;
    // The path relative to the project folder; false, with the path left as
    // it was, when there is none (another drive).
    virtual bool MakeRelative(std::string& path) = 0;

    // The documents. A write replaces its file only once the new one is
    // complete; false leaves the file as it was.
    virtual bool WriteStage(const std::string& path) = 0;
    virtual bool WriteStagePalette(const std::string& path) = 0;
    virtual bool WriteCommonPalette() = 0;
    // Reads a stage file into the stage: a damaged file is recovered from its
    // backup first, and the read runs on the worker thread. A file that
    // cannot be read is reported by the loader and leaves the stage as it was.
    virtual bool ReadStage(const std::string& path) = 0;
    // The stage palette from a palette file; false changes nothing and
    // reports nothing.
    virtual bool ReadStagePalette(const std::string& path) = 0;
};
