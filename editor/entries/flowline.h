#pragma once
// The row text of a character's flow list: the number of commands, the
// group and the ID of the flow ("×3 a B"). The list puts the row number
// in front.
#include <string>

class cEdFlow;

// A group or ID outside its name table shows "?".
void FormatFlowLine(std::string& out, const cEdFlow& flow);

void FlowRowText(std::string& out, unsigned row, const cEdFlow* flow);
