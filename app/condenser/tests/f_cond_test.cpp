// The condenser window offscreen, on the build's product database, data and calculation module:
// its load, the cascade of choices, the value boxes and the refusals before a calculation.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

#include "cond_window_support.h"
#include "database/product_database.h"
#include "fluid_table.h"
#include "fouling_advice_cases.h"
#include "frame/form_events.h"
#include "frame/module_object.h"
#include "frame/program_state.h"

using condenser::FCond;
using namespace condtest;
using namespace windowtest;

namespace {

QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Chooses the series VKA, types a capacity of 300 kW and the given texts, and presses CALCULATE.
void CalculateWith(FCond* w, std::vector<std::pair<const char*, QString>> typed) {
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Type(w, "txtBrine0", "300"));
    for (const auto& [box, text] : typed) QVERIFY(Type(w, box, text));
    w->findChild<QPushButton*>("cmdCalculate")->click();
}

using frametest::ChooseUnits;
using frametest::kMetricTechnical;
using frametest::kSI;
using frametest::kUS;

}  // namespace

class FCondTest : public QObject {
    Q_OBJECT
  private slots:
    void loadsFromTheMenuWithItsDefaults();
    void choicesCascade();
    void bubbleAndMeanTemperatures();
    void valueBoxesKeepInternalUnits();
    void foulingAdviceOfAHotOutlet();
    void outletLeftUnderTheAdviceIsRated();
    void badInputsAreRefused();
    void withoutModuleEveryCallRefuses();
    void hiddenBoxesAreNotAskedFor();
    void keysMoveTheFocus();
    void tabbingThroughKeepsTheResults();
    void builtInDefaults();
    void missingReferenceFactorsEndTheRun();
    void keptValuesJudgedEveryWay_data();
    void keptValuesJudgedEveryWay();
};

void FCondTest::missingReferenceFactorsEndTheRun() {
    // "Gen. corr. on Q" with a refrigerant the correction tables do not hold: the run ends at the
    // first model with its message, and the window is back as before the run.
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    program.sink.inputAnswers = {QString("999")};
    QVERIFY(Choose(w, "cboCorr", "Gen. corr. on Q"));
    CalculateWith(w, {});
    QVERIFY(LastBox(program.sink)
                .startsWith("The correction factors related with the refrigerant code 999 are missing from "
                            "the database. End of "
                            "calculation!"));
    QCOMPARE(program.sink.boxes().back().icon, frame::BoxIcon::Critical);
    QCOMPARE(w->findChild<QTreeWidget*>("lstResult")->topLevelItemCount(), 0);
    QVERIFY(!w->Calculating());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(w->findChild<QLabel*>("LabCounter")->isHidden());
}

void FCondTest::builtInDefaults() {
    CondenserProgram program(false, 2);  // shown in US units
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    struct Case {
        std::string code;
        float tin, tout, dew;
        QString dewText;
    };
    const Case cases[] = {{"4P", 15, 30, 39.6f, "103.28"},
                          {"C", 15, 30, 39.6f, "103.28"},
                          {"1P", 29.4f, 35, 44.5f, "112.10"},
                          {"X", 29.4f, 35, 44.5f, "112.10"}};
    for (const Case& c : cases) {
        w->BrineOption(0)->click();
        w->SetFixedDefaults(c.code);
        QCOMPARE(w->Values().msngBrineTin, c.tin);
        QCOMPARE(w->Values().msngBrineTout, c.tout);
        QCOMPARE(w->Values().msngTdew, c.dew);
        QCOMPARE(w->Values().msngSubcooling, 3.0f);
        QCOMPARE(Box(w, "txtRef1")->text(), c.dewText);
        QCOMPARE(Box(w, "txtRef2")->text(), QString("5.40"));
        QCOMPARE(Box(w, "txtRef3")->text(), QString("0.00"));
        QVERIFY(w->BrineOption(2)->isChecked());  // the flow is computed again
        QVERIFY(!Box(w, "txtBrine2")->isEnabled());
    }
}

void FCondTest::hiddenBoxesAreNotAskedFor() {
    // Outside R&D mode the refrigerant fouling box is hidden: empty, it keeps its stored value.
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    Box(w, "txtRef3")->clear();
    CalculateWith(w, {});
    for (const frame::BoxRequest& box : program.sink.boxes())
        QVERIFY2(!box.text.startsWith("Some input"), qPrintable(box.text));
    QVERIFY(w->Calculated());
}

void FCondTest::keysMoveTheFocus() {
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    QApplication::setActiveWindow(&program.main());
    QVERIFY(QTest::qWaitForWindowActive(&program.main()));
    // Typed and left with Enter: checked, kept in the modules' units, the focus on the next box.
    QLineEdit* capacity = Box(w, "txtBrine0");
    capacity->setFocus();
    QCOMPARE(QApplication::focusWidget(), capacity);
    QTest::keyClicks(capacity, "250");
    QTest::keyClick(capacity, Qt::Key_Return);
    QCOMPARE(w->Values().msngCapacity, 250000.0f);
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next != capacity);
    QTest::keyClick(next, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), capacity);
    QTest::keyClick(capacity, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), next);
    // A refused value keeps the focus and is not kept.
    capacity->setFocus();
    capacity->selectAll();
    QTest::keyClicks(capacity, "0");
    QTest::keyClick(capacity, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), capacity);
    QCOMPARE(w->Values().msngCapacity, 250000.0f);
}

void FCondTest::loadsFromTheMenuWithItsDefaults() {
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    QCOMPARE(program.sink.boxes().size(), size_t(0));
    QCOMPARE(Combo(w, "cboConfiguration")->currentText(), QString("2"));
    QCOMPARE(Combo(w, "cboFlow")->currentText(), QString("Counter-current"));
    QCOMPARE(Combo(w, "cboRef")->currentText(), QString("R134a"));
    QCOMPARE(Combo(w, "cboBrine")->currentText(), QString("Water"));
    QCOMPARE(Combo(w, "cboCorr")->currentText(), QString("Customer setting"));
    QCOMPARE(Items(Combo(w, "cboTubeMat")), QStringList({"CU", "CU/NI"}));
    QCOMPARE(Items(Combo(w, "cboSeries")), QStringList({"EF", "LUMAR", "QA", "QB", "VKA", "VQT"}));
    // Nominal capacities in the display unit: "70000-140000 W" in kW.
    QCOMPARE(Combo(w, "cboQRange")->itemText(0), QString("70-140 kW"));
    QCOMPARE(Combo(w, "cboModel")->itemText(0), QString("-- ALL --"));
    QCOMPARE(w->windowTitle(), QString("Condenser:  ALL  [2] -  Fluids:  R134a  /  Water "));
    // The built-in inputs of two passes; the flow is the computed quantity.
    QCOMPARE(w->Values().msngBrineTin, 29.4f);
    QCOMPARE(w->Values().msngTdew, 44.5f);
    QVERIFY(w->BrineOption(2)->isChecked());
    QVERIFY(!Box(w, "txtBrine2")->isEnabled());
    QVERIFY(Box(w, "txtBrine2")->text().isEmpty());
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.43"));
    QCOMPARE(w->findChild<QLabel*>("LabBrineUnit0")->text(), QString("kW"));
    QCOMPARE(w->findChild<QLabel*>("LabRefUnit2")->text(), QString("K"));
    // Outside R&D mode the R&D controls are hidden, the find-Tdew box in both modes.
    for (const char* name : {"cboCorr", "cboFlow", "chkPhysProp", "chkSubc", "chkSuph", "txtRef3",
                             "fraNozzle", "cmdSave", "chkResult"})
        QVERIFY2(w->findChild<QWidget*>(name)->isHidden(), name);
    QVERIFY(w->findChild<QCheckBox*>("chkResult")->isChecked());
    // The result header: titles and units, R&D columns blank.
    QTreeWidget* header = w->findChild<QTreeWidget*>("lstHeader");
    QCOMPARE(header->topLevelItem(0)->text(2), QString("  Margin  "));
    QCOMPARE(header->topLevelItem(0)->text(6), QString(" "));
    QCOMPARE(header->topLevelItem(1)->text(5), QString("°C"));
    QCOMPARE(header->topLevelItem(1)->text(3), QString("kPa"));

    // A second window per menu click; Close removes it.
    FCond* second = program.openCondenser();
    QVERIFY(second && second != w);
    QCOMPARE(program.main().childWindows().size(), 2);
    second->findChild<QPushButton*>("cmdClose")->click();
    QTRY_COMPARE(program.main().childWindows().size(), 1);
}

void FCondTest::choicesCascade() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    struct Step {
        const char* combo;
        QString item;
        QString tubeMaterial, series, model;
        QStringList seriesList;
    };
    const Step steps[] = {
        // Four passes, then copper-nickel tubes: VKB appears.
        {"cboConfiguration", "4", "CU", "QA", "-- ALL --", {"QA", "QB", "VKA", "VQT"}},
        {"cboTubeMat", "CU/NI", "CU/NI", "QA", "-- ALL --", {"QA", "VKB"}},
        {"cboSeries", "VKB", "CU/NI", "VKB", "-- ALL --", {"QA", "VKB"}},
        {"cboModel", "VKB406-3", "CU/NI", "VKB", "VKB406-3", {"QA", "VKB"}},
        // Two passes keep the series and the model where they are offered.
        {"cboConfiguration", "2", "CU/NI", "VKB", "VKB406-3", {"QA", "VKB"}},
        // Sea water: marine tubes only, the series VKB chosen.
        {"cboBrine", "Sea water", "CU/NI", "VKB", "VKB406-3", {"VKB"}},
        {"cboTubeMat", "CU/NI", "CU/NI", "VKB", "VKB406-3", {"VKB"}},
    };
    for (const Step& s : steps) {
        QVERIFY2(Choose(w, s.combo, s.item), qPrintable(s.item));
        QCOMPARE(Combo(w, "cboTubeMat")->currentText(), s.tubeMaterial);
        QCOMPARE(Combo(w, "cboSeries")->currentText(), s.series);
        QCOMPARE(Combo(w, "cboModel")->currentText(), s.model);
        QCOMPARE(Items(Combo(w, "cboSeries")), s.seriesList);
        QCOMPARE(Combo(w, "cboQRange")->currentIndex(), Combo(w, "cboSeries")->currentIndex());
    }
    // Sea water offers its fouling factor (0.86 times 10000) over the smaller one typed.
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.86"));
    QVERIFY(LastBox(program.sink).startsWith("By chosing sea water as secondary fluid a fouling factor of "));
    QCOMPARE(w->Values().msngBrineFouling, 0.000086f);

    // One model: its nozzles, 1 inlet, outlet per the nozzle configuration; "-- ALL --" empties them.
    // Back to water with the sea-water factor: advice only, the factor stays.
    QVERIFY(Choose(w, "cboBrine", "Water"));
    QVERIFY(LastBox(program.sink).startsWith("The secondary fluid fouling factor "));
    QCOMPARE(Box(w, "txtBrine5")->text(), QString("0.86"));
    QVERIFY(Choose(w, "cboTubeMat", "CU"));
    QVERIFY(Choose(w, "cboSeries", "VKA"));
    QVERIFY(Choose(w, "cboModel", "VKA417-3"));
    // refin 0.085 m and refout 0.046 m; nozzle configuration 2: two outlets of the same total area.
    QCOMPARE(Box(w, "txtDin")->text(), QString("85"));
    QCOMPARE(Box(w, "txtNConnIn")->text(), QString("1"));
    QCOMPARE(Box(w, "txtNConnOut")->text(), QString("2"));
    QCOMPARE(Box(w, "txtDout")->text(), QString("32.527"));  // 46 / sqrt(2)
    QVERIFY(!Box(w, "txtDin")->isEnabled());
    QVERIFY(w->findChild<QCheckBox*>("chkRefNoz")->isEnabled());
    QCOMPARE(w->windowTitle(), QString("Condenser: VKA417-3 [2] -  Fluids:  R134a  /  Water "));
    w->Events()->setChecked(w->findChild<QCheckBox*>("chkRefNoz"), true);
    QVERIFY(Box(w, "txtDin")->isEnabled());
    // Customised nozzles stay when the passes change and the model is still offered.
    QVERIFY(Type(w, "txtDin", "60"));
    QVERIFY(Choose(w, "cboConfiguration", "4"));
    QCOMPARE(Combo(w, "cboModel")->currentText(), QString("VKA417-3"));
    QCOMPARE(Box(w, "txtDin")->text(), QString("60"));
    QVERIFY(Choose(w, "cboConfiguration", "2"));
    QVERIFY(Choose(w, "cboModel", "-- ALL --"));
    QVERIFY(Box(w, "txtDin")->text().isEmpty());
    QVERIFY(!w->findChild<QCheckBox*>("chkRefNoz")->isEnabled());
    QCOMPARE(w->windowTitle(), QString("Condenser:  ALL  [2] -  Fluids:  R134a  /  Water "));

    // LUMAR is for R134a: the refrigerant follows, and stays changeable in R&D mode only.
    QVERIFY(Choose(w, "cboRef", "R407C"));
    QVERIFY(Choose(w, "cboSeries", "LUMAR"));
    QCOMPARE(Combo(w, "cboRef")->currentText(), QString("R134a"));
    QVERIFY(Combo(w, "cboRef")->isEnabled());

    // Glycol takes a concentration: the caption carries it.
    QVERIFY(Choose(w, "cboBrine", "Ethylene glycol"));
    QVERIFY(Box(w, "txtBrine1")->isEnabled());
    QVERIFY(Type(w, "txtBrine1", "30"));
    QVERIFY(w->windowTitle().endsWith("/  Ethylene glycol 30%"));

    // "Gen. corr. on Q" asks for the reference refrigerant until a number is given.
    program.sink.inputAnswers = {QString(), QString("81")};
    QVERIFY(Choose(w, "cboCorr", "Gen. corr. on Q"));
    QCOMPARE(w->RefCorrCode(), 81);
    QCOMPARE(w->findChild<QLabel*>("labCorr")->text(), QString("81"));
    QVERIFY(program.sink.boxes().back().text.startsWith("Please, enter a valid number"));
}

void FCondTest::bubbleAndMeanTemperatures() {
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    // A pure refrigerant condenses at one temperature.
    QVERIFY(Type(w, "txtRef1", "40"));
    QCOMPARE(Box(w, "txtRef4")->text(), QString("40.00"));
    QCOMPARE(Box(w, "txtRef5")->text(), QString("40.00"));
    // R407C: the bubble temperature at the dew pressure of 40 degrees C, from the tables.
    QVERIFY(Choose(w, "cboRef", "R407C"));
    const frametest::FluidTable r407c("refrigerants/R407C.sat.csv");
    const double pDew = r407c.at("T", 40.0, "p_dew");
    const double bubble = r407c.at("p_bubble", pDew, "T");
    QVERIFY(std::abs(w->Values().msngTbubble - bubble) < 0.05);
    QVERIFY(std::abs(w->Values().msngTmean - (40.0 + bubble) / 2) < 0.03);
    QVERIFY(bubble < 36.0);  // a glide of about 4.5 K
    // An empty dew temperature empties both.
    QVERIFY(Type(w, "txtRef1", ""));
    QVERIFY(Box(w, "txtRef4")->text().isEmpty());
    QVERIFY(Box(w, "txtRef5")->text().isEmpty());
    QCOMPARE(w->Values().msngTdew, 40.0f);  // an empty box keeps the value
}

void FCondTest::valueBoxesKeepInternalUnits() {
    CondenserProgram program(false, 2);  // US units
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    // 44.5 degrees C shown in degrees F, subcooling 3 K as 5.4 F.
    QCOMPARE(Box(w, "txtRef1")->text(), QString("112.10"));
    QCOMPARE(Box(w, "txtRef2")->text(), QString("5.40"));
    QVERIFY(Type(w, "txtRef1", "95"));
    QCOMPARE(w->Values().msngTdew, 35.0f);
    QVERIFY(Type(w, "txtBrine0", "1000000"));  // Btu/h
    QVERIFY(std::abs(w->Values().msngCapacity - 293071.1f) < 0.1f);
    // Back to SI and again to US: the same texts.
    frame::g.giUnitSystem = 0;
    w->UpdateUnits(2, 0);
    QCOMPARE(Box(w, "txtRef1")->text(), QString("35.00"));
    QCOMPARE(w->findChild<QLabel*>("LabBrineUnit0")->text(), QString("kW"));
    QCOMPARE(Combo(w, "cboQRange")->itemText(0), QString("70-140 kW"));
    frame::g.giUnitSystem = 2;
    w->UpdateUnits(0, 2);
    QCOMPARE(Box(w, "txtRef1")->text(), QString("95.00"));
    QCOMPARE(Box(w, "txtBrine0")->text(), QString("1000000"));
    QCOMPARE(w->findChild<QLabel*>("LabBrineUnit0")->text(), QString("Btu/h"));
}

// The value a box shows is the value rated.  On the default job (water, 200 kW, 29.4 -> 35 C, dew
// 44.5 C) only the outlet is typed, 65, and left with Tab while the fouling advice it brings takes
// the focus.  CALCULATE rates 29.4 -> 65 C: the window refuses a dew 20.5 K below the outlet, and the
// flow is 200 kW of water over 35.6 K at the mean 47.2 C, 4.89 m3/h (not the 30.92 of 29.4 -> 35 C).
void FCondTest::outletLeftUnderTheAdviceIsRated() {
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    Click(w, "cmdCalculate");
    QVERIFY(ListedRows(w) > 0);
    const frametest::FluidTable water("brines/Water.csv");
    const double flow = 200000.0 / (water.at("T", 47.2, "rho") * water.at("T", 47.2, "cp") * 35.6);
    QStringList later;
    CheckOutletLeftUnderTheAdvice(program, w, "65", flow, later);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(later.size(), 1);
    QVERIFY2(later[0].startsWith("The difference between the dew condensing temperature and the brine Tout "
                                 "(-20.50) must be higher than 0.50 K"),
             qPrintable(later[0]));
    QCOMPARE(Box(w, "txtBrine2")->text(), QString("4.89"));
    QCOMPARE(ListedRows(w), 0);
    frametest::SaveScreenshot(w->parentWidget(), "condenser_window_outlet_left_under_advice");
}

void FCondTest::foulingAdviceOfAHotOutlet() {
    // Leaving the outlet temperature box at 60 degrees C or more advises 0.000065 m2 K/W; below it,
    // a box holding that advised factor goes back to 0.000043.  An outlet the box refuses (above
    // 140 C = 284 F, below -10 C = 14 F) brings no advice and leaves the factor.  In US units the box shows
    // the factor in h ft2 F/Btu (1 h ft2 F/Btu = 0.1761102 m2 K/W) times 10000, rounded to 2 decimals, and
    // the kept factor is that rounded text converted back.
    const QString advice =
        "If the secondary fluid outlet temperature is higher than %1 a fouling factor of "
        "%2 is suggested!";
    struct Step {
        const char* outlet;
        bool accepted;
        QString message;  // empty: no advice shown
        const char* box;
        float kept;
    };
    struct Case {
        int unit;
        std::vector<Step> steps;
    };
    const float usHigh = 3.69e-4f * 0.1761102f, usLow = 2.44e-4f * 0.1761102f;
    const std::vector<Case> cases = {
        {0,
         {{"60", true, advice.arg("60", "0.000065"), "0.65", 0.000065f},
          {"59.9", true, "", "0.43", 0.000043f},
          // A refused entry changes nothing: no advice, the factor stays.
          {"150", false, "", "0.43", 0.000043f},
          {"1e39", false, "", "0.43", 0.000043f},
          {"61", true, advice.arg("60", "0.000065"), "0.65", 0.000065f},
          {"-11", false, "", "0.65", 0.000065f},
          {"62", true, "", "0.65", 0.000065f}}},  // already advised: nothing
        {2,
         {{"140", true, advice.arg("140", "0.000369"), "3.69", usHigh},
          {"139", true, "", "2.44", usLow},
          {"300", false, "", "2.44", usLow},
          {"141", true, advice.arg("140", "0.000369"), "3.69", usHigh},
          {"13", false, "", "3.69", usHigh}}},
    };
    for (const Case& c : cases) {
        CondenserProgram program(false, c.unit);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        FCond* w = program.openCondenser();
        QVERIFY(w);
        for (const Step& step : c.steps) {
            const size_t before = program.sink.boxes().size();
            QCOMPARE(Type(w, "txtBrine4", step.outlet), step.accepted);
            QStringList advised;
            for (size_t i = before; i < program.sink.boxes().size(); ++i)
                if (program.sink.boxes()[i].text.startsWith("If the secondary"))
                    advised << program.sink.boxes()[i].text;
            QCOMPARE(advised, step.message.isEmpty() ? QStringList() : QStringList{step.message});
            QCOMPARE(Box(w, "txtBrine5")->text(), QString(step.box));
            QVERIFY2(std::abs(w->Values().msngBrineFouling - step.kept) <= 1e-5f * step.kept,
                     qPrintable(QString("%1: %2 against %3")
                                    .arg(step.outlet)
                                    .arg(w->Values().msngBrineFouling)
                                    .arg(step.kept)));
        }
    }
}

void FCondTest::badInputsAreRefused() {
    struct Case {
        const char* name;
        bool rnd;
        std::function<void(FCond*)> setUp;
        QString message;
        const char* focus;
    };
    const std::vector<Case> cases = {
        {"capacity 0", false, [](FCond* w) { QVERIFY(!Type(w, "txtBrine0", "0")); },
         "Input value must be higher than 0", "txtBrine0"},
        {"capacity above 5500 kW", false, [](FCond* w) { QVERIFY(!Type(w, "txtBrine0", "5500.01")); },
         "Input value must be lower than or equal to 5500", "txtBrine0"},
        {"outlet 140.5", false, [](FCond* w) { QVERIFY(!Type(w, "txtBrine4", "140.5")); },
         "Input value must be lower than or equal to 140", "txtBrine4"},
        {"dew -5", false, [](FCond* w) { QVERIFY(!Type(w, "txtRef1", "-5")); },
         "Input value must be higher than or equal to 0", "txtRef1"},
        {"nozzle count 11", true,
         [](FCond* w) {
             QVERIFY(Choose(w, "cboSeries", "VKA"));
             QVERIFY(Choose(w, "cboModel", "VKA417-3"));
             w->Events()->setChecked(w->findChild<QCheckBox*>("chkRefNoz"), true);
             QVERIFY(!Type(w, "txtNConnIn", "11"));
         },
         "Input value must be lower than or equal to 10", "txtNConnIn"},
        {"missing capacity", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtBrine0", ""}});
         },
         "Some input data is missing!", "txtBrine0"},
        {"missing dew temperature", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtRef1", ""}});
         },
         "Some input data is missing!", "txtRef1"},
        {"missing capacity and dew temperature", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtRef1", ""}, {"txtBrine0", ""}});
         },
         "Some input data is missing!", "txtBrine0"},
        {"subcooling 0.99", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtRef2", "0.99"}});
         },
         "DTsubc must be at least equal to 1.00!", "txtRef2"},
        {"vapour below dew", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtRef0", "44.4"}});
         },
         "DTsuph must be higher than 0!", "txtRef0"},
        {"vapour inlet above the series limit", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtRef0", "155"}});
         },
         "Vapor inlet temperature must be lower than 120!", "txtRef0"},
        {"outlet below inlet", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtBrine3", "35"}, {"txtBrine4", "34"}});
         },
         "Brine Tout is lower than Tin: check the input data!", nullptr},
        {"outlet equal to inlet, capacity computed", false,
         [](FCond* w) {
             QVERIFY(Choose(w, "cboSeries", "VKA"));
             w->BrineOption(0)->click();
             QVERIFY(Type(w, "txtBrine2", "50"));
             QVERIFY(Type(w, "txtBrine3", "30"));
             QVERIFY(Type(w, "txtBrine4", "30"));
             w->findChild<QPushButton*>("cmdCalculate")->click();
         },
         "Brine Tout is lower than Tin: check the input data!", nullptr},
        {"dew 0.4 K above the outlet", false,
         [](FCond* w) {
             CalculateWith(w, {{"txtBrine3", "30"}, {"txtBrine4", "35"}, {"txtRef1", "35.4"}});
         },
         "The difference between the dew condensing temperature and the brine Tout (0.40) must be higher "
         "than 0.50 "
         "K: change the input data!",
         nullptr},
        {"find-Tdew box unticked", true,
         [](FCond* w) {
             w->Events()->setChecked(w->findChild<QCheckBox*>("chkResult"), false);
             CalculateWith(w, {});
         },
         "Nothing to calculate. Please check that the \"Find Tdew to get the entered capacity\" check-box is "
         "ticked!",
         nullptr},
        {"stored check values with a reduction factor of 0", false,
         [](FCond* w) {
             frame::g.gsngCondCheckValues[15] = 0;
             CalculateWith(w, {});
         },
         "The reduction factor of the design pressure in the condenser check values must be above 0.",
         nullptr},
        {"stored check values longer than the array", false,
         [](FCond* w) {
             frame::g.gsngCondCheckValues.resize(27, 1.0f);
             CalculateWith(w, {});
         },
         "The stored condenser check values hold 27 values; at most 26 are allowed.", nullptr},
        {"sea water on a series that is not marine", false,
         [](FCond* w) {
             // A series whose models take sea water but which is not listed as marine.
             QSqlQuery(frame::g.gdbProducts->connection())
                 .exec("UPDATE C_Models SET SEAWATER = 1 WHERE Series = 'QA'");
             QVERIFY(Choose(w, "cboBrine", "Sea water"));
             QVERIFY(Choose(w, "cboTubeMat", "CU/NI"));
             QVERIFY(Choose(w, "cboSeries", "QA"));
             QVERIFY(Type(w, "txtBrine0", "300"));
             w->findChild<QPushButton*>("cmdCalculate")->click();
         },
         "You can't use the selected series with sea water!\r\nSelect a marine series or change the brine",
         nullptr},
        {"LUMAR with R407C", false,
         [](FCond* w) {
             QVERIFY(Choose(w, "cboSeries", "LUMAR"));
             w->Events()->setComboIndex(Combo(w, "cboRef"), Combo(w, "cboRef")->findText("R407C"));
             w->findChild<QPushButton*>("cmdCalculate")->click();
         },
         "The selected series is optimized for R134a: use another series with R407C !", nullptr},
        {"ammonia in copper", false,
         [](FCond* w) {
             QVERIFY(Choose(w, "cboRef", "NH3"));
             w->findChild<QPushButton*>("cmdCalculate")->click();
         },
         "The selected refrigerant is not compatible with the selected tube material: change your input "
         "data!",
         nullptr},
    };
    for (const Case& c : cases) {
        CondenserProgram program(c.rnd);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        FCond* w = program.openCondenser();
        QVERIFY(w);
        c.setUp(w);
        bool shown = false;
        for (const frame::BoxRequest& box : program.sink.boxes())
            shown = shown || box.text.startsWith(c.message);
        QVERIFY2(shown, qPrintable(QString(c.name) + ": " + LastBox(program.sink)));
        if (c.focus) QCOMPARE(w->focusWidget(), static_cast<QWidget*>(Box(w, c.focus)));
        QVERIFY2(!w->Calculated(), c.name);
        QVERIFY2(!w->Calculating(), c.name);
        QVERIFY2(!QApplication::overrideCursor(), c.name);
        QVERIFY2(w->findChild<QLabel*>("LabCounter")->isHidden(), c.name);
    }
}

void FCondTest::withoutModuleEveryCallRefuses() {
    CondenserProgram program;
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    frame::RegisterDevelopmentProgramFolder("/nonexistent/");
    FCond* w = program.openCondenser();
    frame::RegisterDevelopmentProgramFolder(PROGRAM_DIR);
    QVERIFY(w);
    QVERIFY(w->CalcModule().isNothing());
    const QString creation = LastBox(program.sink);
    QVERIFY(creation.startsWith("Error "));
    const size_t shown = program.sink.boxes().size();
    w->findChild<QPushButton*>("cmdCalculate")->click();
    QCOMPARE(program.sink.boxes().size(), shown + 1);
    QCOMPARE(LastBox(program.sink).section("\r\n", 0, 1), creation.section("\r\n", 0, 1));
}

// After a run, tabbing through each value box keeps the results, though leaving a box writes its
// text back as the entry check shows numbers ("200.0" as "200"); a value changed clears them.  R&D
// mode shows every box; the nozzles are customised.
void FCondTest::tabbingThroughKeepsTheResults() {
    CondenserProgram program(true);
    if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
    FCond* w = program.openCondenser();
    QVERIFY(w);
    QVERIFY(ActiveOnModel(program, w, "VKA", "VKA417-3"));
    w->Events()->setChecked(w->findChild<QCheckBox*>("chkRefNoz"), true);
    const std::vector<LeftBox> boxes = {
        {"txtBrine0", "200.0", "210"}, {"txtBrine3", "29.40", "29"}, {"txtBrine4", "35.00", "35.5"},
        {"txtBrine5", "0.43", "0.5"},  {"txtRef0", "85.00", "80"},   {"txtRef1", "44.50", "45"},
        {"txtRef2", "3.00", "4"},      {"txtRef3", "0.00", "0.1"},   {"txtDin", "85", "80"},
        {"txtNConnIn", "1", "2"},      {"txtDout", "32.527", "30"},  {"txtNConnOut", "2", "1"}};
    CheckTabbingThrough(w, boxes, "txtBrine2");
}

// The window's default job (QA, 2P, copper, water 200 kW 29.4 -> 35 C, R134a, vapour 85 C, dew
// 44.5 C, subcooling 3 K) with one value near a limit, entered three ways: typed in the unit system
// shown, typed in SI and shown again in another unit system, and typed in SI, exported and opened
// from the job file in another unit system.  The checks judge the value kept, so each gets one
// verdict every way:
//  - the vapour inlet 120.004 C is written 120.00, QA's limit, and rates; 248.0072 F typed keeps
//    120.004 C; in degrees F the box shows 248.01 (120.0056 C, which its text would refuse);
//  - the subcooling 0.9951 K is written 1.00 K and rates; 1.79118 F typed keeps 0.9951 K; in degrees
//    F the box shows 1.79 (0.9944 K, which its text would refuse);
//  - the vapour inlet 120.006 C is written 120.01, above the standard version's 120 C: every way
//    the run tells that the High Temperature version is needed, and rates;
//  - the tube-side fouling factors of fouling_advice_cases.h against the minimum 2E-5 m2 K/W: one
//    written 0.20 (x 10000) in SI, as the minimum, gets no advice in any unit system; 1.949E-5 gets
//    the advice, its minimum written apart from the factor where the box would show both alike.
// Each run lists models and shows no other box.
void FCondTest::keptValuesJudgedEveryWay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("typed");  // SI, metric-technical, US
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("notices");  // SI, metric-technical, US; empty: none
    const struct {
        const char* name;
        const char* box;
        QStringList typed;
        QStringList notices;
    } values[] = {
        {"vapour inlet 120.004", "txtRef0", {"120.004", "120.004", "248.0072"}, {}},
        {"subcooling 0.9951", "txtRef2", {"0.9951", "0.9951", "1.79118"}, {}},
        {"vapour inlet 120.006",
         "txtRef0",
         {"120.006", "120.006", "248.0108"},
         QStringList(3, "It is needed the High Temperature version with the required input conditions!")},
    };
    const std::pair<const char*, int> systems[] = {
        {"SI", kSI}, {"metric-technical", kMetricTechnical}, {"US", kUS}};
    auto rows = [&](const char* name, const char* box, const QStringList& typed, const QStringList& notices) {
        for (const char* way : {"typed", "shown again", "opened"})
            for (const auto& [system, units] : systems)
                if (std::string(way) == "typed" || units != kSI)
                    QTest::addRow("%s, %s in %s", name, way, system)
                        << box << typed << way << units << notices;
    };
    for (const auto& v : values) rows(v.name, v.box, v.typed, v.notices);
    // The tube-side fouling factor against the minimum suggested, the advice writing the minimum as
    // the factor itself.
    for (const foulingtest::FoulingCase& f : foulingtest::kFoulingCases) {
        QStringList typed, notices;
        for (const auto& [system, units] : systems) {
            typed.push_back(foulingtest::TypedFouling(f.factor, units));
            if (f.advised) notices.push_back(foulingtest::Advice("tube", units));
        }
        rows(f.name, "txtBrine5", typed, notices);
    }
}

void FCondTest::keptValuesJudgedEveryWay() {
    QFETCH(QString, box);
    QFETCH(QStringList, typed);
    QFETCH(QString, way);
    QFETCH(int, units);
    QFETCH(QStringList, notices);
    CondenserProgram program(false, way == "typed" ? units : kSI);
    QVERIFY(program.ready());
    FCond* w = program.openCondenser();
    QVERIFY(w);
    const int typedIn = way == "typed" ? units : kSI;
    QVERIFY(Type(w, box.toLatin1().constData(), typed[typedIn]));
    if (way == "shown again") ChooseUnits(program, units);
    if (way == "opened") {
        const std::string file = frame::g.gsAppPath + "kept_value.cal";
        QVERIFY(w->Export2File(file));
        ChooseUnits(program, units);
        w = program.openCondenser();
        QVERIFY(w);
        QVERIFY(w->ImportFromFile(file));
    }
    if (QTest::currentTestFailed()) return;
    const size_t before = program.sink.boxes().size();
    Click(w, "cmdCalculate");
    const QStringList said = frametest::Messages(program.sink, before);
    frametest::SaveScreenshot(w->parentWidget(),
                              "cond_kept_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    QCOMPARE(said, notices.isEmpty() ? QStringList{} : QStringList{notices[units]});
    QVERIFY2(ListedRows(w) > 0, "nothing listed");
}

QTEST_MAIN(FCondTest)
#include "f_cond_test.moc"
