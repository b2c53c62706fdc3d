# The rating sweep: every series and model of the sample database rated through the rating
# windows' series runs on drawn inputs; counts of rated, blocked and run-time errors.  A plain
# program (no Google Benchmark cases, not a test): run it by hand, see README.md.
add_executable(rating_sweep ${CMAKE_CURRENT_SOURCE_DIR}/rating_sweep.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sweep_evaporator.cpp ${CMAKE_CURRENT_SOURCE_DIR}/sweep_condenser.cpp)
target_link_libraries(rating_sweep PRIVATE evaporator condenser desuperheater frame)
set_target_properties(rating_sweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_compile_definitions(rating_sweep PRIVATE PROGRAM_DIR="${PROGRAM_DIR}/")
add_dependencies(rating_sweep meridel folquin)
