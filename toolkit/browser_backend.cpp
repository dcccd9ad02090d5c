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

// Sets up the canvas and the key queue.  Keys are queued as one number
// (code | scan << 8); a waiting program is woken by the first one.  The
// canvas is enlarged by CSS alone, and only when the stage or the device
// pixel ratio changes.  Returns 0 when the page has no canvas.
EM_JS(int, browserOpen, (int rasterW, int rasterH), {
    const canvas = document.getElementById("screen");
    const stage = document.getElementById("stage");
    if (!canvas || !stage) return 0;
    canvas.width = rasterW;
    canvas.height = rasterH;

    const input = {
        queue: [],
        waiter: null,
        push(v) {
            if (this.waiter) {
                const wake = this.waiter;
                this.waiter = null;
                wake(v);
            } else {
                this.queue.push(v);
            }
        },
        next() {
            if (this.queue.length) return Promise.resolve(this.queue.shift());
            return new Promise((resolve) => { this.waiter = resolve; });
        },
    };
    Module.qxlInput = input;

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

EM_ASYNC_JS(int, browserNextKey, (), {
    return await Module.qxlInput.next();
});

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
    present();
    int v = browserNextKey();
    return {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF), false};
}

void backendPresent()
{
    present();
}

void backendClose()
{
    opened = false;
}
