// The model series the rating benchmarks rate: 4 refrigerant passes, 2 m tubes of 12.7 mm, 100 to
// 390 tubes in shells sized for them, as the product database lists a DX evaporator series.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "evap_fixture.h"

namespace bench_series {

constexpr int kModels = 30;

inline std::vector<evap_test::Model> Series() {
    using evap_test::kPi;
    std::vector<evap_test::Model> models;
    for (int i = 0; i < kModels; ++i) {
        evap_test::Model m;
        m.tubeCount = static_cast<float>(100 + 10 * i);
        const float bundle = std::sqrt(m.tubeCount * 0.866f * m.tubePitch * m.tubePitch / (kPi / 4));
        m.dotl = bundle + 0.02f;
        m.shellDiameter = m.dotl + 0.015f;
        m.dBaffle = m.shellDiameter - 0.003f;
        m.windowHeight = 0.25f * m.shellDiameter;
        m.tubesInWindow = std::round(0.19f * m.tubeCount);
        models.push_back(m);
    }
    return models;
}

// Rates the series' inputs by name on the window's module object, as the window does: the first
// model computes the refrigerant property record, the others reuse it (sngIN(27)).  Reports the
// time per model and how many models rated without a blocking code.
template <class Window>
void RateSeries(benchmark::State& state, Window& w, const char* method,
                std::vector<std::vector<float>>& inputs, const std::vector<float>& checks, int reuseSlot) {
    int rated = 0;
    for (auto _ : state) {
        rated = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            inputs[i][reuseSlot] = i == 0 ? 0.0f : 1.0f;
            w.Rate(method, inputs[i], checks);
            if (w.lngErr == 0) ++rated;
        }
        benchmark::DoNotOptimize(w.sngOUT.data());
    }
    const auto models = static_cast<double>(state.iterations() * inputs.size());
    state.SetItemsProcessed(static_cast<int64_t>(models));
    state.counters["per_model"] =
        benchmark::Counter(models, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rated_without_block"] = rated;
}

}  // namespace bench_series
