#include "media/surfaceloader.h"

#include "media/bmpfile.h"
#include "media/editorpalette.h"
#include "base/platform.h"
#include "base/strutil.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const CaptionError = "エラー";
const char* const TextCannotRead = "%s が読み込めません！";
const char* const TextUnsupported = "%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。";

std::string DescPath(const SurfaceDesc& desc)
{
    return std::string(desc.path, strnlen(desc.path, sizeof desc.path));
}

void ShowError(const char* format, const std::string& path)
{
    Platform().ShowMessage(Format(format, path.c_str()), CaptionError);
}

// Reads the whole file, refusing one larger than any acceptable image
// without reading it all.
bool ReadBmpBytes(const char* path, std::vector<uint8_t>& bytes)
{
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return false;
    bytes.clear();
    uint8_t buf[65536];
    size_t n;
    bool ok = true;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        if (static_cast<int64_t>(bytes.size() + n) > MaxBmpFileBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    if (ferror(f))
        ok = false;
    fclose(f);
    return ok;
}

}

SurfaceDesc MakeSurfaceDesc(const char* path, int32_t emptyBits, int32_t mask, int32_t mirrorWidth,
    int32_t mirrorHeight, int32_t width, int32_t height)
{
    SurfaceDesc desc{};
    CopyToBuffer(desc.path, sizeof desc.path, path ? path : "");
    desc.emptyBits = emptyBits;
    desc.mask = mask;
    desc.mirrorWidth = mirrorWidth;
    desc.mirrorHeight = mirrorHeight;
    desc.width = width;
    desc.height = height;
    return desc;
}

eSurfaceLoad DecodeSurfaceBmp(iSurfaceStore& store, const uint8_t* data, size_t size, const SurfaceDesc& desc,
    int32_t& bitCount)
{
    bitCount = 0;
    BmpInfo info;
    eBmpStatus status = ParseBmpImage(data, size, info);
    if (info.headerSize)
        bitCount = info.bitCount;
    if (status == eBmpStatus::Unreadable)
        return eSurfaceLoad::Unreadable;
    if (status == eBmpStatus::Unsupported)
        return eSurfaceLoad::Unsupported;
    // 8-bit pixels are indices into the editor palette; the file's own
    // colour table is not used.
    if (!store.CreatePlanes(info.width, info.height, info.bitCount, desc.mask != 0))
        return eSurfaceLoad::CannotCreate;
    PixelPlane image = store.ImagePlane();
    if (image.IsEmpty() || image.width != info.width || image.height != info.height ||
        image.bitCount != info.bitCount || image.pitch < DibRowBytes(info.width, info.bitCount))
        return eSurfaceLoad::CannotCreate;
    CopyBmpRowsTopDown(info, data, image.bits, image.pitch);
    MirrorCells(image, desc.mirrorWidth, desc.mirrorHeight);
    if (desc.mask)
        BuildMask(image, store.MaskPlane(), KeyIndex8, MaskIndex8, KeyColour24);
    // An 8-bit image keeps its indices: its transparent index shows black
    // through the colour table.
    BlackenKeyColour(image, KeyColour24);
    return eSurfaceLoad::Ok;
}

bool LoadSurface(iSurfaceStore& store, const SurfaceDesc& desc)
{
    std::string path = DescPath(desc);
    if (path == EmptySurfacePath) {
        if (!store.CreatePlanes(desc.width, desc.height, desc.emptyBits, desc.mask != 0)) {
            ShowError(TextCannotRead, path);
            return false;
        }
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!ReadBmpBytes(path.c_str(), bytes)) {
        ShowError(TextCannotRead, path);
        return false;
    }
    int32_t bitCount = 0;
    switch (DecodeSurfaceBmp(store, bytes.data(), bytes.size(), desc, bitCount)) {
    case eSurfaceLoad::Ok:
        return true;
    case eSurfaceLoad::Unreadable:
        ShowError(TextCannotRead, path);
        return false;
    case eSurfaceLoad::Unsupported:
        ShowError(TextUnsupported, path);
        return false;
    case eSurfaceLoad::CannotCreate:
        if (bitCount == 8)
            ShowError(TextCannotRead, path);
        return false;
    }
    return false;
}
