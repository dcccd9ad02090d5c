// Building, pasting and enlarging palette pictures.
#include "tool/index_image.h"

#include <cstddef>

namespace qxl {

// Pixels lie row by row without padding, so all three functions find (x, y) at y * width + x, with
// the row widened to size_t before multiplying so that a large picture does not overflow int.
IndexImage blankImage(int width, int height, std::uint8_t color)
{
    IndexImage img;
    img.width = width;
    img.height = height;
    img.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
    return img;
}

void pasteImage(IndexImage* dst, const IndexImage& src, int x, int y)
{
    for (int row = 0; row < src.height; row++) {
        int ty = y + row;
        // Skips rather than stops: with y = -2, rows 0 and 1 fall above dst but row 2 lands on its
        // top line.
        if (ty < 0 || ty >= dst->height) continue;
        for (int col = 0; col < src.width; col++) {
            int tx = x + col;
            if (tx < 0 || tx >= dst->width) continue;
            dst->pixels[static_cast<std::size_t>(ty) * dst->width + tx] =
                src.pixels[static_cast<std::size_t>(row) * src.width + col];
        }
    }
}

IndexImage scaleImage(const IndexImage& src, int k)
{
    IndexImage out = blankImage(src.width * k, src.height * k, 0);
    // Dividing by k rounds down, so with k = 3 the output columns 3 to 5 all read source column 1.
    for (int y = 0; y < out.height; y++)
        for (int x = 0; x < out.width; x++)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                src.pixels[static_cast<std::size_t>(y / k) * src.width + x / k];
    return out;
}

}  // namespace qxl
