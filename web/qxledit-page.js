// The page around the editor: its files in the browser's storage, the status
// line, the buttons, the language and the scaling choice, dropped and
// launched files, and the service worker that keeps the site for offline
// use.  Loaded after qxledit-texts.js and before qxledit.js, which reads the
// Module object set up here.
"use strict";

// The editor's working directory: projects and exports are written here and
// kept in IndexedDB, so they outlive a reload and a closed tab.
const WORK_DIR = "/qxledit";

// Uploads are read from here, outside the stored folder; a project is copied
// into the stored folder only once the editor has opened it.
const UPLOAD_DIR = "/upload";

// The editor's catalogs, packed into qxledit.data by the build.
const LOCALE_DIR = "/locale";

// The requests the editor serves (editor/app/page_requests.h).
const REQUEST = {openProject: 1, downloadProject: 2, downloadExport: 3, downloadAppVar: 4, setLanguage: 5};

const page = {
  // For the browser tests: completed writes to IndexedDB, requests answered,
  // and whether the stored files were in place before the editor started.
  syncs: 0,
  replies: 0,
  storageReady: false,
  syncing: false,
  syncWanted: false,
  // How long the editor may be kept waiting for IndexedDB.  A database that
  // never answers (another tab blocking it) must not freeze the editor: it
  // is let go, and the status line says so.
  storagePatienceMs: 10000,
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
  document.getElementById("status").textContent = s.key ? t(s.key, s.args) : s.text;
}

function setStatus(key, args = {}) {
  page.status = {key, args};
  showStatus();
}

function setEditorStatus(text) {
  page.status = {key: null, text};
  showStatus();
}

// An error of emscripten's file system names its errno; say which.
function describeError(err) {
  if (err && err.errno !== undefined) return `${err.message || err} (errno ${err.errno})`;
  return String(err);
}

// --- The browser's storage ----------------------------------------------
//
// IDBFS compares the files with IndexedDB and then, asynchronously, reads
// every changed file to store it.  A file the editor removes in between (it
// removes a lock or a recovery file right after writing another one) is
// then missing and the whole sync fails.  So a sync starts only once the
// editor waits, and the editor is not woken until the sync is done: the
// files stay as they were compared.

function scheduleSync() {
  if (page.syncWanted) return;
  page.syncWanted = true;
  // A task of its own: by then the editor has gone back to waiting.
  setTimeout(syncToStorage, 0);
}

function syncToStorage() {
  if (page.syncing) return;  // the sync running looks again when it ends
  page.syncWanted = false;
  page.syncing = true;
  const input = Module.qxlInput;
  input?.hold();
  FS.syncfs(false, (err) => {
    page.syncing = false;
    input?.release();
    if (err && !err.qxlSilent) setStatus("storageUnwritable", {error: describeError(err)});
    else if (!err) page.syncs++;
    if (page.syncWanted) {
      page.syncWanted = false;
      scheduleSync();
    }
  });
}

// Every sync with IndexedDB, also the one the editor's fsync waits for,
// ends within the patience: a database that never answers (another tab
// blocking it) must not freeze the editor.  It is then given up as failed,
// and the status line says so.
function patientSyncs() {
  const syncfs = IDBFS.syncfs;
  IDBFS.syncfs = (mount, populate, callback) => {
    let over = false;
    const patience = setTimeout(() => {
      over = true;
      const err = new Error("IndexedDB does not answer");
      err.qxlSilent = true;
      setStatus("storageSilent");
      callback(err);
    }, page.storagePatienceMs);
    syncfs(mount, populate, (err) => {
      if (over) return;
      over = true;
      clearTimeout(patience);
      callback(err);
    });
  };
}

// Mounts the stored files before main runs.  Every file the editor writes
// is replaced whole by a rename (a temporary file renamed over the old
// one), so a finished rename is the moment to store it; a removed file (the
// recovery file once the work is saved) is stored as removed.
function mountStorage() {
  patientSyncs();
  FS.mkdir(WORK_DIR);
  FS.mount(IDBFS, {}, WORK_DIR);
  FS.chdir(WORK_DIR);
  // The editor keeps unsaved work under $XDG_STATE_HOME/qxledit; inside the
  // stored folder it survives a closed tab and is offered at the next start.
  ENV.XDG_STATE_HOME = WORK_DIR + "/.state";
  ENV.LANGUAGE = page.language;
  ENV.QXL_LOCALE_DIR = LOCALE_DIR;
  addRunDependency("qxl-storage");
  FS.syncfs(true, (err) => {
    if (err && !err.qxlSilent) setStatus("storageUnreadable", {error: describeError(err)});
    watchChanges();
    page.storageReady = true;
    removeRunDependency("qxl-storage");
  });
}

function watchChanges() {
  for (const name of ["rename", "unlink", "rmdir"]) {
    const change = FS[name];
    FS[name] = function (...args) {
      const result = change.apply(FS, args);
      scheduleSync();
      return result;
    };
  }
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

// Opens a file from the computer through the editor's load checks; once it
// is open it is kept in the browser under the name made for it, after asking
// when a different project has that name there already.
async function openUpload(file) {
  const exported = /\.(8xv|z80)$/i.test(file.name);
  if (!/\.qxl$/i.test(file.name) && !exported) {
    setStatus("notProject", {file: file.name});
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
// renamed over the old one.
function keepUpload(name, bytes) {
  const temporary = WORK_DIR + "/." + name + ".upload";
  FS.writeFile(temporary, bytes);
  FS.rename(temporary, WORK_DIR + "/" + name);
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
  page.pending.push({kind, ...context});
  Module.qxlRequest(kind, argument);
  document.getElementById("screen").focus();
}

// A reply: for an upload the name it was opened under (empty: not opened),
// for a download the file; and what the editor has to say.
function reply(name, bytes, status) {
  page.replies++;
  const asked = page.pending.shift() || {};
  if (asked.kind === REQUEST.openProject) {
    if (name && asked.exported) {
      setStatus("openedImport", {file: asked.file});
    } else if (name) {
      keepUpload(name, asked.bytes);
      setStatus(asked.file === name ? "openedSameName" : "opened", {file: asked.file, name});
    } else {
      setStatus("notOpened", {file: asked.file});
    }
  } else if (name) {
    download(name, bytes);
    setStatus("downloaded", {name});
  }
  if (status) setEditorStatus(status);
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

function chooseLanguage(language) {
  page.language = language;
  keep(LANGUAGE_KEY, language);
  showTexts();
  if (page.ready) request(REQUEST.setLanguage, language);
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
// which caches the new files and drops the old ones.
function registerServiceWorker() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("service-worker.js", {updateViaCache: "none"}).catch((err) => {
    console.warn("qxledit: no offline copy: " + err);
  });
}

var Module = {
  preRun: [mountStorage],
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
  for (const file of page.early.splice(0)) openUpload(file);
}];

showTexts();
document.getElementById("actual-size").checked = Module.qxlScaling === "actual";
connectControls();
registerServiceWorker();
