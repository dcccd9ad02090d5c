// The wake event: registered once, pushed from the signal watcher's thread
// (SDL_PushEvent may be called from any thread).
#include "toolkit/sdl_wake.h"

#include <atomic>

#include "toolkit/termination_signals.h"

namespace qxl {

namespace {

constexpr Uint32 NO_EVENT = static_cast<Uint32>(-1);  // what SDL_RegisterEvents returns when full
std::atomic<Uint32> wakeType{NO_EVENT};

void pushWake()
{
    Uint32 type = wakeType.load();
    if (type == NO_EVENT) return;
    SDL_Event ev{};
    ev.type = type;
    SDL_PushEvent(&ev);
}

}  // namespace

void startSignalWake()
{
    if (wakeType.load() == NO_EVENT) wakeType.store(SDL_RegisterEvents(1));
    // Without an event type the next wait's own check of the flag is all
    // there is: a signal then ends the program at the next key.
    if (wakeType.load() != NO_EVENT) setTerminationWake(pushWake);
}

void stopSignalWake()
{
    setTerminationWake(nullptr);
}

bool isSignalWake(const SDL_Event& ev)
{
    Uint32 type = wakeType.load();
    return type != NO_EVENT && ev.type == type;
}

}  // namespace qxl
