# Desuperheater ratings: a series of models rated through the module by name, as the desuperheater
# window (effectiveness) and the validation run (mean temperature difference) do it.
add_benchmark_program(desup_rating_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/desup_rating_bench.cpp
  LIBS automation)
target_include_directories(desup_rating_bench PRIVATE ${CMAKE_SOURCE_DIR}/folquin/tests
  ${CMAKE_SOURCE_DIR}/folquin/include ${CMAKE_SOURCE_DIR}/meridel/tests ${CMAKE_SOURCE_DIR}/meridel/include)
target_compile_definitions(desup_rating_bench PRIVATE FLUID_TABLES="${PROJECT_SOURCE_DIR}/fluxen/data/")
add_dependencies(desup_rating_bench folquin quantor)
