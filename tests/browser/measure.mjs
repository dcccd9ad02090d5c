// The web build's budget figures: how soon the page can be typed into, how
// much it transfers after compression, and the processor time it takes while
// it waits for a key.  Prints them; asserts nothing (the figures go into
// docs/performance.md).
//
//   node tests/browser/measure.mjs build-web/site
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import {startBrowser} from "./browser_session.mjs";
import {serveSite} from "./site_server.mjs";

const siteDir = process.argv[2];
const LOADS = 7;
const IDLE_SECONDS = 10;
const SETTLE_SECONDS = 2;

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

// Every file of the site as a server with gzip would send it.
let raw = 0, gzipped = 0;
for (const name of fs.readdirSync(siteDir)) {
  const data = fs.readFileSync(path.join(siteDir, name));
  raw += data.length;
  const z = zlib.gzipSync(data, {level: 9}).length;
  gzipped += z;
  console.log(`${name}: ${data.length} bytes, ${z} gzip -9`);
}
console.log(`site: ${raw} bytes, ${gzipped} bytes after gzip -9`);

const site = await serveSite(siteDir);
const session = await startBrowser();
const page = await session.browser.newPage();
const ready = [];
for (let i = 0; i < LOADS; i++) {
  await page.goto(site.url);
  await page.waitForFunction(() => window.Module?.qxlFirstWait !== undefined, {timeout: 10000});
  ready.push(await page.evaluate(() => Module.qxlFirstWait));
  if (i === 0) {
    // The first visit: the page's own loads, then the service worker's copy
    // of every file; what that sent, as a server with gzip would send it.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
    let sent = 0;
    for (const [name, times] of Object.entries(site.sent)) {
      const file = path.join(siteDir, name === "/" ? "index.html" : name.slice(1));
      sent += times * zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
    }
    console.log(`first visit, with the service worker's copy: ${Object.values(site.sent).reduce((a, b) => a + b, 0)} ` +
                `requests, ${sent} bytes after gzip -9 (${JSON.stringify(site.sent)})`);
  }
}
console.log(`ready to type: first load ${ready[0].toFixed(0)} ms; median ${median(ready).toFixed(0)} ms of ${LOADS} loads ` +
            `(${ready.map((t) => t.toFixed(0)).join(", ")}); the later loads come from the service worker's cache`);

// Main-thread work while the editor waits at its first question, once the
// load has settled, beside the same for an empty page: what the browser
// does anyway.
async function idle(p, label) {
  await new Promise((r) => setTimeout(r, SETTLE_SECONDS * 1000));
  const before = await p.metrics();
  await new Promise((r) => setTimeout(r, IDLE_SECONDS * 1000));
  const after = await p.metrics();
  const task = after.TaskDuration - before.TaskDuration, script = after.ScriptDuration - before.ScriptDuration;
  console.log(`${label}: ${(task * 1000).toFixed(1)} ms of main-thread tasks, ${(script * 1000).toFixed(1)} ms ` +
              `of script in ${IDLE_SECONDS} s (${(100 * task / IDLE_SECONDS).toFixed(3)} % CPU)`);
}
await idle(page, "waiting for a key");
const blank = await session.browser.newPage();
await blank.goto("about:blank");
await idle(blank, "an empty page, for comparison");
await session.close();
await site.close();
