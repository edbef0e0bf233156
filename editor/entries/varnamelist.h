#pragma once
// The rows of a combo over common or stage variables: "001 name" for
// variables 1 to the last (variable 0 stands for "none" and is not listed),
// so the combo stores its position plus one.
#include "base/containers.h"

#include <string>

class cVarName;

void MakeVarNameList(cVector<std::string>& out, const cVector<cVarName>* names);
