// The user-defined fluid dialog offscreen, on the shipped unit tables: the limits of its boxes,
// OK with a value missing, the freezing point not given, values typed in the US system kept in
// SI, Cancel and the close box, the name box's refused characters, and the calling order the
// windows use.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "frame/program_state.h"
#include "frame/startup.h"
#include "rating/f_other_fluid.h"
#include "test_support.h"

using frame::g;
using frametest::ScriptedSink;
using rating::FOtherFluid;

namespace {

constexpr int16_t kSI = 0;
constexpr int16_t kUS = 2;

void LoadShippedUnits(int16_t system, const std::string& separator = ".") {
    frame::ResetProgramState();
    frame::SetAppPath(PROGRAM_DIR);
    frame::GetAvailableUnitSystems();
    frame::SetStringsForUnits();
    g.giUnitSystem = system;
    frametest::UseSeparator(separator);
}

QLineEdit* Box(QWidget& d, int i) {
    return d.findChild<QLineEdit*>(QString("TxtVal%1").arg(i));
}

void ShowActive(QDialog& d) {
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Opens the dialog on the screen as a window does, pre-filled when a record is given.
void Open(FOtherFluid& d, const frame::tOtherFluidData* record = nullptr) {
    if (record) rating::PutOtherFluidData(d, *record);
    d.Load();
    ShowActive(d);
}

// Types a value into a box as a user does and leaves it with Tab.
void Type(QDialog& d, int i, const QString& text) {
    QLineEdit* box = Box(d, i);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The user's work in the dialog the next AskOtherFluidData shows.
void WhenShown(ScriptedSink& sink, std::function<void(FOtherFluid&)> work) {
    sink.dialogScripts.push_back([work](QDialog& dialog) {
        auto& d = static_cast<FOtherFluid&>(dialog);
        ShowActive(d);
        work(d);
        return d.result();
    });
}

frame::tOtherFluidData Oil() {
    return {"Thermal oil", true, 870, 2000, 0.13f, 0.02f, -20};
}

bool Near(float a, double b, double relative = 1e-5) {
    return std::abs(a - b) <= relative * std::max(1.0, std::abs(b));
}

}  // namespace

class OtherFluidTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { frame::ResetProgramState(); }

    void limits_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // "" accepted, "beep" a beep alone
        // SI shows the specific heat in kJ/(kg K) and the viscosity in mPa s.
        QTest::newRow("density 0") << 0 << "0"
                                   << "Input value must be higher than 0.000";
        QTest::newRow("density 2500") << 0 << "2500"
                                      << "";
        QTest::newRow("density above") << 0 << "2501"
                                       << "Input value must be lower than or equal to 2500";
        QTest::newRow("density negative") << 0 << "-1"
                                          << "Input value must be higher than 0.000";
        QTest::newRow("specific heat 0") << 1 << "0"
                                         << "Input value must be higher than 0.000";
        QTest::newRow("specific heat 5000 J") << 1 << "5"
                                              << "";
        QTest::newRow("specific heat above") << 1 << "5.01"
                                             << "Input value must be lower than or equal to 5.00";
        QTest::newRow("conductivity 1") << 2 << "1"
                                        << "";
        QTest::newRow("conductivity above") << 2 << "1.1"
                                            << "Input value must be lower than or equal to 1.00";
        QTest::newRow("viscosity 0.0001 Pa s") << 3 << "0.1"
                                               << "";
        QTest::newRow("viscosity 0.2 Pa s") << 3 << "200"
                                            << "";
        QTest::newRow("viscosity above") << 3 << "200.5"
                                         << "Input value must be lower than or equal to 200.0";
        QTest::newRow("viscosity below") << 3 << "0.09"
                                         << "Input value must be higher than or equal to 1.00E-01";
        QTest::newRow("freezing -50") << 4 << "-50"
                                      << "";
        QTest::newRow("freezing below") << 4 << "-51"
                                        << "Input value must be higher than or equal to -50.00";
        QTest::newRow("freezing 50") << 4 << "50"
                                     << "";
        QTest::newRow("freezing above") << 4 << "50.5"
                                        << "Input value must be lower than or equal to 50.00";
        QTest::newRow("not a number") << 0 << "abc"
                                      << "beep";
    }
    void limits() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, box, typed);
        const bool accepted = message.isEmpty();
        QCOMPARE(QApplication::focusWidget() == Box(d, box), !accepted);
        if (accepted) {
            QCOMPARE(sink.log.size(), size_t(0));
        } else if (message == "beep") {
            QCOMPARE(sink.beeps(), 1);
            QCOMPARE(sink.boxes().size(), size_t(0));
        } else {
            QCOMPARE(sink.boxes().size(), size_t(1));
            QCOMPARE(sink.boxes()[0].text, message);
            QCOMPARE(sink.boxes()[0].title, QString("Warning!"));
            QCOMPARE(Box(d, box)->selectedText(), Box(d, box)->text());
        }
    }

    // A value typed in SI is kept as typed through the unit changes: its box re-shown in US and
    // metric-technical and left untouched there and back in SI is neither refused nor read back
    // from the digits it shows (0.1 mPa s shows 0.24 lb/(ft h), which reads back 0.0992 mPa s, below
    // the bound; 4.1868 kJ/(kg K) shows 1.00 Btu/(lb F) and then 4.19).  Hand values: 0.1 mPa s =
    // 0.0001 Pa s, 4.1868 kJ/(kg K) = 4186.8 J/(kg K).
    void keptValuesThroughUnitChanges_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");  // modules' units
        QTest::newRow("viscosity at its lower bound") << 3 << "0.1" << 0.0001;
        QTest::newRow("specific heat of water") << 1 << "4.1868" << 4186.8;
        QTest::newRow("density at its upper bound") << 0 << "2500" << 2500.0;
        QTest::newRow("conductivity at its upper bound") << 2 << "1" << 1.0;
        QTest::newRow("freezing point at its lower bound") << 4 << "-50" << -50.0;
    }
    void keptValuesThroughUnitChanges() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(double, kept);
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, box, typed);
        float* const members[] = {&d.sngDensity, &d.sngSpHeat, &d.sngThCond, &d.sngViscosity, &d.sngFPoint};
        float& member = *members[box];
        QVERIFY2(Near(member, kept), qPrintable(QString::number(member)));
        const float typedValue = member;
        int16_t shown = kSI;
        for (int16_t system : {int16_t(2), kSI, int16_t(1), kSI}) {
            g.giUnitSystem = system;
            d.UpdateUnits(shown, system);
            shown = system;
            QLineEdit* b = Box(d, box);
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Tab);
            QVERIFY2(sink.log.empty(), qPrintable(QString("unit system %1: %2").arg(system).arg(b->text())));
            QVERIFY2(QApplication::focusWidget() != b, qPrintable(b->text()));
            QCOMPARE(member, typedValue);
        }
    }

    // Limits are checked in the unit shown: 2500 kg/m3 is 156.07 lb/ft3, -50 degrees C is -58 F.  The
    // bound a refusal writes is rounded toward the inside of the range, 156.0, so that typed back it
    // is taken.
    void limitsInTheUsSystem() {
        LoadShippedUnits(kUS);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, 0, "156");
        Type(d, 4, "-58");
        QCOMPARE(sink.log.size(), size_t(0));
        Type(d, 0, "157");
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Input value must be lower than or equal to 156.0"));
        Type(d, 0, "156.0");
        QCOMPARE(sink.boxes().size(), size_t(1));
    }

    // The value a text stands for judged against the bounds in the modules' units (specific heat
    // 0 to 5000 J/(kg K), conductivity 0 to 1 W/(m K), viscosity 0.0001 to 0.2 Pa s), one verdict
    // in every unit system.  Hand values: 1 kcal/(kg C) = 1 Btu/(lb F) = 4186.8 J/(kg K), so
    // 1.1943 is 5000.3; 1 kcal/(m h C) = 1.163 W/(m K), so 0.85993 is 1.0001; 1 lb/(ft h) =
    // 0.00041338 Pa s, so 0.24 is 0.0000992 and 0.242 is 0.00010004.  A refusal's bound, typed back,
    // is taken; a value taken is shown in every unit system with a text that is taken when left
    // and typed back.
    void valueJudgedWhereKept_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("conductivity 0.0001, SI") << 0 << 2 << "0.0001" << true;
        QTest::newRow("conductivity 0.0001, metric-technical") << 1 << 2 << "0.0001" << true;
        QTest::newRow("specific heat 0.0001, US") << 2 << 1 << "0.0001" << true;
        QTest::newRow("specific heat 1.1943, metric-technical") << 1 << 1 << "1.1943" << false;
        QTest::newRow("specific heat 1.1943, US") << 2 << 1 << "1.1943" << false;
        QTest::newRow("conductivity 0.85993, metric-technical") << 1 << 2 << "0.85993" << false;
        QTest::newRow("conductivity 1.0001, SI") << 0 << 2 << "1.0001" << false;
        QTest::newRow("conductivity 1, SI") << 0 << 2 << "1" << true;   // 0.859845 kcal/(m h C)
        QTest::newRow("specific heat 5, SI") << 0 << 1 << "5" << true;  // 1.194229 Btu/(lb F)
        QTest::newRow("viscosity 0.1, SI") << 0 << 3 << "0.1" << true;  // 0.241908 lb/(ft h)
        QTest::newRow("viscosity 0.24, US") << 2 << 3 << "0.24" << false;
        QTest::newRow("viscosity 0.242, US") << 2 << 3 << "0.242" << true;
    }
    void valueJudgedWhereKept() {
        QFETCH(int, system);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        LoadShippedUnits(static_cast<int16_t>(system));
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, box, typed);
        QLineEdit* b = Box(d, box);
        if (!taken) {
            QCOMPARE(sink.boxes().size(), size_t(1));
            const QString text = sink.boxes()[0].text;
            QVERIFY2(text.startsWith("Input value must be lower than or equal to ") ||
                         text.startsWith("Input value must be higher than or equal to "),
                     qPrintable(text));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
            // The bound written, typed back, is taken.
            Type(d, box, text.section(' ', -1));
            QVERIFY2(sink.boxes().size() == 1, qPrintable(text + " then " + sink.boxes().back().text));
            return;
        }
        QVERIFY2(sink.log.empty(), qPrintable(sink.boxes().empty() ? "beep" : sink.boxes()[0].text));
        float* const members[] = {&d.sngDensity, &d.sngSpHeat, &d.sngThCond, &d.sngViscosity, &d.sngFPoint};
        const float kept = *members[box];
        int16_t shown = static_cast<int16_t>(system);
        for (int16_t to : {int16_t(0), int16_t(1), int16_t(2), static_cast<int16_t>(system)}) {
            g.giUnitSystem = to;
            d.UpdateUnits(shown, to);
            shown = to;
            // Left untouched, then typed back as shown: taken both ways.
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Tab);
            const QString text = b->text();
            Type(d, box, text);
            QVERIFY2(sink.log.empty(),
                     qPrintable(QString("unit system %1: '%2' %3")
                                    .arg(to)
                                    .arg(text)
                                    .arg(sink.boxes().empty() ? "" : sink.boxes()[0].text)));
            QVERIFY2(std::abs(*members[box] - kept) <= 1e-2f * kept,  // the digits shown
                     qPrintable(QString::number(*members[box]) + " " + text));
        }
    }

    // A text the box refused stands for no value: OK refuses it again (the dialog's value for the
    // box was never given), and another unit system empties the box rather than show a value nobody
    // typed.  0.86 kcal/(m h C) is 1.00018 W/(m K), above 1.
    void refusedTextIsNoValue() {
        LoadShippedUnits(1);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, 0, "1000");
        Type(d, 1, "1");
        Type(d, 3, "1");
        Type(d, 2, "0.86");
        QCOMPARE(sink.boxes().size(), size_t(1));
        d.okClicked();
        QVERIFY(!d.boOK);
        QCOMPARE(sink.boxes().size(), size_t(2));
        QCOMPARE(sink.boxes()[1].text, sink.boxes()[0].text);
        g.giUnitSystem = kSI;
        d.UpdateUnits(1, kSI);
        QCOMPARE(Box(d, 2)->text(), QString());
        QCOMPARE(Box(d, 0)->text(), QString("1000"));
    }

    void okWithAValueMissing() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        Type(d, 0, "1000");
        Type(d, 1, "4.18");
        Type(d, 3, "1");
        d.okClicked();
        QVERIFY(d.isVisible());
        QVERIFY(!d.boOK);
        QCOMPARE(QApplication::focusWidget(), Box(d, 2));
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Some data is missing: fill in all the data!"));
        QCOMPARE(sink.boxes()[0].icon, frame::BoxIcon::Information);
    }

    // The freezing point and the name may stay empty; the point not given is -1000 and reopens
    // as an empty box.
    void okWithoutFreezingPoint() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        frame::tOtherFluidData record;
        WhenShown(sink, [](FOtherFluid& d) {
            Type(d, 0, "1030");
            Type(d, 1, "3.9");
            Type(d, 2, "0.55");
            Type(d, 3, "1.5");
            d.okClicked();
        });
        rating::AskOtherFluidData(record);
        QVERIFY(record.boOK);
        QCOMPARE(record.sName, std::string());
        QCOMPARE(record.sngDensity, 1030.0f);
        QCOMPARE(record.sngSpHeat, 3900.0f);
        QCOMPARE(record.sngThCond, 0.55f);
        QCOMPARE(record.sngViscosity, 0.0015f);
        QCOMPARE(record.sngFPoint, -1000.0f);

        QStringList shown;
        sink.dialogScripts.push_back([&shown](QDialog& d) {
            for (int i = 0; i < FOtherFluid::kValueCount; ++i) shown << Box(d, i)->text();
            return int(QDialog::Rejected);
        });
        rating::AskOtherFluidData(record);
        QCOMPARE(shown, QStringList({"1030", "3.90", "0.550", "1.50", ""}));
        QVERIFY(record.boOK);
        QCOMPARE(sink.unscripted, 0);
    }

    // Typed in the US system, held in the modules' units; shown again in SI and, with ","
    // decimals, with the user's separator.  Hand conversions: 1 lb/ft3 = 16.01846 kg/m3,
    // 1 Btu/(lb F) = 4186.8 J/(kg K), 1 Btu/(h ft F) = 1.730735 W/(m K), 1 lb/(ft h) =
    // 0.0004133789 Pa s, (14 - 32) / 1.8 = -10 degrees C.
    void usSystemStoredInSi() {
        LoadShippedUnits(kUS);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        QCOMPARE(d.findChild<QLabel*>("LabUnit0")->text(), QString("lb/ft³"));
        QCOMPARE(d.findChild<QLabel*>("LabUnit4")->text(), QString("°F"));
        Type(d, 0, "62.43");
        Type(d, 1, "1");
        Type(d, 2, "0.35");
        Type(d, 3, "2.419");
        Type(d, 4, "14");
        d.okClicked();
        QVERIFY(d.boOK);
        QVERIFY2(Near(d.sngDensity, 62.43 * 16.01846), qPrintable(QString::number(d.sngDensity)));
        QVERIFY2(Near(d.sngSpHeat, 4186.8, 1e-4), qPrintable(QString::number(d.sngSpHeat)));
        QVERIFY2(Near(d.sngThCond, 0.35 * 1.730735, 1e-4), qPrintable(QString::number(d.sngThCond)));
        QVERIFY2(Near(d.sngViscosity, 2.419 * 0.0004133789), qPrintable(QString::number(d.sngViscosity)));
        QVERIFY2(Near(d.sngFPoint, -10), qPrintable(QString::number(d.sngFPoint)));
        frame::tOtherFluidData record;
        rating::GetOtherFluidData(d, record);

        LoadShippedUnits(kSI, ",");
        FOtherFluid again;
        rating::PutOtherFluidData(again, record);
        again.Load();
        QCOMPARE(Box(again, 0)->text(), QString("1000"));
        QCOMPARE(Box(again, 4)->text(), QString("-10,00"));
        QCOMPARE(again.findChild<QLabel*>("LabUnit0")->text(), QString("kg/m³"));
        // A unit change re-renders the same members.
        again.UpdateUnits(kSI, kUS);
        QCOMPARE(Box(again, 4)->text(), QString("14,00"));
        QVERIFY(Near(again.sngFPoint, -10));
    }

    // Cancel gives the record back as it was opened, also after values were committed.
    void cancel() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        frame::tOtherFluidData fresh;
        WhenShown(sink, [](FOtherFluid& d) {
            Type(d, 0, "999");
            d.findChild<QPushButton*>("CmdCanc")->click();
        });
        rating::AskOtherFluidData(fresh);
        QVERIFY(!fresh.boOK);
        QCOMPARE(fresh.sngDensity, 0.0f);

        frame::tOtherFluidData oil = Oil();
        WhenShown(sink, [](FOtherFluid& d) {
            Type(d, 0, "999");
            d.findChild<QLineEdit*>("TxtName")->setText("Other");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        rating::AskOtherFluidData(oil);
        QVERIFY(oil.boOK);
        QCOMPARE(oil.sName, std::string("Thermal oil"));
        QCOMPARE(oil.sngDensity, 870.0f);
        QCOMPARE(oil.sngFPoint, -20.0f);
    }

    // The close box asks "Would you like to save and close?": Cancel stays, Yes runs OK (and
    // stays after OK's message), No runs Cancel.
    void closeBox() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        const frame::tOtherFluidData oil = Oil();
        Open(d, &oil);
        sink.boxAnswers = {frame::answer::Cancel};
        d.close();
        QVERIFY(d.isVisible());
        QCOMPARE(sink.boxes().back().text, QString("Would you like to save and close?"));
        QCOMPARE(sink.boxes().back().title, QString("Closing the form"));
        QCOMPARE(sink.boxes().back().buttons, frame::BoxButtons::YesNoCancel);

        Type(d, 1, "");
        sink.boxAnswers = {frame::answer::Yes};
        d.close();
        QVERIFY(d.isVisible());
        QVERIFY(!d.boOK);
        QCOMPARE(sink.boxes().back().text, QString("Some data is missing: fill in all the data!"));

        Type(d, 1, "2.1");
        sink.boxAnswers = {frame::answer::Yes};
        d.close();
        QVERIFY(!d.isVisible());
        QVERIFY(d.boOK);
        QCOMPARE(d.sngSpHeat, 2100.0f);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        FOtherFluid e;
        Open(e, &oil);
        Type(e, 0, "900");
        sink.boxAnswers = {frame::answer::No};
        e.close();
        QVERIFY(!e.isVisible());
        QVERIFY(e.boOK);
        QCOMPARE(e.sngDensity, 870.0f);
    }

    // A comma or a double quote in the name would shift every later line of a job file.
    void nameRefusesCommaAndQuote() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        auto* name = d.findChild<QLineEdit*>("TxtName");
        name->setFocus();
        QTest::keyClicks(name, "Brine, \"B\"");
        QCOMPARE(name->text(), QString("Brine B"));
        QCOMPARE(sink.boxes().size(), size_t(3));
        QCOMPARE(sink.boxes()[0].text, QString("The fluid name cannot hold a comma or a double quote!"));
        QTest::keyClicks(name, "2");
        QCOMPARE(name->text(), QString("Brine B2"));
    }

    // A name pasted with line breaks (a spreadsheet cell ends with one): each line break one
    // blank where it was pasted, the cursor behind the pasted text, no message; OK takes the name
    // without blanks at its ends.
    void namePastedWithLineBreaks_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("taken");
        QTest::newRow("cell with CR LF") << "" << 0 << "Thermal oil\r\n"
                                         << "Thermal oil " << 12 << "Thermal oil";
        QTest::newRow("CR LF inside") << "" << 0 << "Thermal\r\noil"
                                      << "Thermal oil" << 11 << "Thermal oil";
        QTest::newRow("CR and LF") << "" << 0 << "\na\rb\n"
                                   << " a b " << 5 << "a b";
        QTest::newRow("into a name") << "Oil 2" << 4 << "hot\r\n"
                                     << "Oil hot 2" << 8 << "Oil hot 2";
    }
    void namePastedWithLineBreaks() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, cursorAfter);
        QFETCH(QString, taken);
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        Open(d);
        auto* name = d.findChild<QLineEdit*>("TxtName");
        name->setText(before);
        name->setFocus();
        name->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        name->paste();
        QCOMPARE(name->text(), shown);
        QCOMPARE(name->cursorPosition(), cursorAfter);
        QCOMPARE(sink.boxes().size(), size_t(0));
        for (int i = 0; i < 4; ++i) Type(d, i, "1");
        d.okClicked();
        QVERIFY(d.boOK);
        QCOMPARE(QString::fromStdString(d.sName), taken);
    }

    void screenshot() {
        LoadShippedUnits(kSI);
        ScriptedSink sink;
        FOtherFluid d;
        const frame::tOtherFluidData oil = Oil();
        Open(d, &oil);
        frametest::SaveScreenshot(&d, "f_other_fluid");
        QCOMPARE(Box(d, 3)->text(), QString("20.00"));
    }
};

QTEST_MAIN(OtherFluidTest)
#include "f_other_fluid_test.moc"
