# Condenser rating of the condensing-outside-tubes module: a series of models rated through the
# module by name, as the condenser window does it, with and without the dew-temperature search.
add_benchmark_program(folquin_cond_rating_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/folquin_cond_rating_bench.cpp
  LIBS automation)
target_include_directories(folquin_cond_rating_bench PRIVATE ${CMAKE_SOURCE_DIR}/folquin/tests
  ${CMAKE_SOURCE_DIR}/folquin/include ${CMAKE_SOURCE_DIR}/meridel/tests ${CMAKE_SOURCE_DIR}/meridel/include)
target_compile_definitions(folquin_cond_rating_bench PRIVATE FLUID_TABLES="${PROJECT_SOURCE_DIR}/fluxen/data/")
add_dependencies(folquin_cond_rating_bench folquin quantor)
