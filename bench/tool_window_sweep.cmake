# The tool windows' sweep: the property windows typed at, inside and beyond their limits, shown in
# another unit system and back, every box left, Calculate each time; a library text, a box refused
# when left untouched or a verdict that changes counts as a fault.  A plain program: run it by
# hand (README.md); a short sweep of one seed is a test.
add_executable(tool_window_sweep ${CMAKE_CURRENT_SOURCE_DIR}/tool_window_sweep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp)
target_link_libraries(tool_window_sweep PRIVATE tools_window rating frame fluxen)
set_target_properties(tool_window_sweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(tool_window_sweep PRIVATE PROGRAM_DIR="${PROGRAM_DIR}/")
add_dependencies(tool_window_sweep meridel folquin)
add_test(NAME bench.tool_window_sweep_short COMMAND tool_window_sweep --seed 1 --draws 300)
set_tests_properties(bench.tool_window_sweep_short PROPERTIES LABELS "bench;sweep" TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
