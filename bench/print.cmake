add_benchmark_program(print_bench SOURCES print_bench.cpp print_condenser_bench.cpp print_evaporator_bench.cpp
                      combined_sheet_bench.cpp
                      LIBS print_test_support print_condenser_test_support print_evaporator_test_support
                           print_combined print_combined_test_support evaporator_test_support)
add_dependencies(print_bench meridel)
