#pragma once
// Recovery of a stage file whose write was interrupted. A stage file of
// version 174 or later ends with an end marker; saving a stage first keeps
// the previous file in data\work\ and deletes that copy once the new file is
// complete, or once the save failed. So a file without its marker next to a
// copy in data\work\ is the remains of an interrupted save, and the copy is
// the last good state.
#include "base/worker.h"

#include <cstdint>
#include <functional>

// The last four bytes of every complete stage file.
constexpr int32_t StageEndMarker = 0x075BCD15;
// The first version whose files are checked for the marker (files of
// version 173 carry it but are never examined).
constexpr uint32_t FirstCheckedStageVersion = 174;

enum class eStageRecovery {
    Intact,     // nothing to do: no file, an older version, or the marker is there
    NoBackup,   // damaged, but no copy in the work folder; the file stays as it is
    Recovered,  // the copy replaced the damaged file, which is kept in the work folder
    BadCopy,    // the copy does not read as a stage (empty or damaged itself); nothing moved
    Failed,     // a step failed; what was there before is left in place
    Stopped     // the program is closing: nothing moved and nothing was said
};

// Name of the damaged file once it is kept aside, next to the copy.
extern const char* const DamagedStageSuffix;   // ".damaged"

// True when a stage file is there and complete: of a checked version and
// ending with its end marker.
bool StageFileIsWhole(const char* path);

// Reads a file as a stage, to see whether it is one, and lets the stage go:
// Loaded or Failed, or Quit when the program is closing meanwhile.
using StageFileCheck = std::function<eWorkerLoad(const char* path)>;
// The check on the calling thread.
eWorkerLoad ReadsAsStage(const char* path);

// Checks a stage file (a path relative to the project folder, as the editor
// keeps it, with or without the leading ".\") and puts the backup copy in its
// place when the file lacks its end marker. The copy must have its own end
// marker and read as a stage (check) before it replaces anything: a damaged
// file may well read, and a damaged copy in its place would lose it. The
// damaged file is kept in data\work\ under its name plus DamagedStageSuffix,
// and the copy replaces it in one step, so that a stage file is there at
// every instant; when the copy cannot come in, the damaged file stays where
// it was. A copy under a name that is a link is never moved: its bytes
// replace the damaged file, and nothing where the link leads changes. An
// earlier file of the aside name goes as itself, never through a link
// (RemoveOwnFile), and the aside is never left read-only, so that it cannot
// stop a later recovery. The author is told of a recovery, of a copy
// that cannot serve and of a failed step, with the files it concerns.
eStageRecovery RecoverStageFile(const char* path, const StageFileCheck& check = ReadsAsStage);
