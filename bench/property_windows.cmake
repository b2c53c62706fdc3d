# The property windows' Calculate, from the click to the filled table, with the fluid chosen
# first.
add_benchmark_program(property_windows_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/property_windows_bench.cpp
  LIBS tools_window)
add_dependencies(property_windows_bench folquin meridel)
