// The browser's storage as several tabs, a full disk and a download meet
// it: two pages of one browser are two tabs of one site, sharing its
// storage; a profile on a small tmpfs is a disk that fills up.
//
//   node storage.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, EditorPage, allowDownloads, startBrowser, waitDownload} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";
import {wallProject} from "./wall_project.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node storage.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

let scratch, site;
const sessions = [];

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "qxl-storage-test-"));
  site = await serveSite(siteDir);
});

after(async () => {
  for (const s of sessions) await s.close();
  await site?.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

async function browser(options) {
  const session = await startBrowser(options);
  sessions.push(session);
  return session;
}

// A new tab of `session`'s browser with the editor open in it.
async function tab(session, {downloads = false} = {}) {
  const page = await session.browser.newPage();
  const editor = new EditorPage(page, screenText, scratch);
  if (downloads) {
    editor.downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
    await allowDownloads(page, editor.downloads);
  }
  if (process.env.QXL_TEST_CONSOLE) page.on("console", (m) => console.log("console:", m.text()));
  await editor.open(site.url);
  return editor;
}

// What the site's storage holds, read straight from IndexedDB: each file's
// path (in the editor's file system) and its bytes.
async function storedFiles(editor) {
  const files = await editor.page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/qxledit");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA");
      const keys = store.getAllKeys(), values = store.getAll();
      values.onsuccess = () => {
        const out = {};
        keys.result.forEach((k, i) => {
          if (values.result[i].contents) out[k] = btoa(String.fromCharCode(...values.result[i].contents));
        });
        open.result.close();
        resolve(out);
      };
    };
  }));
  return Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v, "base64")]));
}

function recoveryFiles(files) {
  return Object.keys(files).filter((k) => /^\/qxledit\/\.state\/qxledit\/[^/]+\.qxr$/.test(k));
}

async function waitStatus(editor, text, seconds = 10) {
  try {
    await editor.page.waitForFunction((t) => document.getElementById("status").textContent === t,
                                      {timeout: seconds * 1000}, text);
  } catch (e) {
    throw new Error(`the status line reads "${await editor.status()}", not "${text}"`);
  }
}

async function waitTitle(editor, title) {
  try {
    await editor.page.waitForFunction((t) => document.title === t, {timeout: 10000}, title);
  } catch (e) {
    throw new Error(`the title is "${await editor.page.title()}", not "${title}"`);
  }
}

// A start plate placed where it is offered: one change to the project.
async function placeStartPlate(editor) {
  await editor.choose(1, 1);
  await editor.waitText(30, AT.PROMPT_Y, "Riktning:  Piltangenterna, ENTER");
  await editor.keys("Enter", "Enter", "Enter", "Enter");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");
}

// Ctrl+O, J, NAME, Enter from the menu bar of a project without changes.
async function openByName(editor, name) {
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("o");
  await editor.page.keyboard.up("Control");
  await editor.waitText(20, AT.TITLE_Y, "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)");
  await editor.type("j");
  await editor.waitText(20, AT.TITLE_Y, "Öppna:");
  await editor.type(name);
  await editor.keys("Enter");
}

async function ctrlS(editor) {
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("s");
  await editor.page.keyboard.up("Control");
}

test("a tab's change never removes a project another tab saved", async () => {
  const session = await browser();
  const b = await tab(session);  // open before A saves: its memory lacks BBB.QXL
  const a = await tab(session);
  await a.enterSize(100, 70);
  await a.saveAs("bbb");
  await a.keys(" ");
  await a.settled();
  await b.enterSize(120, 80);  // B's first change: its recovery file is stored
  await b.settled();
  await placeStartPlate(b);
  await b.settled();

  // A third tab finds A's project, and B's unsaved work is stored too.
  const c = await tab(session);
  await c.enterSize(94, 62);
  await openByName(c, "bbb");
  await waitTitle(c, "BBB.QXL – qxledit");
  const files = await storedFiles(c);
  assert.ok("/qxledit/BBB.QXL" in files, `BBB.QXL is gone from the storage: ${Object.keys(files).join(", ")}`);
  assert.equal(recoveryFiles(files).length, 1, "B's unsaved work is stored; A has none");
});

test("a second tab never offers the work of a tab still open, and says so", async () => {
  const session = await browser();
  const a = await tab(session);
  await a.enterSize(100, 70);
  await placeStartPlate(a);
  await a.settled();

  const b = await tab(session);
  await b.waitText(20, AT.TITLE_Y, "Ange banans storlek:");  // no offer of A's work
  assert.equal(await b.status(), "Projektet är öppet i en annan flik");
  assert.equal(recoveryFiles(await storedFiles(b)).length, 1, "A's work stays stored");

  // Once A's tab is closed its work is offered, in one tab only.
  await a.page.close();
  const c = await tab(session);
  await c.waitText(20, AT.TITLE_Y, "Det finns osparat arbete från");
  const d = await tab(session);
  await d.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  await c.type("j");
  await c.waitText(AT.LIST_X, AT.LIST_Y, "Banstorlek (x: 100, y: 70)");  // A's course
  await c.waitText(AT.LIST_X, AT.LIST_Y + 10, "Startplatta (");
  await waitTitle(c, "*namnlös – qxledit");
});

test("two tabs saving the same name keep the last save and each other's work", async () => {
  const session = await browser();
  const a = await tab(session);
  const b = await tab(session);
  await a.enterSize(100, 70);
  await a.saveAs("same");
  await a.keys(" ");
  await placeStartPlate(a);  // A's unsaved work after its save
  await a.settled();
  await b.enterSize(150, 90);
  await b.saveAs("same");
  await b.keys(" ");
  await waitStatus(b, "Projektet är öppet i en annan flik");  // A has it open
  await b.settled();

  const files = await storedFiles(b);
  assert.equal(recoveryFiles(files).length, 1, "A's unsaved work is still stored");
  const bSaved = await b.page.evaluate(() => Array.from(FS.readFile("/qxledit/SAME.QXL")));
  assert.deepEqual(files["/qxledit/SAME.QXL"], Buffer.from(bSaved), "the last save (B's) is the stored one");
  // A third tab opens B's project (its course size), and once A is closed
  // its work is offered: nothing of either tab was lost.
  const c = await tab(session);
  await c.enterSize(94, 62);
  await openByName(c, "same");
  await c.waitText(AT.LIST_X, AT.LIST_Y, "Banstorlek (x: 150, y: 90)");
  await a.page.close();
  const d = await tab(session);
  await d.waitText(20, AT.TITLE_Y, "Det finns osparat arbete från");
  await d.type("j");
  await d.waitText(AT.LIST_X, AT.LIST_Y, "Banstorlek (x: 100, y: 70)");
  await d.waitText(AT.LIST_X, AT.LIST_Y + 10, "Startplatta (");
});

async function upload(editor, name, bytes) {
  const dir = fs.mkdtempSync(path.join(scratch, "upload-"));
  const file = path.join(dir, name);
  fs.writeFileSync(file, bytes);
  const input = await editor.page.$("#open-file");
  await input.uploadFile(file);
}

test("a downloaded project is stored: a reload opens what was downloaded", async () => {
  const session = await browser();
  const editor = await tab(session, {downloads: true});
  await editor.enterSize(100, 70);
  await upload(editor, "GOLF.QXL", wallProject());
  await waitStatus(editor, "GOLF.QXL är öppnad och sparad i webbläsaren.");
  await editor.choose(1, 1);  // course 1 has its plate and hole: a wall
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await editor.keys("ArrowUp", "ArrowUp", "ArrowUp", "Enter");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");
  await waitTitle(editor, "*GOLF.QXL – qxledit");
  await editor.page.click("#download-project");
  const downloaded = await waitDownload(editor.downloads, "GOLF.QXL");
  assert.notDeepEqual(downloaded, Buffer.from(wallProject()), "the download holds the change");
  await waitTitle(editor, "GOLF.QXL – qxledit");
  await editor.settled();

  await editor.open(site.url);  // saved: nothing is offered
  await editor.enterSize(94, 62);
  await openByName(editor, "golf");
  await waitTitle(editor, "GOLF.QXL – qxledit");
  assert.deepEqual(Buffer.from(await editor.page.evaluate(() => Array.from(FS.readFile("/qxledit/GOLF.QXL")))), downloaded);
});

test("a refused upload is on the status line at once; a long name is shortened in the middle", async () => {
  const session = await browser();
  const editor = await tab(session);
  await editor.enterSize(100, 70);
  const damaged = Buffer.from(wallProject()).subarray(0, 20 * 3 + 7);  // ends inside a record
  const long = "L".repeat(250) + ".QXL";
  await upload(editor, long, damaged);
  await editor.waitText(30, AT.SECOND_Y, "Filen är skadad, tryck någon tangent...");
  // No key yet: the line says it while the canvas waits.
  await waitStatus(editor, "Filen är skadad, tryck någon tangent...");
  await editor.keys(" ");
  await waitStatus(editor, "Filen är skadad, tryck någon tangent...");

  await upload(editor, long, wallProject());
  await waitStatus(editor, `${"L".repeat(35)}~.QXL är öppnad som LLLLLLLL.QXL och sparad i webbläsaren.`);
  const panel = await editor.page.$eval("#files", (e) => ({scroll: e.scrollWidth, width: e.clientWidth}));
  assert.ok(panel.scroll <= panel.width, `the side panel overflows: ${JSON.stringify(panel)}`);
  assert.equal(await editor.page.$eval("#status", (e) => e.title), `${long} är öppnad som LLLLLLLL.QXL och sparad i webbläsaren.`);
});

test("an upload larger than a project can be is refused before it is read", async () => {
  const session = await browser();
  const editor = await tab(session);
  await editor.enterSize(100, 70);
  const file = path.join(fs.mkdtempSync(path.join(scratch, "big-")), "big.qxl");
  fs.writeFileSync(file, "");
  fs.truncateSync(file, 64 * 1024 * 1024 + 1);  // sparse: one byte over the bound
  await (await editor.page.$("#open-file")).uploadFile(file);
  await waitStatus(editor, "big.qxl öppnades inte: filen är 64.0 MiB, ett projekt är högst 64.0 MiB.");
  assert.equal((await editor.pageState()).pending.length, 0, "the editor was not asked");
  await placeStartPlate(editor);  // the page keeps working
  await waitTitle(editor, "*namnlös – qxledit");
});

test("after choosing a language the keys go to the canvas again", async () => {
  const session = await browser();
  const editor = await tab(session);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  await editor.page.click("#language");  // real clicks open the list ...
  await editor.page.keyboard.press("ArrowDown");  // ... and the keys choose in it
  await editor.page.keyboard.press("Enter");
  await editor.page.waitForFunction(() => document.getElementById("language").value === "en");
  assert.equal(await editor.page.evaluate(() => document.activeElement.id), "screen");
  await editor.page.keyboard.press("ArrowUp");  // meant for the editor, not the list
  assert.equal(await editor.page.$eval("#language", (e) => e.value), "en");
  // The editor has the keys: the size typed reaches it, and at its menu bar
  // it takes the new language.
  await editor.type("100");
  await editor.keys("Enter");
  await editor.type("70");
  await editor.keys("Enter");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Elements of course 1");
});

// Fills the storage of `editor`'s site with a database of random bytes
// until the browser refuses even a small write; resolves to the name of
// the browser's refusal.
async function fillStorage(editor) {
  return editor.page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open("filler", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("bytes");
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    let refusal = "";
    let n = 0;
    for (const size of [4 << 20, 256 << 10, 16 << 10, 1 << 10]) {
      for (;;) {
        const bytes = new Uint8Array(size);
        for (let i = 0; i < size; i += 65536) crypto.getRandomValues(bytes.subarray(i, Math.min(size, i + 65536)));
        const error = await new Promise((resolve) => {
          const tx = db.transaction(["bytes"], "readwrite");
          tx.objectStore("bytes").put(bytes, n++);
          tx.oncomplete = () => resolve(null);
          tx.onabort = () => resolve(tx.error);
        });
        if (error) {
          refusal = error.name;
          break;
        }
      }
    }
    db.close();
    return refusal;
  });
}

async function emptyFiller(editor) {
  await editor.page.evaluate(() => new Promise((resolve, reject) => {
    const gone = indexedDB.deleteDatabase("filler");
    gone.onsuccess = resolve;
    gone.onerror = () => reject(gone.error);
  }));
}

test("a full storage is said at once, and the project stays unsaved in memory", async () => {
  const session = await browser({tmpfsSize: "64m"});
  const editor = await tab(session, {downloads: true});
  await editor.enterSize(100, 70);
  await upload(editor, "FULL.QXL", wallProject());
  await waitStatus(editor, "FULL.QXL är öppnad och sparad i webbläsaren.");
  assert.equal(await fillStorage(editor), "QuotaExceededError", "the browser refuses writes to the full disk");

  await editor.choose(1, 1);  // a wall: unsaved work whose recovery file cannot be stored
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await editor.keys("ArrowUp", "ArrowUp", "ArrowUp", "Enter");
  await waitStatus(editor, "Webbläsarens lagring är full: det osparade arbetet sparades inte. Ladda ner projektet för att behålla det.");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");

  const pressed = Date.now();
  await ctrlS(editor);
  await editor.waitText(30, AT.SECOND_Y, "Filen kan ej skapas, tryck någon tangent...");
  await waitStatus(editor, "Webbläsarens lagring är full: FULL.QXL sparades inte. Ladda ner projektet för att behålla det.");
  console.log(`# Ctrl+S into the full storage: refused and said after ${Date.now() - pressed} ms`);
  await editor.keys(" ");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element");
  await waitTitle(editor, "*FULL.QXL – qxledit");

  // The download still comes, and it is not taken for a save.
  await editor.page.click("#download-project");
  const downloaded = await waitDownload(editor.downloads, "FULL.QXL");
  assert.notDeepEqual(downloaded, Buffer.from(wallProject()), "the download holds the wall");
  await waitStatus(editor, "FULL.QXL är nedladdad men inte sparad i webbläsaren: lagringen är full.");
  await waitTitle(editor, "*FULL.QXL – qxledit");

  // Room again: the next save stores it, and a reload opens it.
  await emptyFiller(editor);
  await editor.page.focus("#screen");
  await ctrlS(editor);
  await waitTitle(editor, "FULL.QXL – qxledit");
  await editor.settled();
  await editor.open(site.url);
  await editor.enterSize(94, 62);
  await openByName(editor, "full");
  await waitTitle(editor, "FULL.QXL – qxledit");
  assert.deepEqual(Buffer.from(await editor.page.evaluate(() => Array.from(FS.readFile("/qxledit/FULL.QXL")))), downloaded);
});

test("the first save asks the browser to keep the storage; the page shows its use", async () => {
  const session = await browser();
  const page = await session.browser.newPage();
  // Counts the page's requests to keep the storage, and lets them through.
  await page.evaluateOnNewDocument(() => {
    const persist = navigator.storage.persist.bind(navigator.storage);
    window.qxlPersistAsked = 0;
    navigator.storage.persist = () => {
      window.qxlPersistAsked++;
      return persist();
    };
  });
  const editor = new EditorPage(page, screenText, scratch);
  await editor.open(site.url);
  await page.waitForFunction(() => /^Lagring: .+ använt, .+ ledigt$/.test(document.getElementById("storage-use").textContent));
  const before = Number(await page.$eval("#storage-use", (e) => e.dataset.usage));
  await editor.enterSize(100, 70);
  assert.equal(await page.evaluate(() => window.qxlPersistAsked), 0, "not before a save");
  await editor.saveAs("keep");
  await editor.keys(" ");
  await editor.settled();
  await page.waitForFunction(() => window.qxlPersistAsked === 1);
  await page.waitForFunction((b) => Number(document.getElementById("storage-use").dataset.usage) > b, {}, before);
  await editor.saveAs("keep2");
  await editor.keys(" ");
  await editor.settled();
  assert.equal(await page.evaluate(() => window.qxlPersistAsked), 1, "asked once");
});

// A project of `walls` walls beside course 1 (600 x 400), nothing else: the
// file the reader takes at about 20 bytes a wall, each wall a problem
// (outside the course) for the problems list to hold.
function bigProject(walls) {
  const bytes = Buffer.alloc(1 + 20 * (walls + 1));
  const record = (i, slots, last) => {
    const at = 1 + 20 * i;
    slots.forEach((v, s) => bytes.writeInt16LE(v, at + 2 * s));
    bytes.writeUInt32LE(last ? 0 : 1, at + 16);
  };
  record(0, [0, 600 - 94, 400 - 62], false);
  for (let i = 1; i <= walls; i++) {
    const x = 610 + (i * 7) % 390, y = (i * 13) % 390;
    record(i, [3, x, y, x + 5, y + 3, 0, 0], i === walls);
  }
  return bytes;
}

test("a project just under the 64 MiB bound opens, is stored, and the page keeps working", async () => {
  const session = await browser();
  const editor = await tab(session);
  await editor.enterSize(100, 70);
  const big = bigProject(3355000);  // 67.1 MB, the bound less 8.8 kB
  assert.ok(big.length > 67e6 && big.length < 64 * 1024 * 1024, `${big.length} bytes`);
  await upload(editor, "BIG.QXL", big);
  await waitStatus(editor, "BIG.QXL är öppnad och sparad i webbläsaren.", 120);
  await waitTitle(editor, "BIG.QXL – qxledit");
  await editor.waitText(38, AT.MENU_BAR_Y, "Nytt element", 60);
  assert.deepEqual(editor.errors, [], "no abort");
  const stored = await editor.page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("/qxledit");
    open.onsuccess = () => {
      const get = open.result.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get("/qxledit/BIG.QXL");
      get.onsuccess = () => resolve(get.result ? get.result.contents.length : -1);
    };
  }));
  assert.equal(stored, big.length, "the whole file is in the storage");
});

test("with no storage to open, no save passes for one", async () => {
  const session = await browser();
  const page = await session.browser.newPage();
  // As a private window of some browsers refuses IndexedDB.
  await page.evaluateOnNewDocument(() => {
    indexedDB.open = () => {
      throw new DOMException("A mutation operation was attempted on a database that did not allow mutations.", "InvalidStateError");
    };
  });
  const editor = new EditorPage(page, screenText, scratch);
  await editor.open(site.url);
  // Said at once (the start's first write already finds no storage).
  assert.match(await editor.status(), /lagring.*: InvalidStateError: /);
  await editor.enterSize(100, 70);
  await placeStartPlate(editor);
  await ctrlS(editor);
  await editor.answerSaveName("nowhere", {prompt: "Spara som:", saved: "Filen kan ej skapas, tryck någon tangent..."});
  await editor.keys(" ");
  await waitTitle(editor, "*namnlös – qxledit");
  assert.match(await editor.status(), /^Kunde inte spara i webbläsarens lagring: InvalidStateError: /);
});
