add_benchmark_program(print_bench SOURCES print_bench.cpp print_condenser_bench.cpp print_evaporator_bench.cpp
                      combined_sheet_bench.cpp
                      LIBS print_test_support print_condenser_test_support print_evaporator_test_support
                           print_combined print_combined_test_support evaporator_test_support)
add_dependencies(print_bench meridel)
# The flooded-evaporator and oil-heater sheets.
target_sources(print_bench PRIVATE print_flooded_bench.cpp)
target_link_libraries(print_bench PRIVATE flooded_sheet_support)
