# The browser build: emscripten's own platform file, found through em-config
# so that any install of emscripten does, plus what every object of the game
# needs there. The engine catches the exceptions a behaviour throws, and
# emscripten leaves exceptions off unless asked.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE STARHOP_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE em_config_failed)
if(em_config_failed OR NOT EXISTS "${STARHOP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "The browser build needs emscripten (scripts/setup.sh --web installs it)")
endif()
include("${STARHOP_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
