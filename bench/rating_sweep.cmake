# The rating sweep: every series and model of the sample database rated through the rating
# windows' series runs on drawn inputs; counts of rated, blocked, run-time errors, run ends, block
# codes and the boxes drawn.  A plain program (no Google Benchmark cases): run it by hand, see
# README.md.  A short sweep of one seed is a test: it fails on a run-time error (a library text
# shown among them), a run that one model's own state ends, a text that compares two values it
# shows equal or a draw whose verdict before the run another unit system, a change of unit system
# and back or the job saved and opened again would change.
add_executable(rating_sweep ${CMAKE_CURRENT_SOURCE_DIR}/rating_sweep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_evaporator.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_condenser.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_typing.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_verdicts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_flooded.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_job_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_by_name.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_items.cpp)
target_link_libraries(rating_sweep PRIVATE evaporator condenser desuperheater desuperheater_window rating frame fluxen)
set_target_properties(rating_sweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(rating_sweep PRIVATE PROGRAM_DIR="${PROGRAM_DIR}/")
target_include_directories(rating_sweep PRIVATE ${PROJECT_SOURCE_DIR}/meridel/tests)  # flood_model.h
add_dependencies(rating_sweep meridel folquin)
set(RATING_SWEEP_TEST_SEED 1 CACHE STRING "Seed of the short rating sweep the tests run")
set(RATING_SWEEP_TEST_RATINGS 6000 CACHE STRING "Models each application rates in the short rating sweep")
# The hunting counts (by-name faults, non-convergence blocks beside a rated flow, items shown
# otherwise than the list; "left" for the boxes refused when left) the short sweep reports without
# failing on them, comma-separated; empty: every count judged.
set(RATING_SWEEP_TEST_UNJUDGED "" CACHE STRING
  "Counts the short rating sweep reports without failing on them")
add_test(NAME bench.rating_sweep_short
  COMMAND rating_sweep --seed ${RATING_SWEEP_TEST_SEED} --ratings ${RATING_SWEEP_TEST_RATINGS}
          --unjudged "${RATING_SWEEP_TEST_UNJUDGED},")
set_tests_properties(bench.rating_sweep_short PROPERTIES LABELS "bench;sweep" TIMEOUT 300)
add_component_test(rating_sweep_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_runs_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_typing.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_verdicts.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_flooded_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_flooded.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_job_file.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_by_name.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_items.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_hunt_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/items_as_listed_test.cpp
  LIBS evaporator condenser desuperheater desuperheater_window rating frame fluxen)
target_include_directories(rating_sweep_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/meridel/tests)
add_dependencies(rating_sweep_tests runtime_data product_databases)
