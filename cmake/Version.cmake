# The game's version as a header every program and the scenes include:
# scenes/content/Version.h, written into the build folder from project().
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_BINARY_DIR}/generated/scenes/content/Version.h @ONLY)
add_library(starhop_version INTERFACE)
target_include_directories(starhop_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
