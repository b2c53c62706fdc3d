# Runs every benchmark function of a benchmark program alone, once (its cases one pass each), each in a
# program run of its own, so that what one function leaves behind, a crash at the program's exit
# too, fails the test instead of being hidden by the functions run after it.
#   cmake -DPROGRAM=<benchmark program> -P bench/cmake/run_each_benchmark.cmake
if(NOT PROGRAM)
  message(FATAL_ERROR "PROGRAM is not given")
endif()
execute_process(COMMAND ${PROGRAM} --benchmark_list_tests=true
  OUTPUT_VARIABLE listed RESULT_VARIABLE listed_result)
if(NOT listed_result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --benchmark_list_tests: ${listed_result}")
endif()
# A case is named <function>[/<argument>...]: the function is the part before the first '/'.
string(REPLACE "\n" ";" cases "${listed}")
set(functions)
foreach(case ${cases})
  string(REGEX REPLACE "/.*" "" function "${case}")
  if(function)
    list(APPEND functions ${function})
  endif()
endforeach()
list(REMOVE_DUPLICATES functions)
list(LENGTH functions count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no benchmark")
endif()
set(failed)
foreach(function ${functions})
  execute_process(COMMAND ${PROGRAM} "--benchmark_filter=^${function}(/|$)" --benchmark_min_time=0.0001
                          --benchmark_repetitions=1
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message("${function} alone: ${result}\n${output}")
    list(APPEND failed ${function})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "benchmark functions that failed alone: ${failed}")
endif()
message("${count} benchmark functions each ran alone")
