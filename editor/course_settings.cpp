// Course settings: "Baninställningar", which edits the course's start-screen
// record (position, rolling and bounce energy, ball angle), and the
// course-size dialog that "Ändra element" opens on the base record.
#include "editor/course_settings.h"

#include <cstdint>
#include <cstdio>

#include "editor/course_nav.h"
#include "editor/course_view.h"
#include "editor/editor_globals.h"
#include "editor/element_list.h"
#include "editor/layout.h"
#include "editor/texts.h"
#include "editor/window_close.h"
#include "model/course_table.h"
#include "toolkit/graphics.h"
#include "toolkit/prompts.h"

namespace {

// The value a setting stores for "use the standard".
constexpr std::int16_t STANDARD = -1;

// The three settings after the position, in the order they are asked.  An
// energy is in tenths of a percent; `shownForStandard` is the value the step
// starts from while the setting is the standard.
struct SettingStep {
    int slot;
    const char* title;
    const char* valueFormat;
    int shownForStandard;
    int max;
    bool isAngle;  // the course is redrawn so that the ball's direction shows
};

constexpr SettingStep SETTING_STEPS[] = {
    {2, TXT_FRICTION_TITLE, TXT_PERCENT_VALUE, 970, 1000, false},
    {3, TXT_BOUNCE_TITLE, TXT_PERCENT_VALUE, 850, 1000, false},
    {4, TXT_ANGLE_TITLE, TXT_ANGLE_VALUE, 0, 359, true},
};

// Formats a setting's value text into buf (an int16 needs at most 12 bytes
// in either format).
void formatValue(char (&buf)[32], const SettingStep& step, int value)
{
    if (step.isAngle)
        std::snprintf(buf, sizeof buf, step.valueFormat, value);
    else
        std::snprintf(buf, sizeof buf, step.valueFormat, value / 10, value % 10);
}

// Returns the course's start-screen record, appending one with the defaults
// (corner 0, 0; every setting standard) when the course has none.  The
// record is made pTemp.
element* startScreenRecord()
{
    pTemp = findID(pBas, ID_STARTSCREEN);
    if (pTemp != nullptr) return pTemp;
    element* e = appendElement(ID_STARTSCREEN);
    e->coords[0] = 0;
    e->coords[1] = 0;
    e->coords[2] = e->coords[3] = e->coords[4] = STANDARD;
    return e;
}

// The start-screen position: the arrows move the grey rectangle's corner,
// Enter ends the step.  There is no cancel.
void positionStep(element* e)
{
    drawLevel(pBas, nullptr);
    outtextxy(PROMPT_X, promptY(), TXT_STARTSCREEN_POS);
    while (!getCoords(editorHooks(), courseBounds(), &e->coords[0], &e->coords[1])) drawLevel(pBas, nullptr);
    nottextxy(PROMPT_X, promptY(), TXT_STARTSCREEN_POS);
}

// One setting changed with + and -.  Enter keeps the value shown, also the
// standard's value, which is then stored explicitly; Esc stores the standard.
void settingStep(element* e, const SettingStep& step)
{
    std::int16_t& value = e->coords[step.slot];
    bool isESC = false;
    outtextxy(PROMPT_X, promptY(), step.title);
    outtextxy(SECOND_X, secondY(), TXT_SETTINGS_HELP);
    if (value == STANDARD) value = static_cast<std::int16_t>(step.shownForStandard);
    char shown[32];
    formatValue(shown, step, value);
    outtextxy(VALUE_X, valueY(), shown);
    if (step.isAngle) drawLevel(pBas, nullptr);
    while (!getLength(editorHooks(), &value, step.max, &isESC)) {
        nottextxy(VALUE_X, valueY(), shown);
        formatValue(shown, step, value);
        outtextxy(VALUE_X, valueY(), shown);
        if (step.isAngle) drawLevel(pBas, nullptr);
    }
    nottextxy(PROMPT_X, promptY(), step.title);
    nottextxy(SECOND_X, secondY(), TXT_SETTINGS_HELP);
    nottextxy(VALUE_X, valueY(), shown);
    if (isESC) value = STANDARD;
}

// Width and height as the base record holds them, capped so that the course
// fits the screen, the same bounds a new course is given.
void capCourseSize(element* base)
{
    if (base->coords[0] + MIN_BAN_X > MaxX - 4)
        base->coords[0] = static_cast<std::int16_t>(MaxX - 4 - MIN_BAN_X);
    if (base->coords[1] + MIN_BAN_Y > MaxY / 2 - 4)
        base->coords[1] = static_cast<std::int16_t>(MaxY / 2 - 4 - MIN_BAN_Y);
}

}  // namespace

void courseSettings()
{
    element* e = startScreenRecord();
    positionStep(e);
    for (const SettingStep& step : SETTING_STEPS) settingStep(e, step);
}

void courseSizeDialog()
{
    element* base = pBas;
    // No colour of its own: the title appears in the colour the element
    // list's selection left current.
    outtextxy(PROMPT_X, promptY(), TXT_WINDOW_SIZE);
    while (!getCoords(editorHooks(), courseBounds(), &base->coords[0], &base->coords[1])) {
        capCourseSize(base);
        banX = base->coords[0] + MIN_BAN_X;
        banY = base->coords[1] + MIN_BAN_Y;
        setPXL();
        setWinPos();
        drawBasic(pBas);
        drawLevel(pBas, base);
        outtextxy(PROMPT_X, promptY(), TXT_WINDOW_SIZE);
    }
    nottextxy(PROMPT_X, promptY(), TXT_WINDOW_SIZE);
}
