// Placing in the large view in a real browser with real keys and clicks: at
// 8x the key 3 starts a wall there with its steps on the status line, two
// clicks place its ends on the units under the pointer, the wall stays
// selected (an arrow moves it), and the key 2 with a right click cancels a
// hole and leaves the course as it was; a wall's second end goes beyond the
// picture at 16x after Ctrl+wheel, wheel and middle-drag steps taken during
// its step.  At the menu bar the keys 1 and 4 place a start plate and a
// slope, and 1 again changes the course's plate.  The canvas is enlarged by
// CSS, so
// every point goes through the page's mapping back to the raster.
//
//   node large_place.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {AT} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node large_place.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const {LARGE_STATUS_X: STATUS_X, LARGE_DETAIL_X: DETAIL_X, LARGE_STATUS_Y: STATUS_Y} = AT;
const WALL_1 = "Vägg  Koordinater (1):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)";
const WALL_2 = "Vägg  Koordinater (2):  Piltangenterna, ENTER  (Mellanslag: växla om ändpunkt)";

let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "large-place-test", {viewport: {width: 2300, height: 1800}});
  ({site, editor} = opened);
});

after(async () => {
  await opened?.close();
});

const pointAt = (rx, ry, steps) => editor.pointTo(rx, ry, steps);

test("keys 3 and 2 place and cancel in the large view with the pointer, panned and zoomed during a step", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  // F4 fits the course at 10x with the middle of unit (50, 30) at (517,
  // 421); one Ctrl+wheel notch towards the user there zooms out to 8x about
  // it.
  await editor.keys("F4");
  await pointAt(517, 421);
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x  x: 50  y: 30");
  await editor.page.keyboard.down("Control");
  await editor.page.mouse.wheel({deltaY: 100});
  await editor.page.keyboard.up("Control");
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 50  y: 30");
  const unit = (x, y) => [517 + 8 * (x - 50), 421 - 8 * (y - 30)];

  await editor.keys("3");
  await editor.waitText(DETAIL_X, STATUS_Y, WALL_1);
  let p = await pointAt(...unit(20, 10));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 20  y: 10");
  await editor.page.mouse.click(p.x, p.y);
  await editor.waitText(DETAIL_X, STATUS_Y, WALL_2);
  p = await pointAt(...unit(70, 50));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 70  y: 50");
  await editor.page.mouse.click(p.x, p.y);
  await editor.waitText(DETAIL_X, STATUS_Y, "Vägg (x1: 20, y1: 10; x2: 70, y2 50)");
  await editor.keys("ArrowRight");
  await editor.waitText(DETAIL_X, STATUS_Y, "Vägg (x1: 21, y1: 10; x2: 71, y2 50)");

  // The hole follows the pointer, and a right click cancels it.
  await editor.keys("2");
  await editor.waitText(DETAIL_X, STATUS_Y, "Hål  Placering:  Piltangenterna, ENTER");
  p = await pointAt(...unit(30, 40));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 30  y: 40");
  await editor.page.mouse.click(p.x, p.y, {button: "right"});
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 30  y: 40");
  assert.equal((await editor.textAt(DETAIL_X, STATUS_Y, 88)).trim(), "", "nothing placed, nothing selected");

  // During a wall's second step the wheel and a middle drag pan and
  // Ctrl+wheel zooms, the end staying on the unit under the pointer: at 16x
  // the picture shows units up to y 61 above the pointer's (30, 40), and the
  // end goes to y 66, beyond it.
  await editor.keys("3");
  await editor.waitText(DETAIL_X, STATUS_Y, WALL_1);
  p = await pointAt(...unit(30, 40));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 8x  x: 30  y: 40");
  await editor.page.mouse.click(p.x, p.y);
  await editor.waitText(DETAIL_X, STATUS_Y, WALL_2);
  await editor.page.keyboard.down("Control");
  await editor.page.mouse.wheel({deltaY: -100});
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 12x  x: 30  y: 40");
  await editor.page.mouse.wheel({deltaY: -100});
  await editor.page.keyboard.up("Control");
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 16x  x: 30  y: 40");
  // Three wheel steps away from the user: 48 pixels, 3 units each.
  for (const shown of [43, 46, 49]) {
    await editor.page.mouse.wheel({deltaY: -100});
    await editor.waitText(STATUS_X, STATUS_Y, `Förstoring 16x  x: 30  y: ${shown}`);
  }
  const [rx, ry] = unit(30, 40);
  // The middle button dragged 64 pixels down: the course follows it.
  await editor.page.mouse.down({button: "middle"});
  await pointAt(rx, ry + 64);
  await editor.page.mouse.up({button: "middle"});
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 16x  x: 30  y: 49");
  await editor.waitText(DETAIL_X, STATUS_Y, WALL_2);
  p = await pointAt(rx, ry + 64 - 16 * (66 - 49));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 16x  x: 30  y: 66");
  await editor.page.mouse.click(p.x, p.y);
  await editor.waitText(DETAIL_X, STATUS_Y, "Vägg (x1: 30, y1: 40; x2: 30, y2 66)");
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 16x  x: 30  y: 66");

  await editor.keys("Escape", "Escape");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1  (Förstoring: 4x)");
  await editor.expectList(["Banstorlek (x: 100, y: 70)", "Vägg (x1: 21, y1: 10; x2: 71, y2 50)",
                           "Vägg (x1: 30, y1: 40; x2: 30, y2 66)"]);
  assert.deepEqual(editor.errors, []);
});

// On the course the test above left, back at the menu bar.
test("keys 1 and 4 at the menu bar place a start plate and a slope; 1 again changes the plate", async () => {
  const base = ["Banstorlek (x: 100, y: 70)", "Vägg (x1: 21, y1: 10; x2: 71, y2 50)",
                "Vägg (x1: 30, y1: 40; x2: 30, y2 66)"];
  await editor.keys("1");
  await editor.waitText(20, AT.TITLE_Y, "Startplattan");
  await editor.keys("Enter", "Enter", "Enter", "Enter");
  await editor.expectList([...base, "Startplatta (0°, x: 50, y: 35, sida 1: 10, sida 2: 10)"]);
  // The course has its plate, so the key changes that one: side 1 longer.
  await editor.keys("1");
  await editor.waitText(20, AT.TITLE_Y, "Startplattan");
  await editor.keys("Enter", "Enter", "PageUp", "Enter", "Enter");
  await editor.expectList([...base, "Startplatta (0°, x: 50, y: 35, sida 1: 20, sida 2: 10)"]);
  await editor.keys("4");
  await editor.waitText(20, AT.TITLE_Y, "Backe");
  await editor.keys("Enter", "PageUp", "Enter", "Enter", "Enter");
  await editor.expectList([...base, "Startplatta (0°, x: 50, y: 35, sida 1: 20, sida 2: 10)",
                           "Backe (x: 50, y: 35, längd: 10, bredd: 0, höjd: 0)"]);
  assert.deepEqual(editor.errors, []);
});
