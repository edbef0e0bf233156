#pragma once
// Loading a drawing surface from its descriptor: a BMP file, or an empty
// surface. The steps that touch pixels are portable; the surface itself (GDI
// bitmaps on Windows, plain memory in tests and tools) is behind
// iSurfaceStore.
#include "media/pixelplane.h"

#include <cstddef>
#include <cstdint>

// The load descriptor; also a row of the project's tile-sheet table.
struct SurfaceDesc {
    char path[260];        // file to load, or "E" for an empty surface
    int32_t emptyBits;     // bits per pixel of an empty surface
    int32_t mask;          // non-zero: give the surface a mask
    int32_t mirrorWidth;   // 0, or the width of the cells to mirror left-right
    int32_t mirrorHeight;  // 0, or the height of the cells to mirror top-bottom
    int32_t width;         // size of an empty surface
    int32_t height;
};

// Fills a descriptor; the path is cut to fit.
SurfaceDesc MakeSurfaceDesc(const char* path, int32_t emptyBits, int32_t mask, int32_t mirrorWidth = 0,
    int32_t mirrorHeight = 0, int32_t width = 0, int32_t height = 0);

// The path that asks for an empty surface instead of a file.
constexpr const char* EmptySurfacePath = "E";

class iSurfaceStore {
public:
    virtual ~iSurfaceStore() = default;
    // Makes the image, and with withMask a mask of the same size and depth,
    // replacing what the store held; the image is white. False when the
    // memory or bitmap cannot be made (the store is then empty).
    virtual bool CreatePlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask) = 0;
    // The same for a caller that writes every byte of both planes, padding
    // included: what they hold before is undefined.
    virtual bool CreateBlankPlanes(int32_t width, int32_t height, int32_t bitCount, bool withMask)
    {
        return CreatePlanes(width, height, bitCount, withMask);
    }
    virtual PixelPlane ImagePlane() = 0;
    virtual PixelPlane MaskPlane() = 0;  // empty when there is no mask
};

enum class eSurfaceLoad {
    Ok,
    Unreadable,    // cannot be opened, not a BMP file, damaged or cut short
    Unsupported,   // a depth other than 8, 24 or 32 bits, compressed or top-down
    CannotCreate,  // the surface could not be made
};

// Decodes BMP file bytes into the store, then mirrors the cells, builds the
// mask and blackens the transparent colour as the descriptor and the editor
// palette's transparency values say. bitCount receives the file's depth
// once the headers were read (0 before).
eSurfaceLoad DecodeSurfaceBmp(iSurfaceStore& store, const uint8_t* data, size_t size, const SurfaceDesc& desc,
    int32_t& bitCount);

// A copy of a loaded surface (image and mask) with its cells mirrored as the
// descriptor says: what loading the same file with that descriptor gives,
// without reading or decoding it again. The mask is copied when the
// descriptor asks for one and the source has it. False when the store
// cannot be made or the source is empty.
bool CopySurfaceMirrored(iSurfaceStore& store, const PixelPlane& image, const PixelPlane& mask,
    const SurfaceDesc& desc);
// True when a surface of desc can be copied from one loaded with from
// (CopySurfaceMirrored): the same file, the same mask, and the source not
// mirrored itself.
bool MirrorsOf(const SurfaceDesc& desc, const SurfaceDesc& from);

// The whole load: an empty surface for "E", else the file. Failures are
// shown to the author ("エラー") and give false: a file that cannot be read,
// an unsupported depth, or an empty or 8-bit surface that cannot be made; a
// 24- or 32-bit bitmap that cannot be made fails without a message.
bool LoadSurface(iSurfaceStore& store, const SurfaceDesc& desc);
