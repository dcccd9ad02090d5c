// Editor state for tests.
#include "editor/app/window_close.h"
#include "tests/support/editor_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/document/course_cursor.h"
#include "model/course_list.h"
#include "model/project_file.h"
#include "toolkit/graphics.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

// Keeps one document, one session and one staged input script for the whole test program. The
// accessors create a missing document or session on first use, and resetEditor replaces both.
// Set-up helpers write straight into the project and then settle the document, while changes meant
// to be recorded go through Document::change. For scripts, each stage becomes a closure, and the
// headless keys-exhausted handler pushes the next one when the input runs dry.
std::unique_ptr<Document> testDocument;
// Points into testDocument's project, so newDocument sets it again for each new document;
// project() calls document() first to be sure it is set.
Project* testProject = nullptr;
std::unique_ptr<Session> testSession;

// Each stage pushes its part of the script.
std::vector<std::function<void()>> stagePushers;
std::function<void(int)> stageLook;
size_t nextStage = 0;

void feedNextStage()
{
    if (nextStage >= stagePushers.size()) {
        std::fprintf(stderr, "key script ran out after %zu stages\n", stagePushers.size());
        // A script that is too short ends the whole process, since the waiting code would get no
        // further key.
        std::abort();
    }
    // The first push comes from startStages, when nothing has been used up yet, so it is skipped
    // here. With three stages `look` gets 0 and then 1.
    if (stageLook && nextStage > 0) stageLook(static_cast<int>(nextStage) - 1);
    stagePushers[nextStage++]();
}

void startStages(std::vector<std::function<void()>> pushers, std::function<void(int)> look)
{
    stagePushers = std::move(pushers);
    stageLook = std::move(look);
    nextStage = 0;
    setKeysExhaustedHandler(feedNextStage);
    // The first stage is pushed by hand, before the code under test asks for input. An empty list
    // of stages therefore aborts right here.
    feedNextStage();
}

}  // namespace

// A new document, and a way into its project for the test's own set-up:
// the project an edit works on stays the document's.
void newDocument()
{
    testDocument = std::make_unique<Document>();
    testDocument->begin([](Edit& e) { testProject = &e.project(); });
}

Document& document()
{
    if (!testDocument) newDocument();
    return *testDocument;
}

Project& project()
{
    document();
    return *testProject;
}

element* currentCourse()
{
    return project().course(session().course);
}

void settleDocument(const std::string& name)
{
    const std::string bytes = serializeProject(project());
    document().begin([&](Edit& e) {
        if (!name.empty()) e.loadedAs(name, bytes);
    });
}

Session& session()
{
    if (!testSession) testSession = std::make_unique<Session>();
    return *testSession;
}

void resetEditor()
{
    headlessReset();
    // closeHooks below takes *testDocument, so the new document has to come before the session's
    // hooks.
    newDocument();
    testSession = std::make_unique<Session>();
    // The editor's own answer to a close request, as editorMain sets it.
    testSession->hooks = closeHooks(*testDocument);
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    cleardevice();
    setviewport(0, 0, getmaxx(), getmaxy(), 0);
    setcolor(LIGHTGREEN);
    stagePushers.clear();
    stageLook = nullptr;
    nextStage = 0;
}

bool changeDocument(const std::function<bool(Edit&)>& f)
{
    bool result = false;
    document().change(session(), [&](Edit& e) { result = f(e); });
    return result;
}

element* makeCourse(int width, int height, int number)
{
    element* base = newElement();
    base->id = ID_BASE;
    // The base record stores only the excess over the minimum size: a course of minimum width
    // holds 0, one six units wider holds 6.
    base->coords[0] = static_cast<std::int16_t>(width - MIN_COURSE_WIDTH);
    base->coords[1] = static_cast<std::int16_t>(height - MIN_COURSE_HEIGHT);
    project().setCourse(number, base);
    session().course = number;
    viewCourse(session(), project());
    settleDocument();
    return base;
}

element* addRecord(int id, std::vector<int> slots)
{
    element* e = addElement(project(), session(), static_cast<std::int16_t>(id));
    // Values beyond ELEMENT_SLOTS are dropped, and slots without a value stay as addElement left
    // them.
    for (size_t i = 0; i < slots.size() && i < ELEMENT_SLOTS; i++) e->coords[i] = static_cast<std::int16_t>(slots[i]);
    settleDocument();
    return e;
}

element* addRecordAsChange(int id, std::vector<int> slots)
{
    element* e = nullptr;
    document().change(session(), [&](Edit&) {
        e = addElement(project(), session(), static_cast<std::int16_t>(id));
        for (size_t i = 0; i < slots.size() && i < ELEMENT_SLOTS; i++)
            e->coords[i] = static_cast<std::int16_t>(slots[i]);
    });
    // No settleDocument here, unlike addRecord: it would make the new record part of the starting
    // state.
    return e;
}

void pushStages(std::vector<std::string> stages, std::function<void(int)> look)
{
    std::vector<std::function<void()>> pushers;
    // Each closure owns its keys, because the later stages run after this function has returned.
    for (std::string& keys : stages) pushers.push_back([keys = std::move(keys)] { pushKeys(keys); });
    startStages(std::move(pushers), std::move(look));
}

void pushEventStages(std::vector<std::vector<InputEvent>> stages, std::function<void(int)> look)
{
    std::vector<std::function<void()>> pushers;
    for (auto& events : stages)
        pushers.push_back([events = std::move(events)] {
            for (const InputEvent& ev : events) pushEvent(ev);
        });
    startStages(std::move(pushers), std::move(look));
}

}  // namespace qxl
