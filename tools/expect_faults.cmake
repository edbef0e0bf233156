# Runs a check of dialog templates (CHECKER, under EMULATOR when given) on
# templates that are broken on purpose (SCRIPT): it must fail and report
# exactly the expected faults.
execute_process(COMMAND ${EMULATOR} ${CHECKER} ${SCRIPT} RESULT_VARIABLE result OUTPUT_VARIABLE output)
file(READ ${EXPECTED} expected)
if(result EQUAL 0)
  message(FATAL_ERROR "the broken template passed the check")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "faults differ.\n--- expected\n${expected}--- reported\n${output}")
endif()
