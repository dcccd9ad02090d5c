// The page around the editor: its files in the browser's storage, the status
// line, and the buttons beside the canvas.  Loaded before qxledit.js, which
// reads the Module object set up here.
"use strict";

// The editor's working directory: projects and exports are written here and
// kept in IndexedDB, so they outlive a reload and a closed tab.
const WORK_DIR = "/qxledit";

const page = {
  // For the browser tests: completed writes to IndexedDB, and whether the
  // stored files were in place before the editor started.
  syncs: 0,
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
// one), so a finished rename is the moment to store it.
function mountStorage() {
  FS.mkdir(WORK_DIR);
  FS.mount(IDBFS, {}, WORK_DIR);
  FS.chdir(WORK_DIR);
  addRunDependency("qxl-storage");
  FS.syncfs(true, (err) => {
    if (err) setStatus("Webbläsarens lagring kunde inte läsas: " + err);
    page.storageReady = true;
    removeRunDependency("qxl-storage");
  });
  const rename = FS.rename;
  FS.rename = function (from, to) {
    rename.call(FS, from, to);
    syncToStorage();
  };
}

var Module = {
  preRun: [mountStorage],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onRuntimeInitialized() {
    setStatus("");
  },
  qxlEditorEnded() {
    setStatus("Redigeraren har avslutats. Ladda om sidan för att börja igen.");
  },
};

// Keys go to the canvas; a click anywhere on the stage gives it the focus.
document.getElementById("stage").addEventListener("mousedown", () => {
  document.getElementById("screen").focus();
});
