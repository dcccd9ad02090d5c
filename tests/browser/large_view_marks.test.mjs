// The large view in a real browser with real keys and pointer: Space with
// the left button pans (the unit under the pointer follows it, the pointer
// is a closed hand meanwhile), the left button alone still drags a wall's
// end, also after the canvas lost the keys with Space down; G turns the grid
// off and on; an invalid wall is drawn dashed; a record with a problem
// carries its cross.  Pixels are read from the canvas, the raster itself.
//
//   node large_view_marks.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, TXT_MENU_BAR} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node large_view_marks.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const {LARGE_STATUS_X: STATUS_X, LARGE_DETAIL_X: DETAIL_X, LARGE_STATUS_Y: STATUS_Y} = AT;
const BLACK = "000000", BLUE = "0000aa", RED = "aa0000", DARKGRAY = "555555", WHITE = "ffffff";

// Course 1 of 100 x 70: a slope at (10, 10), 5 x 5, height 5; record 3 a
// wall from (11, 12) on it to (41, 12) off it (invalid: an error); record 4
// a wall from (20, 40) to (80, 40).  Each record is its kind and seven
// 16-bit slots, then a 32-bit link, 0 on the course's last.
function project() {
  const records = [[0, 6, 8], [4, 10, 10, 5, 5, 5], [3, 11, 12, 41, 12], [3, 20, 40, 80, 40]];
  const parts = [Buffer.from([0])];
  records.forEach((r, i) => {
    const b = Buffer.alloc(20);
    for (let s = 0; s < 8; s++) b.writeInt16LE(r[s] ?? 0, 2 * s);
    b.writeUInt32LE(i === records.length - 1 ? 0 : 1, 16);
    parts.push(b);
  });
  return Buffer.concat(parts);
}

let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "large-view-marks", {viewport: {width: 2300, height: 1800}});
  ({site, editor} = opened);
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  const file = path.join(opened.scratch, "marks.qxl");
  fs.writeFileSync(file, project());
  await (await editor.page.$("#open-file")).uploadFile(file);
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  await editor.page.focus("#screen");
});

after(async () => {
  await opened?.close();
});

// At the fit (10x) unit (0, 0) has its top-left pixel at (12, 716).
const FIT = {zoom: 10, left: 12, top: 716};
const unitLeft = (x) => FIT.left + FIT.zoom * x;
const unitTop = (y) => FIT.top - FIT.zoom * y;

const pointAt = (rx, ry, steps) => editor.pointTo(rx, ry, steps);

// The canvas's pixels of the rectangle from (x, y), w x h, as hex colours
// row by row.
async function pixels(x, y, w = 1, h = 1) {
  return editor.page.evaluate((x, y, w, h) => {
    const d = document.getElementById("screen").getContext("2d").getImageData(x, y, w, h).data;
    const out = [];
    for (let i = 0; i < d.length; i += 4) out.push([d[i], d[i + 1], d[i + 2]].map((v) => v.toString(16).padStart(2, "0")).join(""));
    return out;
  }, x, y, w, h);
}

async function pixel(x, y) {
  return (await pixels(x, y))[0];
}

// Polls until pixel (x, y) is `want`.
async function waitPixel(x, y, want, what) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const got = await pixel(x, y);
    if (got === want) return;
    if (Date.now() > deadline) throw new Error(`${what}: pixel (${x}, ${y}) is ${got}, not ${want}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function cursor() {
  return editor.page.$eval("#screen", (c) => c.style.cursor);
}

async function waitCursor(want) {
  const deadline = Date.now() + 10000;
  while ((await cursor()) !== want) {
    if (Date.now() > deadline) throw new Error(`the canvas's cursor is "${await cursor()}", not "${want}"`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function fit() {
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("0");
  await editor.page.keyboard.up("Control");
}

test("Space with the left button pans; the left button alone drags a wall's end", async () => {
  await editor.keys("F4");
  // The middle of unit (50, 40), on wall 4.
  await pointAt(unitLeft(50) + 5, unitTop(40) + 5);
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x  x: 50  y: 40");
  assert.notEqual(await cursor(), "grabbing");

  // Space goes down and repeats; the left button drags 100 right and 48
  // down from the wall, and is let go before Space.
  await editor.page.keyboard.down("Space");
  await editor.page.keyboard.down("Space");
  await editor.page.mouse.down();
  await pointAt(unitLeft(50) + 5 + 20, unitTop(40) + 5 + 10);
  await waitCursor("grabbing");
  await pointAt(unitLeft(50) + 5 + 100, unitTop(40) + 5 + 48, 6);
  await editor.page.mouse.up();
  await editor.page.keyboard.up("Space");
  await waitCursor("default");
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x  x: 50  y: 40");
  // Unit (X, Y) is now 100 right and 48 down from where the fit put it.
  const moved = (x, y) => [unitLeft(x) + 100 + 5, unitTop(y) + 48 + 5];
  await pointAt(...moved(60, 20));
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x  x: 60  y: 20");
  assert.equal((await editor.textAt(DETAIL_X, STATUS_Y, 36)).trim(), "", "the pan selected nothing");

  // Space goes down, the canvas loses the keys (a click beside it) and
  // Space comes up elsewhere: the canvas must not go on taking it as held.
  await editor.page.keyboard.down("Space");
  await editor.page.click("#status");
  await editor.page.keyboard.up("Space");
  // The left button alone: end 2 of wall 4 from (80, 40) to (85, 42).
  await pointAt(...moved(80, 40));
  await editor.page.mouse.down();
  const end = await editor.pagePoint(...moved(85, 42));
  await editor.page.mouse.move(end.x, end.y, {steps: 8});
  await editor.page.mouse.up();
  await editor.waitText(DETAIL_X, STATUS_Y, "Vägg (x1: 20, y1: 40; x2: 85, y2 42)");
  await editor.keys("Escape");  // the selection cleared, the large view stays
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x");
  assert.deepEqual(editor.errors, []);
});

test("G turns the grid off and on", async () => {
  await fit();
  // Unit x = 30's left column is a line of every tenth unit; unit (33, 25)'s
  // top-left pixel is a dot, the pixel right below it ground.
  const line = [unitLeft(30), unitTop(25) + 4], dot = [unitLeft(33), unitTop(25)];
  await waitPixel(...line, DARKGRAY, "the grid at 10x");
  assert.equal(await pixel(...dot), BLUE);
  assert.equal(await pixel(dot[0] + 1, dot[1] + 1), BLACK);
  await editor.keys("g");
  await waitPixel(...line, BLACK, "G turned the grid off");
  assert.equal(await pixel(...dot), BLACK);
  await editor.keys("g");
  await waitPixel(...line, DARKGRAY, "G turned the grid on again");
  assert.equal(await pixel(...dot), BLUE);
});

test("an invalid wall is dashed, and it carries a problem's cross", async () => {
  await fit();
  await editor.waitText(STATUS_X, STATUS_Y, "Förstoring 10x");
  // Each unit column of wall 3 (x = 11 to 41) over the rows of units 10 to
  // 20: a whole 10 x 10 red block or none.  Counted from its first end, runs
  // of three are left out in turn, and the last three units are kept.
  const band = await pixels(unitLeft(11), unitTop(20), 31 * FIT.zoom, 11 * FIT.zoom);
  const rowLength = 31 * FIT.zoom;
  const red = [];
  for (let i = 0; i < 31; i++) {
    let n = 0;
    for (let y = 0; y < 11 * FIT.zoom; y++)
      for (let x = 0; x < FIT.zoom; x++) n += band[y * rowLength + i * FIT.zoom + x] === RED;
    red.push(n);
  }
  const want = [...Array(31).keys()].map((i) => (Math.floor(i / 3) % 2 === 0 || i >= 28 ? 100 : 0));
  assert.deepEqual(red, want);

  // The cross: its middle five pixels up and right of the top-right pixel of
  // the wall's first end as drawn, (11, 13) (the ground lifts it by its
  // height there, 1).
  const cx = unitLeft(11) + FIT.zoom - 1 + 5, cy = unitTop(13) - 5;
  assert.deepEqual(await pixels(cx - 3, cy - 3, 7, 1), [WHITE, BLACK, BLACK, BLACK, BLACK, BLACK, WHITE]);
  assert.deepEqual(await pixels(cx - 3, cy, 7, 1), [BLACK, BLACK, BLACK, WHITE, BLACK, BLACK, BLACK]);
  // Wall 4 has no problem: nothing beside its first end, (20, 40).
  const vx = unitLeft(20) + FIT.zoom - 1 + 5, vy = unitTop(40) - 5;
  assert.deepEqual(await pixels(vx - 3, vy - 3, 7, 7), Array(49).fill(BLACK));
  assert.deepEqual(editor.errors, []);
});
