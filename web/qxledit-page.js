// The page around the editor: its files in the browser's storage, the status
// line, and the buttons beside the canvas.  Loaded before qxledit.js, which
// reads the Module object set up here.
"use strict";

// The editor's working directory: projects and exports are written here and
// kept in IndexedDB, so they outlive a reload and a closed tab.
const WORK_DIR = "/qxledit";

const page = {
  // For the browser tests: completed writes to IndexedDB, requests answered,
  // and whether the stored files were in place before the editor started.
  syncs: 0,
  replies: 0,
  storageReady: false,
  syncing: false,
  syncAgain: false,
};
window.qxlPage = page;

function setStatus(text) {
  document.getElementById("status").textContent = text;
}

// One write to IndexedDB at a time; a change during a write gets another.
function syncToStorage() {
  if (page.syncing) {
    page.syncAgain = true;
    return;
  }
  page.syncing = true;
  FS.syncfs(false, (err) => {
    page.syncing = false;
    if (err) setStatus("Kunde inte spara i webbläsarens lagring: " + err);
    else page.syncs++;
    if (page.syncAgain) {
      page.syncAgain = false;
      syncToStorage();
    }
  });
}

// Mounts the stored files before main runs.  Every file the editor writes
// is replaced whole by a rename (a temporary file renamed over the old
// one), so a finished rename is the moment to store it; a removed file (the
// recovery file once the work is saved) is stored as removed.
function mountStorage() {
  FS.mkdir(WORK_DIR);
  FS.mount(IDBFS, {}, WORK_DIR);
  FS.chdir(WORK_DIR);
  // The editor keeps unsaved work under $XDG_STATE_HOME/qxledit; inside the
  // stored folder it survives a closed tab and is offered at the next start.
  ENV.XDG_STATE_HOME = WORK_DIR + "/.state";
  addRunDependency("qxl-storage");
  FS.syncfs(true, (err) => {
    if (err) setStatus("Webbläsarens lagring kunde inte läsas: " + err);
    page.storageReady = true;
    removeRunDependency("qxl-storage");
  });
  for (const name of ["rename", "unlink", "rmdir"]) {
    const change = FS[name];
    FS[name] = function (...args) {
      const result = change.apply(FS, args);
      syncToStorage();
      return result;
    };
  }
}

// Uploads are put here, outside the stored folder, so that opening a file
// from the computer never replaces a project kept under the same name.
const UPLOAD_DIR = "/upload";

// The requests the editor serves (editor/page_requests.h).
const REQUEST = {openProject: 1, downloadProject: 2, downloadExport: 3, downloadAppVar: 4};

// The name the editor's name field would make of a file's name: NAME.QXL,
// 1 to 8 letters and digits starting with a letter; null when it has none.
function projectName(fileName) {
  const stem = fileName.replace(/\.[^.]*$/, "").toUpperCase();
  return /^[A-Z][A-Z0-9]{0,7}$/.test(stem) ? stem + ".QXL" : null;
}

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

function request(kind, argument) {
  setStatus("");
  Module.qxlRequest(kind, argument);
  document.getElementById("screen").focus();
}

function openUpload(file) {
  const name = projectName(file.name);
  if (!name) {
    setStatus("\u201d" + file.name + "\u201d har inget projektnamn: 1\u20138 bokstäver och siffror, först en bokstav, sedan .QXL.");
    return;
  }
  file.arrayBuffer().then((buffer) => {
    if (!FS.analyzePath(UPLOAD_DIR).exists) FS.mkdir(UPLOAD_DIR);
    const path = UPLOAD_DIR + "/" + name;
    FS.writeFile(path, new Uint8Array(buffer));
    request(REQUEST.openProject, path);
  });
}

function connectButtons() {
  const open = document.getElementById("open-file");
  open.addEventListener("change", () => {
    if (open.files.length) openUpload(open.files[0]);
    open.value = "";
  });
  document.getElementById("download-project").addEventListener("click", () => request(REQUEST.downloadProject));
  document.getElementById("download-z80").addEventListener("click", () => request(REQUEST.downloadExport));
  document.getElementById("download-8xv").addEventListener("click", () => request(REQUEST.downloadAppVar));
}

var Module = {
  preRun: [mountStorage],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onRuntimeInitialized() {
    setStatus("");
    connectButtons();
  },
  // A request's outcome: the download, or why there is none.
  qxlReply(name, bytes, status) {
    page.replies++;
    if (name) download(name, bytes);
    setStatus(status);
  },
  // A button was pressed while the editor is inside a command.
  qxlRequestWaits() {
    setStatus("Väntar tills redigeraren är tillbaka vid menyraden\u2026");
  },
  qxlEditorEnded() {
    setStatus("Redigeraren har avslutats. Ladda om sidan för att börja igen.");
  },
};

// Keys go to the canvas; a click anywhere on the stage gives it the focus.
document.getElementById("stage").addEventListener("mousedown", () => {
  document.getElementById("screen").focus();
});
