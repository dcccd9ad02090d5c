// The program's DOS-style drawing interface: one 1024x768 raster of 8-bit
// palette indices, a current colour and viewport, lines, rectangles and 8x8
// text, called as initgraph, setcolor, line, outtextxy and their kin.  The
// raster is shown by a backend (backend.h); these operations never touch a
// window.
#pragma once

#include <cstdint>

namespace qxl {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 768;
constexpr int FONT_W = 8;  // every character cell is 8x8
constexpr int FONT_H = 8;

// Colours (palette indices) the editor uses.
enum : int {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    RED = 4,
    MAGENTA = 5,
    LIGHTGRAY = 7,
    DARKGRAY = 8,
    LIGHTBLUE = 9,
    LIGHTGREEN = 10,
    LIGHTRED = 12,
    YELLOW = 14,
    WHITE = 15,
};

struct Viewport {
    int left, top, right, bottom;  // screen pixels, both corners included
    bool clip;                     // when set, nothing lands outside it
    // A clipping viewport clips to these as well (limitviewport): a viewport
    // whose origin lies far out still draws only where its caller allows.
    int limitLeft = 0, limitTop = 0, limitRight = SCREEN_W - 1, limitBottom = SCREEN_H - 1;
};

struct Rgb {
    std::uint8_t r, g, b;
};

// Toolkit graphics state, defined in graphics.cpp.
extern std::uint8_t screenPixels[SCREEN_H][SCREEN_W];
extern Rgb palette[256];  // 0..15 the standard 16 VGA colours, the rest black
extern Viewport viewport;
extern int drawColor;

// Registers a driver; kept for the start-up sequence, returns 0.
int installuserdriver(const char* name, int (*detect)());
// Opens the backend (window or headless screen) and clears the raster.
// On failure graphresult() is non-zero and grapherrormsg() tells why.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();
const char* grapherrormsg(int errorcode);
void closegraph();

int getmaxx();  // 1023
int getmaxy();  // 767

void cleardevice();  // whole raster to colour 0
void setviewport(int left, int top, int right, int bottom, int clip);
// Narrows where the current clipping viewport draws to the screen rectangle
// given (both corners included), without moving its origin; the next
// setviewport lifts it.
void limitviewport(int left, int top, int right, int bottom);
void clearviewport();  // current viewport to colour 0
void setcolor(int color);
int getcolor();

// Viewport-relative, current colour, 1 pixel wide, both ends included.
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
// Draws UTF-8 `text` as code page 437 glyphs, no background; (x, y) is the
// top-left corner of the first 8x8 cell, relative to the viewport.
void outtextxy(int x, int y, const char* text);
// Width in pixels of `text` as outtextxy draws it: FONT_W per character.
int textWidth(const char* text);

// Reads one raster pixel (screen coordinates); 0 outside the screen.
int getpixelAbs(int x, int y);

}  // namespace qxl
