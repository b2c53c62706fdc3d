# The evaporator window's calculation run on a series of 30 models in both modes: catalogue
# queries, input assembly, rating by name, result records with their warning texts, filter and
# order.
add_benchmark_program(evaporator_window_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/evaporator_window_bench.cpp
  LIBS evaporator frame)
add_dependencies(evaporator_window_bench meridel)
