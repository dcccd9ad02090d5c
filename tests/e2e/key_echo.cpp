// key_echo: opens the real window and prints every getch result on its own
// line, and "close" for each close request, so that a test script can check
// what the window makes of the keys it sends.  Runs until it is killed.
#include <cstdio>

#include "toolkit/graphics.h"
#include "toolkit/keyboard.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

void reportClose()
{
    std::printf("close\n");
    std::fflush(stdout);
}

}  // namespace

int main()
{
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != 0) {
        std::printf("open failed: %s\n", grapherrormsg(graphresult()));
        return 1;
    }
    setCloseHandler(reportClose);
    setcolor(LIGHTGREEN);
    outtextxy(8, 8, "key_echo");
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        std::printf("%d\n", getch());
        std::fflush(stdout);
    }
}
