// The page's side of the web platform. The host page may define:
//   Module.starhopMessage(kind, text)  kind "notice" (the game plays on) or
//                                      "fault" (it cannot start)
//   Module.starhopFrameShown(scene)    after each frame drawn, with the scene
//                                      it shows ("" before the first)
//   Module.starhopFramesEnded()        once the game's frames have ended (the
//                                      demo's voyage is over)
mergeInto(LibraryManager.library, {
  starhop_web_page_message: function (fault, text) {
    var message = UTF8ToString(text);
    if (typeof Module['starhopMessage'] === 'function') Module['starhopMessage'](fault ? 'fault' : 'notice', message);
    else console.warn(message);
  },

  starhop_web_page_frame_shown: function (scene) {
    if (typeof Module['starhopFrameShown'] === 'function') Module['starhopFrameShown'](UTF8ToString(scene));
  },

  starhop_web_page_frames_ended: function () {
    if (typeof Module['starhopFramesEnded'] === 'function') Module['starhopFramesEnded']();
  },
});
