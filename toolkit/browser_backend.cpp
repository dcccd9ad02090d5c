// The browser backend: the raster on the page's canvas, input events from the
// canvas, and waits that hand the browser back its thread until the next one.
#include "toolkit/browser_backend.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace qxl {

namespace {

// The page queues events as arrays of these fields, in this order (an array
// that ends early leaves the rest 0); kinds are numbered as InputKind,
// buttons as PointerButton.
enum EventField { F_KIND, F_CODE, F_SCAN, F_SHIFT, F_CTRL, F_X, F_Y, F_BUTTON, F_WHEEL, F_SPACE, FIELD_COUNT };
static_assert(static_cast<int>(InputKind::Key) == 0 && static_cast<int>(InputKind::Text) == 1 &&
                  static_cast<int>(InputKind::Close) == 2 && static_cast<int>(InputKind::PointerMove) == 3 &&
                  static_cast<int>(InputKind::PointerPress) == 4 && static_cast<int>(InputKind::PointerRelease) == 5 &&
                  static_cast<int>(InputKind::Wheel) == 6 && static_cast<int>(InputKind::Resize) == 7,
              "the page numbers event kinds 0..7 in InputKind's order");
static_assert(static_cast<int>(PointerButton::Left) == 1 && static_cast<int>(PointerButton::Right) == 2 &&
                  static_cast<int>(PointerButton::Middle) == 3,
              "the page numbers buttons 1 left, 2 right, 3 middle");

// The canvas bytes, kept between frames so that showing allocates nothing,
// and what the canvas shows now, so that a wait over an unchanged raster
// draws nothing.
std::vector<std::uint8_t> canvasBytes;
struct Shown {
    bool valid = false;
    std::uint8_t pixels[SCREEN_H][SCREEN_W];
    Rgb palette[256];
};
Shown shown;
bool opened = false;

// Sets up the canvas and the input queues.  Events are queued as field
// arrays, the page's requests as {kind, argument}; a waiting program is woken
// by the first event, or by a request when its wait accepts them (it then
// reads -1).  The canvas is sized by CSS
// alone, and only when the stage, the device pixel ratio or the page's
// choice of scaling changes.  Returns 0 when the page has no canvas.
EM_JS(int, browserOpen, (int rasterW, int rasterH), {
    const canvas = document.getElementById("screen");
    const stage = document.getElementById("stage");
    if (!canvas || !stage) return 0;
    canvas.width = rasterW;
    canvas.height = rasterH;
    const KEY = 0, TEXT = 1, MOVE = 3, PRESS = 4, RELEASE = 5, WHEEL = 6, RESIZE = 7;

    const input = {
        events: [],
        requests: [],
        waiter: null,
        // The kinds of request the waiting program takes (bit k: kind k).
        acceptsRequests: 0,
        wake(v) {
            const wake = this.waiter;
            this.waiter = null;
            wake(v);
        },
        // Whether the oldest request is one the waiting program takes.
        takesRequest() {
            return this.requests.length > 0 && ((this.acceptsRequests >> this.requests[0].kind) & 1) === 1;
        },
        // Wakes a waiting program for what is queued.
        deliver() {
            if (!this.waiter) return;
            if (this.events.length) this.wake(0);
            else if (this.takesRequest()) this.wake(-1);
        },
        push(fields) {
            // A move only matters where it ends: a run of them is one.
            const last = this.events[this.events.length - 1];
            if (fields[0] === MOVE && last && last[0] === MOVE) this.events[this.events.length - 1] = fields;
            else this.events.push(fields);
            this.deliver();
        },
        request(kind, argument) {
            this.requests.push({kind: kind, argument: String(argument || "")});
            if (this.waiter && this.takesRequest()) this.deliver();
            else if (Module.qxlRequestWaits) Module.qxlRequestWaits();
        },
        next(acceptsRequests) {
            // When the program first waited: the page is ready to type into.
            if (Module.qxlFirstWait === undefined) Module.qxlFirstWait = performance.now();
            this.acceptsRequests = acceptsRequests;
            if (this.takesRequest()) return Promise.resolve(-1);
            if (this.events.length) return Promise.resolve(0);
            return new Promise((resolve) => { this.waiter = resolve; });
        },
    };
    Module.qxlInput = input;
    Module.qxlRequest = (kind, argument) => input.request(kind, argument);

    // Keys without a character: [code, scan].
    const controlKeys = {
        Enter: [13, 0], Escape: [27, 0], Backspace: [8, 0], Tab: [9, 0],
        ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
        Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
        F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64], F7: [0, 65],
        F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
    };
    const keyEvent = (code, scan, e) => [KEY, code, scan, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, 0, 0, 0, 0];
    // Whether the space bar is down, which the presses and releases carry:
    // Space with the left button pans the large view, and the program hears
    // no key going up.  The key-up may go to another window once the canvas
    // has lost the keys, so a blur forgets it.
    let spaceHeld = false;
    canvas.addEventListener("keyup", (e) => { if (e.code === "Space") spaceHeld = false; });
    canvas.addEventListener("blur", () => { spaceHeld = false; });
    canvas.addEventListener("keydown", (e) => {
        if (e.code === "Space") spaceHeld = true;
        const control = controlKeys[e.key];
        // Ctrl or Meta combinations, function keys included, stay the
        // browser's too: the program hears them, the page keeps working.
        // F1 to F4 are the editor's own (help, overview, problems, the large
        // view), and the browser's find bar on F3 would take the keys that
        // follow.
        const editorsOwn = e.key === "F1" || e.key === "F2" || e.key === "F3" || e.key === "F4";
        const browserKeeps = e.ctrlKey || e.metaKey || e.key.startsWith("F") && e.key.length > 1 && !editorsOwn;
        if (control) {
            input.push(keyEvent(control[0], control[1], e));
            if (!browserKeeps) e.preventDefault();
            return;
        }
        if (e.key.length !== 1) return;
        const c = e.key.charCodeAt(0);
        if (c < 0x20 || c >= 0x7f) return;  // å and the like are dropped whole
        if (e.ctrlKey && !e.altKey) {
            const letter = e.key.toLowerCase();
            input.push(keyEvent(letter.charCodeAt(0), 0, e));
            // The editor's own Ctrl letters are not the browser's too while
            // the canvas has the keys: select all, copy, cut, paste and
            // duplicate (Ctrl+D would open the bookmark dialog over the
            // page), and the file shortcuts Ctrl+O, Ctrl+S, Ctrl+Shift+S and
            // Ctrl+E (open, save page, search), and the large view's zoom
            // keys Ctrl+plus, Ctrl+minus and Ctrl+0 (the page's zoom).
            // Ctrl+Q the browser keeps.
            if ("acxvdose0+-=".includes(letter)) e.preventDefault();
            return;
        }
        if (e.metaKey) return;
        // A held Space is one press, as in the window: it toggles a wall end
        // once, and held for a pan it toggles nothing after the pan.
        if (e.repeat && e.code === "Space") {
            e.preventDefault();
            return;
        }
        input.push([TEXT, c, 0, 0, 0, 0, 0, 0, 0]);
        e.preventDefault();
    });

    // Pointer positions in raster pixels; outside the picture while a button
    // held down drags beyond it.
    const at = (e) => {
        const r = canvas.getBoundingClientRect();
        return [Math.floor((e.clientX - r.left) * rasterW / r.width), Math.floor((e.clientY - r.top) * rasterH / r.height)];
    };
    const buttonOf = (e) => e.button === 0 ? 1 : e.button === 2 ? 2 : e.button === 1 ? 3 : 0;
    canvas.addEventListener("pointermove", (e) => {
        const p = at(e);
        input.push([MOVE, 0, 0, 0, 0, p[0], p[1], 0, 0]);
    });
    canvas.addEventListener("pointerdown", (e) => {
        canvas.focus();
        canvas.setPointerCapture(e.pointerId);
        const p = at(e);
        // Shift, Ctrl and Space as the keyboard holds them: Shift+click adds
        // to the selection.
        input.push([PRESS, 0, 0, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, p[0], p[1], buttonOf(e), 0, spaceHeld ? 1 : 0]);
        e.preventDefault();
    });
    canvas.addEventListener("pointerup", (e) => {
        const p = at(e);
        input.push([RELEASE, 0, 0, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, p[0], p[1], buttonOf(e), 0, spaceHeld ? 1 : 0]);
    });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("wheel", (e) => {
        if (e.deltaY === 0) return;
        const p = at(e);
        input.push([WHEEL, 0, 0, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, p[0], p[1], 0, e.deltaY < 0 ? 1 : -1]);
        e.preventDefault();
    }, {passive: false});

    // Whole device pixels per raster pixel where the stage has room for one,
    // each repeated sharply.  Where it has not, no pixel may be dropped (a
    // dropped row turns an 8 into a 0): the picture is scaled down smoothly,
    // or, when the page sets Module.qxlScaling to "actual", shown 1:1 for the
    // stage to scroll.  A new size is a Resize of the picture's device pixels.
    let size = null;
    const fit = () => {
        const ratio = window.devicePixelRatio || 1;
        const w = stage.clientWidth, h = stage.clientHeight;
        const k = Math.floor(Math.min(w * ratio / rasterW, h * ratio / rasterH));
        const whole = k >= 1 || Module.qxlScaling === "actual";
        const scale = whole ? Math.max(k, 1) / ratio : Math.min(w / rasterW, h / rasterH);
        canvas.style.imageRendering = whole ? "pixelated" : "auto";
        canvas.style.width = (rasterW * scale) + "px";
        canvas.style.height = (rasterH * scale) + "px";
        const now = [Math.round(rasterW * scale * ratio), Math.round(rasterH * scale * ratio)];
        if (size && (size[0] !== now[0] || size[1] !== now[1])) input.push([RESIZE, 0, 0, 0, 0, now[0], now[1], 0, 0]);
        size = now;
    };
    new ResizeObserver(fit).observe(stage);
    Module.qxlRefit = fit;
    const watchRatio = () => {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
            .addEventListener("change", () => { fit(); watchRatio(); }, {once: true});
    };
    watchRatio();
    fit();
    canvas.focus();
    return 1;
});

EM_JS(void, browserShow, (const std::uint8_t* rgba, int rasterW, int rasterH), {
    const canvas = document.getElementById("screen");
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, rasterW * rasterH * 4);
    canvas.getContext("2d").putImageData(new ImageData(bytes, rasterW, rasterH), 0, 0);
});

// Waits for the next event and writes its fields to `fields`; returns 0, or
// -1 (nothing written) for a request of a kind in the mask `acceptsRequests`.
EM_ASYNC_JS(int, browserNextEvent, (int* fields, int acceptsRequests), {
    const got = await Module.qxlInput.next(acceptsRequests);
    if (got < 0) return -1;
    const e = Module.qxlInput.events.shift();
    for (let i = 0; i < e.length; i++) HEAP32[(fields >> 2) + i] = e[i];
    return 0;
});

// Takes the oldest request: its kind into *kind, its argument as a C string
// the caller frees.
EM_JS(char*, browserTakeRequest, (int* kind), {
    const r = Module.qxlInput.requests.shift();
    HEAP32[kind >> 2] = r.kind;
    const size = lengthBytesUTF8(r.argument) + 1;
    const text = _malloc(size);
    stringToUTF8(r.argument, text, size);
    return text;
});

EM_JS(void, browserSetTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

// The canvas's cursor for shape 0 (the arrow), 1 (crosshair) or 2 (the hand
// of a pan, held).
EM_JS(void, browserSetCursor, (int shape), {
    document.getElementById("screen").style.cursor = ["default", "crosshair", "grabbing"][shape];
});

BrowserRequestHandler requestHandler = {nullptr, nullptr, nullptr};

int requestsWelcome()
{
    if (requestHandler.welcome == nullptr || requestHandler.serve == nullptr) return 0;
    return requestHandler.welcome();
}

// Serves the oldest request; true when the wait it came in should end.
bool serveRequest()
{
    int kind = 0;
    char* argument = browserTakeRequest(&kind);
    requestHandler.serve(kind, argument);
    std::free(argument);
    return requestHandler.endsWait != nullptr && requestHandler.endsWait();
}

InputEvent escapeKey()
{
    InputEvent ev;
    ev.kind = InputKind::Key;
    ev.code = 27;
    return ev;
}

void present()
{
    if (!opened) return;
    rasterToRgbaBytes(canvasBytes.data());
    browserShow(canvasBytes.data(), SCREEN_W, SCREEN_H);
}

// Shows the raster unless the canvas shows exactly this raster and palette.
void presentIfChanged()
{
    if (shown.valid && std::memcmp(shown.pixels, screenPixels, sizeof shown.pixels) == 0 &&
        std::memcmp(shown.palette, palette, sizeof shown.palette) == 0)
        return;
    std::memcpy(shown.pixels, screenPixels, sizeof shown.pixels);
    std::memcpy(shown.palette, palette, sizeof shown.palette);
    shown.valid = true;
    present();
}

InputEvent eventOf(const int* f)
{
    InputEvent ev;
    ev.kind = static_cast<InputKind>(f[F_KIND]);
    ev.code = static_cast<unsigned char>(f[F_CODE]);
    ev.scan = static_cast<unsigned char>(f[F_SCAN]);
    ev.shift = f[F_SHIFT] != 0;
    ev.ctrl = f[F_CTRL] != 0;
    ev.x = f[F_X];
    ev.y = f[F_Y];
    ev.button = static_cast<PointerButton>(f[F_BUTTON]);
    ev.wheel = f[F_WHEEL];
    ev.space = f[F_SPACE] != 0;
    return ev;
}

}  // namespace

bool backendOpen(const char** error)
{
    if (browserOpen(SCREEN_W, SCREEN_H) == 0) {
        *error = "the page has no canvas with id \"screen\" in an element with id \"stage\"";
        return false;
    }
    canvasBytes.assign(static_cast<std::size_t>(SCREEN_W) * SCREEN_H * 4, 0);
    shown.valid = false;
    opened = true;
    return true;
}

// The page's work never runs long enough to look for keys in between.
bool backendPollEvent(InputEvent*)
{
    return false;
}

InputEvent backendWaitEvent()
{
    if (!opened) {
        std::fprintf(stderr, "qxledit: an event was wanted but the canvas is not open\n");
        std::abort();
    }
    for (;;) {
        presentIfChanged();
        int fields[FIELD_COUNT] = {};
        if (browserNextEvent(fields, requestsWelcome()) == 0) return eventOf(fields);
        if (serveRequest()) return escapeKey();
    }
}

void backendPresent()
{
    presentIfChanged();
}

void backendSetTitle(const char* title)
{
    if (opened) browserSetTitle(title);
}

void backendSetPointerShape(PointerShape shape)
{
    if (opened) browserSetCursor(shape == PointerShape::Crosshair ? 1 : shape == PointerShape::Hand ? 2 : 0);
}

void backendClose()
{
    opened = false;
}

void setBrowserRequestHandler(BrowserRequestHandler handler)
{
    requestHandler = handler;
}

}  // namespace qxl
