#pragma once
// A copy of a file written the way every data file is written: the target
// is replaced only once the copy is complete (SaveReplacing), so an earlier
// file of that name stays whole until then and is replaced, never in the way.
#include <string>

// False when the source cannot be read or the target cannot be written;
// the target is then as it was.
bool CopyFileReplacing(const char* from, const char* to);

// The same, without copying a byte where the file system allows it: the
// target becomes a second name (a hard link) of the source. That is as good
// as a copy for data files, which are only ever replaced, never written in
// place: the replace gives the source's name a new file and leaves the old
// bytes to the target. Otherwise, and for a read-only source, the bytes are
// copied. False when neither worked; the target is then as it was.
bool LinkOrCopyReplacing(const char* from, const char* to);
