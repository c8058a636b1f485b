// The host page around the game: it passes the game what the address asks
// for, shows the game's notices and faults, notes when the first frames are
// shown, and registers the service worker that lets the game load offline.
(function () {
  'use strict';

  var query = new URLSearchParams(window.location.search);
  var args = [];
  if (query.has('demo')) {
    args.push('--demo');
    // The game reads it as a number and refuses anything else.
    if (query.get('seed')) args.push('--seed', query.get('seed'));
  }

  function show(id, text) {
    var element = document.getElementById(id);
    element.textContent = text;
    element.hidden = !text;
  }

  function fault(text) {
    show('status', '');
    show('fault', text);
  }

  // Milliseconds from navigation, for the benchmark and the test.
  var page = window.starhopPage = { firstFrame: null, firstScene: null, frames: 0, ended: false, notices: [], faults: [] };

  window.Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { if (!page.firstFrame) show('status', text ? 'Loading Starhop…' : ''); },
    starhopMessage: function (kind, text) {
      if (kind === 'fault') {
        page.faults.push(text);
        fault(text);
      } else {
        page.notices.push(text);
        show('notice', text);
        setTimeout(function () { show('notice', ''); }, 8000);
      }
    },
    starhopFrameShown: function (scene) {
      page.frames += 1;
      if (page.firstFrame === null) {
        page.firstFrame = performance.now();
        show('status', '');
      }
      if (scene && page.firstScene === null) page.firstScene = performance.now();
    },
    starhopFramesEnded: function () { page.ended = true; },
    onAbort: function (what) { fault('Starhop stopped: ' + what); },
  };

  // What the loader could not fetch: the game's code or its assets.
  function failedLoad(what) {
    page.faults.push(what);
    fault('Starhop could not load ' + what + '. Check the connection and reload the page.');
  }
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.tagName === 'SCRIPT') return failedLoad(target.getAttribute('src'));
    var message = String(event.message || '');
    var named = message.match(/starhop\.(data|wasm|js)/);
    if (named) failedLoad(named[0] + ' (' + message + ')');
  }, true);

  if ('serviceWorker' in navigator && window.location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.warn('Starhop will not load offline: ' + error);
      });
    });
  }
})();
