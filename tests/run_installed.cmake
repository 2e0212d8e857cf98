# Installs the build into PREFIX and runs the installed game from a folder of
# its own on a copy of SCRIPT, so nothing but the install can serve it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${rc}")
endif()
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
