// Debian's chromium, headless, driven by puppeteer-core, with the helpers the
// browser tests share: reading the editor's screen off its canvas, keys, and
// waiting for downloads.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const CHROMIUM = "/usr/bin/chromium";

// Runs chromium with its profile on a tmpfs of its own, in a mount
// namespace of its own (so no privilege is needed): a disk that fills up.
function tmpfsLauncher(profile, size) {
  const launcher = path.join(path.dirname(profile), path.basename(profile) + ".sh");
  fs.writeFileSync(launcher, `#!/bin/sh
exec unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=${size} tmpfs "$0" && exec ${CHROMIUM} "$@"' "${profile}" "$@"
`, {mode: 0o755});
  return launcher;
}

// A browser with a fresh profile of its own; `profile` survives reloads of
// its pages (that is where IndexedDB keeps the editor's files).  With
// `tmpfsSize` ("48m") the profile is on a tmpfs of that size.
export async function startBrowser({tmpfsSize} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "qxl-chromium-"));
  const launcher = tmpfsSize ? tmpfsLauncher(profile, tmpfsSize) : null;
  const args = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root (which it is, in the tmpfs's
  // namespace).
  if (process.getuid?.() === 0 || launcher) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: launcher || CHROMIUM,
    headless: true,
    args,
    defaultViewport: {width: 1400, height: 900},
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
      if (launcher) fs.rmSync(launcher, {force: true});
    },
  };
}

// The editor's screen positions at its 1024x768 raster (MaxY 766), as the
// window tests use them.
export const AT = {
  MENU_BAR_Y: 388,
  TITLE_Y: 413,
  PROMPT_Y: 428,
  SECOND_Y: 438,
  VALUE_Y: 448,
  HEADER_X: 516,
  LIST_X: 519,
  LIST_Y: 403,
  LIST_CELLS: 62,
  // The large view's status line: the zoom and pointer part, the detail.
  LARGE_STATUS_X: 8,
  LARGE_DETAIL_X: 320,
  LARGE_STATUS_Y: 756,
};
export const TXT_MENU_BAR = "Nytt element      Inställningar/Ändra      Spara/Ladda";
// The save command's name question and its message, in each language.
export const SAVE_TEXTS_SV = {prompt: "Spara som:", saved: "Projektet sparat, tryck någon tangent..."};
export const SAVE_TEXTS_EN = {prompt: "Save as:", saved: "Project saved, press any key..."};

// The page of one test run, with the screen reader of the native build
// (screen_text) to decode the canvas.  The page sees the browser languages
// `languages`: Swedish unless told, as the screen texts these tests look for
// are the Swedish originals.
export class EditorPage {
  constructor(page, screenText, scratch, {languages = ["sv-SE", "sv"]} = {}) {
    this.page = page;
    this.screenText = screenText;
    this.scratch = scratch;
    this.errors = [];
    this.languagesSet = useLanguages(page, languages);
    page.on("pageerror", (e) => this.errors.push(e.message));
  }

  // Loads the site and waits until the editor waits for its first key.
  async open(url) {
    await this.languagesSet;
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.qxlPage?.ready, {timeout: 10000});
    await this.page.focus("#screen");
  }

  // The canvas's pixels as a PPM, exactly the raster the editor drew.
  async capture(file) {
    const rgba = await this.page.evaluate(() => {
      const c = document.getElementById("screen");
      const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let s = "";
      for (let i = 0; i < data.length; i += 4) s += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
      return btoa(s);
    });
    const rgb = Buffer.from(rgba, "base64");
    fs.writeFileSync(file, Buffer.concat([Buffer.from("P6\n1024 768\n255\n"), rgb]));
  }

  // The page position of the middle of raster pixel (rx, ry): through the
  // canvas's place on the page and its CSS size against the 1024 x 768
  // raster.
  async pagePoint(rx, ry) {
    const r = await this.page.$eval("#screen", (c) => {
      const b = c.getBoundingClientRect();
      return {left: b.left, top: b.top, width: b.width, height: b.height};
    });
    return {x: r.left + (rx + 0.5) * r.width / 1024, y: r.top + (ry + 0.5) * r.height / 768};
  }

  // Moves the mouse to the middle of raster pixel (rx, ry) in `steps`
  // motions, as a hand does; returns the page point.
  async pointTo(rx, ry, steps = 3) {
    const p = await this.pagePoint(rx, ry);
    await this.page.mouse.move(p.x, p.y, {steps});
    return p;
  }

  async textAt(x, y, cells) {
    const shot = path.join(this.scratch, "shot.ppm");
    await this.capture(shot);
    return execFileSync(this.screenText, [shot, String(x), String(y), String(cells)], {encoding: "utf8"})
      .replace(/\n$/, "");
  }

  // Polls the screen until it shows `text` at (x, y).
  async waitText(x, y, text, seconds = 10) {
    const cells = [...text].length;
    const deadline = Date.now() + seconds * 1000;
    let got = "";
    for (;;) {
      got = await this.textAt(x, y, cells);
      if (got === text) return;
      if (Date.now() > deadline) throw new Error(`at (${x}, ${y}) the canvas shows "${got}", not "${text}"`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async keys(...names) {
    for (const k of names) await this.page.keyboard.press(k);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  // From the menu bar: opens menu `menu` (1..3) and chooses its item-th item.
  async choose(menu, item) {
    for (let i = 1; i < menu; i++) await this.keys("ArrowRight");
    await this.keys("Enter");
    for (let i = 1; i < item; i++) await this.keys("ArrowDown");
    await this.keys("Enter");
  }

  // Answers the save command's name question with `name` once it stands,
  // and waits for its message (whose key is the caller's to press).
  async answerSaveName(name, texts = SAVE_TEXTS_SV) {
    await this.waitText(20, AT.TITLE_Y, texts.prompt);
    await this.type(name);
    await this.keys("Enter");
    await this.waitText(30, AT.SECOND_Y, texts.saved);
  }

  // From the menu bar: "Spara projekt" under `name`, up to its message.
  async saveAs(name, texts = SAVE_TEXTS_SV) {
    await this.choose(3, 2);
    await this.answerSaveName(name, texts);
  }

  async enterSize(width, height) {
    await this.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
    await this.type(String(width));
    await this.keys("Enter");
    await this.type(String(height));
    await this.keys("Enter");
    await this.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  }

  // Waits until the element list shows exactly `lines` from the top.
  async expectList(lines) {
    for (let n = 0; n <= lines.length; n++) {
      const y = AT.LIST_Y + 10 * n;
      const want = n < lines.length ? lines[n] : "";
      if (want) await this.waitText(AT.LIST_X, y, want);
      const got = await this.textAt(AT.LIST_X, y, AT.LIST_CELLS);
      if (got !== want) throw new Error(`list line ${n + 1} reads "${got}", want "${want}"`);
    }
  }

  // What the page tells the tests: requests answered and waiting, and its
  // storage's batches stored, refused and paths still due.
  async pageState() {
    return this.page.evaluate(() => {
      const p = window.qxlPage, s = p.storage;
      return {
        ready: p.ready, storageReady: p.storageReady, replies: p.replies, pending: p.pending.map((r) => r.kind),
        stored: s ? s.stored : 0, failed: s ? s.failed : 0, due: s ? s.due.size : 0,
      };
    });
  }

  // Waits until every change of this tab is in the browser's storage, or
  // refused by it: nothing due, nothing being stored, nothing scheduled.
  async settled() {
    await this.page.waitForFunction(() => {
      const p = window.qxlPage;
      return p.storageReady && !p.storeScheduled && !p.storage.running && (p.storage.due.size === 0 || p.storage.failed > 0);
    });
  }

  async status() {
    return this.page.$eval("#status", (e) => e.textContent);
  }
}

// Makes the pages of `page` see `languages` as the browser's languages
// (navigator.languages), as a browser set up for them would.
export async function useLanguages(page, languages) {
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", {get: () => list, configurable: true});
    Object.defineProperty(navigator, "language", {get: () => list[0], configurable: true});
  }, languages);
}

// Lets the page download into `dir`.
export async function allowDownloads(page, dir) {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: dir});
}

// Waits for a finished download of `name` in `dir` and returns its bytes.
export async function waitDownload(dir, name, seconds = 10) {
  const file = path.join(dir, name);
  const deadline = Date.now() + seconds * 1000;
  while (!fs.existsSync(file) || fs.existsSync(file + ".crdownload")) {
    if (Date.now() > deadline) throw new Error(`no download of ${name} in ${dir}: ${fs.readdirSync(dir).join(", ")}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return fs.readFileSync(file);
}
