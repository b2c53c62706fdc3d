# The condenser window's calculation run on a sample series: catalogue queries, input assembly,
# rating by name, result records with their warning texts, filter and order.
add_benchmark_program(condenser_window_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/condenser_window_bench.cpp
  LIBS condenser frame)
add_dependencies(condenser_window_bench folquin)
