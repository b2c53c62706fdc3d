// A user's calculations in the evaporator window, offscreen, on the build's product database and
// calculation module, in both modes: the flow the window computes against the heat balance with
// water from the fluid tables, every model rated bit for bit as the module rates the inputs the
// test builds itself, the cells in two unit systems, the list outside R&D mode, the derived
// temperatures against the refrigerant tables, and the refusals of bad inputs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>

#include "evap_window_support.h"
#include "evaporator/f_evap.h"
#include "fluid_table.h"
#include "frame/f_container.h"
#include "frame/form_events.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "replay_support.h"

using namespace windowtest;
using namespace evaptest;
using evaporator::FEvap;

namespace {

// R407C: the dew pressure at t, and the bubble temperature at a pressure (linear between rows).
double DewPressure(double t) {
    return frametest::FluidTable("refrigerants/R407C.sat.csv").at("T", t, "p_dew");
}
double BubbleTemperature(double p) {
    return frametest::FluidTable("refrigerants/R407C.sat.csv").at("p_bubble", p, "T");
}

// The user's evaporator: SELBAR-E, every model, R407C, water 12 -> 7 degrees C at 100 kW, the flow
// computed, the refrigerant side as the window starts.
FEvap* EvaporatorRun(Program& program, const QString& capacity = "100", const QString& dew = {}) {
    FEvap* w = Open(program);
    if (!w || !Choose(w, "cboSeries", "SELBAR-E") || !Choose(w, "cboRef", "R407C")) return nullptr;
    if (!dew.isEmpty() && !Type(w, "txtRef2", dew)) return nullptr;
    if (!Type(w, "txtBrine0", capacity) || !Type(w, "txtBrine3", "12") || !Type(w, "txtBrine4", "7"))
        return nullptr;
    Calculate(w);
    return w;
}

// The same exchangers as heat-pump condensers: water 40 -> 45 degrees C, vapour at 70, dew at 50.
FEvap* HeatPumpRun(Program& program) {
    FEvap* w = Open(program);
    if (!w || !Choose(w, "cboApp", "Condenser (Heat Pump)") || !Choose(w, "cboSeries", "SELBAR-E") ||
        !Choose(w, "cboRef", "R407C"))
        return nullptr;
    for (auto [box, text] : std::initializer_list<std::pair<const char*, const char*>>{{"txtBrine0", "100"},
                                                                                       {"txtBrine3", "40"},
                                                                                       {"txtBrine4", "45"},
                                                                                       {"txtRef0", "70"},
                                                                                       {"txtRef2", "50"}})
        if (!Type(w, box, text)) return nullptr;
    Calculate(w);
    return w;
}

// The number a cell shows, and whether it lies within half a unit of the pattern's last digit of
// the value expected.
bool Shows(const QTreeWidgetItem* item, int column, double expected, double step) {
    double shown = 0;
    if (!frame::ParseLocalNumber(item->text(column).toStdString(), shown)) return false;
    return std::abs(shown - expected) <= step / 2 + 1e-9 * std::abs(expected);
}

QString Join(const std::vector<std::string>& problems) {
    QStringList l;
    for (const auto& p : problems) l << QString::fromStdString(p);
    return l.join("; ");
}

}  // namespace

class FEvapTest : public QObject {
    Q_OBJECT
  private slots:
    void evaporatorRunRatesAsTheModule();
    void heatPumpRunRatesAsTheModule();
    void listOutsideRnD();
    void badInputs();
    void boxesKeepModuleUnits();
    void tabbingThroughKeepsTheResults();
    void heatPumpOutletLeftUnderTheAdviceIsRated();
    void refusedOutletBringsNoFoulingAdvice();
    void heatPumpOutletComputedBeyondTheTableIsRefused();
};

void FEvapTest::evaporatorRunRatesAsTheModule() {
    Program program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = EvaporatorRun(program);
    QVERIFY(w);
    QVERIFY(w->Calculated());
    QVERIFY(!w->Calculating());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(!w->findChild<QLabel*>("labCounter")->isVisible());
    // The flow: Q / (rho cp dT) with water at 9.5 degrees C.
    const auto [rho, cp] = frametest::Water(9.5);
    const double flow = 100000.0 / (rho * cp * 5);
    QVERIFY2(std::abs(w->Values().sngBrineFlow - flow) / flow < 0.001,
             qPrintable(QString("%1 against %2").arg(w->Values().sngBrineFlow).arg(flow)));
    // R407C's dew pressure at 45 degrees C (the design temperature) lies between SELBAR-E's 16 and
    // 25 bar: the high-pressure version, whose 25 bar enter the PED category.
    const double pdew = DewPressure(45);
    QVERIFY(pdew > 16e5 && pdew <= 25e5);
    const evaporator::EvaporatorInputs in = w->ReadInputs();
    const auto problems = evaptest::ReplayProblems(in, frame::g.gsngEvapCheckValues, 25, w->Results(), true);
    QVERIFY2(problems.empty(), qPrintable(Join(problems)));
    for (const auto& r : w->Results()) QCOMPARE(QString::fromStdString(r.sVersion), QString("HP"));
    // Tstart lies within the glide at the evaporating pressure; Tmean is its mean with Tdew.
    const float tdew = in.sngRefValue[2], tstart = in.sngRefValue[3];
    QVERIFY(tstart < tdew && tstart > BubbleTemperature(DewPressure(tdew)) - 0.1);
    QVERIFY(std::abs(in.sngRefValue[4] - (tdew + tstart) / 2) < 0.01);
    // The cells converted: SI (kPa, m/s, degrees C, mm) and US (psi, ft/s, degrees F, in).
    QTreeWidget* list = w->findChild<QTreeWidget*>("lstResult");
    QCOMPARE(list->topLevelItemCount(), static_cast<int>(w->Results().size()));
    frametest::SaveScreenshot(w->parentWidget(), "evaporator_window_results");
    for (int unit : {0, 2}) {
        frame::g.giUnitSystem = static_cast<int16_t>(unit);
        w->UpdateUnits(0, static_cast<qint16>(unit));
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const frame::tResultRecord& r = w->Results()[static_cast<size_t>(row)];
            if (r.iStatus > 0) continue;
            const QTreeWidgetItem* item = list->topLevelItem(row);
            const bool us = unit == 2;
            const double dp = r.sngResults[97] / (us ? 6894.757 : 1000.0);  // psi, kPa
            const double velocity = r.sngResults[209] / (us ? 0.3048 : 1.0);
            const double dew = us ? r.sngResults[120] * 1.8 + 32 : r.sngResults[120];
            const double length = r.sngLength / 1000 / (us ? 0.0254 : 0.001);
            QVERIFY2(Shows(item, 4, dp, dp < 100 ? 0.01 : 1), qPrintable(item->text(4)));
            QVERIFY2(Shows(item, 5, velocity, 0.01), qPrintable(item->text(5)));
            QVERIFY2(Shows(item, 10, dew, 0.01), qPrintable(item->text(10)));
            QVERIFY2(Shows(item, 16, length, length < 100 ? 0.01 : 1), qPrintable(item->text(16)));
            QCOMPARE(item->text(2), QString::fromStdString(r.sMargin));
            QCOMPARE(item->text(9), QString::fromStdString(r.sConfiguration));
        }
    }
}

void FEvapTest::heatPumpRunRatesAsTheModule() {
    Program program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = HeatPumpRun(program);
    QVERIFY(w);
    QVERIFY(!w->Evaporator());
    // Tbubble: the bubble temperature at the dew pressure of 50 degrees C.
    const evaporator::EvaporatorInputs in = w->ReadInputs();
    const double tbubble = BubbleTemperature(DewPressure(50));
    QVERIFY2(std::abs(in.sngRefValue[3] - tbubble) < 0.1,
             qPrintable(QString("%1 against %2").arg(in.sngRefValue[3]).arg(tbubble)));
    QVERIFY(std::abs(in.sngRefValue[4] - (50 + in.sngRefValue[3]) / 2) < 0.01);
    QVERIFY(w->Calculated());
    const auto [rho, cp] = frametest::Water(42.5);
    const double flow = 100000.0 / (rho * cp * 5);
    QVERIFY(std::abs(in.sngBrineFlow - flow) / flow < 0.001);
    // The design temperature 55 degrees C: its dew pressure needs the 25 bar version.
    const double pdew = DewPressure(55);
    QVERIFY(pdew > 16e5 && pdew <= 25e5);
    const auto problems = evaptest::ReplayProblems(in, frame::g.gsngHPCheckValues, 25, w->Results(), true);
    QVERIFY2(problems.empty(), qPrintable(Join(problems)));
    frametest::SaveScreenshot(w->parentWidget(), "evaporator_window_heat_pump_results");
}

void FEvapTest::listOutsideRnD() {
    // 60 kW at -4 degrees C: some models sufficient, some not, some too large.
    const QString kCapacity = "60", kDew = "-4";
    // The R&D list of every model, filtered by hand: status below 1, margin from -1 to 50 %, in
    // order of capacity, at most six from the last insufficient one.
    std::vector<std::string> expected;
    {
        Program program(true);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        FEvap* w = EvaporatorRun(program, kCapacity, kDew);
        QVERIFY(w);
        std::vector<const frame::tResultRecord*> kept;
        for (const auto& r : w->Results())
            if (r.iStatus < 1 && r.boMarginValid && r.sngResults[63] >= -1 && r.sngResults[63] <= 50)
                kept.push_back(&r);
        std::stable_sort(kept.begin(), kept.end(),
                         [](auto* a, auto* b) { return a->sngResults[62] < b->sngResults[62]; });
        for (auto* r : kept) expected.push_back(r->sModel);
        QVERIFY(expected.size() <= 6);
        QVERIFY(expected.size() < w->Results().size());
    }
    QVERIFY(!expected.empty());
    Program program(false);
    FEvap* w = EvaporatorRun(program, kCapacity, kDew);
    QVERIFY(w);
    QTreeWidget* list = w->findChild<QTreeWidget*>("lstResult");
    std::vector<std::string> listed;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        listed.push_back(list->topLevelItem(row)->text(0).toStdString());
    QCOMPARE(listed, expected);
    QVERIFY(list->isVisible());  // also when nothing is listed
}

// Values typed in US units are kept in degrees C and per cent, whichever group of boxes they sit
// in, and shown again from the kept values in SI units.
void FEvapTest::boxesKeepModuleUnits() {
    Program program(true, 2);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = Open(program);
    QVERIFY(w);
    QVERIFY(Type(w, "txtBrine4", "44.6"));  // (44.6 - 32) / 1.8 = 7 degrees C
    QVERIFY(Type(w, "txtRef2", "35.6"));    // 2 degrees C
    QVERIFY(Type(w, "txtOil0", "1.5"));     // per cent in every unit system
    QVERIFY(std::abs(w->Values().sngBrineTout - 7.0f) < 1e-4);
    QVERIFY(std::abs(w->Values().sngRefValue[2] - 2.0f) < 1e-4);
    QCOMPARE(w->Values().sngOilValue[0], 1.5f);
    frame::g.giUnitSystem = 0;
    w->UpdateUnits(2, 0);
    double shown = 0;
    QVERIFY(frame::ParseLocalNumber(w->findChild<QLineEdit*>("txtBrine4")->text().toStdString(), shown));
    QVERIFY(std::abs(shown - 7.0) < 0.01);
    QVERIFY(frame::ParseLocalNumber(w->findChild<QLineEdit*>("txtRef2")->text().toStdString(), shown));
    QVERIFY(std::abs(shown - 2.0) < 0.01);
}

void FEvapTest::badInputs() {
    Program program(false);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    struct Case {
        const char* what;
        std::function<bool(FEvap*)> prepare;
        QString message;
    };
    auto type = [](const char* box, const char* text) {
        return [=](FEvap* w) { return !Type(w, box, text); };
    };
    const Case cases[] = {
        {"capacity 0", type("txtBrine0", "0"), "Input value must be higher than 0.000"},
        {"inlet below -40", type("txtBrine3", "-40.5"), "Input value must be higher than or equal to -40.00"},
        {"dew below the evaporator's lowest", type("txtRef2", "-31"),
         "Input value must be higher than or equal to -30.00"},
        {"heat-pump vapour below 0",
         [](FEvap* w) { return Choose(w, "cboApp", "Condenser (Heat Pump)") && !Type(w, "txtRef0", "-1"); },
         "Input value must be higher than or equal to 0.000"},
        {"missing input",
         [](FEvap* w) {
             w->findChild<QLineEdit*>("txtRef1")->clear();
             Calculate(w);
             return true;
         },
         "Some input data is missing!"},
        {"outlet above inlet",
         [](FEvap* w) {
             if (!Type(w, "txtBrine0", "100") || !Type(w, "txtBrine3", "7") || !Type(w, "txtBrine4", "8"))
                 return false;
             Calculate(w);
             return true;
         },
         "Brine Tout is higher than Tin: check the input data!"},
        {"dew at the outlet temperature",
         [](FEvap* w) {
             if (!Type(w, "txtBrine0", "100") || !Type(w, "txtRef2", "7")) return false;
             Calculate(w);
             return true;
         },
         "The evaporating temperature must be lower than the outlet brine temperature!"},
        {"heat pump outlet below inlet",
         [](FEvap* w) {
             if (!Choose(w, "cboApp", "Condenser (Heat Pump)")) return false;
             for (auto [b, t] :
                  std::initializer_list<std::pair<const char*, const char*>>{{"txtBrine0", "100"},
                                                                             {"txtBrine3", "45"},
                                                                             {"txtBrine4", "40"},
                                                                             {"txtRef0", "70"},
                                                                             {"txtRef2", "50"}})
                 if (!Type(w, b, t)) return false;
             Calculate(w);
             return true;
         },
         "Brine Tout is lower than Tin: check the input data!"},
        {"GLAVION wall temperature",
         [](FEvap* w) {
             if (!Choose(w, "cboSeries", "GLAVION")) return false;
             if (!Type(w, "txtBrine0", "100") || !Type(w, "txtBrine3", "6") || !Type(w, "txtBrine4", "1"))
                 return false;
             if (!Type(w, "txtRef2", "-3")) return false;
             Calculate(w);
             return true;
         },
         "The calculated wall temperature at nominal condition -1.0 °C is lower than the limit 0.0 °C of "
         "the "
         "GLAVION series.\r\nPlease, select YR series or check your input data."},
        {"R32 in a heat-pump SELBAR-E",
         [](FEvap* w) {
             if (!Choose(w, "cboApp", "Condenser (Heat Pump)") || !Choose(w, "cboSeries", "SELBAR-E") ||
                 !Choose(w, "cboRef", "R32"))
                 return false;
             for (auto [b, t] :
                  std::initializer_list<std::pair<const char*, const char*>>{{"txtBrine0", "100"},
                                                                             {"txtBrine3", "40"},
                                                                             {"txtBrine4", "45"},
                                                                             {"txtRef0", "70"},
                                                                             {"txtRef2", "50"}})
                 if (!Type(w, b, t)) return false;
             Calculate(w);
             return true;
         },
         "This series requires special approval with R32! Please, contact HALVORN for checking the approval "
         "limits "
         "in the required Application conditions!"},
        {"refrigerant refused for the series",
         [](FEvap* w) { return Choose(w, "cboSeries", "GLAVION") && Choose(w, "cboRef", "R22"); },
         "No models to calculate. Please, change the evaporator series or the refrigerant!"},
        {"no model", [](FEvap* w) { return Choose(w, "cboNC", "3"); }, "No available models to calculate!"},
    };
    for (const Case& c : cases) {
        // Each case from a window on SELBAR-E with R407C.
        FEvap* w = Open(program);
        QVERIFY2(w && Choose(w, "cboSeries", "SELBAR-E") && Choose(w, "cboRef", "R407C"), c.what);
        QVERIFY2(c.prepare(w), c.what);
        QVERIFY2(frametest::LastBox(program.sink) == c.message,
                 qPrintable(QString("%1: %2").arg(c.what, frametest::LastBox(program.sink))));
        QVERIFY2(!w->Calculating() && QApplication::overrideCursor() == nullptr, c.what);
        QVERIFY2(!w->findChild<QLabel*>("labCounter")->isVisible(), c.what);
        w->findChild<QPushButton*>("cmdClose")->click();
    }
}

// After a run, tabbing through each value box keeps the results, though leaving a box writes its
// text back as the entry check shows numbers ("12.00" as "12"); a value changed clears them.  R&D
// mode shows every box.
void FEvapTest::tabbingThroughKeepsTheResults() {
    Program program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = Open(program);
    QVERIFY(w);
    QVERIFY(ActiveOnModel(program, w, "SELBAR-E", nullptr));
    QVERIFY(Choose(w, "cboRef", "R407C"));
    const std::vector<LeftBox> boxes = {
        {"txtBrine0", "100.0", "110"}, {"txtBrine3", "12.00", "13"}, {"txtBrine4", "7.00", "6"},
        {"txtBrine5", "0.43", "0.5"},  {"txtRef0", "45.26", "45"},   {"txtRef1", "3.00", "4"},
        {"txtRef2", "2.75", "3"},      {"txtRef5", "5.00", "6"},     {"txtRef6", "0.00", "0.1"},
        {"txtOil0", "0.0", "0.5"},     {"txtOil1", "1.00", "1.1"}};
    CheckTabbingThrough(w, boxes, "txtBrine2");
}

// The value a box shows is the value rated.  After the heat-pump run (water, 100 kW, 40 -> 45 C) only
// the outlet is typed, 65, and left with Tab while the fouling advice it brings takes the focus.
// CALCULATE rates 40 -> 65 C: the flow is 100 kW of water over 25 K at the mean 52.5 C.
void FEvapTest::heatPumpOutletLeftUnderTheAdviceIsRated() {
    Program program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FEvap* w = HeatPumpRun(program);
    QVERIFY(w);
    QVERIFY(w->Calculated());
    const auto [rho, cp] = frametest::Water(52.5);
    QStringList later;
    CheckOutletLeftUnderTheAdvice(program, w, "65", 100000.0 / (rho * cp * 25), later);
    if (QTest::currentTestFailed()) return;
    // The dew at 50 C lies 15 K below the water's outlet.
    QCOMPARE(later, QStringList{"The difference between the dew condensing temperature and the brine Tout "
                                "(-15.00) must be higher than 2.00 K: change the input data!"});
    frametest::SaveScreenshot(w->parentWidget(), "evaporator_window_heat_pump_outlet_left_under_advice");
}

// A secondary-fluid outlet the box refuses changes nothing: no fouling advice, the factor stays,
// above the hot-outlet limit (60 C = 140 F) as below it.  Heat pump: 65 C = 149 F brings the hot
// factor 0.000065 m2 K/W (0.65, in US units 0.000065 / 0.1761102 = 0.000369: 3.69), 59 C =
// 138.2 F the normal one back (0.43; 2.44).
void FEvapTest::refusedOutletBringsNoFoulingAdvice() {
    struct Step {
        const char* outlet;
        bool accepted;
        bool advised;
        const char* fouling;
    };
    struct Case {
        int unitSystem;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {0,
         {{"65", true, true, "0.65"},
          {"1e39", false, false, "0.65"},
          {"59", true, false, "0.43"},
          {"1e39", false, false, "0.43"}}},
        {2,
         {{"149", true, true, "3.69"},
          {"1e39", false, false, "3.69"},
          {"138.2", true, false, "2.44"},
          {"1e39", false, false, "2.44"}}},
    };
    for (const Case& c : cases) {
        Program program(true, c.unitSystem);
        QVERIFY(program.ready());
        FEvap* w = Open(program);
        QVERIFY(w);
        QVERIFY(Choose(w, "cboApp", "Condenser (Heat Pump)"));
        for (const Step& step : c.steps) {
            const size_t before = program.sink.boxes().size();
            QCOMPARE(Type(w, "txtBrine4", step.outlet), step.accepted);
            int advice = 0;
            for (size_t i = before; i < program.sink.boxes().size(); ++i)
                advice += program.sink.boxes()[i].text.startsWith("If the secondary fluid outlet") ? 1 : 0;
            QVERIFY2(advice == (step.advised ? 1 : 0), step.outlet);
            QCOMPARE(w->findChild<QLineEdit*>("txtBrine5")->text(), QString(step.fouling));
        }
        frametest::SaveScreenshot(w->parentWidget(),
                                  QString("evaporator_window_refused_outlet_%1").arg(c.unitSystem));
    }
}

// A heat pump whose outlet the window computes: SELBAR-E, R1233zd(E) entering at 104.8 C with its
// dew at 57.5 C, ethanol 32.7 % from 35.6 C at 0.897 m3/h taking 8.68 kW.  rho cp of the mixture
// at 40 C, 3.956534e6 J/(m3 K) between the table's 32 and 33 % rows, raises it by 8.8047 K: the
// mean with the inlet, 40.0024 C, where the rating first asks for the fluid, lies beyond the
// table's end 40 C = 104 F.  CALCULATE refuses it in the window's words and rates nothing, in SI,
// metric-technical and US units as typed there (8.68 kW = 7463.5 kcal/h = 29617 Btu/h, 0.897
// m3/h = 3.9494 gpm, 35.6 C = 96.08 F, 104.8 C = 220.64 F, 57.5 C = 135.5 F).  The fluid freezes
// at -22.7305 C (the cubic through its 31 to 34 % rows), held down to 1 mK below: -8.92 F.  The
// refusal names the outlet 35.6 + 8.8047 = 44.4047 C (111.93 F) and the table's end it passes.
void FEvapTest::heatPumpOutletComputedBeyondTheTableIsRefused() {
    struct Case {
        int unitSystem;
        std::array<const char*, 5> typed;  // capacity, flow, inlet, vapour, dew
        const char *outlet, *end, *inlet, *unit;
    };
    const Case cases[] = {
        {0, {"8.68", "0.897", "35.6", "104.8", "57.5"}, "44.40", "40.00", "35.60", "°C"},
        {1, {"7463.5", "0.897", "35.6", "104.8", "57.5"}, "44.40", "40.00", "35.60", "°C"},
        {2, {"29617", "3.9494", "96.08", "220.64", "135.5"}, "111.93", "104.00", "96.08", "°F"},
    };
    for (const Case& c : cases) {
        Program program(true, c.unitSystem);
        QVERIFY(program.ready());
        FEvap* w = Open(program);
        QVERIFY(w);
        QVERIFY(Choose(w, "cboApp", "Condenser (Heat Pump)") && Choose(w, "cboSeries", "SELBAR-E") &&
                Choose(w, "cboRef", "R1233zdE") && Choose(w, "cboBrine", "Ethanol"));
        auto* outletComputed = w->findChild<QRadioButton*>("optBrine4");
        QVERIFY(outletComputed);
        outletComputed->click();
        for (auto [box, text] : {std::pair{"txtBrine1", "32.7"},
                                 {"txtBrine0", c.typed[0]},
                                 {"txtBrine2", c.typed[1]},
                                 {"txtBrine3", c.typed[2]},
                                 {"txtRef0", c.typed[3]},
                                 {"txtRef2", c.typed[4]}})
            QVERIFY2(Type(w, box, text), box);
        const size_t before = program.sink.boxes().size();
        Calculate(w);
        const QString unit = QString::fromUtf8(c.unit);
        QCOMPARE(
            frametest::Messages(program.sink, before),
            QStringList{QString("The brine inlet temperature %3 %4 and the other entered values give the "
                                "brine outlet temperature %1 %4, above the highest temperature the "
                                "fluid library holds for the secondary fluid, %2 %4: change the input "
                                "data!")
                            .arg(c.outlet, c.end, c.inlet, unit)});
        QVERIFY(!w->Calculated());
        QCOMPARE(w->findChild<QTreeWidget*>("lstResult")->topLevelItemCount(), 0);
        frametest::SaveScreenshot(w->parentWidget(),
                                  QString("evaporator_window_heat_pump_outlet_beyond_%1").arg(c.unitSystem));
    }
}

QTEST_MAIN(FEvapTest)
#include "f_evap_test.moc"
