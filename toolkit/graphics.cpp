// The raster and its drawing operations.  Horizontal and vertical lines, by
// far the most common (every scaled course unit is made of them), are clipped
// once and filled as spans.
#include "toolkit/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/cp437.h"
#include "toolkit/font8x8.h"

namespace qxl {

std::uint8_t screenPixels[SCREEN_H][SCREEN_W];
Rgb palette[256] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};
Viewport viewport = {0, 0, SCREEN_W - 1, SCREEN_H - 1, false};
int drawColor = WHITE;

namespace {

int graphError = 0;
const char* graphErrorText = "";

// The pixel area a drawing call may touch: the viewport when clipping, the
// screen otherwise (never outside the raster).
struct Clip {
    int left, top, right, bottom;
};

Clip currentClip()
{
    if (viewport.clip)
        return {std::max({viewport.left, viewport.limitLeft, 0}), std::max({viewport.top, viewport.limitTop, 0}),
                std::min({viewport.right, viewport.limitRight, SCREEN_W - 1}),
                std::min({viewport.bottom, viewport.limitBottom, SCREEN_H - 1})};
    return {0, 0, SCREEN_W - 1, SCREEN_H - 1};
}

inline std::uint8_t colorByte()
{
    return static_cast<std::uint8_t>(drawColor);
}

// A viewport wholly off the screen leaves a clip with no pixel in it; the
// spans below would otherwise clamp their ends past each other.
bool clipEmpty(const Clip& c)
{
    return c.left > c.right || c.top > c.bottom;
}

// Screen-coordinate spans, already clipped by the caller's Clip.
void hspan(const Clip& c, long y, long x1, long x2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (clipEmpty(c)) return;
    if (y < c.top || y > c.bottom || x2 < c.left || x1 > c.right) return;
    x1 = std::max<long>(x1, c.left);
    x2 = std::min<long>(x2, c.right);
    std::memset(&screenPixels[y][x1], colorByte(), static_cast<size_t>(x2 - x1 + 1));
}

void vspan(const Clip& c, long x, long y1, long y2)
{
    if (y1 > y2) std::swap(y1, y2);
    if (clipEmpty(c)) return;
    if (x < c.left || x > c.right || y2 < c.top || y1 > c.bottom) return;
    y1 = std::max<long>(y1, c.top);
    y2 = std::min<long>(y2, c.bottom);
    std::uint8_t col = colorByte();
    for (long y = y1; y <= y2; y++) screenPixels[y][x] = col;
}

void plot(const Clip& c, long x, long y)
{
    if (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) screenPixels[y][x] = colorByte();
}

// Bresenham for the slanted case; both ends included.
void slantedLine(const Clip& c, long x1, long y1, long x2, long y2)
{
    long dx = std::labs(x2 - x1), dy = -std::labs(y2 - y1);
    long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        plot(c, x1, y1);
        if (x1 == x2 && y1 == y2) return;
        long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

static_assert(FONT_W == 8, "glyph rows are blended as 8-byte words");

// For each glyph row (8 bits, the leftmost pixel in the high bit), the 8
// pixel bytes it lights: 0xFF where the bit is set, 0 elsewhere.
struct GlyphRowMasks {
    std::uint8_t bytes[256][FONT_W];
};

constexpr GlyphRowMasks makeGlyphRowMasks()
{
    GlyphRowMasks m{};
    for (int bits = 0; bits < 256; bits++)
        for (int i = 0; i < FONT_W; i++) m.bytes[bits][i] = (bits & (0x80 >> i)) ? 0xFF : 0x00;
    return m;
}

constexpr GlyphRowMasks glyphRowMasks = makeGlyphRowMasks();

}  // namespace

int installuserdriver(const char*, int (*)())
{
    return 0;
}

void initgraph(int*, int*, const char*)
{
    const char* error = "";
    if (!backendOpen(&error)) {
        graphError = -1;
        graphErrorText = error;
        return;
    }
    graphError = 0;
    viewport = {0, 0, SCREEN_W - 1, SCREEN_H - 1, false};
    drawColor = WHITE;
    std::memset(screenPixels, 0, sizeof screenPixels);
}

int graphresult()
{
    return graphError;
}

const char* grapherrormsg(int errorcode)
{
    return errorcode == 0 ? "No error" : graphErrorText;
}

void closegraph()
{
    backendClose();
}

int getmaxx()
{
    return SCREEN_W - 1;
}

int getmaxy()
{
    return SCREEN_H - 1;
}

void cleardevice()
{
    std::memset(screenPixels, 0, sizeof screenPixels);
}

void setviewport(int left, int top, int right, int bottom, int clip)
{
    viewport = {left, top, right, bottom, clip != 0};
}

void limitviewport(int left, int top, int right, int bottom)
{
    viewport.limitLeft = std::max(viewport.limitLeft, left);
    viewport.limitTop = std::max(viewport.limitTop, top);
    viewport.limitRight = std::min(viewport.limitRight, right);
    viewport.limitBottom = std::min(viewport.limitBottom, bottom);
}

void clearviewport()
{
    Clip c = {std::max({viewport.left, viewport.limitLeft, 0}), std::max({viewport.top, viewport.limitTop, 0}),
              std::min({viewport.right, viewport.limitRight, SCREEN_W - 1}),
              std::min({viewport.bottom, viewport.limitBottom, SCREEN_H - 1})};
    for (int y = c.top; y <= c.bottom; y++)
        if (c.left <= c.right) std::memset(&screenPixels[y][c.left], 0, static_cast<size_t>(c.right - c.left + 1));
}

void setcolor(int color)
{
    drawColor = color & 0xFF;
}

int getcolor()
{
    return drawColor;
}

void line(int x1, int y1, int x2, int y2)
{
    Clip c = currentClip();
    long ax1 = static_cast<long>(x1) + viewport.left, ay1 = static_cast<long>(y1) + viewport.top;
    long ax2 = static_cast<long>(x2) + viewport.left, ay2 = static_cast<long>(y2) + viewport.top;
    if (ay1 == ay2)
        hspan(c, ay1, ax1, ax2);
    else if (ax1 == ax2)
        vspan(c, ax1, ay1, ay2);
    else
        slantedLine(c, ax1, ay1, ax2, ay2);
}

void rectangle(int left, int top, int right, int bottom)
{
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(left, bottom, right, bottom);
    line(left, top, left, bottom);
}

void outtextxy(int x, int y, const char* text)
{
    Clip c = currentClip();
    long cx = static_cast<long>(x) + viewport.left, cy = static_cast<long>(y) + viewport.top;
    // Text wholly above or below the drawing area (the element list runs past
    // the screen's bottom on long courses) shows nothing: skip its glyphs.
    if (cy + FONT_H - 1 < c.top || cy > c.bottom) return;
    std::string bytes = toCp437(text);
    std::uint64_t fill;
    std::memset(&fill, colorByte(), sizeof fill);
    const bool rowsInside = cy >= c.top && cy + FONT_H - 1 <= c.bottom;
    for (unsigned char ch : bytes) {
        const unsigned char* glyph = font8x8[ch];
        if (cx > c.right) return;
        if (cx + FONT_W - 1 >= c.left) {
            if (rowsInside && cx >= c.left && cx + FONT_W - 1 <= c.right) {
                // The whole cell is inside: each glyph row is blended into
                // its 8 pixels at once, without a branch per pixel.
                for (int row = 0; row < FONT_H; row++) {
                    std::uint8_t* dst = &screenPixels[cy + row][cx];
                    std::uint64_t old, mask;
                    std::memcpy(&old, dst, 8);
                    std::memcpy(&mask, glyphRowMasks.bytes[glyph[row]], 8);
                    std::uint64_t blended = (old & ~mask) | (fill & mask);
                    std::memcpy(dst, &blended, 8);
                }
            } else {
                for (int row = 0; row < FONT_H; row++)
                    for (int k = 0; k < FONT_W; k++)
                        if (glyph[row] & (0x80 >> k)) plot(c, cx + k, cy + row);
            }
        }
        cx += FONT_W;
    }
}

int textWidth(const char* text)
{
    return FONT_W * static_cast<int>(toCp437(text).size());
}

int getpixelAbs(int x, int y)
{
    if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return 0;
    return screenPixels[y][x];
}

}  // namespace qxl
