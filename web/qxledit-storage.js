// The editor's files in the browser's storage, shared safely by every tab of
// the site.  Loaded before qxledit-page.js, which starts it before the editor
// runs.
//
// The files live in IndexedDB, one record per file (key: its path in the
// editor's file system), in the database and object store that emscripten's
// IDBFS used, so that the files an earlier build kept are read as they are.
// IndexedDB rather than the Origin Private File System: a save writes the
// project and removes the recovery file, and those two must be stored
// together or not at all, which one IndexedDB transaction gives and the
// file system's separate writes do not; and IndexedDB is there in every
// browser the page runs in, so there is one way to store and no fallback to
// keep working beside it.
//
// Each tab keeps its files in memory (emscripten's file system) and stores
// only what it changed itself: every file it synced (fsync) or renamed into
// place, and every file it removed, path by path.  Nothing is ever made equal
// to a whole tree, so no tab removes a file another one wrote.  A batch of
// changes is one transaction; a batch that fails (a full storage) is stored
// in nothing, and its paths stay due, so that the next batch takes them
// again: a save whose project file could not be stored never loses the
// recovery file it removed.
//
// Each tab has an identity of its own and holds a Web Lock named after it
// for as long as it is open.  Every stored file records the tab that wrote
// it.  At the start a tab leaves out the recovery files of tabs still open
// (their lock is held), and claims those of closed tabs by taking their
// lock, so that two tabs starting together never both offer the same work.
"use strict";

const STORE_DB = "/qxledit";
const STORE_DB_VERSION = 21;
const STORE_NAME = "FILE_DATA";
const TAB_LOCK_PREFIX = "qxledit-tab:";

// Names of files that are on their way into place (the editor's temporary
// files, the page's upload copy, the recovery store's lock being made): a
// closed tab's are never loaded, only removed.
function isTemporaryName(name) {
  return name.startsWith(".qxltmp.") || (name.startsWith(".") && (name.endsWith(".new") || name.endsWith(".upload")));
}

function basename(path) {
  return path.slice(path.lastIndexOf("/") + 1);
}

function dirname(path) {
  const slash = path.lastIndexOf("/");
  return slash <= 0 ? "/" : path.slice(0, slash);
}

// A promise of an IndexedDB request's result.
function requested(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = (e) => {
      e.preventDefault();
      reject(request.error);
    };
  });
}

// Takes the Web Lock `name` and holds it until the page goes; resolves to
// whether it was granted (with ifAvailable: false when another holds it).
function holdLock(name, options = {}) {
  return new Promise((resolve, reject) => {
    navigator.locks.request(name, options, (lock) => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined;
    }).catch(reject);
  });
}

function newTabId() {
  if (crypto.randomUUID) return crypto.randomUUID();
  return Array.from(crypto.getRandomValues(new Uint8Array(16)), (b) => b.toString(16).padStart(2, "0")).join("");
}

class TabStorage {
  // `root`: the stored folder; `recoveryDir`: the folder of the recovery
  // files (ID.qxr) and their locks (ID.lock), which belong to the tab that
  // wrote them.  `onStored()` after each batch stored, `onFailure(error, paths)`
  // after each batch refused.
  constructor(fs, root, recoveryDir, {onStored = () => {}, onFailure = () => {}} = {}) {
    this.fs = fs;
    this.root = root;
    this.recoveryDir = recoveryDir;
    this.onStored = onStored;
    this.onFailure = onFailure;
    this.tabId = newTabId();
    this.db = null;
    // Paths whose state in this tab is not yet stored, in the order changed.
    this.due = new Set();
    this.running = null;  // the batch being stored
    this.stored = 0;      // batches stored
    this.failed = 0;      // batches refused
    this.hiddenWork = 0;  // recovery files of open tabs left out at the start
    this.locks = "locks" in navigator;
  }

  // Opens the database, takes this tab's lock and copies the stored files
  // into the file system, leaving out what belongs to another open tab.
  async open() {
    const live = new Set();
    if (this.locks) {
      await holdLock(TAB_LOCK_PREFIX + this.tabId);
      const {held} = await navigator.locks.query();
      for (const l of held) if (l.name.startsWith(TAB_LOCK_PREFIX)) live.add(l.name.slice(TAB_LOCK_PREFIX.length));
      live.delete(this.tabId);
    }
    this.db = await this.openDatabase();
    const tx = this.db.transaction([STORE_NAME], "readonly");
    const store = tx.objectStore(STORE_NAME);
    const [keys, values] = await Promise.all([requested(store.getAllKeys()), requested(store.getAll())]);
    const claimed = new Map();  // owner -> whether this tab holds its lock now
    const claim = async (owner) => {
      if (!claimed.has(owner)) {
        claimed.set(owner, live.has(owner) ? false :
          this.locks ? await holdLock(TAB_LOCK_PREFIX + owner, {ifAvailable: true}) : true);
      }
      return claimed.get(owner);
    };
    const leftovers = [];
    for (let i = 0; i < keys.length; i++) {
      const path = String(keys[i]);
      const entry = values[i];
      if (!path.startsWith(this.root + "/") && path !== this.root) continue;
      if (this.fs.isDir(entry.mode)) {
        this.fs.mkdirTree(path, entry.mode);
        continue;
      }
      const name = basename(path);
      const tabsOwn = dirname(path) === this.recoveryDir && /\.(qxr|lock)$/.test(name);
      if (tabsOwn || isTemporaryName(name)) {
        const mine = !entry.owner || await claim(entry.owner);
        if (!mine) {
          if (tabsOwn && name.endsWith(".qxr")) this.hiddenWork++;
          continue;
        }
        if (isTemporaryName(name)) {
          leftovers.push(path);
          continue;
        }
      }
      // Only files are stored: their folders are made again as the editor
      // makes its own, private (the recovery store refuses any other).
      this.fs.mkdirTree(dirname(path), 0o700);
      this.fs.writeFile(path, entry.contents, {canOwn: true});
      this.fs.chmod(path, entry.mode);
      this.fs.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
    }
    // What a closed tab left on its way into place is removed; it was never
    // loaded, so only the storage has it.
    if (leftovers.length) {
      const clean = this.db.transaction([STORE_NAME], "readwrite");
      for (const path of leftovers) clean.objectStore(STORE_NAME).delete(path);
    }
  }

  openDatabase() {
    const request = indexedDB.open(STORE_DB, STORE_DB_VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(STORE_NAME)
        ? request.transaction.objectStore(STORE_NAME) : db.createObjectStore(STORE_NAME);
      if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", {unique: false});
    };
    return requested(request).then((db) => {
      // A later build that needs another version is not kept waiting.
      db.onversionchange = () => db.close();
      return db;
    });
  }

  // Makes the file system's `change` functions mark the paths they touch as
  // due; the page stores them once the editor waits (`schedule`).
  watch(schedule) {
    const fs = this.fs;
    const mark = (path) => {
      const p = this.absolute(path);
      if (p.startsWith(this.root + "/")) this.due.add(p);
    };
    const wrap = (name, paths) => {
      const change = fs[name];
      fs[name] = function (...args) {
        const result = change.apply(fs, args);
        for (const p of paths(args)) mark(p);
        schedule();
        return result;
      };
    };
    wrap("rename", (a) => [a[0], a[1]]);
    wrap("unlink", (a) => [a[0]]);
  }

  absolute(path) {
    const p = path.startsWith("/") ? path : this.fs.cwd().replace(/\/$/, "") + "/" + path;
    return p.replace(/\/\.\//g, "/").replace(/\/+/g, "/");
  }

  // What the editor's fsync of `path` waits for: the file is stored as it
  // is now, with everything due before it; for a folder, everything due.
  // Rejects with the storage's error.
  fsync(path, isDirectory) {
    const p = this.absolute(path);
    if (!isDirectory && p.startsWith(this.root + "/")) this.due.add(p);
    return this.flush();
  }

  // Stores everything due in one transaction; the promise settles when the
  // storage has it (or refused it: the paths stay due).
  async flush() {
    while (this.running) {
      try {
        await this.running;
      } catch (e) {
        // That batch's paths are due again and go with this one.
      }
    }
    if (this.due.size === 0) return;
    if (!this.db) {
      // The storage could not be opened: nothing is kept, and no save may
      // pass for one.
      const error = new DOMException("The browser's storage could not be opened", "InvalidStateError");
      this.failed++;
      this.onFailure(error, [...this.due]);
      throw error;
    }
    this.running = this.store([...this.due]);
    try {
      await this.running;
    } finally {
      this.running = null;
    }
  }

  // One transaction that makes the storage hold each of `paths` as this
  // tab's file system does: its bytes, or nothing where the file is gone.
  // The bytes are read now, in one go, so the batch is the state of one
  // moment between two of the editor's steps.
  store(paths) {
    for (const p of paths) this.due.delete(p);
    return new Promise((resolve, reject) => {
      let tx;
      const refused = (error) => {
        for (const p of paths) this.due.add(p);
        this.failed++;
        this.onFailure(error, paths);
        reject(error);
      };
      try {
        tx = this.db.transaction([STORE_NAME], "readwrite");
        const store = tx.objectStore(STORE_NAME);
        for (const path of paths) {
          const found = this.fs.analyzePath(path);
          if (found.exists && this.fs.isFile(found.object.mode)) {
            const stat = this.fs.stat(path);
            store.put({timestamp: stat.mtime, mode: stat.mode, contents: this.fs.readFile(path), owner: this.tabId}, path);
          } else {
            store.delete(path);
          }
        }
      } catch (e) {
        tx?.abort();
        refused(e);
        return;
      }
      // A refused write (the quota) aborts the transaction; its error says why.
      tx.onabort = () => refused(tx.error || new DOMException("The transaction was aborted", "AbortError"));
      tx.onerror = (e) => e.preventDefault();
      tx.oncomplete = () => {
        this.stored++;
        this.onStored(paths);
        resolve();
      };
    });
  }
}
