#include "sweep_by_name.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "basic/run_error.h"
#include "calc/status.h"
#include "database/recordset.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"
#include "frame/warning_texts.h"
#include "sweep_runs.h"

// Qt's keyword macro `slots` would swallow the module's namespace name; nothing below uses it.
#undef slots
#include "meridel/hp_rating_slots.h"

namespace sweep {

namespace {

namespace dx = meridel::slots::evap_in;
namespace dxcv = meridel::slots::evap_cv;
namespace hp = meridel::slots::hp_in;
namespace hpcv = meridel::slots::hp_cv;
namespace cin = folquin::tCondRatingSlots::in;
namespace ccv = folquin::tCondRatingSlots::cv;
namespace din = folquin::tDesupRatingSlots::in;
namespace dcv = folquin::tDesupRatingSlots::cv;

constexpr double kStep = 0.01;                            // one written step of a two-decimal item
constexpr double kSigns[] = {0, -0.001, -0.004, -0.006};  // a signed difference at its sign
constexpr double kLiquidAboveDew = 5;                     // the DX liquid above the dew temperature
constexpr double kCondenserApproach = 0.5;                // the condenser outlet below the dew
constexpr double kSmallestSubcooling = 1;                 // the condenser's subcooling
constexpr size_t kMeridelOut = meridel::slots::evap_bounds::kOut + 1;
constexpr size_t kCondenserOut = folquin::tCondRatingSlots::bounds::kOut + 1;
constexpr size_t kDesupOut = folquin::tDesupRatingSlots::bounds::kOut + 1;

double At(const std::vector<float>& v, size_t k) {
    return k < v.size() ? static_cast<double>(v[k]) : 0.0;
}

JudgedInput Signed(const char* name, size_t slot, std::vector<std::string> codes) {
    return {name, slot, std::move(codes), true,
            [](const std::vector<float>&, const std::vector<float>&) { return std::vector<double>{}; }};
}

JudgedInput Limited(
    const char* name, size_t slot, std::vector<std::string> codes,
    std::function<std::vector<double>(const std::vector<float>&, const std::vector<float>&)> limits) {
    return {name, slot, std::move(codes), false, std::move(limits)};
}

// The first item's block code of a list ("" none).
std::string FirstBlockCode(const std::string& list) {
    const std::vector<std::string> codes = BlockCodesOf(list);
    return codes.empty() ? std::string() : codes.front();
}

std::string ValueText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

}  // namespace

std::string ByNameMethod::about() const {
    std::string s = method;
    for (const auto& [slot, value] : presets)
        s += " (slot " + std::to_string(slot) + " = " + ValueText(value) + ")";
    return s;
}

std::vector<ByNameMethod> EvaporatorMethods() {
    const std::vector<JudgedInput> inputs = {
        Signed("superheat", dx::kSuperheat, {"W5010"}),
        Signed("subcooling", dx::kSubcooling, {"W5562"}),
        Limited("dew temperature", dx::kTdew, {"W5560", "W5561"},
                [](const std::vector<float>&, const std::vector<float>& cv) {
                    return std::vector<double>{At(cv, dxcv::kTdewMin), At(cv, dxcv::kTdewMax)};
                }),
        Limited("liquid temperature", dx::kLiquidTbub, {},
                [](const std::vector<float>& in, const std::vector<float>&) {
                    return std::vector<double>{At(in, dx::kTdew) + kLiquidAboveDew};
                }),
        Limited("secondary-fluid outlet", dx::kBrineOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(in, dx::kTdew) + At(cv, dxcv::kApproachMin)};
                }),
    };
    return {{"MakeEvapRatingNEW", {}, kMeridelOut, dx::kBrineFlow, inputs},
            {"MakeEvapRating", {}, kMeridelOut, dx::kBrineFlow, inputs}};
}

std::vector<ByNameMethod> HeatPumpMethods() {
    const std::vector<JudgedInput> inputs = {
        Signed("superheat", hp::kInletSuperheat, {"W5010"}),
        Signed("subcooling", hp::kCondSubcooling, {"W5562"}),
        Limited("dew temperature", hp::kTdewCond, {"W5015", "W5016"},
                [](const std::vector<float>&, const std::vector<float>& cv) {
                    return std::vector<double>{At(cv, hpcv::kTdewMin), At(cv, hpcv::kTdewMax)};
                }),
        Limited("superheat at the largest inlet temperature", hp::kInletSuperheat, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(cv, hpcv::kInletTMax) - At(in, hp::kTdewCond)};
                }),
        Limited("secondary-fluid outlet", hp::kWaterOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(in, hp::kTdewCond) - At(cv, hpcv::kApproachMax)};
                }),
    };
    std::vector<ByNameMethod> methods;
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"})
        for (float search : {0.0f, 1.0f})
            methods.push_back({method, {{hp::kFindTdew, search}}, kMeridelOut, hp::kWaterFlow, inputs});
    return methods;
}

std::vector<ByNameMethod> CondenserMethods() {
    const std::vector<JudgedInput> inputs = {
        Signed("superheat", cin::kSuperheat, {"W5010"}),
        Signed("subcooling", cin::kSubcooling, {"W5009", "W5562"}),
        Limited("subcooling at its smallest", cin::kSubcooling, {"W5009"},
                [](const std::vector<float>&, const std::vector<float>&) {
                    return std::vector<double>{kSmallestSubcooling};
                }),
        Limited("dew temperature", cin::kTdew, {"W5015", "W5016"},
                [](const std::vector<float>&, const std::vector<float>& cv) {
                    return std::vector<double>{At(cv, ccv::kTdewMin), At(cv, ccv::kTdewMax)};
                }),
        Limited("secondary-fluid outlet", cin::kBrineOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>&) {
                    return std::vector<double>{At(in, cin::kTdew) - kCondenserApproach};
                }),
    };
    return {{"MakeRatingNEW", {}, kCondenserOut, cin::kBrineFlow, inputs},
            {"MakeRating", {}, kCondenserOut, cin::kBrineFlow, inputs}};
}

std::vector<ByNameMethod> DesupMethods() {
    const std::vector<JudgedInput> inputs = {
        Limited("vapour inlet", din::kRefInletT, {"W5021"},
                [](const std::vector<float>&, const std::vector<float>& cv) {
                    return std::vector<double>{At(cv, dcv::kRefInletTMax)};
                }),
        Limited("secondary-fluid outlet", din::kBrineOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(in, din::kRefOutletT) - At(cv, dcv::kApproachMin)};
                }),
    };
    return {{"MakeRatingDesuperheater_NTU", {}, kDesupOut, din::kBrineFlow, inputs},
            {"MakeRatingDesuperheater", {}, kDesupOut, din::kBrineFlow, inputs}};
}

std::vector<float> ValuesAt(const JudgedInput& input, const std::vector<float>& sngIN,
                            const std::vector<float>& cv) {
    std::vector<double> limits = input.limits(sngIN, cv);
    std::vector<float> values;
    if (input.signedDifference) {
        for (double v : kSigns) values.push_back(static_cast<float>(v));
        limits.push_back(0);
    }
    for (double limit : limits) {
        if (!std::isfinite(limit)) continue;
        // The limit as an item writes it (two decimals), and one written step either side.
        const double written = std::round(limit * 100) / 100;
        for (double v : {limit, written - kStep, written + kStep}) {
            const float f = static_cast<float>(v);
            if (std::find(values.begin(), values.end(), f) == values.end()) values.push_back(f);
        }
    }
    return values;
}

CapturedRating RateByName(const automation::Object& module, const std::string& method,
                          std::vector<float> sngIN, std::vector<float> sngCheckValue, size_t outSlots) {
    CapturedRating r;
    std::vector<float> sngOUT(outSlots, calc::kUnset);
    try {
        module.call(method, sngIN, sngCheckValue, sngOUT, r.lngErr, r.sErrMsg);
    } catch (const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        r.lngErr = info.number == 0 ? -1 : info.number;
        r.sErrMsg = info.description;
    }
    return r;
}

std::optional<double> WrittenValue(const std::string& list, const std::vector<std::string>& codes) {
    for (const std::string& item : frame::SplitText(list, '/')) {
        const std::vector<std::string> fields = frame::SplitText(item, '_');
        if (fields.size() < 2 || std::find(codes.begin(), codes.end(), fields[0]) == codes.end()) continue;
        char* end = nullptr;
        const double v = std::strtod(fields[1].c_str(), &end);
        if (end == fields[1].c_str() || *end != '\0') return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::string AnswerVerdict(const CapturedRating& answer) {
    if (answer.lngErr == 0) return "rates";
    if (answer.lngErr == calc::kBlocking) return "blocks " + FirstBlockCode(answer.sErrMsg);
    return "error " + std::to_string(answer.lngErr);
}

std::string ByNameFault(const CapturedRating& answer, float value, const JudgedInput& input,
                        const std::vector<std::string>& texts, const std::optional<double>& written,
                        const std::optional<CapturedRating>& atWritten) {
    if (answer.lngErr != 0 && answer.lngErr != calc::kBlocking)
        return "a run-time error where a check should answer: " + std::to_string(answer.lngErr) + " " +
               answer.sErrMsg;
    for (const std::string& text : texts)
        if (ContradictsItself(text)) return "a self-contradicting text: " + text;
    if (input.signedDifference && value < 0 && answer.lngErr == 0)
        return "a negative " + input.name + " rates";
    if (written && atWritten && AnswerVerdict(*atWritten) != AnswerVerdict(answer))
        return "the item writes " + ValueText(*written) + ", at which the rating " +
               AnswerVerdict(*atWritten) + " (" + atWritten->sErrMsg + ")";
    return {};
}

std::set<std::string> NonConvergenceCodes(const frame::ProductDatabase& db) {
    std::set<std::string> codes;
    frame::DbError err;
    frame::RecordSet rs = frame::fetchAll(
        db.connection(),
        QStringLiteral(
            "SELECT CODE FROM Messages WHERE CODE LIKE 'W5%' AND Message LIKE '%did not converge%'"),
        {}, err);
    if (err.failed()) return codes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        codes.insert(rs.text(QStringLiteral("CODE"), err).toStdString());
    return codes;
}

std::vector<double> FlowFactors() {
    std::vector<double> factors;
    for (int k = 6; k <= 18; ++k) factors.push_back(k / 10.0);
    return factors;
}

std::vector<size_t> NonConvergenceBesideRated(const std::vector<CapturedRating>& answers,
                                              const std::set<std::string>& codes) {
    auto rates = [&](size_t i) { return i < answers.size() && answers[i].lngErr == 0; };
    std::vector<size_t> blocks;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].lngErr != calc::kBlocking || !codes.count(FirstBlockCode(answers[i].sErrMsg)))
            continue;
        if ((i > 0 && rates(i - 1)) || rates(i + 1)) blocks.push_back(i);
    }
    return blocks;
}

namespace {

// The texts of a list as the window shows them.
std::vector<std::string> TextsOf(const CapturedRating& answer) {
    std::vector<std::string> texts;
    if (answer.sErrMsg.empty() || (answer.lngErr != 0 && answer.lngErr != calc::kBlocking)) return texts;
    std::string list = answer.sErrMsg;
    frame::GetMessage(list, texts);
    return texts;
}

std::vector<float> WithPresets(std::vector<float> sngIN, const ByNameMethod& m) {
    for (const auto& [slot, value] : m.presets)
        if (slot < sngIN.size()) sngIN[slot] = value;
    return sngIN;
}

void RateAtLimits(const automation::Object& module, const ByNameMethod& m, const RatedArrays& a, Tally& tally,
                  const std::string& inputs) {
    const std::vector<float> base = WithPresets(a.sngIN, m);
    for (const JudgedInput& input : m.inputs) {
        if (input.slot >= base.size()) continue;
        for (float value : ValuesAt(input, base, a.sngCheckValue)) {
            std::vector<float> in = base;
            in[input.slot] = value;
            const CapturedRating answer = RateByName(module, m.method, in, a.sngCheckValue, m.outSlots);
            ++tally.byNameRatings;
            const std::optional<double> written =
                answer.lngErr == calc::kBlocking ? WrittenValue(answer.sErrMsg, input.codes) : std::nullopt;
            std::optional<CapturedRating> atWritten;
            if (written && static_cast<float>(*written) != value) {
                in[input.slot] = static_cast<float>(*written);
                atWritten = RateByName(module, m.method, in, a.sngCheckValue, m.outSlots);
                ++tally.byNameRatings;
            }
            const std::string fault = ByNameFault(answer, value, input, TextsOf(answer), written, atWritten);
            if (fault.empty()) continue;
            ++tally.byNameFaults;
            tally.byNameInputs.push_back(inputs + " model " + a.model + ": " + m.about() + " " + input.name +
                                         " " + ValueText(value) + " (slot " + std::to_string(input.slot) +
                                         "): " + AnswerVerdict(answer) + " " + answer.sErrMsg + ": " + fault);
        }
    }
}

void ScanFlows(const automation::Object& module, const ByNameMethod& m, const RatedArrays& a, Hunt& hunt,
               Tally& tally, const std::string& inputs) {
    const std::vector<float> base = WithPresets(a.sngIN, m);
    if (m.flowSlot >= base.size() || !(base[m.flowSlot] > 0)) return;
    const std::vector<double> factors = FlowFactors();
    std::vector<CapturedRating> answers;
    for (double f : factors) {
        std::vector<float> in = base;
        in[m.flowSlot] = static_cast<float>(base[m.flowSlot] * f);
        answers.push_back(RateByName(module, m.method, in, a.sngCheckValue, m.outSlots));
    }
    ++tally.flowScans;
    const std::vector<size_t> blocks = NonConvergenceBesideRated(answers, hunt.nonConvergence);
    if (blocks.empty()) return;
    tally.flowBlocks += static_cast<int64_t>(blocks.size());
    std::string line = inputs + " model " + a.model + ": " + m.about() + " at flow " +
                       ValueText(base[m.flowSlot]) + " times";
    for (size_t i = 0; i < answers.size(); ++i)
        line += " " + ValueText(factors[i]) + ": " + AnswerVerdict(answers[i]) +
                (answers[i].lngErr == calc::kBlocking ? " " + answers[i].sErrMsg : std::string()) + ";";
    tally.flowBlockInputs.push_back(line);
}

}  // namespace

void HuntModel(const automation::Object& module, const std::vector<ByNameMethod>& methods,
               const std::vector<RatedArrays>& rated, const std::vector<frame::tResultRecord>& records,
               Hunt& hunt, Tally& tally, const std::string& inputs) {
    if (rated.empty() || methods.empty()) return;
    const RatedArrays& a = rated[hunt.draws.index(rated.size())];
    for (const ByNameMethod& m : methods) RateAtLimits(module, m, a, tally, inputs);
    for (const RatedArrays& r : rated)
        if (std::any_of(records.begin(), records.end(), [&](const frame::tResultRecord& record) {
                return record.sModel == r.model && record.lngErrCode == 0;
            }))
            ScanFlows(module, methods.front(), r, hunt, tally, inputs);
}

}  // namespace sweep
