// The editor's commands, one row each: what a command is called in its menu
// and when it is offered there, its keys and help line, the function it
// runs and how that function reaches the project, and what the menu bar,
// the selection, the first size question and the web page may do with it.
// Everything that asks about a command reads its row, so adding one is its
// own file, its enum value here, its row in command_rows.cpp, and its texts.
#pragma once

#include "editor/text/msgid.h"

namespace qxl {

struct Session;
class Document;
class Edit;

// Every command, in the order of the table's rows (command_rows.cpp), which
// is also the order the menus list their items in and the help screen its
// keys.
enum class Command {
    None,  // nothing chosen
    PlaceStartPlate,
    PlaceHole,
    PlaceWall,
    PlaceSlope,
    ChangeElement,
    RemoveElement,
    CourseSettings,
    PreviousCourse,
    NextCourse,
    CopyCourse,
    GotoCourse,
    Overview,  // F2 and menu 2: all courses at a glance
    Undo,
    Redo,
    LargeView,  // F4 and menu 2 (its last item): the course over the whole picture
    NewProject,  // Ctrl+N: a new project, as at the start
    Load,
    SaveUnderName,  // Ctrl+S: under the current name, without asking
    Save,
    Export,
#ifdef QXL_LINK
    SendToCalculator,       // Ctrl+T: QXLEVEL over the link cable
    ReceiveFromCalculator,  // the calculator's QXLEVEL opened as a project
    CableSettings,          // which cable and calculator
#endif
    Quit,
    Help,
    Problems,  // F3: the list of every problem of the project
    Count      // the number of commands, for the tables that list them all
};
constexpr int COMMAND_COUNT = static_cast<int>(Command::Count);

// The menus of the menu bar, and the most items one holds: eleven lines
// stay above the lower frame with room for the value line's notes.
constexpr int MENU_COUNT = 3;
constexpr int MENU_MAX_ITEMS = 11;

// When a menu item is offered; worked out again at every redraw of the menu.
enum class ShowRule {
    Always,
    // The course can take one more record of the kind the command places
    // (kind_table.h): always, unless a course holds at most one of that kind
    // (model/element_kinds.h) and this one has it.
    RoomForItsKind,
    HasElements,   // the course has a record after its base
    NotFirstCourse,
    NotLastCourse,
    SeveralCourses,  // the project has more than one course
    CanUndo,         // there is a change to undo
    CanRedo,         // there is an undone change to redo
};

// A key at the menu bar: its character (lower case) or KEY_EXTENDED with
// the scan code, and the modifiers it needs.  Code 0 is no key.  A
// character with no modifier (the digits of menu 1) is typed text.
struct CommandKey {
    unsigned char code = 0;
    unsigned char scan = 0;
    bool shift = false;
    bool ctrl = false;
};

// What a command may do besides running, as bits of CommandRow::flags.
enum CommandFlag : unsigned {
    // The selection stays: the command changes no element of the course
    // (help, saving, exporting) or brings back the selection of its own
    // step (undo, redo).  Every other command drops it before it runs.
    KEEPS_SELECTION = 1u << 0,
    // The menu bar comes back as the command found it (a title highlighted,
    // a menu open at its line): the command only shows something.
    BACK_TO_BAR = 1u << 1,
    // Its key works in the first course-size question, where there is no
    // course yet (first_course.h).
    AT_FIRST_QUESTION = 1u << 2,
    // Not offered in the web page (no menu item, no key): it needs what a
    // browser does not give a page.
    DESKTOP_ONLY = 1u << 3,
    // Its key in the large view runs it there, in the large view's picture
    // and status line (the placing commands, undo, redo); every other
    // command runs on the editor's own screen and the large view comes back
    // after it.
    IN_LARGE_VIEW = 1u << 4,
};

// A text a row does not have (no menu item, no help line).
constexpr Msgid NO_TEXT = Msgid("");

// One command.  Exactly one of changes, reads and drives is set, except for
// Command::None, which has none.
struct CommandRow {
    Command command;
    int menu;  // the menu (1..MENU_COUNT) it is an item of, 0 for none
    Msgid menuText;
    ShowRule rule;
    CommandKey keys[2];  // the first one is the one its help line names
    Msgid keyName;       // the keys as the help screen names them
    Msgid helpText;      // what they do, for the help screen
    // Runs inside Document::change: it reaches the project only through the
    // Edit, and what it leaves is one undo step.
    void (*changes)(Session&, Edit&);
    // Only reads the document (the session may move).
    void (*reads)(Session&, const Document&);
    // Drives the document itself: steps through its history or runs
    // changes of its own (undo, redo, the overview).
    void (*drives)(Session&, Document&);
    unsigned flags;

    constexpr bool has(CommandFlag f) const { return (flags & f) != 0; }
};

// The row of `command`; Command::None's (which runs nothing) for a value
// outside the enum.
const CommandRow& commandRow(Command command);

}  // namespace qxl
