// Everyday comfort in the browser, through the same code as the window:
// values typed into the step prompts and a selection mirrored, with real key
// events.
//   node comfort.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import {after, before, test} from "node:test";

import {AT} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";

const [siteDir, , screenText] = process.argv.slice(2);
if (!siteDir || !screenText) {
  console.error("usage: node comfort.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

let opened, site, editor;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-comfort");
  ({site, editor} = opened);
});

after(async () => {
  await opened?.close();
});

test("F1 works at the first size question, and Ctrl+Z with nothing to undo says so", async () => {
  await editor.open(site.url);
  await editor.waitText(20, AT.TITLE_Y, "Ange banans storlek:");
  await editor.keys("F1");
  await editor.waitText(20, 20, "Tangenter i qxledit");
  await editor.keys("x");
  await editor.enterSize(100, 70);
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("z");
  await editor.page.keyboard.up("Control");
  await editor.waitText(40, 448, "Inget att ångra");
});

test("the energies are typed with a decimal comma or point", async () => {
  // "Baninställningar" is the second item of a course with no element.
  await editor.choose(2, 2);
  await editor.waitText(30, AT.PROMPT_Y, "Ställ in startskärm:  Piltangenterna, ENTER");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Friktion (standard 97.0% bevarad energi):");
  await editor.type("97,5");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Bevarad energi vid studs (standard 85.0%):");
  await editor.type("85.5");
  await editor.keys("Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Vinkel för boll (standard automatisk):");
  await editor.type("45");
  await editor.keys("Enter");
  await editor.expectList([
    "Banstorlek (x: 100, y: 70)",
    "Startskärm (x: 0, y: 0)   Bollvinkel: 45°",
    "Friktion: 97.5%   Friktion studs: 85.5%",
  ]);
});

test("a selection made with Ctrl+A is mirrored with H and V", async () => {
  await editor.choose(1, 3);
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (1):  Piltangenterna, ENTER");
  await editor.keys("ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", "ArrowLeft", "Enter");
  await editor.waitText(30, AT.PROMPT_Y, "Koordinater (2):  Piltangenterna, ENTER");
  await editor.keys("ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight");
  await editor.keys("ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "Enter");
  const before = "Vägg (x1: 45, y1: 35; x2: 50, y2 40)";
  await editor.expectList(["Banstorlek (x: 100, y: 70)", "Startskärm (x: 0, y: 0)   Bollvinkel: 45°",
    "Friktion: 97.5%   Friktion studs: 85.5%", before]);
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("a");
  await editor.page.keyboard.up("Control");
  // Ctrl+A takes the start screen too (x 0..93, y 0..61), the middle both
  // turn over about.
  await editor.type("h");
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 30, "Vägg (x1: 48, y1: 35; x2: 43, y2 40)");
  await editor.type("v");
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 30, "Vägg (x1: 48, y1: 26; x2: 43, y2 21)");
});

// The middle of course n's cell in the overview, and where its number and
// mark are (six columns of 170 pixels, three rows of 127, from (1, 1)).
function cellMiddle(n) {
  return [1 + (n - 1) % 6 * 170 + 85, 1 + Math.floor((n - 1) / 6) * 127 + 60];
}
function cellLabel(n) {
  return [1 + (n - 1) % 6 * 170 + 5, 1 + Math.floor((n - 1) / 6) * 127 + 127 - 1 - 5 - 8];
}

test("the overview fills the next cells with pastes and moves a course dragged to another cell", async () => {
  await editor.keys("Escape");  // the selection of the test before
  await editor.keys("F2");
  await editor.waitText(20, AT.MENU_BAR_Y, "Översikt: alla banor");
  await editor.page.keyboard.down("Control");
  await editor.page.keyboard.press("c");
  await editor.page.keyboard.up("Control");
  await editor.keys("ArrowRight");
  for (let i = 0; i < 3; i++) {
    await editor.page.keyboard.down("Control");
    await editor.page.keyboard.press("v");
    await editor.page.keyboard.up("Control");
  }
  await editor.waitText(...cellLabel(4), "4   2 problem");
  await editor.waitText(...cellLabel(5), "5   saknas");
  // Course 4 dragged onto cell 2 with the real pointer: it is course 2 now,
  // and current.
  const from = await editor.pagePoint(...cellMiddle(4)), to = await editor.pagePoint(...cellMiddle(2));
  await editor.page.mouse.move(from.x, from.y);
  await editor.page.mouse.down();
  await editor.page.mouse.move(to.x, to.y, {steps: 6});
  await editor.page.mouse.up();
  await editor.keys("Escape");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 2  (Förstoring: 4x)");
});

test("the help's pages turn with PageDown and PageUp", async () => {
  await editor.keys("F1");
  await editor.waitText(20, 20, "Tangenter i qxledit");
  await editor.waitText(980, 20, "1/2");
  await editor.keys("PageDown");
  await editor.waitText(980, 20, "2/2");
  await editor.keys("PageUp");
  await editor.waitText(980, 20, "1/2");
  await editor.keys("x");
  await editor.waitText(AT.HEADER_X, AT.MENU_BAR_Y, "Banelement bana 2  (Förstoring: 4x)");
});
