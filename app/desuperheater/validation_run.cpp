/*
 * Turns each line of the tests file into one line of the result text, held in memory until the end
 * of the run. For a test, the values of its model fill the input slots, the test's own values
 * overwrite some of them, and the module then selects the fluids, gives a saturation pressure,
 * balances the flows and rates. Each of these steps uses what the earlier ones left, so their
 * order matters. A test that cannot be rated still gets a line with empty calculated columns,
 * while an error raised as an exception or a failed fluid selection ends the loop. The text
 * gathered up to then is written in both cases.
 */
#include "desuperheater/validation_run.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/module_clients.h"
#include "frame/warning_texts.h"
#include "scramble/text_lines.h"

namespace desuperheater {

namespace {

namespace I = desup_slots::in;
namespace O = desup_slots::out;

constexpr size_t kValidationInSlots = 101;  // slots 0 to 100
// Because the name is field 0, field k of a model line belongs to slot k without any shift.
constexpr size_t kModelFields = 101;        // name and slots 1 to 100
// The least a test line must have, and exactly what the result line repeats: further fields are
// dropped, so the calculated columns keep their places.
constexpr size_t kTestFields = 19;
constexpr int kHeaderLinesOfModels = 3;
constexpr int16_t kRefSide = 1;
constexpr int16_t kBrineSide = 2;
constexpr int32_t kNotRated = -1;         // ErrCode of a test the run itself could not rate
// Compared with the name including ".csv", so the name itself may have up to 251 bytes.
constexpr size_t kLongestFileName = 255;  // bytes of a file name the file system takes
// Needed for the inlet pressure, which is printed as a 64-bit number: a Single marker widened to
// 64 bits could show the digits of its rounding.
constexpr double kUnsetDouble = -1E35;    // the unset value in a column of 64-bit numbers

// Fields of a test line.
enum Test : size_t {
    // Positions count from 0 and are the same in the result file. Positions without a name here,
    // such as 0 or 15, are only copied.
    kPasses = 1,
    kItem = 3,
    kBrine = 6,
    kConc = 7,
    kRefr = 8,
    kTwie = 9,
    kTwoe = 10,
    kTri = 11,
    kTro = 12,
    kFlow = 13,
    // Given in bar: printed times 100 as kPa, and added times 100000 as Pa to the saturation
    // pressure.
    kDpBar = 14,
    kCapacity = 16,
    kTc = 17,
    kMassFlow = 18
};

// Keeps 64 bits, so measured values enter the deviations without first being rounded to a Single.
double Number(const std::string& text) {
    return basic::ToDouble(text);
}

// A field that goes into a Single slot or argument: a number beyond the Single range raises
// Overflow, as a text that is not a number raises Type mismatch.
float SingleNumber(const std::string& text) {
    return basic::ToSingle(Number(text));
}

// A line with too few fields raises Subscript, which ends the run instead of skipping the line; an
// empty line counts as such. Callers may then index up to least - 1 without a check.
std::vector<std::string> Fields(const std::string& line, size_t least) {
    std::vector<std::string> f = frame::SplitText(line, ',');
    if (f.size() < least) basic::raise(basic::err::Subscript);
    return f;
}

// Changes only a to z, independent of the locale; bytes of accented letters stay as they are and
// must match exactly.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The measured part of a line: the 19 fields as read, the pressure drop in kPa in place.
std::string MeasuredPart(const std::vector<std::string>& t) {
    std::string line;
    for (size_t i = 0; i < kTestFields; ++i) {
        if (i > 0) line += ",";
        // A field "0.5" becomes " 50 ", while the other fields keep their text unchanged, even
        // where it is not a number.
        line += i == kDpBar ? PrintForm(Number(t[i]) * 100.0) : t[i];
    }
    return line;
}

// A module message may hold line breaks (an error names its routine on a line of its own): each
// run of them becomes one blank, so that every test keeps its one line of the file.
std::string OneLine(std::string message) {
    for (size_t at = message.find_first_of("\r\n"); at != std::string::npos;
         at = message.find_first_of("\r\n", at)) {
        // For "a\r\nb" the run starts at 1 and ends at 3, so two characters become one blank: "a
        // b". Breaks at the very end have no following character, hence the message size as the
        // end. Commas stay, which is why the message has to be the last column.
        const size_t end = message.find_first_not_of("\r\n", at);
        message.replace(at, (end == std::string::npos ? message.size() : end) - at, " ");
    }
    return message;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadTextLines(path, lines);
    // Turns the returned error into a raised one, so an unreadable input file ends the run through
    // the same handler as a bad number.
    if (e.number != 0) basic::raise(e.number, e.description);
    return lines;
}

}  // namespace

// The order is binding for the line builders: 19 measured fields, 17 calculated columns, then code
// and message.
const std::vector<std::string>& ValidationColumns() {
    static const std::vector<std::string> names = {"NOTE",
                                                   "NPbrine",
                                                   "Test n.",
                                                   "Item",
                                                   "Code",
                                                   "Oil separator",
                                                   "Brine",
                                                   "Conc",
                                                   "Refr",
                                                   "Twie",
                                                   "Twoe",
                                                   "Tri",
                                                   "Tro",
                                                   "Wwds[m3/h]",
                                                   "dprds[kPa]",
                                                   "Kds[W/m²K]",
                                                   "Qwds[W]",
                                                   "Tc",
                                                   "Wrm[kg/s]",
                                                   "Ww(m3/h)",
                                                   "Ww dev%",
                                                   "DPw(kPa)",
                                                   "mR(kg/s)",
                                                   "mR dev%",
                                                   "margin(%)",
                                                   "DPr(kPa)",
                                                   "DPr dev%",
                                                   "DPrNozzleIn(kPa)",
                                                   "DprNozzleOut(kPa)",
                                                   "DPrShell(kPa)",
                                                   "AlfaE",
                                                   "AlfaI",
                                                   "Kglob",
                                                   "DTML",
                                                   "DTeff",
                                                   "Pin(bar)",
                                                   "ErrCode",
                                                   "ErrMsg"};
    return names;
}

int FindModelRow(const std::string& model, const std::vector<std::vector<std::string>>& models) {
    const std::string wanted = Upper(model);
    // The first match wins, so a later model with the same name is not reached. Rows count from 0
    // after the header lines.
    for (size_t row = 0; row < models.size(); ++row)
        if (!models[row].empty() && Upper(models[row][0]) == wanted) return static_cast<int>(row);
    return -1;
}

std::string PrintForm(float x) {
    // The blank stands in the place of the sign; a negative number brings its own "-".
    return (x < 0 ? "" : " ") + basic::SingleText(x) + " ";
}

// The argument type picks the overload: a Single passed here would be widened and could print
// digits that are only its rounding.
std::string PrintForm(double x) {
    return (x < 0 ? "" : " ") + basic::DoubleText(x) + " ";
}

// Needs a test with all 19 fields and an output vector that reaches every slot used. Anything that
// raises here leaves no partial line, since the caller appends only the finished one.
std::string ValidationLine(const std::vector<std::string>& t, const std::vector<float>& out, int32_t lngErr,
                           const std::string& sErrMsg) {
    // A slot the rating left unset (a blocked rating) stays the unset value in its column and
    // under its deviation: scaled, the marker would say nothing, and times 3600 it would leave
    // the range of a Single.
    auto unset = [&](int slot) { return out.at(static_cast<size_t>(slot)) == calc::kUnset; };
    // Slot times `times` divided by `per`, in the slot's unit of the file.
    auto scaled = [&](int slot, double times, double per) {
        // Worked out in 64 bits and narrowed only at the end, so a large intermediate product does
        // not overflow a Single.
        return static_cast<double>(out.at(static_cast<size_t>(slot))) * times / per;
    };
    auto calculated = [&](int slot, double times = 1, double per = 1) {
        return PrintForm(unset(slot) ? calc::kUnset : basic::ToSingle(scaled(slot, times, per)));
    };
    // (calculated - measured) x 100 / measured, in %; a measured 0 raises whether the slot is
    // set or not.
    auto deviation = [&](int slot, double times, double per, double measured) {
        // With a slot of 0.001, times 3600 and a measured 3, this is (3.6 - 3) * 100 / 3, about
        // 20. A negative result means the calculated value is below the measured one.
        const double percent = basic::Div((scaled(slot, times, per) - measured) * 100, measured);
        return PrintForm(unset(slot) ? calc::kUnset : basic::ToSingle(percent));
    };
    const double flow = Number(t[kFlow]), massFlow = Number(t[kMassFlow]), dp = Number(t[kDpBar]);
    const std::string flowDev = deviation(O::kBrineFlow, 3600, 1, flow);
    const std::string massDev = deviation(O::kRefMassFlow, 1, 1, massFlow);
    // Divided by 100000 to compare in bar, the unit of the test field, although the column itself
    // is in kPa: 45000 against 0.5 bar gives about -10.
    const std::string dpDev = deviation(O::kShellDpTotal, 1, 100000, dp);
    const double inletBar = unset(O::kRefInletP) ? kUnsetDouble : scaled(O::kRefInletP, 1, 100000);
    std::string line = MeasuredPart(t);
    // These 17 values must stay in the order of ValidationColumns from position 19 on; nothing
    // checks a swapped pair.
    for (const std::string& v :
         {calculated(O::kBrineFlow, 3600), flowDev, calculated(O::kTubeDpTotal, 1, 1000),
          calculated(O::kRefMassFlow), massDev, calculated(O::kMargin), calculated(O::kShellDpTotal, 1, 1000),
          dpDev, calculated(O::kShellDpInletNozzle, 1, 1000), calculated(O::kShellDpOutletNozzle, 1, 1000),
          calculated(O::kShellDpBundle, 1, 1000), calculated(O::kAlfaE), calculated(O::kAlfaI),
          calculated(O::kK), calculated(O::kLMTD), calculated(O::kEMTD), PrintForm(inletBar)})
        line += "," + v;
    // A 64-bit number holds every 32-bit code exactly, which a Single would not.
    return line + "," + PrintForm(static_cast<double>(lngErr)) + "," + OneLine(sErrMsg);
}

std::string UnratedValidationLine(const std::vector<std::string>& t, int32_t code,
                                  const std::string& reason) {
    std::string line = MeasuredPart(t);
    // Each comma opens one empty calculated column, and the next one opens the code, which so
    // stays at position 36 as in a rated line.
    for (int i = 0; i < 17; ++i) line += ",";
    return line + "," + PrintForm(static_cast<double>(code)) + "," + OneLine(reason);
}

std::string OutputNameRefusal(const std::string& name) {
    if (name.empty()) return "Enter the file name to save results!";
    // Two dots are refused anywhere in the name, so "a..b" is refused too.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return "Enter the file name without a folder (no \"/\", \"\\\" or \"..\"): the results are saved "
               "in \\desuph!";
    // The cast keeps bytes above 127, as in UTF-8 letters, from counting as negative and so as
    // control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return "The file name holds a character that a file name cannot hold!";
    // Compared with the ending added, since that is the file that would be replaced: the name of
    // an input file without its ".csv" is refused.
    const std::string file = name + ".csv";
    for (const char* input : {kValidationModelsFile, kValidationTestsFile})
        if (Upper(file) == Upper(input))
            return "\\desuph\\" + std::string(input) +
                   " is an input file of the validation: enter another file name!";
    if (file.size() > kLongestFileName) return "The file name is too long!";
    return {};
}

ValidationRunResult RunDesupValidation(const std::filesystem::path& folder, const std::string& outputName,
                                       const automation::Object& module,
                                       const std::vector<float>& storedCheckValues,
                                       const ValidationHooks& hooks) {
    ValidationRunResult result;
    auto notify = [&](int16_t style, const std::string& text, const std::string& title) {
        if (hooks.notify) hooks.notify({style, text, title, {}});
    };
    if (const std::string refusal = OutputNameRefusal(outputName); !refusal.empty()) {
        notify(0, refusal, "Warning");
        return result;
    }
    auto runError = [&](const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        notify(0, "Err " + std::to_string(info.number) + "\r\n" + info.description, "Error");
    };
    const frame::FolquinClient folquin(module);
    std::string text;
    for (const std::string& name : ValidationColumns()) text += (text.empty() ? "" : ",") + name;
    text += "\r\n";
    // Leaving the loop by break raises nothing, so this flag is what keeps such a run from
    // counting as completed.
    bool fluidFailed = false;
    try {
        std::vector<float> cv(kCheckSlots, 0.0f);
        std::string refusal;
        if (!condenser::AssignCheckValues_C(storedCheckValues, cv, refusal))
            basic::raise(basic::err::Subscript, refusal);
        // These five slots hold fixed values whatever was stored, so they must be set after the
        // assignment above.
        cv[1] = 0;
        cv[2] = 1.2f;
        cv[3] = 3.0f;
        cv[4] = 20.0f;
        cv[9] = 5000000;

        std::vector<std::vector<std::string>> models;
        const std::vector<std::string> modelLines = ReadLines(folder / kValidationModelsFile);
        // Every model line is checked for its number of fields here, even if no test uses it; its
        // numbers are converted only when a test asks for the model.
        for (size_t i = kHeaderLinesOfModels; i < modelLines.size(); ++i)
            models.push_back(Fields(modelLines[i], kModelFields));
        const std::vector<std::string> testLines = ReadLines(folder / kValidationTestsFile);

        // Shared by all tests; slots 1 to 100 are refilled from the model each time, so no value
        // of the test before stays.
        std::vector<float> sngIN(kValidationInSlots, 0.0f);
        // Starts behind the header line; a file with no tests gives a completed run with only the
        // column names.
        for (size_t n = 1; n < testLines.size(); ++n) {
            const std::vector<std::string> t = Fields(testLines[n], kTestFields);
            // Counted before any check, so tests that cannot be rated count too.
            ++result.tests;
            const int row = FindModelRow(t[kItem], models);
            if (row < 0) {
                text += UnratedValidationLine(t, kNotRated,
                                              "The model " + t[kItem] + " is not in the models file") +
                        "\r\n";
                continue;
            }
            // Must come before the test's own values, which overwrite some of these slots. All 100
            // fields are converted, so a bad text raises even where its slot is overwritten.
            for (size_t k = 1; k < kValidationInSlots; ++k)
                sngIN[k] = SingleNumber(models[static_cast<size_t>(row)][k]);
            sngIN[I::kBrineCode] = SingleNumber(t[kBrine]);
            sngIN[I::kBrineConcentration] = SingleNumber(t[kConc]);
            sngIN[I::kRefrigerantCode] = SingleNumber(t[kRefr]);
            sngIN[I::kCapacity] = SingleNumber(t[kCapacity]);
            sngIN[I::kBrineInletT] = SingleNumber(t[kTwie]);
            sngIN[I::kBrineOutletT] = SingleNumber(t[kTwoe]);
            sngIN[I::kRefInletT] = SingleNumber(t[kTri]);
            sngIN[I::kRefOutletT] = SingleNumber(t[kTro]);
            sngIN[I::kTubePasses] = SingleNumber(t[kPasses]);
            // Both tolerances are fixed for the run and replace those of the model.
            sngIN[I::kRefOutletTTolerance] = 0.01f;
            sngIN[I::kBrineOutletTTolerance] = 0.01f;
            if (sngIN[I::kBrineCode] == calc::kUserFluid) {
                // The tests file gives no properties of a user-defined fluid.
                text +=
                    UnratedValidationLine(t, kNotRated, "The user-defined fluid cannot be rated") + "\r\n";
                continue;
            }
            // Sea water is rated as water.
            if (sngIN[I::kBrineCode] == calc::kSeaWater) sngIN[I::kBrineCode] = 1;

            int32_t lngErr = 0;
            std::string sErrMsg;
            // A code beyond the 32-bit range ends the run with Overflow, as a field that is not a
            // number does.
            const float brineCode = sngIN[I::kBrineCode];
            // The code is taken after the change from sea water to water, while the result line
            // still shows the code of the tests file. The refrigerant is tried only if this call
            // succeeds, so the first error is the one reported.
            folquin.SetFluid_CAS(brineCode, sngIN[I::kBrineConcentration], kBrineSide, lngErr, sErrMsg);
            if (lngErr == 0)
                folquin.SetFluid_CAS(sngIN[I::kRefrigerantCode], calc::kUnset, kRefSide, lngErr, sErrMsg);
            // Unlike the other failures with a code, this one stops the whole run, and the test it
            // happened on gets no line.
            if (lngErr != 0) {
                fluidFailed = true;
                notify(1, rating::ErrorText(lngErr, sErrMsg), "Error");
                break;
            }
            float psat = 0;
            // The Tc field yields the pressure on which the inlet pressure below is built. A
            // failure here costs only this test, whose line carries the module's code.
            folquin.CalculateTPref(SingleNumber(t[kTc]), calc::kUnset, 0.0f, psat, lngErr, sErrMsg);
            if (lngErr != 0) {
                text += UnratedValidationLine(t, lngErr, sErrMsg) + "\r\n";
                continue;
            }
            // The measured drop is added to the saturation pressure: 0.5 bar puts the inlet 50000
            // Pa above it. The sum is formed in 64 bits before it is narrowed.
            sngIN[I::kRefInletP] = basic::ToSingle(psat + 100000.0 * Number(t[kDpBar]));

            int16_t jt = 0, jb = 2, jr = 4, brineSide = kBrineSide, refSide = kRefSide;
            float ro = calc::kUnset, cp = calc::kUnset, refMass = calc::kUnset, x = 0, y = 0, z = 0;
            // Needs the selected fluids and the inlet pressure set just above; y and z come back
            // as the two flows the rating takes as input.
            folquin.BalanceBrineSideDesup(jt, jb, jr, ro, cp, brineCode, sngIN[I::kBrineInletT],
                                          sngIN[I::kBrineOutletT], calc::kUnset, sngIN[I::kCapacity],
                                          sngIN[I::kRefInletT], sngIN[I::kRefOutletT], refMass,
                                          sngIN[I::kRefInletP], x, y, z, brineSide, refSide, lngErr, sErrMsg);
            // A balance error is only shown: the test is still rated, with the flows as they
            // stand.
            if (lngErr > 0) notify(0, "Err=" + std::to_string(lngErr) + "\r\n" + sErrMsg, "");
            sngIN[I::kBrineFlow] = y;
            sngIN[I::kRefMassFlow] = z;

            // Tests skipped above are not announced, so the counter can jump: with an unknown
            // model in test 2 it shows 1, then 3.
            if (hooks.progress) hooks.progress(std::to_string(result.tests) + " - " + t[kItem]);
            // Cleared so that the line carries the code and message of the rating, not those of
            // the balance.
            lngErr = 0;
            sErrMsg.clear();
            // Each test's own outputs: a rating that ends before it writes them (a call the module
            // refuses) leaves them unset, never the outputs of the test before.
            std::vector<float> sngOUT(kOutSlots, calc::kUnset);
            folquin.Rate(frame::FolquinClient::Rating::MakeRatingDesuperheater, sngIN, cv, sngOUT, lngErr,
                         sErrMsg);
            // Only a positive code brings up a message; the line below is written with whatever
            // code came back.
            if (lngErr > 0) notify(0, rating::ErrorText(lngErr, sErrMsg), "");
            text += ValidationLine(t, sngOUT, lngErr, sErrMsg) + "\r\n";
        }
        // Reached only if nothing was raised, so after an exception the result keeps its initial
        // false.
        result.completed = !fluidFailed;
    } catch (const std::exception& e) {
        runError(e);
    }
    try {
        // Stands outside the first try so that the lines gathered before an error are still saved.
        // A run that fails before its first test leaves a file with only the column names.
        basic::ReplaceFile(folder / (outputName + ".csv"), text);
    } catch (const std::exception& e) {
        // Takes back the success of the rating loop, so "done!" is not shown for results that were
        // not saved.
        result.completed = false;
        runError(e);
    }
    if (result.completed) notify(0, "done!", "");
    return result;
}

}  // namespace desuperheater
