// The entry check as a table of cases, and on a real box of a window: a refused entry keeps the
// focus, selects the text, shows its message, and the click that took the focus does not run.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/types.h"
#include "frame/ui_sink.h"
#include "test_support.h"
#include "user_gestures.h"

using namespace frame;
using frametest::ScriptedSink;
using frametest::UseSeparator;

namespace {

EntryRules Numeric(const std::string& type, std::optional<double> min = {}, const std::string& minMode = {},
                   std::optional<double> max = {}, const std::string& maxMode = {}) {
    return EntryRules{"numeric", type, {}, min, minMode, max, maxMode};
}

}  // namespace

class EntryValidationTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { ResetProgramState(); }

    void checker_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rulesIndex");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("text");     // afterwards, "." standing for the separator
        QTest::addColumn<QString>("message");  // "" none, "beep" a beep alone
        for (QString sep : {".", ","}) {
            auto row = [&](const char* name, QString typed, int rules, bool ok, QString text,
                           QString message) {
                QTest::newRow(qPrintable(QString(name) + " " + sep))
                    << sep << typed << rules << ok << text.replace('.', sep) << message.replace('.', sep);
            };
            // rules 0: single, min 0 strict, max 1000 inclusive
            row("empty", "", 0, true, "", "");
            row("on the strict minimum", "0", 0, false, "0", "Input value must be higher than 0.000");
            row("on the inclusive maximum", "1000", 0, true, "1000", "");
            row("above the maximum", "1001", 0, false, "1001",
                "Input value must be lower than or equal to 1000");
            row("within half a thousandth", "1000.0004", 0, true, "1000", "");
            row("other mark", "12,5", 0, true, "12.5", "");
            row("typed mark", "12.5", 0, true, "12.5", "");
            row("exponent", "1.5e2", 0, true, "150", "");
            row("letters", "abc", 0, false, "abc", "beep");
            row("two marks", "1,000,5", 0, false, "1,000,5", "beep");
            row("beyond a single", "1e39", 0, false, "1e39", "beep");
            // rules 1: integer, min 1 inclusive, max 10 strict
            row("integer rounded", "2.6", 1, true, "3", "");
            row("integer half to even", "2.5", 1, true, "2", "");
            row("integer below", "0", 1, false, "0", "Input value must be higher than or equal to 1");
            row("integer on strict maximum", "10", 1, false, "10", "Input value must be lower than 10");
            row("integer out of range", "99999", 1, false, "99999", "beep");
            // rules 2: long without bounds; 3: double, min -5 strict
            row("long", "70000.4", 2, true, "70000", "");
            row("double", "-4.9995", 3, false, "-4.9995", "Input value must be higher than -5");
            row("double inside", "-4.99", 3, true, "-4.99", "");
            // rules 4: string of at most 20 characters; 5: an unknown type keeps the text
            row("long text", "abcdefghijklmnopqrstuvwxy", 4, false, "abcdefghijklmnopqrstuvwxy",
                "You can enter not more than 20 characters");
            row("short text", "abc", 4, true, "abc", "");
            row("unknown type", "1,5", 5, true, "1,5", "");
        }
    }
    void checker() {
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(int, rulesIndex);
        QFETCH(bool, accepted);
        QFETCH(QString, text);
        QFETCH(QString, message);
        UseSeparator(separator.toStdString());
        const EntryRules rules[] = {Numeric("single", 0, "S", 1000, "L"),
                                    Numeric("integer", 1, "L", 10, "S"),
                                    Numeric("long"),
                                    Numeric("double", -5, "S"),
                                    EntryRules{"string", {}, 20, {}, {}, {}, {}},
                                    Numeric("currency", 0, "S")};
        const EntryVerdict verdict = CheckEntry(typed.toStdString(), rules[rulesIndex]);
        QCOMPARE(verdict.accepted, accepted);
        QCOMPARE(QString::fromStdString(verdict.text), text);
        QString shown;
        if (verdict.beepOnly) shown = "beep";
        if (verdict.failure)
            shown = QString::fromStdString(
                RangeMessageText(verdict.failure->mode, verdict.failure->bound, verdict.failure->value));
        QCOMPARE(shown, message);
    }

    // A bound written in a refusal, typed back, gets the verdict the text says: an inclusive bound
    // rounded toward the inside of the range at the digits written, a strict one toward the outside.
    // The bounds are the boxes' own in the unit shown, from the units table's factors: 5,500 kW in
    // Btu/h (1 Btu/h = 0.2930711 W), 5E-4 m2K/W in h m2 C/kcal times 10000 (1 kcal/h = 1.163 W),
    // 48 bar in psi (1 psi = 6894.757 Pa), 0.1 Pa in psi.
    void boundTextTypedBack_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("bound");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");  // "." standing for the separator
        for (QString sep : {".", ","}) {
            auto row = [&](const char* name, double bound, bool lower, const char* mode, QString text) {
                QTest::newRow(qPrintable(QString(name) + " " + sep))
                    << sep << bound << lower << QString(mode) << text.replace('.', sep);
            };
            row("capacity in Btu/h", 5500000 / 0.2930711, false, "L", "1.87E+07");
            row("fouling in h m2 C/kcal", 5E-4 * 1.163 * 10000, false, "L", "5.81");
            row("pressure in psi", 4800000 / 6894.757, false, "L", "696.1");
            row("smallest pressure in psi, on it within the half thousandth", 0.1 / 6894.757, true, "L",
                "1.45E-05");
            row("a minimum its digits would write below it", 2.344678, true, "L", "2.35");
            row("a bound its digits write", 320, false, "L", "320.0");
            row("strict maximum", 5E-4 * 1.163 * 10000, false, "S", "5.82");
            row("strict minimum", 10 / 6894.757, true, "S", "1.45E-03");
            row("strict zero", 0, true, "S", "0.000");
        }
    }
    void boundTextTypedBack() {
        QFETCH(QString, separator);
        QFETCH(double, bound);
        QFETCH(bool, lower);
        QFETCH(QString, mode);
        QFETCH(QString, text);
        UseSeparator(separator.toStdString());
        const std::string m = mode.toStdString();
        const EntryRules rules = lower ? Numeric("single", bound, m) : Numeric("single", {}, {}, bound, m);
        // A number far beyond the bound is refused naming it.
        const std::optional<RangeFailure> failure = BoundFailure(lower ? -1E+30 : 1E+30, rules);
        QVERIFY(failure);
        QCOMPARE(QString::fromStdString(failure->value), text);
        // Typed back: an inclusive bound is taken, a strict one refused with the same text.
        const EntryVerdict back = CheckEntry(failure->value, rules);
        QCOMPARE(back.accepted, m == "L");
        if (m == "S") {
            QVERIFY(back.failure);
            QCOMPARE(QString::fromStdString(back.failure->value), text);
        }
    }

    // A number the box takes is written as a text it takes back.
    void textWithinBounds_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const double fouling = 5E-4 * 1.163 * 10000;  // the box's largest, h m2 C/kcal times 10000
        QTest::newRow("fouling on its largest") << fouling << "0.00"
                                                << "5.81";
        QTest::newRow("fouling within") << 3.0 << "0.00"
                                        << "3.00";
        QTest::newRow("fouling on its smallest") << 0.0 << "0.00"
                                                 << "0.00";
        QTest::newRow("capacity on its largest") << 5500000 / 0.2930711 << ""
                                                 << "1.87E+07";
        QTest::newRow("capacity just within") << 5498000 / 0.2930711 << ""
                                              << "1.87E+07";
    }
    void textWithinBounds() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        UseSeparator(".");
        const bool capacity = pattern.isEmpty();
        const EntryRules rules = capacity ? Numeric("single", 0, "S", 5500000 / 0.2930711, "L")
                                          : Numeric("single", 0, "L", 5E-4 * 1.163 * 10000, "L");
        const std::string p = pattern.toStdString();
        const std::string written =
            TextWithin(value, rules, [&p](double x) { return FormatNumber(static_cast<float>(x), p); });
        QCOMPARE(QString::fromStdString(written), text);
        QVERIFY(CheckEntry(written, rules).accepted);
    }

    void rangeMessage() {
        ScriptedSink sink;
        QCOMPARE(ShowRangeMessage("s", "MAX", "7"), false);
        QCOMPARE(ShowRangeMessage("X", "min", "7"), false);
        QCOMPARE(sink.beeps(), 2);
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Input value must be lower than 7"));
        QCOMPARE(sink.boxes()[0].title, QString("Warning!"));
        QCOMPARE(sink.boxes()[0].icon, BoxIcon::Information);
    }

    void onABoxOfAWindow() {
        ScriptedSink sink;
        UseSeparator(",");
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* box = new QLineEdit(&form);
        auto* button = new QPushButton("Calculate", &form);
        layout->addWidget(box);
        layout->addWidget(button);
        FormEvents events(&form);
        events.onValidate(box, [box] { return ValidateTextBox(box, Numeric("single", 0, "S", 1000, "L")); });
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        box->setFocus();
        box->setText("1001");
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&form, button->rect().center()));
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QString("1001"));
        QCOMPARE(sink.boxes().size(), size_t(1));
        QCOMPARE(sink.boxes()[0].text, QString("Input value must be lower than or equal to 1000"));
        QCOMPARE(sink.beeps(), 1);

        // An accepted entry is written back with the user's separator and lets the focus go.
        box->setText("12.5");
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QString("12,5"));
        QVERIFY(QApplication::focusWidget() != box);
    }

    // A box's entry is kept (its leave handler runs) before a box is put up while the box is left:
    // the box put up takes the focus, and the Tab under way moves the focus on while the window is
    // not active, with no leave to follow.  A refused entry is not kept and keeps the focus.
    void keptBeforeABoxTakesTheFocus() {
        ScriptedSink sink;
        sink.takesFocus = true;
        UseSeparator(".");
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* outlet = new QLineEdit(&form);
        auto* next = new QLineEdit(&form);
        layout->addWidget(outlet);
        layout->addWidget(next);
        const EntryRules rules = Numeric("single", 0, "S", 1000, "L");
        FormEvents events(&form);
        events.onValidate(outlet, [&] {
            const bool ok = ValidateTextBox(outlet, rules);
            if (ok) MessageBox(BoxIcon::Information, BoxButtons::Ok, "An advice", "Advice");
            return ok;
        });
        QString kept;
        size_t boxesWhenKept = 0;
        events.onLeave(
            outlet, [&] { return CheckEntry(outlet->text().toStdString(), rules).accepted; },
            [&] {
                kept = outlet->text();
                boxesWhenKept = sink.boxes().size();
            });
        form.show();
        QVERIFY(frametest::ActivateAgain(&form));

        const struct {
            const char* typed;
            QString kept;
            QString message;
            QLineEdit* focus;
        } cases[] = {{"65", "65", "An advice", next},
                     {"1500", "65", "Input value must be lower than or equal to 1000", outlet}};
        for (const auto& c : cases) {
            frametest::TypeKeys(outlet, c.typed);
            const size_t before = sink.boxes().size();
            QTest::keyClick(outlet, Qt::Key_Tab);
            QVERIFY(frametest::ActivateAgain(&form));
            QCOMPARE(sink.boxes().size(), before + 1);
            QCOMPARE(sink.boxes().back().text, c.message);
            QCOMPARE(kept, c.kept);
            QCOMPARE(boxesWhenKept, size_t(0));  // kept before the advice was put up
            QCOMPARE(QApplication::focusWidget(), c.focus);
        }
    }

    void concentrationBox() {
        ScriptedSink sink;
        UseSeparator(".");
        QLineEdit box;
        box.setText("30");
        EnableLimitedText(tFluidEntry{"Water", 1, 0, 0, 0}, &box);
        QVERIFY(box.text().isEmpty());
        QVERIFY(!box.isEnabled());
        const tFluidEntry glycol{"Ethylene glycol", 2, 1, 10, 40};
        for (auto [typed, kept] :
             {std::pair{"45", false}, {"40", true}, {"10", true}, {"9.99", false}, {"x", false}}) {
            box.setText(typed);
            EnableLimitedText(glycol, &box);
            QVERIFY(box.isEnabled());
            QCOMPARE(box.text(), kept ? QString(typed) : QString());
        }
        QCOMPARE(sink.log.size(), size_t(0));
    }
};

QTEST_MAIN(EntryValidationTest)
#include "entry_validation_test.moc"
