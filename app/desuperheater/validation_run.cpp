#include "desuperheater/validation_run.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/warning_texts.h"
#include "scramble/text_lines.h"

namespace desuperheater {

namespace {

namespace I = desup_slots::in;
namespace O = desup_slots::out;

constexpr size_t kValidationInSlots = 101;  // slots 0 to 100
constexpr size_t kModelFields = 101;        // name and slots 1 to 100
constexpr size_t kTestFields = 19;
constexpr int kHeaderLinesOfModels = 3;
constexpr int16_t kRefSide = 1;
constexpr int16_t kBrineSide = 2;
constexpr int32_t kNotRated = -1;  // ErrCode of a test the run itself could not rate

// Fields of a test line.
enum Test : size_t {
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
    kDpBar = 14,
    kCapacity = 16,
    kTc = 17,
    kMassFlow = 18
};

double Number(const std::string& text) {
    return basic::ToDouble(text);
}

std::vector<std::string> Fields(const std::string& line, size_t least) {
    std::vector<std::string> f = frame::SplitText(line, ',');
    if (f.size() < least) basic::raise(basic::err::Subscript);
    return f;
}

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
        line += i == kDpBar ? PrintForm(Number(t[i]) * 100.0) : t[i];
    }
    return line;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadTextLines(path, lines);
    if (e.number != 0) basic::raise(e.number, e.description);
    return lines;
}

}  // namespace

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
    for (size_t row = 0; row < models.size(); ++row)
        if (!models[row].empty() && Upper(models[row][0]) == wanted) return static_cast<int>(row);
    return -1;
}

std::string PrintForm(float x) {
    return (x < 0 ? "" : " ") + basic::SingleText(x) + " ";
}

std::string PrintForm(double x) {
    return (x < 0 ? "" : " ") + basic::DoubleText(x) + " ";
}

std::string ValidationLine(const std::vector<std::string>& t, const std::vector<float>& out, int32_t lngErr,
                           const std::string& sErrMsg) {
    // A module message may hold line breaks (an error names its routine on a line of its own):
    // on one line, so that every test keeps its one line of the file.
    std::string message = sErrMsg;
    for (size_t at = message.find_first_of("\r\n"); at != std::string::npos;
         at = message.find_first_of("\r\n", at)) {
        const size_t end = message.find_first_not_of("\r\n", at);
        message.replace(at, (end == std::string::npos ? message.size() : end) - at, " ");
    }
    auto o = [&](int slot) { return static_cast<double>(out.at(static_cast<size_t>(slot))); };
    const double flow = Number(t[kFlow]), massFlow = Number(t[kMassFlow]), dp = Number(t[kDpBar]);
    const auto flowDev = static_cast<float>(basic::Div((o(O::kBrineFlow) * 3600 - flow) * 100, flow));
    const auto massDev = static_cast<float>(basic::Div((o(O::kRefMassFlow) - massFlow) * 100, massFlow));
    const auto dpDev = static_cast<float>(basic::Div((o(O::kShellDpTotal) / 100000 - dp) * 100, dp));
    auto f = [](double x) { return PrintForm(static_cast<float>(x)); };
    std::string line = MeasuredPart(t);
    for (const std::string& v :
         {f(o(O::kBrineFlow) * 3600), PrintForm(flowDev), f(o(O::kTubeDpTotal) / 1000), f(o(O::kRefMassFlow)),
          PrintForm(massDev), f(o(O::kMargin)), f(o(O::kShellDpTotal) / 1000), PrintForm(dpDev),
          f(o(O::kShellDpInletNozzle) / 1000), f(o(O::kShellDpOutletNozzle) / 1000),
          f(o(O::kShellDpBundle) / 1000), f(o(O::kAlfaE)), f(o(O::kAlfaI)), f(o(O::kK)), f(o(O::kLMTD)),
          f(o(O::kEMTD)), PrintForm(o(O::kRefInletP) / 100000)})
        line += "," + v;
    return line + "," + PrintForm(static_cast<double>(lngErr)) + "," + message;
}

std::string UnratedValidationLine(const std::vector<std::string>& t, int32_t code,
                                  const std::string& reason) {
    std::string line = MeasuredPart(t);
    for (int i = 0; i < 17; ++i) line += ",";
    return line + "," + PrintForm(static_cast<double>(code)) + "," + reason;
}

ValidationRunResult RunDesupValidation(const std::filesystem::path& folder, const std::string& outputName,
                                       const automation::Object& module,
                                       const std::vector<float>& storedCheckValues,
                                       const ValidationHooks& hooks) {
    ValidationRunResult result;
    auto notify = [&](int16_t style, const std::string& text, const std::string& title) {
        if (hooks.notify) hooks.notify({style, text, title, {}});
    };
    auto runError = [&](const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        notify(0, "Err " + std::to_string(info.number) + "\r\n" + info.description, "Error");
    };
    std::string text;
    for (const std::string& name : ValidationColumns()) text += (text.empty() ? "" : ",") + name;
    text += "\r\n";
    bool fluidFailed = false;
    try {
        std::vector<float> cv(kCheckSlots, 0.0f);
        std::string refusal;
        if (!condenser::AssignCheckValues_C(storedCheckValues, cv, refusal))
            basic::raise(basic::err::Subscript, refusal);
        cv[1] = 0;
        cv[2] = 1.2f;
        cv[3] = 3.0f;
        cv[4] = 20.0f;
        cv[9] = 5000000;

        std::vector<std::vector<std::string>> models;
        const std::vector<std::string> modelLines = ReadLines(folder / kValidationModelsFile);
        for (size_t i = kHeaderLinesOfModels; i < modelLines.size(); ++i)
            models.push_back(Fields(modelLines[i], kModelFields));
        const std::vector<std::string> testLines = ReadLines(folder / kValidationTestsFile);

        std::vector<float> sngIN(kValidationInSlots, 0.0f);
        std::vector<float> sngOUT(kOutSlots, calc::kUnset);
        for (size_t n = 1; n < testLines.size(); ++n) {
            const std::vector<std::string> t = Fields(testLines[n], kTestFields);
            ++result.tests;
            const int row = FindModelRow(t[kItem], models);
            if (row < 0) {
                text += UnratedValidationLine(t, kNotRated,
                                              "The model " + t[kItem] + " is not in the models file") +
                        "\r\n";
                continue;
            }
            for (size_t k = 1; k < kValidationInSlots; ++k)
                sngIN[k] = static_cast<float>(Number(models[static_cast<size_t>(row)][k]));
            sngIN[I::kBrineCode] = static_cast<float>(Number(t[kBrine]));
            sngIN[I::kBrineConcentration] = static_cast<float>(Number(t[kConc]));
            sngIN[I::kRefrigerantCode] = static_cast<float>(Number(t[kRefr]));
            sngIN[I::kCapacity] = static_cast<float>(Number(t[kCapacity]));
            sngIN[I::kBrineInletT] = static_cast<float>(Number(t[kTwie]));
            sngIN[I::kBrineOutletT] = static_cast<float>(Number(t[kTwoe]));
            sngIN[I::kRefInletT] = static_cast<float>(Number(t[kTri]));
            sngIN[I::kRefOutletT] = static_cast<float>(Number(t[kTro]));
            sngIN[I::kTubePasses] = static_cast<float>(Number(t[kPasses]));
            sngIN[I::kRefOutletTTolerance] = 0.01f;
            sngIN[I::kBrineOutletTTolerance] = 0.01f;
            if (sngIN[I::kBrineCode] == 9999.0f) {
                // The tests file gives no properties of a user-defined fluid.
                text +=
                    UnratedValidationLine(t, kNotRated, "The user-defined fluid cannot be rated") + "\r\n";
                continue;
            }
            // Sea water is rated as water.
            if (sngIN[I::kBrineCode] == kSeaWaterCode) sngIN[I::kBrineCode] = 1;

            int32_t lngErr = 0;
            std::string sErrMsg;
            const auto brineCode = static_cast<int32_t>(std::lround(sngIN[I::kBrineCode]));
            module.call("SetFluid_CAS", brineCode, float(sngIN[I::kBrineConcentration]), kBrineSide, lngErr,
                        sErrMsg);
            if (lngErr == 0)
                module.call("SetFluid_CAS", static_cast<int32_t>(std::lround(sngIN[I::kRefrigerantCode])),
                            float(calc::kUnset), kRefSide, lngErr, sErrMsg);
            if (lngErr != 0) {
                fluidFailed = true;
                notify(1, rating::ErrorText(lngErr, sErrMsg), "Error");
                break;
            }
            float psat = 0;
            module.call("CalculateTPref", static_cast<float>(Number(t[kTc])), float(calc::kUnset), 0.0f, psat,
                        lngErr, sErrMsg);
            if (lngErr != 0) {
                text += UnratedValidationLine(t, lngErr, sErrMsg) + "\r\n";
                continue;
            }
            sngIN[I::kRefInletP] = static_cast<float>(psat + 100000.0 * Number(t[kDpBar]));

            int16_t jt = 0, jb = 2, jr = 4, brineSide = kBrineSide, refSide = kRefSide;
            float ro = calc::kUnset, cp = calc::kUnset, refMass = calc::kUnset, x = 0, y = 0, z = 0;
            module.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, brineCode, float(sngIN[I::kBrineInletT]),
                        float(sngIN[I::kBrineOutletT]), float(calc::kUnset), float(sngIN[I::kCapacity]),
                        sngIN[I::kRefInletT], sngIN[I::kRefOutletT], refMass, sngIN[I::kRefInletP], x, y, z,
                        brineSide, refSide, lngErr, sErrMsg);
            if (lngErr > 0) notify(0, "Err=" + std::to_string(lngErr) + "\r\n" + sErrMsg, "");
            sngIN[I::kBrineFlow] = y;
            sngIN[I::kRefMassFlow] = z;

            if (hooks.progress) hooks.progress(std::to_string(result.tests) + " - " + t[kItem]);
            lngErr = 0;
            sErrMsg.clear();
            module.call("MakeRatingDesuperheater", sngIN, cv, sngOUT, lngErr, sErrMsg);
            if (lngErr > 0) notify(0, rating::ErrorText(lngErr, sErrMsg), "");
            text += ValidationLine(t, sngOUT, lngErr, sErrMsg) + "\r\n";
        }
        result.completed = !fluidFailed;
    } catch (const std::exception& e) {
        runError(e);
    }
    try {
        basic::ReplaceFile(folder / (outputName + ".csv"), text);
    } catch (const std::exception& e) {
        result.completed = false;
        runError(e);
    }
    if (result.completed) notify(0, "done!", "");
    return result;
}

}  // namespace desuperheater
