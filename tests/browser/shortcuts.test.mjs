// The file shortcuts on the page: the editor takes Ctrl+S and Ctrl+O from
// the browser (no save-page or open dialog on top), Ctrl+S saves under the
// project's name into the browser's storage and says so on the value line,
// Ctrl+O in the first size question opens the load dialog, and PageUp
// steps a length by ten without scrolling the page; Esc answers N to the
// questions and backs out of the name field.
//   node shortcuts.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import {after, before, test} from "node:test";
import assert from "node:assert/strict";

import {AT, TXT_MENU_BAR} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, , screenText] = process.argv.slice(2);
if (!siteDir || !screenText) {
  console.error("usage: node shortcuts.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const VALUE_X = 40, VALUE_Y = 448;
let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-shortcuts");
  ({site, editor} = opened);
});

after(async () => {
  await opened?.close();
});

async function ctrl(key, shift = false) {
  await editor.page.keyboard.down("Control");
  if (shift) await editor.page.keyboard.down("Shift");
  await editor.keys(key);
  if (shift) await editor.page.keyboard.up("Shift");
  await editor.page.keyboard.up("Control");
}

// Whether the canvas keeps a key from the browser (its default prevented).
async function keptFromBrowser(key, ctrlKey) {
  return editor.page.evaluate((k, c) => {
    const canvas = document.querySelector("canvas");
    const e = new KeyboardEvent("keydown", {key: k, ctrlKey: c, bubbles: true, cancelable: true});
    return !canvas.dispatchEvent(e);
  }, key, ctrlKey);
}

test("Ctrl+O in the first size question opens the load dialog, Esc comes back", async () => {
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  await ctrl("o");
  await editor.waitText(20, AT.TITLE_Y, "Öppna:");
  await editor.keys("Escape");
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
});

test("Ctrl+S saves under the name without asking; PageUp steps by ten", async () => {
  await editor.enterSize(100, 70);
  await ctrl("s", true);
  await editor.answerSaveName("web");
  await editor.keys("Enter");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  // A slope: the corner where it starts, then the length ten a key.
  await editor.choose(1, 4);
  await editor.waitText(20, AT.TITLE_Y, "Backe");
  await editor.keys("Enter", "PageUp", "PageUp", "PageDown", "PageUp", "Enter", "Enter", "Enter");
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 10, "Backe (x: 50, y: 35, längd: 20, bredd: 0, höjd: 0)");
  assert.equal(await editor.page.evaluate(() => window.scrollY), 0, "the page did not scroll");
  await ctrl("s");
  await editor.waitText(VALUE_X, VALUE_Y, "Sparat: WEB.QXL");
  assert.ok(await keptFromBrowser("s", true), "Ctrl+S is the editor's");
  assert.ok(await keptFromBrowser("o", true), "Ctrl+O is the editor's");
  assert.ok(!(await keptFromBrowser("r", true)), "Ctrl+R stays the browser's");
  assert.deepEqual(editor.errors, []);
});

// Esc with the page's real keyboard: N to the load's question, out of the
// load's name field and the overview's import field; the editor is back at
// the menu bar with the project as it was.
test("Esc answers N and backs out of the name field", async () => {
  const slope = "Backe (x: 50, y: 35, längd: 20, bredd: 0, höjd: 0)";
  await ctrl("o");
  await editor.waitText(20, AT.TITLE_Y, "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)");
  await editor.keys("Escape");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  await ctrl("o");
  await editor.type("j");
  await editor.waitText(20, AT.TITLE_Y, "Öppna:");
  await editor.type("abc");
  await editor.keys("Escape");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  await editor.keys("F2");
  await ctrl("i");
  await editor.waitText(20, AT.TITLE_Y, "Hämta bana från projekt:");
  await editor.keys("Escape");
  await editor.keys("Escape");  // out of the overview
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 10, slope);
  assert.deepEqual(editor.errors, []);
});
