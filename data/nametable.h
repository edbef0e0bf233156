#pragma once
// Name lists are arrays of Shift-JIS strings ended by an empty string; a
// stored value is a position in the list.

// Number of names before the terminating empty string.
inline int NameCount(const char* const* names)
{
    int n = 0;
    while (names[n] && names[n][0])
        ++n;
    return n;
}

// The name at a position, or the empty string for a position outside the list.
inline const char* NameAt(const char* const* names, int position)
{
    if (position < 0 || position >= NameCount(names))
        return "";
    return names[position];
}
