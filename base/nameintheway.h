#pragma once
// The line of a box that names what is under a name standing in the
// program's way (a killed save's temporary file, a leftover copy of a folder
// that could not go, a name taken where a folder is to be made), as the
// system's look finds it. One table for every such box, so a name reads
// alike wherever it stops the program.
#include "base/platform.h"

#include <string>

// place is the name as the box puts it ("一時ファイルの名前 data\~x.tv4tmp", or
// the name alone), kind what the look found there. Where the kind alone does
// not tell the author what to do, the line says it: a link is removed as
// itself, and a name the program may not look at asks for the permission to
// be checked. A name gone between the failure and the look is named without
// a kind ("%s を削除できません！").
std::string NameInTheWayText(const std::string& place, eNameKind kind);
