# Fails when PROGRAM needs a Qt library at load time.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(dynamic MATCHES "libQt")
  message(FATAL_ERROR "${PROGRAM} needs Qt:\n${dynamic}")
endif()
