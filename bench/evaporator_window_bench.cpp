// The evaporator window's calculation run, in its evaporator and its heat-pump mode, on a series
// of 30 models that this program adds to a copy of the build's sample database: every model
// through the catalogue queries, the correction factors, the input assembly, the rating by name
// on the window's module object, the result record with its warning texts and PED category, then
// the margin filter and the order of the list.  The time inside the rating is measured apart, so
// the counters give the time per model and what the window itself adds to the rating.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "database/product_database.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "program_data.h"
#include "window_run_timer.h"

namespace {

constexpr int kCopies = 6;  // of the five SELBAR2 models: 30 models

// The sample database copied into dir with the series BENCH30: the SELBAR2 models six times, each
// copy with 0.1 m longer tubes, and their correction factors.
QString BenchDatabase(const QTemporaryDir& dir) {
    const QString path = SampleDatabaseCopy(dir);
    frame::ProductDatabase db;
    db.open(path);
    QSqlQuery q(db.connection());
    q.exec("INSERT INTO E_Series (Series, SAMPLE) VALUES ('BENCH30', 0)");
    for (int k = 0; k < kCopies; ++k) {
        q.exec("CREATE TEMP TABLE copy AS SELECT * FROM E_Models WHERE Series = 'SELBAR2'");
        q.exec(
            QString("UPDATE copy SET Series = 'BENCH30', Model = Model || '-%1', \"Index\" = \"Index\" + %2, "
                    "LT = LT + %3")
                .arg(k)
                .arg(5 * k)
                .arg(0.1 * k));
        q.exec("INSERT INTO E_Models SELECT * FROM copy");
        q.exec("DROP TABLE copy");
        q.exec(
            QString("INSERT INTO E_CorrectiveFactors (APP, SERIES, MODEL, REFCODE, Factor, Comm_CF, \"ALL\", "
                    "RowOrder) SELECT APP, 'BENCH30', MODEL || '-%1', REFCODE, Factor, Comm_CF, \"ALL\", "
                    "RowOrder "
                    "FROM E_CorrectiveFactors WHERE SERIES = 'SELBAR2'")
                .arg(k));
    }
    db.close();
    return path;
}

// The window's inputs after its checks: BENCH30, every model, 100 kW, R407C, water 12 -> 7
// degrees C (evaporator) or 40 -> 45 (heat pump), the flow from the heat balance.
evaporator::EvaporatorInputs Inputs(bool evaporator, const automation::Object& module) {
    evaporator::EvaporatorInputs in;
    in.boEvaporator = evaporator;
    in.sSeries = "BENCH30";
    in.sNC = "2";
    in.sTubeMaterial = "CU";
    in.corrIndex = 1;
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.sRefrigerant = "R407C";
    in.sngCapacity = 100000;
    in.sngBrineFouling = 0.000043f;
    in.sngBrineTin = evaporator ? 12.0f : 40.0f;
    in.sngBrineTout = evaporator ? 7.0f : 45.0f;
    in.sngRefValue =
        evaporator ? std::array<float, 7>{40, 3, 2, 0, 0, 5, 0} : std::array<float, 7>{70, 0, 50, 0, 0, 0, 0};
    in.sngCheckValue.assign(26, 0);
    evaporator::AssignCheckValues_E(evaporator, in.sngCheckValue);
    in.sngCheckValue[19] = -999;
    in.sngCheckValue[20] = -999;
    in.calcParameters = frame::g.gsngEvapCalcParameters;
    in.customerCodes = evaporator::GetCustomerWarningCodes_E(frame::g.gsEvapCustomerWarnings);
    int32_t lngErr = 0;
    std::string sErrMsg;
    evaporator::CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg);
    return in;
}

void WindowRunOfASeries(benchmark::State& state, bool evaporatorMode) {
    QTemporaryDir dir;
    LoadProgramData(BenchDatabase(dir));
    const automation::Object module = EvaporatorModule();
    const evaporator::EvaporatorInputs in = Inputs(evaporatorMode, module);
    TimeWindowRuns<evaporator::EvaporatorRunHooks>(state, [&](const evaporator::EvaporatorRunHooks& hooks) {
        return evaporator::RunEvaporatorSeries(in, module, *frame::g.gdbProducts, hooks);
    });
    CloseProgramData();
}
BENCHMARK_CAPTURE(WindowRunOfASeries, Evaporator, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowRunOfASeries, HeatPump, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
