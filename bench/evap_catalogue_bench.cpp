// The evaporator catalogue run in "Find new corr. factors", in both applications, on 10 data lines
// that each rate every model of SELBAR-E (5 models): 50 points, each with its first rating, its
// fitting passes and its final rating.  The inputs of every rating are captured during the run
// and the same ratings are then called by name on a fresh module object in the same order (the
// bare time); the counters give the ratings per model, the run's time per point, the bare time per
// point and what the run adds to the ratings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "automation/create_object.h"
#include "calc/status.h"
#include "catalogue/evap_catalogue_run.h"
#include "database/product_database.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "program_data.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ten points of every model of SELBAR-E with R407C on water: the evaporator at 0 degrees C dew
// temperature, water entering at 12 degrees C at 20 m3/h; the heat pump condensing at 50 degrees C,
// water entering at 25 degrees C at 15 m3/h; the capacities step through the line.
catalogue::CatalogueInput Catalogue(bool boEvap) {
    std::string text =
        "Series,SELBAR-E\r\nNC,1\r\nTube material,CU\r\nPhys prop "
        "recalculation,0\r\nBench,1\r\n,\r\n,\r\n,\r\n,\r\n";
    for (int k = 0; k < 10; ++k) {
        char line[200];
        if (boEvap)
            std::snprintf(line, sizeof line,
                          "1,1004,%d,12,-999,0,20,0.08,40,3,0,-999,5,0,1,-999,0.000043\r\n", 45 + 4 * k);
        else
            std::snprintf(line, sizeof line,
                          "1,1004,%d,25,-999,0,15,0.05,70,3,50,-999,0,0,1,-999,0.000043\r\n", 100 + 6 * k);
        text += line;
    }
    return catalogue::ParseInputText(text, catalogue::kEvapLayout).input;
}

// The run and the bare ratings of one pass, each in a function of its own, so that a profile
// (callgrind) gives the cost of each as the inclusive cost of its function.
[[gnu::noinline]] catalogue::CatalogueRun TimedRun(const catalogue::EvapCatalogueInputs& in,
                                                   const automation::Object& module,
                                                   const catalogue::EvapCatalogueHooks& hooks) {
    return catalogue::RunEvapCatalogue(in, module, *frame::g.gdbProducts, hooks);
}

// The same ratings by name on a fresh object, the fluids selected once as the run does.
[[gnu::noinline]] void BareRatings(automation::Object& replay, bool boEvap,
                                   std::vector<std::pair<std::vector<float>, std::vector<float>>>& captured) {
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::vector<float> out(221);
    for (auto& [sngIN, cv] : captured) {
        lngErr = 0;
        sErrMsg.clear();
        try {
            replay.call(boEvap ? "MakeEvapRatingNEW" : "MakeCondRatingNEW", sngIN, cv, out, lngErr, sErrMsg);
        } catch (const std::exception&) {
        }
    }
}

void CatalogueRun(benchmark::State& state, bool boEvap) {
    LoadProgramData();
    catalogue::EvapCatalogueInputs in;
    in.boEvap = boEvap;
    in.input = Catalogue(boEvap);
    in.calcParameters = frame::g.gsngEvapCalcParameters;
    std::vector<std::pair<std::vector<float>, std::vector<float>>> captured;
    catalogue::EvapCatalogueHooks hooks;
    hooks.notify = [](const rating::Notice&) {};
    hooks.beforeRating = [&](const std::vector<float>& i, const std::vector<float>& c) {
        captured.emplace_back(i, c);
    };
    Clock::duration run{}, bare{};
    // The inputs of every rating, captured in a run before the timed ones.
    catalogue::RunEvapCatalogue(in, EvaporatorModule(), *frame::g.gdbProducts, hooks);
    const size_t ratings = captured.size();
    hooks.beforeRating = nullptr;
    size_t points = 0;
    for (auto _ : state) {
        automation::Object module = EvaporatorModule();
        const Clock::time_point t0 = Clock::now();
        catalogue::CatalogueRun result = TimedRun(in, module, hooks);
        const Clock::time_point t1 = Clock::now();
        points = result.records.size();
        benchmark::DoNotOptimize(result);

        automation::Object replay = EvaporatorModule();
        int32_t lngErr = 0;
        std::string sErrMsg;
        int16_t brineSide = 1, refSide = 2;
        replay.call("SetFluid_CAS", int32_t(1), calc::kUnset, brineSide, lngErr, sErrMsg);
        replay.call("SetFluid_CAS", int32_t(1004), calc::kUnset, refSide, lngErr, sErrMsg);
        const Clock::time_point t2 = Clock::now();
        BareRatings(replay, boEvap, captured);
        const Clock::time_point t3 = Clock::now();
        run += t1 - t0;
        bare += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const double runMs = std::chrono::duration<double, std::milli>(run).count() / n;
    const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / n;
    state.counters["points"] = static_cast<double>(points);
    state.counters["ratings_per_model"] =
        points ? static_cast<double>(ratings) / static_cast<double>(points) : 0;
    state.counters["run_ms_per_point"] = points ? runMs / static_cast<double>(points) : 0;
    state.counters["bare_ms_per_point"] = points ? bareMs / static_cast<double>(points) : 0;
    state.counters["over_bare_pct"] = bareMs > 0 ? 100.0 * (runMs - bareMs) / bareMs : 0;
    CloseProgramData();
}
BENCHMARK_CAPTURE(CatalogueRun, Evaporator, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueRun, HeatPump, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
