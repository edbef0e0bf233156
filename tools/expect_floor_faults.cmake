# Runs the include check on a tree that breaks the floors on purpose: it must
# fail and report exactly the expected lines.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(READ ${EXPECTED} expected)
if(result EQUAL 0)
  message(FATAL_ERROR "the planted includes passed the check")
endif()
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "faults differ.\n--- expected\n${expected}--- reported\n${output}")
endif()
