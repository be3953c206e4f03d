# cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P FolderCyclesTest.cmake
# Each case is a tree of one-line headers ("file=included file,..." per
# file), the folders left out of the graph, and the message the check must
# give ("" when it must pass).
cmake_policy(VERSION 3.25)

set(_failures "")

# _case(<name> <exempt folders or ""> <expected text or ""> <file=includes>...)
function(_case NAME EXEMPT EXPECTED)
  set(_root ${WORK}/${NAME})
  file(REMOVE_RECURSE ${_root})
  foreach(_spec IN LISTS ARGN)
    string(REPLACE "=" ";" _parts "${_spec}")
    list(GET _parts 0 _file)
    set(_text "#pragma once\n")
    list(LENGTH _parts _n)
    if(_n GREATER 1)
      list(GET _parts 1 _includes)
      string(REPLACE "," ";" _includes "${_includes}")
      foreach(_include IN LISTS _includes)
        string(APPEND _text "#include \"${_include}\"\n")
      endforeach()
    endif()
    file(WRITE ${_root}/${_file} "${_text}")
  endforeach()
  file(WRITE ${_root}/rules.cmake "set(BIKELOFT_FOLDER_CYCLE_EXEMPT ${EXEMPT})\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${_root} -DRULES=${_root}/rules.cmake -P ${CHECK}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  string(REGEX REPLACE "[ \t\r\n]+" " " _out "${_out}")
  if(EXPECTED STREQUAL "")
    if(NOT _rc EQUAL 0)
      set(_failures "${_failures}\n${NAME}: expected to pass, got: ${_out}" PARENT_SCOPE)
    endif()
  else()
    string(FIND "${_out}" "${EXPECTED}" _at)
    if(_rc EQUAL 0 OR _at EQUAL -1)
      set(_failures "${_failures}\n${NAME}: expected a fault with \"${EXPECTED}\", got (${_rc}): ${_out}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

_case(one_way "" ""
      "src/a/x.h=src/b/y.h,src/a/z.h" "src/a/z.h=src/c/w.h" "src/b/y.h=src/c/w.h" "src/c/w.h")
_case(pair "" "src/c and src/d include each other: src/c/z.h includes src/d/w.h, and src/d/w.h includes src/c/z.h"
      "src/c/z.h=src/d/w.h" "src/d/w.h=src/c/z.h")
_case(pair_deep_in_folders "" "src/a and src/b include each other: src/a/p/x.h includes src/b/q/y.h, and src/b/q/y.h includes src/a/r/z.h"
      "src/a/p/x.h=src/b/q/y.h" "src/b/q/y.h=src/a/r/z.h" "src/a/r/z.h")
_case(ring "" "the folders src/a -> src/b -> src/c -> src/a include each other in a ring: src/a/x.h includes src/b/y.h, src/b/y.h includes src/c/z.h, src/c/z.h includes src/a/x.h"
      "src/a/x.h=src/b/y.h" "src/b/y.h=src/c/z.h" "src/c/z.h=src/a/x.h,src/d/w.h" "src/d/w.h")
_case(ring_through_an_exempt_folder "src/b" ""
      "src/a/x.h=src/b/y.h" "src/b/y.h=src/c/z.h" "src/c/z.h=src/a/x.h")
_case(platform_is_not_a_src_folder "" ""
      "src/a/x.h=platform/p/y.h" "platform/p/y.h")

if(_failures)
  message(FATAL_ERROR "Folder cycle check:${_failures}")
endif()
