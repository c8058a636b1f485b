#pragma once
// Whether this build's host can start threads: every host but a browser
// build made without them. Work that would leave the frame's thread does it
// on the calling thread where this is false.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHostHasThreads = false;
#else
inline constexpr bool kHostHasThreads = true;
#endif

}  // namespace engine
