// Fluid-property library: the cost of one property query as the calculation modules make it,
// and of reading a fluid's data the first time it is selected.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "fluid_file.h"
#include "fluid_store.h"
#include "fluxen/fluxen.h"

namespace {

using fluxen::kNotGiven;
const std::string kData = std::string(PROGRAM_DIR) + "veltrop/";

// A query per iteration, cycling through states spread over the table so that neither the
// branch predictor nor the cache sees the same state twice in a row.
template <class Query>
void runQueries(benchmark::State& state, int32_t fluid, Query query, float concentration = kNotGiven) {
    auto lib = fluxen::CreateLibraryObjects();
    lib.setting->SetPhysPropWorkingFolder(kData);
    lib.setting->SetPhysPropFluid(2, fluid, concentration);
    std::string msg;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(*lib.calculator, msg, i));
        i = (i + 1) % 64;
    }
    state.SetItemsProcessed(state.iterations());
}

// Saturated liquid density at T (code 2, X = 0), R134a from -40 to 60 C.
void SaturatedLiquidDensityAtT(benchmark::State& state) {
    runQueries(state, 81, [](fluxen::PhysPropCalculator& c, std::string& msg, std::size_t i) {
        return c.GetPhysProp(2, -40.0f + 1.5625f * i, kNotGiven, 0, 2, msg);
    });
}
BENCHMARK(SaturatedLiquidDensityAtT);

// Superheated vapour enthalpy at T and P (code 13, X = 1), R134a at 2 to 15 bar, 5 to 45 K
// of superheat over the dew point of 15 bar.
void SuperheatedVapourEnthalpyAtTandP(benchmark::State& state) {
    runQueries(state, 81, [](fluxen::PhysPropCalculator& c, std::string& msg, std::size_t i) {
        return c.GetPhysProp(13, 60.0f + 0.625f * i, 2e5f + 2e4f * i, 1, 2, msg);
    });
}
BENCHMARK(SuperheatedVapourEnthalpyAtTandP);

// Dew temperature of a blend at P (code 1, X = 1), R407C from 1 to 20 bar.
void BlendSaturationTemperatureAtP(benchmark::State& state) {
    runQueries(state, 1004, [](fluxen::PhysPropCalculator& c, std::string& msg, std::size_t i) {
        return c.GetPhysProp(1, kNotGiven, 1e5f + 3e4f * i, 1, 2, msg);
    });
}
BENCHMARK(BlendSaturationTemperatureAtP);

// Temperature of a blend between bubble and dew point at P (code 1, X = 0.4).
void BlendTwoPhaseTemperatureAtP(benchmark::State& state) {
    runQueries(state, 1004, [](fluxen::PhysPropCalculator& c, std::string& msg, std::size_t i) {
        return c.GetPhysProp(1, kNotGiven, 1e5f + 3e4f * i, 0.4f, 2, msg);
    });
}
BENCHMARK(BlendTwoPhaseTemperatureAtP);

// A liquid property of a secondary fluid at T (codes 2, 4, 6, 8 in turn, X = 0), as the
// modules ask it: one case per fluid of the library, at a concentration in the middle of its
// table, the temperatures spread over the table from its first row (tables start at or above
// the freezing point) to its top.
void BrineLiquidPropertyAtT(benchmark::State& state, int32_t fluid, float percent, float lowT, float highT) {
    runQueries(
        state, fluid,
        [=](fluxen::PhysPropCalculator& c, std::string& msg, std::size_t i) {
            const auto code = static_cast<int32_t>(2 + 2 * (i % 4));
            return c.GetPhysProp(code, lowT + (highT - lowT) * static_cast<float>(i) / 64, kNotGiven, 0, 2,
                                 msg);
        },
        percent);
}
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, Water, 1, kNotGiven, 0.5f, 99.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, EthyleneGlycol30, 14, 30, -14.0f, 99.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, PropyleneGlycol30, 15, 30, -12.2f, 99.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, Ethanol30, 16, 30, -19.6f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, Methanol30, 17, 30, -25.1f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, CalciumChloride15, 18, 15, -10.5f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, PotassiumAcetate23, 19, 23, -13.5f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, PotassiumFormate24, 20, 24, -14.5f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, SodiumChloride12, 21, 12, -7.6f, 39.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, SeaWater, 10001, kNotGiven, 0.0f, 99.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, Therminol66, 30, kNotGiven, 0.0f, 379.0f);
BENCHMARK_CAPTURE(BrineLiquidPropertyAtT, DowthermQ, 31, kNotGiven, -34.0f, 359.0f);

// What the first SetPhysPropFluid of a fluid costs: its data file read into memory and
// checked, and its interpolation set up over it (later selections share the result).  A fluid
// stays loaded for the life of the process, so releasing the loaded fluids is left out of the
// time.
void FirstSelectionLoadsTheFluid(benchmark::State& state, const char* file, const char* table,
                                 bool refrigerant) {
    fluxen::detail::IndexEntry entry;
    entry.refrigerant = refrigerant;
    entry.file = file;
    entry.table = table;
    std::vector<std::shared_ptr<const fluxen::detail::Fluid>> loaded;
    for (auto _ : state) {
        loaded.push_back(fluxen::detail::readFluid(kData + file, entry));
        if (loaded.size() == 64) {
            state.PauseTiming();
            loaded.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(FirstSelectionLoadsTheFluid, R134a, "r134a.flx", "R134a", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSelectionLoadsTheFluid, R407C, "r407c.flx", "R407C", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSelectionLoadsTheFluid, R718, "r718.flx", "R718", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSelectionLoadsTheFluid, MEG, "meg.flx", "MEG", false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
