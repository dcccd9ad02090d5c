// The page's upload of what the export wrote: QXLEVEL.8xv chosen with the
// file button opens as an untitled project titled with the file, the value
// line says the export gives the same bytes, the page keeps nothing under a
// made-up name, and saving asks for a name; a damaged one is refused with
// the editor's message.
//   node import.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {AT, TXT_MENU_BAR} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node import.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}
const TOUR = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../docs/demo/TOUR18.json");

let opened, site, editor, scratch;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-import");
  ({site, editor, scratch} = opened);
});

after(async () => {
  await opened?.close();
});

// The demo tour's QXLEVEL.8xv, as qxltool exports it.
function tourAppVar() {
  const project = path.join(scratch, "TOUR18.QXL"), appVar = path.join(scratch, "QXLEVEL.8xv");
  execFileSync(qxltool, ["from-json", TOUR, project]);
  execFileSync(qxltool, ["export", project, "-o", path.join(scratch, "ZQXLEVEL.Z80"), "--8xv", appVar]);
  return appVar;
}

async function upload(file) {
  const input = await editor.page.$("#open-file");
  await input.uploadFile(file);
}

test("an uploaded QXLEVEL.8xv opens untitled and saving asks for a name", async () => {
  const appVar = tourAppVar();
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  await upload(appVar);
  await editor.waitText(40, AT.VALUE_Y, "18 banor lästa; exporten ger samma byte");
  await editor.page.waitForFunction(() => document.title === "namnlös från QXLEVEL.8xv – qxledit");
  await editor.page.waitForFunction(() =>
    document.getElementById("status").textContent.startsWith("QXLEVEL.8xv är öppnad som ett namnlöst projekt"));
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");

  await editor.saveAs("tour");
  await editor.keys(" ");
  await editor.page.waitForFunction(() => document.title === "TOUR.QXL – qxledit");
  assert.deepEqual(editor.errors, []);
});

test("a damaged QXLEVEL.8xv is refused with its reason and the project stays", async () => {
  const good = fs.readFileSync(path.join(scratch, "QXLEVEL.8xv"));
  const damaged = Buffer.from(good);
  damaged[damaged.length - 1] ^= 0x10;
  const file = path.join(scratch, "BROKEN.8xv");
  fs.writeFileSync(file, damaged);
  await upload(file);
  await editor.waitText(30, AT.SECOND_Y, `Fel kontrollsumma vid byte ${good.length - 2}, tryck någon tangent...`);
  await editor.keys(" ");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  assert.equal(await editor.page.title(), "TOUR.QXL – qxledit");
  assert.deepEqual(editor.errors, []);
});
