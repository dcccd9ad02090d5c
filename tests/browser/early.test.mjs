// Files and buttons before the editor runs, and uploads of a file the page
// keeps already: a file handed over while the editor still loads opens once
// it runs; a button pressed then leaves no request waiting for a reply that
// would later be taken for another's; an upload under its own name says so,
// and the same file again opens without asking to replace anything.
//
//   node early.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, EditorPage, allowDownloads, startBrowser} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";
import {wallProject} from "./wall_project.mjs";

const [siteDir, , screenText] = process.argv.slice(2);
if (!siteDir || !screenText) {
  console.error("usage: node early.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

let scratch, site, session;

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "qxl-early-test-"));
  site = await serveSite(siteDir);
  session = await startBrowser();
});

after(async () => {
  await session?.close();
  await site?.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

function writeScratch(name, bytes) {
  const dir = fs.mkdtempSync(path.join(scratch, "upload-"));
  const file = path.join(dir, name);
  fs.writeFileSync(file, bytes);
  return file;
}

async function waitStatus(editor, text) {
  try {
    await editor.page.waitForFunction((t) => document.getElementById("status").textContent === t, {timeout: 10000}, text);
  } catch (e) {
    throw new Error(`the status line reads "${await editor.status()}", not "${text}"`);
  }
}

async function upload(editor, file) {
  const input = await editor.page.$("#open-file");
  await input.uploadFile(file);
}

test("a file handed over and a button pressed while the editor loads", async () => {
  const page = await session.browser.newPage();
  const downloads = fs.mkdtempSync(path.join(scratch, "downloads-"));
  await allowDownloads(page, downloads);
  const editor = new EditorPage(page, screenText, scratch);
  // The editor's code is held back until the file and the button are in.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on("request", async (r) => {
    if (r.url().endsWith("qxledit.wasm")) await held;
    r.continue();
  });
  await editor.languagesSet;
  await page.goto(site.url, {waitUntil: "domcontentloaded"});
  await page.waitForSelector("#open-file");
  assert.equal(await page.evaluate(() => window.qxlPage.ready), false, "the editor does not run yet");
  await page.click("#download-project");  // nothing can serve it yet
  await upload(editor, writeScratch("early.qxl", wallProject()));
  release();
  await page.waitForFunction(() => window.qxlPage?.ready, {timeout: 10000});
  // The upload opens in the first course-size question's place, and its
  // reply is taken as the upload's, not as the early button's.
  await waitStatus(editor, "early.qxl är öppnad som EARLY.QXL och sparad i webbläsaren.");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");
  assert.equal(await page.title(), "EARLY.QXL – qxledit");
  assert.deepEqual(await page.evaluate(() => window.qxlPage.pending.length), 0, "no request waits for a reply");
  assert.deepEqual(fs.readdirSync(downloads), [], "nothing was downloaded");
  assert.deepEqual(editor.errors, []);
  await page.close();
});

test("an upload under its own name says so, and the same file again asks nothing", async () => {
  const page = await session.browser.newPage();
  const editor = new EditorPage(page, screenText, scratch);
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  const file = writeScratch("GOLF.QXL", wallProject());
  await upload(editor, file);
  await waitStatus(editor, "GOLF.QXL är öppnad och sparad i webbläsaren.");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1");
  // The page keeps GOLF.QXL now; the identical file is no other project.
  await page.evaluate(() => { document.getElementById("status").textContent = ""; });
  await upload(editor, file);
  await waitStatus(editor, "GOLF.QXL är öppnad och sparad i webbläsaren.");
  assert.equal(await page.$("#replace-dialog[open]"), null, "no question about replacing it");
  assert.equal(await page.title(), "GOLF.QXL – qxledit");
  assert.deepEqual(editor.errors, []);
  await page.close();
});
