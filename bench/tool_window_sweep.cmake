# The tool windows' sweep: the property windows, the tube-side pressure-drop window and the
# other-fluid dialog typed at, inside and beyond their limits, shown in another unit system and
# back, every box left, Calculate (OK) each time; a library text, a box refused when left untouched,
# a verdict that changes, a refusal naming a false cause or a value taken beyond its box counts as
# a fault; now and then a rating window imports a job file with one number line beyond its box.
# A plain program: run it by hand (README.md); a short sweep of one seed is a test.
add_executable(tool_window_sweep ${CMAKE_CURRENT_SOURCE_DIR}/tool_window_sweep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tool_window_sweep_support.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tool_window_sweep_dp.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tool_window_sweep_fluid.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_typing.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_verdicts.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_job_lines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp)
target_link_libraries(tool_window_sweep PRIVATE tools_window condenser_window desuperheater_window
  evaporator_window rating frame fluxen)
set_target_properties(tool_window_sweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(tool_window_sweep PRIVATE PROGRAM_DIR="${PROGRAM_DIR}/")
add_dependencies(tool_window_sweep meridel folquin runtime_data product_databases)
# The window kinds (property, tube-dp, other-fluid, job-lines) whose faults the short sweep reports
# without failing on them, comma-separated; empty: every window judged.
set(TOOL_WINDOW_SWEEP_TEST_UNJUDGED "" CACHE STRING
  "Window kinds the short tool-window sweep reports without failing on them")
add_test(NAME bench.tool_window_sweep_short
  COMMAND tool_window_sweep --seed 1 --draws 300 --unjudged "${TOOL_WINDOW_SWEEP_TEST_UNJUDGED},")
set_tests_properties(bench.tool_window_sweep_short PROPERTIES LABELS "bench;sweep" TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
