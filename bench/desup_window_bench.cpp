// The desuperheater window's series run as a user runs it, on a series of 30 models: every model
// through the catalogue query, the input assembly, MakeRatingDesuperheater_NTU by name on the
// window's module object, the result record with its warning texts and PED category, then the
// margin filter and the order of the list.  The series is written by this program into a copy of
// the build's sample product database: 30 models of growing tube count and length on the bundle
// of a sample model.  The time inside the rating is measured apart, so the counters give the time
// per model and what the window itself adds to the rating.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "condenser/check_values.h"
#include "database/product_database.h"
#include "desuperheater/desup_run.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "program_data.h"
#include "window_run_timer.h"

namespace {

constexpr int kModels = 30;

// The sample database copied into dir (a folder of this run's own), with the series "DSB": 30
// models on the VKA323-2 bundle, 60 to 350 tubes, tubes 1 to 3.9 m.
QString DatabaseWithSeries(const QTemporaryDir& dir) {
    const QString copy = SampleDatabaseCopy(dir);
    frame::ProductDatabase db;
    db.open(copy);
    QSqlQuery q(db.connection());
    q.exec("INSERT INTO C_Series (SERIES, QRANGE, MARINE, SAMPLE) VALUES ('DSB', '10000-100000 W', 0, 1)");
    q.exec("CREATE TEMP TABLE n (i INTEGER)");
    for (int i = 0; i < kModels; ++i) q.exec(QString("INSERT INTO n VALUES (%1)").arg(i));
    q.exec(
        "CREATE TEMP TABLE base AS SELECT * FROM C_Models WHERE Model = 'VKA323-2' AND CFG = '2P' "
        "AND TubeMaterial = 'CU'");
    // Each model: the base row with its own name, index, tube count, tube length and pass list.
    QSqlQuery cols(db.connection());
    cols.exec("PRAGMA table_info(C_Models)");
    QStringList names, values;
    while (cols.next()) {
        const QString c = cols.value(1).toString();
        names << "\"" + c + "\"";
        if (c == "Series")
            values << "'DSB'";
        else if (c == "Model")
            values << "'DSB-' || (100 + n.i)";
        else if (c == "Index")
            values << "n.i + 1";
        else if (c == "NTUBES")
            values << "60 + 10 * n.i";
        else if (c == "LTUBE")
            values << "1.0 + 0.1 * n.i";
        else if (c == "NTTxP")
            values << "(30 + 5 * n.i) || '/' || (30 + 5 * n.i)";
        else
            values << "base.\"" + c + "\"";
    }
    q.exec("INSERT INTO C_Models (" + names.join(",") + ") SELECT " + values.join(",") + " FROM base, n");
    db.close();
    return copy;
}

// The window's inputs after its checks and heat balance: DSB, every model, 80 kW, water
// 40 -> 42 C, R407C at 20 bar cooled from 85 to 60 C.
desuperheater::DesupInputs Inputs() {
    desuperheater::DesupInputs in;
    in.sConfigCode = "2P";
    in.sTubeMaterial = "CU";
    in.sSeries = "DSB";
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.corrIndex = 0;
    in.sngCapacity = 80000;
    in.sngBrineTin = 40;
    in.sngBrineTout = 42;
    in.sngBrineFlow = 80000.0f / (991.8f * 4179.6f * 2);
    in.sngBrineFouling = 0.000043f;
    in.sngInletPressure = 2000000;
    in.sngVaporTin = 85;
    in.sngVaporTout = 60;
    in.sngRefMassFlow = 80000.0f / 33500.0f;
    in.sngCheckValue.assign(desuperheater::kCheckSlots, 0);
    std::string message;
    condenser::AssignCheckValues_C(frame::g.gsngDesupCheckValues, in.sngCheckValue, message);
    std::string version;
    condenser::CheckHPVersion_C(*frame::g.gdbProducts, in.sngCheckValue, "VKA", in.sngVaporTin, 2.0e6f,
                                version, message, {});
    in.sApprovalVersion = version;
    in.calcParameter = frame::g.gsngDesupCalcParameters[1];
    in.customerCodes = frame::g.gsDesupCustomerWarnings;
    return in;
}

void DesupWindowRunOfASeries(benchmark::State& state) {
    QTemporaryDir dir;
    LoadProgramData(DatabaseWithSeries(dir));
    const automation::Object module = CondenserModule(1004, 1);
    const desuperheater::DesupInputs in = Inputs();
    TimeWindowRuns<desuperheater::DesupRunHooks>(state, [&](const desuperheater::DesupRunHooks& hooks) {
        return desuperheater::RunDesupSeries(in, module, *frame::g.gdbProducts, hooks);
    });
    CloseProgramData();
}
BENCHMARK(DesupWindowRunOfASeries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
