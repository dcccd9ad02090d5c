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

test("the energies are typed with a decimal comma or point", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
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
