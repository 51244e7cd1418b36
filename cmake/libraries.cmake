find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image freetype2 openal sndfile fmt libmd libpcre2-8 libcurl)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d Threads::Threads)

# The headers that nearly every source needs. A target that reuses them must compile with the same flags.
function(varrow_precompiled name)
  add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.cpp)
  target_link_libraries(${name} PRIVATE libraries)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <cmath> <deque> <map> <mutex> <set> <span> <unordered_map>
    <engine/core/format.h> <engine/core/random.h> <engine/scene/scene.h> ${ARGN})
endfunction()

varrow_precompiled(precompiled)
set(VARROW_PRECOMPILED precompiled)
