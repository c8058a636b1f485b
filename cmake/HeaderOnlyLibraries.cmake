# The browser build's view of the machine's header-only libraries (GLM,
# nlohmann-json, stb): each linked into one folder of its own, so that the
# browser's sysroot sees them and never the machine's C library headers
# beside them in /usr/include.
set(STARHOP_HEADER_ONLY_DIR ${CMAKE_BINARY_DIR}/header-only)
foreach(library glm nlohmann stb)
  if(NOT IS_DIRECTORY /usr/include/${library})
    message(FATAL_ERROR "The browser build needs /usr/include/${library} (scripts/setup.sh installs it)")
  endif()
  file(MAKE_DIRECTORY ${STARHOP_HEADER_ONLY_DIR})
  file(CREATE_LINK /usr/include/${library} ${STARHOP_HEADER_ONLY_DIR}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${STARHOP_HEADER_ONLY_DIR})
