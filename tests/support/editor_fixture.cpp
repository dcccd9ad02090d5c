// Editor state for tests.
#include "editor/window_close.h"
#include "tests/support/editor_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/course_nav.h"
#include "model/course_list.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

std::unique_ptr<Project> testProject;
std::unique_ptr<Session> testSession;

std::vector<std::string> stageKeys;
std::function<void(int)> stageLook;
size_t nextStage = 0;

void feedNextStage()
{
    if (nextStage >= stageKeys.size()) {
        std::fprintf(stderr, "key script ran out after %zu stages\n", stageKeys.size());
        std::abort();
    }
    if (stageLook && nextStage > 0) stageLook(static_cast<int>(nextStage) - 1);
    pushKeys(stageKeys[nextStage++]);
}

}  // namespace

Project& project()
{
    if (!testProject) testProject = std::make_unique<Project>();
    return *testProject;
}

Session& session()
{
    if (!testSession) testSession = std::make_unique<Session>();
    return *testSession;
}

void resetEditor()
{
    headlessReset();
    testProject = std::make_unique<Project>();
    testSession = std::make_unique<Session>();
    // The editor's own answer to a close request, as editorMain sets it.
    testSession->hooks = closeHooks(*testProject);
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    cleardevice();
    setviewport(0, 0, getmaxx(), getmaxy(), 0);
    setcolor(LIGHTGREEN);
    stageKeys.clear();
    stageLook = nullptr;
    nextStage = 0;
}

element* makeCourse(int width, int height, int number)
{
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = static_cast<std::int16_t>(width - MIN_COURSE_WIDTH);
    base->coords[1] = static_cast<std::int16_t>(height - MIN_COURSE_HEIGHT);
    project().setCourse(number, base);
    session().course = number;
    viewCourse(session(), project());
    return base;
}

element* addRecord(int id, std::vector<int> slots)
{
    element* e = appendRecord(session(), static_cast<std::int16_t>(id));
    for (size_t i = 0; i < slots.size() && i < ELEMENT_SLOTS; i++) e->coords[i] = static_cast<std::int16_t>(slots[i]);
    return e;
}

void pushStages(std::vector<std::string> stages, std::function<void(int)> look)
{
    stageKeys = std::move(stages);
    stageLook = std::move(look);
    nextStage = 0;
    setKeysExhaustedHandler(feedNextStage);
    feedNextStage();
}

}  // namespace qxl
