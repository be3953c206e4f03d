# Helpers shared by the module CMakeLists.txt files.

# Adds every folder under DIR that has a CMakeLists.txt, nested ones too: a
# module's sources stop where a nested module begins.
function(bikeloft_add_module_dirs DIR)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${DIR}
       ${CMAKE_SOURCE_DIR}/${DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_list IN LISTS _lists)
    get_filename_component(_sub ${_list} DIRECTORY)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${DIR}/${_sub} ${CMAKE_BINARY_DIR}/${DIR}/${_sub})
  endforeach()
endfunction()

# The .cpp files below the current folder, leaving out nested modules.
function(_bikeloft_module_sources OUT)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE _nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_list IN LISTS _nested)
    get_filename_component(_dir ${_list} DIRECTORY)
    list(FILTER _src EXCLUDE REGEX "^${_dir}/")
  endforeach()
  set(${OUT} ${_src} PARENT_SCOPE)
endfunction()

# bikeloft_library(<name> [SOURCES <files...>] [EXCLUDE <files...>] [DEPS <targets...>])
# A library (static unless BIKELOFT_SHARED_LIBS) of every .cpp below the current folder, or of the SOURCES
# named (relative to the folder), less those in EXCLUDE: one folder may hold a
# small library that others link without the rest. Sources include headers by
# their path from the repository root: "platform/engine/Transform.h".
function(bikeloft_library NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;DEPS" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE _src)
  else()
    _bikeloft_module_sources(_src)
  endif()
  foreach(_file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${_file})
  endforeach()
  add_library(${NAME} ${BIKELOFT_LIBRARY_TYPE} ${_src})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  bikeloft_resolve_below(${NAME})
endfunction()

# A library that needs a symbol of a library above it (or of none it links)
# links only because a program loads both, and would not link statically: a
# shared build links each of ours with --no-undefined. The sanitizers'
# runtime is the program's, so their builds are left out.
function(bikeloft_resolve_below NAME)
  if(BIKELOFT_SHARED_LIBS AND NOT BIKELOFT_SANITIZE AND NOT BIKELOFT_FUZZ)
    target_link_options(${NAME} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# bikeloft_test(<name> [DEPS <targets...>] [RUNTIME <src/.../XRuntime>])
# A GoogleTest executable of every .cpp below the current folder, registered
# with CTest test by test. RUNTIME names an application's runtime class by
# its header's path without ".h" (src/app/ConsumerRuntime): its AddLayers
# runs on the test runtime before any fixture's layers.
function(bikeloft_test NAME)
  cmake_parse_arguments(ARG "" "RUNTIME" "DEPS" ${ARGN})
  _bikeloft_module_sources(_src)
  # Every test program runs on the one test runtime (tests/support/TestRuntime.h),
  # with the application's layers when it names a RUNTIME.
  set(_runtime ${CMAKE_SOURCE_DIR}/tests/support/TestRuntime.cpp)
  if(ARG_RUNTIME)
    get_filename_component(_class ${ARG_RUNTIME} NAME)
    set(_runtime ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_TestRuntime.cpp)
    file(CONFIGURE OUTPUT ${_runtime} CONTENT
         "#define BIKELOFT_TEST_RUNTIME ${_class}\n#define BIKELOFT_TEST_RUNTIME_HEADER \"${ARG_RUNTIME}.h\"\n#include \"tests/support/TestRuntime.cpp\"\n")
  endif()
  add_executable(${NAME} ${_src} ${_runtime})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} platform_runtime GTest::gtest GTest::gmock GTest::gtest_main)
  if(BIKELOFT_SANITIZE OR BIKELOFT_FUZZ)
    target_sources(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
  endif()
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "BIKELOFT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                  ENVIRONMENT_MODIFICATION "BIKELOFT_BINARY_DIR=set:${CMAKE_BINARY_DIR}")
endfunction()

# bikeloft_bench(<name> [DEPS <targets...>])
function(bikeloft_bench NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _bikeloft_module_sources(_src)
  add_executable(${NAME} ${_src})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# bikeloft_fixture_bundles(<test target> <source folder> <definition>)
# Builds test bundles from a source tree with the bundle builder at build time
# and hands the output folder to the test as a compile definition.
function(bikeloft_fixture_bundles TARGET SOURCE DEFINITION)
  set(_bundles ${CMAKE_CURRENT_BINARY_DIR}/bundles)
  file(GLOB_RECURSE _fixture_files CONFIGURE_DEPENDS ${SOURCE}/*)
  add_custom_command(
    OUTPUT ${_bundles}/assetfilesmanifest.json
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_bundles}
    COMMAND bundlebuilder --source ${SOURCE} --out ${_bundles}
    DEPENDS bundlebuilder ${_fixture_files}
    COMMENT "Building the test bundles of ${TARGET}"
    VERBATIM)
  add_custom_target(${TARGET}_bundles DEPENDS ${_bundles}/assetfilesmanifest.json)
  add_dependencies(${TARGET} ${TARGET}_bundles)
  target_compile_definitions(${TARGET} PRIVATE ${DEFINITION}="${_bundles}")
endfunction()
