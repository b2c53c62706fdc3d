// Heat-pump condenser rating: one evaporator window run in its heat-pump mode, 30 models of one
// series rated by name with MakeCondRatingNEW in the find mode ("Find Tdew to get the entered
// capacity") on the window's module object.  The first model computes the refrigerant property
// record, the others reuse it, as the window sets sngIN(27).
#include <benchmark/benchmark.h>

#include <vector>

#include "hp_fixture.h"
#include "model_series.h"

namespace {

using namespace hp_test;

void SeriesWithDewTemperatureSearch(benchmark::State& state) {
    HpDuty duty{&fluid_tables::R410A(), 0, 40, 45, 47, 30, 3, 1, false};
    EvapWindow w;
    SelectHp(w, *duty.refrigerant);
    // Each model at a capacity in proportion to its tubes.
    std::vector<std::vector<float>> inputs;
    for (const Model& m : bench_series::Series()) {
        duty.capacity = 300 * m.tubeCount;
        inputs.push_back(HpInputs(m, duty));
    }
    auto checks = HpCheckValues();
    checks[hcv::kVapourVelocityMin] = 0.05f;
    bench_series::RateSeries(state, w, "MakeCondRatingNEW", inputs, checks, hin::kReuseProperties);
}
BENCHMARK(SeriesWithDewTemperatureSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
