// The rating sweep: every series and model of the build's sample product database rated through
// the rating windows' series runs on drawn inputs that the windows' checks accept, counting per
// application the models rated, blocked and ended in a run-time error (with the inputs of each
// such error).  Seeded and repeatable; optionally writes every rating's outputs to a file, so
// that two builds can be compared rating by rating.
//
//   rating_sweep [--seed N] [--ratings N] [--record FILE] [--only NAME] [--arrays FOLDER]
//
// --ratings: the models each application rates at least (default 5000); --only: one application
// (evaporator, heatpump, condenser, desuperheater); --arrays: the arrays of each run-time error of
// the evaporator window written into the folder as a JSON case of the module's rating tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "frame/program_state.h"
#include "program_data.h"
#include "sweep_condenser.h"
#include "sweep_evaporator.h"
#include "sweep_support.h"

namespace {

struct Application {
    const char* name;
    std::function<automation::Object()> module;
    std::function<void(sweep::Draws&, const automation::Object&, sweep::Tally&, sweep::Recorder*)> run;
};

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int64_t ratings = 5000;
    std::string record, only, arrays;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--ratings")
            ratings = std::strtoll(argv[i + 1], nullptr, 10);
        else if (option == "--record")
            record = argv[i + 1];
        else if (option == "--only")
            only = argv[i + 1];
        else if (option == "--arrays")
            arrays = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    sweep::QuietSink sink;
    frame::SetUiSink(&sink);
    LoadProgramData();
    frame::g.giUnitSystem = 0;  // the drawn values are typed in SI units
    frame::g.gboRnDVersion = true;
    const frame::ProductDatabase& db = *frame::g.gdbProducts;
    std::unique_ptr<sweep::Recorder> recorder;
    if (!record.empty()) {
        recorder = std::make_unique<sweep::Recorder>(record);
        if (!recorder->ok()) {
            std::fprintf(stderr, "cannot write %s\n", record.c_str());
            return 2;
        }
    }
    const Application applications[] = {
        {"evaporator", EvaporatorModule,
         [&](sweep::Draws& d, const automation::Object& m, sweep::Tally& t, sweep::Recorder* r) {
             sweep::EvaporatorSweepRun(true, d, m, db, t, r);
         }},
        {"heatpump", EvaporatorModule,
         [&](sweep::Draws& d, const automation::Object& m, sweep::Tally& t, sweep::Recorder* r) {
             sweep::EvaporatorSweepRun(false, d, m, db, t, r);
         }},
        {"condenser", [] { return CondenserModule(); },
         [&](sweep::Draws& d, const automation::Object& m, sweep::Tally& t, sweep::Recorder* r) {
             sweep::CondenserSweepRun(d, m, db, t, r);
         }},
        {"desuperheater", [] { return CondenserModule(); },
         [&](sweep::Draws& d, const automation::Object& m, sweep::Tally& t, sweep::Recorder* r) {
             sweep::DesupSweepRun(d, m, db, t, r);
         }},
    };
    int64_t runErrors = 0;
    uint64_t stream = 0;
    for (const Application& a : applications) {
        ++stream;  // each application draws from its own sequence of the seed
        if (!only.empty() && only != a.name) continue;
        sweep::Draws draws(seed * 16 + stream);
        const automation::Object module = a.module();
        sweep::Tally tally;
        tally.application = a.name;
        tally.arraysFolder = arrays;
        // A draw the checks refuse rates nothing: a run of refusals far beyond the usual share ends
        // the application's sweep instead of looping.
        while (tally.ratings() < ratings && tally.refused < 100 * (tally.ratings() + 100))
            a.run(draws, module, tally, recorder.get());
        std::printf(
            "%-14s runs %lld, draws refused %lld, models rated %lld, blocked %lld, run-time errors %lld, "
            "fluid-library failures %lld\n",
            a.name, static_cast<long long>(tally.runs), static_cast<long long>(tally.refused),
            static_cast<long long>(tally.rated), static_cast<long long>(tally.blocked),
            static_cast<long long>(tally.runErrors), static_cast<long long>(tally.fluidErrors));
        for (const std::string& e : tally.errorInputs) std::printf("  run-time error: %s\n", e.c_str());
        for (const std::string& e : tally.fluidErrorInputs)
            std::printf("  fluid-library failure: %s\n", e.c_str());
        std::fflush(stdout);
        runErrors += tally.runErrors;
    }
    frame::SetUiSink(nullptr);
    CloseProgramData();
    return runErrors == 0 ? 0 : 1;
}
