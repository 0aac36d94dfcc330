# Runs COMMAND (a ;-list) and checks its exit status against EXIT and its stderr against STDERR.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}; stderr: ${errors}")
endif()
if(NOT errors MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match '${STDERR}': ${errors}")
endif()
