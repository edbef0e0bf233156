#pragma once
// Opening a stage file as the stage editor's Open command and the project
// load do it: the recovery of a damaged file first, then the read.
#include <cstdint>

class cStage;
class cStageRelease;

// Reads a stage file into a stage, synchronously, on the calling thread
// (the worker thread's body). The file is read into a stage of its own and
// handed over only when the read succeeded, so that a damaged file or a
// stop request leaves the stage as it was; a stop of the worker is seen
// between cell records. 1 on success.
int32_t LoadStageFile(cStage& stage, const char* path);

// The Open command's load: recovery (its check of the backup on the worker
// thread too), then LoadStageFile on the worker thread while the
// user-interface thread dispatches nothing. A failure is
// reported with StageReadFailedText; a load stopped because the program is
// closing is not. 1 when the stage was loaded. The stage it replaces, and
// the backup it checked, go to the release, which frees them on a thread of
// its own.
int32_t LoadStageThreaded(cStage& stage, const char* path, cStageRelease& release);

// "ステージファイル %s の読み込みに失敗しました！" with the path: a stage file
// that cannot be read, whether the author chose it or start-up reopens it.
extern const char* const StageReadFailedText;
