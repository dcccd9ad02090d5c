// A deploy of a new build caught half-way: the server already has the new
// service worker and the new qxledit.wasm, and still the old qxledit.js and
// page, a pair that cannot start together.  The app keeps starting (the
// worker before keeps its own complete set), takes the new build once the
// deploy is complete, and a start that fails clears the site and reloads it
// once, not for ever.
//
//   node deploy.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {EditorPage, startBrowser} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";

const [siteDir, qxltool, screenText] = process.argv.slice(2);
if (!siteDir || !qxltool || !screenText) {
  console.error("usage: node deploy.test.mjs SITE_DIR QXLTOOL SCREEN_TEXT");
  process.exit(2);
}
const WEB_SOURCES = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web");

let scratch;
const sessions = [];

before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "qxl-deploy-test-"));
});

after(async () => {
  for (const s of sessions) await s.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

function leb(bytes, at) {
  let value = 0, shift = 0, b;
  do {
    b = bytes[at++];
    value |= (b & 0x7f) << shift;
    shift += 7;
  } while (b & 0x80);
  return [value, at];
}

function lebBytes(value) {
  const out = [];
  do {
    let b = value & 0x7f;
    value >>>= 7;
    if (value) b |= 0x80;
    out.push(b);
  } while (value);
  return Buffer.from(out);
}

// The wasm with its function import `from` named `to` instead: a program
// whose script must provide `to`.
function renameImport(wasm, from, to) {
  const parts = [wasm.subarray(0, 8)];
  let at = 8, renamed = 0;
  while (at < wasm.length) {
    const id = wasm[at];
    const [size, body] = leb(wasm, at + 1);
    const end = body + size;
    if (id !== 2) {
      parts.push(wasm.subarray(at, end));
      at = end;
      continue;
    }
    const entries = [];
    let [count, p] = leb(wasm, body);
    entries.push(lebBytes(count));
    for (let i = 0; i < count; i++) {
      const start = p;
      let n;
      [n, p] = leb(wasm, p);
      p += n;  // the module's name
      const fieldAt = p;
      [n, p] = leb(wasm, p);
      const field = wasm.subarray(p, p + n).toString("latin1");
      p += n;
      const kind = wasm[p++];
      const descAt = p;
      if (kind === 0) [, p] = leb(wasm, p);                            // a function: its type
      else if (kind === 1) p = leb(wasm, wasm[p + 1] & 1 ? leb(wasm, p + 2)[1] : p + 2)[1];  // a table
      else if (kind === 2) p = leb(wasm, wasm[p] & 1 ? leb(wasm, p + 1)[1] : p + 1)[1];      // a memory
      else p += 2;                                                      // a global
      if (kind === 0 && field === from) {
        renamed++;
        entries.push(wasm.subarray(start, fieldAt), lebBytes(to.length), Buffer.from(to, "latin1"),
                     Buffer.from([kind]), wasm.subarray(descAt, p));
      } else {
        entries.push(wasm.subarray(start, p));
      }
    }
    const section = Buffer.concat(entries);
    parts.push(Buffer.from([2]), lebBytes(section.length), section);
    at = end;
  }
  assert.equal(renamed, 1, `the wasm imports ${from} once`);
  return Buffer.concat(parts);
}

// The next build of the site in `dir`: its program and script agree on an
// import of another name (so neither starts with the other build's half),
// its page carries a mark, and its worker the new files' digests, written
// by the build's own rule.  Returns the new files by name.
function nextBuild(dir) {
  const js = fs.readFileSync(path.join(dir, "qxledit.js"), "latin1");
  const key = js.match(/var asmLibraryArg=\{"([^"]+)":/)[1];
  const files = {
    "qxledit.js": Buffer.from(js.replace(`var asmLibraryArg={"${key}":`, `var asmLibraryArg={"${key}${key}":`), "latin1"),
    "qxledit.wasm": renameImport(fs.readFileSync(path.join(dir, "qxledit.wasm")), key, key + key),
    "index.html": Buffer.from(fs.readFileSync(path.join(dir, "index.html"), "utf8")
      .replace("<title>", '<meta name="qxl-build" content="2">\n<title>')),
  };
  const next = fs.mkdtempSync(path.join(scratch, "next-"));
  fs.cpSync(dir, next, {recursive: true});
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(next, name), bytes);
  const worker = fs.readFileSync(path.join(dir, "service-worker.js"), "utf8");
  const cached = [...worker.match(/const FILES = (\[.*\]);/)[1].matchAll(/\["([^"]+)", "[0-9a-f]+"\]/g)]
    .map((m) => m[1]).filter((f) => f !== "./");
  execFileSync("cmake", [`-DSITE_DIR=${next}`, `-DFILES=${cached.join(";")}`,
                         `-DTEMPLATE=${path.join(WEB_SOURCES, "service-worker.js.in")}`,
                         `-DOUTPUT=${path.join(next, "service-worker.js")}`, "-P", path.join(WEB_SOURCES, "service_worker.cmake")]);
  files["service-worker.js"] = fs.readFileSync(path.join(next, "service-worker.js"));
  return files;
}

function version(worker) {
  return String(worker).match(/const CACHE = "(qxledit-[0-9a-f]{16})";/)[1];
}

function siteCopy() {
  const dir = fs.mkdtempSync(path.join(scratch, "site-"));
  fs.cpSync(siteDir, dir, {recursive: true});
  return dir;
}

async function editorIn(session) {
  const page = await session.browser.newPage();
  if (process.env.QXL_TEST_CONSOLE) page.on("console", (m) => console.log("console:", m.text()));
  return new EditorPage(page, screenText, scratch);
}

async function caches(editor) {
  return editor.page.evaluate(() => caches.keys());
}

// Asks the browser to look for a new worker now and resolves to what became
// of it: "redundant" for an install that failed, "activated", or "none".
async function lookForWorker(editor) {
  return editor.page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    await r.update().catch(() => {});
    const w = r.installing || r.waiting;
    if (!w) return "none";
    while (w.state !== "redundant" && w.state !== "activated") {
      await new Promise((resolve) => w.addEventListener("statechange", resolve, {once: true}));
    }
    return w.state;
  });
}

test("a half-finished deploy leaves the app starting, and the completed one is taken", async () => {
  const dir = siteCopy();
  const next = nextBuild(dir);
  const old = version(fs.readFileSync(path.join(dir, "service-worker.js")));
  const site = await serveSite(dir);
  const session = await startBrowser();
  sessions.push({close: async () => { await session.close(); await site.close(); }});
  const editor = await editorIn(session);
  await editor.open(site.url);
  await editor.page.waitForFunction((v) => navigator.serviceWorker.controller && caches.keys().then((k) => k.includes(v)),
                                    {timeout: 10000}, old);

  // Half-way: the new worker and program, the old script and page.
  for (const name of ["service-worker.js", "qxledit.wasm"]) fs.writeFileSync(path.join(dir, name), next[name]);
  await editor.open(site.url);  // the old build, from the old worker
  assert.equal(await lookForWorker(editor), "redundant", "the new worker refuses the mixed files");
  assert.deepEqual(await caches(editor), [old]);
  await editor.open(site.url);
  assert.equal(await editor.page.evaluate(() => document.querySelector("meta[name=qxl-build]")), null);
  assert.deepEqual(editor.errors, []);

  // Complete: the new worker takes over, and the next load is the new build.
  for (const name of ["qxledit.js", "index.html"]) fs.writeFileSync(path.join(dir, name), next[name]);
  assert.equal(await lookForWorker(editor), "activated");
  assert.deepEqual(await caches(editor), [version(next["service-worker.js"])]);
  await editor.open(site.url);
  assert.equal(await editor.page.evaluate(() => document.querySelector("meta[name=qxl-build]")?.content), "2");
  assert.deepEqual(editor.errors, []);
  // The new build is the one kept for use without a network.
  await site.close();
  await editor.page.setOfflineMode(true);
  await editor.open(site.url);
  assert.equal(await editor.page.evaluate(() => document.querySelector("meta[name=qxl-build]")?.content), "2",
               "the page now comes from the new cache");
});

test("a start that fails clears the site and reloads once, then says why", async () => {
  const dir = siteCopy();
  const next = nextBuild(dir);
  fs.writeFileSync(path.join(dir, "qxledit.wasm"), next["qxledit.wasm"]);  // and the old script
  const site = await serveSite(dir);
  const session = await startBrowser();
  sessions.push({close: async () => { await session.close(); await site.close(); }});
  const editor = await editorIn(session);
  let loads = 0;
  editor.page.on("request", (r) => {
    if (r.isNavigationRequest() && r.frame() === editor.page.mainFrame()) loads++;
  });
  await editor.page.goto(site.url);
  await editor.page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Redigeraren kunde inte starta: "),
                                    {timeout: 15000});
  assert.match(await editor.status(), /LinkError/);
  await new Promise((r) => setTimeout(r, 1000));  // room for a reload that should not come
  assert.equal(loads, 2, "loaded twice: once more after the failure, and no more");
  assert.deepEqual(await caches(editor), []);

  // Once the deploy is complete a reload starts the new build.
  for (const name of ["qxledit.js", "index.html", "service-worker.js"]) fs.writeFileSync(path.join(dir, name), next[name]);
  await editor.open(site.url);
  assert.equal(await editor.page.evaluate(() => document.querySelector("meta[name=qxl-build]")?.content), "2");
});
