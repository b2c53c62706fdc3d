// Desuperheater ratings: 30 models of one series, 10 to 68 tubes in shells and connections sized
// for them, each at a capacity in proportion to its tubes, rated by name on one module object:
// with MakeRatingDesuperheater_NTU as the desuperheater window does, and with
// MakeRatingDesuperheater as the validation run does (the first model computes the refrigerant
// record, the others reuse it, sngIN(27)).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "desup_fixture.h"
#include "model_series.h"

namespace {

using namespace desup_test;

std::vector<std::vector<float>> SeriesInputs() {
    const GasIsobar gas(kR134a.refrigerant, kR134a.p);
    std::vector<std::vector<float>> inputs;
    for (int i = 0; i < bench_series::kModels; ++i) {
        Model m;
        m.tubes = static_cast<float>(10 + 2 * i);
        const float scale = std::sqrt(m.tubes / 12);
        m.shellDiameter = std::sqrt(m.tubes * 0.866f * 0.022f * 0.022f / 0.785f) + 0.05f;
        m.refInletNozzle = m.refOutletNozzle = 0.054f * scale;
        m.brineNozzle = 0.0508f * scale;
        Point pt = kR134a;
        pt.capacity = 2500 * m.tubes;
        inputs.push_back(Inputs(m, pt, gas));
    }
    return inputs;
}

void Rate(benchmark::State& state, const char* method) {
    DesupWindow w;
    w.Select(kR134a);
    auto inputs = SeriesInputs();
    bench_series::RateSeries(state, w, method, inputs, CheckValues(), I::kReuseProperties);
}

void SeriesByEffectiveness(benchmark::State& state) {
    Rate(state, "MakeRatingDesuperheater_NTU");
}
BENCHMARK(SeriesByEffectiveness)->Unit(benchmark::kMillisecond);

void SeriesAtTheMeanTemperatureDifference(benchmark::State& state) {
    Rate(state, "MakeRatingDesuperheater");
}
BENCHMARK(SeriesAtTheMeanTemperatureDifference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
