# Installs the build into PREFIX, checks that none of the tests' own files
# came with it, and runs the installed game from a folder of its own on a copy
# of SCRIPT, so nothing but the install can serve it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()
# The tests' own files (TEST_ASSETS) are never installed, nor is a test scene
# put among the game's (by name, *Fixture*).
file(GLOB_RECURSE test_files RELATIVE ${TEST_ASSETS} ${TEST_ASSETS}/*)
file(GLOB_RECURSE fixtures RELATIVE ${PREFIX}/share/hearthside/assets
     ${PREFIX}/share/hearthside/assets/*Fixture*)
if(fixtures)
  message(FATAL_ERROR "the install holds test scenes (they belong in tests/assets): ${fixtures}")
endif()
foreach(file ${test_files})
  if(EXISTS ${PREFIX}/share/hearthside/assets/${file})
    message(FATAL_ERROR "the install holds the test file ${file}")
  endif()
endforeach()
set(elsewhere ${PREFIX}-run)
file(REMOVE_RECURSE ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere}/data)
file(COPY ${SCRIPT} DESTINATION ${elsewhere})
get_filename_component(name ${SCRIPT} NAME)
execute_process(COMMAND ${PREFIX}/bin/hearthside --headless --data-dir ${elsewhere}/data
                        --script ${elsewhere}/${name}
                WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game ran ${name} with exit code ${rc}")
endif()
