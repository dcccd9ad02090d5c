// The web build in a real browser: typing a course, saving it into the
// browser's storage and finding it after a reload, the downloads against the
// native qxltool, and a damaged upload refused.
//
//   node editor.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
//
// SITE_DIR is build-web/site; QXLTOOL and SCREEN_TEXT come from the native
// build (the reference export and the reader of the editor's screen).
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, TXT_MENU_BAR, waitDownload} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";
import {wallProject} from "./wall_project.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node editor.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const TXT_DAMAGED_FILE = "Filen är skadad, tryck någon tangent...";

// The course the keyboard builds, as the element list shows it.
const BUILT_LIST = [
  "Banstorlek (x: 100, y: 70)",
  "Startplatta (90°, x: 52, y: 36, sida 1: 13, sida 2: 8)",
  "Hål (x: 47, y: 33)",
  "Vägg ((Ändp.) x1: 45, y1: 35; x2: 45, y2 39)",
];

let opened, site, editor, scratch, downloads;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-test", {downloads: true});
  ({site, editor, scratch, downloads} = opened);
});

after(async () => {
  await opened?.close();
});

// Each step builds on the one before: one editor, one browser profile.
test("the page loads and a course size is typed", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1  (Förstoring: 4x)");
});

test("a start plate, a hole and a wall are placed with the keys", async () => {
  await editor.choose(1, 1);
  await editor.waitText(30, AT.PROMPT_Y, "Riktning:  Piltangenterna, ENTER");
  await editor.keys("ArrowLeft", "ArrowUp", "Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Placering:  Piltangenterna, ENTER");
  await editor.keys("ArrowRight", "ArrowRight", "ArrowUp", "Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Övre/högra sidan: +/-, ENTER");
  await editor.type("+++");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Undre/vänstra sidan: +/-, ENTER");
  await editor.type("--");
  await editor.keys("Enter");

  await editor.choose(1, 1);
  await editor.waitText(20, AT.TITLE_Y, "Hål");
  await editor.keys("ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowDown", "ArrowDown", "Enter");

  await editor.choose(1, 1);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  await editor.keys("ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", " ", "Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await editor.keys("ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "Enter");
  await editor.expectList(BUILT_LIST);
});

test("work left unsaved is offered back after a reload", async () => {
  await editor.settled();
  await editor.open(site.url);  // the tab's editor ended without a save
  await editor.waitText(20, AT.TITLE_Y, "Det finns osparat arbete från");
  await editor.type("j");
  await editor.expectList(BUILT_LIST);
});

test("the saved project is still there after a reload", async () => {
  const storedBefore = (await editor.pageState()).stored;
  await editor.saveAs("webtest");
  await editor.keys(" ");
  await editor.page.waitForFunction((n) => window.qxlPage.storage.stored > n, {}, storedBefore);
  await editor.settled();

  await editor.open(site.url);  // a reload: a new program, the same storage
  await editor.enterSize(94, 62);
  await editor.choose(3, 1);
  await editor.type("j");
  await editor.waitText(20, AT.TITLE_Y, "Öppna:");
  await editor.type("webtest");
  await editor.keys("Enter");
  await editor.expectList(BUILT_LIST);
});

// The native tool's export of a file: [ZQXLEVEL.Z80, QXLEVEL.8xv].
function nativeExport(project) {
  const z80 = path.join(scratch, "native.z80"), appVar = path.join(scratch, "native.8xv");
  execFileSync(qxltool, ["export", project, "-o", z80, "--8xv", appVar]);
  return [fs.readFileSync(z80), fs.readFileSync(appVar)];
}

async function upload(file) {
  const input = await editor.page.$("#open-file");
  await input.uploadFile(file);
}

async function clickAndDownload(button, name) {
  fs.rmSync(path.join(downloads, name), {force: true});
  await editor.page.click(button);
  await editor.page.focus("#screen");
  return name;
}

test("the downloads are byte for byte what qxltool export writes", async () => {
  const project = path.join(scratch, "WALLS.QXL");
  fs.writeFileSync(project, wallProject());
  const [z80, appVar] = nativeExport(project);

  await upload(project);
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");

  await clickAndDownload("#download-project", "WALLS.QXL");
  assert.deepEqual(await waitDownload(downloads, "WALLS.QXL"), fs.readFileSync(project));

  // One click each and no key: the download is the export's message.
  await clickAndDownload("#download-z80", "ZQXLEVEL.Z80");
  assert.ok((await waitDownload(downloads, "ZQXLEVEL.Z80")).equals(z80), "ZQXLEVEL.Z80 differs from qxltool's");
  await editor.page.waitForFunction(() => document.getElementById("status").textContent === "ZQXLEVEL.Z80 är nedladdad.");

  await clickAndDownload("#download-8xv", "QXLEVEL.8xv");
  assert.ok((await waitDownload(downloads, "QXLEVEL.8xv")).equals(appVar), "QXLEVEL.8xv differs from qxltool's");
  await editor.page.waitForFunction(() => document.getElementById("status").textContent === "QXLEVEL.8xv är nedladdad.");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  assert.equal(await editor.textAt(30, AT.SECOND_Y, 40), "", "no message waits for a key");
  assert.equal((await editor.pageState()).pending.length, 0, "every request answered");
});

test("a damaged upload is refused with the editor's message and the project stays", async () => {
  const good = wallProject();
  const damaged = path.join(scratch, "BROKEN.QXL");
  fs.writeFileSync(damaged, good.subarray(0, good.length - 7));  // cut inside the last record
  await upload(damaged);
  await editor.waitText(30, AT.SECOND_Y, TXT_DAMAGED_FILE);
  await editor.keys(" ");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);

  await clickAndDownload("#download-project", "WALLS.QXL");
  assert.deepEqual(await waitDownload(downloads, "WALLS.QXL"), good, "the project in memory is the one before");
  assert.deepEqual(editor.errors, []);
});
