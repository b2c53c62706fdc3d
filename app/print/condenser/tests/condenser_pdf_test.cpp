// The data sheets as a user gets them: a series rated in the condenser or desuperheater window,
// Print, the print dialog with a language chosen, Save as PDF through the file dialog.  The PDF's
// text (pdftotext -layout) shows every row of the sheet on one line: label, the printed record's
// value converted with a factor written here, in the quantity's display pattern, and the unit.
// SI and US units, English and Italiano; the legacy sheet from a condenser record given code 1; a
// blocked record refused.  Every page of each PDF is kept as a PNG under build/screenshots/.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <functional>

#include "cond_window_support.h"
#include "desup_window_support.h"
#include "frame/f_save_open.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_list.h"
#include "frame/unit_conversion.h"
#include "model_document.h"
#include "pdf_tools.h"
#include "print/condenser/condenser_sheets.h"
#include "print/f_print.h"
#include "sheet_pdf.h"

namespace fs = std::filesystem;
using frame::g;
using namespace printtest;

namespace {

// These are the values of g.giUnitSystem that the tests run with; they also select the labels and
// patterns in g.gtUnitStrings.
constexpr int kSi = 0;
constexpr int kUs = 2;

// A quantity's value in the modules' units turned into the user's units, by hand.
double ToUser(double v, int16_t q, int system) {
    // Quantities without a case here are already in the user's SI unit and pass unchanged, so a
    // new quantity that needs scaling must be given its own case.
    if (system == kSi) {
        switch (q) {
            case frame::kCapacity:
                return v / 1000;  // W -> kW
            case frame::kPressure:
                return v / 1e5;  // Pa -> bar
            case frame::kPressureDrop:
                return v / 1000;  // Pa -> kPa
            case frame::kQuantity36:
                return v / 1000;  // Pa -> kPa
            case frame::kVolumeFlowRate:
                return v * 3600;  // m³/s -> m³/h
            case frame::kSpecificHeat:
                return v / 1000;  // J/(kg K) -> kJ/(kg K)
            case frame::kDynamicViscosity:
                return v * 1000;  // Pa s -> mPa s
            case frame::kLength:
                return v * 1000;  // m -> mm
            case frame::kRefrigerantVolume:
                return v * 1000;  // m³ -> dm³
            case frame::kSecondaryVolume:
                return v * 1000;  // m³ -> dm³
            default:
                return v;  // °C, K, m², m/s, kg/s ...
        }
    }
    switch (q) {
        case frame::kTemperature:
            // A temperature takes the factor and the offset: 30 °C gives 30 * 1.8 + 32 = 86 °F.
            return v * 1.8 + 32;  // °C -> °F
        case frame::kTemperatureDifference:
            // A difference takes the factor alone: 5 K gives 9 °F. With the offset it would come
            // out as 41.
            return v * 1.8;  // K -> °F
        case frame::kCapacity:
            // 300 kW is 300000 / 0.29307107 = 1023642 Btu/h, the capacity typed in the US rows of
            // the condenser test.
            return v / 0.29307107;  // W -> Btu/h
        case frame::kPressure:
            return v / 6894.757293;  // Pa -> psi
        case frame::kPressureDrop:
            return v / 6894.757293;  // Pa -> psi
        case frame::kQuantity36:
            return v / 2989.06692;  // Pa -> ftH2O
        case frame::kVolumeFlowRate:
            // One gallon per minute is 3.785411784e-3 / 60 m³/s, so 0.01 m³/s comes to about 158.5
            // gpm.
            return v / (3.785411784e-3 / 60);  // m³/s -> gpm
        case frame::kMassFlowRate:
            // The pounds are found first and then the seconds turned into hours: 1 kg/s is about
            // 7937 lb/h.
            return v / 0.45359237 * 3600;  // kg/s -> lb/h
        case frame::kVelocity:
            return v / 0.3048;  // m/s -> ft/s
        case frame::kFoulingFactor:
            return v / 0.1761102;  // m² K/W -> h ft² °F/Btu
        case frame::kDensity:
            return v / 16.01846;  // kg/m³ -> lb/ft³
        case frame::kSpecificHeat:
            return v / 4186.8;  // J/(kg K) -> Btu/(lb °F)
        case frame::kThermalConductivity:
            return v / 1.730735;  // W/(m K) -> Btu/(h ft °F)
        case frame::kDynamicViscosity:
            return v / 0.0004133789;  // Pa s -> lb/(ft h)
        case frame::kSurface:
            return v / (0.3048 * 0.3048);  // m² -> ft²
        case frame::kLength:
            return v / 0.0254;  // m -> in
        case frame::kRefrigerantVolume:
            return v / 3.785411784e-3;  // m³ -> gal
        case frame::kSecondaryVolume:
            return v / 3.785411784e-3;  // m³ -> gal
        default:
            return v;
    }
}

// The expected text of a value in the display pattern of its quantity.
QString Shown(double userValue, int16_t q, const std::string& pattern = {}) {
    // An empty pattern means the display format of the quantity in the current unit system, so
    // g.giUnitSystem must be set before expected texts are built.
    const std::string p = pattern.empty() ? g.gtUnitStrings.at(g.giUnitSystem, q).sFormat : pattern;
    return QString::fromStdString(frame::FormatNumber(userValue, p));
}

QString Unit(int16_t q) {
    return QString::fromStdString(g.gtUnitStrings.at(g.giUnitSystem, q).sLabel);
}

// One row as the PDF must show it.
struct Expected {
    // An empty value marks a heading, which CheckPdf looks for as a line of its own and does not
    // pass on to FindRows.
    QString label;
    QString value;
    QString unit;  // empty: no unit cell
};

// Two numbers agree when their texts are equal or they differ by at most one step of the last
// decimal shown (the program converts in single precision); "," or "." as decimal separator.
bool SameNumberText(const QString& printedText, const QString& expectedText) {
    // Covers texts that are not numbers as well, such as "-" or a connection size, which must
    // match exactly.
    if (printedText == expectedText) return true;
    const QString printed = QString(printedText).replace(',', '.');
    const QString expected = QString(expectedText).replace(',', '.');
    bool a = false, b = false;
    const double x = printed.toDouble(&a), y = expected.toDouble(&b);
    // If either text is not a number the match fails here, since equal texts have already been
    // accepted. One text in exponent form and the other not is also a mismatch.
    if (!a || !b || printed.contains('E') != expected.contains('E')) return false;
    // Counts the characters after the point, so "12.34" has two decimals and a last step of 0.01.
    const int decimals = expected.contains('.') ? int(expected.size() - expected.indexOf('.') - 1) : 0;
    // In exponent form the count of decimals above would include the exponent's characters, so a
    // relative limit of 1.1 percent is used instead.
    if (expected.contains('E')) return std::fabs(x - y) <= std::fabs(y) * 0.011;
    // The lengths must agree, so "12.3" does not pass for "12.30". The factor 1.01 leaves room for
    // binary rounding: 12.34 and 12.35 agree although their difference may be a hair above 0.01,
    // while 12.36 is refused.
    return printed.size() == expected.size() && std::fabs(x - y) <= std::pow(10.0, -decimals) * 1.01;
}

bool SameValue(const QString& printed, const QString& expected) {
    // Temperature pairs are joined with " / " and dimensions with " x ". Both sides are split so
    // that the last-digit tolerance applies to each number; compared whole, a pair would have to
    // match to the letter.
    for (const char* sep : {" / ", " x "}) {
        if (!expected.contains(sep)) continue;
        const QStringList p = printed.split(sep), e = expected.split(sep);
        if (p.size() != e.size()) return false;
        for (int i = 0; i < p.size(); ++i)
            if (!SameNumberText(p[i], e[i])) return false;
        return true;
    }
    return SameNumberText(printed, expected);
}

// Finds the rows in order in the PDF text, each on one line; a message for the first one missing.
QString FindRows(const QString& text, const std::vector<Expected>& rows) {
    const QStringList lines = text.split('\n');
    // The search resumes below the last line found, which enforces the order of the sheet. It also
    // helps with labels that occur twice, such as FluidFlow, printed first for the tube side and
    // later for the shell side.
    int from = 0;
    for (const Expected& row : rows) {
        // pdftotext -layout keeps columns apart with runs of blanks, so at least two blanks must
        // separate label, value and unit. Single blanks stay inside the captured value, as in "30
        // / 35". Labels and units are escaped because they may hold characters such as "." or "²"
        // next to pattern signs.
        const QString pattern =
            "^\\s*" + QRegularExpression::escape(row.label) + "\\s{2,}(.+?)" +
            (row.unit.isEmpty() ? QString("\\s*$")
                                : "\\s{2,}" + QRegularExpression::escape(row.unit) + "\\s*$");
        const QRegularExpression re(pattern);
        bool found = false;
        for (int i = from; i < lines.size() && !found; ++i) {
            const auto m = re.match(lines[i]);
            // A line with the right label and unit but another value does not end the search, so a
            // later row with the same label can still match.
            if (m.hasMatch() && SameValue(m.captured(1).trimmed(), row.value)) {
                found = true;
                from = i + 1;
            }
        }
        // Reports the first expected row that was not found after its predecessor. A row printed
        // too early in the sheet is therefore reported as missing too.
        if (!found) return QString("no line \"%1  %2  %3\"").arg(row.label, row.value, row.unit);
    }
    return {};
}

// The print dialog as a user fills it: the customer and the language, then Save as PDF into
// `folder` as `name`.
void ScriptSaveAsPdf(condtest::CondenserProgram& program, const QString& language, const QString& folder,
                     const QString& name, bool drawing = false) {
    printtest::SaveChoices choices;
    choices.language = language;
    choices.drawing = drawing;
    // Types the customer into the dialog field, so that the condenser test can look for the name
    // in the PDF.
    choices.fill = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Text11")->setText("Frigo Nord S.p.A.");
    };
    // The script has to be queued before the dialog opens: the tests click Print or call
    // ShowPrintDialog next and look for the finished file straight afterwards.
    printtest::ScriptSave(program.sink, choices, folder, name);
}

float Slot(const frame::tResultRecord& r, int k) {
    // at() throws for a slot beyond the record's results, so a short record shows up as an error
    // and not as a stray value.
    return r.sngResults.at(static_cast<size_t>(k));
}

// A slot's row: label, value converted by hand, unit.
Expected SlotRow(const frame::TranslationDictionary& d, const char* key, const frame::tResultRecord& r, int k,
                 int16_t q) {
    // The record holds the modules' units whichever system is shown; conversion, pattern and label
    // all follow g.giUnitSystem at the time of this call.
    return {Label(d, key), Shown(ToUser(Slot(r, k), q, g.giUnitSystem), q), Unit(q)};
}

// Builds a temperature pair such as "30 / 35" from two slots. SameValue later splits it again and
// allows the rounding tolerance on either side.
Expected PairRow(const frame::TranslationDictionary& d, const char* key, const frame::tResultRecord& r, int a,
                 int b) {
    const int16_t q = frame::kTemperature;
    return {Label(d, key),
            Shown(ToUser(Slot(r, a), q, g.giUnitSystem), q) + " / " +
                Shown(ToUser(Slot(r, b), q, g.giUnitSystem), q),
            Unit(q)};
}

// Describes one value row by dictionary key, result slot and the quantity that decides its
// conversion, pattern and unit.
struct SlotSpec {
    const char* key;
    int slot;
    int16_t q;
};

// Adds the rows in the order of the list, which must be the printed order because FindRows does
// not go back.
void AddSlotRows(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
                 const frame::tResultRecord& r, std::initializer_list<SlotSpec> specs) {
    for (const SlotSpec& s : specs) rows.push_back(SlotRow(d, s.key, r, s.slot, s.q));
}

// The tube-side block of a condenser or desuperheater sheet.
void TubeSide(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
              const frame::tResultRecord& r, const char* temperatureKey, int outlet, int dp, int velocity,
              int rho, int cp, int lambda, int mu) {
    // Headings are printed in capitals, so the translated label is raised before it is compared.
    rows.push_back({Label(d, "TubeSide").toUpper(), {}, {}});
    // The name of the secondary fluid comes from the dictionary, under key "1", whereas the
    // refrigerant's name is taken from the record as it stands.
    rows.push_back({Label(d, "Fluid"), Label(d, "1"), {}});
    // The inlet is slot 6 on all three sheets. The outlet changes with the rating: 88 for the
    // current condenser sheet, 22 for the older one and 10 for the desuperheater.
    rows.push_back(PairRow(d, temperatureKey, r, 6, outlet));
    // Flow 5 and fouling 190 are shared by the three sheets, so they are fixed here. The other
    // slots come from the caller, which picks the first pass (pressure drop 40) or the final pass
    // (106).
    AddSlotRows(rows, d, r,
                {{"FluidFlow", 5, frame::kVolumeFlowRate},
                 {"FluidDP", dp, frame::kPressureDrop},
                 {"VelocityTube", velocity, frame::kVelocity},
                 {"Fouling", 190, frame::kFoulingFactor},
                 {"MeanDensity", rho, frame::kDensity},
                 {"MeanSpecificHeat", cp, frame::kSpecificHeat},
                 {"MeanConductivity", lambda, frame::kThermalConductivity},
                 {"MeanViscosity", mu, frame::kDynamicViscosity}});
}

// An empty refConnections asks for separate inlet and outlet rows. The joined text from
// RefConnections holds at least " - ", so it cannot be mistaken for that case even when both
// connections are blank.
void BuildRows(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
               const frame::tResultRecord& r, bool withReserve, const QString& refConnections) {
    // The record keeps volumes in litres, while ToUser starts from m³. So 25 litres become 0.025
    // m³, which is printed as 25 dm³ in SI units or about 6.6 gal in US units.
    const auto volume = [&](const char* key, float litres, int16_t q) {
        rows.push_back({Label(d, key), Shown(ToUser(litres / 1000.0, q, g.giUnitSystem), q), Unit(q)});
    };
    volume("RefVolume", r.sngVolumeR, frame::kRefrigerantVolume);
    volume("BrineVolume", r.sngVolumeB, frame::kSecondaryVolume);
    if (withReserve) volume("RefReserve", r.sngReserveR, frame::kRefrigerantVolume);
    const int16_t L = frame::kLength;
    // The outer diameter is already in metres but the length is in millimetres, hence the division
    // of the second number alone: 0.273 and 2500 both end as millimetres, "273 x 2500" in whole
    // numbers.
    rows.push_back({Label(d, "Dimensions"),
                    Shown(ToUser(r.sngDEXT, L, g.giUnitSystem), L) + " x " +
                        Shown(ToUser(r.sngLength / 1000.0, L, g.giUnitSystem), L),
                    Unit(L)});
    rows.push_back({Label(d, "BrineConn"),
                    QString::fromStdString(r.tConn.sBrineInText + " - " + r.tConn.sBrineOutText),
                    {}});
    // The condenser sheet for code 8 takes the two-row form; the other two sheets print one joined
    // row.
    if (refConnections.isEmpty()) {
        rows.push_back({Label(d, "RefConnIn"), QString::fromStdString(r.tConn.sRefInText), {}});
        rows.push_back({Label(d, "RefConnOut"), QString::fromStdString(r.tConn.sRefOutText), {}});
    } else {
        rows.push_back({Label(d, "RefConn"), refConnections, {}});
    }
}

// The category has three printed forms: "-" when the record has none, the translated wording for
// the key "PedExempt", and otherwise the category as stored.
QString PedText(const frame::TranslationDictionary& d, const frame::tResultRecord& r) {
    if (r.sPEDCategory.empty()) return "-";
    if (r.sPEDCategory == "PedExempt") return Label(d, "PedExempt");
    return QString::fromStdString(r.sPEDCategory);
}

// Series, tube-side passes and tube material; the model row only where its text is the model.
void AddIdentity(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
                 const frame::tResultRecord& r, bool withModel) {
    rows.push_back({Label(d, "Series"), QString::fromStdString(r.sSeries), {}});
    // The sheets for codes 8 and 4 print a built designation, which need not equal sModel, so
    // their expected rows leave the model out. FindRows skips lines it does not expect, so the
    // printed row does no harm.
    if (withModel) rows.push_back({Label(d, "Model"), QString::fromStdString(r.sModel), {}});
    // Slot 153 is the echo of the tube-pass count. It is stored as a float, so it is rounded to
    // the nearest whole number before it becomes text.
    rows.push_back({Label(d, "NPshell"), QString::number(std::lround(Slot(r, 153))), {}});
    rows.push_back({Label(d, "TubeMaterial"), QString::fromStdString(r.sTubeMaterial), {}});
}

void AddMarginAndApproval(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
                          const frame::tResultRecord& r) {
    // The margin is text in the record already, sign and decimal separator included, so it is
    // compared as it stands and gets no unit conversion.
    rows.push_back({Label(d, "Margin"), QString::fromStdString(r.sMargin), "%"});
    rows.push_back({Label(d, "PedCategory"), PedText(d, r), "-"});
    rows.push_back(SlotRow(d, "Surface", r, 7, frame::kSurface));
}

// The refrigerant row follows the heading, but only the row takes part in the ordered search;
// CheckPdf looks for the heading anywhere in the text.
void AddShellHeading(std::vector<Expected>& rows, const frame::TranslationDictionary& d,
                     const frame::tResultRecord& r) {
    rows.push_back({Label(d, "ShellSide").toUpper(), {}, {}});
    rows.push_back({Label(d, "Fluid"), QString::fromStdString(r.sRefrigerant), {}});
}

Expected NewDewRow(const frame::TranslationDictionary& d, const frame::tResultRecord& r) {
    // Repeats the sheet's limit with a number of its own: a value of exactly -300 counts as no
    // temperature. The unit is expected in both cases.
    if (Slot(r, 110) > -300) return SlotRow(d, "DewCondTNew", r, 110, frame::kTemperature);
    return {Label(d, "DewCondTNew"), "-", Unit(frame::kTemperature)};
}

Expected FlowLimitRow(const frame::TranslationDictionary& d, const char* key, const frame::tResultRecord& r,
                      int slot) {
    const int16_t q = frame::kVolumeFlowRate;
    // The flow limits have a fixed pattern with one decimal in place of the quantity's own format,
    // so "0.0" is passed explicitly.
    return {Label(d, key), Shown(ToUser(Slot(r, slot), q, g.giUnitSystem), q, "0.0"), Unit(q)};
}

QString RefConnections(const frame::tResultRecord& r) {
    return QString::fromStdString(r.tConn.sRefInText + " - " + r.tConn.sRefOutText);
}

// The rows of the condenser sheet (code 8), internal rows off.
std::vector<Expected> CondOutNewRows(const frame::TranslationDictionary& d, const frame::tResultRecord& r,
                                     const QString& capacity, const QString& tIn, const QString& tOut) {
    // Capacity and temperatures arrive as texts made from what was typed, not from the record. The
    // test therefore also notices a value that changed on its way from the window to the sheet.
    std::vector<Expected> rows;
    AddIdentity(rows, d, r, false);
    rows.push_back({Label(d, "Capacity_Req"), capacity, Unit(frame::kCapacity)});
    rows.push_back({Label(d, "Temperature_Req"), tIn + " / " + tOut, Unit(frame::kTemperature)});
    AddMarginAndApproval(rows, d, r);
    // After the outlet in 88 come the final-pass slots for pressure drop, velocity, density,
    // specific heat, conductivity and viscosity, 66 above those of the older sheet: 106 against
    // 40, 139 against 73.
    TubeSide(rows, d, r, "FluidTemperature", 88, 106, 94, 139, 137, 138, 140);
    AddShellHeading(rows, d, r);
    AddSlotRows(rows, d, r,
                {{"InVapT", 43, frame::kTemperature},
                 {"DTsuph", 8, frame::kTemperatureDifference},
                 {"DewCondT", 44, frame::kTemperature},
                 {"DewCondP", 45, frame::kPressure},
                 {"DTsubc", 9, frame::kTemperatureDifference},
                 {"FluidFlow", 115, frame::kMassFlowRate},
                 {"FluidDP", 123, frame::kQuantity36}});
    rows.push_back(NewDewRow(d, r));
    rows.push_back(FlowLimitRow(d, "BrineMaxFlowRate", r, 198));
    rows.push_back(FlowLimitRow(d, "BrineMinFlowRate", r, 199));
    BuildRows(rows, d, r, true, {});
    return rows;
}

// The rows of the legacy condenser sheet (code 1).
std::vector<Expected> CondOutRows(const frame::TranslationDictionary& d, const frame::tResultRecord& r,
                                  const QString& capacity) {
    // This sheet shows the model as stored, so the identity rows include it. The capacity and
    // bubble-temperature rows that the newer sheet lacks are expected as well.
    std::vector<Expected> rows;
    AddIdentity(rows, d, r, true);
    rows.push_back({Label(d, "Capacity_Req"), capacity, Unit(frame::kCapacity)});
    // The requested pair uses the required outlet in slot 88, while the fluid block further down
    // uses the calculated one in slot 22.
    rows.push_back(PairRow(d, "Temperature_Req", r, 6, 88));
    rows.push_back(SlotRow(d, "Capacity_Cal", r, 67, frame::kCapacity));
    AddMarginAndApproval(rows, d, r);
    TubeSide(rows, d, r, "FluidTemperature", 22, 40, 28, 73, 71, 72, 74);
    AddShellHeading(rows, d, r);
    AddSlotRows(rows, d, r,
                {{"InVapT", 43, frame::kTemperature},
                 {"DTsuph", 8, frame::kTemperatureDifference},
                 {"DewCondT", 44, frame::kTemperature},
                 {"DewCondP", 45, frame::kPressure},
                 {"BubT", 46, frame::kTemperature},
                 {"DTsubc", 9, frame::kTemperatureDifference},
                 {"FluidFlow", 49, frame::kMassFlowRate},
                 {"FluidDP", 57, frame::kQuantity36}});
    rows.push_back(NewDewRow(d, r));
    BuildRows(rows, d, r, true, RefConnections(r));
    return rows;
}

// The rows of the desuperheater sheet (code 4).
std::vector<Expected> DesupOutRows(const frame::TranslationDictionary& d, const frame::tResultRecord& r) {
    // Slot numbers have other meanings in a desuperheater record, so this list cannot be derived
    // from the condenser ones: slot 9 is the refrigerant mass flow here and a subcooling there.
    std::vector<Expected> rows;
    AddIdentity(rows, d, r, false);
    rows.push_back(SlotRow(d, "Capacity_Req", r, 4, frame::kCapacity));
    AddMarginAndApproval(rows, d, r);
    TubeSide(rows, d, r, "FluidTemperature", 10, 40, 28, 73, 71, 72, 74);
    AddShellHeading(rows, d, r);
    rows.push_back(PairRow(d, "Temperature2_Req", r, 8, 11));
    AddSlotRows(rows, d, r,
                {{"InletPressure", 12, frame::kPressure},
                 {"DewCondT", 44, frame::kTemperature},
                 {"FluidFlow", 9, frame::kMassFlowRate},
                 {"FluidDP", 57, frame::kPressureDrop},
                 {"VelNozzleIn", 50, frame::kVelocity},
                 {"VelNozzleOut", 52, frame::kVelocity}});
    BuildRows(rows, d, r, true, RefConnections(r));
    return rows;
}

// The rows in the text of a sheet (`pdf` names it); a heading row has no value: it is matched as a
// line holding the heading alone.
QString CheckPdf(const QString& pdf, const QString& text, std::vector<Expected> rows) {
    // Without this check an empty extraction would be reported as a missing heading or row, which
    // hides the real cause.
    if (text.isEmpty()) return "no text in " + pdf;
    std::vector<Expected> valued;
    for (const Expected& row : rows) {
        if (row.value.isEmpty()) {
            // The heading must fill a line between two line breaks. Its position is not compared
            // with that of the value rows, so the order check covers the value rows alone.
            if (!text.contains(
                    QRegularExpression("\\n\\s*" + QRegularExpression::escape(row.label) + "\\s*\\n")))
                return "no heading " + row.label;
            continue;
        }
        valued.push_back(row);
    }
    return FindRows(text, valued);
}

// The first model of the list that may be printed, selected as a user does.
int SelectPrintable(QWidget* w, const std::vector<frame::tResultRecord>& results) {
    // Rows of the list are taken to stand in the order of the results, so the index found in one
    // serves for the other.
    auto* list = w->findChild<frame::ResultList*>("resultList");
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i].iStatus != 1 && results[i].iStatus != 2) {
            // Selecting the row decides which record the window's Print button takes, so this must
            // come before the click.
            list->selectRow(static_cast<int>(i));
            return static_cast<int>(i);
        }
    // No printable model was found; callers treat a negative row as a failed rating.
    return -1;
}

// The series VKA rated for a capacity and water temperatures typed as a user does, the first
// printable model selected.
bool RateVka(condenser::FCond* w, const QString& capacity, const QString& tIn, const QString& tOut) {
    // The inputs are entered in sequence, the series before the model, and the first one refused
    // ends the attempt before anything is calculated.
    if (!frametest::Choose(w, "cboSeries", "VKA") || !frametest::Choose(w, "cboModel", "-- ALL --") ||
        !frametest::Type(w, "txtBrine0", capacity) || !frametest::Type(w, "txtBrine3", tIn) ||
        !frametest::Type(w, "txtBrine4", tOut))
        return false;
    w->findChild<QPushButton*>("cmdCalculate")->click();
    // A calculation that went through is not enough: at least one result must also be free of the
    // two blocking states.
    return w->Calculated() && SelectPrintable(w, w->Results()) >= 0;
}

// One pass of the tests that print a single rating several times: unit system, dialog language and
// the dictionary file that gives the expected labels.
struct Run {
    int system;
    QString language;
    QString file;
    bool drawing = false;
};

}  // namespace

// Qt runs the private slots as tests. Each test starts its own program instance, while the output
// folder is shared by the whole run, so the PDF names have to differ.
class CondenserPdfTest : public QObject {
    Q_OBJECT
  private:
    // The folder disappears with the test object; the page images made by KeepPages are what
    // remains.
    QTemporaryDir out_;

  private slots:
    // The condenser window: VKA, 300 kW, water 30 -> 35 °C (US: the same in Btu/h and °F).
    void condenserSheet_data() {
        // Qt runs condenserSheet once for each row added here. Capacity and temperatures are texts
        // in the user's units, because the test types them into the window's fields.
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("tIn");
        QTest::addColumn<QString>("tOut");
        QTest::addColumn<QString>("separator");
        QTest::newRow("SI English") << kSi << "English"
                                    << "steng.txt"
                                    << "300"
                                    << "30"
                                    << "35"
                                    << ".";
        QTest::newRow("SI Italiano") << kSi << "Italiano"
                                     << "stita.txt"
                                     << "300"
                                     << "30"
                                     << "35"
                                     << ".";
        // 300 kW = 1023642 Btu/h; 30 °C = 86 °F, 35 °C = 95 °F.
        QTest::newRow("US English") << kUs << "English"
                                    << "steng.txt"
                                    << "1023642"
                                    << "86"
                                    << "95"
                                    << ".";
        QTest::newRow("US Italiano") << kUs << "Italiano"
                                     << "stita.txt"
                                     << "1023642"
                                     << "86"
                                     << "95"
                                     << ".";
        // The decimal comma changes the printed texts, including the margin, but not the
        // whole-number inputs. The comparison accepts either separator for converted values, while
        // the margin is also checked with the separator itself.
        QTest::newRow("SI Italiano, decimal comma") << kSi << "Italiano"
                                                    << "stita.txt"
                                                    << "300"
                                                    << "30"
                                                    << "35"
                                                    << ",";
        QTest::newRow("US English, decimal comma") << kUs << "English"
                                                   << "steng.txt"
                                                   << "1023642"
                                                   << "86"
                                                   << "95"
                                                   << ",";
    }
    void condenserSheet() {
        QFETCH(int, system);
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, capacity);
        QFETCH(QString, tIn);
        QFETCH(QString, tOut);
        QFETCH(QString, separator);
        condtest::CondenserProgram program(false, system);
        // QFAIL leaves the test at once, so nothing below runs on a program without its data.
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        // Set before the window is opened and rated, since the margin text in the record and the
        // result list must already carry this separator.
        frametest::UseSeparator(separator.toStdString());
        // The generators must be in their dispatch slots before the dialog prints, or there would
        // be no condenser sheet to produce.
        print::cond_sheets::RegisterCondenserSheets();
        print::InstallPrintDialog();
        condenser::FCond* w = program.openCondenser();
        if (!condtest::ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
        QVERIFY(RateVka(w, capacity, tIn, tOut));
        // Builds names such as "condenser_si_steng" and "condenser_us_steng_comma". A name used
        // twice in the shared folder would let the existence check pass on the file of an earlier
        // row.
        const QString name =
            QString("condenser_%1_%2%3")
                .arg(system == kSi ? "si" : "us", file.left(5), separator == "," ? "_comma" : "");
        ScriptSaveAsPdf(program, language, out_.path(), name);
        w->findChild<QPushButton*>("cmdPrint")->click();
        const QString pdf = out_.filePath(name + ".pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        // Confirms that the run brought up no dialog or box beyond those the script was prepared
        // for.
        QCOMPARE(program.sink.unscripted, 0);
        // The expected rows are made from the print snapshot and not from the window's results, so
        // they describe the very record that was printed.
        const frame::tResultRecord& r = g.gtPrintResult;
        QCOMPARE(r.iApplicationCode, int16_t(8));
        const frame::TranslationDictionary d = Dictionary(file.toStdString());
        // The typed temperatures are already in the user's units, so they are put into the display
        // pattern without conversion.
        const std::string pattern = g.gtUnitStrings.at(system, frame::kTemperature).sFormat;
        const QString shownIn = QString::fromStdString(frame::FormatNumber(tIn.toDouble(), pattern));
        const QString shownOut = QString::fromStdString(frame::FormatNumber(tOut.toDouble(), pattern));
        const QString shownCapacity = Shown(capacity.toDouble(), frame::kCapacity);
        const QString text = printtest::PdfText(pdf);
        const QString problem = CheckPdf(pdf, text, CondOutNewRows(d, r, shownCapacity, shownIn, shownOut));
        QVERIFY2(problem.isEmpty(), qPrintable(problem + "\n" + text));
        QVERIFY(text.contains("Frigo Nord S.p.A."));
        // The margin by hand from the rated capacity margin: one decimal with the separator, "+"
        // above 0, as the list shows it too.
        const double margin = std::round(Slot(r, 68) * 10.0) / 10.0;
        // Slot 68 with 3.26 is rounded to 3.3 and becomes "+3.3", or "+3,3" with the decimal
        // comma. A negative number brings its own sign and zero gets none.
        const QString marginText =
            (margin > 0 ? "+" : "") + QString::number(margin, 'f', 1).replace('.', separator);
        // An empty answer from FindRows means the row was found, hence the check for isEmpty.
        QVERIFY2(FindRows(text, {{Label(d, "Margin"), marginText, "%"}}).isEmpty(), qPrintable(marginText));
        // Selects the first printable model again, which gives the same row as before because the
        // results have not changed.
        const int row = SelectPrintable(w, w->Results());
        auto* list = w->findChild<frame::ResultList*>("resultList");
        bool inList = false;
        // Looks through the whole row, so the test does not depend on where the margin column
        // stands.
        for (int c = 0; c < int(list->columns().size()); ++c)
            inList = inList || list->cellText(row, c) == marginText;
        QVERIFY2(inList, qPrintable(marginText));
        // The tube passes under their own label.
        QVERIFY(text.contains(file == "steng.txt" ? "Tube-side passes" : "Passaggi lato tubi"));
        // The page count the program worked out must equal the number of pages really in the file.
        QCOMPARE(printtest::PdfPageCount(pdf), int(g.giPrintPageCount));
        printtest::KeepPages(pdf, name);
    }

    // The legacy sheet: the condenser window's record given code 1, printed through the dialog.
    void legacySheet() {
        condtest::CondenserProgram program(false, kSi);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        print::cond_sheets::RegisterCondenserSheets();
        print::InstallPrintDialog();
        condenser::FCond* w = program.openCondenser();
        if (!condtest::ModuleRates(w)) QFAIL("the condenser rating of the module is not built yet");
        QVERIFY(RateVka(w, "300", "30", "35"));
        // Closes the dialog without printing. The click is needed only for its other effect,
        // filling g.gtPrintResult with the selected record.
        program.sink.dialogScripts.push_back(
            [](QDialog& dialog) { return dialog.reject(), dialog.result(); });
        w->findChild<QPushButton*>("cmdPrint")->click();  // the snapshot; the dialog closed at once
        // Must follow the click, which stores a fresh record under the window's own code. The new
        // code is what sends the record to the older sheet.
        g.gtPrintResult.iApplicationCode = g.giApplicationCode[0];
        int bodyPages = 0;
        // The order matters: the run without the drawing comes first and supplies the page count
        // that the second run is measured against.
        for (const Run& run : {Run{kSi, "English", "steng.txt"}, Run{kUs, "Italiano", "stita.txt", true}}) {
            // Switching units after the rating is enough, because the record stays in the modules'
            // units and is converted when printed.
            g.giUnitSystem = static_cast<int16_t>(run.system);
            const QString name =
                QString("legacy_condenser_%1_%2").arg(run.system == kSi ? "si" : "us", run.file.left(5));
            ScriptSaveAsPdf(program, run.language, out_.path(), name, run.drawing);
            // Opens the dialog directly; another click on Print would replace the snapshot and
            // lose the code set above.
            print::ShowPrintDialog();
            const QString pdf = out_.filePath(name + ".pdf");
            QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
            const frame::tResultRecord& r = g.gtPrintResult;
            const frame::TranslationDictionary d = Dictionary(run.file.toStdString());
            // The record holds the calculated capacity and its deviation in percent, so the
            // required one is worked back: 330 kW at +10 percent gives 330 / 1.1 = 300 kW.
            const double required = Slot(r, 67) / (Slot(r, 68) / 100.0 + 1);
            const QString text = printtest::PdfText(pdf);
            const QString problem = CheckPdf(
                pdf, text,
                CondOutRows(d, r, Shown(ToUser(required, frame::kCapacity, run.system), frame::kCapacity)));
            QVERIFY2(problem.isEmpty(), qPrintable(problem + "\n" + text));
            QCOMPARE(printtest::PdfPageCount(pdf), int(g.giPrintPageCount));
            // With the drawing: one page more, holding the series and model line, not the notes.
            if (!run.drawing) {
                bodyPages = g.giPrintPageCount;
            } else {
                // The drawing must add exactly one page to the count kept from the first run.
                QCOMPARE(int(g.giPrintPageCount), bodyPages + 1);
                // pdftotext ends pages with a form feed, which would leave an empty piece at the
                // end; skipping empty parts makes last() the drawing page.
                const QString last = text.split('\f', Qt::SkipEmptyParts).last();
                QVERIFY(last.contains(QString::fromStdString(r.sSeries + " : " + r.sModel)));
                QVERIFY(!last.contains(Label(d, "Notes").toUpper()));
            }
            printtest::KeepPages(pdf, name);
        }
        QCOMPARE(program.sink.unscripted, 0);
    }

    // The desuperheater window: VKA, water 40 -> 45 °C at 14 m³/h, R407C near 20 bar at 85 °C,
    // 2.5 kg/s; its Print gives code 4.
    void desuperheaterSheet() {
        condtest::CondenserProgram program(true, kSi);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        print::cond_sheets::RegisterCondenserSheets();
        print::InstallPrintDialog();
        desuperheater::FDesup* w = desuptest::OpenDesup(program);
        QVERIFY(w);
        // Takes the pressure of the table row nearest to 20 bar, so the typed inlet lies on a
        // pressure the refrigerant data contains.
        const double isobar = desuptest::FluidTable("refrigerants/R407C.vap.csv").nearest("p", 2.0e6);
        QVERIFY(frametest::Choose(w, "cboSeries", "VKA") && frametest::Choose(w, "cboModel", "-- ALL --"));
        // Capacity and one refrigerant field are left empty on purpose, so the rating works from
        // the flows and temperatures typed. The pressure is turned from Pa into bar, and five
        // decimals keep it to 1 Pa.
        QVERIFY(frametest::Empty(w, "txtBrine0") && frametest::Type(w, "txtBrine2", "14") &&
                frametest::Type(w, "txtBrine3", "40") && frametest::Type(w, "txtBrine4", "45") &&
                frametest::Type(w, "txtRef0", QString::number(isobar / 1e5, 'f', 5)) &&
                frametest::Type(w, "txtRef2", "85") && frametest::Empty(w, "txtRef3") &&
                frametest::Type(w, "txtRef4", "2.5"));
        frametest::Click(w, "cmdCalculate");
        QVERIFY(SelectPrintable(w, w->Results()) >= 0);
        for (const Run& run : {Run{kSi, "English", "steng.txt"}, Run{kUs, "Italiano", "stita.txt"}}) {
            // Both sheets come from one rating; only the units, the language and the file name
            // change between the two prints.
            g.giUnitSystem = static_cast<int16_t>(run.system);
            const QString name =
                QString("desuperheater_%1_%2").arg(run.system == kSi ? "si" : "us", run.file.left(5));
            ScriptSaveAsPdf(program, run.language, out_.path(), name);
            // Print is clicked in both runs, so the snapshot is taken anew and the code checked
            // below is the one the window sets.
            frametest::Click(w, "cmdPrint");
            const QString pdf = out_.filePath(name + ".pdf");
            QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
            const frame::tResultRecord& r = g.gtPrintResult;
            QCOMPARE(r.iApplicationCode, int16_t(4));
            const QString text = printtest::PdfText(pdf);
            const QString problem = CheckPdf(pdf, text, DesupOutRows(Dictionary(run.file.toStdString()), r));
            QVERIFY2(problem.isEmpty(), qPrintable(problem + "\n" + text));
            QCOMPARE(printtest::PdfPageCount(pdf), int(g.giPrintPageCount));
            printtest::KeepPages(pdf, name);
        }
        QCOMPARE(program.sink.unscripted, 0);
    }

    // A blocked record in the print snapshot: the dialog refuses, no file is written.
    void blockedRecordRefused() {
        condtest::CondenserProgram program(false, kSi);
        if (!program.ready()) QFAIL("the build's program data and product databases are not laid out");
        print::cond_sheets::RegisterCondenserSheets();
        print::InstallPrintDialog();
        // These are the two states that SelectPrintable passes over when it looks for a model.
        for (int16_t status : {int16_t(1), int16_t(2)}) {
            // The record is made by hand, so the refusal is tested without a window or a rating.
            // Clearing it first keeps the second state free of leftovers from the first.
            g.gtPrintResult = {};
            g.gtPrintResult.iApplicationCode = 8;
            g.gtPrintResult.iStatus = status;
            // Gives the record slots 0 to 201, which covers the highest slot this test file reads,
            // 199.
            g.gtPrintResult.sngResults.assign(202, 0.0f);
            const QString name = QString("blocked_%1").arg(status);
            // Tries both ways out, saving and previewing, and then closes the dialog so that
            // ShowPrintDialog can return.
            program.sink.dialogScripts.push_back([](QDialog& dialog) {
                dialog.findChild<QPushButton*>("CmdSave")->click();
                dialog.findChild<QPushButton*>("CmdPreview")->click();
                dialog.findChild<QPushButton*>("CmdClose")->click();
                return dialog.result();
            });
            const size_t boxes = program.sink.boxes().size();
            print::ShowPrintDialog();
            // One box is expected for each of the two attempts; the count is taken relative to the
            // boxes shown before the dialog opened.
            QCOMPARE(program.sink.boxes().size(), boxes + 2);
            QCOMPARE(program.sink.boxes().back().text,
                     QString("This result can't be printed: click on the Warning button to see why!"));
            // The name covers the state number, so a file left by either attempt would be found
            // whatever its ending.
            QVERIFY(QDir(out_.path()).entryList({name + "*"}).isEmpty());
        }
        QCOMPARE(program.sink.unscripted, 0);
    }
};

// Supplies main() with a Qt application. The class is declared in a source file and uses Q_OBJECT,
// so the generated moc code has to be included after it.
QTEST_MAIN(CondenserPdfTest)
#include "condenser_pdf_test.moc"
