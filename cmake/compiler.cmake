set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: a battle must play out the same on every processor.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Wnon-virtual-dtor -Werror)
# Designated initialisers leave out defaults on purpose; the others are false alarms of g++ 12 inside its own library.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                    -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(VARROW_FUZZ)
  # Only the fuzz targets link the fuzzer's own main; the rest of the code is instrumented for it.
  add_compile_options(-O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -Wno-unknown-warning-option -Wno-error)
  # The cache keeps precompiled headers only when clang does not tie them to the headers' times.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(VARROW_SANITIZE)
  add_compile_options(-O1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-O2)
endif()

find_program(MOLD mold)
# A cross compiler looks for the linker under its own prefix, and links with the GNU one that comes with it.
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  # With packed segments, mold 1.10 can begin the write-protected range in an unmapped page when the code happens to end
  # just short of a page boundary, and the program then fails to load.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Paths are hashed relative to the checkout, so that several work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1  # or every call would read the precompiled header twice
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
