// The condenser catalogue run of FCondTamsel without its window, in the mode "Find new corr.
// factors": ten data lines of the sample series LUMAR (five models each), every model fitted to a
// catalogue capacity and pressure drop of its own.  The run's hooks capture the inputs of every
// rating, which are then made again with MakeRatingNEW by name and nothing else: the counters give
// the ratings per point, the run's time per point, the bare time of the same ratings per point and
// what the run adds to them (the dew search, the balance, the queries, the fit, the records).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

#include "catalogue/cond_catalogue_run.h"
#include "database/product_database.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "program_data.h"

namespace {

constexpr int kLines = 10;

// Ten catalogue points, every model of LUMAR (2P, CU) at each: capacities 60 to 150 kW, water
// 27 to 31.5 C in and 5 K warmer out, R134a at 36 to 40.5 C dew, pressure drops 0.2 to 0.38 bar.
catalogue::CondCatalogueInputs Inputs() {
    std::string text =
        "Series,LUMAR\r\nConfiguration,2P\r\nSuperheating treated,1\r\nSubcooling treated,1\r\nPhys "
        "prop,0\r\n"
        "Tube material,CU\r\nBenchmark,made for the benchmark\r\n,\r\n,\r\n";
    for (int i = 0; i < kLines; ++i) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "0,81,%d,%.1f,%.1f,-999,-999,%.2f,%.1f,3,%.1f,-999,0.00002,1,-999,0.000043\r\n",
                      60 + 10 * i, 27 + 0.5 * i, 32 + 0.5 * i, 0.2 + 0.02 * i, 60 + 0.5 * i, 36 + 0.5 * i);
        text += line;
    }
    catalogue::InputVerdict read = catalogue::ParseInputText(text, catalogue::kCondenserLayout);
    if (!read.ok) std::fprintf(stderr, "%s\n", read.message.c_str());
    catalogue::CondCatalogueInputs in;
    in.file = read.input;
    in.find = true;
    in.tolQ = 0.1f;
    in.tolDP = 0.1f;
    in.storedCheckValues = frame::g.gsngCondCheckValues;
    in.calcParameters = frame::g.gsngCondCalcParameters;
    in.customerCodes = frame::g.gsCondCustomerWarnings;
    return in;
}

struct Captured {
    std::vector<float> sngIN;
    std::vector<float> sngCheckValue;
};

// CPU time of this thread, ms: the machine's other work does not count.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Each iteration: the run, then the same ratings by name on the inputs it captured, in the same
// order on the same module object (every rating with an empty status, as in the run).
void CatalogueRunAgainstBareRatings(benchmark::State& state) {
    LoadProgramData();
    const automation::Object module = CondenserModule();
    const catalogue::CondCatalogueInputs in = Inputs();
    std::vector<Captured> captured;
    catalogue::CondCatalogueHooks hooks;
    hooks.notify = [](const rating::Notice&) {};
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        captured.push_back({sngIN, cv});
    };
    size_t points = 0;
    int ratings = 0;
    double inRun = 0, inRatings = 0;
    std::vector<float> sngOUT(202);
    for (auto _ : state) {
        captured.clear();
        double begin = ThreadMs();
        catalogue::CatalogueRun run =
            catalogue::RunCondenserCatalogue(in, module, *frame::g.gdbProducts, hooks);
        inRun += ThreadMs() - begin;
        if (!run.completed) state.SkipWithError(run.message.c_str());
        points = run.records.size();
        ratings = run.ratings;
        benchmark::DoNotOptimize(run);
        for (const Captured& c : captured) {
            std::vector<float> sngIN = c.sngIN, cv = c.sngCheckValue;
            int32_t lngErr = 0;
            std::string sErrMsg;
            begin = ThreadMs();
            module.call("MakeRatingNEW", sngIN, cv, sngOUT, lngErr, sErrMsg);
            inRatings += ThreadMs() - begin;
        }
    }
    const double perPoint = static_cast<double>(state.iterations()) * static_cast<double>(points);
    state.counters["points"] = static_cast<double>(points);
    state.counters["ratings_per_point"] =
        points ? static_cast<double>(ratings) / static_cast<double>(points) : 0;
    state.counters["run_ms_per_point"] = points ? inRun / perPoint : 0;
    state.counters["bare_ms_per_point"] = points ? inRatings / perPoint : 0;
    // What the run adds to its ratings, per cent of their bare time.
    state.counters["run_over_bare_pct"] = inRatings > 0 ? 100.0 * (inRun - inRatings) / inRatings : 0;
    CloseProgramData();
}
BENCHMARK(CatalogueRunAgainstBareRatings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
