// The browser backend: the raster on the page's canvas, keys from the canvas,
// and waits that hand the browser back its thread until the next key.
#include "toolkit/browser_backend.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "toolkit/graphics.h"
#include "toolkit/raster_convert.h"

namespace {

// The canvas bytes, kept between frames so that showing allocates nothing.
std::vector<std::uint8_t> canvasBytes;
bool opened = false;

// Sets up the canvas and the input queues.  Keys are queued as one number
// (code | scan << 8), the page's requests as {kind, argument}; a waiting
// program is woken by the first key, or by a request when its wait accepts
// them (it then reads -1).  The canvas is enlarged by CSS alone, and only
// when the stage or the device pixel ratio changes.  Returns 0 when the page
// has no canvas.
EM_JS(int, browserOpen, (int rasterW, int rasterH), {
    const canvas = document.getElementById("screen");
    const stage = document.getElementById("stage");
    if (!canvas || !stage) return 0;
    canvas.width = rasterW;
    canvas.height = rasterH;

    const input = {
        keys: [],
        requests: [],
        waiter: null,
        acceptsRequests: false,
        wake(v) {
            const wake = this.waiter;
            this.waiter = null;
            wake(v);
        },
        push(v) {
            if (this.waiter) this.wake(v);
            else this.keys.push(v);
        },
        request(kind, argument) {
            this.requests.push({kind: kind, argument: String(argument || "")});
            if (this.waiter && this.acceptsRequests) this.wake(-1);
            else if (Module.qxlRequestWaits) Module.qxlRequestWaits();
        },
        next(acceptsRequests) {
            this.acceptsRequests = acceptsRequests;
            if (acceptsRequests && this.requests.length) return Promise.resolve(-1);
            if (this.keys.length) return Promise.resolve(this.keys.shift());
            return new Promise((resolve) => { this.waiter = resolve; });
        },
    };
    Module.qxlInput = input;
    Module.qxlRequest = (kind, argument) => input.request(kind, argument);

    const controlKeys = {Enter: 13, Escape: 27, Backspace: 8, ArrowUp: 72 << 8, ArrowDown: 80 << 8,
                         ArrowLeft: 75 << 8, ArrowRight: 77 << 8};
    canvas.addEventListener("keydown", (e) => {
        if (e.ctrlKey || e.metaKey) return;
        let v = controlKeys[e.key];
        if (v === undefined && e.key.length === 1) {
            const c = e.key.charCodeAt(0);
            if (c >= 0x20 && c < 0x7f) v = c;
        }
        if (v === undefined) return;
        e.preventDefault();
        input.push(v);
    });

    // Whole device pixels per raster pixel where the stage has room for one.
    const fit = () => {
        const ratio = window.devicePixelRatio || 1;
        const w = stage.clientWidth, h = stage.clientHeight;
        const k = Math.floor(Math.min(w * ratio / rasterW, h * ratio / rasterH));
        const scale = k >= 1 ? k / ratio : Math.min(w / rasterW, h / rasterH);
        canvas.style.width = (rasterW * scale) + "px";
        canvas.style.height = (rasterH * scale) + "px";
    };
    new ResizeObserver(fit).observe(stage);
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

// The next key, or -1 for a request when `acceptsRequests`.
EM_ASYNC_JS(int, browserNextInput, (int acceptsRequests), {
    return await Module.qxlInput.next(acceptsRequests !== 0);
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

BrowserRequestHandler requestHandler = {nullptr, nullptr};

bool requestsWelcome()
{
    return requestHandler.welcome != nullptr && requestHandler.serve != nullptr && requestHandler.welcome();
}

void serveRequest()
{
    int kind = 0;
    char* argument = browserTakeRequest(&kind);
    requestHandler.serve(kind, argument);
    std::free(argument);
}

void present()
{
    if (!opened) return;
    rasterToRgbaBytes(canvasBytes.data());
    browserShow(canvasBytes.data(), SCREEN_W, SCREEN_H);
}

}  // namespace

bool backendOpen(const char** error)
{
    if (browserOpen(SCREEN_W, SCREEN_H) == 0) {
        *error = "the page has no canvas with id \"screen\" in an element with id \"stage\"";
        return false;
    }
    canvasBytes.assign(static_cast<std::size_t>(SCREEN_W) * SCREEN_H * 4, 0);
    opened = true;
    return true;
}

KeyEvent backendWaitKey()
{
    if (!opened) {
        std::fprintf(stderr, "qxledit: a key was wanted but the canvas is not open\n");
        std::abort();
    }
    for (;;) {
        present();
        int v = browserNextInput(requestsWelcome() ? 1 : 0);
        if (v >= 0) return {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF), false};
        serveRequest();
    }
}

void setBrowserRequestHandler(BrowserRequestHandler handler)
{
    requestHandler = handler;
}

void backendPresent()
{
    present();
}

void backendClose()
{
    opened = false;
}
