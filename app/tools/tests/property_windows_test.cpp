// The three property windows opened from the main window's menu on the build's data and modules:
// refrigerant and brine properties against the fluid tables of the source tree (converted with
// published unit factors written here), the checks of the inputs, the unit changes, the clearing
// of results and the brine window's fluid choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "property_support.h"
#include "tools/f_brine_pp.h"
#include "tools/f_cond_rpp.h"
#include "tools/f_evap_rpp.h"
#include "tools/property_calcs.h"

using frame::g;
using namespace proptest;

namespace {

constexpr int kSI = 0;
constexpr int kUS = 2;

// Published factors: 1 bar = 1E5 Pa, 1 psi = 6894.757 Pa, 1 Btu/lb = 2326 J/kg,
// 1 lb/ft3 = 16.01846 kg/m3, 1 Btu/(lb F) = 4186.8 J/(kg K), 1 Btu/(h ft F) = 1.730735 W/(m K),
// 1 lb/(ft h) = 0.0004133789 Pa s, T(F) = 1.8 T(C) + 32.
enum class Q { T, h, rho, cp, k, mu, p, dT };
struct Unit {
    double factor;
    const char* label;
};
Unit UnitOf(Q q, int system) {
    const bool us = system == kUS;
    switch (q) {
        case Q::T:
            return {1, us ? "°F" : "°C"};
        case Q::dT:
            return {us ? 1 / 1.8 : 1.0, us ? "°F" : "K"};
        case Q::h:
            return {us ? 2326.0 : 1000.0, us ? "Btu/lb" : "kJ/kg"};
        case Q::rho:
            return {us ? 16.01846 : 1.0, us ? "lb/ft³" : "kg/m³"};
        case Q::cp:
            return {us ? 4186.8 : 1000.0, us ? "Btu/(lb·°F)" : "kJ/(kg·K)"};
        case Q::k:
            return {us ? 1.730735 : 1.0, us ? "Btu/(h·ft·°F)" : "W/(m·K)"};
        case Q::mu:
            return {us ? 0.0004133789 : 0.001, us ? "lb/(ft·h)" : "mPa·s"};
        case Q::p:
            return {us ? 6894.757 : 100000.0, us ? "psi" : "bar"};
    }
    return {1, ""};
}
// A value in the modules' units (SI base units, degrees C) as the unit system shows it.
double Shown(Q q, double value, int system) {
    if (q == Q::T) return system == kUS ? value * 1.8 + 32 : value;
    return value / UnitOf(q, system).factor;
}

const Q kRows[6] = {Q::T, Q::h, Q::rho, Q::cp, Q::k, Q::mu};
const char* const kSatColumns[6] = {"", "h_", "rho_", "cp_", "k_", "mu_"};
const char* const kGridColumns[6] = {"T", "h", "rho", "cp", "k", "mu"};
double Tolerance(Q q) {
    return q == Q::h || q == Q::rho || q == Q::p ? 0.0005 : 0.005;
}
// Table viscosities are in mPa s, the modules' in Pa s.
double ModuleValue(Q q, double tableValue) {
    return q == Q::mu ? tableValue / 1000 : tableValue;
}

QString Why(const QString& box, const QString& text, double expected) {
    return QString("%1 shows %2, expected %3").arg(box, text).arg(expected, 0, 'g', 9);
}

}  // namespace

class PropertyWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void condensingAgainstTables_data();
    void condensingAgainstTables();
    void condensingAboveCriticalPoint();
    void condensingSubcoolingBeyondTheLiquidTable();
    void evaporatingInletQuality();
    void evaporatingModesAgree();
    void evaporatingApproach_data();
    void evaporatingApproach();
    void evaporatingPressureBelowTheTables_data();
    void evaporatingPressureBelowTheTables();
    void evaporatingLiquidAboveItsBubblePoint_data();
    void evaporatingLiquidAboveItsBubblePoint();
    void brineAgainstTables_data();
    void brineAgainstTables();
    void brineBelowFreezingPoint();
    void brineChoice_data();
    void brineChoice();
    void unitsRoundTrip_data();
    void unitsRoundTrip();
    void typingClearsResults();
    void twoWindowsAreIndependent();
    void decimalMarks();
    void withoutModule();
    void screenshots();
};

// R134a and R407C condensing at 40 C dew with 70 C vapour and 5 K subcooling: pressures, the four
// states, latent heat and glide against the tables, in SI and in US units.
void PropertyWindowsTest::condensingAgainstTables_data() {
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<int>("system");
    for (const char* fluid : {"R134a", "R407C"})
        for (int system : {kSI, kUS})
            QTest::addRow("%s %s", fluid, system == kSI ? "SI" : "US") << QString(fluid) << system;
}

void PropertyWindowsTest::condensingAgainstTables() {
    QFETCH(QString, fluid);
    QFETCH(int, system);
    ToolProgram program(system);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    QVERIFY(w);
    QVERIFY(Choose(w, "cboRef", fluid));
    QCOMPARE(w->windowTitle(), fluid + " (condensing): physical properties");
    const double vapour = 70, dew = 40, subcooling = 5;
    QVERIFY(Type(w, "txtIN0", QString::number(Shown(Q::T, vapour, system))));
    QVERIFY(Type(w, "txtIN1", QString::number(Shown(Q::T, dew, system))));
    QVERIFY(Type(w, "txtIN2", QString::number(Shown(Q::dT, subcooling, system))));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));

    const std::string f = fluid.toStdString();
    const double pDew = Saturation(f, dew, "p_dew");
    const double bubble = SaturationTemperature(f, pDew, "p_bubble");
    auto check = [&](const QString& box, Q q, double moduleValue) {
        const QString text = Text(w, box);
        QVERIFY2(Shows(text, Shown(q, moduleValue, system), q == Q::T ? 0 : Tolerance(q)),
                 qPrintable(Why(box, text, Shown(q, moduleValue, system))));
    };
    check("txtGen0", Q::p, pDew);
    QCOMPARE(Label(w, "LabUMgen0"), QString(UnitOf(Q::p, system).label));
    if (fluid == "R134a") {
        const double latent = Saturation(f, dew, "h_vap") - Saturation(f, dew, "h_liq");
        QVERIFY2(Shows(Text(w, "txtGen4"), Shown(Q::h, latent, system), 0.0005),
                 qPrintable(Why("txtGen4", Text(w, "txtGen4"), Shown(Q::h, latent, system))));
        QVERIFY(std::fabs(bubble - dew) < 0.01);
    } else {
        // The glide of the blend: dew minus bubble temperature at the dew pressure.
        const QString glide = Text(w, "txtGen2");
        QVERIFY2(Shows(glide, (dew - bubble) * (system == kUS ? 1.8 : 1), 0.005),
                 qPrintable(Why("txtGen2", glide, dew - bubble)));
    }
    for (size_t r = 0; r < 6; ++r) {
        const Q q = kRows[r];
        QCOMPARE(Label(w, QString("LabUMout%1").arg(r)), QString(UnitOf(q, system).label));
        const std::string sat = kSatColumns[r];
        // Saturated vapour at the dew point and liquid at the bubble point.
        check(QString("txtDew%1").arg(r), q, r == 0 ? dew : ModuleValue(q, Saturation(f, dew, sat + "vap")));
        check(QString("txtBub%1").arg(r), q,
              r == 0 ? bubble : ModuleValue(q, Saturation(f, bubble, sat + "liq")));
        // Superheated vapour at the inlet temperature and the dew pressure.
        check(QString("txtVap%1").arg(r), q,
              r == 0 ? vapour : ModuleValue(q, SinglePhase(f, "vap", pDew, vapour, kGridColumns[r])));
        // Subcooled liquid at the outlet (the pure fluid: at the condensing pressure).
        if (fluid == "R134a")
            check(QString("txtLiq%1").arg(r), q,
                  r == 0 ? bubble - subcooling
                         : ModuleValue(q, SinglePhase(f, "liq", pDew, bubble - subcooling, kGridColumns[r])));
    }
}

// The condensing-properties window of `fluid`, its vapour inlet, dew and subcooling typed.
void TypeCondensing(ToolProgram& program, const QString& fluid, const QString& vapour, const QString& dew,
                    const QString& subcooling, tools::FCondRPP*& w) {
    w = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    QVERIFY(w && Choose(w, "cboRef", fluid));
    for (const auto& [box, text] :
         {std::pair{"txtIN0", vapour}, std::pair{"txtIN1", dew}, std::pair{"txtIN2", subcooling}})
        QVERIFY(Type(w, box, text));
}

// Carbon dioxide condensing at 35 C lies above its critical point: the module's blocking warning
// W5830 is shown translated and no result is shown.
void PropertyWindowsTest::condensingAboveCriticalPoint() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    g.gtCondRefrigerants.push_back({"R744", 5075, 0, 0, 0});
    tools::FCondRPP* w = nullptr;
    TypeCondensing(program, "R744", "60", "35", "3", w);
    if (QTest::currentTestFailed()) return;
    w->cmdCalculate_Click();
    QVERIFY(!w->Calculated());
    const QString message = frametest::LastBox(program.sink);
    // The critical temperature of carbon dioxide is 30.98 C (R744.info: T_crit=30.9782).
    QVERIFY2(message.startsWith(
                 "[W5830]Condensing temperature 35 °C is at or above the critical temperature 30.98 °C."),
             qPrintable(message));
    for (const char* column : {"txtLiq", "txtBub", "txtDew", "txtVap", "txtGen"})
        for (int r = 0; r < 6; ++r) QCOMPARE(Text(w, QString("%1%2").arg(column).arg(r)), QString());
}

// R134a condensing at -60 C: its liquid table starts at -70 C (the saturation table's first row), so a
// subcooling of 15 K takes the liquid beyond it.  Refused in the window's words with the largest
// subcooling held, 10 K written towards the held side within one shown step, never the module's
// item; the subcooling's box keeps the focus, and the subcooling named calculates.
void PropertyWindowsTest::condensingSubcoolingBeyondTheLiquidTable() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    tools::FCondRPP* w = nullptr;
    TypeCondensing(program, "R134a", "-50", "-60", "15", w);
    if (QTest::currentTestFailed()) return;
    w->cmdCalculate_Click();
    QVERIFY(!w->Calculated());
    const QString said = frametest::LastBox(program.sink);
    const QRegularExpression text(
        "^The subcooling 15(\\.0+)? K is above the highest subcooling at which the "
        "fluid library holds the refrigerant's liquid at the dew temperature entered, "
        "(\\S+) K: change the input data!$");
    const QRegularExpressionMatch m = text.match(said);
    QVERIFY2(m.hasMatch(), qPrintable(said));
    const double named = m.captured(2).toDouble();
    const double coldest = Saturation("R134a", -70, "T");
    QVERIFY2(named <= -60 - coldest && named >= -60 - coldest - 0.01, qPrintable(said));
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->findChild<QLineEdit*>("txtIN2")));
    QVERIFY(Type(w, "txtIN2", m.captured(2)));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
}

// The inlet quality after the expansion of R134a liquid at 35 C (40 C bubble, 5 K subcooling) to
// 0 C dew, from the table enthalpies by hand.
void PropertyWindowsTest::evaporatingInletQuality() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FEvapRPP>("mnuApplicationEvapPP");
    QVERIFY(w);
    QVERIFY(Choose(w, "cboRef", "R134a"));
    QCOMPARE(w->windowTitle(), QString("R134a (evaporating): physical properties"));
    for (auto [box, text] :
         {std::pair{"txtIN0", "40"}, {"txtIN1", "5"}, {"txtIN2", "0"}, {"txtIN3", "5"}, {"txtIN4", "0"}})
        QVERIFY(Type(w, box, text));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    const double hIn = SinglePhase("R134a", "liq", Saturation("R134a", 40, "p_bubble"), 35, "h");
    const double hLiq = Saturation("R134a", 0, "h_liq"), hVap = Saturation("R134a", 0, "h_vap");
    const double xi = (hIn - hLiq) / (hVap - hLiq);
    QVERIFY2(Shows(Text(w, "txtRin1"), xi, 0.001), qPrintable(Why("xi", Text(w, "txtRin1"), xi)));
    QCOMPARE(Text(w, "txtRin1").size(), 6);  // four decimals
    QVERIFY2(Shows(Text(w, "txtRin0"), hIn / 1000, 0.0005),
             qPrintable(Why("hi", Text(w, "txtRin0"), hIn / 1000)));
    QVERIFY(Shows(Text(w, "txtRin3"), Saturation("R134a", 0, "p_dew") / 1e5, 0.0005));
    QVERIFY(Shows(Text(w, "txtDew0"), 0, 0));
    QVERIFY(Shows(Text(w, "txtVap0"), 5, 0));
    // The inlet liquid shows no temperature and enthalpy.
    QCOMPARE(Text(w, "txtBub0"), QString());
    QCOMPARE(Text(w, "txtBub1"), QString());
    QVERIFY(!Text(w, "txtBub2").isEmpty());
}

// The liquid given by the condensing pressure p_sat(40 C) and 35 C gives what 40 C bubble and
// 5 K subcooling give.
void PropertyWindowsTest::evaporatingModesAgree() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FEvapRPP>("mnuApplicationEvapPP");
    QVERIFY(Choose(w, "cboRef", "R134a"));
    const QStringList common{"txtIN2", "txtIN3", "txtIN4"};
    const QStringList values{"-5", "6", "0,2"};
    auto results = [&] {
        QStringList texts;
        for (const char* column : {"txtBub", "txtDew", "txtVap"})
            for (int r = 0; r < 6; ++r) texts << Text(w, QString("%1%2").arg(column).arg(r));
        for (int r = 0; r < 4; ++r) texts << Text(w, QString("txtRin%1").arg(r));
        return texts;
    };
    QVERIFY(Type(w, "txtIN0", "40"));
    QVERIFY(Type(w, "txtIN1", "5"));
    for (int i = 0; i < 3; ++i) QVERIFY(Type(w, common[i].toLatin1(), values[i]));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    const QStringList byTemperature = results();

    QVERIFY(Choose(w, "cboIN", "Pcond"));
    QCOMPARE(Text(w, "txtIN0"), QString());
    QCOMPARE(Label(w, "labIN1"), QString("Tliq"));
    QCOMPARE(Label(w, "LabUMin0"), QString("bar"));
    QVERIFY(!w->Calculated());
    const double pCond = Saturation("R134a", 40, "p_bubble") / 1e5;
    QVERIFY(Type(w, "txtIN0", QString::number(pCond, 'f', 5)));
    QVERIFY(Type(w, "txtIN1", "35"));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    const QStringList byPressure = results();
    for (int i = 0; i < byTemperature.size(); ++i)
        QVERIFY2(byTemperature[i] == byPressure[i] ||
                     std::fabs(ShownValue(byTemperature[i]) - ShownValue(byPressure[i])) <=
                         2 * HalfLastDigit(byTemperature[i]) * 1.0001,
                 qPrintable(QString("%1: %2 / %3").arg(i).arg(byTemperature[i], byPressure[i])));
}

// The liquid must be more than 5 K above the dew temperature: exactly 5 K (9 F) is refused with
// the message naming the limit, a hundredth more passes; in both input modes.
void PropertyWindowsTest::evaporatingApproach_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("pressureMode");
    QTest::addColumn<QString>("box0");
    QTest::addColumn<QString>("box1");
    QTest::addColumn<QString>("dew");
    QTest::addColumn<QString>("refusal");
    const QString suffix = "; increase the cond. temperature or decrease the subcooling level!";
    QTest::newRow("C exactly") << kSI << false << "40"
                               << "5"
                               << "30"
                               << "The temperature of subcooled liquid must be higher than 35 °C" + suffix;
    QTest::newRow("C above") << kSI << false << "40"
                             << "5"
                             << "29.99" << QString();
    QTest::newRow("F exactly") << kUS << false << "104"
                               << "9"
                               << "86"
                               << "The temperature of subcooled liquid must be higher than 95 °F" + suffix;
    QTest::newRow("F above") << kUS << false << "104"
                             << "9"
                             << "85.99" << QString();
    QTest::newRow("C pressure exactly") << kSI << true << "10"
                                        << "35"
                                        << "30"
                                        << "The temperature of subcooled liquid must be higher than 35 °C";
    QTest::newRow("C pressure above") << kSI << true << "10"
                                      << "35"
                                      << "29.99" << QString();
    QTest::newRow("F pressure exactly") << kUS << true << "150"
                                        << "95"
                                        << "86"
                                        << "The temperature of subcooled liquid must be higher than 95 °F";
    QTest::newRow("F pressure above") << kUS << true << "150"
                                      << "95"
                                      << "85.99" << QString();
}

void PropertyWindowsTest::evaporatingApproach() {
    QFETCH(int, system);
    QFETCH(bool, pressureMode);
    QFETCH(QString, box0);
    QFETCH(QString, box1);
    QFETCH(QString, dew);
    QFETCH(QString, refusal);
    ToolProgram program(system);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FEvapRPP>("mnuApplicationEvapPP");
    QVERIFY(Choose(w, "cboRef", "R134a"));
    if (pressureMode) QVERIFY(Choose(w, "cboIN", "Pcond"));
    QVERIFY(Type(w, "txtIN0", box0));
    QVERIFY(Type(w, "txtIN1", box1));
    QVERIFY(Type(w, "txtIN2", dew));
    QVERIFY(Type(w, "txtIN3", "5"));
    QVERIFY(Type(w, "txtIN4", "0"));
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    if (refusal.isEmpty()) {
        QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    } else {
        QVERIFY(!w->Calculated());
        QCOMPARE(program.sink.boxes().size(), shown + 1);
        QCOMPARE(frametest::LastBox(program.sink), refusal);
    }
}

// The evaporating-properties window of R134a in the pressure mode, its condensing pressure, liquid and
// dew typed in the program's unit system, superheating 5 and no pressure drop.
void TypeInPressureMode(ToolProgram& program, const QString& pressure, const QString& liquid,
                        const QString& dew, tools::FEvapRPP*& w, const QString& fluid = "R134a") {
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    w = program.open<tools::FEvapRPP>("mnuApplicationEvapPP");
    QVERIFY(w && Choose(w, "cboRef", fluid) && Choose(w, "cboIN", "Pcond"));
    const std::pair<const char*, QString> typed[] = {
        {"txtIN0", pressure}, {"txtIN1", liquid}, {"txtIN2", dew}, {"txtIN3", "5"}, {"txtIN4", "0"}};
    for (const auto& [box, text] : typed) QVERIFY(Type(w, box, text));
}

// A condensing pressure below the refrigerant's tables is refused naming the lowest pressure at which
// the library holds the saturated liquid, never the library's error: R134a's saturation table starts
// at -70 C with 7981.36 Pa (0.0798 bar, 1.158 psi); the limit is written towards the held side within
// one shown step of the table's, in the unit shown, and the box refused keeps the focus.
void PropertyWindowsTest::evaporatingPressureBelowTheTables_data() {
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("lowest");  // in the unit shown
    QTest::addColumn<double>("step");
    const double lowest = Saturation("R134a", -70, "p_bubble");
    // "7.99E-02" bar moves by its mantissa's last digit, 0.0001 bar; "1.16" psi by 0.01 psi.
    QTest::newRow("0.05 bar") << "R134a" << kSI << "0.05"
                              << "bar" << lowest / 1e5 << 0.0001;
    QTest::newRow("0 bar") << "R134a" << kSI << "0"
                           << "bar" << lowest / 1e5 << 0.0001;
    QTest::newRow("0.5 psi") << "R134a" << kUS << "0.5"
                             << "psi" << lowest / 6894.757 << 0.01;
    // Ethylene, whose critical point (9.2 C) lies below a room temperature: the search for its lowest
    // pressure starts from a colder saturation; its table starts at -120 C, 34,740.94 Pa.
    QTest::newRow("R1150 0.1 bar") << "R1150" << kSI << "0.1"
                                   << "bar" << Saturation("R1150", -120, "p_bubble") / 1e5 << 0.001;
}

void PropertyWindowsTest::evaporatingPressureBelowTheTables() {
    QFETCH(QString, fluid);
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(QString, unit);
    QFETCH(double, lowest);
    QFETCH(double, step);
    ToolProgram program(system);
    const bool us = system == kUS;
    tools::FEvapRPP* w = nullptr;
    if (fluid == "R1150" && std::none_of(g.gtEvapRefrigerants.begin(), g.gtEvapRefrigerants.end(),
                                         [](const frame::tFluidEntry& e) { return e.sName == "R1150"; }))
        g.gtEvapRefrigerants.push_back({"R1150", 63, 0, 0, 0});
    TypeInPressureMode(program, typed, us ? "95" : (fluid == "R1150" ? "-100" : "35"),
                       us ? "23" : (fluid == "R1150" ? "-110" : "-5"), w, fluid);
    if (QTest::currentTestFailed()) return;
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    QVERIFY(!w->Calculated());
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    const QString said = frametest::LastBox(program.sink);
    const QRegularExpression text("^The condensing pressure (\\S+) " + unit +
                                  " is below the lowest pressure at which the fluid library holds the "
                                  "refrigerant's saturated liquid, (\\S+) " +
                                  unit + ": change the input data!$");
    const QRegularExpressionMatch m = text.match(said);
    QVERIFY2(m.hasMatch(), qPrintable(said));
    QCOMPARE(m.captured(1).toDouble(), typed.toDouble());
    const double named = m.captured(2).toDouble();
    QVERIFY2(named >= lowest && named <= lowest + step, qPrintable(said));
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->findChild<QLineEdit*>("txtIN0")));
}

// In the pressure mode a liquid above its bubble temperature at the condensing pressure is no
// subcooled liquid: refused naming both, the liquid's box keeping the focus, never the module's
// subcooling below 0 nor a liquid state the library lacks.  R134a at 10 bar (its dew and bubble line,
// one pure fluid: 39.39 C from the saturation table between its rows) with liquid at 45 C; at the
// bubble temperature the liquid is saturated, and just below it subcooled: both calculate.
void PropertyWindowsTest::evaporatingLiquidAboveItsBubblePoint_data() {
    QTest::addColumn<QString>("liquid");
    QTest::addColumn<bool>("refused");
    QTest::newRow("45 C") << "45" << true;
    QTest::newRow("39.5 C") << "39.5" << true;
    QTest::newRow("39.3 C") << "39.3" << false;
}

void PropertyWindowsTest::evaporatingLiquidAboveItsBubblePoint() {
    QFETCH(QString, liquid);
    QFETCH(bool, refused);
    ToolProgram program(kSI);
    tools::FEvapRPP* w = nullptr;
    TypeInPressureMode(program, "10", liquid, "-5", w);
    if (QTest::currentTestFailed()) return;
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    if (!refused) {
        QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
        return;
    }
    QVERIFY(!w->Calculated());
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    const QString said = frametest::LastBox(program.sink);
    const QRegularExpression text(
        "^The temperature of subcooled liquid (\\S+) °C is above its bubble temperature "
        "at the condensing pressure, (\\S+) °C: change the input data!$");
    const QRegularExpressionMatch m = text.match(said);
    QVERIFY2(m.hasMatch(), qPrintable(said));
    QCOMPARE(m.captured(1).toDouble(), liquid.toDouble());
    const double bubble = SaturationTemperature("R134a", 1e6, "p_bubble");
    QVERIFY2(std::fabs(m.captured(2).toDouble() - bubble) <= 0.0051, qPrintable(said));
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->findChild<QLineEdit*>("txtIN1")));
}

// Water and ethylene glycol 30 % from 12 to 7 C against the brine tables at 9.5 C, sea water of the
// condenser application as water; the kinematic viscosity as mu / rho x 1E6 by hand.
void PropertyWindowsTest::brineAgainstTables_data() {
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("table");
    QTest::addColumn<double>("fraction");
    QTest::newRow("water") << "Evaporator/HP"
                           << "Water" << QString() << "Water" << 0.0;
    QTest::newRow("MEG 30") << "Evaporator/HP"
                            << "Ethylene glycol"
                            << "30"
                            << "MEG" << 0.3;
    QTest::newRow("sea water") << "Condenser"
                               << "Sea water" << QString() << "Water" << 0.0;
}

void PropertyWindowsTest::brineAgainstTables() {
    QFETCH(QString, application);
    QFETCH(QString, fluid);
    QFETCH(QString, concentration);
    QFETCH(QString, table);
    QFETCH(double, fraction);
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
    QVERIFY(w);
    QVERIFY(Choose(w, "cboApp", application));
    QVERIFY(Choose(w, "cboBrine", fluid));
    QCOMPARE(w->windowTitle(), fluid + " : physical properties");
    QCOMPARE(w->findChild<QLineEdit*>("txtConc")->isEnabled(), !concentration.isEmpty());
    if (!concentration.isEmpty()) QVERIFY(Type(w, "txtConc", concentration));
    QVERIFY(Type(w, "txtIN0", "12"));
    QVERIFY(Type(w, "txtIN1", "7"));
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    const std::string t = table.toStdString();
    const double T = 9.5;
    const double rho = Brine(t, fraction, T, "rho"), mu = Brine(t, fraction, T, "mu") / 1000;
    struct Cell {
        const char* box;
        double expected;
        double tolerance;
    };
    const Cell cells[] = {{"txtRes0", rho, 0.0005},
                          {"txtRes1", Brine(t, fraction, T, "cp") / 1000, 0.005},
                          {"txtRes2", Brine(t, fraction, T, "k"), 0.005},
                          {"txtRes3", mu * 1000, 0.005},
                          {"txtRes5", T, 0},
                          {"txtKin", mu / rho * 1e6, 0.005}};
    for (const Cell& c : cells)
        QVERIFY2(Shows(Text(w, c.box), c.expected, c.tolerance),
                 qPrintable(Why(c.box, Text(w, c.box), c.expected)));
    const double freezing = Brine(t, fraction, T, "T_freeze");
    QVERIFY2(
        Shows(Text(w, "txtRes4"), freezing, 0) || std::fabs(ShownValue(Text(w, "txtRes4")) - freezing) < 0.01,
        qPrintable(Text(w, "txtRes4")));
    // The mean box stays empty; the mean is shown among the results.
    QCOMPARE(Text(w, "txtIN2"), QString());
}

// A mean temperature below the fluid's freezing point: the warning, the boxes left empty, and the
// result shown at the next change of units.
void PropertyWindowsTest::brineBelowFreezingPoint() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    StandInModule::brine = {1050.0f, 3500.0f, 0.45f, 0.004f, -10.0f};
    StandIn<tools::FBrinePP> w;
    QVERIFY(Type(&w, "txtIN2", "-12"));
    w.cmdCalculate_Click();
    QCOMPARE(
        frametest::LastBox(program.sink),
        QString(
            "The mean temperature is lower than the freezing point (-10.00 °C): results are not reliable!"));
    QCOMPARE(Text(&w, "txtRes0"), QString());
    QCOMPARE(Text(&w, "txtRes4"), QString());
    g.giUnitSystem = kUS;
    w.UpdateUnits(kSI, kUS);
    QVERIFY(Shows(Text(&w, "txtRes4"), 14, 0));
    QVERIFY(Shows(Text(&w, "txtRes5"), -12 * 1.8 + 32, 0));
    QVERIFY(Shows(Text(&w, "txtKin"), 0.004 / 1050 * 1e6, 0.001));
}

// The fluid chosen in the brine window's list: a user-defined fluid (and steam in the tube-side
// oil list) moves the choice once; a missing or excluded target gives the first selectable entry.
void PropertyWindowsTest::brineChoice_data() {
    QTest::addColumn<QList<float>>("codes");
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chosen");
    using L = QList<float>;
    QTest::newRow("plain entry") << L{1, 14, 9999} << 1 << 1 << 1;
    QTest::newRow("user fluid: next") << L{1, 9999, 14} << 0 << 1 << 2;
    QTest::newRow("user fluid last: first") << L{1, 14, 9999} << 1 << 2 << 0;
    QTest::newRow("user fluid, next user fluid: first") << L{9999, 9999, 14} << 2 << 0 << 2;
    QTest::newRow("tube side steam: entry 3") << L{46, 30, 31, 32} << 3 << 0 << 3;
    QTest::newRow("tube side user fluid: entry 3") << L{30, 9999, 31, 32} << 3 << 1 << 3;
    QTest::newRow("tube side entry 3 missing") << L{46, 30, 31} << 3 << 0 << 1;
    QTest::newRow("tube side entry 3 excluded") << L{9999, 30, 31, 46} << 3 << 0 << 1;
    QTest::newRow("shell side steam is a fluid") << L{46, 9999} << 2 << 0 << 0;
    QTest::newRow("nothing selectable") << L{9999, 9999} << 0 << 0 << -1;
    QTest::newRow("empty list") << L{} << 1 << -1 << -1;
}

void PropertyWindowsTest::brineChoice() {
    QFETCH(QList<float>, codes);
    QFETCH(int, application);
    QFETCH(int, index);
    QFETCH(int, chosen);
    std::vector<frame::tFluidEntry> fluids;
    for (float code : codes) fluids.push_back({"fluid", code, 0, 0, 0});
    QCOMPARE(tools::SelectableFluid(fluids, application, index), chosen);
}

// SI to US and back gives the same texts, from the stored values, for every window.
void PropertyWindowsTest::unitsRoundTrip_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("condensing") << "mnuApplicationCondPP";
    QTest::newRow("evaporating") << "mnuApplicationEvapPP";
    QTest::newRow("brine") << "mnuApplicationBrinePP";
}

void PropertyWindowsTest::unitsRoundTrip() {
    QFETCH(QString, item);
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::PropertyWindow>(item.toLatin1());
    QVERIFY(w);
    if (item == "mnuApplicationBrinePP") {
        QVERIFY(Type(w, "txtIN0", "12.3"));
        QVERIFY(Type(w, "txtIN1", "7,1"));
    } else if (item == "mnuApplicationCondPP") {
        for (auto [box, text] : {std::pair{"txtIN0", "71.3"}, {"txtIN1", "40.1"}, {"txtIN2", "4.7"}})
            QVERIFY(Type(w, box, text));
    } else {
        for (auto [box, text] : {std::pair{"txtIN0", "45.5"},
                                 {"txtIN1", "3.3"},
                                 {"txtIN2", "-2.2"},
                                 {"txtIN3", "6.1"},
                                 {"txtIN4", "0.2"}})
            QVERIFY(Type(w, box, text));
    }
    w->cmdCalculate_Click();
    QVERIFY2(w->Calculated(), qPrintable(frametest::LastBox(program.sink)));
    auto texts = [&] {
        QStringList all;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) all << box->objectName() + "=" + box->text();
        for (QLabel* label : w->findChildren<QLabel*>()) all << label->objectName() + "=" + label->text();
        return all;
    };
    w->UpdateUnits(kSI, kSI);
    const QStringList si = texts();
    g.giUnitSystem = kUS;
    w->UpdateUnits(kSI, kUS);
    const QStringList us = texts();
    QVERIFY(w->Calculated());
    QVERIFY(si != us);
    g.giUnitSystem = kSI;
    w->UpdateUnits(kUS, kSI);
    QCOMPARE(texts(), si);
}

// Typing in an input box empties every result box; a unit change keeps them; an empty box stays
// empty across a unit change and keeps its stored value.
void PropertyWindowsTest::typingClearsResults() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* w = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    QVERIFY(Type(w, "txtIN0", "70"));
    QVERIFY(Type(w, "txtIN1", "40"));
    QVERIFY(Type(w, "txtIN2", "5"));
    w->cmdCalculate_Click();
    QVERIFY(w->Calculated());
    QVERIFY(!Text(w, "txtDew2").isEmpty());
    QVERIFY(Type(w, "txtIN2", ""));
    QVERIFY(!w->Calculated());
    QCOMPARE(Text(w, "txtDew2"), QString());
    QCOMPARE(Text(w, "txtGen0"), QString());
    QCOMPARE(w->sngDTsubc, 5.0f);  // the empty box keeps its value
    g.giUnitSystem = kUS;
    w->UpdateUnits(kSI, kUS);
    QCOMPARE(Text(w, "txtIN2"), QString());
    QCOMPARE(Text(w, "txtIN1"), QString("104.00"));
    QCOMPARE(Label(w, "LabUMin2"), QString("°F"));
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    QCOMPARE(frametest::LastBox(program.sink), QString("Some input data is missing!"));
    QVERIFY(Type(w, "txtIN2", "9"));
    w->cmdCalculate_Click();
    QVERIFY(w->Calculated());
    const QString dew = Text(w, "txtDew1");
    g.giUnitSystem = kSI;
    w->UpdateUnits(kUS, kSI);
    QVERIFY(w->Calculated());
    QVERIFY(!Text(w, "txtDew1").isEmpty());
    // Another refrigerant clears the results and keeps the inputs.
    QVERIFY(Choose(w, "cboRef", "R134a"));
    QVERIFY(!w->Calculated());
    QCOMPARE(Text(w, "txtDew1"), QString());
    QCOMPARE(Text(w, "txtIN1"), QString("40.00"));
}

// Two condensing windows opened side by side keep their own module objects, inputs and results.
void PropertyWindowsTest::twoWindowsAreIndependent() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* first = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    auto* second = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    QVERIFY(first && second && first != second);
    QVERIFY(first->CalcModule().get() != second->CalcModule().get());
    QVERIFY(Choose(second, "cboRef", "R134a"));
    for (auto* w : {first, second}) {
        QVERIFY(Type(w, "txtIN0", "70"));
        QVERIFY(Type(w, "txtIN1", "40"));
        QVERIFY(Type(w, "txtIN2", "5"));
    }
    first->cmdCalculate_Click();
    second->cmdCalculate_Click();
    QVERIFY(first->Calculated() && second->Calculated());
    // Each window selected its own refrigerant before calculating.
    QVERIFY(Shows(Text(first, "txtGen0"), Saturation("R407C", 40, "p_dew") / 1e5, 0.0005));
    QVERIFY(Shows(Text(second, "txtGen0"), Saturation("R134a", 40, "p_dew") / 1e5, 0.0005));
    QVERIFY(Type(second, "txtIN2", "4"));
    QVERIFY(!second->Calculated());
    QVERIFY(first->Calculated());
    QVERIFY(!Text(first, "txtDew0").isEmpty());
}

// "12,5" and "12.5" are both twelve and a half under either display separator; letters beep,
// keep the focus and change nothing.
void PropertyWindowsTest::decimalMarks() {
    for (const char* separator : {".", ","}) {
        ToolProgram program(kSI);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        frametest::UseSeparator(separator);
        auto* w = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
        for (const char* typed : {"12,5", "12.5"}) {
            QVERIFY(Type(w, "txtIN0", typed));
            QCOMPARE(w->sngTin, 12.5f);
            QCOMPARE(Text(w, "txtIN0"), QString("12") + separator + "5");
        }
        const int beeps = program.sink.beeps();
        const size_t shown = program.sink.boxes().size();
        QVERIFY(!Type(w, "txtIN1", "12a"));
        QCOMPARE(program.sink.beeps(), beeps + 1);
        QCOMPARE(program.sink.boxes().size(), shown);
        QCOMPARE(w->sngTout, 0.0f);
        // Leaving by the keyboard: the focus stays in the refused box, its text selected.
        QLineEdit* outlet = w->findChild<QLineEdit*>("txtIN1");
        QApplication::setActiveWindow(w->window());
        outlet->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        QCOMPARE(QApplication::focusWidget(), outlet);
        QTest::keyClick(outlet, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), outlet);
        QCOMPARE(outlet->selectedText(), QString("12a"));
        QCOMPARE(program.sink.beeps(), beeps + 2);
        // The concentration keeps the fluid's limits.
        QVERIFY(Choose(w, "cboBrine", "Ethylene glycol"));
        QVERIFY(!Type(w, "txtConc", "61"));
        QCOMPARE(frametest::LastBox(program.sink),
                 QString("Input value must be lower than or equal to 60") + separator + "00");
    }
}

// Without its module file the window opens, says why, and Calculate refuses with the same message.
void PropertyWindowsTest::withoutModule() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frame::RegisterDevelopmentProgramFolder(g.gsAppPath + "no-modules/");
    auto* w = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    QVERIFY(w);
    const QString creation = frametest::LastBox(program.sink);
    QVERIFY2(creation.startsWith("Error "), qPrintable(creation));
    QVERIFY(w->CalcModule().isNothing());
    QVERIFY(Type(w, "txtIN2", "10"));
    const size_t shown = program.sink.boxes().size();
    w->cmdCalculate_Click();
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    QCOMPARE(frametest::LastBox(program.sink).section("\r\n", 0, 1), creation.section("\r\n", 0, 1));
    QVERIFY(!w->Calculated());
}

void PropertyWindowsTest::screenshots() {
    ToolProgram program(kSI);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    auto* c = program.open<tools::FCondRPP>("mnuApplicationCondPP");
    for (auto [box, text] : {std::pair{"txtIN0", "70"}, {"txtIN1", "40"}, {"txtIN2", "5"}})
        QVERIFY(Type(c, box, text));
    c->cmdCalculate_Click();
    frametest::SaveScreenshot(c, "tools_cond_rpp");
    auto* e = program.open<tools::FEvapRPP>("mnuApplicationEvapPP");
    for (auto [box, text] :
         {std::pair{"txtIN0", "40"}, {"txtIN1", "5"}, {"txtIN2", "0"}, {"txtIN3", "5"}, {"txtIN4", "0"}})
        QVERIFY(Type(e, box, text));
    e->cmdCalculate_Click();
    frametest::SaveScreenshot(e, "tools_evap_rpp");
    auto* b = program.open<tools::FBrinePP>("mnuApplicationBrinePP");
    QVERIFY(Choose(b, "cboBrine", "Ethylene glycol"));
    QVERIFY(Type(b, "txtConc", "30"));
    QVERIFY(Type(b, "txtIN0", "12"));
    QVERIFY(Type(b, "txtIN1", "7"));
    b->cmdCalculate_Click();
    frametest::SaveScreenshot(b, "tools_brine_pp");
    QVERIFY(c->Calculated() && e->Calculated() && b->Calculated());
}

QTEST_MAIN(PropertyWindowsTest)
#include "property_windows_test.moc"
