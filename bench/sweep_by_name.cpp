/*
 * Rates models by calling the rating methods by name, with inputs set at and beside the limits the
 * checks use and with the secondary fluid's flow stepped up, and records answers that do not fit
 * together. Four functions describe the applications as ByNameMethod entries; HuntModel runs those
 * entries on the rated arrays. Calls go through CapturedCall, so an exception becomes an answer
 * that can be judged like the others. A flow scan gives points in order of rising flow, and the
 * judging functions return indices into that order. The findings are gathered in the Tally.
 */
#include "sweep_by_name.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>

#include "basic/run_error.h"
#include "calc/lmtd_correction.h"
#include "calc/status.h"
#include "database/recordset.h"
#include "frame/warning_texts.h"
#include "sweep_balances.h"
#include "sweep_domains.h"
#include "sweep_runs.h"
#include "sweep_slots.h"

namespace sweep {

namespace {

using namespace slot;

constexpr double kStep = 0.01;                            // one written step of a two-decimal item
constexpr double kSigns[] = {0, -0.001, -0.004, -0.006};  // a signed difference at its sign
constexpr double kLiquidAboveDew = 5;                     // the DX liquid above the dew temperature
constexpr double kCondenserApproach = 0.5;                // the condenser outlet below the dew
constexpr double kSmallestSubcooling = 1;                 // the condenser's subcooling
// The output arrays get kOut + 1 elements, so that index kOut itself is valid.
constexpr size_t kMeridelOut = evaporator::slot::bounds::kOut + 1;
constexpr size_t kCondenserOut = folquin::tCondRatingSlots::bounds::kOut + 1;
constexpr size_t kDesupOut = folquin::tDesupRatingSlots::bounds::kOut + 1;

// Widens to double, so that limits such as the dew plus 5 are not rounded to float while they are
// formed. A slot past the end reads as 0.
double At(const std::vector<float>& v, size_t k) {
    return k < v.size() ? static_cast<double>(v[k]) : 0.0;
}

// The limits function returns nothing because ValuesAt itself adds the values around zero for a
// signed input.
JudgedInput Signed(const char* name, size_t slot, std::vector<std::string> codes) {
    return {name, slot, std::move(codes), true,
            [](const std::vector<float>&, const std::vector<float>&) { return std::vector<double>{}; }};
}

// `limits` receives the input array and the check values, so a limit can depend on either or both.
// With an empty `codes` WrittenValue finds nothing, and the comparison with the written value is
// left out for that input.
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

}  // namespace

// Nine significant digits tell any two floats apart, so a value copied from a report gives back
// the same float input.
std::string ValueText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The presets are part of the text because two entries can share a method name and differ only in
// them, as the heat pump's do.
std::string ByNameMethod::about() const {
    std::string s = method;
    for (const auto& [slot, value] : presets)
        s += " (slot " + std::to_string(slot) + " = " + ValueText(value) + ")";
    return s;
}

// The order of the returned list matters: HuntModel uses the first entry for the flow scans and
// its name to choose the balances, and BalancesOf knows MakeEvapRatingNEW but not MakeEvapRating.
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
                    // For a dew of 3 the limit is 8, and ValuesAt tries 8, 7.99 and 8.01.
                    return std::vector<double>{At(in, dx::kTdew) + kLiquidAboveDew};
                }),
        Limited("secondary-fluid outlet", dx::kBrineOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(in, dx::kTdew) + At(cv, dxcv::kApproachMin)};
                }),
    };
    namespace out = evaporator::slot::out;
    // The refrigerant's temperature turns to falling along the tubes where the evaporation starts
    // at or above the temperature it ends at: the evaporating zone's mean difference steps there.
    // The first result block holds the state at the given dew, the one whose outlet iterates.
    const KeptSwitch falling = {
        "the falling-temperature switch", "falling", [](const std::vector<float>& o) {
            // The switch is read from the state the module returned, not from the inputs, so it
            // belongs to the very rating whose capacity is compared.
            const int16_t arrangement =
                calc::GetFlowArrangement(At(o, out::kEchoPassesFirst + 1), At(o, out::kEchoPassesFirst));
            return calc::FallingEvaporation(arrangement, At(o, out::kEvapStartT), At(o, out::kEvapEndT));
        }};
    // The slots belong to different arrays: the first two index the inputs, the next three the
    // outputs, and the tolerance the check values. RateOverFlows and ScanFlows read each from its
    // own array, so the order here must stay that of the structure.
    const FlowScanSlots scan = {
        dx::kCapacity,           dx::kSearchTdew, out::kCalculatedQ, out::kBrineInletT, out::kBrineOutletT,
        dxcv::kOutletTTolerance, falling};
    return {{"MakeEvapRatingNEW", {}, kMeridelOut, dx::kBrineFlow, inputs, scan},
            {"MakeEvapRating", {}, kMeridelOut, dx::kBrineFlow, inputs, scan}};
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
                    // The limit on the inlet temperature is turned into one on the superheat by
                    // taking off the dew: a largest inlet of 120 at a dew of 50 gives a superheat
                    // of 70.
                    return std::vector<double>{At(cv, hpcv::kInletTMax) - At(in, hp::kTdewCond)};
                }),
        Limited("secondary-fluid outlet", hp::kWaterOutletT, {},
                [](const std::vector<float>& in, const std::vector<float>& cv) {
                    return std::vector<double>{At(in, hp::kTdewCond) - At(cv, hpcv::kApproachMax)};
                }),
    };
    namespace out = evaporator::slot::hp_out;
    // The dry zone switches off where the dew lies more than 2 K above the water at the vapour's
    // inlet end: a step of the capacity the module keeps.
    const KeptSwitch dryZone = {"the 2.0 K dry-zone switch", "dry zone",
                                [](const std::vector<float>& o) { return At(o, out::kDesupQ) > 0; }};
    const FlowScanSlots scan = {
        hp::kCapacity,           hp::kFindTdew, out::kCalculatedQ, out::kWaterInletT, out::kWaterOutletT,
        hpcv::kOutletTTolerance, dryZone};
    // Each method is entered with the search slot preset to 0 and to 1, which gives four entries.
    // The first is MakeCondRatingNEW at 0, the one HuntModel scans.
    std::vector<ByNameMethod> methods;
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"})
        for (float search : {0.0f, 1.0f})
            methods.push_back({method, {{hp::kFindTdew, search}}, kMeridelOut, hp::kWaterFlow, inputs, scan});
    return methods;
}

std::vector<ByNameMethod> CondenserMethods() {
    const std::vector<JudgedInput> inputs = {
        Signed("superheat", cin::kSuperheat, {"W5010"}),
        Signed("subcooling", cin::kSubcooling, {"W5009", "W5562"}),
        Limited("subcooling at its smallest", cin::kSubcooling, {"W5009"},
                [](const std::vector<float>&, const std::vector<float>&) {
                    // Adds 1, 0.99 and 1.01 to the values around zero that the signed entry tries
                    // on the same slot.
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
    // Without scan slots ScanModel makes a single scan, the flow alone, and no capacities are read
    // or compared.
    return {{"MakeRatingNEW", {}, kCondenserOut, cin::kBrineFlow, inputs, std::nullopt},
            {"MakeRating", {}, kCondenserOut, cin::kBrineFlow, inputs, std::nullopt}};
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
    return {{"MakeRatingDesuperheater_NTU", {}, kDesupOut, din::kBrineFlow, inputs, std::nullopt},
            {"MakeRatingDesuperheater", {}, kDesupOut, din::kBrineFlow, inputs, std::nullopt}};
}

// Gives the values to try for one input. A limit of 7.126 is written as 7.13, so the values are
// 7.126, 7.12 and 7.14: the exact limit and one written step either side of its rounded form.
std::vector<float> ValuesAt(const JudgedInput& input, const std::vector<float>& sngIN,
                            const std::vector<float>& cv) {
    std::vector<double> limits = input.limits(sngIN, cv);
    std::vector<float> values;
    // At two decimals -0.004 is written as zero and -0.006 as -0.01, so both sides of the written
    // sign are tried. The added limit 0 brings in -0.01 and 0.01; its own 0 is already in the
    // list.
    if (input.signedDifference) {
        for (double v : kSigns) values.push_back(static_cast<float>(v));
        limits.push_back(0);
    }
    for (double limit : limits) {
        // A NaN or infinite limit has no neighbouring values to try, so it is passed over.
        if (!std::isfinite(limit)) continue;
        // The limit as an item writes it (two decimals), and one written step either side.
        const double written = std::round(limit * 100) / 100;
        for (double v : {limit, written - kStep, written + kStep}) {
            const float f = static_cast<float>(v);
            // Duplicates are looked for after the conversion to float, the form the module
            // receives. Two doubles that fall on the same float would only repeat a rating.
            if (std::find(values.begin(), values.end(), f) == values.end()) values.push_back(f);
        }
    }
    return values;
}

// Gives a returned status and a thrown exception the same form, so the judging code needs no
// handlers of its own. Exceptions not derived from std::exception still pass through.
CapturedRating CapturedCall(const std::function<void(int32_t& lngErr, std::string& sErrMsg)>& call) {
    CapturedRating r;
    try {
        call(r.lngErr, r.sErrMsg);
    } catch (const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        // An exception whose number is 0 would read as a successful rating, so it is stored as -1.
        r.lngErr = info.number == 0 ? -1 : info.number;
        r.sErrMsg = info.description;
    }
    return r;
}

// The two input arrays are taken by value, so whatever the call does to them stays here and the
// caller can use its own arrays again for the next rating.
CapturedRating RateByName(const automation::Object& module, const std::string& method,
                          std::vector<float> sngIN, std::vector<float> sngCheckValue, size_t outSlots,
                          std::vector<float>* out) {
    // The output starts afresh at kUnset for each call, so no number of an earlier rating can show
    // up in a slot the module leaves alone.
    std::vector<float> sngOUT(outSlots, calc::kUnset);
    const CapturedRating r = CapturedCall([&](int32_t& lngErr, std::string& sErrMsg) {
        module.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
    });
    // The array is handed over after a failed call too, so a caller must look at lngErr before it
    // reads results from it.
    if (out) *out = std::move(sngOUT);
    return r;
}

// Reads the value from the first item whose code is in `codes`. Items are split at '/' and fields
// at '_', the second field being the value: "W5560_3.25" with W5560 among the codes gives 3.25.
std::optional<double> WrittenValue(const std::string& list, const std::vector<std::string>& codes) {
    for (const std::string& item : frame::SplitText(list, '/')) {
        const std::vector<std::string> fields = frame::SplitText(item, '_');
        if (fields.size() < 2 || std::find(codes.begin(), codes.end(), fields[0]) == codes.end()) continue;
        char* end = nullptr;
        const double v = std::strtod(fields[1].c_str(), &end);
        // The whole field has to be a number. An empty field or one like "3.2K" ends the search
        // with no value, and later items are not tried.
        if (end == fields[1].c_str() || *end != '\0') return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// ByNameFault compares these strings to decide whether two answers agree. A block is therefore
// reduced to its first code, so that different values in two messages of the same code do not
// count as a difference; warnings in a rated answer do not count either.
std::string AnswerVerdict(const CapturedRating& answer) {
    if (answer.lngErr == 0) return "rates";
    if (answer.lngErr == calc::kBlocking) return "blocks " + FirstBlockCode(answer.sErrMsg);
    return "error " + std::to_string(answer.lngErr);
}

// Returns the first fault found, so a run-time error hides the later tests. The last test needs a
// second rating at the value the message writes: if 4.996 blocks with a message that writes 5.00,
// and 5.00 rates, the message names a value the check accepts.
std::string ByNameFault(const CapturedRating& answer, float value, const JudgedInput& input,
                        const std::vector<std::string>& texts, const std::optional<double>& written,
                        const std::optional<CapturedRating>& atWritten) {
    if (answer.lngErr != 0 && answer.lngErr != calc::kBlocking)
        return "a run-time error where a check should answer: " + std::to_string(answer.lngErr) + " " +
               answer.sErrMsg;
    for (const std::string& text : texts)
        if (ContradictsItself(text)) return "a self-contradicting text: " + text;
    // The value is judged as it was passed, so -0.001 must not rate, although two decimals would
    // write it as zero.
    if (input.signedDifference && value < 0 && answer.lngErr == 0)
        return "a negative " + input.name + " rates";
    if (written && atWritten && AnswerVerdict(*atWritten) != AnswerVerdict(answer))
        return "the item writes " + ValueText(*written) + ", at which the rating " +
               AnswerVerdict(*atWritten) + " (" + atWritten->sErrMsg + ")";
    return {};
}

namespace {

// The block codes (W5nnn) whose message holds `words`.
std::set<std::string> BlockCodesSaying(const frame::ProductDatabase& db, const QString& words) {
    std::set<std::string> codes;
    frame::DbError err;
    // The words are bound as a parameter with a wildcard at both ends, so they match anywhere in
    // the message.
    frame::RecordSet rs = frame::fetchAll(
        db.connection(), QStringLiteral("SELECT CODE FROM Messages WHERE CODE LIKE 'W5%' AND Message LIKE ?"),
        {QStringLiteral("%") + words + QStringLiteral("%")}, err);
    // A failed query gives an empty set, which matches no answer in BlocksBesideRated.
    if (err.failed()) return codes;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        codes.insert(rs.text(QStringLiteral("CODE"), err).toStdString());
    return codes;
}

}  // namespace

// The codes are found by the wording of the message. If the text in the Messages table loses this
// phrase, its code drops out of the set; the two functions below depend on their phrases in the
// same way.
std::set<std::string> NonConvergenceCodes(const frame::ProductDatabase& db) {
    return BlockCodesSaying(db, QStringLiteral("did not converge"));
}

std::set<std::string> NamedSwitchCodes(const frame::ProductDatabase& db) {
    return BlockCodesSaying(db, QStringLiteral("capacity jumps where"));
}

std::set<std::string> NoBalanceCodes(const frame::ProductDatabase& db) {
    return BlockCodesSaying(db, QStringLiteral("do not meet"));
}

std::vector<double> FlowFactors() {
    // 0.6 to 1.8 in fiftieths.
    std::vector<double> factors;
    // Counting in whole fiftieths avoids adding up rounding errors: it gives exactly 61 factors,
    // and k = 50 gives exactly 1, the flow the model was rated at.
    for (int k = 30; k <= 90; ++k) factors.push_back(k / 50.0);
    return factors;
}

// Finds the edges of a blocked stretch, not its inside: for rated, blocked, blocked, blocked,
// rated with a matching code it returns 1 and 3. One rated neighbour is enough.
std::vector<size_t> BlocksBesideRated(const std::vector<CapturedRating>& answers,
                                      const std::set<std::string>& codes) {
    // An index past the end counts as not rated, so the test of i + 1 needs no bound of its own; i
    // - 1 does, because an unsigned 0 would wrap.
    auto rates = [&](size_t i) { return i < answers.size() && answers[i].lngErr == 0; };
    std::vector<size_t> blocks;
    for (size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].lngErr != calc::kBlocking || !codes.count(FirstBlockCode(answers[i].sErrMsg)))
            continue;
        if ((i > 0 && rates(i - 1)) || rates(i + 1)) blocks.push_back(i);
    }
    return blocks;
}

const std::set<std::string>& UnsettledCodes() {
    static const std::set<std::string> codes = {"W5530", "W5545", "W0043"};
    return codes;
}

namespace {

// Whether an answer's list holds one of the codes, as a block or a warning.
bool Holds(const CapturedRating& answer, const std::set<std::string>& codes) {
    // The text of a run-time error is a description and not a list of coded items, so it is not
    // searched.
    if (answer.lngErr != 0 && answer.lngErr != calc::kBlocking) return false;
    for (const std::string& item : frame::SplitText(answer.sErrMsg, '/'))
        if (codes.count(item.substr(0, item.find('_')))) return true;
    return false;
}

}  // namespace

// Stricter than BlocksBesideRated: both neighbours must rate without any of the codes. Two
// unsettled answers in a row are therefore not reported, and neither is the first or the last
// flow. Writing i + 1 < size keeps an empty list from wrapping.
std::vector<size_t> UnsettledBetweenRated(const std::vector<CapturedRating>& answers,
                                          const std::set<std::string>& codes) {
    auto settled = [&](size_t i) { return answers[i].lngErr == 0 && !Holds(answers[i], codes); };
    std::vector<size_t> found;
    for (size_t i = 1; i + 1 < answers.size(); ++i)
        if (Holds(answers[i], codes) && settled(i - 1) && settled(i + 1)) found.push_back(i);
    return found;
}

// Compares direct neighbours only and returns the index of the higher flow. A block or an error
// between two ratings breaks the comparison, so capacities on either side of it are not set
// against each other.
SwitchJudged CapacityFallsOf(const std::vector<ScanPoint>& points) {
    SwitchJudged falls;
    for (size_t i = 1; i < points.size(); ++i) {
        const ScanPoint &lower = points[i - 1], &higher = points[i];
        if (lower.answer.lngErr != 0 || higher.answer.lngErr != 0) continue;
        // With 100000 W at the lower flow and 200 W allowed, 99850 W passes and 99700 W is a fall.
        // An infinite allowance or a NaN makes the comparison false, and no fall is counted.
        if (!(higher.capacity < lower.capacity - lower.allowedFall)) continue;
        (lower.pastSwitch != higher.pastSwitch ? falls.atSwitch : falls.faults).push_back(i);
    }
    return falls;
}

// Sorts the blocks by whether the nearest ratings below and above lie on different sides of the
// module's switch. `blocks` must hold valid indices into `points`.
SwitchJudged BlocksAcrossSwitch(const std::vector<ScanPoint>& points, const std::vector<size_t>& blocks) {
    const auto rates = [&](size_t k) { return points[k].answer.lngErr == 0; };
    SwitchJudged judged;
    for (size_t i : blocks) {
        // The search starts at the block and widens until it meets a rating on each side. For
        // rated, blocked, blocked, rated and i = 1, `below` stays 1 and `above` moves to 3, so
        // points 0 and 3 are compared.
        size_t below = i, above = i + 1;
        while (below > 0 && !rates(below - 1)) --below;
        while (above < points.size() && !rates(above)) ++above;
        // A stretch that reaches either end of the scan has no rating on that side. It cannot be
        // shown to cross the switch and goes to the faults.
        const bool across =
            below > 0 && above < points.size() && points[below - 1].pastSwitch != points[above].pastSwitch;
        (across ? judged.atSwitch : judged.faults).push_back(i);
    }
    return judged;
}

std::vector<std::string> TextsOf(const CapturedRating& answer) {
    std::vector<std::string> texts;
    // Only a rated or a blocking answer has a list of codes to turn into messages; the text of a
    // run-time error is left to ByNameFault's first test.
    if (answer.sErrMsg.empty() || (answer.lngErr != 0 && answer.lngErr != calc::kBlocking)) return texts;
    std::string list = answer.sErrMsg;
    frame::GetMessage(list, texts);
    return texts;
}

namespace {

// Works on its own copy of the array and skips a preset whose slot lies past the end.
std::vector<float> WithPresets(std::vector<float> sngIN, const ByNameMethod& m) {
    for (const auto& [slot, value] : m.presets)
        if (slot < sngIN.size()) sngIN[slot] = value;
    return sngIN;
}

// Rates the method at each trial value of each judged input, the other inputs staying at the base.
// Where a blocking answer writes a value, the model is rated again at that value, so that
// ByNameFault can set the two verdicts side by side.
void RateAtLimits(const automation::Object& module, const ByNameMethod& m, const RatedArrays& a, Tally& tally,
                  const std::string& inputs) {
    // The presets go in before the limits are worked out, since a limit can depend on other
    // inputs, such as the dew.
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
            // If the written value is the same float as the one tried, a second rating would
            // repeat the first. `atWritten` then stays empty and the comparison is skipped.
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

// The flows of one scan: the method at each flow factor on `base`, the required capacity scaled
// with the flow where `withCapacity`.
std::vector<ScanPoint> RateOverFlows(const automation::Object& module, const ByNameMethod& m,
                                     const std::vector<float>& base, const std::vector<float>& cv,
                                     bool withCapacity) {
    std::vector<ScanPoint> points;
    // One buffer serves all the flows and is replaced by each call, so the results have to be
    // taken from it before the next flow is rated.
    std::vector<float> out;
    for (double f : FlowFactors()) {
        std::vector<float> in = base;
        // The flow slot is used without a bounds check here; ScanFlows has already made sure that
        // it lies inside the array.
        in[m.flowSlot] = static_cast<float>(base[m.flowSlot] * f);
        if (withCapacity && m.scan && m.scan->capacity < in.size())
            in[m.scan->capacity] = static_cast<float>(base[m.scan->capacity] * f);
        ScanPoint p;
        p.answer = RateByName(module, m.method, in, cv, m.outSlots, &out);
        if (m.scan && p.answer.lngErr == 0) {
            const FlowScanSlots& s = *m.scan;
            p.capacity = At(out, s.calculated);
            // The outlet temperature is known only to its tolerance, and the capacity is taken to
            // be uncertain by the same share of the temperature change: 100000 W with a tolerance
            // of 0.01 over 5 K allows a fall of 200 W. The absolute value covers heating and
            // cooling.
            const double rise = std::fabs(At(out, s.outletT) - At(out, s.inletT));
            // Without a temperature change there is no share to work out; the infinite allowance
            // keeps such a point from starting a fall.
            p.allowedFall = rise > 0 ? std::fabs(p.capacity) * At(cv, s.outletTolerance) / rise
                                     : std::numeric_limits<double>::infinity();
            // A switch without a function means there is none, and calling an empty std::function
            // would throw.
            p.pastSwitch = s.kept.past && s.kept.past(out);
        }
        points.push_back(std::move(p));
    }
    return points;
}

// Every flow's answer of a scan on one line, with the capacity where it rated and the mark of a
// rating past the module's kept switch.
std::string ScanLine(const std::string& head, const std::vector<ScanPoint>& points, const std::string& mark) {
    // The points do not carry their flow factor. factors[i] belongs to points[i] because
    // RateOverFlows adds one point for each factor in this same order.
    const std::vector<double> factors = FlowFactors();
    std::string line = head;
    for (size_t i = 0; i < points.size(); ++i) {
        const CapturedRating& a = points[i].answer;
        line += " " + ValueText(factors[i]) + ": " + AnswerVerdict(a);
        if (a.lngErr == 0 && points[i].capacity != 0)
            line += " " + ValueText(points[i].capacity) + " W" + (points[i].pastSwitch ? " " + mark : "");
        if (a.lngErr == calc::kBlocking) line += " " + a.sErrMsg;
        line += ";";
    }
    return line;
}

// One scan of a model: rated over the flows, then judged; capacity falls only at a given dew.
void ScanFlows(const automation::Object& module, const ByNameMethod& m, const std::vector<float>& base,
               const RatedArrays& a, bool withCapacity, Hunt& hunt, Tally& tally, const std::string& inputs) {
    // Written as a negated comparison so that a NaN flow is turned away along with zero and
    // negative ones. Such a scan is not counted.
    if (m.flowSlot >= base.size() || !(base[m.flowSlot] > 0)) return;
    const std::vector<ScanPoint> points = RateOverFlows(module, m, base, a.sngCheckValue, withCapacity);
    ++tally.flowScans;
    std::vector<CapturedRating> answers;
    for (const ScanPoint& p : points) answers.push_back(p.answer);
    std::vector<size_t> beside = BlocksBesideRated(answers, hunt.nonConvergence);
    // An unsettled answer can also be a block found just above; the check keeps each flow from
    // being counted twice. Indices added here may be out of order, which does no harm because
    // BlocksAcrossSwitch judges each one separately.
    for (size_t i : UnsettledBetweenRated(answers, UnsettledCodes()))
        if (std::find(beside.begin(), beside.end(), i) == beside.end()) beside.push_back(i);
    const SwitchJudged blocks = BlocksAcrossSwitch(points, beside);
    const std::vector<size_t> named = BlocksBesideRated(answers, hunt.namedSwitch);
    const std::vector<size_t> noBalance = BlocksBesideRated(answers, hunt.noBalance);
    SwitchJudged falls;
    // With the search on, the dew can differ from flow to flow, so capacities are compared only
    // where the slot is 0.
    if (m.scan && At(base, m.scan->search) == 0) falls = CapacityFallsOf(points);
    if (beside.empty() && named.empty() && noBalance.empty() && falls.faults.empty() &&
        falls.atSwitch.empty())
        return;
    std::string head = inputs + " model " + a.model + ": " + m.about();
    if (m.scan)
        head = inputs + " model " + a.model + ": " + m.method + " (slot " + std::to_string(m.scan->search) +
               " = " + ValueText(At(base, m.scan->search)) + ")" +
               (withCapacity ? " with the capacity scaled" : " the flow alone");
    head += " at flow " + ValueText(base[m.flowSlot]) + " times";
    const KeptSwitch kept = m.scan ? m.scan->kept : KeptSwitch{};
    if (kept.past) tally.keptSwitch = kept.name;
    const std::string line = ScanLine(head, points, kept.mark);
    // The counters grow by the number of flows found, while the line is stored once for each kind:
    // three blocked flows add 3 and one line. A scan with several kinds of findings puts the same
    // line into several lists.
    tally.flowBlocks += static_cast<int64_t>(blocks.faults.size());
    if (!blocks.faults.empty()) tally.flowBlockInputs.push_back(line);
    tally.flowSwitchBlocks += static_cast<int64_t>(blocks.atSwitch.size());
    if (!blocks.atSwitch.empty()) tally.flowSwitchBlockInputs.push_back(line);
    tally.flowNamedBlocks += static_cast<int64_t>(named.size());
    if (!named.empty()) tally.flowNamedBlockInputs.push_back(line);
    tally.flowNoBalanceBlocks += static_cast<int64_t>(noBalance.size());
    if (!noBalance.empty()) tally.flowNoBalanceInputs.push_back(line);
    tally.flowFalls += static_cast<int64_t>(falls.faults.size());
    if (!falls.faults.empty()) tally.flowFallInputs.push_back(line);
    tally.flowSwitchFalls += static_cast<int64_t>(falls.atSwitch.size());
    if (!falls.atSwitch.empty()) tally.flowSwitchInputs.push_back(line);
}

// The scans of a model: the flow alone with the first method's presets and, where the method has
// scan slots, the capacity scaled with the flow on the window's own arrays, the flow alone at the
// given dew.
void ScanModel(const automation::Object& module, const ByNameMethod& m, const RatedArrays& a, Hunt& hunt,
               Tally& tally, const std::string& inputs) {
    std::vector<float> alone = WithPresets(a.sngIN, m);
    if (!m.scan) return ScanFlows(module, m, alone, a, false, hunt, tally, inputs);
    ScanFlows(module, m, a.sngIN, a, true, hunt, tally, inputs);
    // Set to 0 whatever the window or the presets gave, because ScanFlows looks for capacity falls
    // only then.
    if (m.scan->search < alone.size()) alone[m.scan->search] = 0;
    ScanFlows(module, m, alone, a, false, hunt, tally, inputs);
}

}  // namespace

void HuntModel(const automation::Object& module, const std::vector<ByNameMethod>& methods,
               const std::vector<RatedArrays>& rated, const std::vector<frame::tResultRecord>& records,
               Hunt& hunt, Tally& tally, const std::string& inputs) {
    // The draw below needs at least one rated model, and methods.front() at least one method.
    if (rated.empty() || methods.empty()) return;
    // One drawn model goes through the limits, domains and balances. The flow scans below take
    // each rated model that has a record of the same name with error code 0, so that they start
    // from conditions that rated.
    const RatedArrays& a = rated[hunt.draws.index(rated.size())];
    for (const ByNameMethod& m : methods) RateAtLimits(module, m, a, tally, inputs);
    RateAcrossDomains(module, methods, a, hunt, tally, inputs);
    BalanceAcrossDomains(module, methods.front().method, a, hunt, tally, inputs);
    for (const RatedArrays& r : rated)
        if (std::any_of(records.begin(), records.end(), [&](const frame::tResultRecord& record) {
                return record.sModel == r.model && record.lngErrCode == 0;
            }))
            ScanModel(module, methods.front(), r, hunt, tally, inputs);
}

}  // namespace sweep
