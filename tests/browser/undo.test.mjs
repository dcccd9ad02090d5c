// An upload is one step of the editor's history: Ctrl+Z after it brings back
// the project just before it, and Ctrl+Y the upload again.
//   node undo.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";

import {AT, TXT_MENU_BAR} from "./browser_session.mjs";
import {openEditorSession} from "./editor_session.mjs";
import {wallProject} from "./wall_project.mjs";

const [siteDir, , screenText] = process.argv.slice(2);
if (!siteDir || !screenText) {
  console.error("usage: node undo.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}

const WITH_HOLE = ["Banstorlek (x: 100, y: 70)", "Hål (x: 50, y: 35)"];

let opened, site, editor, scratch;

before(async () => {
  opened = await openEditorSession(siteDir, screenText, "browser-undo");
  ({site, editor, scratch} = opened);
});

after(async () => {
  await opened?.close();
});

test("an upload is undone to the project before it and redone", async () => {
  await editor.open(site.url);
  await editor.enterSize(100, 70);
  await editor.choose(1, 2);  // Hål, left in the course's middle
  await editor.waitText(20, AT.TITLE_Y, "Hål");
  await editor.keys("Enter");
  await editor.expectList(WITH_HOLE);

  const project = path.join(scratch, "WALLS.QXL");
  fs.writeFileSync(project, wallProject());
  const input = await editor.page.$("#open-file");
  await input.uploadFile(project);
  // Over unsaved work the editor asks first.
  await editor.waitText(20, AT.TITLE_Y, "Projektet är inte sparat. Vill du ladda ändå? (J/N)");
  await editor.type("j");
  await editor.waitText(38, AT.MENU_BAR_Y, TXT_MENU_BAR);
  const uploaded = await editor.textAt(AT.LIST_X, AT.LIST_Y + 10, AT.LIST_CELLS);

  await editor.page.keyboard.down("Control");
  await editor.keys("z");
  await editor.page.keyboard.up("Control");
  await editor.expectList(WITH_HOLE);

  await editor.page.keyboard.down("Control");
  await editor.keys("y");
  await editor.page.keyboard.up("Control");
  await editor.waitText(AT.LIST_X, AT.LIST_Y + 10, uploaded);
});
