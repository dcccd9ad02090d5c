// The project at a glance in the browser, through the same code as the
// window: the hint line's count, the problem list on F3 and the overview on
// F2, each left with Esc.
//   node glance.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {AT, TXT_MENU_BAR} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, , screenText] = process.argv.slice(2);
if (!siteDir || !screenText) {
  console.error("usage: node glance.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const HINT_X = 20, HINT_Y = 750;  // MaxY - 16

let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-glance");
  ({site, editor} = opened);
});

after(async () => {
  await opened?.close();
});

test("F3 lists the new course's problems and F2 shows every course", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  // A new course 1: no start plate, no hole, courses 2 to 18 missing.
  await editor.waitText(HINT_X, HINT_Y, "F1 hjälp  F2 översikt  F3 problem (3)");
  await editor.keys("F3");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Problem i projektet (3)");
  await editor.waitText(AT.LIST_X, AT.LIST_Y, "Bana 1: startplatta saknas");
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 20, "Banor saknas: 2-18");
  await editor.keys("Escape");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1  (Förstoring: 4x)");
  await editor.keys("F2");
  await editor.waitText(20, AT.MENU_BAR_Y, "Översikt: alla banor");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Problem på bana 1 (2)");
  await editor.keys("Escape");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  await editor.waitText(HINT_X, HINT_Y, "F1 hjälp  F2 översikt  F3 problem (3)");
});

test("F1 to F3 are the editor's, F5 stays the browser's", async () => {
  // Whether the page keeps the browser from acting on the key (its find
  // bar on F3), asked of a key event the canvas gets.
  const prevented = (key) => editor.page.evaluate((k) => {
    const ev = new KeyboardEvent("keydown", {key: k, cancelable: true, bubbles: true});
    document.getElementById("screen").dispatchEvent(ev);
    return ev.defaultPrevented;
  }, key);
  for (const key of ["F1", "F2", "F3"]) assert.equal(await prevented(key), true, key);
  assert.equal(await prevented("F5"), false);
});
