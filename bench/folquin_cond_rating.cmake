# Condenser rating of the condensing-outside-tubes module: a series of models rated through the
# module by name, as the condenser window does it, with and without the dew-temperature search.
add_module_rating_benchmark(folquin_cond_rating_bench folquin HELPERS_OF folquin meridel)
