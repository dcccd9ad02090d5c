// The page around the editor: its files in the browser's storage (through
// qxledit-storage.js), the status line, the buttons, the language and the
// scaling choice, dropped and launched files, the service worker that keeps
// the site for offline use, and a start that failed.  Loaded after
// qxledit-texts.js and qxledit-storage.js and before qxledit.js, which reads
// the Module object set up here.
"use strict";

// The editor's working directory: projects and exports are written here and
// kept in the browser's storage (qxledit-storage.js), so they outlive a
// reload and a closed tab.
const WORK_DIR = "/qxledit";

// The editor keeps unsaved work under $XDG_STATE_HOME/qxledit; inside the
// stored folder it survives a closed tab and is offered at the next start.
const STATE_HOME = WORK_DIR + "/.state";
const RECOVERY_DIR = STATE_HOME + "/qxledit";

// Uploads are read from here, outside the stored folder; a project is copied
// into the stored folder only once the editor has opened it.
const UPLOAD_DIR = "/upload";

// The editor's catalogs, packed into qxledit.data by the build.
const LOCALE_DIR = "/locale";

// The requests the editor serves (editor/app/page_requests.h).
const REQUEST = {openProject: 1, downloadProject: 2, downloadExport: 3, downloadAppVar: 4, setLanguage: 5};

// Where the page notes, for this tab only, that it reloaded itself once
// after a failed start.
const RELOADED_KEY = "qxledit.reloadedAfterFailure";

const page = {
  // For the browser tests: requests answered, and whether the stored files
  // were in place before the editor started.
  replies: 0,
  storageReady: false,
  storage: null,
  // The storage has refused a batch since the last request began.
  refusedDuringRequest: null,
  persistAsked: false,
  language: startLanguage(),
  // What the status line says, kept as a text key so that a change of
  // language says it again; or a text of the editor's, as it gave it.
  status: {key: "starting", args: {}},
  // What each request still waiting for its reply was for, oldest first.
  pending: [],
  // Files that arrived (dropped, launched) before the editor could take them.
  early: [],
  ready: false,
};
window.qxlPage = page;

function t(key, args) {
  return pageText(page.language, key, args);
}

function showStatus() {
  const s = page.status;
  const text = s.key ? t(s.key, s.args) : s.text;
  const line = document.getElementById("status");
  line.textContent = text;
  line.title = s.full ? (s.key ? t(s.key, s.full) : text) : "";
}

// File names are shortened for the side panel; `full` keeps them whole for
// the line's tooltip.
function setStatus(key, args = {}) {
  const shown = {};
  let shortened = false;
  for (const [k, v] of Object.entries(args)) {
    shown[k] = (k === "file" || k === "name") ? shortName(String(v)) : v;
    shortened = shortened || shown[k] !== v;
  }
  page.status = {key, args: shown, full: shortened ? args : null};
  showStatus();
}

function setEditorStatus(text) {
  page.status = {key: null, text};
  showStatus();
}

// An error of emscripten's file system names its errno; say which.
function describeError(err) {
  if (err && err.errno !== undefined) return `${err.message || err} (errno ${err.errno})`;
  if (err && err.name && err.message) return `${err.name}: ${err.message}`;
  return String(err);
}

// --- The browser's storage ----------------------------------------------

// Changes are stored once the editor waits (a task of its own: by then it
// has gone back to waiting), or when the editor's fsync asks for them.
function scheduleStore() {
  if (page.storeScheduled) return;
  page.storeScheduled = true;
  setTimeout(() => {
    page.storeScheduled = false;
    page.storage.flush().catch(() => {});  // said by storeRefused
  }, 0);
}

function isQuotaError(error) {
  return error && (error.name === "QuotaExceededError" || error.code === 22);
}

// The project's name as the editor's title shows it ("*NAME.QXL – qxledit"),
// or "" for a project without one.
function titledProject() {
  const name = document.title.replace(/^\*/, "").replace(/ – qxledit$/, "");
  return /^[A-Za-z][A-Za-z0-9]{0,7}\.QXL$/.test(name) ? name : "";
}

// What a refused batch held, for its message: a project file by its name;
// a save on its way into place (its temporary file, synced before the
// rename) as the project being saved; else the unsaved work.
function refusedName(paths) {
  const names = paths.map((p) => p.slice(p.lastIndexOf("/") + 1));
  const project = names.find((n) => /\.qxl$/i.test(n));
  if (project) return {name: project, project: true};
  const saving = paths.some((p) => p.startsWith(WORK_DIR + "/.qxltmp.") && FS.analyzePath(p).exists);
  if (saving && titledProject()) return {name: titledProject(), project: true};
  return {name: t("unsavedWork"), project: false};
}

const REFUSALS = ["storageFull", "storageUnwritable", "downloadedNotStored"];

// A refused batch is said at once, naming what it held; the same refusal
// again (the batch is tried again with every later change) keeps the line
// as it is unless a project was refused now.
function storeRefused(error, paths) {
  const {name, project} = refusedName(paths);
  page.refusedDuringRequest = {error, name};
  showStorageUse();
  if (!project && REFUSALS.includes(page.status.key)) return;
  if (isQuotaError(error)) setStatus("storageFull", {name});
  else setStatus("storageUnwritable", {error: describeError(error)});
}

// The first project stored asks the browser to keep the storage for good
// (not to clear it when the disk runs short).
function stored(paths) {
  if (!page.persistAsked && paths.some((p) => /\.qxl$/i.test(p)) && navigator.storage?.persist) {
    page.persistAsked = true;
    navigator.storage.persist().catch(() => {});
  }
  showStorageUse();
}

// In the units the editor names its bound in (64 MiB).
function formatBytes(n) {
  const units = ["B", "KiB", "MiB", "GiB", "TiB"];
  let u = 0;
  while (n >= 1024 && u < units.length - 1) {
    n /= 1024;
    u++;
  }
  return (u === 0 ? String(n) : n.toFixed(1)) + " " + units[u];
}

// The storage used and what the browser still grants, under the buttons.
async function showStorageUse() {
  const line = document.getElementById("storage-use");
  if (!navigator.storage?.estimate) return;
  try {
    const {usage = 0, quota = 0} = await navigator.storage.estimate();
    page.storageUse = {usage, quota};
    line.dataset.usage = usage;
    line.dataset.quota = quota;
    line.textContent = t("storageUse", {used: formatBytes(usage), free: formatBytes(Math.max(0, quota - usage))});
  } catch (e) {
    line.textContent = "";
  }
}

// Reads the stored files before main runs; the editor's own changes are
// stored from then on, file by file.
function mountStorage() {
  FS.mkdir(WORK_DIR);
  FS.chdir(WORK_DIR);
  ENV.XDG_STATE_HOME = STATE_HOME;
  ENV.LANGUAGE = page.language;
  ENV.QXL_LOCALE_DIR = LOCALE_DIR;
  page.storage = new TabStorage(FS, WORK_DIR, RECOVERY_DIR, {onStored: stored, onFailure: storeRefused});
  Module.qxlStore = page.storage;
  addRunDependency("qxl-storage");
  page.storage.open().then(() => {
    // The work of a tab that is still open is not offered here.
    if (page.storage.hiddenWork > 0) setStatus("otherTab");
  }, (err) => {
    setStatus("storageUnreadable", {error: describeError(err)});
  }).finally(() => {
    page.storage.watch(scheduleStore);
    page.storageReady = true;
    showStorageUse();
    removeRunDependency("qxl-storage");
  });
}

// --- The project another tab has open ------------------------------------

// Each tab holds a shared Web Lock named after the project it has open (the
// name its title shows), so that a tab that opens or saves a project that
// another tab has open says so.
const PROJECT_LOCK_PREFIX = "qxledit-project:";
const project = {name: "", release: null};

async function projectChanged() {
  const name = titledProject();
  if (name === project.name) return;
  project.release?.();
  project.name = name;
  project.release = null;
  if (!name || !("locks" in navigator)) return;
  const {held} = await navigator.locks.query();
  if (project.name !== name) return;  // another name came meanwhile
  const elsewhere = held.some((l) => l.name === PROJECT_LOCK_PREFIX + name);
  project.release = holdUntilReleased(PROJECT_LOCK_PREFIX + name);
  if (elsewhere) setStatus("otherTab");
}

// Takes the shared lock `name`; returns what lets it go.
function holdUntilReleased(name) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  navigator.locks.request(name, {mode: "shared"}, () => held).catch(() => {});
  return release;
}

function watchProject() {
  new MutationObserver(() => {
    projectChanged().catch(() => {});
  }).observe(document.querySelector("title"), {childList: true, characterData: true, subtree: true});
}

// --- Files from the computer ----------------------------------------------

// The name the editor's name field could give, made from any file's name:
// its letters and digits, upper case, from the first letter on, at most 8,
// then .QXL ("golf-18.QXL" -> "GOLF18.QXL", "NAME (1).QXL" -> "NAME1.QXL").
// A name without a letter becomes PROJECT.QXL.
function projectName(fileName) {
  const stem = fileName.replace(/\.[^.]*$/, "").toUpperCase().replace(/[^A-Z0-9]/g, "").replace(/^[0-9]+/, "");
  return (stem.slice(0, 8) || "PROJECT") + ".QXL";
}

function sameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Asks in the page's language whether `name` in the browser may be replaced.
function askReplace(name, file) {
  const dialog = document.getElementById("replace-dialog");
  document.getElementById("replace-question").textContent = t("replaceQuestion", {name, file});
  dialog.returnValue = "";
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => resolve(dialog.returnValue === "replace"), {once: true});
  });
}

// A name for the side panel: at most SHORT_NAME characters, the middle
// given up for "~" ("LÅNGT~.QXL"), the extension kept.
const SHORT_NAME = 40;
function shortName(name) {
  const chars = [...name];
  if (chars.length <= SHORT_NAME) return name;
  const dot = name.lastIndexOf(".");
  const ext = dot > 0 && name.length - dot <= 8 ? [...name.slice(dot)] : chars.slice(-4);
  return chars.slice(0, SHORT_NAME - 1 - ext.length).join("") + "~" + ext.join("");
}

// Opens a file from the computer through the editor's load checks; once it
// is open it is kept in the browser under the name made for it, after asking
// when a different project has that name there already.  A file larger
// than any project the editor reads is refused before it is read.
async function openUpload(file) {
  const exported = /\.(8xv|z80)$/i.test(file.name);
  if (!/\.qxl$/i.test(file.name) && !exported) {
    setStatus("notProject", {file: file.name});
    return;
  }
  const bound = Module.qxlProjectBound;
  if (bound && file.size > bound) {
    setStatus("tooLarge", {file: file.name, size: formatBytes(file.size), bound: formatBytes(bound)});
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (err) {
    setStatus("unreadableUpload", {file: file.name, error: describeError(err)});
    return;
  }
  if (exported) {
    // What the export wrote opens as an untitled project: nothing is kept
    // in the browser until it is saved under a name.
    if (!FS.analyzePath(UPLOAD_DIR).exists) FS.mkdir(UPLOAD_DIR);
    const path = UPLOAD_DIR + "/" + file.name.replace(/[^A-Za-z0-9._-]/g, "_");
    FS.writeFile(path, bytes);
    request(REQUEST.openProject, path, {file: file.name, exported: true});
    return;
  }
  const name = projectName(file.name);
  const stored = WORK_DIR + "/" + name;
  if (FS.analyzePath(stored).exists && !sameBytes(FS.readFile(stored), bytes) && !(await askReplace(name, file.name))) {
    setStatus("kept", {file: file.name, name});
    return;
  }
  if (!FS.analyzePath(UPLOAD_DIR).exists) FS.mkdir(UPLOAD_DIR);
  const path = UPLOAD_DIR + "/" + name;
  FS.writeFile(path, bytes);
  request(REQUEST.openProject, path, {file: file.name, name, bytes});
}

// Stores an opened upload as the editor stores a file: a temporary file
// renamed over the old one.  Resolves once the storage has it; rejects
// with its refusal.
function keepUpload(name, bytes) {
  const temporary = WORK_DIR + "/." + name + ".upload";
  FS.writeFile(temporary, bytes);
  FS.rename(temporary, WORK_DIR + "/" + name);
  return page.storage.flush();
}

function takeFiles(files) {
  for (const file of files) {
    if (page.ready) openUpload(file);
    else page.early.push(file);
  }
}

// --- Requests and their replies --------------------------------------------

function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function request(kind, argument, context = {}) {
  if (!page.ready) return;  // the editor has not started yet: nothing could serve it
  page.status = {key: null, text: ""};
  showStatus();
  page.refusedDuringRequest = null;
  page.pending.push({kind, ...context});
  Module.qxlRequest(kind, argument);
  document.getElementById("screen").focus();
}

// A reply: for an upload the name it was opened under (empty: not opened),
// for a download the file; and what the editor has to say.  A download of
// the project was also saved in the browser (the editor's save waited for
// the storage); when the storage refused it, the file is downloaded all the
// same and the line says why it is not stored.
function reply(name, bytes, status) {
  page.replies++;
  const asked = page.pending.shift() || {};
  const refused = page.refusedDuringRequest;
  if (asked.kind === REQUEST.openProject) {
    if (name && asked.exported) {
      setStatus("openedImport", {file: asked.file});
    } else if (name) {
      keepUpload(name, asked.bytes).then(() => {
        setStatus(asked.file === name ? "openedSameName" : "opened", {file: asked.file, name});
      }, () => {});  // said by storeRefused
    } else {
      setStatus("notOpened", {file: asked.file});
    }
  } else if (name) {
    download(name, bytes);
    if (asked.kind === REQUEST.downloadProject && refused) {
      setStatus("downloadedNotStored", {name, reason: refusalReason(refused.error)});
      return;
    }
    setStatus("downloaded", {name});
  }
  if (status) setEditorStatus(status);
}

function refusalReason(error) {
  return isQuotaError(error) ? t("quotaReason") : describeError(error);
}

// --- The page's own controls ---------------------------------------------

function showTexts() {
  document.documentElement.lang = page.language;
  for (const e of document.querySelectorAll("[data-text]")) e.textContent = t(e.dataset.text);
  document.getElementById("language").value = page.language;
  showStatus();
}

function keep(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch (e) {
    // Storage refused: the choice lasts until the page is closed.
  }
}

// The keys go back to the canvas afterwards: an arrow key meant for the
// editor must not choose another language.  Again in a task of its own, as
// a list that closes its popup after the change takes the focus back.
function chooseLanguage(language) {
  page.language = language;
  keep(LANGUAGE_KEY, language);
  showTexts();
  showStorageUse();
  if (page.ready) request(REQUEST.setLanguage, language);
  const canvas = document.getElementById("screen");
  canvas.focus();
  setTimeout(() => canvas.focus(), 0);
}

function keptScaling() {
  try {
    return localStorage.getItem(SCALING_KEY) === "actual" ? "actual" : "fit";
  } catch (e) {
    return "fit";
  }
}

function chooseScaling(scaling) {
  Module.qxlScaling = scaling;
  keep(SCALING_KEY, scaling);
  document.getElementById("actual-size").checked = scaling === "actual";
  Module.qxlRefit?.();
}

function connectControls() {
  const open = document.getElementById("open-file");
  open.addEventListener("change", () => {
    takeFiles([...open.files]);
    open.value = "";
  });
  document.getElementById("download-project").addEventListener("click", () => request(REQUEST.downloadProject));
  document.getElementById("download-z80").addEventListener("click", () => request(REQUEST.downloadExport));
  document.getElementById("download-8xv").addEventListener("click", () => request(REQUEST.downloadAppVar));
  document.getElementById("language").addEventListener("change", (e) => chooseLanguage(e.target.value));
  document.getElementById("actual-size").addEventListener("change", (e) => {
    chooseScaling(e.target.checked ? "actual" : "fit");
  });

  // A .QXL (or an .8xv or .Z80) dropped anywhere on the page opens as the
  // upload button does.
  document.addEventListener("dragover", (e) => {
    if (![...e.dataTransfer.types].includes("Files")) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (e) => {
    if (!e.dataTransfer.files.length) return;
    e.preventDefault();
    takeFiles([...e.dataTransfer.files]);
  });
  // A .QXL opened with the installed app (the manifest's file handler).
  if ("launchQueue" in window) {
    window.launchQueue.setConsumer(async (params) => {
      takeFiles(await Promise.all(params.files.map((handle) => handle.getFile())));
    });
  }
  // Keys go to the canvas; a click anywhere on the stage gives it the focus.
  document.getElementById("stage").addEventListener("mousedown", () => {
    document.getElementById("screen").focus();
  });
}

// The site for offline use.  A new build comes with a new service worker,
// which caches the new files (only when each is the one it was built with)
// and drops the old ones.
function registerServiceWorker() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("service-worker.js", {updateViaCache: "none"}).catch((err) => {
    console.warn("qxledit: no offline copy: " + err);
  });
}

// The cached site and its worker, gone: the next load is the server's.
async function clearSite() {
  if (typeof caches !== "undefined") {
    const keys = await caches.keys();
    await Promise.all(keys.filter((k) => k.startsWith("qxledit-")).map((k) => caches.delete(k)));
  }
  const registrations = (await navigator.serviceWorker?.getRegistrations?.()) || [];
  await Promise.all(registrations.map((r) => r.unregister()));
}

// A start that failed (a program that does not fit its script, as a deploy
// caught half-way can give) clears the cached site and loads the page once
// more from the server, once per tab; a second failure is said.
function startFailed(what) {
  if (page.ready) return;
  let again = false;
  try {
    again = sessionStorage.getItem(RELOADED_KEY) === null;
    sessionStorage.setItem(RELOADED_KEY, "1");
  } catch (e) {
    again = false;  // nowhere to note it: a reload could loop
  }
  if (!again) {
    setStatus("startFailed", {error: String(what)});
    return;
  }
  clearSite().catch(() => {}).finally(() => location.reload());
}

var Module = {
  preRun: [mountStorage],
  onAbort: startFailed,
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  qxlScaling: keptScaling(),
  onRuntimeInitialized() {
    if (page.status.key === "starting") setEditorStatus("");
  },
  qxlReply: reply,
  // A refusal the editor shows while it waits for a key.
  qxlAnnounce(status) {
    setEditorStatus(status);
  },
  // A button was pressed while the editor is inside a command.
  qxlRequestWaits() {
    setStatus("waits");
  },
  qxlEditorEnded() {
    setStatus("ended");
  },
};

// The editor is ready for requests once it runs; files that came earlier go
// in then.
Module.postRun = [() => {
  page.ready = true;
  try {
    sessionStorage.removeItem(RELOADED_KEY);
  } catch (e) {
    // nothing was noted
  }
  for (const file of page.early.splice(0)) openUpload(file);
}];

showTexts();
document.getElementById("actual-size").checked = Module.qxlScaling === "actual";
connectControls();
watchProject();
registerServiceWorker();
