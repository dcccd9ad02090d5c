// The editor's fsync in the browser: it waits until the page's storage
// (qxledit-storage.js, Module.qxlStore) holds the file, and fails with EIO
// when the storage refused it, so that a save into a full storage fails as
// a save onto a full disk does, at once.  (emscripten's own fsync stores
// every file of the mount and loses the failure on the way back.)
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$FS', '$SYSCALLS'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (typeof FS == 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    var store = Module['qxlStore'];
    if (!store) return 0;
    return Asyncify.handleSleep(function(wakeUp) {
      store.fsync(stream.path, FS.isDir(stream.node.mode)).then(function() {
        wakeUp(0);
      }, function() {
        wakeUp({{{ cDefine('EIO') }}});
      });
    });
  },
});
