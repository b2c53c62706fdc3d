# Direct-expansion evaporator rating: a series of models rated through the module by name, as the
# evaporator window does it.
add_module_rating_benchmark(evap_rating_bench meridel HELPERS_OF meridel)
