#pragma once
// The files of the bitmap conversion tool: which paths a drop adds to its
// list, where each converted file goes, and the conversion of one file with
// its messages.
#include "editor/stage/bitmapconvert.h"

#include <string>
#include <vector>

extern const char* const ConvLoadFailedText;    // "%s のロードに失敗！"
extern const char* const ConvNotEightBitText;   // "%s は256色ではありません！"
extern const char* const ConvOpenFailedText;    // "%s のオープンに失敗！"

// The output path of an input: the input itself when converting in place;
// otherwise the output folder followed by the input's file name with the
// backslash before it (an input without a backslash is appended whole).
std::string ConvOutputPath(const std::string& input, bool inPlace, const std::string& folder);

// The paths that dropped names stand for, in drop order: each name made
// relative to the project folder (one that cannot be is skipped); a folder
// gives its "*.bmp" files (not those of its sub-folders), a file itself when
// its extension is exactly "bmp".
std::vector<std::string> DroppedBitmapPaths(const std::vector<std::string>& names);

// Converts input into output (the same path converts in place): 1, or 0
// after the failure was shown. The target is replaced only by a whole file.
int ConvertBitmap(const char* output, const char* input, const sBitmapConvSettings& settings,
                  const PaletteEntry second[BmpPaletteSize], const PaletteEntry project[BmpPaletteSize]);
