// The condenser window's calculation run on the sample series of the build's product database,
// as a user runs it: every model of the series through the catalogue queries, the input
// assembly, MakeRatingNEW by name on the window's module object, the result record with its
// warning texts and PED category, then the margin filter and the order of the list.  The time
// inside MakeRatingNEW is measured apart, so the counters give the time per model and what the
// window itself adds to the rating.
#include <benchmark/benchmark.h>

#include "condenser/check_values.h"
#include "condenser/condenser_run.h"
#include "database/product_database.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "program_data.h"
#include "window_run_timer.h"

namespace {

// The window's inputs after its checks: VKA, every model, 600 kW, water 30 -> 35 C, R134a at
// the built-in refrigerant values, the check values with the series' design limits.
condenser::CondenserInputs Inputs() {
    condenser::CondenserInputs in;
    in.sCfgCode = "2P";
    in.sTubeMaterial = "CU";
    in.sSeries = "VKA";
    in.brineCode = 1;
    in.refrigerantCode = 81;
    in.sRefrigerant = "R134a";
    in.sngCapacity = 600000;
    in.sngBrineTin = 30;
    in.sngBrineTout = 35;
    in.sngBrineFlow = 600000.0f / (994.87f * 4179.44f * 5);
    in.sngBrineFouling = 0.000043f;
    in.sngRefTin = 85;
    in.sngTdew = 44.5f;
    in.sngSubcooling = 3;
    in.sngCheckValue.assign(condenser::check::kCondenserSlots, 0);
    std::string message;
    condenser::AssignCheckValues_C(frame::g.gsngCondCheckValues, in.sngCheckValue, message);
    std::string version;
    condenser::CheckHPVersion_C(*frame::g.gdbProducts, in.sngCheckValue, in.sSeries, in.sngRefTin, 1.5e6f,
                                version, message, {});
    in.sVersion = version;
    in.calcParameters = frame::g.gsngCondCalcParameters;
    in.customerCodes = frame::g.gsCondCustomerWarnings;
    return in;
}

void WindowRunOfASeries(benchmark::State& state) {
    LoadProgramData();
    const automation::Object module = CondenserModule(81, 1);
    const condenser::CondenserInputs in = Inputs();
    TimeWindowRuns<condenser::CondenserRunHooks>(state, [&](const condenser::CondenserRunHooks& hooks) {
        return condenser::RunCondenserSeries(in, module, *frame::g.gdbProducts, hooks);
    });
    CloseProgramData();
}
BENCHMARK(WindowRunOfASeries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
