// The set-up most browser tests share, and its teardown: a scratch
// directory, the site served, a fresh browser and one editor page on it.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import {EditorPage, allowDownloads, startBrowser} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";

// Serves `siteDir`, starts a browser and opens one page on it as an
// EditorPage reading the screen with `screenText`; the scratch directory is
// named after `name`.  With `downloads` the page downloads into the
// scratch's "downloads" directory; `viewport` sizes the page.  Resolves to
// {session, site, editor, scratch, downloads, close()}: close() ends the
// browser and the server and removes the scratch.  When a step fails, what
// was started is ended again before the failure is passed on.
export async function openEditorSession(siteDir, screenText, name, {downloads = false, viewport} = {}) {
  const s = {scratch: fs.mkdtempSync(path.join(os.tmpdir(), `qxl-${name}-`))};
  s.close = async () => {
    await s.session?.close();
    await s.site?.close();
    fs.rmSync(s.scratch, {recursive: true, force: true});
  };
  try {
    if (downloads) {
      s.downloads = path.join(s.scratch, "downloads");
      fs.mkdirSync(s.downloads);
    }
    s.site = await serveSite(siteDir);
    s.session = await startBrowser();
    const page = await s.session.browser.newPage();
    if (viewport) await page.setViewport(viewport);
    if (downloads) await allowDownloads(page, s.downloads);
    s.editor = new EditorPage(page, screenText, s.scratch);
  } catch (e) {
    await s.close();
    throw e;
  }
  return s;
}
