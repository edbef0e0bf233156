/*
 * Formats command rows for the two kinds of list; they differ only in the line table used.
 */
#include "editor/flows/programcmdline_win.h"

#include "app/appobjects_win.h"

// Holds pointers to the program's global objects, not copies, so a context built for each row
// shows their present contents.
cCmdLineContext ProgramCmdLineContext()
{
    cCmdLineContext context;
    context.database = &Database;
    context.commonPalette = &CommonPalette;
    context.stagePalette = &Stage;
    context.commonVars = &CommonVarNames;
    context.stageVars = &Stage.m_VarNameList;
    return context;
}

void CharaCmdRowText(std::string& text, unsigned, const cEdCommand* command)
{
    if (command)
        FormatCmdLine(text, *command, CharaCmdLineTable, ProgramCmdLineContext());
    else
        text.clear();
}

// A null command clears the text, so nothing remains from an earlier row.
void ItemCmdRowText(std::string& text, unsigned, const cEdCommand* command)
{
    if (command)
        FormatCmdLine(text, *command, ItemCmdLineTable, ProgramCmdLineContext());
    else
        text.clear();
}
