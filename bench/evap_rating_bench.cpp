// Direct-expansion evaporator rating: one evaporator window run, 30 models of one series rated by
// name with MakeEvapRatingNEW on the window's module object.  The first model computes the
// refrigerant property record, the others reuse it, as the window sets sngIN(27).
#include <benchmark/benchmark.h>

#include <vector>

#include "model_series.h"

namespace {

using namespace evap_test;

using bench_series::Series;

void Rate(benchmark::State& state, float search) {
    const Duty duty{&fluid_tables::R407C(), 1, kUnset, "Water", 100000, 12, 7, 2, 5, 40, 5, search};
    EvapWindow w;
    w.Select(duty);
    const std::vector<Model> models = Series();
    std::vector<std::vector<float>> inputs;
    for (const Model& m : models) inputs.push_back(Inputs(m, duty));
    const std::vector<float> checks = CheckValues();
    bench_series::RateSeries(state, w, "MakeEvapRatingNEW", inputs, checks, in::kReuseProperties);
}

// The window's default: rate each model at the given dew temperature.
void SeriesAtGivenDewTemperature(benchmark::State& state) {
    Rate(state, 0);
}
BENCHMARK(SeriesAtGivenDewTemperature)->Unit(benchmark::kMillisecond);

// "Find Tdew to get the entered capacity": the search on every model.
void SeriesWithDewTemperatureSearch(benchmark::State& state) {
    Rate(state, 1);
}
BENCHMARK(SeriesWithDewTemperatureSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
