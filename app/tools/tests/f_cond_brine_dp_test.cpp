// The tube-side pressure-drop window offscreen on the sample product database and the real
// outside-tube module: every point against the test's own call of the module by name, one model
// against a hand calculation with water from the reference tables, the curve against a fit
// written here, the rules of the list, Add and Show, and the export byte for byte.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "basic/format.h"
#include "basic/number_text.h"
#include "basic/run_error.h"
#include "fluid_table.h"
#include "fluid_tables.h"
#include "frame/form_events.h"
#include "frame/module_clients.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "test_support.h"
#include "tool_support.h"
#include "tools/brine_dp.h"
#include "tools/f_cond_brine_dp.h"

using frametest::Box;
using frametest::Choose;
using frametest::Combo;
using frametest::LastBox;
using frametest::ReadAll;
using tools::FCondBrineDP;
using tools::tDPModelRow;
namespace dp = tools::dp;

namespace {

// The object name of the menu item that opens the window. Filled and the tests that open the
// window themselves pass it to ToolProgram::open.
constexpr const char* kItem = "mnuApplicationCondWDP";
// The value that marks a number as not set. It is a float literal widened to double, so a 32-bit
// result that was left unset and then widened compares equal to it. walkStops tests such results
// with a limit of -1e34.
constexpr double kUnset = -1e35f;

// The tick goes through the form's Events() object and not straight to the QCheckBox. The check
// box is looked up by object name, so the name has to match the form.
void Tick(FCondBrineDP* w, const char* name, bool on) {
    w->Events()->setChecked(w->findChild<QCheckBox*>(name), on);
}

// The number text a window shows: the pattern's digits with the user's decimal mark.
QString Shown(float value, const char* pattern) {
    // Format writes a "." as the decimal mark whatever the locale. The patterns used in this test
    // have no thousands separator, so replacing each "." can change the decimal mark alone.
    QString text = QString::fromStdString(basic::Format(value, pattern));
    return text.replace('.', QLocale().decimalPoint());
}

// One model record as the test reads it with its own query.
struct Model {
    // The numbers are kept as the table holds them, in metres for lengths and diameters:
    // geometryBoxes multiplies length and diameter by 1000 to get the millimetres that the window
    // shows.
    QString model, series, brineIn, brineOut;
    double tubes, passes, length, pitch, disposition, ratio, diameter, fin, helix, ribs, friction, flag;
    double corr, commonCorr, nozzleIn, nozzleOut, tubeId;
};

// Returns the records in the order of the Index column. The tests compare them with the window's
// rows position by position, so this order has to be the one in which the window walks the models.
// With "%" as the model, every model of the series, configuration and material is returned.
std::vector<Model> Models(const QString& series, const QString& cfg, const QString& material,
                          const QString& model = "%") {
    QSqlQuery q(frame::g.gdbProducts->connection());
    // The last condition compares the bound text itself with '%' and uses no LIKE. "%" therefore
    // switches the model condition off, and any other text has to equal the model name in full.
    // The column order matters, because the values are read back by position.
    q.prepare(
        "SELECT Model, Series, BRINEIN_String, BRINEOUT_String, NTUBES, NPASSES, LTUBE, TubePitch, "
        "TubeDisposition, sRatio, DIbase, FinHI, Alfa, NSTART, FFenh, FlagDPI, CorrDP, CommCorrDP, BRINEIN, "
        "BRINEOUT, ID_TUBE FROM C_Models WHERE Series = ? AND CFG = ? AND TubeMaterial = ? "
        "AND (? = '%' OR Model = ?) ORDER BY \"Index\"");
    // The model is bound twice because the last condition has two placeholders for it. The five
    // values have to follow the order of the question marks.
    for (const QString& v : {series, cfg, material, model, model}) q.addBindValue(v);
    q.exec();
    std::vector<Model> models;
    while (q.next()) {
        Model m;
        m.model = q.value(0).toString();
        m.series = q.value(1).toString();
        m.brineIn = q.value(2).toString();
        m.brineOut = q.value(3).toString();
        // These pointers follow the SELECT list from column 4 (NTUBES) to column 20 (ID_TUBE). A
        // column added, dropped or moved in the query needs the same change here, or values land
        // in the wrong fields with no error.
        double* numbers[] = {&m.tubes,    &m.passes,     &m.length,   &m.pitch,     &m.disposition, &m.ratio,
                             &m.diameter, &m.fin,        &m.helix,    &m.ribs,      &m.friction,    &m.flag,
                             &m.corr,     &m.commonCorr, &m.nozzleIn, &m.nozzleOut, &m.tubeId};
        // Seventeen numbers follow the four texts, hence 4 + i. A NULL is read as 0. For
        // CommCorrDP, Factor then takes 1 in its place.
        for (int i = 0; i < 17; ++i) *numbers[i] = q.value(4 + i).toDouble();
        models.push_back(m);
    }
    return models;
}

// The module of the test's own, with water in the secondary-fluid slot.
struct OwnModule {
    // A separate instance of the same module class that the tests drive by themselves. The
    // expected values come from direct calls of it, so an error in how the window prepares inputs
    // or stores outputs shows up as a difference.
    automation::Object o;
    OwnModule(int32_t fluid = 1) {
        o = frame::CreateModuleObject(frame::g.gsAppPath + "libfolquin.so", "cSTCondOutside");
        int32_t lngErr = 0;
        std::string sErrMsg;
        // The working folder is set before the fluid is chosen, because the module reads its fluid
        // data from there.
        frame::SetWorkingFolder_CAS(o, lngErr, sErrMsg);
        // The secondary-fluid slot is number 2. The fluid call that follows gets the unset value
        // as its second argument, as plain water needs no further figure.
        int16_t side = 2;
        frame::FolquinClient(o).SetFluid_CAS(fluid, -1e35f, side, lngErr, sErrMsg);
    }
    // The 13 outputs, status and message of one point.
    struct Result {
        // Outputs 0 to 6 are the velocities, Reynolds numbers and friction factor, 7 to 11 the
        // five partial pressure drops before correction, and 12 the total with the correction
        // already in it. pointsAgainstTheModule relies on this order.
        std::array<double, 13> out;
        int32_t lngErr = 0;
        std::string sErrMsg;
    };
    // Calculates one point. The flow is in m3/s, the temperature in degrees C, and the factor is
    // the product that Factor returns.
    Result point(const Model& m, double flow, double temperature, double factor) const {
        // The module knows its 20 inputs by position alone. Places 14 and 15 stay unset, place 11
        // is the ratio of tube diameter to pitch, place 18 is the bend multiplier 1.5 and place 19
        // the correction factor. Swapping two entries still compiles and gives wrong drops.
        std::array<double, 20> in = {flow,          m.tubes,     m.passes,   temperature,
                                     m.disposition, m.flag,      m.diameter, m.ribs,
                                     m.fin,         m.helix,     m.length,   m.diameter / m.pitch,
                                     m.nozzleIn,    m.nozzleOut, kUnset,     kUnset,
                                     m.friction,    m.ratio,     1.5f,       factor};
        Result r;
        // The outputs start as unset and not as 0, so a value that the module does not write
        // cannot pass for a real zero.
        r.out.fill(kUnset);
        frame::FolquinClient(o).CalculateDPTUBE(in, r.out, r.lngErr, r.sErrMsg);
        return r;
    }
};

// The correction factor the window is expected to use. A common factor of 0 or less counts as 1,
// so a common factor of 0 with a CorrDP of 1.1 gives 1.1, while 1.05 with 1.1 would give 1.155.
// With the corrective factors switched off the result is 1 whatever the record holds.
double Factor(const Model& m, bool noCorrection) {
    if (noCorrection) return 1;
    return (m.commonCorr > 0 ? m.commonCorr : 1) * m.corr;
}

// The window filled with water at 20 degrees C, 2P, CU, the series and its models.
struct Filled {
    // The program is a member so that it lives as long as the test uses the window.
    tooltest::ToolProgram program;
    FCondBrineDP* w = nullptr;
    // Stays false when the program data is missing or the window does not open. The constructor
    // cannot use QFAIL itself: the macro returns from the function it stands in, so the test would
    // carry on with a null window. Each test that builds a Filled therefore checks this flag
    // first.
    bool ready = false;
    Filled(const QString& series = "QB", const QString& model = "-- ALL --") {
        if (!program.ready()) return;
        // The log is emptied before the window opens, so that the boxes found later come from the
        // window and not from the start of the program.
        program.sink.log.clear();
        w = program.open<FCondBrineDP>(kItem);
        if (!w) return;
        w->resize(1100, 760);
        // The choices run from the configuration down to the single model. The fluid and the kind
        // of input are not chosen here: the tests count on the window opening with water and with
        // velocity as its input. The configuration chosen as "2" is "2P" in the table.
        Choose(w, "cboConfiguration", "2");
        Choose(w, "cboTubeMat", "CU");
        Choose(w, "cboSeries", series);
        Choose(w, "cboModel", model);
        Box(w, "Text10")->setText("20");
        ready = true;
    }
    // Fills Min, Max and Step. Empty texts for Max and Step ask for one point at Min. setText does
    // not emit editingFinished, so the boxes are judged at Calculate and not here.
    void range(const QString& min, const QString& max, const QString& step) {
        Box(w, "Text20")->setText(min);
        Box(w, "Text21")->setText(max);
        Box(w, "Text22")->setText(step);
    }
};

// Least squares y = a + b x + c x^2 from the closed-form normal equations (Cramer's rule).
std::array<double, 4> Fit(const std::vector<double>& x, const std::vector<double>& y) {
    // s[k] collects the sum of x^k, so s[0] is the number of points, and t[k] collects the sum of
    // y x^k. For x = 1, 2, 3 the sums s are 3, 6, 14, 36 and 98.
    double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
    for (size_t i = 0; i < x.size(); ++i) {
        double p = 1;
        for (double& v : s) {
            v += p;
            p *= x[i];
        }
        t[0] += y[i];
        t[1] += y[i] * x[i];
        t[2] += y[i] * x[i] * x[i];
    }
    // The determinant of a 3 x 3 matrix given row by row, expanded along its first row.
    const auto det = [](double a, double b, double c, double d, double e, double f, double g, double h,
                        double k) { return a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g); };
    // The determinant of the normal equations. For x = 1, 2, 3 it is 228 - 504 + 280 = 4. In the
    // next three lines the column of the wanted coefficient is replaced by t.
    const double D = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    const double a = det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / D;
    const double b = det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / D;
    const double c = det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / D;
    // The quality is 1 minus the squared error of the fit over the squared spread of y about its
    // mean. A curve through every point gives 1. If all y were equal, the spread would be 0 and
    // the result not a number.
    double mean = 0, res = 0, tot = 0;
    for (double v : y) mean += v / static_cast<double>(y.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double e = y[i] - (a + b * x[i] + c * x[i] * x[i]);
        res += e * e;
        tot += (y[i] - mean) * (y[i] - mean);
    }
    return {1 - res / tot, a, b, c};
}

}  // namespace

// Qt Test runs the slots in the order of their declaration and calls a slot once for each row of
// its _data partner. inputChecks deletes the QB models and walkStops changes records, while later
// tests expect the full series again, so each new ToolProgram has to start from unchanged tables.
class FCondBrineDPTest : public QObject {
    Q_OBJECT
  private slots:
    // First: after the test's own module objects (pointsAgainstTheModule) the window's glycols
    // meet "Fl_data.bnr could not be opened" (error 1010) in this process.
    void concentrationBox_data();
    void concentrationBox();
    void pointsAgainstTheModule_data();
    void pointsAgainstTheModule();
    void oneModelByHand();
    void curveAgainstOwnFit();
    void curveRules_data();
    void curveRules();
    void pointList_data();
    void pointList();
    void inputChecks_data();
    void inputChecks();
    void walkStops_data();
    void walkStops();
    void fluidRefused();
    void glycolFromTheProgramsFluidData();
    void addAndShow();
    void geometryBoxes();
    void exportByteForByte();
    void readOnlyTarget();
    void failedLoad();
    void screenshot();
};

// Velocity input is run with and without the corrective factors, and flow-rate input without them.
// The third row is the one where the factor can differ from 1, so it covers the multiplication of
// the partial drops.
void FCondBrineDPTest::pointsAgainstTheModule_data() {
    QTest::addColumn<bool>("velocity");
    QTest::addColumn<bool>("noCorrection");
    QTest::newRow("velocity, no corrective factors") << true << true;
    QTest::newRow("flow rate, no corrective factors") << false << true;
    QTest::newRow("velocity, corrective factors") << true << false;
}

// The window calculates all QB models at five points. The test then walks the same models and
// points, repeats each module call on its own object and compares the stored values bit for bit,
// and after them the texts in the list.
void FCondBrineDPTest::pointsAgainstTheModule() {
    QFETCH(bool, velocity);
    QFETCH(bool, noCorrection);
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    if (!velocity) Choose(w, "cboIn", "Flow rate");
    Tick(w, "chkNoCorr", noCorrection);
    // Both ranges give five points: 0.5 to 2.5 m/s in steps of 0.5, or 5 to 25 m3/h in steps of 5.
    // The loop below rebuilds the inputs from these numbers, so the two have to change together.
    if (velocity) {
        f.range("0.5", "2.5", "0.5");
    } else {
        f.range("5", "25", "5");
    }
    w->cmdCalculate_Click();
    QCOMPARE(LastBox(f.program.sink), QString());
    const std::vector<Model> models = Models("QB", "2P", "CU");
    const auto& rows = w->ModelRows();
    // This has to hold before the loop, which uses one index for both lists.
    QCOMPARE(rows.size(), models.size());
    OwnModule own;
    std::vector<float> props;
    int32_t e = 0;
    std::string m;
    // The fluid's properties at 20 degrees C: place 0 is the density and place 3 the viscosity in
    // Pa s, which the row holds in cP, hence the factor 1000.
    frame::FolquinClient(own.o).CalculateBrineProperties(20.0f, props, e, m);
    // Counts the points over all models. The list has one line per point with no gaps between
    // models, so this is also the line index in the list.
    int item = 0;
    for (size_t r = 0; r < models.size(); ++r) {
        const Model& model = models[r];
        const tDPModelRow& row = rows[r];
        QCOMPARE(QString::fromStdString(row.sModel), model.model);
        QCOMPARE(row.points(), size_t(5));
        QCOMPARE(row.sngDensity, props[0]);
        QCOMPARE(row.sngViscosity, props[3] * 1000);
        const double factor = Factor(model, noCorrection);
        for (size_t p = 0; p < 5; ++p, ++item) {
            // The input of point p: p = 0 gives 0.5 m/s or 5 m3/h, and p = 4 gives 2.5 m/s or 25
            // m3/h.
            const double x = 0.5 * (p + 1) * (velocity ? 1 : 10);
            const tools::tDPPoint& k = row.sngPointValues[p];
            // The flow of a velocity: 0.7853981 Di^2 v NT / NP as a 32-bit float, within its rounding;
            // the module call then takes the stored flow.
            const double hand =
                velocity ? 0.7853981 * model.diameter * model.diameter * x * model.tubes / model.passes
                         : x / 3600;
            QVERIFY2(std::fabs(k[dp::kFlow] - hand) <= 3e-7 * hand, "flow");
            // With velocity input the window has already rounded the flow to 32 bits, so the test
            // has to start from that stored value; a flow worked out again in double would differ
            // in the last digits and break the == checks. With flow input the m3/h are divided by
            // 3600 in double.
            const double flow = velocity ? static_cast<double>(k[dp::kFlow]) : x / 3600;
            const auto call = own.point(model, flow, 20, factor);
            QCOMPARE(call.lngErr, 0);
            // Bit for bit: each stored quantity is the call's output narrowed to 32 bits.
            for (size_t q = 0; q < 7; ++q) QVERIFY(k[1 + q] == static_cast<float>(call.out[q]));
            // The module returns the five partial drops without the correction, and the window
            // multiplies them. The total from output 12 is stored as it comes, because the module
            // has already applied the factor passed to it.
            for (size_t q = 0; q < 5; ++q) QVERIFY(k[8 + q] == static_cast<float>(factor * call.out[7 + q]));
            QVERIFY(k[dp::kTotalDrop] == static_cast<float>(call.out[12]));
            // The shares are taken from the uncorrected drops. The factor would stand above and
            // below the line and cancel, but the multiplication could change the last bit. The
            // order of the sum and of * 100 / sum matters here for the same reason.
            const double sum = call.out[7] + call.out[8] + call.out[9] + call.out[10] + call.out[11];
            QVERIFY(k[dp::kNozzleShare] == static_cast<float>((call.out[7] + call.out[8]) * 100 / sum));
            QVERIFY(k[dp::kDistributedShare] == static_cast<float>(call.out[9] * 100 / sum));
            QVERIFY(k[dp::kConcentratedShare] ==
                    static_cast<float>((call.out[10] + call.out[11]) * 100 / sum));
            // QVERIFY with == is used for these values because QCOMPARE on floats accepts small
            // differences.
            QVERIFY(k[dp::kCorrection] == static_cast<float>(factor));
            QVERIFY(k[dp::kBendMultiplier] == 1.5f);
            frame::ResultList* list = w->ResultList();
            QCOMPARE(list->cellText(item, 0), model.model);
            QCOMPARE(list->cellText(item, 1), Shown(static_cast<float>(call.out[0]), "0.00"));
            // The list shows m3/h and kPa, while the point holds m3/s and Pa.
            QCOMPARE(list->cellText(item, 2), Shown(k[dp::kFlow] * 3600, "0.000"));
            QCOMPARE(list->cellText(item, 3), Shown(static_cast<float>(call.out[12]) / 1000, "0.00"));
            QCOMPARE(list->cellText(item, 4), QStringLiteral("0"));
            // The colour changes with the model and not with the line: all five lines of the first
            // model are blue, those of the second black, and so on. This is why the test uses r
            // and not item.
            const QColor colour = list->resultList()->topLevelItem(item)->foreground(0).color();
            QCOMPARE(colour, r % 2 == 0 ? QColor(0, 0, 255) : QColor(0, 0, 0));
        }
    }
    // After the loops item equals the number of models times five, so a surplus line in the list
    // would be found here.
    QCOMPARE(w->ResultList()->rowCount(), item);
    QCOMPARE(w->ResultList()->unitText(1), QStringLiteral("m/s"));
    QCOMPARE(w->ResultList()->unitText(3), QStringLiteral("kPa"));
}

// Checks the module's figures against formulas written out in the test for the first QB model at 2
// m/s. pointsAgainstTheModule cannot find an error inside the module, because both of its sides
// call it; this test can.
void FCondBrineDPTest::oneModelByHand() {
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    Tick(w, "chkNoCorr", false);  // QB: a correction factor of 1.1
    // Max and Step stay empty, so there is one point, and with it no curve.
    Box(w, "Text20")->setText("2");
    w->cmdCalculate_Click();
    const Model model = Models("QB", "2P", "CU").front();
    const tDPModelRow& row = w->ModelRows().front();
    QCOMPARE(row.points(), size_t(1));
    const fluid_tables::Table water(fluid_tables::kTables + "brines/Water.csv");
    // The table gives the viscosity in mPa s; the formulas need Pa s.
    const double rho = water.at("T", 20, "rho"), mu = water.at("T", 20, "mu") / 1000;
    const double pi = 3.1415926, D = model.diameter, Np = model.passes, Nt = model.tubes;
    // The flow at 2 m/s through Nt / Np tubes in parallel, rounded to 32 bits as the window stores
    // it. The next line works the velocity back from it, so it is 2 within float rounding.
    const double V = static_cast<float>(pi / 4 * D * D * 2 * Nt / Np);
    const double v = V / (pi / 4 * D * D * Nt / Np), Re = rho * v * D / mu;
    QCOMPARE(model.flag, 0.0);  // the smooth tube, turbulent
    // The friction formula below holds for turbulent flow in a smooth tube. A change of the sample
    // data that breaks this condition stops the test here and not at a puzzling difference later.
    QVERIFY(Re > 20000);
    // The bracket is the Darcy friction factor; a quarter of it is the Fanning factor, which fits
    // the 2 f rho v^2 L / D in the next line. The length counts once per pass.
    const double friction = (0.0054 + 0.3964 / std::pow(Re, 0.3)) / 4 * model.friction;
    const double distributed = 2 * friction * rho * v * v * model.length / D * Np;
    // The loss coefficient of a sudden contraction as a function of the area ratio. It falls from
    // 0.58 at ratio 0 to 0 at ratio 1, where there is no contraction.
    const auto Kc = [](double s) {
        return 1.888 * s * s * s * s - 2.868 * s * s * s + 0.812 * s * s - 0.412 * s + 0.58;
    };
    // The share of the tube sheet that is open to flow in a triangular layout: 0.907 is pi / (2
    // sqrt 3), the share when the tubes touch. With D / pitch = 0.75 it is 0.5625 * 0.907 = 0.51.
    const double sigma = std::pow(D / model.pitch, 2) * 0.907;
    // The first term is the widening at the tube end and the second the narrowing at the tube
    // entry. At sigma = 0.5 they are -0.5 and 0.3365 + 0.75 velocity heads, 0.5865 together, and
    // this occurs once per pass.
    const double concentrated =
        (v * v * (sigma * sigma + (1 - sigma) * (1 - sigma) - 1) + v * v * (Kc(sigma) + 1 - sigma * sigma)) *
        rho / 2 * Np;
    // The flow turns between passes, so there is one turn fewer than passes: one for this two-pass
    // model, none for a single pass.
    const double bend = 1.5 * rho * v * v / 2 * (Np - 1);
    const double vin = V / (pi / 4 * model.nozzleIn * model.nozzleIn);
    const double vout = V / (pi / 4 * model.nozzleOut * model.nozzleOut);
    const double SN = model.ratio;
    // At an area ratio of 0.5 this is (0.25 + 0.25 - 1) = -0.5 velocity heads: the stream slows
    // down behind the inlet nozzle and its pressure rises. The outlet, by the next line, costs
    // 0.75 + 0.3365 = 1.0865 heads. As the inlet value can be negative, the tolerance below uses
    // the absolute value.
    const double nozzleIn = (SN * SN + (1 - SN) * (1 - SN) - 1) * rho * vin * vin / 2;
    const double nozzleOut = (1 - SN * SN + Kc(SN)) * rho * vout * vout / 2;
    const double factor = 1.1;
    const tools::tDPPoint& k = row.sngPointValues[0];
    // The expected values by place in the point. Each of the five drops carries the factor 1.1;
    // velocity and Reynolds number do not.
    const struct {
        size_t q;
        double expected;
    } cases[] = {{dp::kTubeVelocity, v},
                 {dp::kTubeReynolds, Re},
                 {dp::kInletDrop, factor * nozzleIn},
                 {dp::kOutletDrop, factor * nozzleOut},
                 {dp::kDistributedDrop, factor * distributed},
                 {dp::kConcentratedDrop, factor * concentrated},
                 {dp::kBendDrop, factor * bend}};
    for (const auto& c : cases)
        QVERIFY2(std::fabs(k[c.q] - c.expected) <= 2e-4 * std::fabs(c.expected),
                 qPrintable(QString("quantity %1: %2 against %3").arg(c.q).arg(k[c.q]).arg(c.expected)));
    double sum = 0, shares = 0;
    // These loops count on the five drops, and likewise the three shares, lying next to each other
    // in the point.
    for (size_t q = dp::kInletDrop; q <= dp::kBendDrop; ++q) sum += k[q];
    for (size_t q = dp::kNozzleShare; q <= dp::kConcentratedShare; ++q) shares += k[q];
    QVERIFY(std::fabs(k[dp::kTotalDrop] - sum) <= 1e-5 * sum);
    QVERIFY(std::fabs(shares - 100) < 1e-4);
    // The expected share uses the drops without the factor 1.1, which cancels in the ratio.
    QVERIFY(std::fabs(k[dp::kNozzleShare] - (nozzleIn + nozzleOut) * 100 /
                                                (nozzleIn + nozzleOut + distributed + concentrated + bend)) <
            1e-2);
    // The details of the selected point in the Part's fixed formats.
    QCOMPARE(Box(w, "txtDP4")->text(), Shown(k[dp::kDistributedDrop] / 1000, "0.000"));
    QCOMPARE(Box(w, "txtRe2")->text(), Shown(k[dp::kTubeReynolds], "0"));
    // The label shows the factor with no fixed number of decimals, so the expected text is built
    // by SingleText and not by a pattern.
    QCOMPARE(w->findChild<QLabel*>("labVal4")->text(),
             "Corr=" + QString::fromStdString(basic::SingleText(1.1f)));
    QCOMPARE(w->findChild<QLabel*>("labVal1")->text(), "T=" + Shown(20, "0.00"));
    QCOMPARE(Box(w, "txtCoeff0")->text(), QStringLiteral("0"));  // one point: no curve
}

void FCondBrineDPTest::curveAgainstOwnFit() {
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    // Five points, more than the three a parabola needs, so the fit is a true least-squares one
    // and the quality can differ from 1.
    f.range("0.5", "2.5", "0.5");
    f.w->cmdCalculate_Click();
    for (const tDPModelRow& row : f.w->ModelRows()) {
        std::vector<double> x, y;
        // The fit starts from the stored 32-bit values, with the drop in kPa, the unit the curve
        // is given in.
        for (const auto& k : row.sngPointValues) {
            x.push_back(k[dp::kTubeVelocity]);
            y.push_back(k[dp::kTotalDrop] / 1000.0f);
        }
        const auto fit = Fit(x, y);
        // The tolerance is 1e-4 for values up to 1 and relative above that: a coefficient of 25
        // may differ by 0.0025. A purely relative limit would be too strict for a coefficient
        // close to 0.
        for (size_t i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(row.sngCurve[i] - fit[i]) <= 1e-4 * std::max(1.0, std::fabs(fit[i])),
                     qPrintable(QString("%1: %2 against %3").arg(i).arg(row.sngCurve[i]).arg(fit[i])));
    }
    // Index 2 is the coefficient of the velocity, as index 0 holds the quality of the fit; the box
    // txtCoeff1 is therefore one place behind the array.
    const tDPModelRow& first = f.w->ModelRows().front();
    QCOMPARE(
        Box(f.w, "txtCoeff1")->text(),
        QString::fromStdString(basic::SingleText(first.sngCurve[2])).replace('.', QLocale().decimalPoint()));
}

void FCondBrineDPTest::curveRules_data() {
    QTest::addColumn<QVector<float>>("x");
    QTest::addColumn<QVector<int>>("status");
    QTest::addColumn<bool>("fitted");
    // y = 2 + 3 x + 0.5 x^2 (kPa) at each x.
    QTest::newRow("three points on a parabola") << QVector<float>{1, 2, 3} << QVector<int>{0, 0, 0} << true;
    // Without the failed point at x = 2 the points 1, 3 and 4 are left, just enough for a curve.
    QTest::newRow("a failed point stays out")
        << QVector<float>{1, 2, 3, 4} << QVector<int>{0, 500000, 0, 0} << true;
    QTest::newRow("two good points: no curve")
        << QVector<float>{1, 2, 3} << QVector<int>{0, 0, 500000} << false;
    QTest::newRow("two points: no curve") << QVector<float>{1, 2} << QVector<int>{0, 0} << false;
}

// Calls CalculateDPcurve directly with points made up here, without a window or a database.
void FCondBrineDPTest::curveRules() {
    QFETCH(QVector<float>, x);
    QFETCH(QVector<int>, status);
    QFETCH(bool, fitted);
    std::vector<tools::tDPPoint> points;
    std::vector<int32_t> statuses;
    for (int i = 0; i < x.size(); ++i) {
        tools::tDPPoint k{};
        k[dp::kTubeVelocity] = x[i];
        // A good point lies on the parabola, in Pa: x = 1 gives 5500 and x = 2 gives 10000. A
        // failed point gets 9e6, so far off that the coefficients would miss their limits if it
        // took part in the fit.
        k[dp::kTotalDrop] = status[i] == 0 ? 1000 * (2 + 3 * x[i] + 0.5f * x[i] * x[i]) : 9e6f;
        points.push_back(k);
        statuses.push_back(status[i]);
    }
    std::vector<rating::Notice> notices;
    const auto curve = tools::CalculateDPcurve(true, points, statuses,
                                               [&](const rating::Notice& n) { notices.push_back(n); });
    // Too few good points are not an error: no notice is raised, and the result is four zeros.
    QVERIFY(notices.empty());
    if (!fitted) {
        QCOMPARE(curve, (std::array<float, 4>{}));
        return;
    }
    // The points lie exactly on the curve, so the quality has to be 1.
    QVERIFY(std::fabs(curve[0] - 1) < 1e-5);
    QVERIFY(std::fabs(curve[1] - 2) < 1e-3);
    QVERIFY(std::fabs(curve[2] - 3) < 1e-3);
    QVERIFY(std::fabs(curve[3] - 0.5) < 1e-3);
}

void FCondBrineDPTest::pointList_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");  // 0: none
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("last");
    // The number of steps is (Max - Min) / Step rounded to a whole number, so the last point may
    // lie above Max. Here 2.0 / 0.3 = 6.67 gives 7 steps, 8 points and a last value of 0.5 + 7 *
    // 0.3 = 2.6.
    QTest::newRow("half a step past Max") << 0.5 << 2.5 << 0.3 << 8 << 2.6;
    // 1.9 / 0.3 = 6.33 gives 6 steps, so the list ends at 2.3, below Max.
    QTest::newRow("below Max") << 0.5 << 2.4 << 0.3 << 7 << 2.3;
    QTest::newRow("Min alone") << 1.5 << 0.0 << 0.0 << 1 << 1.5;
    // 2.5 steps round to 2 and not to 3, which gives the points 0, 1 and 2.
    QTest::newRow("a half rounds to even") << 0.0 << 2.5 << 1.0 << 3 << 2.0;
}

void FCondBrineDPTest::pointList() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(int, count);
    QFETCH(double, last);
    // A row with 0 as its max is passed on as no Max at all, which is what an empty box means to
    // the window.
    const auto list = tools::PointList(min, max > 0 ? std::optional<double>(max) : std::nullopt, step);
    QCOMPARE(static_cast<int>(list.size()), count);
    QVERIFY(std::fabs(list.back() - last) < 1e-9);
    // Beyond 16 bits: Overflow.
    try {
        // (5000 - 0.05) / 0.05 is 99999 steps, more than the 32767 a signed 16-bit count can hold.
        // The call has to throw and must not return a shortened list. inputChecks uses the same
        // three numbers to see the message in the window.
        tools::PointList(0.05, 5000, 0.05);
        QFAIL("no overflow");
    } catch (const std::exception& e) {
        QCOMPARE(basic::errorInfoOf(e).number, 6);
    }
}

// Each row leaves out or spoils one input and names the exact text of the refusal. An empty string
// in the list also clears a box that Filled has set.
void FCondBrineDPTest::inputChecks_data() {
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("boxes");  // Text10 Text11 Text12 Text20 Text21 Text22 txtConc
    QTest::addColumn<QString>("message");
    const QString sea =
        "You can't use the selected series with sea water!\r\nSelect a marine series or change the brine";
    QTest::newRow("sea water, series not marine")
        << "Sea water"
        << "QB" << QStringList{"20", "", "", "1", "", "", ""} << sea;
    QTest::newRow("concentration") << "Ethylene glycol"
                                   << "QB" << QStringList{"20", "", "", "1", "", "", ""}
                                   << "You must enter the brine concentration!";
    QTest::newRow("temperature") << "Water"
                                 << "QB" << QStringList{"", "", "", "1", "", "", ""}
                                 << "You must enter the temperature!";
    // "Other fluid" has no property table, so the user gives density and viscosity himself. The
    // two rows for it leave the temperature empty, and the message still has to be about the
    // missing property.
    QTest::newRow("density") << "Other fluid"
                             << "QB" << QStringList{"", "", "1", "1", "", "", ""}
                             << "You must enter the brine density!";
    QTest::newRow("viscosity") << "Other fluid"
                               << "QB" << QStringList{"", "1000", "", "1", "", "", ""}
                               << "You must enter the brine viscosity!";
    // With all three boxes empty the text differs from the next row, where Max is given and Min
    // alone is asked for.
    QTest::newRow("nothing of the range") << "Water"
                                          << "QB" << QStringList{"20", "", "", "", "", "", ""}
                                          << "Some data is missing: you must enter at least the Min value!";
    QTest::newRow("Min") << "Water"
                         << "QB" << QStringList{"20", "", "", "", "2", "", ""}
                         << "You must enter the Min value!";
    QTest::newRow("Step") << "Water"
                          << "QB" << QStringList{"20", "", "", "1", "2", "", ""}
                          << "You must enter the Step value!";
    // Equal values are refused too: Max has to be greater than Min.
    QTest::newRow("Max above Min") << "Water"
                                   << "QB" << QStringList{"20", "", "", "2", "2", "0.5", ""}
                                   << "The Max value must be higher than the Min value!";
    QTest::newRow("more points than 16 bits count")
        << "Water"
        << "QB" << QStringList{"20", "", "", "0.05", "5000", "0.05", ""} << "Error 6\r\nOverflow";
    // Below the fluid's freezing point (0 C in water's table) the library holds no properties: the
    // window's own refusal, before any point.
    QTest::newRow("water below its freezing point")
        << "Water"
        << "QB" << QStringList{"-5", "", "", "1", "", "", ""}
        << "The temperature -5.00 °C is below the secondary fluid's freezing point 0.00 °C: change the input "
           "data!";
    QTest::newRow("no model") << "Water"
                              << "QB" << QStringList{"20", "", "", "1", "", "", ""}
                              << "No available models to calculate!";
}

// Builds a valid window, brings in the one wrong input of the row, presses Calculate and checks
// the last message. The list has to stay empty after a refusal.
void FCondBrineDPTest::inputChecks() {
    QFETCH(QString, fluid);
    QFETCH(QString, series);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    Filled f(series);
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    Choose(w, "cboBrine", fluid);
    if (fluid == "Sea water") {
        // A series the sea-water lists do not offer, as a choice left from before.
        QComboBox* list = Combo(w, "cboSeries");
        // With its signals blocked the combo box takes the new entry without telling the window,
        // so the window cannot react to the choice before Calculate judges it.
        const QSignalBlocker quiet(list);
        list->addItem(series);
        list->setCurrentIndex(list->count() - 1);
    }
    // The models are deleted after the window is filled, since the series must still be on offer
    // when Filled chooses it. Calculate then finds no record.
    if (message.startsWith("No available models")) {
        QVERIFY(tooltest::Exec("DELETE FROM C_Models WHERE Series = 'QB'"));
    }
    const char* names[] = {"Text10", "Text11", "Text12", "Text20", "Text21", "Text22", "txtConc"};
    for (int i = 0; i < 7; ++i) Box(w, names[i])->setText(boxes[i]);
    // Choosing the fluid may already have raised messages. They are dropped so that the last box
    // belongs to Calculate.
    f.program.sink.log.clear();
    w->cmdCalculate_Click();
    const auto shown = f.program.sink.boxes();
    QVERIFY(!shown.empty());
    QCOMPARE(shown.back().text, message);
    QCOMPARE(w->ResultList()->rowCount(), 0);
}

// The concentration box judged against the glycols' range 0 to 60 % (data/lists/b_con.txt), as
// the condenser window's concentration box judges it: typed, left again untouched in each unit
// system, and at Calculate before the library is asked for the fluid.
void FCondBrineDPTest::concentrationBox_data() {
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: taken
    // Both limits belong to the allowed range: the rows with 0 and 60 expect no message, while -1
    // and 60.01 are refused.
    const QString below = "Input value must be higher than or equal to 0.000";
    const QString above = "Input value must be lower than or equal to 60.00";
    QTest::newRow("ethylene glycol -1") << "Ethylene glycol"
                                        << "-1" << below;
    QTest::newRow("ethylene glycol 60.01") << "Ethylene glycol"
                                           << "60.01" << above;
    QTest::newRow("ethylene glycol 80") << "Ethylene glycol"
                                        << "80" << above;
    QTest::newRow("propylene glycol 100") << "Propylene glycol"
                                          << "100" << above;
    QTest::newRow("propylene glycol 60") << "Propylene glycol"
                                         << "60" << QString();
    QTest::newRow("ethylene glycol 0") << "Ethylene glycol"
                                       << "0" << QString();
    QTest::newRow("ethylene glycol 30") << "Ethylene glycol"
                                        << "30" << QString();
}

void FCondBrineDPTest::concentrationBox() {
    QFETCH(QString, fluid);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    Choose(w, "cboBrine", fluid);
    f.range("1", "", "");
    QLineEdit* conc = Box(w, "txtConc");
    // Returns an empty string when no box was shown, so the empty message of an accepted row can
    // be compared in the same way as a refusal.
    const auto lastText = [&f] {
        const auto shown = f.program.sink.boxes();
        return shown.empty() ? QString() : shown.back().text;
    };
    // The keyboard focus belongs to the active window. Without showing the main window and waiting
    // for it, focusWidget and the Tab key below would not show what a user gets.
    f.program.main().show();
    QVERIFY(QTest::qWaitForWindowActive(&f.program.main()));
    f.program.sink.log.clear();
    tooltest::Type(conc, typed);
    QCOMPARE(lastText(), message);
    QCOMPARE(QApplication::focusWidget() == conc, !message.isEmpty());  // a refused box keeps the focus
    // Shown in each unit system (the window's units are fixed), the box left untouched.
    for (const int16_t system : {int16_t(2), int16_t(1), int16_t(0)}) {
        // The limits and their texts must not change with the program's unit system. The loop ends
        // with 0, so the Calculate that follows runs under that system.
        frame::g.giUnitSystem = system;
        conc->setText(typed);
        // An accepted Tab has moved the focus away in the round before, so it is set again each
        // time. Leaving the box is what starts the check.
        conc->setFocus();
        f.program.sink.log.clear();
        QTest::keyClick(conc, Qt::Key_Tab);
        QCOMPARE(lastText(), message);
    }
    // Calculate with the text in the box: refused with the same words, no library question.
    conc->setText(typed);
    f.program.sink.log.clear();
    w->cmdCalculate_Click();
    if (!message.isEmpty()) {
        QCOMPARE(lastText(), message);
        QCOMPARE(w->ResultList()->rowCount(), 0);
        return;
    }
    for (const auto& box : f.program.sink.boxes())
        QVERIFY2(!box.text.contains("Error"), qPrintable(box.text));
    // An accepted concentration has to lead to results. The lack of an error message alone would
    // also be met by a Calculate that does nothing.
    QVERIFY(w->ResultList()->rowCount() > 0);
}

void FCondBrineDPTest::walkStops_data() {
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // The saved query is rewritten so that FinHI comes back as NULL for one model and unchanged
    // for the others; AS FinHI keeps the column name the program looks for. The walk ends at this
    // third model, and the two before it stay in the list.
    QTest::newRow("Null field of the third model")
        << "UPDATE saved_queries SET sql = replace(sql, 'FinHI,', 'CASE WHEN Model = ''QB 273-20'' THEN NULL "
           "ELSE FinHI END AS FinHI,') WHERE name = 'C_GetDataBrineDP'"
        << 2 << "MODEL: QB 273-20\r\nFIELD: FinHI";
    // Here the record is complete but the module refuses its friction method. The walk goes on,
    // all six models are listed and no box appears; the error is kept with the points.
    QTest::newRow("unknown friction method: W5002 kept out of the curve")
        << "UPDATE C_Models SET FlagDPI = 4 WHERE Model = 'QB 219-20' AND CFG = '2P' AND TubeMaterial = 'CU'"
        << 6 << QString();
}

void FCondBrineDPTest::walkStops() {
    QFETCH(QString, setUp);
    QFETCH(int, rows);
    QFETCH(QString, message);
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    // The data is changed after the window is filled and before Calculate reads it.
    QVERIFY(tooltest::Exec(setUp));
    f.range("0.5", "2.5", "0.5");
    f.program.sink.log.clear();
    f.w->cmdCalculate_Click();
    QCOMPARE(static_cast<int>(f.w->ModelRows().size()), rows);
    QCOMPARE(f.w->ResultList()->rowCount(), rows * 5);
    const auto shown = f.program.sink.boxes();
    if (!message.isEmpty()) {
        QCOMPARE(shown.size(), size_t(1));
        // Only the end of the text is compared, where the model and the field are named.
        QVERIFY2(shown.back().text.endsWith(message), qPrintable(shown.back().text));
        return;
    }
    QCOMPARE(shown.size(), size_t(0));
    const tDPModelRow& failed = f.w->ModelRows()[1];
    for (size_t p = 0; p < 5; ++p) {
        QCOMPARE(failed.lngPointErr[p], 500000);
        QCOMPARE(failed.sPointErrMsg[p], std::string("W5002_4.0_-1E+35_18"));
        QVERIFY(failed.sngPointValues[p][dp::kTotalDrop] <= -1e34f);  // unset, not the point before
        QVERIFY(!failed.sPointMessages[p].empty());
    }
    // All five points of this model failed, so none is left for a curve and its values stay 0.
    QCOMPARE(failed.sngCurve, (std::array<float, 4>{}));
    QCOMPARE(f.w->ResultList()->cellText(5, 3), QStringLiteral("-"));
    QCOMPARE(f.w->ResultList()->cellText(5, 4), QStringLiteral("500000"));
    // Its details show "-" and Warnings lists its texts, titled by model and velocity.
    f.w->ResultList()->selectRow(5);
    QCOMPARE(Box(f.w, "txtDP0")->text(), QStringLiteral("-"));
    QVERIFY(f.w->findChild<QPushButton*>("cmdWarning")->isEnabled());
    f.program.sink.log.clear();
    f.w->cmdWarning_Click();
    QCOMPARE(f.program.sink.boxes().size(), size_t(1));
    QVERIFY(f.program.sink.boxes()[0].title.startsWith("QB 219-20 - v = "));
    QVERIFY(f.program.sink.boxes()[0].text.contains("[W5002]"));
}

// Calls the calculation directly with a fluid code made up for the test. The fluid is settled
// before the models are walked, so one notice appears and not one per model, and no row is
// returned.
void FCondBrineDPTest::fluidRefused() {
    tooltest::ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The module starts with water set. The calculation has to give it the new fluid and report
    // the refusal; going on with the water would give rows. The ToolProgram above must exist
    // first, since the module is loaded from the program's folder.
    OwnModule own;
    tools::BrineDPInputs in;
    in.brineText = "Unknown";
    in.fluidCode = 4711;
    in.moduleFluidCode = 4711;
    in.temperature = 20;
    in.min = 1;
    in.configuration = "2P";
    in.tubeMaterial = "CU";
    in.series = "QB";
    in.model = "%";
    std::vector<rating::Notice> notices;
    const tools::BrineDPRun run = tools::CalculatePressureDrops(
        in, own.o, *frame::g.gdbProducts, [&](const rating::Notice& n) { notices.push_back(n); });
    QVERIFY(run.rows.empty());
    QCOMPARE(notices.size(), size_t(1));
    QCOMPARE(notices[0].style, int16_t(1));
    QVERIFY2(QString::fromStdString(notices[0].text).startsWith("Error 1030"), notices[0].text.c_str());
}

// Ethylene glycol 30 % at 20 C in a window opened after the fluid library was pointed, on this
// thread, at a folder without fluid data (as a library whose own folder holds none): the window's
// module reads the program's fluid data, and the row carries the density and viscosity of the
// glycol's table (fluxen/data/brines/MEG.csv, 30 % between 19.92 and 20.92 C).
void FCondBrineDPTest::glycolFromTheProgramsFluidData() {
    tooltest::ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // An existing folder with nothing in it.
    const QTemporaryDir noData;
    QVERIFY(noData.isValid());
    // This object changes the folder before the window is opened. Filled cannot be used here, as
    // it starts the program and opens the window in one step. The window then has to set its own
    // folder again, or the glycol's data would not be found.
    const automation::Object other =
        frame::CreateModuleObject(frame::g.gsAppPath + "libfolquin.so", "cSTCondOutside");
    int32_t lngErr = 0;
    std::string sErrMsg;
    frame::ModuleClient(other).SetWorkingFolder_CAS(noData.path().toStdString(), lngErr, sErrMsg);
    QCOMPARE(lngErr, 0);
    FCondBrineDP* w = program.open<FCondBrineDP>(kItem);
    QVERIFY(w);
    Choose(w, "cboConfiguration", "2");
    Choose(w, "cboTubeMat", "CU");
    Choose(w, "cboSeries", "QB");
    Choose(w, "cboModel", "QB 219-15");
    Choose(w, "cboBrine", "Ethylene glycol");
    Box(w, "txtConc")->setText("30");
    Box(w, "Text10")->setText("20");
    Box(w, "Text20")->setText("2");
    program.sink.log.clear();
    w->cmdCalculate_Click();
    // A message at this point means that the fluid data was not read. Its text is printed with the
    // failure.
    const QStringList said = frametest::Messages(program.sink);
    QVERIFY2(said.isEmpty(), qPrintable(said.join(" | ")));
    QCOMPARE(w->ModelRows().size(), size_t(1));
    const tDPModelRow& row = w->ModelRows().front();
    // The table takes the concentration as a fraction, so the 30 typed in the box is 0.3 here. The
    // viscosity is compared without conversion because the row and the table use the same unit.
    const frametest::FluidTable meg("brines/MEG.csv");
    const double rho = meg.at("T", 20, "rho", "concentration", 0.3),
                 mu = meg.at("T", 20, "mu", "concentration", 0.3);
    QVERIFY2(std::abs(row.sngDensity - rho) < 1e-4 * rho, qPrintable(QString::number(row.sngDensity)));
    QVERIFY2(std::abs(row.sngViscosity - mu) < 1e-3 * mu, qPrintable(QString::number(row.sngViscosity)));
    QCOMPARE(row.points(), size_t(1));
    frametest::SaveScreenshot(w, "brine_dp_glycol");
}

// Add keeps the calculated row for a later comparison, and Show lists the kept rows together. The
// first half proves that a change of model empties what was kept, the second that two runs of one
// model are shown side by side.
void FCondBrineDPTest::addAndShow() {
    Filled f("QB", "QB 219-15");
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    // isHidden is used and not isVisible, which would be false as long as the window itself is not
    // on the screen.
    QVERIFY(!w->findChild<QWidget*>("fraMore")->isHidden());
    f.range("0.5", "1.5", "0.5");  // 3 points
    w->cmdCalculate_Click();
    w->cmdAdd_Click();
    Choose(w, "cboModel", "QB 273-25");
    f.range("0.5", "2.5", "0.5");  // 5 points
    w->cmdCalculate_Click();
    w->cmdAdd_Click();
    QCOMPARE(w->KeptRows().size(), size_t(1));  // the model change emptied the collection
    Choose(w, "cboModel", "QB 219-15");
    f.range("0.5", "1.5", "0.5");
    w->cmdCalculate_Click();
    w->cmdAdd_Click();
    f.range("0.5", "2.5", "0.5");
    w->cmdCalculate_Click();
    w->cmdAdd_Click();
    // The model was changed once more, which emptied the collection again, so the two rows are the
    // 3-point and the 5-point run added since.
    QCOMPARE(w->KeptRows().size(), size_t(2));
    w->cmdShow_Click();
    QCOMPARE(w->ResultList()->rowCount(), 8);
    // After Show the collection holds a single row without a model name and no longer the rows
    // just shown.
    QCOMPARE(w->KeptRows().size(), size_t(1));
    QVERIFY(w->KeptRows()[0].sModel.empty());
    // Items are counted from 1 through the whole list, rows and points from 0. The first row has 3
    // points, so item 3 is its last one, item 4 the first point of the second row and item 8 its
    // fifth.
    const struct { int item, row, point; } cases[] = {{1, 0, 0}, {3, 0, 2}, {4, 1, 0}, {8, 1, 4}};
    for (const auto& c : cases) {
        int r = -1, p = -1;
        QVERIFY(w->GetRowAndPoint(c.item, r, p));
        QCOMPARE(r, c.row);
        QCOMPARE(p, c.point);
        // selectRow counts from 0, hence the - 1. The selection has to bring the details of that
        // very point into the boxes.
        w->ResultList()->selectRow(c.item - 1);
        const float v =
            w->ModelRows()[static_cast<size_t>(r)].sngPointValues[static_cast<size_t>(p)][dp::kTubeVelocity];
        QCOMPARE(Box(w, "txtVel2")->text(), Shown(v, "0.00"));
    }
    // A second Show does nothing.
    w->cmdShow_Click();
    QCOMPARE(w->ResultList()->rowCount(), 8);
    QCOMPARE(w->ModelRows().size(), size_t(2));
}

// After a calculation for a single model the window shows the tube's geometry. With chkMore
// ticked, the values in these boxes take the place of those from the database.
void FCondBrineDPTest::geometryBoxes() {
    Filled f("QB", "QB 219-15");
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    FCondBrineDP* w = f.w;
    auto* more = w->findChild<QCheckBox*>("chkMore");
    // There is no geometry to change before the first calculation.
    QVERIFY(!more->isEnabled());
    Box(w, "Text20")->setText("1");
    w->cmdCalculate_Click();
    const Model m = Models("QB", "2P", "CU", "QB 219-15").front();
    // The product is made in double and then narrowed to 32 bits, so that rounding to the pattern
    // starts from the same value as in the window.
    QCOMPARE(Box(w, "txtMore1")->text(), Shown(static_cast<float>(m.length * 1000), "0"));
    QCOMPARE(Box(w, "txtMore2")->text(), Shown(static_cast<float>(m.diameter * 1000), "0.00"));
    QVERIFY(more->isEnabled());
    Tick(w, "chkMore", true);
    // Written with the decimal mark of the user's locale, as the user would type it.
    Box(w, "txtMore2")->setText(QLocale().toString(12.5));
    w->cmdCalculate_Click();
    const auto& k = w->ModelRows().front().sngPointValues[0];
    // The box is in mm and the point in m: 12.5 becomes 0.0125. Both numbers are floats, so the
    // division is done in 32 bits.
    QCOMPARE(k[dp::kInnerDiameter], static_cast<float>(12.5f / 1000.0f));
    QCOMPARE(Box(w, "txtMore2")->text(), Shown(12.5f, "0.00"));
    // A box that is not a number stops Calculate with a type mismatch.
    Box(w, "txtMore3")->setText("x");
    f.program.sink.log.clear();
    w->cmdCalculate_Click();
    QVERIFY(f.program.sink.boxes().back().text.startsWith("Error 13"));
}

void FCondBrineDPTest::exportByteForByte() {
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    // Two models are left. With four velocities each this makes 8 data lines.
    QVERIFY(tooltest::Exec("DELETE FROM C_Models WHERE Series = 'QB' AND \"Index\" > 2"));
    f.range("0.5", "2", "0.5");
    f.w->cmdCalculate_Click();
    QCOMPARE(f.w->ModelRows().size(), size_t(2));
    // The expected file, written here field by field.
    const auto n = [](float v, const char* p) { return basic::Format(v, p); };
    // The curve's coefficients are written without a fixed pattern, and with a "." whatever the
    // locale.
    const auto g = [](float v) { return basic::SingleText(v); };
    const auto& info = frame::g.gtPgmInfo;
    std::string expected = info.sPgmName + " " + info.sPgmVersion + " - " + info.sPgmDate + "\r\n";
    // The line of column names; the line of units after it has the same number of columns. The
    // order fixes the order of the fields below, so a new column needs a change in all three
    // places.
    expected +=
        "BRINE,Temperature,Density,Viscosity,SERIES,MODEL,CFG,Flow rate,Velocity,Reynolds,Friction f,Corr "
        "f,DPtot,"
        "DPnozzleIN,DPnozzleOUT,DPtubeD,DPtubeC,DPbends,Nozzle/DPtot,TubeD/DPtot,Conc/"
        "DPtot,VnozzleIN,REnozzleIN,"
        "VnozzleOUT,REnozzleOUT,NP,NT,LT,SRatio,ID_TUBE,MATERIAL,DIbase,Fin "
        "height,Nstart,Elicity,FFenh,Fbend,Err,A,"
        "B,C,RC\r\n";
    expected +=
        "-,°C,kg/m3,cP,-,-,-,m3/h,m/s,-,-,-,kPa,kPa,kPa,kPa,kPa,kPa,%,%,%,m/s,-,m/"
        "s,-,-,-,mm,-,-,-,mm,mm,-,°deg,-,-,-,"
        "-,DP/(m/s),-,-\r\n";
    for (const tDPModelRow& r : f.w->ModelRows()) {
        for (size_t p = 0; p < r.points(); ++p) {
            const auto& k = r.sngPointValues[p];
            // A friction factor below 0.1 is written with an exponent, as 0.0065 gives 6.50E-03;
            // three decimals would leave it one digit.
            const std::string friction = k[3] < 0.1f ? "0.00E+00" : "0.000";
            expected += "Water," + n(20, "0.00") + "," + n(r.sngDensity, "0.00") + "," +
                        n(r.sngViscosity, "0.00") + ",QB," + r.sModel + ",2P," + n(k[0] * 3600, "0.000") +
                        "," + n(k[1], "0.000") + "," + n(k[2], "0") + "," + n(k[3], friction.c_str()) + "," +
                        n(k[20], "0.0000");
            // The total comes first in the file although it stands behind its five parts in the
            // point. The division turns Pa into kPa.
            for (size_t q : {13, 8, 9, 10, 11, 12}) expected += "," + n(k[q] / 1000, "0.000");
            for (size_t q : {14, 15, 16}) expected += "," + n(k[q], "0.00");
            expected +=
                "," + n(k[4], "0.000") + "," + n(k[5], "0") + "," + n(k[6], "0.000") + "," + n(k[7], "0");
            expected += "," + n(k[17], "0.0") + "," + n(k[18], "0.0") + "," + n(k[19] * 1000, "0.0");
            // The fixed texts are the values of the two sample models and of good points: area
            // ratio, ID_TUBE, material, a tube without fins, the factors 1.00 and 1.50, and status
            // 0. With other models these would have to come from the data.
            expected += ",0.500,2.00,CU," + n(k[23] * 1000, "0.000") + ",0.000,0.000,0.000,1.00,1.50,0";
            // The file lists a, b and c first and the quality of the fit last, while the array
            // begins with the quality.
            expected += "," + g(r.sngCurve[1]) + "," + g(r.sngCurve[2]) + "," + g(r.sngCurve[3]) + "," +
                        g(r.sngCurve[0]) + "\r\n";
        }
    }
    std::filesystem::create_directories(frame::g.gsAppPath + "jobs");
    const std::string path = frame::g.gsAppPath + "jobs/dp.csv";
    QVERIFY(f.w->ExportTo(path));
    QCOMPARE(QString::fromStdString(ReadAll(path)), QString::fromStdString(expected));
    // Three heading lines and 2 * 4 data lines. The check is on the expected text, so an empty
    // loop above cannot make the comparison pass unnoticed.
    QCOMPARE(std::count(expected.begin(), expected.end(), '\n'), 11L);
    // The same bytes under a "," locale.
    const QLocale before;
    // Both sources of a decimal mark are switched to a comma: Qt's default locale and the
    // program's own separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string separator = frame::g.gsDecimalSeparator;
    frame::g.gsDecimalSeparator = ",";
    // The result is kept and checked after the two settings are back in place. QVERIFY leaves the
    // function when it fails and would hand the German settings on to the tests that follow.
    const bool written = f.w->ExportTo(path);
    QLocale::setDefault(before);
    frame::g.gsDecimalSeparator = separator;
    QVERIFY(written);
    QVERIFY(ReadAll(path) == expected);
}

void FCondBrineDPTest::readOnlyTarget() {
    Filled f;
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    Box(f.w, "Text20")->setText("1");
    f.w->cmdCalculate_Click();
    std::filesystem::create_directories(frame::g.gsAppPath + "jobs");
    const std::string path = frame::g.gsAppPath + "jobs/old.csv";
    { std::ofstream(path) << "old"; }
    // This replaces all rights of the file, so not even its owner may write to it. A process
    // running as root is not bound by these rights, and the export would then not be refused.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    f.program.sink.log.clear();
    QVERIFY(!f.w->ExportTo(path));
    // The rights are given back before the checks that can end the test, so that a later run can
    // write the file again.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    // A failed export has to leave the old content as it was and must not cut the file to nothing.
    QCOMPARE(ReadAll(path), std::string("old"));
    QVERIFY(f.program.sink.boxes().back().text.startsWith("Error 75"));
    // The message names the routine of the Save button even though the test calls ExportTo itself.
    QVERIFY(f.program.sink.boxes().back().text.contains("ROUTINE: cmdSave_Click"));
}

void FCondBrineDPTest::failedLoad() {
    tooltest::ToolProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    // The program starts normally and then gets a folder that does not exist, so the failure falls
    // into the loading of the window and not into ToolProgram.
    frame::RegisterDevelopmentProgramFolder("/no/such/folder/");
    program.sink.log.clear();
    auto* w = program.open<FCondBrineDP>(kItem);
    QVERIFY(w);
    // A load that fails still has to end the loading state. The window stays open and can answer
    // the user.
    QVERIFY(!w->Loading());
    QVERIFY(!program.sink.boxes().empty());
    const QString loadMessage = program.sink.boxes().front().text;
    program.sink.log.clear();
    w->cmdCalculate_Click();
    QCOMPARE(program.sink.boxes().size(), size_t(1));
    // Calculate reports the same cause as the load. The first two lines are compared; the lines
    // after them may name a different routine.
    QCOMPARE(program.sink.boxes()[0].text.section("\r\n", 0, 1), loadMessage.section("\r\n", 0, 1));
}

void FCondBrineDPTest::screenshot() {
    Filled f("QB", "QB 219-15");
    if (!f.ready) QFAIL("the build's program data and product databases are not laid out");
    f.range("0.5", "2.5", "0.5");
    f.w->cmdCalculate_Click();
    // The third line, 1.5 m/s, is selected so that the picture shows the detail boxes for a point
    // in the middle of the range.
    f.w->ResultList()->selectRow(2);
    frametest::SaveScreenshot(f.w, "f_cond_brine_dp");
}

// Makes the application object and runs the slots. The class with its Q_OBJECT stands in this
// source file, so the output of moc has to be included below it.
QTEST_MAIN(FCondBrineDPTest)
#include "f_cond_brine_dp_test.moc"
