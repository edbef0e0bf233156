#pragma once
// The command lines of the program's flow pages: the lookups go to the
// program's own documents (the database, the common palette, the current
// stage's palette and variable names, the common variable names).
#include "editor/flows/cmdline.h"

#include <string>

class cEdCommand;

cCmdLineContext ProgramCmdLineContext();

// Row texts of the command lists, as a list control takes them: a character
// flow's, and an item's command list.
void CharaCmdRowText(std::string& text, unsigned row, const cEdCommand* command);
void ItemCmdRowText(std::string& text, unsigned row, const cEdCommand* command);
