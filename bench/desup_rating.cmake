# Desuperheater ratings: a series of models rated through the module by name, as the desuperheater
# window (effectiveness) and the validation run (mean temperature difference) do it.
add_module_rating_benchmark(desup_rating_bench folquin HELPERS_OF folquin meridel)
