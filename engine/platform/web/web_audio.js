// WebAudio for engine/platform/web/WebAudio.cpp: buffers scheduled back to
// back on the audio clock. Browsers start sound only from a player's gesture,
// so the first touch, click or key resumes it.
mergeInto(LibraryManager.library, {
  $starhopAudio: { context: null, next: 0 },

  starhop_web_audio_open__deps: ['$starhopAudio'],
  starhop_web_audio_open: function (sampleRate) {
    var Context = typeof AudioContext !== 'undefined' ? AudioContext :
                  (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
    if (!Context) return 0;
    try {
      starhopAudio.context = new Context({ sampleRate: sampleRate });
    } catch (e) {
      try { starhopAudio.context = new Context(); } catch (e2) { return 0; }
    }
    var gestures = ['touchend', 'mousedown', 'keydown', 'pointerup'];
    var resume = function () {
      var context = starhopAudio.context;
      if (context.state === 'running') {
        gestures.forEach(function (g) { document.removeEventListener(g, resume, true); });
        return;
      }
      context.resume().catch(function () {});
    };
    gestures.forEach(function (g) { document.addEventListener(g, resume, true); });
    return 1;
  },

  starhop_web_audio_running__deps: ['$starhopAudio'],
  starhop_web_audio_running: function () {
    return starhopAudio.context && starhopAudio.context.state === 'running' ? 1 : 0;
  },

  starhop_web_audio_ahead__deps: ['$starhopAudio'],
  starhop_web_audio_ahead: function () {
    return Math.max(0, starhopAudio.next - starhopAudio.context.currentTime);
  },

  starhop_web_audio_queue__deps: ['$starhopAudio'],
  starhop_web_audio_queue: function (interleaved, frames, sampleRate) {
    var context = starhopAudio.context;
    var buffer = context.createBuffer(2, frames, sampleRate);
    var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    var base = interleaved >> 2;
    for (var k = 0; k < frames; ++k) {
      left[k] = HEAPF32[base + 2 * k];
      right[k] = HEAPF32[base + 2 * k + 1];
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    // Run dry (the tab was in the background): start again a moment ahead.
    var start = Math.max(starhopAudio.next, context.currentTime + 0.02);
    source.start(start);
    starhopAudio.next = start + frames / sampleRate;
  },
});
