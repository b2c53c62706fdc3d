# Heat-pump condenser rating: a series of models rated through the module by name with the
# dew-temperature search, as the evaporator window does it in its heat-pump mode.
add_module_rating_benchmark(cond_rating_bench meridel HELPERS_OF meridel)
