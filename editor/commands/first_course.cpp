// The first course-size question and its shortcuts (first_course.h).
#include "editor/commands/first_course.h"

#include <string>

#include "editor/dialogs/course_size.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/commands/command_handler.h"
#include "editor/commands/menu_shortcuts.h"
#include "editor/commands/project_commands.h"
#include "editor/document/window_title.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "toolkit/backend.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// A fresh course 1 of one base record, current.
void newCourseOne(Session& s, Project& project)
{
    s.course = 1;
    element* base = newElement();
    project.setCourse(1, base);
    s.pBas = base;
    s.pTemp = nullptr;
}

// The size question; false with the shortcut in *shortcut when one ended
// it, or with none when `leave` did.
bool askSize(Session& s, Project& project, Command* shortcut, const std::function<bool()>& leave)
{
    EventHooks hooks = s.hooks;
    hooks.leave = [shortcut](const InputEvent& ev) {
        *shortcut = fileShortcut(ev);
        return *shortcut != Command::None;
    };
    return askCourseSize(s, project, hooks, leave);
}

// A save from the question: the project without the course that has no
// size yet.  Its bytes are the saved state from now on, and the title says
// the name at once (the document titles only when the start is over).
void saveFromQuestion(Session& s, Edit& edit, Command command, std::string* savedName)
{
    std::string name;
    if (command == Command::SaveUnderName && !savedName->empty())
        name = saveProjectUnder(s.hooks, edit.project(), *savedName) ? *savedName : std::string();
    else
        name = saveProjectAsked(s.hooks, edit.project());
    if (name.empty()) return;
    *savedName = name;
    edit.loadedAs(name, serializeProject(edit.project()));
    backendSetTitle(windowTitle(name, false).c_str());
}

}  // namespace

void startFirstCourse(Session& s, Edit& edit)
{
    startFirstCourse(s, edit, OtherWayOut{});
}

void startFirstCourse(Session& s, Edit& edit, const OtherWayOut& other)
{
    std::string savedName;
    for (;;) {
        newCourseOne(s, edit.project());
        Command shortcut = Command::None;
        if (askSize(s, edit.project(), &shortcut, other.leave)) return;
        if (shortcut == Command::None) {
            // The other way out; what it did to the project stands.
            if (other.startedElsewhere && other.startedElsewhere()) return;
            continue;
        }
        // Whatever runs now sees the project without the unsized course.
        edit.project().setCourse(1, nullptr);
        s.pBas = s.pTemp = nullptr;
        drawEditorScreen(courseView(s), nullptr);
        setcolor(LIGHTGREEN);
        // Loading and saving are what they are at the menu bar, but over a
        // project that is still starting; the others run as their rows say.
        if (shortcut == Command::Load) {
            if (loadCommand(s, edit, LoadOptions{false})) return;
        } else if (shortcut == Command::Save || shortcut == Command::SaveUnderName) {
            saveFromQuestion(s, edit, shortcut, &savedName);
        } else {
            runInsideChange(s, edit, shortcut);
            if (s.isExit) return;
        }
    }
}

}  // namespace qxl
