# Runs one scenario script headless in a fresh data directory, with the
# tests' own scenes (TEST_ASSETS) beside the game's, and checks its exit
# code. NAME is the test's name (a table's row, or the script's own); PARAMS
# its parameters, NAME=VALUE words separated by spaces.
if(NOT NAME)
  set(NAME ${SCRIPT})
endif()
get_filename_component(stem ${NAME} NAME_WE)
set(expected 0)
if(stem MATCHES "-fails$")
  set(expected 1)
elseif(stem MATCHES "-broken$")
  set(expected 2)
endif()
separate_arguments(params UNIX_COMMAND "${PARAMS}")
set(args)
foreach(p IN LISTS params)
  list(APPEND args --param ${p})
endforeach()
string(MD5 tag "${SCRIPT} ${PARAMS}")
set(dir ${WORK}/${stem}-${tag})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${EXE} --headless --data-dir ${dir} --test-assets ${TEST_ASSETS}
                        --script ${SCRIPT} ${args}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "${SCRIPT} ${args}: exit code ${rc}, expected ${expected}")
endif()
