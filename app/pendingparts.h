#pragma once
// Stand-ins for the parts of the program that start-up, the project load and
// shut-down call but that are not built yet: the stage document. Each function is the one place where its part plugs in;
// until then it reports success and changes nothing, so the editor starts on
// a project folder without those files.
#include <string>

// The stage document: the bitmap file of its first background layer (empty
// when it has none), the damaged-stage recovery followed by the load of a
// stage file (until the document exists: whether the file is there), the
// reset to an empty stage of the given size, and the values the undo
// buffers are sized by.
std::string StageBackgroundFile();
int RecoverAndLoadStage(const char* path);
void ResetStage(int width, int height);
int StageUndoCount();
int StageRowPitch();
int StageHeight();
