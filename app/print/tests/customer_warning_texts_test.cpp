// The printout texts of every warning code a customer may see: the condenser and desuperheater
// lists and the evaporator's extended list as the program sets them at start-up, each code filled
// in English and Italian, SI and US, from an item carrying the values its calculation module
// sends (an unset value is the modules' -1E35).  A text holds a "%V" only for a value that is
// sent, no text is the bare "Calculation note", no unset marker reaches a sheet, and no fixed
// limit stands in SI units beside a value converted to US units.
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>

#include "evaporator/pressure_version.h"
#include "frame/program_state.h"
#include "frame/warning_texts.h"
#include "model_document.h"
#include "test_support.h"

using frame::g;

namespace {

constexpr int16_t kSi = 0;
constexpr int16_t kUs = 2;

// Warning items as the modules write them ("code_value_value_kind"), one for each way a module
// raises the code, with values of a realistic rating.  Codes that no module raises carry two
// unset values.
const char* const kModuleItems[] = {
    // condensing outside tubes (condenser and desuperheater ratings)
    "W0010_-1E+35_-1E+35_18",    // fin iteration of the shell-side coefficient
    "W0031_-1E+35_-1E+35_18",    // friction factor iteration
    "W0032_-1E+35_-1E+35_18",    // secondary fluid temperature iteration
    "W0033_-1E+35_-1E+35_18",    // raised by no module
    "W0034_-1E+35_-1E+35_18",    // outlet iteration out of passes, within twice the tolerance
    "W0035_-1E+35_-1E+35_18",    // film temperature iteration
    "W0036_-1E+35_-1E+35_18",    // dew temperature search out of passes
    "W0043_-3.25_1.00_18",       // capacity deviation and tolerance, per cent
    "W0037_0.85_1.00_16",        // lowest tube velocity, warning limit
    "W0038_3.20_2.50_16",        // highest tube velocity, warning limit
    "W0070_2.00_1_0",            // subcooling outside 3 to 5 K, second value always 1
    "W0017_2.2E-05_4.4E-05_22",  // fouling factor, minimum
    "W0590_1.96_-1E+35_0",       // saturation temperature drop on the shell side
    "W0595_45.54_-1E+35_16",     // inlet nozzle velocity
    "W0596_12.4_-1E+35_16",      // outlet nozzle velocity
    "W0600_1.96_-1E+35_0",       // the same three at the final evaluation
    "W0601_45.54_-1E+35_16", "W0602_12.4_-1E+35_16",
    "W0810_-1E+35_-1E+35_18",  // W0810 to W0815: raised by no module
    "W0811_-1E+35_-1E+35_18", "W0812_-1E+35_-1E+35_18", "W0813_-1E+35_-1E+35_18", "W0814_-1E+35_-1E+35_18",
    "W0815_-1E+35_-1E+35_18",
    "W0830_41.20_40.50_1",     // calculated condensing temperature, approach limit
    "W0835_-9.40_-9.00_1",     // secondary fluid inlet, freezing point + 1 K
    "W0040_-1E+35_-1E+35_18",  // desuperheater secondary fluid iteration
    "W0041_-1E+35_-1E+35_18",  // desuperheater outlet search
    "W0042_75000_-1E+35_17",   // desuperheater shell-side pressure drop, Pa
    // evaporating inside tubes (evaporator and heat-pump condenser ratings)
    "W0508_-1E+35_-1E+35_18", "W0510_-1E+35_-1E+35_18", "W0535_-1E+35_-1E+35_18", "W0536_-1E+35_-1E+35_18",
    "W0537_-1E+35_-1E+35_18",
    "W0538_-1E+35_-1E+35_18",  // raised by no module
    "W0539_6.50_5.20_0",       // outlet superheating, limit
    "W0542_-1E+35_-1E+35_18",
    "W0543_34.80_35.00_1",  // refrigerant temperature, secondary fluid outlet
    "W0544_-1E+35_-1E+35_18", "W0545_-1E+35_-1E+35_18",
    "W0546_3.00_2.40_0",   // subcooling, bubble outlet minus secondary fluid outlet
    "W0555_45.3_60.0_39",  // refrigerant mass flux, minimum
    "W0556_-1E+35_-1E+35_18",
    "W0017_3.0_5.0_25",          // fouling factor as a percentage
    "W0017_2.2E-05_4.4E-05_22",  // fouling factor, minimum
    "W0037_0.85_1.00_16", "W0038_3.20_2.50_16",
    "W0570_-1.60_-1.00_1",  // shell-side wall temperature, freezing point + 1 K
    "W0571_-2.40_-2.00_1",  // shell-side wall temperature, freezing point
    "W0572_-1.60_-1.00_1",  // shell-side temperature, freezing point + 1 K
    "W0573_-1.60_-1.00_1",  // shell-side mean temperature, freezing point + 1 K
    "W0575_2.10_2.50_16",   // vapour velocity, low limit
    "W0576_16.20_15.00_16",
    "W0577_1.50_2_16",  // the nominal-velocity check writes its limit in the general format
    "W0577_1.50_2.00_16", "W0578_13.40_12.00_16",
    "W0650_-1E+35_-1E+35_18",  // W0650 to W0654: raised by no module
    "W0651_-1E+35_-1E+35_18", "W0652_-1E+35_-1E+35_18", "W0653_-1E+35_-1E+35_18", "W0654_-1E+35_-1E+35_18",
    "W0802_12500.0_15000.0_30",  // shell-side pressure drop, minimum
    "W0825_65000.0_60000.0_30",  // shell-side pressure drop, maximum
};

int Placeholders(const std::string& text) {
    int n = 0;
    for (size_t at = text.find("%V"); at != std::string::npos; at = text.find("%V", at + 2)) ++n;
    return n;
}

// How many of the item's two values, from the first, are set (a text may fill that many).
int LeadingSetValues(const std::vector<std::string>& fields) {
    int n = 0;
    while (n < 2 && std::stod(fields.at(static_cast<size_t>(n) + 1)) > -1e34) ++n;
    return n;
}

// A number followed by a unit of the SI column.
const QRegularExpression kSiQuantity("\\d\\s*(K|°C|bar|kPa|Pa|m/s)(?![\\w/²³])");

}  // namespace

class CustomerWarningTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCustomerCodeHasItsSentValuesOnly() {
        frametest::ScriptedSink sink;
        frame::TranslationDictionary dict;
        printtest::PrepareSheetProgram(dict);

        std::set<std::string> customerCodes(g.gsCondCustomerWarnings.begin(), g.gsCondCustomerWarnings.end());
        customerCodes.insert(g.gsDesupCustomerWarnings.begin(), g.gsDesupCustomerWarnings.end());
        for (const std::string& code : evaporator::GetCustomerWarningCodes_E(g.gsEvapCustomerWarnings))
            customerCodes.insert(code);
        QCOMPARE(customerCodes.size(), size_t(58));

        std::set<std::string> covered;
        for (const char* item : kModuleItems) covered.insert(frame::SplitText(item, '_').at(0));
        for (const std::string& code : customerCodes)
            QVERIFY2(covered.count(code) == 1, ("no module item for " + code).c_str());

        QStringList faults;
        for (const char* language : {"steng.txt", "stita.txt"}) {
            printtest::LoadLanguage(dict, language);
            for (const int16_t system : {kSi, kUs}) {
                g.giUnitSystem = system;
                for (const char* item : kModuleItems) {
                    const std::vector<std::string> fields = frame::SplitText(item, '_');
                    const std::string& code = fields.at(0);
                    const std::string stored = dict.count(code) ? dict.at(code) : std::string();
                    const QString text =
                        QString::fromStdString(frame::GetTranslatedMessage({item}, dict, code));
                    const QString where = QString("%1 %2 %3: ").arg(language).arg(system).arg(item);
                    if (stored.empty()) faults << where + "no text";
                    if (Placeholders(stored) > LeadingSetValues(fields))
                        faults << where + "a %V for a value the module does not send: " +
                                      QString::fromStdString(stored);
                    if (!text.startsWith(QString::fromStdString("[" + code + "]"))) faults << where + text;
                    for (const char* wrong : {"E+35", "%V", "Calculation note", "Nota di calcolo"})
                        if (text.contains(wrong)) faults << where + text;
                    if (system == kUs && Placeholders(stored) > 0 && text.contains(kSiQuantity))
                        faults << where + "SI limit beside a US value: " + text;
                }
            }
        }
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults, listed above"));
        QCOMPARE(sink.boxes().size(), size_t(0));
    }
};

QTEST_MAIN(CustomerWarningTextsTest)
#include "customer_warning_texts_test.moc"
