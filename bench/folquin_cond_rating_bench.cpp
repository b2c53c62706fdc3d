// Condenser rating: one condenser window's module object rating the 30 models of a series by name
// with MakeRatingNEW, as the window does: water 30 -> 35 C, R134a, each model at a capacity in
// proportion to its tubes (about 100 to 500 kW); the first model computes the refrigerant property
// record, the others reuse it (sngIN(27) 0, then 1).  With the dew-temperature search ("Find Tdew
// to get the entered capacity") and without it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "automation/create_object.h"
#include "brine_table.h"
#include "cond_model.h"
#include "model_series.h"

namespace {

struct CondWindow {
    automation::Object o =
        automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libfolquin.so", "cSTCondOutside");
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::vector<float> sngOUT = std::vector<float>(folquin::tCondRatingSlots::bounds::kOut + 1);

    CondWindow() {
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        int16_t refrigerant = 1, water = 2;
        o.call("SetFluid_CAS", 81, cond_test::kUnset, refrigerant, lngErr, sErrMsg);
        o.call("SetFluid_CAS", 1, cond_test::kUnset, water, lngErr, sErrMsg);
    }
    void Rate(const char* method, std::vector<float>& sngIN, const std::vector<float>& checks) {
        std::vector<float> sngCheckValue = checks;
        lngErr = 0;
        sErrMsg.clear();
        o.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
    }
};

std::vector<std::vector<float>> SeriesInputs(bool find) {
    const meridel::test::BrineTable water("Water", 0);
    std::vector<std::vector<float>> inputs;
    for (int i = 0; i < bench_series::kModels; ++i) {
        const float tubes = static_cast<float>(60 + 8 * i);
        cond_test::Duty d;
        d.find = find;
        d.capacity = 1700 * tubes;
        d.flow = static_cast<float>(d.capacity / (water.at(32.5, "rho") * water.at(32.5, "cp") * 5));
        inputs.push_back(cond_test::Inputs(cond_test::ModelOf(tubes), d));
    }
    return inputs;
}

void Series(benchmark::State& state, bool find) {
    CondWindow w;
    auto inputs = SeriesInputs(find);
    bench_series::RateSeries(state, w, "MakeRatingNEW", inputs, cond_test::CheckValues(),
                             cond_test::in::kPropertyReuse);
}

void SeriesWithDewTemperatureSearch(benchmark::State& state) {
    Series(state, true);
}
BENCHMARK(SeriesWithDewTemperatureSearch)->Unit(benchmark::kMillisecond);

void SeriesAtTheGivenDewTemperature(benchmark::State& state) {
    Series(state, false);
}
BENCHMARK(SeriesAtTheGivenDewTemperature)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
