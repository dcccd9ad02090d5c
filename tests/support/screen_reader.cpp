// Reading texts and colours back from the raster.
#include "tests/support/screen_reader.h"

#include <cstdio>
#include <cstring>

#include "editor/views/layout.h"
#include "toolkit/cp437.h"
#include "toolkit/font8x8.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The lit-pixel mask of one cell, in the font's row format.
void cellMask(int x, int y, unsigned char mask[8], int* color)
{
    for (int row = 0; row < 8; row++) {
        mask[row] = 0;
        for (int col = 0; col < 8; col++) {
            int c = getpixelAbs(x + col, y + row);
            if (c != 0) {
                // The leftmost pixel is the highest bit: lit columns 0 and 3 give 0x80 | 0x10 =
                // 0x90.
                mask[row] |= static_cast<unsigned char>(0x80 >> col);
                // Only the first lit pixel, row by row from the top left, sets the colour, so the
                // caller must start it at 0.
                if (color != nullptr && *color == 0) *color = c;
            }
        }
    }
}

int matchGlyph(const unsigned char mask[8])
{
    bool blank = true;
    for (int r = 0; r < 8; r++) blank = blank && mask[r] == 0;
    // Answered before the search, so an empty cell is a space even if other bytes have an empty
    // glyph too; screenText relies on this to trim.
    if (blank) return ' ';
    // Every byte the font lacks shares the replacement glyph.
    if (std::memcmp(mask, fontReplacement, sizeof fontReplacement) == 0) return CP437_NONE;
    // Where bytes share a glyph the lowest one wins, and byte 0 is not tried.
    for (int b = 1; b < 256; b++) {
        bool same = true;
        for (int r = 0; r < 8 && same; r++) same = font8x8[b][r] == mask[r];
        if (same) return b;
    }
    return -1;
}

}  // namespace

std::string screenText(int x, int y, int cells)
{
    std::string out;
    size_t keep = 0;
    for (int i = 0; i < cells; i++) {
        unsigned char mask[8];
        cellMask(x + 8 * i, y, mask, nullptr);
        int b = matchGlyph(mask);
        if (b < 0)
            out += '?';
        else
            out += cp437ToUtf8(static_cast<unsigned char>(b));
        // Counts bytes, not cells, since a character may take several in UTF-8: for "Hål" and two
        // blanks keep stops at 4 and the resize cuts the 6 bytes to that. Blanks between words
        // survive because the next glyph moves keep past them.
        if (b != ' ') keep = out.size();
    }
    out.resize(keep);
    return out;
}

int textColor(int x, int y, int cells)
{
    int color = 0;
    // Goes cell by cell, so a lit pixel low in the first cell comes before a higher one in the
    // second.
    for (int i = 0; i < cells && color == 0; i++) {
        unsigned char mask[8];
        cellMask(x + 8 * i, y, mask, &color);
    }
    return color;
}

int countColor(int left, int top, int right, int bottom, int color)
{
    int n = 0;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) n += getpixelAbs(x, y) == color;
    return n;
}

bool dumpScreen(const char* path)
{
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    // Binary PPM: width, height and the largest component value as text, then three bytes per
    // pixel, top row first.
    std::fprintf(f, "P6\n%d %d\n255\n", SCREEN_W, SCREEN_H);
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) {
            const Rgb& c = palette[screenPixels[y][x]];
            unsigned char px[3] = {c.r, c.g, c.b};
            std::fwrite(px, 1, 3, f);
        }
    return std::fclose(f) == 0;
}

std::string titleText()
{
    // Reads only the whole cells that fit left of the middle of the screen.
    const std::string line = screenText(TITLE_X, titleY(), (MaxX / 2 - TITLE_X) / FONT_W);
    const std::size_t gap = line.find("  ");
    // Trailing blanks are already gone, so a title with nothing after it has no gap and is
    // returned whole.
    return gap == std::string::npos ? line : line.substr(0, gap);
}

}  // namespace qxl
