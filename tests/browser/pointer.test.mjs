// The pointer in a real browser: a start plate, a hole and a wall placed by
// clicks on the page's canvas, the wall's end dragged at the menu bar, the
// project saved, and its download holding exactly the records of the
// clicked and dragged course units; Shift+click with the real keyboard's
// Shift adds to the selection.  The window is wider than the raster so
// that the canvas is enlarged by CSS, as a person sees it: a click only
// lands on the right unit when the page maps it back.
//
//   node pointer.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {after, before, test} from "node:test";

import {AT, waitDownload} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node pointer.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const RASTER_W = 1024;
// A 100 x 70 course is shown at zoom 4, unit (0, 0) with its top-left pixel
// here; unit (x, y) has it at (ORIGIN_X + 4 x, ORIGIN_Y - 4 y).
const ZOOM = 4, ORIGIN_X = 311, ORIGIN_Y = 331;

const PLATE = {x: 30, y: 20}, HOLE = {x: 70, y: 50};
const WALL = [{x: 20, y: 10}, {x: 80, y: 60}];
// Where a drag at the menu bar takes the wall's end 2.
const DRAGGED_END = {x: 86, y: 64};

let opened, site, editor, downloads;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "pointer-test", {downloads: true, viewport: {width: 2300, height: 1800}});
  ({site, editor, downloads} = opened);
});

after(async () => {
  await opened?.close();
});

// The middle pixel of course unit (x, y).
function unitPixel({x, y}) {
  return [ORIGIN_X + ZOOM * x + ZOOM / 2, ORIGIN_Y - ZOOM * y + ZOOM / 2];
}

// Moves over the unit first, so that the point follows the pointer there,
// then clicks it.
async function clickUnit(unit) {
  const p = await editor.pagePoint(...unitPixel(unit));
  await editor.page.mouse.move(p.x - 20, p.y - 20);
  await editor.page.mouse.move(p.x, p.y, {steps: 4});
  await editor.page.mouse.click(p.x, p.y);
}

function record(slots, last) {
  const b = Buffer.alloc(20);
  slots.forEach((v, i) => b.writeInt16LE(v, 2 * i));
  b.writeUInt32LE(last ? 0 : 1, 16);
  return b;
}

test("the canvas is enlarged by CSS, so page and raster pixels differ", async () => {
  await editor.open(site.url);
  const width = await editor.page.$eval("#screen", (c) => c.getBoundingClientRect().width);
  assert.ok(width >= 2 * RASTER_W, `the canvas is ${width} page pixels wide`);
});

test("a start plate, a hole and a wall are placed with clicks", async () => {
  await editor.enterSize(100, 70);
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 1  (Förstoring: 4x)");

  await editor.choose(1, 1);
  await editor.waitText(30, AT.PROMPT_Y, "Riktning:  Piltangenterna, ENTER");
  await clickUnit(PLATE);  // a click anywhere confirms the direction
  await editor.waitText(30, AT.PROMPT_Y, "Placering:  Piltangenterna, ENTER");
  await clickUnit(PLATE);
  await editor.waitText(30, AT.PROMPT_Y, "Övre/högra sidan: +/-, ENTER");
  await clickUnit(PLATE);
  await editor.waitText(30, AT.PROMPT_Y, "Undre/vänstra sidan: +/-, ENTER");
  await clickUnit(PLATE);

  await editor.choose(1, 1);
  await editor.waitText(20, AT.TITLE_Y, "Hål");
  await clickUnit(HOLE);

  await editor.choose(1, 1);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  await clickUnit(WALL[0]);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await clickUnit(WALL[1]);

  await editor.expectList([
    "Banstorlek (x: 100, y: 70)",
    `Startplatta (0°, x: ${PLATE.x}, y: ${PLATE.y}, sida 1: 10, sida 2: 10)`,
    `Hål (x: ${HOLE.x}, y: ${HOLE.y})`,
    `Vägg (x1: ${WALL[0].x}, y1: ${WALL[0].y}; x2: ${WALL[1].x}, y2 ${WALL[1].y})`,
  ]);
});

test("a drag at the menu bar takes the wall's end where the pointer goes", async () => {
  const from = await editor.pagePoint(...unitPixel(WALL[1]));
  const to = await editor.pagePoint(...unitPixel(DRAGGED_END));
  await editor.page.mouse.move(from.x, from.y, {steps: 4});
  await editor.page.mouse.down();
  await editor.page.mouse.move(to.x, to.y, {steps: 12});
  await editor.page.mouse.up();
  await editor.expectList([
    "Banstorlek (x: 100, y: 70)",
    `Startplatta (0°, x: ${PLATE.x}, y: ${PLATE.y}, sida 1: 10, sida 2: 10)`,
    `Hål (x: ${HOLE.x}, y: ${HOLE.y})`,
    `Vägg (x1: ${WALL[0].x}, y1: ${WALL[0].y}; x2: ${DRAGGED_END.x}, y2 ${DRAGGED_END.y})`,
  ]);
  // The wall stays selected: its list line is the value line.
  await editor.waitText(40, AT.VALUE_Y,
                        `Vägg (x1: ${WALL[0].x}, y1: ${WALL[0].y}; x2: ${DRAGGED_END.x}, y2 ${DRAGGED_END.y})`);
  await editor.keys("Escape");
});

// Shift as the keyboard holds it, pressed before the click and released
// after it: the page's press event must carry it for the hole to join the
// selected wall.  Delete then takes both; Ctrl+Z brings them back.
test("Shift+click adds to the selection", async () => {
  const WALL_MIDDLE = {x: 53, y: 37}, HOLE_RING = {x: HOLE.x + 2, y: HOLE.y - 3};
  const wallLine = `Vägg (x1: ${WALL[0].x}, y1: ${WALL[0].y}; x2: ${DRAGGED_END.x}, y2 ${DRAGGED_END.y})`;
  const all = [
    "Banstorlek (x: 100, y: 70)",
    `Startplatta (0°, x: ${PLATE.x}, y: ${PLATE.y}, sida 1: 10, sida 2: 10)`,
    `Hål (x: ${HOLE.x}, y: ${HOLE.y})`,
    wallLine,
  ];
  await clickUnit(WALL_MIDDLE);
  await editor.waitText(40, AT.VALUE_Y, wallLine);
  await editor.page.keyboard.down("Shift");
  await clickUnit(HOLE_RING);
  await editor.page.keyboard.up("Shift");
  await editor.keys("Delete");
  await editor.expectList([all[0], all[1]]);
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("z");
  await editor.page.keyboard.up("Control");
  await editor.expectList(all);
  await editor.keys("Escape");
});

test("the saved project holds the clicked units", async () => {
  await editor.saveAs("pointer");
  await editor.keys(" ");

  await editor.page.click("#download-project");
  await editor.page.focus("#screen");
  const saved = await waitDownload(downloads, "POINTER.QXL");
  const want = Buffer.concat([
    Buffer.from([0]),
    record([0, 100 - 94, 70 - 62]),
    record([1, 0, PLATE.x, PLATE.y, 0, 0, 10, 10]),
    record([2, 0, 0, 0, HOLE.x, HOLE.y]),
    record([3, WALL[0].x, WALL[0].y, DRAGGED_END.x, DRAGGED_END.y, 0, 0], true),
  ]);
  assert.equal(saved.toString("hex"), want.toString("hex"));
  assert.deepEqual(editor.errors, []);
});
