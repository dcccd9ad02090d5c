// The window backend's part of the termination signals
// (termination_signals.h): an SDL event that the signal watcher pushes, so
// that a wait asleep in SDL_WaitEvent returns and sees the request.
#pragma once

#include <SDL.h>

namespace qxl {

// Registers the wake event with SDL and hands its pusher to the signal
// watcher.  Call after SDL_Init; harmless to call again.
void startSignalWake();

// Takes the pusher back from the watcher (before SDL_Quit).
void stopSignalWake();

// Whether `ev` is the wake event.
bool isSignalWake(const SDL_Event& ev);

}  // namespace qxl
