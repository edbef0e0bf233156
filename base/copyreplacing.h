#pragma once
// A copy of a file written the way every data file is written: the target
// is replaced only once the copy is complete (SaveReplacing), so an earlier
// file of that name stays whole until then and is replaced, never in the way.
#include <string>

// False when the source cannot be read or the target cannot be written;
// the target is then as it was.
bool CopyFileReplacing(const char* from, const char* to);
