// The tube-side pressure-drop calculation on the build's sample product database: water at
// 20 degrees C through every model of the series QB (2P, CU) at 50 velocities, one call of
// CalculateDPTUBE by name per point and model, then the rows with their curves and point texts.
// The time inside the module calls is measured apart, so the counters give the time per point
// and the share the window's own work adds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database/product_database.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "tools/brine_dp.h"

namespace {

using Clock = std::chrono::steady_clock;

void LoadProgramData() {
    frame::SetAppPath(PROGRAM_DIR);
    frame::GetFluids();
    frame::SetCalculationParameters_Condenser();
    frame::g.gdbProducts = std::make_shared<frame::ProductDatabase>();
    frame::g.gdbProducts->open(frame::ProductDatabase::defaultPath(PROGRAM_DIR, 0));
}

tools::BrineDPInputs Inputs() {
    tools::BrineDPInputs in;
    in.brineText = "Water";
    in.fluidCode = 1;
    in.moduleFluidCode = 1;
    in.temperature = 20;
    in.velocityInput = true;
    in.min = 0.5;
    in.max = 0.5 + 49 * 0.05;
    in.step = 0.05;
    in.configuration = "2P";
    in.tubeMaterial = "CU";
    in.series = "QB";
    in.model = "%";
    in.bendMultiplier = frame::g.gsngCondCalcParameters[1];
    return in;
}

void PressureDropWalkOfASeries(benchmark::State& state) {
    LoadProgramData();
    automation::Object module =
        frame::CreateModuleObject(std::string(PROGRAM_DIR) + "libfolquin.so", "cSTCondOutside");
    int32_t lngErr = 0;
    std::string sErrMsg;
    frame::SetWorkingFolder_CAS(module, lngErr, sErrMsg);
    const tools::BrineDPInputs in = Inputs();
    Clock::duration inCalls{};
    Clock::time_point started;
    int64_t points = 0;
    tools::DPCallHooks hooks;
    hooks.beforeCall = [&] { started = Clock::now(); };
    hooks.afterCall = [&] {
        inCalls += Clock::now() - started;
        ++points;
    };
    size_t rows = 0;
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        tools::BrineDPRun run = tools::CalculatePressureDrops(
            in, module, *frame::g.gdbProducts, [](const rating::Notice&) {}, hooks);
        rows = run.rows.size();
        benchmark::DoNotOptimize(run);
    }
    const double total = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
    const double calls = std::chrono::duration<double, std::micro>(inCalls).count();
    state.counters["models"] = static_cast<double>(rows);
    state.counters["points_per_run"] = static_cast<double>(points) / static_cast<double>(state.iterations());
    state.counters["us_per_point"] = points ? total / static_cast<double>(points) : 0;
    state.counters["share_outside_module_pct"] = total > 0 ? 100.0 * (total - calls) / total : 0;
    frame::g.gdbProducts->close();
    frame::ResetProgramState();
}
BENCHMARK(PressureDropWalkOfASeries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
