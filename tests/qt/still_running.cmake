# Starts the program and checks that after two seconds it is still running and has printed no
# error. Run with -DPROGRAM=<path>.
execute_process(
    COMMAND "${PROGRAM}"
    TIMEOUT 2
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
    OUTPUT_QUIET)
if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "the program ended within two seconds: ${result}\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "the program wrote to its error output:\n${errors}")
endif()
