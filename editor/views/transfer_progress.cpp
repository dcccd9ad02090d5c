// The bar is a frame in light green filled with light blue lines.
#include "editor/views/transfer_progress.h"

#include <cstdio>

#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace qxl {

namespace {

// The bar is worth showing again once this many more pixels are filled.
constexpr int SHOW_STEP = 8;

}  // namespace

int progressBarY()
{
    return valueY() + 15;
}

int progressFill(std::size_t done, std::size_t total)
{
    // A zero total is caught before the division. Below the total, the product is formed first,
    // since done / total alone would be 0: 100 of 400 gives 25600 / 400 = 64 pixels.
    if (total == 0) return 0;
    if (done >= total) return PROGRESS_BAR_W;
    return static_cast<int>(done * PROGRESS_BAR_W / total);
}

bool TransferProgress::draw(std::size_t done, std::size_t total)
{
    char text[128];
    std::snprintf(text, sizeof text, tr(format_), static_cast<int>(done), static_cast<int>(total));
    const int fill = progressFill(done, total);
    // A negative fill_ means nothing is drawn yet, so the frame is needed. It lies one pixel
    // outside the bar, in columns 29 and 286 around 30..285, and filling does not touch it.
    if (fill_ < 0) {
        setcolor(LIGHTGREEN);
        rectangle(PROGRESS_BAR_X - 1, progressBarY() - 1, PROGRESS_BAR_X + PROGRESS_BAR_W, progressBarY() + PROGRESS_BAR_H);
    }
    if (line_[0]) nottextxy(MESSAGE_X, secondY(), line_);
    setcolor(LIGHTGREEN);
    outtextxy(MESSAGE_X, secondY(), text);
    // Kept so that the next draw, or erase, can take away exactly this text.
    std::snprintf(line_, sizeof line_, "%s", text);
    setcolor(LIGHTBLUE);
    const int from = fill_ < 0 ? 0 : fill_;
    // Just the new columns are drawn: going from 40 to 64 pixels fills columns 70..93.
    if (fill > from)
        for (int y = 0; y < PROGRESS_BAR_H; y++)
            line(PROGRESS_BAR_X + from, progressBarY() + y, PROGRESS_BAR_X + fill - 1, progressBarY() + y);
    setcolor(LIGHTGREEN);
    fill_ = fill;
    // shownFill_ moves only on a true return, so small steps add up: fills of 0, 5 and 8 return
    // true, false, true.
    if (shownFill_ < 0 || fill - shownFill_ >= SHOW_STEP || fill == PROGRESS_BAR_W) {
        shownFill_ = fill;
        return true;
    }
    return false;
}

void TransferProgress::erase()
{
    if (line_[0]) nottextxy(MESSAGE_X, secondY(), line_);
    line_[0] = '\0';
    setcolor(BLACK);
    for (int y = -1; y <= PROGRESS_BAR_H; y++)
        line(PROGRESS_BAR_X - 1, progressBarY() + y, PROGRESS_BAR_X + PROGRESS_BAR_W, progressBarY() + y);
    setcolor(LIGHTGREEN);
    // Back to the starting state: the next draw makes the frame again and returns true.
    fill_ = shownFill_ = -1;
}

}  // namespace qxl
