# Heat-pump condenser rating: a series of models rated through the module by name with the
# dew-temperature search, as the evaporator window does it in its heat-pump mode.
add_benchmark_program(cond_rating_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/cond_rating_bench.cpp
  LIBS automation)
target_include_directories(cond_rating_bench PRIVATE ${CMAKE_SOURCE_DIR}/meridel/tests
  ${CMAKE_SOURCE_DIR}/meridel/include)
target_compile_definitions(cond_rating_bench PRIVATE FLUID_TABLES="${PROJECT_SOURCE_DIR}/fluxen/data/")
add_dependencies(cond_rating_bench meridel quantor)
