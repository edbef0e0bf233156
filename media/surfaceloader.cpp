#include "media/surfaceloader.h"

#include "media/bmpfile.h"
#include "media/editorpalette.h"
#include "base/platform.h"
#include "base/strutil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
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

// The bytes of a file, in memory that nothing clears first: the file's
// bytes are copied over every one of them.
struct cFileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
};

// Reads the whole file, refusing one larger than any acceptable image
// without reading it all. Read straight into memory that grows as needed
// (no size is asked of the file: on some systems that costs more than the
// read of a sheet).
bool ReadBmpBytes(const char* path, cFileBytes& bytes)
{
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return false;
    constexpr size_t FirstCapacity = size_t{1} << 19;
    size_t capacity = FirstCapacity;
    bytes.data.reset(new (std::nothrow) uint8_t[capacity]);
    bytes.size = 0;
    bool ok = bytes.data != nullptr;
    while (ok) {
        const size_t n = fread(bytes.data.get() + bytes.size, 1, capacity - bytes.size, f);
        bytes.size += n;
        if (static_cast<int64_t>(bytes.size) > MaxBmpFileBytes) {
            ok = false;
            break;
        }
        if (bytes.size < capacity)
            break;
        // Full: the file may go on.
        capacity *= 2;
        std::unique_ptr<uint8_t[]> larger(new (std::nothrow) uint8_t[capacity]);
        if (!larger) {
            ok = false;
            break;
        }
        memcpy(larger.get(), bytes.data.get(), bytes.size);
        bytes.data = std::move(larger);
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
    // colour table is not used. Every byte of both planes is written below.
    if (!store.CreateBlankPlanes(info.width, info.height, info.bitCount, desc.mask != 0))
        return eSurfaceLoad::CannotCreate;
    PixelPlane image = store.ImagePlane();
    if (image.IsEmpty() || image.width != info.width || image.height != info.height ||
        image.bitCount != info.bitCount || image.pitch < DibRowBytes(info.width, info.bitCount))
        return eSurfaceLoad::CannotCreate;
    const PixelPlane mask = desc.mask ? store.MaskPlane() : PixelPlane();
    // Each row is finished while it is at hand: copied, mirrored left-right,
    // masked and blackened. A top-bottom mirroring needs the whole image
    // first. An 8-bit image keeps its indices: its transparent index shows
    // black through the colour table.
    const bool byRows = desc.mirrorHeight <= 0;
    auto finishRow = [&](int32_t y) {
        if (desc.mask)
            BuildMaskRow(image, mask, y, KeyIndex8, MaskIndex8, KeyColour24);
        BlackenKeyColourRow(image, y, KeyColour24);
    };
    const size_t rowBytes = static_cast<size_t>(info.width) * static_cast<size_t>(info.bitCount / 8);
    const uint8_t* rows = data + info.pixelOffset;
    for (int32_t y = 0; y < info.height; ++y) {
        // The file holds the bottom row first.
        uint8_t* dst = image.Row(y);
        memcpy(dst, rows + info.fileRowBytes * (info.height - 1 - y), rowBytes);
        memset(dst + rowBytes, 0, static_cast<size_t>(image.pitch) - rowBytes);
        if (byRows) {
            MirrorRowCells(image, y, desc.mirrorWidth);
            finishRow(y);
        }
    }
    if (!byRows) {
        MirrorCells(image, desc.mirrorWidth, desc.mirrorHeight);
        for (int32_t y = 0; y < info.height; ++y)
            finishRow(y);
    }
    return eSurfaceLoad::Ok;
}

bool MirrorsOf(const SurfaceDesc& desc, const SurfaceDesc& from)
{
    return strncmp(desc.path, from.path, sizeof desc.path) == 0 && DescPath(desc) != EmptySurfacePath &&
        (desc.mask != 0) == (from.mask != 0) && from.mirrorWidth <= 0 && from.mirrorHeight <= 0;
}

bool CopySurfaceMirrored(iSurfaceStore& store, const PixelPlane& image, const PixelPlane& mask,
    const SurfaceDesc& desc)
{
    const bool withMask = desc.mask != 0 && !mask.IsEmpty();
    if (image.IsEmpty() || !store.CreateBlankPlanes(image.width, image.height, image.bitCount, withMask))
        return false;
    const PixelPlane to = store.ImagePlane();
    const PixelPlane toMask = withMask ? store.MaskPlane() : PixelPlane();
    if (to.IsEmpty() || to.width != image.width || to.height != image.height || to.bitCount != image.bitCount ||
        to.pitch != image.pitch || (withMask && (toMask.IsEmpty() || toMask.pitch != mask.pitch)))
        return false;
    if (desc.mirrorHeight <= 0) {
        // Left-right only: each row mirrored on its way.
        CopyPlaneMirrored(to, image, desc.mirrorWidth);
        if (withMask)
            CopyPlaneMirrored(toMask, mask, desc.mirrorWidth);
        return true;
    }
    memcpy(to.bits, image.bits, static_cast<size_t>(image.pitch) * static_cast<size_t>(image.height));
    MirrorCells(to, desc.mirrorWidth, desc.mirrorHeight);
    if (withMask) {
        const int32_t rows = std::min(mask.height, toMask.height);
        memcpy(toMask.bits, mask.bits, static_cast<size_t>(mask.pitch) * static_cast<size_t>(rows));
        MirrorCells(toMask, desc.mirrorWidth, desc.mirrorHeight);
    }
    return true;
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
    cFileBytes bytes;
    if (!ReadBmpBytes(path.c_str(), bytes)) {
        ShowError(TextCannotRead, path);
        return false;
    }
    int32_t bitCount = 0;
    switch (DecodeSurfaceBmp(store, bytes.data.get(), bytes.size, desc, bitCount)) {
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
