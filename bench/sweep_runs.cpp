#include "sweep_runs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "fluxen/fluxen.h"
#include "frame/number_format.h"
#include "frame/warning_texts.h"
#include "rating/warning_classes.h"

namespace sweep {

RunOutline WatchRun(const automation::Object& module, rating::SeriesRunHooks hooks, const SeriesRun& run,
                    std::vector<frame::tResultRecord>* records) {
    RunOutline outline;
    auto log = std::make_shared<RatingLog>();
    const automation::Object stand = CapturingModule(module, log);
    const auto progress = hooks.progress;
    hooks.progress = [&, progress](const std::string& model) {
        outline.visited.push_back(model);
        log->model = model;
        if (progress) progress(model);
    };
    const auto notify = hooks.notify;
    hooks.notify = [&, notify](const rating::Notice& notice) {
        // An error caught in the run; the end of the loop at a module error's record tells it too,
        // followed by "End of calculation", and is counted with that record.
        static const std::string kEnd = "End of calculation";
        const std::string& t = notice.text;
        const bool loopEnd =
            t.size() >= kEnd.size() && t.compare(t.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
        if (t.rfind("Error ", 0) == 0 && !loopEnd && outline.errorNotice.empty()) outline.errorNotice = t;
        outline.lastNotice = t;
        outline.texts.push_back(t);
        if (notify) notify(notice);
    };
    rating::SeriesRunResult result = run(stand, hooks);
    outline.ratings = std::move(log->ratings);
    for (const CapturedRating& r : outline.ratings) {
        if (r.sErrMsg.empty() || (r.lngErr != 0 && r.lngErr != calc::kBlocking)) continue;
        std::string list = r.sErrMsg;
        std::vector<std::string> texts;
        frame::GetMessage(list, texts);
        for (const std::string& t : texts) outline.texts.push_back(r.model + ": " + t);
    }
    outline.failed = result.failed;
    if (records) *records = std::move(result.records);
    return outline;
}

std::optional<CapturedRating> RateAlone(const automation::Object& module, const SeriesRun& run) {
    // The boxes of a rating alone are the sweep's question, not texts the window showed the user.
    const size_t shown = ShownTexts().size();
    RunOutline alone = WatchRun(module, {}, run);
    ShownTexts().resize(shown);
    if (alone.ratings.empty()) return std::nullopt;
    return alone.ratings.back();
}

bool OutsideFluidTables(const EnteredStates& e) {
    constexpr int16_t kSide = 2;
    constexpr float kLiquid = 0, kVapour = 1;
    thread_local const fluxen::LibraryObjects library = [] {
        fluxen::LibraryObjects l = fluxen::CreateLibraryObjects();
        l.setting->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop");
        return l;
    }();
    std::string sMsg;
    auto ask = [&](int32_t property, float t, float p, float x) {
        library.calculator->GetPhysProp(property, t, p, x, kSide, sMsg);
    };
    try {
        if (e.brineCode != calc::kUserFluid) {
            const float c = e.concentration.empty() ? fluxen::kNotGiven
                                                    : static_cast<float>(frame::LocalNumber(e.concentration));
            library.setting->SetPhysPropFluid(kSide, static_cast<int32_t>(e.brineCode), c);
            for (float t : e.brine)
                for (int32_t property : {2, 4, 6, 8}) ask(property, t, fluxen::kNotGiven, kLiquid);
        }
        library.setting->SetPhysPropFluid(kSide, static_cast<int32_t>(e.refrigerantCode), fluxen::kNotGiven);
        float p = e.pressure;
        if (p < 0)
            p = static_cast<float>(
                library.calculator->GetPhysProp(0, e.tdew, fluxen::kNotGiven, kVapour, kSide, sMsg));
        for (float t : e.vapour)
            for (int32_t property : {3, 5, 7, 9, 13}) ask(property, t, p, kVapour);
    } catch (const std::exception&) {
        return true;  // the library refused an entered state
    }
    return false;
}

std::string StopCodeOf(const CapturedRating& rating, const std::vector<std::string>& stopCodes) {
    if (rating.lngErr != calc::kBlocking) return "error " + std::to_string(rating.lngErr);
    std::string first;
    size_t at = std::string::npos;
    for (const std::string& code : stopCodes)
        if (const size_t p = rating.sErrMsg.find(code); p != std::string::npos && (first.empty() || p < at))
            first = code, at = p;
    return first.empty() ? "W5 without a stop code" : first;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A value of a text: where it starts and ends and what it is.
struct ShownValue {
    size_t begin = 0, end = 0;
    double value = 0;
};

// The values of a sentence: a minus sign where it is not a hyphen, digits, a decimal point or
// comma followed by digits, an exponent; not inside a word.
std::vector<ShownValue> ValuesOf(const std::string& s) {
    std::vector<ShownValue> out;
    size_t i = 0;
    while (i < s.size()) {
        if (!IsDigit(s[i]) || (i > 0 && (IsLetterOrDigit(s[i - 1]) || s[i - 1] == '.' || s[i - 1] == ','))) {
            ++i;
            continue;
        }
        size_t begin = i;
        if (begin > 0 && s[begin - 1] == '-' && (begin == 1 || !IsLetterOrDigit(s[begin - 2]))) --begin;
        size_t end = i;
        while (end < s.size() && IsDigit(s[end])) ++end;
        if (end + 1 < s.size() && (s[end] == '.' || s[end] == ',') && IsDigit(s[end + 1])) {
            ++end;
            while (end < s.size() && IsDigit(s[end])) ++end;
        }
        if (end + 1 < s.size() && (s[end] == 'E' || s[end] == 'e')) {
            size_t e = end + 1;
            if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
            if (e < s.size() && IsDigit(s[e])) {
                while (e < s.size() && IsDigit(s[e])) ++e;
                end = e;
            }
        }
        i = end;
        if (end < s.size() && IsLetterOrDigit(s[end])) continue;  // a part of a word
        std::string number = s.substr(begin, end - begin);
        std::replace(number.begin(), number.end(), ',', '.');
        out.push_back({begin, end, std::strtod(number.c_str(), nullptr)});
    }
    return out;
}

// The sentences of a text: split at line ends and at a full stop, exclamation or question mark
// followed by a blank.
std::vector<std::string> SentencesOf(const std::string& text) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool stop = (c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ');
        if (c == '\r' || c == '\n' || stop) {
            if (!out.back().empty()) out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// The line of a rating that failed: the inputs, the model and its answer.
std::string FailureLine(const CapturedRating& r, const std::string& inputs) {
    return inputs + " model " + r.model + ": error " + std::to_string(r.lngErr) + " " + r.sErrMsg;
}

void CountRating(const CapturedRating& r, Tally& tally, const std::string& inputs) {
    if (r.lngErr == 0)
        ++tally.rated;
    else if (r.lngErr == calc::kBlocking)
        ++tally.blocked;
    else {
        const bool fluid = IsFluidLibraryFailure(r.lngErr);
        ++(fluid ? tally.fluidErrors : tally.runErrors);
        (fluid ? tally.fluidErrorInputs : tally.errorInputs).push_back(FailureLine(r, inputs));
    }
}

// Whether a notice of the run is the end of its loop at a rating's failure, followed by "End of
// calculation".
bool IsLoopEnd(const std::string& text) {
    static const std::string kEnd = "End of calculation";
    return text.size() >= kEnd.size() && text.compare(text.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

// A fluid-library failure of the run at an entered state: when the run showed the library's text
// (the end of its loop), the library's text for a typed value, the rating a run-time error instead.
void CountLibraryTextShown(const RunOutline& run, const CapturedRating& r, Tally& tally,
                           const std::string& inputs) {
    for (const std::string& text : run.texts) {
        if (text == run.errorNotice || !IsLoopEnd(text) || !ShowsLibraryText(text)) continue;
        std::vector<std::string>& fluid = tally.fluidErrorInputs;
        if (const auto it = std::find(fluid.begin(), fluid.end(), FailureLine(r, inputs)); it != fluid.end())
            fluid.erase(it);
        --tally.fluidErrors;
        ++tally.runErrors;
        tally.errorInputs.push_back(inputs + " model " + r.model + ": the run showed " + text);
        return;
    }
}

// The run's texts that show a library text and are accounted for by nothing else: neither the
// error the run caught (counted as such) nor the end of its loop at a failed rating (counted with
// that rating), each a run-time error.
void CountLibraryTexts(const RunOutline& run, Tally& tally, const std::string& inputs) {
    const bool ratingFailed =
        std::any_of(run.ratings.begin(), run.ratings.end(),
                    [](const CapturedRating& r) { return r.lngErr != 0 && r.lngErr != calc::kBlocking; });
    for (const std::string& text : run.texts) {
        if (text == run.errorNotice || !ShowsLibraryText(text) || (ratingFailed && IsLoopEnd(text))) continue;
        ++tally.runErrors;
        tally.errorInputs.push_back(inputs + ": the run showed " + text);
    }
}

// A status-2 answer: a stop-list code of the window or a module error other than a block.
bool IsStatusTwo(const CapturedRating& r, const RunJudge& judge) {
    return (r.lngErr != 0 && r.lngErr != calc::kBlocking) || judge.status(r) == rating::status::kStop;
}

// Whether a status-2 answer is shared by every model of the series (see AccountRun); when it is
// not, `why` says which model shows it.
bool IsShared(const RunOutline& run, const RunJudge& judge, size_t index, std::string& why) {
    const CapturedRating& r = run.ratings[index];
    if (IsFluidLibraryFailure(r.lngErr)) {
        if (OutsideFluidTables(judge.entered)) return true;
        why = "the entered temperatures are within the fluids' tables";
        return false;
    }
    if (r.lngErr != calc::kBlocking) return why = "a module error", false;
    if (index > 0) return why = "model " + run.ratings[0].model + " was rated without it", false;
    for (size_t i = run.visited.size(); i < run.queryModels.size(); ++i) {
        const std::optional<CapturedRating> alone = judge.rateAlone(run.queryModels[i]);
        if (!alone) continue;  // not rated (co-current passes, a version rule)
        if (IsStatusTwo(*alone, judge)) continue;
        why = "model " + run.queryModels[i] + " rated alone gives " + std::to_string(alone->lngErr) + " " +
              alone->sErrMsg;
        return false;
    }
    return true;
}

}  // namespace

bool ComparesEqualValues(const std::string& text) {
    // "below" and "higher than" compare; words that hold at equality come before the value after
    // them ("not above", "at or below", "does not stay above", "outside its range: above") or follow
    // the word ("lower than or equal to").
    static const char* const kComparisons[] = {"below", "above", "exceeds", "lower than", "higher than"};
    for (const std::string& sentence : SentencesOf(text)) {
        std::string lower = sentence;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::vector<ShownValue> values = ValuesOf(sentence);
        for (const char* word : kComparisons) {
            const size_t length = std::strlen(word);
            for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
                const bool whole = (at == 0 || !IsLetterOrDigit(lower[at - 1])) &&
                                   (at + length == lower.size() || !IsLetterOrDigit(lower[at + length]));
                if (!whole) continue;
                const ShownValue* before = nullptr;
                const ShownValue* after = nullptr;
                for (const ShownValue& v : values) {
                    if (v.end <= at) before = &v;
                    if (v.begin >= at + length && !after) after = &v;
                }
                if (!before || !after || before->value != after->value) continue;
                const std::string between = " " + lower.substr(before->end, at - before->end) + " ";
                // "holds 0 bar, outside its range: above 0 bar" says the value is not above it.
                const bool negated = between.find(" not ") != std::string::npos ||
                                     between.find(" outside ") != std::string::npos;
                const bool orEqual = between.find(" at or ") != std::string::npos ||
                                     lower.compare(at + length, 9, " or equal") == 0;
                if (!negated && !orEqual) return true;
            }
        }
    }
    return false;
}

bool ShowsNegativeZero(const std::string& text) {
    for (const ShownValue& v : ValuesOf(text))
        if (text[v.begin] == '-' && v.value == 0) return true;
    return false;
}

bool ContradictsItself(const std::string& text) {
    return ComparesEqualValues(text) || ShowsNegativeZero(text);
}

void JudgeTexts(const std::vector<std::string>& texts, Tally& tally, const std::string& inputs) {
    for (const std::string& text : texts)
        if (ContradictsItself(text)) {
            ++tally.contradictions;
            tally.contradictionInputs.push_back(inputs + ": " + text);
        }
}

bool ShowsLibraryText(const std::string& text) {
    if (text.find("[FLUXEN.DLL]") != std::string::npos) return true;
    for (const char* error : {"Error 1020", "Error 6"}) {
        const size_t length = std::strlen(error);
        for (size_t at = text.find(error); at != std::string::npos; at = text.find(error, at + 1))
            if (at + length == text.size() || !IsDigit(text[at + length])) return true;
    }
    return false;
}

bool IsErrorText(const std::string& text) {
    return text.rfind("Error ", 0) == 0 || ShowsLibraryText(text);
}

void JudgeShownTexts(Tally& tally, int64_t refusedBefore, const std::string& inputs) {
    const std::vector<std::string>& texts = ShownTexts();
    int64_t errors = 0;
    for (const std::string& text : texts)
        if (IsErrorText(text)) {
            ++errors;
            tally.errorInputs.push_back(inputs + ": the window showed " + text);
        }
    tally.runErrors += errors;
    if (errors > 0 && tally.refused > refusedBefore) tally.refused = refusedBefore;
    JudgeTexts(texts, tally, inputs);
}

std::vector<std::string> BlockCodesOf(const std::string& list) {
    std::vector<std::string> codes;
    for (const std::string& item : frame::SplitText(list, '/')) {
        const std::string code = item.substr(0, item.find('_'));
        if (code.size() == 5 && code[0] == 'W' && code[1] == '5') codes.push_back(code);
    }
    return codes;
}

void AccountRun(const RunOutline& run, const RunJudge& judge, Tally& tally, const std::string& inputs) {
    for (const CapturedRating& r : run.ratings) {
        CountRating(r, tally, inputs);
        if (r.lngErr == 0 || r.lngErr == calc::kBlocking)
            for (const std::string& code : BlockCodesOf(r.sErrMsg)) ++tally.blockCodes[code];
    }
    JudgeTexts(run.texts, tally, inputs);
    CountLibraryTexts(run, tally, inputs);
    tally.skipped += static_cast<int64_t>(run.visited.size()) - static_cast<int64_t>(run.ratings.size());
    if (!run.errorNotice.empty()) {
        ++tally.runErrors;
        tally.errorInputs.push_back(inputs + ": the run ended with " + run.errorNotice);
    } else if (run.failed) {
        ++tally.failedRuns;
        tally.failedInputs.push_back(inputs + ": " + run.lastNotice);
    }
    for (size_t i = 0; i < run.ratings.size(); ++i) {
        if (!IsStatusTwo(run.ratings[i], judge)) continue;
        const std::string code = StopCodeOf(run.ratings[i], judge.stopCodes);
        const bool last = i + 1 == run.ratings.size();
        const int64_t notReached =
            static_cast<int64_t>(run.queryModels.size()) - static_cast<int64_t>(run.visited.size());
        const bool endsRun = last && notReached > 0;
        std::string why;
        const bool shared = IsShared(run, judge, i, why);
        StopCodeCount& count = tally.stopCodes[code];
        ++(shared ? count.shared : count.modelDependent);
        if (IsFluidLibraryFailure(run.ratings[i].lngErr))
            CountLibraryTextShown(run, run.ratings[i], tally, inputs);
        if (!endsRun) continue;
        ++tally.endedEarly;
        tally.notReached += notReached;
        if (shared) continue;
        ++tally.modelDependentEnds;
        tally.endInputs.push_back(inputs + " model " + run.ratings[i].model + ": " + code + " " +
                                  run.ratings[i].sErrMsg + " (" + std::to_string(notReached) +
                                  " models not reached; " + why + ")");
    }
}

}  // namespace sweep
