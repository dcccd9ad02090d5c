// The keys panel: plain text lines, 10 pixels apart as the element list's.
#include "editor/views/keys_panel.h"

#include "editor/text/translation.h"
#include "editor/views/layout.h"
#include "toolkit/graphics.h"

namespace qxl {

int keysPanelY()
{
    return valueY() + 25;
}

void drawKeysPanel(const Msgid* lines, std::size_t count)
{
    const int color = getcolor();
    setcolor(LIGHTGRAY);
    for (std::size_t i = 0; i < count; i++) outtextxy(TITLE_X, keysPanelY() + 10 * static_cast<int>(i), tr(lines[i]));
    setcolor(color);
}

}  // namespace qxl
