# The evaporator and heat-pump catalogue run in "Find new corr. factors": 10 lines of every model of
# SELBAR-E (5 models), against the bare ratings of the same inputs called by name.
add_benchmark_program(evap_catalogue_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/evap_catalogue_bench.cpp
  LIBS catalogue frame)
add_dependencies(evap_catalogue_bench meridel)
