/*
 * Draws the placeholder pictures of a sample project and writes them as bitmap files. The table
 * SampleBitmaps describes each sheet as a grid of cells; WriteSampleBitmaps walks that grid, works
 * out which graphic and frame each cell holds, and has DrawCell paint it through a cCanvas on the
 * image. Pictures are 8-bit with the palette of MakeSamplePalette, apart from the toolbar strips,
 * which are 24-bit. A colour is therefore a palette index in the first case and 0xRRGGBB in the
 * second, and the two kinds of constants must not be mixed.
 */
#include "tools/sample/samplebitmaps.h"

#include "media/bmpwriter.h"
#include "media/pixelimage.h"

#include <iterator>

namespace {

// Indexes of the sample palette used for drawing.
constexpr int32_t Clear = SampleKeyIndex;
// An index that MakeSamplePalette sets to black. It has a meaning only in 8-bit pictures; the
// 24-bit strips write 0x000000 instead.
constexpr int32_t Black = SampleMaskIndex;
constexpr int32_t White = 255;
// Gives the grey level 88.
constexpr int32_t DarkGrey = 240;  // grey ramp: 8 + 10 × (240 - 232)

// First of the 216 entries of a 6 × 6 × 6 colour cube, indexes 16 to 231. MakeSamplePalette and
// CellColour must use the same formula for it.
constexpr int32_t CubeBase = 16;
// First entry of the grey ramp, which follows the cube directly and ends at 254.
constexpr int32_t GreyBase = 232;

// Colours of 24-bit pictures, 0xRRGGBB.
constexpr int32_t ButtonFace = 0xC0C0C0;
constexpr int32_t ButtonShadow = 0x808080;
// Picked by button number modulo the length of the list, so a longer strip would repeat them.
constexpr int32_t ButtonColours[] = {0xFF6060, 0x60C060, 0x6080FF, 0xFFD040, 0xC060FF, 0x40D0D0, 0xFF9040, 0xA0A0A0};

// A 3 × 5 pixel font of the digits and capital letters; each row is three
// bits, the leftmost pixel the highest.
constexpr int32_t GlyphWidth = 3;
constexpr int32_t GlyphHeight = 5;
// Read from top to bottom. The 1 is {2, 6, 2, 2, 7}, in bits 010, 110, 010, 010, 111.
constexpr uint8_t DigitGlyphs[10][GlyphHeight] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
constexpr uint8_t LetterGlyphs[26][GlyphHeight] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},
    {7, 4, 6, 4, 4}, {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2},
    {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2},
    {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5}, {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2},
    {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},
    {7, 1, 2, 4, 7},
};

// Small letters share the shapes of the capitals. A character without a shape gives null, which
// Text draws as a blank.
const uint8_t* Glyph(char c)
{
    if (c >= '0' && c <= '9')
        return DigitGlyphs[c - '0'];
    if (c >= 'A' && c <= 'Z')
        return LetterGlyphs[c - 'A'];
    if (c >= 'a' && c <= 'z')
        return LetterGlyphs[c - 'a'];
    return nullptr;
}

int32_t TextWidth(const std::string& text, int32_t scale)
{
    // Each character takes its width and one column of gap, and the gap after the last is taken
    // off. "12" at scale 1 is 2 × 4 - 1 = 7 pixels wide.
    return text.empty() ? 0 : static_cast<int32_t>(text.size()) * (GlyphWidth + 1) * scale - scale;
}

// Drawing on a picture of 8 bits (colours are palette indexes) or 24 bits
// (colours are 0xRRGGBB); everything is clipped to the picture.
class cCanvas {
public:
    // Keeps its own copy of the plane description but draws into the pixels of the image it came
    // from, so that image must outlive the canvas.
    explicit cCanvas(const PixelPlane& plane) : m_Plane(plane) {}

    void Pixel(int32_t x, int32_t y, int32_t colour) const
    {
        // The clipping is to the picture and not to the cell: a shape too large for its cell would
        // run into the neighbouring one.
        if (x < 0 || y < 0 || x >= m_Plane.width || y >= m_Plane.height)
            return;
        uint8_t* p = m_Plane.At(x, y);
        if (m_Plane.bitCount == 8) {
            *p = static_cast<uint8_t>(colour);
            return;
        }
        // 24-bit pixels are stored blue, green, red, so the low byte of 0xRRGGBB goes first.
        p[0] = static_cast<uint8_t>(colour);
        p[1] = static_cast<uint8_t>(colour >> 8);
        p[2] = static_cast<uint8_t>(colour >> 16);
    }
    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) const
    {
        // A width or height of zero or less draws nothing.
        for (int32_t j = y; j < y + h; ++j)
            for (int32_t i = x; i < x + w; ++i)
                Pixel(i, j, colour);
    }
    void Frame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour) const
    {
        Fill(x, y, w, 1, colour);
        Fill(x, y + h - 1, w, 1, colour);
        Fill(x, y, 1, h, colour);
        Fill(x + w - 1, y, 1, h, colour);
    }
    void Disc(int32_t cx, int32_t cy, int32_t radius, int32_t colour) const
    {
        // The centre pixel is included, so a disc is 2 × radius + 1 pixels across: radius 7 around
        // the middle of a 16-pixel cell covers its pixels 1 to 15.
        for (int32_t j = -radius; j <= radius; ++j)
            for (int32_t i = -radius; i <= radius; ++i)
                if (i * i + j * j <= radius * radius)
                    Pixel(cx + i, cy + j, colour);
    }
    void Text(int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t scale = 1) const
    {
        for (char c : text) {
            if (const uint8_t* g = Glyph(c))
                for (int32_t row = 0; row < GlyphHeight; ++row)
                    for (int32_t col = 0; col < GlyphWidth; ++col)
                        if (g[row] & (4 >> col))
                            Fill(x + col * scale, y + row * scale, scale, scale, colour);
            // Moves on for a character without a shape as well, which keeps the text as wide as
            // TextWidth says.
            x += (GlyphWidth + 1) * scale;
        }
    }
    // Text centred on a point.
    void CentredText(int32_t cx, int32_t cy, const std::string& text, int32_t colour, int32_t scale = 1) const
    {
        Text(cx - TextWidth(text, scale) / 2, cy - GlyphHeight * scale / 2, text, colour, scale);
    }
    // Black text on a white box, readable on any colour.
    void Label(int32_t x, int32_t y, const std::string& text) const
    {
        // The box leaves one pixel free on each side of the text: three digits take 13 × 7 pixels.
        Fill(x, y, TextWidth(text, 1) + 2, GlyphHeight + 2, White);
        Text(x + 1, y + 1, text, Black);
    }

private:
    PixelPlane m_Plane;
};

// A light colour of the cube for a graphic number, so that black text and
// outlines show on it and neighbours differ.
int32_t CellColour(int32_t n)
{
    // As 23 and 64 have no common factor, 64 graphics in a row get 64 different values before the
    // colours repeat.
    int32_t c = (n * 23 + 5) % 64;
    // Splits the value into three parts of 0 to 3 and lifts each by 2, so that no component falls
    // below step 2 of the cube's 0 to 5. For graphic 0, c is 5, giving r 2, g 3, b 3 and the index
    // 16 + 72 + 18 + 3 = 109.
    int32_t r = 2 + c / 16, g = 2 + c / 4 % 4, b = 2 + c % 4;
    return CubeBase + 36 * r + 6 * g + b;
}

bool IsDark(const PaletteEntry& e)
{
    // Brightness with the usual weights for red, green and blue, which add up to 1000; the limit
    // is thus 128 of 255. The key green (0, 177, 0) gives 177 × 587 = 103899 and counts as dark.
    return e.red * 299 + e.green * 587 + e.blue * 114 < 128000;
}

std::string Number(int32_t n)
{
    return std::to_string(n);
}

// One cell to draw: its top left corner and size in pixels, the number of the graphic it belongs
// to and the frame of that graphic.
struct CellArea {
    int32_t x, y, w, h;
    int32_t graphic, frame;
};

// A figure facing right: the nose shows which way, so the mirrored copy of
// the sheet faces left.
void DrawCharacter(const cCanvas& c, const CellArea& a)
{
    // The offsets are made for a 32 × 32 cell: the body covers columns 6 to 25 and the nose
    // columns 26 to 29.
    c.Fill(a.x + 6, a.y + 3, 20, 26, CellColour(a.graphic));
    c.Frame(a.x + 6, a.y + 3, 20, 26, Black);
    c.Fill(a.x + 26, a.y + 9, 4, 5, Black);
    c.Label(a.x + 8, a.y + 5, Number(a.graphic));
    c.Text(a.x + 9, a.y + 21, Number(a.frame), Black);
}

void DrawCell(const cCanvas& c, const SampleBitmap& sheet, const CellArea& a, const PaletteEntry* palette)
{
    // The middle of the cell. Shapes placed by it still have fixed radii, which must suit the cell
    // size given in the table.
    const int32_t mx = a.x + a.w / 2, my = a.y + a.h / 2;
    switch (sheet.art) {
    case eSampleArt::Palette:
        // Here the graphic number is itself the palette index, so the sheet must not have more
        // than 256 cells. Its 16 × 16 cells show 0 to 255 once each.
        c.Fill(a.x, a.y, a.w, a.h, a.graphic);
        c.CentredText(mx, my, Number(a.graphic), IsDark(palette[a.graphic]) ? White : Black);
        break;
    case eSampleArt::Tiles:
    case eSampleArt::MapChips:
        c.Fill(a.x, a.y, a.w, a.h, CellColour(a.graphic));
        c.Frame(a.x, a.y, a.w, a.h, DarkGrey);
        c.Label(a.x + 2, a.y + 2, Number(a.graphic));
        break;
    case eSampleArt::Characters:
        DrawCharacter(c, a);
        break;
    case eSampleArt::Items:
        // The second frame is a little smaller, so that a change of frame can be seen. SmallItems
        // and Shots do the same.
        c.Disc(mx, my, a.frame ? 10 : 12, CellColour(a.graphic));
        // Centres a label of three digits, which runs from mx - 6 to mx + 6. Shorter numbers keep
        // the same left edge.
        c.Label(mx - 6, my - 3, Number(a.graphic));
        break;
    case eSampleArt::SmallItems:
        c.Disc(mx, my, a.frame ? 6 : 7, CellColour(a.graphic));
        c.CentredText(mx, my, Number(a.graphic), Black);
        break;
    case eSampleArt::Shots:
        // The disc sits left of the middle to leave room for the black tip in columns 13 to 15,
        // which shows that the shot points right.
        c.Disc(a.x + 7, my, a.frame ? 5 : 6, CellColour(a.graphic));
        c.Fill(a.x + 13, my - 1, 3, 2, Black);
        c.CentredText(a.x + 7, my, Number(a.graphic), Black);
        break;
    case eSampleArt::Marks: {
        const std::string text = Number(a.graphic);
        // The box is sized to its number and the rest of the cell stays in the key colour.
        c.Fill(a.x, a.y, TextWidth(text, 1) + 4, GlyphHeight + 4, CellColour(a.graphic));
        c.Frame(a.x, a.y, TextWidth(text, 1) + 4, GlyphHeight + 4, Black);
        c.Text(a.x + 2, a.y + 2, text, Black);
        break;
    }
    case eSampleArt::WorldEvents:
        // The two pictures of a row differ in shape: a disc in the first column, a square in the
        // second.
        if (a.frame == 0)
            c.Disc(mx, my, 12, CellColour(a.graphic));
        else
            c.Fill(a.x + 4, a.y + 4, a.w - 8, a.h - 8, CellColour(a.graphic));
        c.Label(mx - 6, my - 3, Number(a.graphic));
        break;
    case eSampleArt::Symbols:
        c.Disc(mx, my, 7, CellColour(a.graphic));
        // The string is indexed by graphic number, so it needs a letter for each cell of the
        // sheet: 416 / 16 = 26 here.
        if (sheet.letters)
            c.CentredText(mx, my, std::string(1, sheet.letters[a.graphic]), Black, 2);
        break;
    case eSampleArt::Accessories:
        c.Disc(mx, my, 13, CellColour(a.graphic));
        // Painting the middle in the key colour again turns the disc into a ring. The order of the
        // two discs matters.
        c.Disc(mx, my, 8, Clear);
        c.Label(mx - 6, my - 3, Number(a.graphic));
        break;
    case eSampleArt::ToolStrip:
        c.Fill(a.x, a.y, a.w, a.h, ButtonFace);
        c.Fill(a.x + 2, a.y + 1, a.w - 4, a.h - 2, ButtonColours[a.graphic % std::size(ButtonColours)]);
        c.Frame(a.x + 2, a.y + 1, a.w - 4, a.h - 2, ButtonShadow);
        // At scale 2 a letter is 6 × 10 pixels and fits inside the frame of a 16 × 15 button.
        if (sheet.letters)
            c.Text(a.x + 4, a.y + 3, std::string(1, sheet.letters[a.graphic]), 0x000000, 2);
        break;
    }
}

constexpr int32_t AllFrames = 20;  // frames of a character graphic, one sheet wide

}

// Fills the table in blocks: the key colour, fourteen strong colours, the mask colour, the cube,
// the greys and white. The drawing constants are indexes into it, so a changed block changes the
// pictures too.
void MakeSamplePalette(PaletteEntry table[BmpPaletteSize])
{
    // Takes red, green, blue, while the entry lists blue first, as bitmap files do.
    auto set = [&](int i, int r, int g, int b) {
        table[i] = PaletteEntry{static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), 0};
    };
    // The transparent key colour of 8-bit pictures, the same green the
    // system settings offer for 24-bit ones.
    set(0, 0, 177, 0);
    constexpr uint8_t Strong[14][3] = {
        {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255},
    };
    // Shifted by one, because index 0 is the key colour.
    for (int i = 0; i < 14; ++i)
        set(i + 1, Strong[i][0], Strong[i][1], Strong[i][2]);
    set(SampleMaskIndex, 0, 0, 0);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                set(CubeBase + 36 * r + 6 * g + b, 51 * r, 51 * g, 51 * b);
    // Stops before 255, which is kept for pure white. The last grey, index 254, is 8 + 10 × 22 =
    // 228.
    for (int i = GreyBase; i < 255; ++i) {
        int v = 8 + 10 * (i - GreyBase);
        set(i, v, v, v);
    }
    set(255, 255, 255, 255);
}

// Sizes follow what the editor reads from each sheet: 15 graphics down a
// 32-pixel column, character graphics 15p to 15p + 14 in file p + 1 with 20
// frames across, items two 32-pixel frames wide, small items and shots in
// 16-pixel cells (shots thirty to a column), world-map chips five to a row,
// world events a world and a world-0 picture per row. Picker sheets of 256 × 480
// are composed from these at load time.
const SampleBitmap SampleBitmaps[] = {
    {"bmp\\plt\\Palette.bmp", eSampleArt::Palette, 256, 256, 16, 16, 1, 16, false, 0, nullptr},
    {"bmp\\plt\\Palette2.bmp", eSampleArt::Palette, 256, 256, 16, 16, 1, 16, false, 0, nullptr},
    {"bmp\\Block.bmp", eSampleArt::Tiles, 256, 480, 32, 32, 1, 15, true, 0, nullptr},
    {"bmp\\Character1.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 0, nullptr},
    {"bmp\\Character2.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 15, nullptr},
    {"bmp\\Character3.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 30, nullptr},
    {"bmp\\Character4.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 45, nullptr},
    {"bmp\\Character5.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 60, nullptr},
    {"bmp\\Character6.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 75, nullptr},
    {"bmp\\Character7.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 90, nullptr},
    {"bmp\\Character8.bmp", eSampleArt::Characters, 640, 480, 32, 32, AllFrames, 15, true, 105, nullptr},
    {"bmp\\Item.bmp", eSampleArt::Items, 512, 480, 32, 32, 2, 15, true, 0, nullptr},
    {"bmp\\Item_Mini.bmp", eSampleArt::SmallItems, 256, 240, 16, 16, 2, 15, true, 0, nullptr},
    {"bmp\\Shot.bmp", eSampleArt::Shots, 128, 480, 16, 16, 2, 30, true, 0, nullptr},
    {"bmp\\Mark.bmp", eSampleArt::Marks, 256, 480, 32, 32, 1, 15, true, 0, nullptr},
    {"bmp\\WorldMapChip.bmp", eSampleArt::MapChips, 160, 320, 32, 32, 1, 5, false, 0, nullptr},
    {"bmp\\WorldEvent.bmp", eSampleArt::WorldEvents, 64, 320, 32, 32, 2, 10, true, 0, nullptr},
    {"bmp\\Symbol.bmp", eSampleArt::Symbols, 416, 16, 16, 16, 1, 26, false, 0, "abcdefghijklmnopqrstuvwxyz"},
    {"bmp\\Accessory.bmp", eSampleArt::Accessories, 256, 128, 32, 32, 1, 8, false, 0, nullptr},
    // Toolbar strips: 16 × 15 buttons side by side.
    {"e_bmp\\ToolBar_Palette.bmp", eSampleArt::ToolStrip, 48, 15, 16, 15, 1, 3, false, 0, "BCI"},
    {"e_bmp\\ToolBar_TestPlay.bmp", eSampleArt::ToolStrip, 32, 15, 16, 15, 1, 2, false, 0, "TG"},
    {"e_bmp\\ToolBar_Pen.bmp", eSampleArt::ToolStrip, 80, 15, 16, 15, 1, 5, false, 0, "PLRFE"},
    {"e_bmp\\ToolBar_PltEdit.bmp", eSampleArt::ToolStrip, 32, 15, 16, 15, 1, 2, false, 0, "EM"},
    {"e_bmp\\ToolBar_WorldPalette.bmp", eSampleArt::ToolStrip, 32, 15, 16, 15, 1, 2, false, 0, "CE"},
};
// Lets code that sees only the declaration of the table walk it without knowing its length.
const int SampleBitmapCount = static_cast<int>(std::size(SampleBitmaps));

int32_t SampleCellGraphic(const SampleBitmap& sheet, int32_t column, int32_t row)
{
    const int32_t across = column / sheet.framesAcross;
    const int32_t n = sheet.downColumns ? across * sheet.perLine + row : row * sheet.perLine + across;
    return sheet.firstGraphic + n;
}

int32_t SampleCellFrame(const SampleBitmap& sheet, int32_t column)
{
    // The remainder of the division in SampleCellGraphic: column 5 of Item.bmp is frame 1 of its
    // graphic.
    return column % sheet.framesAcross;
}

// The folder must end with a separator, since the path of each sheet is appended directly. A sheet
// that fails is added to the list and the others are still written; the result is true only if
// none failed.
bool WriteSampleBitmaps(const std::string& folder, std::vector<std::string>& failed)
{
    PaletteEntry palette[BmpPaletteSize];
    MakeSamplePalette(palette);
    bool ok = true;
    for (const SampleBitmap& sheet : SampleBitmaps) {
        const int32_t bits = sheet.art == eSampleArt::ToolStrip ? 24 : 8;
        cPixelImage image;
        bool written = image.CreatePlanes(sheet.width, sheet.height, bits, false);
        if (written) {
            cCanvas canvas(image.ImagePlane());
            // Cells whose art does not fill them show this ground, so in 8-bit sheets it must be
            // the key colour.
            canvas.Fill(0, 0, sheet.width, sheet.height, bits == 8 ? Clear : ButtonFace);
            // Whole cells only: a remainder at the right or bottom edge would keep the ground
            // colour.
            for (int32_t row = 0; row < sheet.height / sheet.cellHeight; ++row)
                for (int32_t col = 0; col < sheet.width / sheet.cellWidth; ++col) {
                    CellArea area{col * sheet.cellWidth, row * sheet.cellHeight, sheet.cellWidth, sheet.cellHeight,
                        SampleCellGraphic(sheet, col, row), SampleCellFrame(sheet, col)};
                    DrawCell(canvas, sheet, area, palette);
                }
            const std::string path = folder + sheet.path;
            // A 24-bit picture has no colour table, hence the null.
            written = WriteBmpFile(path.c_str(), image.ImagePlane(), bits == 8 ? palette : nullptr);
        }
        // Catches both an image that could not be created and a file that could not be written.
        if (!written) {
            failed.push_back(folder + sheet.path);
            ok = false;
        }
    }
    return ok;
}
