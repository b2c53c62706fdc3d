# The tube-side pressure-drop walk over every model of a sample series: queries, one module call
# per point and model, the rows with their curve and point texts.
add_benchmark_program(brine_dp_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/brine_dp_bench.cpp LIBS tools frame)
add_dependencies(brine_dp_bench folquin)
