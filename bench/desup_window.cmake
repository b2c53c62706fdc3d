# The desuperheater window's series run on a 30-model series of a copy of the sample product
# database: catalogue queries, input assembly, rating by name, result records, filter and order.
add_benchmark_program(desup_window_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/desup_window_bench.cpp
  LIBS desuperheater frame)
add_dependencies(desup_window_bench folquin)
