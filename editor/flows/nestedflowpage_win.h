#pragma once
// The flows of an item's flow-change command are edited on the character
// flow page, which belongs to the entry editors above the flow editors. The
// flow-change dialog calls this function; the character flow page defines it
// (editor/entries/charaflowpage_win.cpp), so no include runs upward.
class cEntryEditContext;
class cWindow;
class cWindowManager;

// Runs the flow page modally on the flows of context.nested (its flows must
// be set). IDOK when they were written back, else 0.
int RunNestedFlowPage(cWindow* parent, cWindowManager* manager, const cEntryEditContext& context);
