# Helpers shared by the module CMakeLists.txt files.

# Adds every direct or nested folder under DIR that has a CMakeLists.txt,
# skipping folders nested inside one that was already added.
function(bikeloft_add_module_dirs DIR)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${DIR}
       ${CMAKE_SOURCE_DIR}/${DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  set(_added "")
  foreach(_list IN LISTS _lists)
    get_filename_component(_sub ${_list} DIRECTORY)
    set(_nested FALSE)
    foreach(_parent IN LISTS _added)
      string(FIND "${_sub}/" "${_parent}/" _pos)
      if(_pos EQUAL 0)
        set(_nested TRUE)
      endif()
    endforeach()
    if(NOT _nested)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${DIR}/${_sub} ${CMAKE_BINARY_DIR}/${DIR}/${_sub})
      list(APPEND _added ${_sub})
    endif()
  endforeach()
endfunction()

# bikeloft_library(<name> [DEPS <targets...>])
# A static library of every .cpp below the current folder. Sources include
# headers by their path from the repository root: "platform/engine/Transform.h".
function(bikeloft_library NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${NAME} STATIC ${_src})
  target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
endfunction()

# bikeloft_test(<name> [DEPS <targets...>])
# A GoogleTest executable of every .cpp below the current folder, registered
# with CTest test by test.
function(bikeloft_test NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${NAME} ${_src})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "BIKELOFT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                  ENVIRONMENT_MODIFICATION "BIKELOFT_BINARY_DIR=set:${CMAKE_BINARY_DIR}")
endfunction()

# bikeloft_bench(<name> [DEPS <targets...>])
function(bikeloft_bench NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${NAME} ${_src})
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
