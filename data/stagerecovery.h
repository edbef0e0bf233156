#pragma once
// Recovery of a stage file whose write was interrupted. A stage file of
// version 174 or later ends with an end marker; saving a stage first keeps
// the previous file in data\work\ and deletes that copy once the new file is
// complete, or once the save failed. So a file without its marker next to a
// copy in data\work\ is the remains of an interrupted save, and the copy is
// the last good state.
#include <cstdint>

// The last four bytes of every complete stage file.
constexpr int32_t StageEndMarker = 0x075BCD15;
// The first version whose files are checked for the marker (files of
// version 173 carry it but are never examined).
constexpr uint32_t FirstCheckedStageVersion = 174;

enum class eStageRecovery {
    Intact,     // nothing to do: no file, an older version, or the marker is there
    NoBackup,   // damaged, but no copy in the work folder; the file stays as it is
    Recovered,  // the copy replaced the damaged file, which is kept in the work folder
    Failed      // a step failed; what was there before is left in place
};

// Name of the damaged file once it is kept aside, next to the copy.
extern const char* const DamagedStageSuffix;   // ".damaged"

// Checks a stage file (a path relative to the project folder, as the editor
// keeps it, with or without the leading ".\") and puts the backup copy in its
// place when the file lacks its end marker. The damaged file is moved to
// data\work\ under its name plus DamagedStageSuffix, never deleted before the
// copy is in place; when the copy cannot be moved in, the damaged file goes
// back. The author is told of a recovery and of a failed step.
eStageRecovery RecoverStageFile(const char* path);
