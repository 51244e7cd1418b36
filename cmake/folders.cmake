# Gives a target the libraries and the precompiled header.
function(varrow_target name)
  target_link_libraries(${name} PRIVATE libraries)
  target_precompile_headers(${name} REUSE_FROM ${VARROW_PRECOMPILED})
endfunction()

# Compiles the sources as a library of their own, and hands its objects to whoever links `floor`.
function(varrow_library floor name)
  if(ARGN)
    add_library(${name} OBJECT ${ARGN})
    varrow_target(${name})
    target_link_libraries(${floor} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
  endif()
endfunction()

# One library for each folder under `directory` (engine_core, game_battle, ...), gathered under the name `floor`.
# A main.cpp belongs to its program, not to the floor.
function(varrow_floor floor directory)
  add_library(${floor} INTERFACE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${directory}
       ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  set(folders)
  foreach(source IN LISTS sources)
    set(folder top)
    if(source MATCHES "^([^/]+)/")
      set(folder ${CMAKE_MATCH_1})
    endif()
    list(APPEND folders ${folder})
    list(APPEND sources_of_${folder} ${PROJECT_SOURCE_DIR}/${directory}/${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    varrow_library(${floor} ${floor}_${folder} ${sources_of_${folder}})
  endforeach()
endfunction()
