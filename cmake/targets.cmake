# Settings and helpers shared by every target.

set(TILEBELT_ENGINE_FLAGS "" CACHE STRING "Extra options for the engine and the platform, such as -O2 in a debug build")

# Prices and shuffles depend on plain single-precision arithmetic, hence no contraction.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    "SHELL:-Xclang -fno-pch-timestamp")

# libstdc++ 12 trips over its own deprecations inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)

# Every .cpp file under the given folders.
function(tilebelt_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(tilebelt_library name)
  tilebelt_sources(files ${ARGN})
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.hpp)
endfunction()
