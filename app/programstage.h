#pragma once
// The stage document as start-up, the project load and the application
// window see it: the program's one stage (a global object of the program;
// tests and tools get a stage of their own on first use).
#include <string>

class cStage;

cStage& ProgramStage();
void SetProgramStage(cStage* stage);

// The bitmap file of the stage's first background layer (empty when it has none).
std::string StageBackgroundFile();
// The damaged-stage recovery followed by the load of a stage file; 1 when loaded.
int RecoverAndLoadStage(const char* path);
// An empty stage of the given size.
void ResetStage(int width, int height);
// The values the undo buffers are sized by.
int StageUndoCount();
int StageRowPitch();
int StageHeight();
