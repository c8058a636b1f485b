# The compile sweep: every source file of the project that the browser build
# does not link is still compiled by emscripten, so that the portable subset
# (header-only libraries, the C++20 that libc++ 13 has) stays true as the
# code grows. Left out are only the files that include a compiled library's
# headers (SDL2, libepoxy, ImGui, Bullet, libnoise, GoogleTest, Google
# Benchmark): those are desktop code by what they include, not by a list.
set(linked)
foreach(target starhop_engine starhop_platform_headless starhop_render starhop_platform_web starhop_planets
               starhop_game starhop_scenes starhop_play starhop-web)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    list(APPEND linked ${source})
  endforeach()
endforeach()

set(sweep)
foreach(top engine game scenes play app fuzz bench)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/*.cpp)
  foreach(source ${found})
    if(source IN_LIST linked)
      continue()
    endif()
    file(STRINGS ${source} desktop_includes
      REGEX "^[ \t]*#[ \t]*include[ \t]*<(SDL2/|SDL\\.h|epoxy/|imgui|btBullet|bullet/|BulletCollision|LinearMath|noise/|libnoise/|gtest/|gmock/|benchmark/)")
    if(NOT desktop_includes)
      list(APPEND sweep ${source})
    endif()
  endforeach()
endforeach()

add_library(starhop_compile_sweep OBJECT ${sweep})
target_link_libraries(starhop_compile_sweep PRIVATE starhop_play starhop_platform_web)
list(LENGTH sweep swept)
message(STATUS "Compile sweep: ${swept} sources the page does not link")
