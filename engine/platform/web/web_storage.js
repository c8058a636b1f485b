// IndexedDB through emscripten's IDBFS, for engine/platform/web/WebStorage.cpp.
// Each operation calls back exactly once, 1 for done and 0 for refused: a
// browser without IndexedDB, one that refuses it (private modes), a full
// store, or one that never answers.
mergeInto(LibraryManager.library, {
  $starhopStorage__deps: ['$FS', '$IDBFS'],
  $starhopStorage: {
    folder: null,
    timeoutMs: 10000,
    available: function () {
      try {
        return typeof indexedDB !== 'undefined' && !!indexedDB;
      } catch (e) {
        return false;
      }
    },
    sync: function (populate, done) {
      var answered = false;
      var answer = function (ok, why) {
        if (answered) return;
        answered = true;
        if (!ok) console.warn('Storage: ' + why);
        {{{ makeDynCall('vi', 'done') }}}(ok ? 1 : 0);
      };
      var timer = setTimeout(function () { answer(false, 'IndexedDB did not answer'); }, starhopStorage.timeoutMs);
      try {
        FS.syncfs(populate, function (error) {
          clearTimeout(timer);
          answer(!error, error);
        });
      } catch (e) {
        clearTimeout(timer);
        answer(false, e);
      }
    },
  },

  starhop_web_storage_load__deps: ['$starhopStorage'],
  starhop_web_storage_load: function (folder, done) {
    var path = UTF8ToString(folder);
    try { FS.mkdirTree(path); } catch (e) {}
    if (!starhopStorage.available()) {
      console.warn('Storage: this browser has no IndexedDB');
      {{{ makeDynCall('vi', 'done') }}}(0);
      return;
    }
    FS.mount(IDBFS, {}, path);
    starhopStorage.folder = path;
    starhopStorage.sync(true, done);
  },

  starhop_web_storage_flush__deps: ['$starhopStorage'],
  starhop_web_storage_flush: function (done) {
    if (!starhopStorage.folder) {
      {{{ makeDynCall('vi', 'done') }}}(0);
      return;
    }
    starhopStorage.sync(false, done);
  },
});
