#pragma once
// The rows of a variable list beside a rename button: "N name" for the
// common (scope 0) or the open stage's (scope 1) variables 1 to the last.
#include "base/containers.h"

#include <string>

void MakeCmdVarRows(cVector<std::string>& rows, int scope);
