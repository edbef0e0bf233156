/*
 * Works out the paths of the bitmap conversion tool and takes one file through the conversion.
 * ConvertBitmap opens the input, has ReadConvFile check and load it, converts the bytes in memory,
 * closes the input and only then writes the output. Input and output may therefore be the same
 * path. Each failure is shown to the user and ends in a return of 0.
 */
#include "editor/stage/bitmapconvfiles.h"

#include "base/datastream.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/sjis.h"
#include "editor/shared/savefailure.h"
#include "ui/messagebox.h"

#include <algorithm>
#include <cstdio>
#include <new>

const char* const ConvLoadFailedText = "%s のロードに失敗！";
const char* const ConvNotEightBitText = "%s は256色ではありません！";
const char* const ConvOpenFailedText = "%s のオープンに失敗！";

namespace {

// The whole file when its headers describe one the tool takes; otherwise the
// reason, with nothing read beyond the headers.
eConvRead ReadConvFile(FILE* f, std::vector<uint8_t>& bytes)
{
    uint8_t head[ConvHeaderBytes];
    if (fread(head, 1, sizeof head, f) != sizeof head)
        return eConvRead::Unreadable;
    if (fseek(f, 0, SEEK_END) != 0)
        return eConvRead::Unreadable;
    const long fileSize = ftell(f);
    // The seek back puts the position right after the headers, where the second fread goes on.
    if (fileSize < 0 || fseek(f, ConvHeaderBytes, SEEK_SET) != 0)
        return eConvRead::Unreadable;
    sConvLayout layout;
    const eConvRead check = CheckConvHeaders(head, sizeof head, static_cast<uint64_t>(fileSize), layout);
    if (check != eConvRead::Ok)
        return check;
    // The check has held fileBytes to the real file size, so a damaged header cannot ask for more
    // memory than the file is long.
    bytes.resize(static_cast<size_t>(layout.fileBytes));
    std::copy(head, head + ConvHeaderBytes, bytes.begin());
    const size_t rest = bytes.size() - ConvHeaderBytes;
    if (fread(bytes.data() + ConvHeaderBytes, 1, rest, f) != rest)
        return eConvRead::Unreadable;
    return eConvRead::Ok;
}

}

std::string ConvOutputPath(const std::string& input, bool inPlace, const std::string& folder)
{
    if (inPlace)
        return input;
    // The search knows Shift-JIS because the second byte of a two-byte character can have the
    // value of a backslash. The part kept begins at the backslash: "a\b.bmp" with the folder "out"
    // gives "out\b.bmp".
    const int slash = FindLastSjisChar(input.c_str(), '\\');
    return folder + (slash < 0 ? input : input.substr(static_cast<size_t>(slash)));
}

std::vector<std::string> DroppedBitmapPaths(const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    // Taken by value, since StrMakePathRelative rewrites the name in place.
    for (std::string name : names) {
        if (!StrMakePathRelative(name))
            continue;
        // Folders are tested first, so a folder whose own name ends in ".bmp" is searched and not
        // listed as a file.
        if (Platform().DirExists(name.c_str()))
            FindFilesByExt(paths, name.c_str(), "bmp");
        else if (HasFileExt(name.c_str(), "bmp"))
            paths.push_back(name);
    }
    return paths;
}

int ConvertBitmap(const char* output, const char* input, const sBitmapConvSettings& settings,
                  const PaletteEntry second[BmpPaletteSize], const PaletteEntry project[BmpPaletteSize])
{
    FILE* f = Platform().OpenFile(input, "rb");
    if (!f) {
        ErrorMessage(ConvLoadFailedText, input);
        return 0;
    }
    std::vector<uint8_t> converted;
    eConvRead read;
    try {
        std::vector<uint8_t> bytes;
        read = ReadConvFile(f, bytes);
        // bytes holds exactly the headers and size that ReadConvFile has just accepted, so the
        // same check inside ConvertBitmapBytes passes again and its result needs no look.
        if (read == eConvRead::Ok)
            ConvertBitmapBytes(bytes.data(), bytes.size(), settings, second, project, converted);
    } catch (const std::bad_alloc&) {
        fclose(f);
        OutOfMemory();
        return 0;
    }
    // Closed before the write, which may replace this very file.
    fclose(f);
    if (read != eConvRead::Ok) {
        ErrorMessage(read == eConvRead::NotEightBit ? ConvNotEightBitText : ConvLoadFailedText, input);
        return 0;
    }
    if (!WriteWholeFile(output, converted.data(), converted.size())) {
        ShowErrorBox(SaveFailureMessage(ConvOpenFailedText, output));
        return 0;
    }
    return 1;
}
