# The build's include check (scripts/check_layer_includes.cmake) on a small
# tree: the includes that reach past the layers' roots are refused, each by
# its file and line, and the ordinary ones pass.
set(tree ${WORK}/layer-includes)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/src/platform/core/fine.cpp
  "#include \"platform/core/fine.h\"\n#include <vector>\n#include \"nearby.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ordinary includes were refused:\n${err}")
endif()

file(WRITE ${tree}/src/platform/core/reach.cpp
  "// Reaches the game three ways.\n"
  "#include \"../../level/game_manager.h\"\n"
  "#include <platform/../level/game_manager.h>\n"
  "  #  include \"/somewhere/src/level/game_manager.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "an engine file including the game by \"..\" passed the check")
endif()
foreach(refusal
    "src/platform/core/reach.cpp:2: #include \"../../level/game_manager.h\""
    "src/platform/core/reach.cpp:3: #include \"platform/../level/game_manager.h\""
    "src/platform/core/reach.cpp:4: #include \"/somewhere/src/level/game_manager.h\"")
  string(FIND "${err}" "${refusal}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report ${refusal}; it said:\n${err}")
  endif()
endforeach()
string(FIND "${err}" "fine.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check refused an ordinary include:\n${err}")
endif()
