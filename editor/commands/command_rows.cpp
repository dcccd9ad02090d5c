// The rows of the command table (command_table.h), one per command, and how
// each row's function reaches the command's code.  The rows stand apart
// from their header: they name every command's code, which in turn may
// read the table (the help screen lists the rows' keys), and the header
// itself needs none of it.
#include "editor/commands/command_table.h"

#include <type_traits>
#include <utility>

#include "editor/commands/course_copy.h"
#include "editor/commands/course_goto.h"
#include "editor/commands/course_nav.h"
#include "editor/commands/course_settings.h"
#include "editor/commands/export_dialog.h"
#include "editor/commands/kind_table.h"
#include "editor/commands/menu_table.h"
#include "editor/commands/new_project.h"
#ifdef QXL_LINK
#include "editor/commands/link_commands.h"
#endif
#include "editor/commands/placing.h"
#include "editor/commands/project_commands.h"
#include "editor/commands/quit_command.h"
#include "editor/commands/help_keys.h"
#include "editor/dialogs/help_screen.h"
#include "editor/dialogs/overview.h"
#include "editor/dialogs/problem_list.h"
#include "editor/document/document.h"
#include "editor/document/session.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/element.h"
#include "toolkit/input_event.h"

namespace qxl {

namespace {

// With nothing to undo or redo the value line says so, rather than nothing
// happening in silence.
void undo(Session& s, Document& doc)
{
    if (doc.canUndo()) doc.undo(s);
    else s.valueNote = tr(TXT_NOTHING_TO_UNDO);
}
void redo(Session& s, Document& doc)
{
    if (doc.canRedo()) doc.redo(s);
    else s.valueNote = tr(TXT_NOTHING_TO_REDO);
}
void exportProject(Session& s, const Document& doc) { exportCommand(s.hooks, doc.project()); }
void help(Session& s, const Document&) { showHelpScreen(s.hooks, helpLines()); }
void problems(Session& s, const Document& doc) { problemListCommand(s, doc.project(), doc.problems()); }
void overview(Session& s, Document& doc) { overviewCommand(s, doc); }
// The main loop runs the large view while the session asks for it
// (editor/app/large_view_loop.h).
void largeView(Session& s, const Document&) { s.largeView = true; }
// Menu 1's commands, from the item and from the key: a new record of the
// kind the command places, or, where the menu does not offer the item
// because the course holds the one it may have of that kind, that one
// changed in place, as "Ändra element" changes it.
void placeOrChange(Session& s, Edit& e, Command command)
{
    const KindCommands* kind = kindPlacedBy(command);
    if (kind == nullptr) return;
    const bool roomForANewOne = itemShown(s, e.document(), commandRow(command));
    kind->change(s, e.project(), roomForANewOne ? nullptr : findID(e.project().course(s.course), kind->id));
}
void startPlate(Session& s, Edit& e) { placeOrChange(s, e, Command::PlaceStartPlate); }
void hole(Session& s, Edit& e) { placeOrChange(s, e, Command::PlaceHole); }
void wall(Session& s, Edit& e) { placeOrChange(s, e, Command::PlaceWall); }
void slope(Session& s, Edit& e) { placeOrChange(s, e, Command::PlaceSlope); }
void change(Session& s, Edit& e) { changeElement(s, e.project()); }
void remove(Session& s, Edit& e) { removeElement(s, e.project()); }
void settings(Session& s, Edit& e) { courseSettings(s, e.project()); }
void previous(Session& s, Edit& e) { previousCourse(s, e.project()); }
void next(Session& s, Edit& e) { nextCourse(s, e.project()); }
void copyCourse(Session& s, Edit& e) { copyCourseCommand(s, e.project()); }
void gotoCourse(Session& s, Edit& e) { gotoCourseCommand(s, e.project()); }

constexpr CommandKey plain(char c) { return {static_cast<unsigned char>(c), 0, false, false}; }
constexpr CommandKey ctrl(char c, bool shift = false) { return {static_cast<unsigned char>(c), 0, shift, true}; }
constexpr CommandKey fKey(unsigned char scan) { return {KEY_EXTENDED, scan, false, false}; }

// Shorter rows: what most rows leave out.
constexpr Msgid NONE = NO_TEXT;
constexpr ShowRule ALWAYS = ShowRule::Always;

// In the order of the enum; the items of each menu in the order it shows
// them, the keys in the order the help screen lists them.
constexpr CommandRow ROWS[] = {
    {Command::None, 0, NONE, ALWAYS, {}, NONE, NONE, nullptr, nullptr, nullptr, KEEPS_SELECTION},
    // Menu 1 in its order on the digits.  The menu offers a start plate, the
    // hole and the slope only while the course has none; their key changes
    // the one it has.  In the large view they place with its pointer.
    {Command::PlaceStartPlate, 1, N_("Startplatta"), ShowRule::RoomForItsKind, {plain('1')}, N_("1"),
     N_("placera startplattan, eller ändra den banan har (också i stora vyn)"), startPlate, nullptr, nullptr, IN_LARGE_VIEW},
    {Command::PlaceHole, 1, N_("Hål"), ShowRule::RoomForItsKind, {plain('2')}, N_("2"),
     N_("placera hålet, eller ändra det banan har (också i stora vyn)"), hole, nullptr, nullptr, IN_LARGE_VIEW},
    {Command::PlaceWall, 1, N_("Vägg"), ShowRule::RoomForItsKind, {plain('3')}, N_("3"), N_("placera en ny vägg (också i stora vyn)"),
     wall, nullptr, nullptr, IN_LARGE_VIEW},
    {Command::PlaceSlope, 1, N_("Backe"), ShowRule::RoomForItsKind, {plain('4')}, N_("4"),
     N_("placera backen, eller ändra den banan har (också i stora vyn)"), slope, nullptr, nullptr, IN_LARGE_VIEW},
    {Command::ChangeElement, 2, N_("Ändra element"), ALWAYS, {}, NONE, NONE, change, nullptr, nullptr, 0},
    {Command::RemoveElement, 2, N_("Ta bort element"), ShowRule::HasElements, {}, NONE, NONE, remove, nullptr, nullptr, 0},
    {Command::CourseSettings, 2, N_("Baninställningar"), ALWAYS, {}, NONE, NONE, settings, nullptr, nullptr, 0},
    // Stepping to a course that does not exist yet creates it.
    {Command::PreviousCourse, 2, N_("Föregående bana"), ShowRule::NotFirstCourse, {}, NONE, NONE, previous, nullptr, nullptr, 0},
    {Command::NextCourse, 2, N_("Nästa bana"), ShowRule::NotLastCourse, {}, NONE, NONE, next, nullptr, nullptr, 0},
    {Command::CopyCourse, 2, TXT_MENU_COPY_COURSE, ShowRule::NotLastCourse, {}, NONE, NONE, copyCourse, nullptr, nullptr, 0},
    {Command::GotoCourse, 2, TXT_MENU_GOTO_COURSE, ShowRule::SeveralCourses, {}, NONE, NONE, gotoCourse, nullptr, nullptr, 0},
    // Each change made in the overview is a change of its own.
    {Command::Overview, 2, TXT_MENU_OVERVIEW, ALWAYS, {fKey(SCAN_F2)}, N_("F2"), N_("översikt över alla banor"),
     nullptr, nullptr, overview, BACK_TO_BAR},
    // Undo and redo bring back the selection of their step.
    {Command::Undo, 2, TXT_MENU_UNDO, ShowRule::CanUndo, {ctrl('z')}, N_("Ctrl+Z"), N_("ångra den senaste ändringen"),
     nullptr, nullptr, undo, KEEPS_SELECTION | IN_LARGE_VIEW},
    // Ctrl+Shift+Z is the other common redo key, so both are offered.
    {Command::Redo, 2, TXT_MENU_REDO, ShowRule::CanRedo, {ctrl('y'), ctrl('z', true)}, N_("Ctrl+Y, Ctrl+Shift+Z"),
     N_("gör om det som ångrades"), nullptr, nullptr, redo, KEEPS_SELECTION | IN_LARGE_VIEW},
    // The large view comes back to the menu bar as it found it.
    {Command::LargeView, 2, TXT_MENU_LARGE_VIEW, ALWAYS, {fKey(SCAN_F4)}, N_("F4"),
     N_("stor vy: banan över hela bilden med förstoring; F4 eller ESC tillbaka"), nullptr, largeView, nullptr,
     KEEPS_SELECTION | BACK_TO_BAR},
    // The browser keeps Ctrl+N for a new window; the page never gets it.
    {Command::NewProject, 0, NONE, ALWAYS, {ctrl('n')}, N_("Ctrl+N"), N_("nytt projekt (frågar först om det inte är sparat)"),
     newProjectCommand, nullptr, nullptr, DESKTOP_ONLY},
    {Command::Load, 3, N_("Ladda projekt"), ALWAYS, {ctrl('o')}, N_("Ctrl+O"),
     N_("ladda projekt (också i den första storleksfrågan)"), loadCommand, nullptr, nullptr, AT_FIRST_QUESTION},
    // A save changes no element, but it changes the saved state; both saves
    // leave the selection as it was.
    {Command::SaveUnderName, 0, NONE, ALWAYS, {ctrl('s')}, N_("Ctrl+S"), N_("spara under samma namn utan att fråga"),
     saveUnderNameCommand, nullptr, nullptr, KEEPS_SELECTION | AT_FIRST_QUESTION},
    {Command::Save, 3, N_("Spara projekt"), ALWAYS, {ctrl('s', true)}, N_("Ctrl+Shift+S"), N_("spara under nytt namn"),
     saveCommand, nullptr, nullptr, KEEPS_SELECTION | AT_FIRST_QUESTION},
    {Command::Export, 3, N_("Exportera banor"), ALWAYS, {ctrl('e')}, N_("Ctrl+E"), N_("exportera banor"), nullptr,
     exportProject, nullptr, KEEPS_SELECTION | AT_FIRST_QUESTION},
#ifdef QXL_LINK
    // The link cable: a page cannot reach one.
    {Command::SendToCalculator, 3, TXT_MENU_SEND, ALWAYS, {ctrl('t')}, N_("Ctrl+T"),
     N_("skicka banorna till räknaren (meny 3: också hämta, kabelinställningar)"), nullptr, sendToCalculator, nullptr,
     KEEPS_SELECTION | DESKTOP_ONLY},
    {Command::ReceiveFromCalculator, 3, TXT_MENU_RECEIVE, ALWAYS, {}, NONE, NONE, receiveFromCalculator, nullptr,
     nullptr, DESKTOP_ONLY},
    {Command::CableSettings, 3, TXT_MENU_CABLE, ALWAYS, {}, NONE, NONE, nullptr, cableSettingsCommand, nullptr,
     KEEPS_SELECTION | DESKTOP_ONLY},
#endif
    {Command::Quit, 3, N_("Avsluta"), ALWAYS, {ctrl('q')}, N_("Ctrl+Q"), N_("avsluta"), quitCommand, nullptr, nullptr,
     AT_FIRST_QUESTION},
    {Command::Help, 0, NONE, ALWAYS, {fKey(SCAN_F1)}, N_("F1"), N_("den här hjälpen (också i den första storleksfrågan)"), nullptr, help, nullptr,
     KEEPS_SELECTION | BACK_TO_BAR | AT_FIRST_QUESTION},
    // Going to a problem changes only the session.
    {Command::Problems, 0, NONE, ALWAYS, {fKey(SCAN_F3)}, N_("F3"), N_("alla problem i projektet; ENTER går till det valda"),
     nullptr, problems, nullptr, BACK_TO_BAR},
};
constexpr int ROW_COUNT = sizeof ROWS / sizeof ROWS[0];
static_assert(ROW_COUNT == COMMAND_COUNT, "one row per command");

constexpr bool listedInOrder()
{
    for (int i = 0; i < ROW_COUNT; i++)
        if (static_cast<int>(ROWS[i].command) != i) return false;
    return true;
}
static_assert(listedInOrder(), "the table lists the commands in the enum's order");

// A command that only reads gets a const Document: through it the project,
// its courses and their records are all const, and no Edit can be made from
// it (only Document::change and begin make one), so the compiler refuses any
// write.  The session it gets views the records as const too.
// tests/read_only_command.sh shows the writes refused.
static_assert(std::is_same_v<decltype(std::declval<const Document&>().project()), const Project&>,
              "a const document gives its project as const");
static_assert(std::is_same_v<decltype(std::declval<const Project&>().course(1)), const element*>,
              "a const project gives its records as const");
static_assert(!std::is_constructible_v<Edit, Document&, Project&> && !std::is_copy_constructible_v<Edit>,
              "only the document makes an Edit");
static_assert(std::is_same_v<decltype(Session::pBas), const element*> &&
                  std::is_same_v<decltype(Session::pTemp), const element*>,
              "the session only views the records");
static_assert(std::is_same_v<decltype(CommandRow::reads), void (*)(Session&, const Document&)>,
              "a reading command gets the document as const");

constexpr bool oneWayEach()
{
    for (int i = 1; i < ROW_COUNT; i++) {
        const CommandRow& r = ROWS[i];
        if ((r.changes != nullptr) + (r.reads != nullptr) + (r.drives != nullptr) != 1) return false;
    }
    return true;
}
static_assert(oneWayEach(), "every command but None runs exactly one function");

constexpr bool isKey(const CommandKey& k) { return k.code != 0 || k.scan != 0; }
constexpr bool sameKey(const CommandKey& a, const CommandKey& b)
{
    return a.code == b.code && a.scan == b.scan && a.shift == b.shift && a.ctrl == b.ctrl;
}

constexpr bool keysDistinct()
{
    for (int i = 0; i < ROW_COUNT * 2; i++)
        for (int j = i + 1; j < ROW_COUNT * 2; j++) {
            const CommandKey& a = ROWS[i / 2].keys[i % 2];
            if (isKey(a) && sameKey(a, ROWS[j / 2].keys[j % 2])) return false;
        }
    return true;
}
static_assert(keysDistinct(), "a key runs one command");

// A command with a key has a help line that names it, and one without none.
constexpr bool helpForEveryKey()
{
    for (const CommandRow& r : ROWS)
        if (isKey(r.keys[0]) != (r.keyName.id[0] != '\0' && r.helpText.id[0] != '\0')) return false;
    return true;
}
static_assert(helpForEveryKey(), "every key is on the help screen");

constexpr bool menusFit()
{
    for (int m = 1; m <= MENU_COUNT; m++) {
        int items = 0;
        for (const CommandRow& r : ROWS) items += r.menu == m;
        if (items == 0 || items > MENU_MAX_ITEMS) return false;
    }
    for (const CommandRow& r : ROWS)
        if (r.menu < 0 || r.menu > MENU_COUNT || (r.menu != 0) != (r.menuText.id[0] != '\0')) return false;
    return true;
}
static_assert(menusFit(), "three menus of one to ten items, each item with its text");

}  // namespace

const CommandRow& commandRow(Command command)
{
    const int i = static_cast<int>(command);
    return i > 0 && i < ROW_COUNT ? ROWS[i] : ROWS[0];
}

}  // namespace qxl
