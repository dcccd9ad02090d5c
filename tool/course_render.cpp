// Drawing courses with the editor's repaint pass on the headless raster and
// cutting out the course area.
#include "tool/course_render.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/view_place.h"
#include "toolkit/graphics.h"
#include "toolkit/graphics_start.h"

namespace qxl {

namespace {

// The editor draws only in the colours 0..15, so a raster filled with this
// index before the course view is drawn shows exactly which pixels the view
// cleared or drew: its course area.
constexpr std::uint8_t UNTOUCHED = 255;

constexpr int SHEET_COLUMNS = 3;
constexpr int SHEET_MARGIN = 8;           // around and between cells, in pixels
constexpr int LABEL_HEIGHT = FONT_H + 4;  // the label line above each course
constexpr int LABEL_COLOR = LIGHTGREEN;   // the colour of the editor's texts
constexpr const char* LABEL_FORMAT = "Course %d";

struct Box {
    int left = SCREEN_W, top = SCREEN_H, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

Box touchedArea()
{
    Box b;
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++)
            if (screenPixels[y][x] != UNTOUCHED) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

IndexImage copyRaster(const Box& b)
{
    IndexImage img = blankImage(b.right - b.left + 1, b.bottom - b.top + 1, 0);
    for (int y = 0; y < img.height; y++)
        std::memcpy(&img.pixels[static_cast<std::size_t>(y) * img.width], &screenPixels[b.top + y][b.left],
                    static_cast<std::size_t>(img.width));
    return img;
}

// A label drawn with the editor's own font and text routine.
IndexImage drawLabel(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, LABEL_FORMAT, n);
    cleardevice();
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    int color = getcolor();
    setcolor(LABEL_COLOR);
    outtextxy(0, 0, text);
    setcolor(color);
    Box b{0, 0, static_cast<int>(std::strlen(text)) * FONT_W - 1, FONT_H - 1};
    return copyRaster(b);
}

}  // namespace

void startHeadlessGraphics()
{
    // The headless raster always opens.
    startGraphics();
}

bool renderCourse(const Project& project, int n, IndexImage* out, std::string* error)
{
    if (project.course(n) == nullptr) {
        *error = "course " + std::to_string(n) + " does not exist";
        return false;
    }
    // The view the editor has when it has stepped to course n.
    CourseView view;
    if (!courseViewOf(project, n, &view)) {
        *error = "course " + std::to_string(n) + " has no base record (course size), so it cannot be drawn";
        return false;
    }
    // One pass of the editor's main loop: the list and frame, then the view.
    drawEditorScreen(view, view.first);
    std::memset(screenPixels, UNTOUCHED, sizeof screenPixels);
    drawCourseView(view, nullptr);
    Box area = touchedArea();
    if (area.empty()) {
        *error = "course " + std::to_string(n) + " lies wholly off the screen";
        return false;
    }
    *out = copyRaster(area);
    return true;
}

IndexImage renderSheet(const Project& project, std::string* problems)
{
    std::vector<IndexImage> courses;
    int cellW = 0, cellH = 0;
    for (int n = 1; n <= project.courseCount(); n++) {
        IndexImage img;
        std::string why;
        if (!renderCourse(project, n, &img, &why)) *problems += why + "\n";
        cellW = std::max(cellW, img.width);
        cellH = std::max(cellH, img.height);
        courses.push_back(std::move(img));
    }
    std::vector<IndexImage> labels;
    for (std::size_t i = 0; i < courses.size(); i++) {
        labels.push_back(drawLabel(static_cast<int>(i) + 1));
        cellW = std::max(cellW, labels.back().width);
    }

    int count = static_cast<int>(courses.size());
    int columns = std::max(1, std::min(count, SHEET_COLUMNS));
    int rows = std::max(1, (count + columns - 1) / columns);
    int stepX = cellW + SHEET_MARGIN, stepY = LABEL_HEIGHT + cellH + SHEET_MARGIN;
    IndexImage sheet = blankImage(SHEET_MARGIN + columns * stepX, SHEET_MARGIN + rows * stepY, 0);
    for (int i = 0; i < count; i++) {
        int x = SHEET_MARGIN + (i % columns) * stepX;
        int y = SHEET_MARGIN + (i / columns) * stepY;
        pasteImage(&sheet, labels[static_cast<std::size_t>(i)], x, y);
        pasteImage(&sheet, courses[static_cast<std::size_t>(i)], x, y + LABEL_HEIGHT);
    }
    return sheet;
}

}  // namespace qxl
