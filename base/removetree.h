#pragma once
// Removing what the program itself keeps in a project under a name of its
// own (a file put aside, a leftover copy of a folder), each name as itself.
// A name may be a link that an author, a checkout or a sync tool left there;
// removed by name, a link can take what it leads to along (it does under
// Wine), so a link only ever loses itself, and only where the platform can
// remove a link as such (RemoveLink); elsewhere it stays.

#include <string>

// Whether a read-only file of the program's own name loses the attribute to
// go (a copy put aside, a backup), or stays (a name an author's file may
// share).
enum class eReadOnlyFile { Clear, Keep };

// Removes a file, a second name of a file or a link under path; a folder
// stays, as does a name that cannot be looked at. A read-only file goes as
// readOnly says; a second name keeps the attribute, which is its file's. The
// name that stays, or empty when path is gone.
std::string RemoveOwnFile(const char* path, eReadOnlyFile readOnly = eReadOnlyFile::Clear);

// The same for a folder with everything in it, at every depth: links inside
// lose only themselves, and a folder holding a name that stays stays too, as
// does everything the failure did not concern. No link to a folder is
// followed, so the walk goes down a tree and ends without a depth bound (as
// RemoveTempFilesBelow's); a bound would leave a copy deeper than it half
// removed, a leftover in the way of every later copy. A folder whose path
// is too long to be listed stays and is named. The first name found that
// stays, or empty when path is gone.
std::string RemoveOwnTree(const char* path);
