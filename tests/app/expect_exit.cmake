# Runs COMMAND (a ;-list) and checks its exit status against EXIT, its stderr against STDERR
# and, when given, its stdout against STDOUT.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status ERROR_VARIABLE errors
                OUTPUT_VARIABLE output)
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}; stderr: ${errors}")
endif()
if(NOT errors MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match '${STDERR}': ${errors}")
endif()
if(DEFINED STDOUT AND NOT output MATCHES "${STDOUT}")
  message(FATAL_ERROR "stdout does not match '${STDOUT}': ${output}")
endif()
