// Converting the palette raster to the window's 32-bit ARGB pixels and to
// the canvas's RGBA bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

constexpr std::uint32_t SENTINEL = 0x12345678u;

TEST(RasterConvert, EveryPixelBecomesItsPaletteColourAsOpaqueArgb)
{
    cleardevice();
    setviewport(0, 0, SCREEN_W - 1, SCREEN_H - 1, 0);
    screenPixels[0][0] = LIGHTGREEN;
    screenPixels[0][SCREEN_W - 1] = RED;
    screenPixels[SCREEN_H - 1][0] = WHITE;
    screenPixels[SCREEN_H - 1][SCREEN_W - 1] = 200;
    screenPixels[300][500] = LIGHTBLUE;
    Rgb saved = palette[200];
    palette[200] = {0x01, 0x02, 0x03};

    const int pitch = SCREEN_W + 7;
    std::vector<std::uint32_t> out(static_cast<size_t>(pitch) * SCREEN_H, SENTINEL);
    ASSERT_TRUE(rasterToRgba(out.data(), pitch));
    palette[200] = saved;

    auto at = [&](int x, int y) { return out[static_cast<size_t>(y) * pitch + x]; };
    EXPECT_EQ(at(0, 0), 0xFF55FF55u);
    EXPECT_EQ(at(SCREEN_W - 1, 0), 0xFFAA0000u);
    EXPECT_EQ(at(0, SCREEN_H - 1), 0xFFFFFFFFu);
    EXPECT_EQ(at(SCREEN_W - 1, SCREEN_H - 1), 0xFF010203u);
    EXPECT_EQ(at(500, 300), 0xFF5555FFu);
    EXPECT_EQ(at(1, 0), 0xFF000000u);
    int black = 0;
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++) black += at(x, y) == 0xFF000000u;
    EXPECT_EQ(black, SCREEN_W * SCREEN_H - 5);
    // The padding at the end of each row is not the converter's.
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = SCREEN_W; x < pitch; x++) ASSERT_EQ(at(x, y), SENTINEL) << x << "," << y;
}

TEST(RasterConvert, ABufferTooNarrowOrMissingIsRefusedUntouched)
{
    std::vector<std::uint32_t> out(static_cast<size_t>(SCREEN_W) * SCREEN_H, SENTINEL);
    EXPECT_FALSE(rasterToRgba(out.data(), SCREEN_W - 1));
    EXPECT_FALSE(rasterToRgba(out.data(), -SCREEN_W));
    EXPECT_FALSE(rasterToRgba(nullptr, SCREEN_W));
    for (std::uint32_t v : out) ASSERT_EQ(v, SENTINEL);
    EXPECT_TRUE(rasterToRgba(out.data(), SCREEN_W));
}

// A part of a texture: row `first` lands at the start of the buffer, and
// nothing outside the rows asked for is written.
TEST(RasterConvert, RowsGoToTheStartOfTheBufferAndBadRangesAreRefused)
{
    cleardevice();
    for (int y = 0; y < SCREEN_H; y++) screenPixels[y][3] = static_cast<std::uint8_t>(1 + y % 15);
    const int pitch = SCREEN_W + 2;
    std::vector<std::uint32_t> out(static_cast<size_t>(pitch) * 11, SENTINEL);
    ASSERT_TRUE(rasterRowsToRgba(out.data(), pitch, 100, 110));
    std::uint32_t argb[256];
    paletteToArgb(argb);
    for (int i = 0; i < 10; i++) EXPECT_EQ(out[static_cast<size_t>(i) * pitch + 3], argb[1 + (100 + i) % 15]) << i;
    for (int x = 0; x < pitch; x++) EXPECT_EQ(out[static_cast<size_t>(10) * pitch + x], SENTINEL);
    for (auto range : {std::pair<int, int>{-1, 5}, {5, 4}, {0, SCREEN_H + 1}})
        EXPECT_FALSE(rasterRowsToRgba(out.data(), pitch, range.first, range.second)) << range.first;
    EXPECT_TRUE(rasterRowsToRgba(out.data(), pitch, 7, 7));  // no rows: nothing to do
    cleardevice();
}

// The canvas bytes are the same colours in memory order R, G, B, A, row after
// row without gaps: a swapped channel or a row offset shows at the corners.
TEST(RasterConvert, CanvasBytesAreTheSameColoursInRgbaOrder)
{
    cleardevice();
    screenPixels[0][1] = LIGHTGREEN;
    screenPixels[1][0] = 200;
    screenPixels[SCREEN_H - 1][SCREEN_W - 1] = RED;
    Rgb saved = palette[200];
    palette[200] = {0x01, 0x02, 0x03};
    std::vector<std::uint8_t> out(static_cast<size_t>(SCREEN_W) * SCREEN_H * 4, 0x77);
    ASSERT_TRUE(rasterToRgbaBytes(out.data()));
    palette[200] = saved;
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &out[(static_cast<size_t>(y) * SCREEN_W + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 0xFF}));
    EXPECT_EQ(at(1, 0), (std::vector<int>{0x55, 0xFF, 0x55, 0xFF}));
    EXPECT_EQ(at(0, 1), (std::vector<int>{0x01, 0x02, 0x03, 0xFF}));
    EXPECT_EQ(at(SCREEN_W - 1, SCREEN_H - 1), (std::vector<int>{0xAA, 0, 0, 0xFF}));
    EXPECT_FALSE(rasterToRgbaBytes(nullptr));
}

}  // namespace

}  // namespace qxl
