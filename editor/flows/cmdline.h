#pragma once
// The one-line text of a flow command in a command list: its time, " ◆ ",
// its name, " ◆" and a summary of its parameters, so that a flow reads
// without opening the dialogs. One formatter per command; a list picks its
// formatters from the table of its kind of flow.
#include "editor/flows/cmdlinecontext.h"

#include <string>

class cEdCommand;

using CmdLineFormatter = void (*)(std::string& text, const cEdCommand& command, const cCmdLineContext& context);

struct sCmdLineTable {
    const CmdLineFormatter* formatters;
    int count;
};

// Character flows: entry n formats catalogue command n (1 to 36).
extern const sCmdLineTable CharaCmdLineTable;
// Item command lists: entry 1 "フローの変更", entries 2 to 21 the catalogue
// commands of the same names.
extern const sCmdLineTable ItemCmdLineTable;

// Replaces text with the command's line. A command whose group and number
// name no command, or that has no formatter in the table, gives an empty line.
void FormatCmdLine(std::string& text, const cEdCommand& command, const sCmdLineTable& table,
                   const cCmdLineContext& context);

// A derived time with one decimal, rounded as printf's "%0.1lf" rounds the
// exact binary value (ties to even), whatever the C library.
std::string OneDecimal(double value);
