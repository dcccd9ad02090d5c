// The README's pictures of the web version at 1366 x 625 (a 1366 x 768
// laptop's browser window): the page as it starts, scaled smoothly, and the
// same with "1:1" chosen, where the stage scrolls.  Both show the demo
// project opened with the upload button.  Run by tools/make-web-screenshots.sh.
//
//   node tools/web-screenshots.mjs SITE_DIR DEMO.QXL OUT_DIR
import path from "node:path";

import {EditorPage, startBrowser} from "../tests/browser/browser_session.mjs";
import {serveSite} from "../tests/browser/site_server.mjs";

const [siteDir, demo, outDir] = process.argv.slice(2);
const site = await serveSite(siteDir);
const session = await startBrowser();
try {
  const page = await session.browser.newPage();
  await page.setViewport({width: 1366, height: 625});
  const editor = new EditorPage(page, "", "", {languages: ["en-GB", "en"]});
  await editor.open(site.url);
  await page.waitForFunction(() => document.getElementById("screen").style.width !== "");
  // A first course, so that the editor is at its menu bar for the upload.
  await page.keyboard.type("100\n70\n");
  const input = await page.$("#open-file");
  await input.uploadFile(demo);
  await page.waitForFunction(() => /is open/.test(document.getElementById("status").textContent));
  await page.focus("#screen");
  await page.screenshot({path: path.join(outDir, "screenshot-web-1366.png")});
  await page.click("#actual-size");
  await page.focus("#screen");
  await page.screenshot({path: path.join(outDir, "screenshot-web-1366-actual.png")});
  await page.click("#actual-size");  // the choice is kept in the profile only; leave it as it was
} finally {
  await session.close();
  await site.close();
}
