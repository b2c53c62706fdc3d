# The condenser catalogue run in the mode "Find new corr. factors": ten data lines of five models,
# against the bare MakeRatingNEW calls of the same ratings.
add_benchmark_program(condenser_catalogue_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/condenser_catalogue_bench.cpp
  LIBS catalogue frame)
add_dependencies(condenser_catalogue_bench folquin)
