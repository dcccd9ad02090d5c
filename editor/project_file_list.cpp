// Finding the project files of a directory and drawing them as a list.
#include "editor/project_file_list.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/translation.h"
#include "model/file_names.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// Scans a directory for project files and keeps a scrolling list of them on the screen.
// projectFileChoices bundles the names with a callback that redraws the list for a picked index.
// The drawing code records the text it put out in one shared ShownList, and eraseProjectFileList
// works from that record, so it needs no names passed in.
constexpr int LIST_X = VALUE_X;
constexpr int LINE_SPACING = 10;
constexpr int HELP_GAP = 12;  // from the help line to the first name

int helpY() { return valueY(); }
int firstLineY() { return valueY() + HELP_GAP; }
// Lines that fit between the first one and the bottom frame line.
int visibleLines() { return std::max(1, (MaxY - FONT_H - 2 - firstLineY()) / LINE_SPACING + 1); }

// What the list shows now, so that it can be erased exactly.
struct ShownList {
    // Only the rows on screen, top first; the index gives the row, not the place in the full list.
    std::vector<std::string> lines;
    bool help = false;
};

ShownList& shown()
{
    static ShownList list;
    return list;
}

void drawList(const std::vector<std::string>& names, int picked)
{
    eraseProjectFileList();
    int savedColor = getcolor();
    ShownList& now = shown();
    setcolor(LIGHTGREEN);
    outtextxy(LIST_X, helpY(), tr(TXT_FILE_LIST_HELP));
    now.help = true;
    int lines = visibleLines();
    int count = static_cast<int>(names.size());
    // Scrolls just far enough to put the picked name on the last row: with 5 lines and picked 6,
    // first is 2 and rows show 2 to 6. A negative pick starts at 0 and highlights nothing.
    int first = picked >= lines ? picked - lines + 1 : 0;
    for (int i = first; i < count && i < first + lines; i++) {
        std::string text = names[static_cast<std::size_t>(i)] + PROJECT_EXTENSION;
        setcolor(i == picked ? LIGHTBLUE : LIGHTGREEN);
        outtextxy(LIST_X, firstLineY() + LINE_SPACING * (i - first), text.c_str());
        now.lines.push_back(text);
    }
    setcolor(savedColor);
}

}  // namespace

std::vector<std::string> projectNamesIn(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string file = entry->d_name;
        if (!isProjectName(file)) continue;
        struct stat st {};
        // Entry names are relative to the directory, hence the prefix; stat follows symbolic
        // links, so a link to a regular file counts.
        if (::stat((directory + "/" + file).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(file.substr(0, file.size() - 4));
    }
    ::closedir(dir);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

NameChoices projectFileChoices(std::vector<std::string> names)
{
    NameChoices choices;
    choices.names = std::move(names);
    // The callback owns a copy of the names, so it stays valid after this function returns.
    choices.show = [list = choices.names](int picked) { drawList(list, picked); };
    return choices;
}

void eraseProjectFileList()
{
    ShownList& now = shown();
    if (now.help) nottextxy(LIST_X, helpY(), tr(TXT_FILE_LIST_HELP));
    for (std::size_t i = 0; i < now.lines.size(); i++)
        nottextxy(LIST_X, firstLineY() + LINE_SPACING * static_cast<int>(i), now.lines[i].c_str());
    // Emptying the record makes a repeated call draw nothing.
    now = ShownList{};
}

}  // namespace qxl
