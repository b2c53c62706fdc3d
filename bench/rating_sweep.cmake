# The rating sweep: every series and model of the sample database rated through the rating
# windows' series runs on drawn inputs; counts of rated, blocked, run-time errors, run ends, block
# codes and the boxes drawn.  A plain program (no Google Benchmark cases): run it by hand, see
# README.md.  A short sweep of one seed is a test: it fails on a run-time error (a library text
# shown among them), a run that one model's own state ends, a text that compares two values it
# shows equal, a draw whose verdict before the run another unit system, a change of unit system
# and back or the job saved and opened again would change, and on each hunting count not named
# unjudged (the ratings by name, the flow scans, the fluid library's dew lines).
add_executable(rating_sweep ${CMAKE_CURRENT_SOURCE_DIR}/rating_sweep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_evaporator.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_condenser.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_typing.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_verdicts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_flooded.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_job_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_by_name.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_items.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_domains.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_balances.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_dew_line.cpp)
target_link_libraries(rating_sweep PRIVATE evaporator condenser desuperheater desuperheater_window rating frame fluxen
  fluxen_dew_line)
set_target_properties(rating_sweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(rating_sweep PRIVATE PROGRAM_DIR="${PROGRAM_DIR}/"
  FLUID_TABLES="${PROJECT_SOURCE_DIR}/fluxen/data/")
# flood_model.h; the condenser module's domain tables (input_domains.h)
target_include_directories(rating_sweep PRIVATE ${PROJECT_SOURCE_DIR}/meridel/tests ${PROJECT_SOURCE_DIR}/folquin)
add_dependencies(rating_sweep meridel folquin)
set(RATING_SWEEP_TEST_SEED 1 CACHE STRING "Seed of the short rating sweep the tests run")
set(RATING_SWEEP_TEST_RATINGS 6000 CACHE STRING "Models each application rates in the short rating sweep")
# The hunting counts the short sweep reports without failing on them, comma-separated ("by-name",
# "left", "flows", "items", "falls", "domains", "dew-line": by-name faults at the inputs' limits,
# boxes refused when left, non-convergence blocks beside a rated flow, items shown otherwise than
# the list, capacities that fall with a rising flow, by-name faults across the slots' domains,
# dew-line mismatches); empty: every count judged.  The flow scans find blocks and falls the
# modules still give on the default seed.
set(RATING_SWEEP_TEST_UNJUDGED "flows,falls" CACHE STRING
  "Counts the short rating sweep reports without failing on them")
add_test(NAME bench.rating_sweep_short
  COMMAND rating_sweep --seed ${RATING_SWEEP_TEST_SEED} --ratings ${RATING_SWEEP_TEST_RATINGS}
          --unjudged "${RATING_SWEEP_TEST_UNJUDGED},")
set_tests_properties(bench.rating_sweep_short PROPERTIES LABELS "bench;sweep" TIMEOUT 600)
add_component_test(rating_sweep_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_runs_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_capture.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_runs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_typing.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_verdicts.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_flooded_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_flooded.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_job_file.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_by_name.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_items.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/sweep_hunt_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/items_as_listed_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/sweep_domains.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_balances.cpp
  LIBS evaporator condenser desuperheater desuperheater_window rating frame fluxen fluxen_dew_line)
target_include_directories(rating_sweep_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/meridel/tests
  ${PROJECT_SOURCE_DIR}/folquin)
target_compile_definitions(rating_sweep_tests PRIVATE FLUID_TABLES="${PROJECT_SOURCE_DIR}/fluxen/data/")
add_dependencies(rating_sweep_tests runtime_data product_databases)
