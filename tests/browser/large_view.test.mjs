// The large view in a real browser with real pointer and wheel events: F4
// fits a 100 x 70 course at 10x, Ctrl+wheel zooms about the pointer (the
// unit under it stays there, as the status line shows), a middle-button
// drag pans, a wall's end is dragged at 8x, and Esc goes back to the menu
// bar, whose list holds the moved wall.  The canvas is enlarged by CSS, so
// every point goes through the page's mapping back to the raster.
//
//   node large_view.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {AT} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node large_view.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const {LARGE_STATUS_X: STATUS_X, LARGE_DETAIL_X: DETAIL_X, LARGE_STATUS_Y: STATUS_Y} = AT;

let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "large-view-test", {viewport: {width: 2300, height: 1800}});
  ({site, editor} = opened);
});

after(async () => {
  await opened?.close();
});

const pointAt = (rx, ry, steps) => editor.pointTo(rx, ry, steps);

// One wheel notch over the pointer's place, with Ctrl held as the keyboard
// holds it: away from the user (up) zooms in.
async function ctrlWheel(up) {
  await editor.page.keyboard.down("Control");
  await editor.page.mouse.wheel({deltaY: up ? -100 : 100});
  await editor.page.keyboard.up("Control");
}

test("F4, Ctrl+wheel about the pointer, a middle drag and a wall's end dragged at 8x", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  // A wall from unit (20, 10) to (70, 50) placed with the arrows: its
  // first point starts in the middle (50, 35).
  await editor.choose(1, 3);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  // At the menu bar's zoom 4 unit (0, 0) has its top-left pixel at (311, 331).
  const click = async (x, y) => {
    const p = await pointAt(311 + 4 * x + 2, 331 - 4 * y + 2);
    await editor.page.mouse.click(p.x, p.y);
  };
  await click(20, 10);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await click(70, 50);
  await editor.expectList(["Banstorlek (x: 100, y: 70)", "Vägg (x1: 20, y1: 10; x2: 70, y2 50)"]);

  await editor.keys("F4");
  await pointAt(517, 421);  // the middle of unit (50, 30) at the fit, 10x
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x  x: 50  y: 30");
  await ctrlWheel(true);
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 12x  x: 50  y: 30");
  await ctrlWheel(false);
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 50  y: 30");

  // The middle button dragged 100 right and 48 down: the unit follows.
  const from = await editor.pagePoint(517, 421), to = await editor.pagePoint(617, 469);
  await editor.page.mouse.down({button: "middle"});
  await editor.page.mouse.move(to.x, to.y, {steps: 6});
  await editor.page.mouse.up({button: "middle"});
  assert.ok(from.x < to.x);
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 50  y: 30");

  // End 2 dragged from (70, 50) to (75, 52), 8 raster pixels a unit.
  const unit = (x, y) => [617 + 8 * (x - 50), 469 - 8 * (y - 30)];
  await pointAt(...unit(70, 50));
  await editor.page.mouse.down();
  const end = await editor.pagePoint(...unit(75, 52));
  await editor.page.mouse.move(end.x, end.y, {steps: 8});
  await editor.page.mouse.up();
  await editor.waitText(DETAIL_X, STATUS_Y, "Vägg (x1: 20, y1: 10; x2: 75, y2 52)");

  await editor.keys("Escape");
  await editor.keys("Escape");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1  (Förstoring: 4x)");
  await editor.expectList(["Banstorlek (x: 100, y: 70)", "Vägg (x1: 20, y1: 10; x2: 75, y2 52)"]);
  assert.deepEqual(editor.errors, []);
});
