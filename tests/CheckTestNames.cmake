# Fails when a test's name holds the bytes of its parameter ("GetParam() = 48-byte object
# <...>", which change at every discovery): such a test cannot be found again by its name.
# A parameter type gets a PrintTo that prints its case's name. Run as
# cmake -DCTEST=... -DDIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${DIR} OUTPUT_VARIABLE listed
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest -N failed: ${result}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" unreadable "${listed}")
list(LENGTH unreadable count)
if(count GREATER 0)
    list(JOIN unreadable "\n" lines)
    message(FATAL_ERROR "${count} test names print raw bytes:\n${lines}")
endif()
