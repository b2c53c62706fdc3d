#include "sweep_verdicts.h"

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "rating/notice.h"
#include "sweep_typing.h"

namespace sweep {

namespace {

// "US: refused (focus on box 9) 'text'", "SI: runs".
std::string Described(int16_t unitSystem, const StepVerdict& v) {
    std::string s = UnitSystemName(unitSystem) + ": ";
    if (!v.refused) return s + "runs";
    s += "refused";
    if (v.focusBox >= 0) s += " (focus on box " + std::to_string(v.focusBox) + ")";
    if (!v.text.empty()) s += " '" + v.text + "'";
    return s;
}

// The steps in one unit system, the program's unit system set to it meanwhile and the texts they
// show dropped.
StepVerdict JudgedIn(int16_t unitSystem, const Rejudge& rejudge) {
    std::vector<std::string>& shown = ShownTexts();
    const size_t before = shown.size();
    const int16_t program = frame::g.giUnitSystem;
    frame::g.giUnitSystem = unitSystem;
    StepVerdict v;
    try {
        v = rejudge(unitSystem);
    } catch (const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        v = {true, -1, rating::ErrorText(info.number, info.description)};
    }
    frame::g.giUnitSystem = program;
    shown.resize(before);
    return v;
}

}  // namespace

StepVerdict VerdictOf(bool ok, int focusBox, size_t shownFrom) {
    StepVerdict v;
    v.refused = !ok;
    v.focusBox = ok ? -1 : focusBox;
    const std::vector<std::string>& shown = ShownTexts();
    if (shown.size() > shownFrom) v.text = shown.back();
    return v;
}

bool SameVerdict(const StepVerdict& a, const StepVerdict& b) {
    return a.refused == b.refused && a.focusBox == b.focusBox;
}

std::vector<int16_t> UnitSystems() {
    std::vector<int16_t> codes;
    for (const frame::tUnitSystem& system : frame::g.gtUnitSystems) codes.push_back(system.iCode);
    return codes;
}

void JudgeUnitSystems(int16_t drawn, const StepVerdict& verdict, const Rejudge& rejudge, Tally& tally,
                      const std::string& inputs) {
    std::string verdicts = Described(drawn, verdict);
    bool differs = false;
    for (int16_t unitSystem : UnitSystems()) {
        if (unitSystem == drawn) continue;
        const StepVerdict other = JudgedIn(unitSystem, rejudge);
        verdicts += "; " + Described(unitSystem, other);
        differs = differs || !SameVerdict(verdict, other);
    }
    if (!differs) return;
    ++tally.unitDependent;
    tally.unitDependentInputs.push_back(inputs + ": " + verdicts);
}

}  // namespace sweep
