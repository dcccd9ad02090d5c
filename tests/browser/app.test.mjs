// The web version as an app: storage without false alarms (its failures,
// tabs and deploys: storage.test.mjs), the canvas's
// scaling at laptop and desktop sizes, both languages and the switch, any
// upload name, downloads that need no key, the title after a download,
// dropped files, the manifest and icons, and the service worker that lets
// the page start with no network (a new build replacing it:
// deploy.test.mjs).
//
//   node app.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, EditorPage, SAVE_TEXTS_EN, allowDownloads, startBrowser, waitDownload} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";
import {wallProject} from "./wall_project.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node app.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const SWEDISH = ["sv-SE", "sv"];
const ENGLISH = ["en-US", "en"];

let scratch, site;
const sessions = [];

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "qxl-app-test-"));
  site = await serveSite(siteDir);
});

after(async () => {
  for (const s of sessions) await s.close();
  await site?.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

// A fresh browser profile whose page sees `languages`; returns the editor page.
async function freshEditor(languages, viewport = {width: 1366, height: 625}) {
  const session = await startBrowser();
  sessions.push(session);
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
  await allowDownloads(page, downloads);
  const editor = new EditorPage(page, screenText, scratch, {languages});
  editor.downloads = downloads;
  // QXL_TEST_CONSOLE=1 shows the page's console, for looking into a failure.
  if (process.env.QXL_TEST_CONSOLE) page.on("console", (m) => console.log("console:", m.text()));
  return editor;
}

async function settled(editor) {
  await editor.settled();
}

async function waitStatus(editor, text) {
  try {
    await editor.page.waitForFunction((t) => document.getElementById("status").textContent === t, {timeout: 10000}, text);
  } catch (e) {
    throw new Error(`the status line reads "${await editor.status()}", not "${text}"`);
  }
}

// enterSize of an English screen.
async function enterSizeInEnglish(editor, width, height) {
  await editor.waitText(20, AT.TITLE_Y, "Enter the course size:");
  await editor.type(String(width));
  await editor.keys("Enter");
  await editor.type(String(height));
  await editor.keys("Enter");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Elements of course 1");
}

async function upload(editor, file) {
  const input = await editor.page.$("#open-file");
  await input.uploadFile(file);
}

function writeScratch(name, bytes) {
  const dir = fs.mkdtempSync(path.join(scratch, "upload-"));
  const file = path.join(dir, name);
  fs.writeFileSync(file, bytes);
  return file;
}

// A second project, different from wallProject's.
function otherProject() {
  const bytes = Buffer.from(wallProject());
  const other = Buffer.from(bytes);
  other[other.length - 20 + 6] ^= 1;  // the last record's third slot, one unit off
  return other;
}

test("no error on the status line after a fresh load, a save and a reload", async () => {
  const editor = await freshEditor(SWEDISH);
  await editor.open(site.url);
  await editor.page.waitForFunction(() => window.qxlPage.storage.stored >= 1);  // the start's own files stored
  await settled(editor);
  assert.equal(await editor.status(), "");

  // A save replaces the project file and removes the recovery file in one
  // command: the very change a sync must not fall over.
  await editor.enterSize(100, 70);
  await editor.saveAs("fresh");
  await editor.keys(" ");
  await settled(editor);
  assert.equal(await editor.status(), "");

  await editor.open(site.url);
  await settled(editor);
  assert.equal(await editor.status(), "");
  const stored = await editor.page.evaluate(() => FS.readdir("/qxledit").filter((n) => !n.startsWith(".")));
  assert.deepEqual(stored, ["FRESH.QXL"]);
  assert.deepEqual(editor.errors, []);
});

// The canvas's size, its scaling and where the buttons are, at a viewport.
async function layout(editor) {
  return editor.page.evaluate(() => {
    const rect = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
    };
    const stage = document.getElementById("stage");
    return {
      canvas: rect("screen"),
      rendering: document.getElementById("screen").style.imageRendering,
      stage: {width: stage.clientWidth, height: stage.clientHeight, scrollW: stage.scrollWidth, scrollH: stage.scrollHeight},
      buttons: ["open-label", "download-project", "download-z80", "download-8xv"].map(rect),
      viewport: {width: innerWidth, height: innerHeight},
    };
  });
}

// Raster pixels whose `factor` x `factor` device pixels on the screen are
// not all exactly the raster's colour.
async function wrongPixels(editor, factor) {
  const box = await editor.page.$eval("#screen", (c) => {
    const r = c.getBoundingClientRect();
    // What the window shows of it: at 1:1 in a small window the stage
    // scrolls to the rest.
    return {x: r.left, y: r.top, width: Math.min(r.width, innerWidth - r.left), height: Math.min(r.height, innerHeight - r.top)};
  });
  const shot = await editor.page.screenshot({clip: box, encoding: "base64"});
  return editor.page.evaluate(async (png, k, box) => {
    const blob = await (await fetch("data:image/png;base64," + png)).blob();
    const image = await createImageBitmap(blob);
    const off = new OffscreenCanvas(image.width, image.height);
    const g = off.getContext("2d");
    g.drawImage(image, 0, 0);
    const shown = g.getImageData(0, 0, image.width, image.height).data;
    const c = document.getElementById("screen");
    const raster = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    if (image.width !== Math.round(box.width * devicePixelRatio) || image.height !== Math.round(box.height * devicePixelRatio))
      return `a ${image.width}x${image.height} picture`;
    let wrong = 0;
    for (let y = 0; y < image.height; y++) {
      for (let x = 0; x < image.width; x++) {
        const s = 4 * (y * image.width + x), r = 4 * (Math.floor(y / k) * c.width + Math.floor(x / k));
        if (shown[s] !== raster[r] || shown[s + 1] !== raster[r + 1] || shown[s + 2] !== raster[r + 2]) wrong++;
      }
    }
    return wrong;
  }, shot, factor, box);
}

function assertButtonsShown(l, what) {
  for (const b of l.buttons) {
    assert.ok(b.top >= 0 && b.bottom <= l.viewport.height && b.right <= l.viewport.width,
              `${what}: a button lies outside the window (${JSON.stringify(b)})`);
  }
}

test("the canvas at 1366 x 625, 1920 x 1080 and 2560 x 1440", async () => {
  const editor = await freshEditor(SWEDISH, {width: 1366, height: 625});
  await editor.open(site.url);
  await editor.enterSize(100, 70);

  // A laptop: smaller than 1:1, so scaled smoothly, whole and unclipped.
  let l = await layout(editor);
  assert.equal(l.rendering, "auto", "below 1:1 no pixel row may be dropped");
  assert.ok(l.canvas.width < 1024 && l.canvas.height <= l.stage.height + 0.5, JSON.stringify(l));
  assert.ok(Math.abs(l.canvas.width / l.canvas.height - 4 / 3) < 0.01, "the picture keeps its shape");
  assert.ok(l.stage.scrollH <= l.stage.height && l.stage.scrollW <= l.stage.width, "nothing to scroll to");
  assertButtonsShown(l, "1366 x 625");

  // The other choice: 1:1, crisp, the stage scrolls; the buttons stay.
  await editor.page.click("#actual-size");
  l = await layout(editor);
  assert.equal(l.rendering, "pixelated");
  assert.equal(l.canvas.width, 1024);
  assert.equal(l.canvas.height, 768);
  assert.ok(l.stage.scrollH > l.stage.height, "the stage scrolls to the rest");
  assertButtonsShown(l, "1366 x 625 at 1:1");
  assert.equal(await wrongPixels(editor, 1), 0, "1:1 shows the raster exactly");
  assert.equal(await editor.page.evaluate(() => localStorage.getItem("qxledit.scaling")), "actual", "the choice is kept");
  await editor.page.click("#actual-size");

  for (const [width, height, ratio, factor] of [[1920, 1080, 1, 1], [2560, 1440, 1, 1], [1920, 1080, 2, 2]]) {
    const what = `${width} x ${height} at ratio ${ratio}`;
    await editor.page.setViewport({width, height, deviceScaleFactor: ratio});
    await editor.page.waitForFunction((k, r) => document.getElementById("screen").getBoundingClientRect().width === 1024 * k / r,
                                      {}, factor, ratio);
    l = await layout(editor);
    assert.equal(l.rendering, "pixelated", what);
    assertButtonsShown(l, what);
    assert.equal(await wrongPixels(editor, factor), 0, `${what}: every raster pixel is ${factor} x ${factor} device pixels of its colour`);
  }
});

test("an English browser gets English, and the switch is kept", async () => {
  const editor = await freshEditor(ENGLISH);
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Enter the course size:");
  assert.equal(await editor.page.$eval("#download-project", (e) => e.textContent), "Download the project (.QXL)");
  assert.equal(await editor.page.$eval("html", (e) => e.lang), "en");
  assert.match(await editor.page.$eval("#about", (e) => e.textContent), /minigolf game of the TI-83 Plus/);

  await editor.page.select("#language", "sv");
  assert.equal(await editor.page.$eval("#download-project", (e) => e.textContent), "Ladda ner projektet (.QXL)");
  // The editor changes its language at the menu bar, where it repaints all.
  await waitStatus(editor, "Väntar tills redigeraren är tillbaka vid menyraden…");
  await editor.page.focus("#screen");
  await editor.type("100");
  await editor.keys("Enter");
  await editor.type("70");
  await editor.keys("Enter");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");
  assert.match(await editor.page.title(), /namnlös/);

  await editor.open(site.url);  // the choice outlives a reload
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  assert.equal(await editor.page.$eval("#language", (e) => e.value), "sv");
  assert.equal(await editor.page.$eval("#open-label", (e) => e.textContent), "Öppna .QXL från datorn…");
});

test("the browser's first language the page has decides; English otherwise", async () => {
  for (const [languages, want] of [[["sv"], "sv"], [["de-DE", "sv-SE"], "sv"], [["de-DE", "fr"], "en"], [["en-GB", "sv"], "en"]]) {
    const editor = await freshEditor(languages);
    await editor.open(site.url);
    assert.equal(await editor.page.$eval("#language", (e) => e.value), want, languages.join(","));
    await editor.waitText(20, AT.TITLE_Y, want === "sv" ? "Ange banans storlek:" : "Enter the course size:");
  }
});

test("an upload named golf-18.QXL opens as GOLF18.QXL, and a taken name is asked about", async () => {
  const editor = await freshEditor(SWEDISH);
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  const first = wallProject();
  await upload(editor, writeScratch("golf-18.QXL", first));
  await waitStatus(editor, "golf-18.QXL är öppnad som GOLF18.QXL och sparad i webbläsaren.");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");
  assert.equal(await editor.page.title(), "GOLF18.QXL – qxledit");
  await settled(editor);
  const stored = await editor.page.evaluate(() => Array.from(FS.readFile("/qxledit/GOLF18.QXL")));
  assert.deepEqual(Buffer.from(stored), Buffer.from(first));

  // The same name from another file: asked, and Avbryt keeps the stored one.
  const second = otherProject();
  const secondFile = writeScratch("Golf_18.qxl", second);
  await upload(editor, secondFile);
  await editor.page.waitForSelector("#replace-dialog[open]");
  assert.equal(await editor.page.$eval("#replace-question", (e) => e.textContent),
               "Det finns redan ett projekt GOLF18.QXL i webbläsaren. Ersätta det med Golf_18.qxl?");
  await editor.page.click("#replace-dialog button[value=cancel]");
  await waitStatus(editor, "Golf_18.qxl öppnades inte: GOLF18.QXL i webbläsaren är kvar som det var.");
  assert.deepEqual(Buffer.from(await editor.page.evaluate(() => Array.from(FS.readFile("/qxledit/GOLF18.QXL")))),
                   Buffer.from(first));

  // Ersätt: opened, and stored in its place.
  await upload(editor, secondFile);
  await editor.page.waitForSelector("#replace-dialog[open]");
  await editor.page.click("#replace-dialog button[value=replace]");
  await waitStatus(editor, "Golf_18.qxl är öppnad som GOLF18.QXL och sparad i webbläsaren.");
  await settled(editor);
  assert.deepEqual(Buffer.from(await editor.page.evaluate(() => Array.from(FS.readFile("/qxledit/GOLF18.QXL")))), second);

  // The names other files get.
  const names = await editor.page.evaluate(() => [
    "golf-18.QXL", "NAME (1).QXL", "18holes.qxl", "verylongname.qxl", "x.qxl", "123.qxl", "åäö.qxl",
  ].map(projectName));
  assert.deepEqual(names, ["GOLF18.QXL", "NAME1.QXL", "HOLES.QXL", "VERYLONG.QXL", "X.QXL", "PROJECT.QXL", "PROJECT.QXL"]);
  assert.deepEqual(editor.errors, []);
});

test("an upload at the first course-size question opens the project in its place", async () => {
  const editor = await freshEditor(SWEDISH);
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  await editor.type("1");  // a digit typed already does not matter
  await upload(editor, writeScratch("golf-18.QXL", wallProject()));
  await waitStatus(editor, "golf-18.QXL är öppnad som GOLF18.QXL och sparad i webbläsaren.");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");
  assert.equal(await editor.page.title(), "GOLF18.QXL – qxledit");
  await editor.page.click("#download-project");  // the project is the upload
  assert.deepEqual(await waitDownload(editor.downloads, "GOLF18.QXL"), wallProject());
});

test("a dropped .QXL opens as the upload button does; another file is refused", async () => {
  const editor = await freshEditor(ENGLISH);
  await editor.open(site.url);
  await enterSizeInEnglish(editor, 100, 70);
  const drop = (name, bytes) => editor.page.evaluate((n, b) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(b)], n));
    const stage = document.getElementById("stage");
    const over = new DragEvent("dragover", {dataTransfer: data, bubbles: true, cancelable: true});
    stage.dispatchEvent(over);
    stage.dispatchEvent(new DragEvent("drop", {dataTransfer: data, bubbles: true, cancelable: true}));
    return over.defaultPrevented;
  }, name, Array.from(bytes));
  assert.equal(await drop("notes.txt", Buffer.from("hello")), true, "the page takes a dragged file");
  await waitStatus(editor, "Only .QXL, .8xv and .Z80 files can be opened here, not notes.txt.");
  await drop("dropped.qxl", wallProject());
  await waitStatus(editor, "dropped.qxl is open as DROPPED.QXL and kept in the browser.");
  assert.equal(await editor.page.title(), "DROPPED.QXL – qxledit");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Elements of course 1");
});

test("downloading the project saves it: the title loses its star, the name stays", async () => {
  const editor = await freshEditor(SWEDISH);
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  await editor.choose(1, 1);  // a start plate, placed where it is offered
  await editor.waitText(30, AT.PROMPT_Y, "Riktning:  Piltangenterna, ENTER");
  await editor.keys("Enter", "Enter", "Enter", "Enter");
  await editor.page.waitForFunction(() => document.title === "*namnlös – qxledit");

  await editor.page.click("#download-project");
  await editor.waitText(20, AT.TITLE_Y, "Spara som:");  // a project without a name is asked for one
  await editor.page.focus("#screen");
  await editor.type("titled");
  await editor.keys("Enter");
  const bytes = await waitDownload(editor.downloads, "TITLED.QXL");
  await editor.page.waitForFunction(() => document.title === "TITLED.QXL – qxledit");
  await waitStatus(editor, "TITLED.QXL är nedladdad.");

  // Named now: the next download asks nothing.
  fs.rmSync(path.join(editor.downloads, "TITLED.QXL"));
  await editor.page.click("#download-project");
  assert.deepEqual(await waitDownload(editor.downloads, "TITLED.QXL"), bytes);

  // Saved: a reload offers no unsaved work.
  await settled(editor);
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
});

test("a refused export is said on the status line while the canvas shows it", async () => {
  const editor = await freshEditor(SWEDISH);
  await editor.open(site.url);
  await editor.enterSize(100, 70);  // one course of 18
  for (const button of ["#download-z80", "#download-8xv"]) {
    await editor.page.click(button);
    await editor.waitText(30, AT.SECOND_Y, "Projektet kan ej exporteras, det saknas banor");
    await waitStatus(editor, "Projektet kan ej exporteras, det saknas banor");
    await editor.page.focus("#screen");
    await editor.keys(" ");
    await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");
    assert.equal(await editor.status(), "Projektet kan ej exporteras, det saknas banor", "it stays after the key");
  }
  assert.deepEqual(fs.readdirSync(editor.downloads), [], "nothing downloaded");
});

// The site copied to a folder of its own, so that a test can change it or
// stop its server.
function siteCopy() {
  const dir = fs.mkdtempSync(path.join(scratch, "site-"));
  fs.cpSync(siteDir, dir, {recursive: true});
  return dir;
}

async function controlled(editor) {
  await editor.page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
}


test("once the service worker is ready the page starts and works with no network", async () => {
  const own = await serveSite(siteCopy());
  const editor = await freshEditor(SWEDISH);
  await editor.open(own.url);
  await controlled(editor);
  await own.close();
  await editor.page.setOfflineMode(true);

  await editor.open(own.url);
  await editor.enterSize(100, 70);
  assert.equal(await editor.status(), "");
  await editor.page.click("#download-project");
  await editor.waitText(20, AT.TITLE_Y, "Spara som:");
  await editor.page.focus("#screen");
  await editor.type("offline");
  await editor.keys("Enter");
  assert.ok((await waitDownload(editor.downloads, "OFFLINE.QXL")).length > 0);
  assert.deepEqual(editor.errors, []);
});

test("the manifest makes the page installable, with icons in the editor's colours", async () => {
  const editor = await freshEditor(ENGLISH);
  await editor.open(site.url);
  await controlled(editor);
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.short_name, "qxledit");
  assert.match(manifest.name, /qxledit/);
  assert.equal(manifest.start_url, "./");
  assert.equal(manifest.display, "standalone");
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ["192x192", "512x512"]);
  assert.deepEqual(manifest.file_handlers[0].accept["application/x-qxledit-project"], [".qxl", ".QXL"]);

  const cdp = await editor.page.createCDPSession();
  const app = await cdp.send("Page.getAppManifest");
  assert.deepEqual(app.errors, [], "chromium reads the manifest without complaint");
  const installability = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installability.installabilityErrors, [], "chromium would install the page");

  // Every pixel of the icons is one of the editor's colours (or clear).
  const palette = ["0,0,0,255", "170,0,170,255", "85,255,85,255", "255,255,255,255", "0,0,0,0"];
  for (const icon of manifest.icons) {
    const seen = await editor.page.evaluate(async (src) => {
      const image = await createImageBitmap(await (await fetch(src)).blob());
      const c = new OffscreenCanvas(image.width, image.height);
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0);
      const d = g.getImageData(0, 0, image.width, image.height).data;
      const colours = new Set();
      for (let i = 0; i < d.length; i += 4) colours.add(`${d[i]},${d[i + 1]},${d[i + 2]},${d[i + 3]}`);
      return {size: `${image.width}x${image.height}`, colours: [...colours]};
    }, icon.src);
    assert.equal(seen.size, icon.sizes);
    for (const c of seen.colours) assert.ok(palette.includes(c), `${icon.src} has the colour ${c}`);
    assert.ok(seen.colours.length >= 4, `${icon.src} shows the course, not a blank`);
  }
});
