// screen_text: reads the text drawn at a raster position out of a window
// capture, so that a test script can check what the real window shows.
//
//   screen_text [--color] CAPTURE.ppm X Y [CELLS]
//
// CAPTURE is a binary PPM (P6, maxval 255) of the window showing the raster
// at 1x: exactly 1024x768 pixels.  Every pixel must be one of the 16 VGA
// colours; any other colour means the picture is not the raster as drawn
// (blurred, shifted, scaled) and fails.  Prints the decoded text (as the
// tests' screen reader decodes it), or with --color the palette index of its
// first lit pixel, and exits 0; exits 2 on a bad capture.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/screen_reader.h"
#include "toolkit/graphics.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

int fail(const char* what, const char* path)
{
    std::fprintf(stderr, "screen_text: %s: %s\n", path, what);
    return 2;
}

// One whitespace-separated header number of a PPM, skipping comments.
bool readNumber(std::FILE* f, long* value)
{
    int c = std::fgetc(f);
    while (c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        if (c == '#')
            while (c != '\n' && c != EOF) c = std::fgetc(f);
        c = std::fgetc(f);
    }
    if (c < '0' || c > '9') return false;
    *value = 0;
    while (c >= '0' && c <= '9') {
        *value = *value * 10 + (c - '0');
        if (*value > 100000) return false;
        c = std::fgetc(f);
    }
    return true;  // the one whitespace byte after maxval is consumed here
}

int paletteIndex(const unsigned char rgb[3])
{
    for (int i = 0; i < 16; i++)
        if (palette[i].r == rgb[0] && palette[i].g == rgb[1] && palette[i].b == rgb[2]) return i;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    bool color = argc > 1 && std::strcmp(argv[1], "--color") == 0;
    if (color) {
        argv++;
        argc--;
    }
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: screen_text [--color] CAPTURE.ppm X Y [CELLS]\n");
        return 2;
    }
    const char* path = argv[1];
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return fail("cannot open", path);
    char magic[2];
    long w = 0, h = 0, maxval = 0;
    if (std::fread(magic, 1, 2, f) != 2 || std::memcmp(magic, "P6", 2) != 0 || !readNumber(f, &w) ||
        !readNumber(f, &h) || !readNumber(f, &maxval) || maxval != 255)
        return fail("not a binary 8-bit PPM", path);
    if (w != SCREEN_W || h != SCREEN_H) return fail("not a 1024x768 capture", path);
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) {
            unsigned char rgb[3];
            if (std::fread(rgb, 1, 3, f) != 3) return fail("short pixel data", path);
            int index = paletteIndex(rgb);
            if (index < 0) {
                std::fprintf(stderr, "screen_text: pixel (%d, %d) is #%02x%02x%02x, no VGA colour\n", x, y, rgb[0],
                             rgb[1], rgb[2]);
                return 2;
            }
            screenPixels[y][x] = static_cast<unsigned char>(index);
        }
    std::fclose(f);
    int cells = argc == 5 ? std::atoi(argv[4]) : 100;
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    if (color)
        std::printf("%d\n", textColor(x, y, cells));
    else
        std::printf("%s\n", screenText(x, y, cells).c_str());
    return 0;
}
