find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image freetype2 openal sndfile fmt libmd libpcre2-8 libcurl)

# Every target compiles with the same flags, so that one precompiled header serves them all.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d Threads::Threads)

add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE libraries)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <mutex> <optional> <set> <span>
  <stdexcept> <string> <string_view> <typeinfo> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
