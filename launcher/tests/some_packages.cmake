# cmake -DDIR=<folder> -DPROGRAM=<larkmoor-scenario> -DENGINE=<engine library>
#       -DPACKAGES=<package files> -DSCENARIO=<file> -P some_packages.cmake
# Copies the scenario program, the engine library and only the given packages
# into a folder of their own and plays the scenario there.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(COPY ${PROGRAM} ${ENGINE} ${PACKAGES} DESTINATION ${DIR})
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${DIR}/${name} ${SCENARIO} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scenario failed (exit ${rc})")
endif()
