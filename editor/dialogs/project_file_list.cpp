// Finding the project files of a directory and drawing them as a list.
#include "editor/dialogs/project_file_list.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/file_names.h"
#include "model/native_file.h"
#include "model/path_parts.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

constexpr int LIST_X = VALUE_X;
constexpr int LINE_SPACING = 10;
constexpr int HELP_GAP = 12;  // from the help line to the first name
// Room for one line of the list with its mark.
constexpr std::size_t PATH_LINE = 512;

int helpY() { return valueY(); }
int firstLineY() { return valueY() + HELP_GAP; }
// Lines that fit between the first one and the bottom frame line.
int visibleLines() { return std::max(1, (MaxY - FONT_H - 2 - firstLineY()) / LINE_SPACING + 1); }

// What the list shows now, so that it can be erased exactly and a click
// found on it.
struct ShownList {
    std::vector<std::string> lines;
    int first = 0;  // the index of the choice on the first line
    bool help = false;
};

// Cells a line of the list has: from LIST_X to the prompt area's frame.
constexpr int LINE_CELLS = (MaxX / 2 - 4 - LIST_X) / FONT_W;

ShownList& shown()
{
    static ShownList list;
    return list;
}

// The lines `texts`, the picked one in light blue.
void drawList(const std::vector<std::string>& texts, int picked)
{
    eraseProjectFileList();
    int savedColor = getcolor();
    ShownList& now = shown();
    setcolor(LIGHTGREEN);
    outtextxy(LIST_X, helpY(), tr(TXT_FILE_LIST_HELP));
    now.help = true;
    int lines = visibleLines();
    int count = static_cast<int>(texts.size());
    int first = picked >= lines ? picked - lines + 1 : 0;
    now.first = first;
    for (int i = first; i < count && i < first + lines; i++) {
        const std::string& text = texts[static_cast<std::size_t>(i)];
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
    for (const std::string& file : directoryEntries(directory)) {
        if (!isProjectName(file)) continue;
        struct stat st {};
        if (statPath(directory + "/" + file, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(file.substr(0, file.size() - 4));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> calculatorFilesIn(const std::string& directory)
{
    std::vector<std::string> names;
    for (const std::string& file : directoryEntries(directory)) {
        if (!isCalculatorFileName(file)) continue;
        struct stat st {};
        if (statPath(directory + "/" + file, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        names.push_back(file);
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The end of `text` in at most `cells` cells, "..." in front when cut.
std::string tailThatFits(const std::string& text, std::size_t cells)
{
    if (text.size() <= cells) return text;
    std::size_t from = text.size() - (cells - 3);
    // Not in the middle of a UTF-8 character.
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) from++;
    return "..." + text.substr(from);
}

// The choice on the list line under (x, y), or -1.
int shownLineAt(int x, int y, int count)
{
    const ShownList& now = shown();
    if (x < LIST_X || x >= MaxX / 2 || y < firstLineY() - 1) return -1;
    const int row = (y - firstLineY() + 1) / LINE_SPACING;
    if (row >= static_cast<int>(now.lines.size())) return -1;
    const int i = now.first + row;
    return i < count ? i : -1;
}

}  // namespace

NameChoices projectFileChoices(std::vector<std::string> names)
{
    NameChoices choices;
    choices.names = std::move(names);
    std::vector<std::string> texts;
    for (const std::string& n : choices.names) texts.push_back(n + PROJECT_EXTENSION);
    choices.show = [texts](int picked) { drawList(texts, picked); };
    // A click picks a line and a second one takes it, as in "Ladda projekt".
    const int count = static_cast<int>(texts.size());
    choices.lineAt = [count](int x, int y) { return shownLineAt(x, y, count); };
    return choices;
}

EntryKind projectPathKind(const std::string& path)
{
    struct stat st {};
    if (statPath(path, &st) != 0) return EntryKind::Missing;
    if (S_ISREG(st.st_mode)) return EntryKind::Regular;
    return S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

std::vector<ProjectChoice> loadChoices(const std::vector<std::string>& recent,
                                       const std::vector<std::string>& directoryNames, const std::string& cwd,
                                       const std::function<EntryKind(const std::string&)>& kindOf)
{
    std::vector<ProjectChoice> list;
    for (const std::string& path : recent) {
        ProjectChoice c;
        c.path = path;
        const EntryKind kind = kindOf(path);
        c.gone = kind != EntryKind::Regular;
        const std::string file = lastPart(path);
        if (isProjectName(file)) c.fieldName = file.substr(0, file.size() - 4);
        std::string label = path;
        if (c.gone) {
            // The mark says what is wrong and stays whole; the path gives way.
            const Msgid format = kind == EntryKind::Directory ? TXT_RECENT_DIRECTORY
                                 : kind == EntryKind::Missing ? TXT_RECENT_GONE
                                                              : TXT_RECENT_NOT_REGULAR;
            char mark[128];
            std::snprintf(mark, sizeof mark, tr(format), "");
            const std::size_t markCells = static_cast<std::size_t>(textWidth(mark) / FONT_W);
            std::string room = tailThatFits(path, LINE_CELLS > static_cast<int>(markCells) + 4 ? LINE_CELLS - markCells : 4);
            char line[PATH_LINE];
            std::snprintf(line, sizeof line, tr(format), room.c_str());
            label = line;
        } else {
            label = tailThatFits(path, LINE_CELLS);
        }
        c.label = label;
        list.push_back(c);
    }
    for (const std::string& name : directoryNames) {
        const std::string path = (cwd == "/" ? "" : cwd) + "/" + name + PROJECT_EXTENSION;
        if (std::find(recent.begin(), recent.end(), path) != recent.end()) continue;
        list.push_back({name + PROJECT_EXTENSION, name, name + PROJECT_EXTENSION, false});
    }
    return list;
}

void appendCalculatorFiles(std::vector<ProjectChoice>* list, const std::vector<std::string>& files,
                           const std::string& cwd)
{
    for (const std::string& file : files) {
        const std::string path = (cwd == "/" ? "" : cwd) + "/" + file;
        const bool recent = std::any_of(list->begin(), list->end(), [&](const ProjectChoice& c) { return c.path == path; });
        if (!recent) list->push_back({tailThatFits(file, LINE_CELLS), "", file, false});
    }
}

NameChoices projectFileChoices(const std::vector<ProjectChoice>& list, int* chosen)
{
    NameChoices choices;
    std::vector<std::string> texts;
    for (const ProjectChoice& c : list) {
        choices.names.push_back(c.fieldName);
        choices.gone.push_back(c.gone);
        texts.push_back(c.label);
    }
    choices.show = [texts](int picked) { drawList(texts, picked); };
    choices.chosen = chosen;
    const int count = static_cast<int>(list.size());
    choices.lineAt = [count](int x, int y) { return shownLineAt(x, y, count); };
    return choices;
}

void eraseProjectFileList()
{
    ShownList& now = shown();
    if (now.help) nottextxy(LIST_X, helpY(), tr(TXT_FILE_LIST_HELP));
    for (std::size_t i = 0; i < now.lines.size(); i++)
        nottextxy(LIST_X, firstLineY() + LINE_SPACING * static_cast<int>(i), now.lines[i].c_str());
    now = ShownList{};
}

}  // namespace qxl
