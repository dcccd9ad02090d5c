// The folder line of the file dialogs.
#include "editor/dialogs/folder_line.h"

#include <vector>

#include "editor/document/file_place.h"
#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The byte offsets where the UTF-8 characters of `text` start.
std::vector<std::size_t> characterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); i++)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// What the title line shows after the title: the folder, or nothing.
std::string folderText(Msgid title)
{
#ifdef __EMSCRIPTEN__
    (void)title;
    return "";
#else
    const int x = TITLE_X + textWidth(tr(title)) + 2 * FONT_W;
    const int cells = (MaxX / 2 - 4 - x) / FONT_W;
    if (cells < 4) return "";
    return shortenedInTheMiddle(currentDirectory(), static_cast<std::size_t>(cells));
#endif
}

void drawFolder(Msgid title, int color)
{
    const std::string text = folderText(title);
    if (text.empty()) return;
    const int old = getcolor();
    setcolor(color);
    outtextxy(TITLE_X + textWidth(tr(title)) + 2 * FONT_W, titleY(), text.c_str());
    setcolor(old);
}

}  // namespace

std::string shortenedInTheMiddle(const std::string& text, std::size_t cells)
{
    const std::vector<std::size_t> starts = characterStarts(text);
    if (starts.size() <= cells) return text;
    if (cells == 0) return "";
    // The end keeps as many characters as the start, or one more: the last
    // folder's name is what tells folders apart.
    const std::size_t keep = cells - 1, head = keep / 2, tail = keep - head;
    const std::size_t tailFrom = tail == 0 ? text.size() : starts[starts.size() - tail];
    return text.substr(0, starts[head]) + "~" + text.substr(tailFrom);
}

void drawFolderBeside(Msgid title)
{
    drawFolder(title, LIGHTGRAY);
}

void eraseFolderBeside(Msgid title)
{
    drawFolder(title, BLACK);
}

}  // namespace qxl
