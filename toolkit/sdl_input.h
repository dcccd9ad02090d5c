// Turning SDL's events into the program's input events (input_event.h).
// Pure translation: no SDL call is made here, so that tests can feed it
// hand-made SDL events.  SDL is used in the backend files only.
#pragma once

#include <SDL.h>

#include <deque>

#include "toolkit/input_event.h"

namespace qxl {

// The sizes pointer positions are mapped through: the window in points
// (SDL_GetWindowSize) and its drawable in pixels (the renderer's output).
struct WindowGeometry {
    int windowW, windowH;
    int outW, outH;
};

// The key event of a key going down, or false for a key left to the text
// event.  Enter (main and keypad), Esc and Backspace give their codes, Tab 9;
// the arrows, F1..F12, Home, End, Page Up/Down, Insert and Delete give
// KEY_EXTENDED with their scan codes.  A character key gives nothing unless
// Ctrl is held (SDL sends no text then): then it gives its character, lower
// case for letters.  Shift and Ctrl are taken from `mod`.
bool keyFromKeydown(SDL_Keycode sym, Uint16 mod, InputEvent* out);

// Appends one Text event per printable ASCII character of the UTF-8 `text`;
// everything else is dropped whole (a byte of a multi-byte character is
// >= 0x80, so å is never read as garbage).
void textEvents(const char* text, std::deque<InputEvent>* out);
// (A Shift'd + or - key from keyFromKeydown also types its character on
// some keys, the keypad's: the next text then drops that character once.
// So does the space bar's repeat, translateSdlEvent's KEYDOWN with `repeat`
// set: a held Space types one blank.)

// The keys held as an event is read, which SDL's mouse events do not carry:
// the modifiers (SDL_GetModState) and the space bar (followSpaceBar).
struct HeldKeys {
    Uint16 mods = KMOD_NONE;
    bool space = false;
};

// Follows the space bar through SDL's events in the order they are read:
// held from its key going down (a repeat too) until its key goes up or the
// window loses the keyboard.  Every other event leaves held->space alone.
// (The keyboard's state as SDL keeps it is already that of the last event
// queued, which can be Space's key-up behind a press still to be read.)
void followSpaceBar(const SDL_Event& ev, HeldKeys* held);

// Appends what `ev` means as input events, with pointer positions mapped to
// the raster through `geometry`; appends nothing for events that are not
// input (exposure, focus, ...).  A window size change becomes a Resize with
// the drawable size of `geometry`.  A wheel step takes its Shift and Ctrl
// from `held`, a button press or release its Shift, Ctrl and Space.
void translateSdlEvent(const SDL_Event& ev, const WindowGeometry& geometry, std::deque<InputEvent>* out,
                       HeldKeys held = {});

}  // namespace qxl
