// Course settings: "Baninställningar", which edits the course's start-screen
// record (position, rolling and bounce energy, ball angle), and the
// course-size dialog that "Ändra element" opens on the base record.
#include "editor/commands/course_settings.h"

#include <cstdint>
#include <cstdio>

#include "editor/document/course_cursor.h"
#include "editor/views/course_view.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "editor/direct/pointer_steps.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/course_list.h"
#include "model/records.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"
#include "toolkit/step_input.h"
#include "toolkit/typed_number.h"

namespace qxl {

namespace {

// The three settings after the position, in the order they are asked.  An
// energy is in tenths of a percent; `shownForStandard` is the value the step
// starts from while the setting is the standard.
struct SettingStep {
    std::int16_t& (*field)(element&);
    Msgid title;
    Msgid valueFormat;
    int shownForStandard;
    int max;
    bool isAngle;  // the course is redrawn so that the ball's direction shows
};

constexpr SettingStep SETTING_STEPS[] = {
    {screenRolling, TXT_FRICTION_TITLE, TXT_PERCENT_VALUE, 970, 1000, false},
    {screenBounce, TXT_BOUNCE_TITLE, TXT_PERCENT_VALUE, 850, 1000, false},
    {screenAngle, TXT_ANGLE_TITLE, TXT_ANGLE_VALUE, 0, 359, true},
};

// Formats a setting's value text into buf (an int16 needs at most 12 bytes
// in either format).
void formatValue(char (&buf)[32], const SettingStep& step, int value)
{
    if (step.isAngle)
        std::snprintf(buf, sizeof buf, tr(step.valueFormat), value);
    else
        std::snprintf(buf, sizeof buf, tr(step.valueFormat), value / 10, value % 10);
}

// Returns the course's start-screen record, appending one with the defaults
// (corner 0, 0; every setting standard) when the course has none.  The
// record is made pTemp.
element* startScreenRecord(Session& s, Project& project)
{
    element* screen = findID(project.course(s.course), ID_STARTSCREEN);
    s.pTemp = screen;
    if (screen != nullptr) return screen;
    element* e = addElement(project, s, ID_STARTSCREEN);
    s.pTemp = e;
    screenX(*e) = 0;
    screenY(*e) = 0;
    screenRolling(*e) = screenBounce(*e) = screenAngle(*e) = STANDARD;
    return e;
}

// A point's value line (two int16 values need at most 24 bytes).
void formatPoint(char (&buf)[32], const char* format, int x, int y)
{
    std::snprintf(buf, sizeof buf, format, x, y);
}

// The start-screen position: the arrows move the grey rectangle's corner,
// Enter ends the step.  There is no cancel.
void positionStep(const Session& s, element* e)
{
    drawCourseView(courseView(s), nullptr);
    outtextxy(PROMPT_X, promptY(), tr(TXT_STARTSCREEN_POS));
    char shown[32];
    formatPoint(shown, tr(TXT_VALUE_POINT), screenX(*e), screenY(*e));
    outtextxy(VALUE_X, valueY(), shown);
    // The corner follows the pointer over the course view as well.
    const PointerSteer steer = pointSteer(s);
    const EventHooks hooks = hooksWith(s, steer);
    for (;;) {
        const std::int16_t oldX = screenX(*e), oldY = screenY(*e);
        bool ended = getCoords(hooks, courseBounds(s), &screenX(*e), &screenY(*e));
        // A click that moved the corner as it confirmed: show where it went.
        if (!ended || screenX(*e) != oldX || screenY(*e) != oldY) {
            nottextxy(VALUE_X, valueY(), shown);
            formatPoint(shown, tr(TXT_VALUE_POINT), screenX(*e), screenY(*e));
            outtextxy(VALUE_X, valueY(), shown);
            drawCourseView(courseView(s), nullptr);
        }
        if (ended) break;
    }
    showPointerShape(nullptr);
    nottextxy(VALUE_X, valueY(), shown);
    nottextxy(PROMPT_X, promptY(), tr(TXT_STARTSCREEN_POS));
}

// One setting changed with + and -.  Enter keeps the value shown, also the
// standard's value, which is then stored explicitly; Esc stores the standard.
void settingStep(const Session& s, element* e, const SettingStep& step)
{
    std::int16_t& value = step.field(*e);
    bool isESC = false;
    outtextxy(PROMPT_X, promptY(), tr(step.title));
    outtextxy(SECOND_X, secondY(), tr(TXT_SETTINGS_HELP));
    if (value == STANDARD) value = static_cast<std::int16_t>(step.shownForStandard);
    char shown[32];
    formatValue(shown, step, value);
    outtextxy(VALUE_X, valueY(), shown);
    if (step.isAngle) drawCourseView(courseView(s), nullptr);
    // The energies can also be typed with their decimal, the angle whole.
    const TypedNumber typed{VALUE_X, valueY(), static_cast<int>(sizeof shown) - 1, step.isAngle ? 0 : 1};
    EventHooks hooks = s.hooks;
    hooks.typed = &typed;
    while (!getLength(hooks, &value, step.max, &isESC)) {
        nottextxy(VALUE_X, valueY(), shown);
        formatValue(shown, step, value);
        outtextxy(VALUE_X, valueY(), shown);
        if (step.isAngle) drawCourseView(courseView(s), nullptr);
    }
    nottextxy(PROMPT_X, promptY(), tr(step.title));
    nottextxy(SECOND_X, secondY(), tr(TXT_SETTINGS_HELP));
    nottextxy(VALUE_X, valueY(), shown);
    if (isESC) value = STANDARD;
}

// Width and height as the base record holds them, capped so that the course
// fits the screen, the same bounds a new course is given.
void capCourseSize(element* base)
{
    if (baseWidth(*base) > MAX_COURSE_WIDTH) baseExtraWidth(*base) = static_cast<std::int16_t>(MAX_COURSE_WIDTH - MIN_COURSE_WIDTH);
    if (baseHeight(*base) > MAX_COURSE_HEIGHT) baseExtraHeight(*base) = static_cast<std::int16_t>(MAX_COURSE_HEIGHT - MIN_COURSE_HEIGHT);
}

}  // namespace

void courseSettings(Session& s, Project& project)
{
    element* e = startScreenRecord(s, project);
    positionStep(s, e);
    for (const SettingStep& step : SETTING_STEPS) settingStep(s, e, step);
}

// Puts the course size from the base record into the session's size, zoom
// and view position, and repaints the list and the course.
void applyCourseSize(Session& s, element* base)
{
    s.courseWidth = baseWidth(*base);
    s.courseHeight = baseHeight(*base);
    setPXL(s);
    setWinPos(s);
    drawEditorScreen(courseView(s), s.pBas);
    drawCourseView(courseView(s), base);
}

void courseSizeDialog(Session& s, Project& project)
{
    element* base = project.course(s.course);
    const element kept = *base;
    bool isESC = false;
    // No colour of its own: the title appears in the colour the element
    // list's selection left current.
    outtextxy(PROMPT_X, promptY(), tr(TXT_WINDOW_SIZE));
    char shown[32];
    formatPoint(shown, tr(TXT_VALUE_SIZE), s.courseWidth, s.courseHeight);
    outtextxy(VALUE_X, valueY(), shown);
    while (!getCoords(s.hooks, courseBounds(s), &baseExtraWidth(*base), &baseExtraHeight(*base), &isESC)) {
        capCourseSize(base);
        applyCourseSize(s, base);
        outtextxy(PROMPT_X, promptY(), tr(TXT_WINDOW_SIZE));
        formatPoint(shown, tr(TXT_VALUE_SIZE), s.courseWidth, s.courseHeight);
        outtextxy(VALUE_X, valueY(), shown);
    }
    nottextxy(VALUE_X, valueY(), shown);
    nottextxy(PROMPT_X, promptY(), tr(TXT_WINDOW_SIZE));
    if (!isESC) return;
    // Esc: the size the course had, with its zoom and view.  The wall cursor
    // goes to the middle as after any resize.
    baseExtraWidth(*base) = baseExtraWidth(kept);
    baseExtraHeight(*base) = baseExtraHeight(kept);
    applyCourseSize(s, base);
}

}  // namespace qxl
