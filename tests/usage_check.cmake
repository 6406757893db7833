# cmake -DPROGRAM=<exe> -P usage_check.cmake
# A program answers --help with its usage on standard output and exit 0, and
# an argument it does not know with the usage on standard error and exit 2.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "usage: " OR err MATCHES "usage: ")
  message(FATAL_ERROR "--help: exit ${rc}, stdout '${out}', stderr '${err}'")
endif()
execute_process(COMMAND ${PROGRAM} --no-such-option RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: " OR out MATCHES "usage: ")
  message(FATAL_ERROR "a bad argument: exit ${rc}, stdout '${out}', stderr '${err}'")
endif()
