/*
 * Takes the steps before a run again under other showings of the same job and tallies the draws
 * whose outcome changes. JudgeUnitSystems compares the verdict it is given with the other unit
 * systems, then with the job re-shown and opened in the drawn one, each through JudgedIn. JudgedIn
 * changes two pieces of shared state, the program's unit system and the list ShownTexts(), and
 * puts both back afterwards, so judgings must not overlap.
 */
#include "sweep_verdicts.h"

#include "basic/run_error.h"
#include "frame/program_state.h"
#include "rating/notice.h"
#include "sweep_typing.h"

namespace sweep {

namespace {

// "US: refused (focus on box 9) 'text'", "SI: runs", "SI re-shown: runs".
std::string Described(const std::string& showing, const StepVerdict& v) {
    std::string s = showing + ": ";
    if (!v.refused) return s + "runs";
    s += "refused";
    if (v.focusBox >= 0) s += " (focus on box " + std::to_string(v.focusBox) + ")";
    if (!v.text.empty()) s += " '" + v.text + "'";
    return s;
}

// The steps on the job shown as given, the program's unit system set to the showing's meanwhile
// and the texts they show dropped.
StepVerdict JudgedIn(const Showing& showing, const Rejudge& rejudge) {
    std::vector<std::string>& shown = ShownTexts();
    const size_t before = shown.size();
    const int16_t program = frame::g.giUnitSystem;
    // Set before the steps are taken; catching std::exception below lets an error they raise still
    // reach the line that restores it.
    frame::g.giUnitSystem = showing.unitSystem;
    StepVerdict v;
    try {
        v = rejudge(showing);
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
    // A pass drops the caller's box, so two passes agree in SameVerdict whatever box was handed
    // in.
    v.focusBox = ok ? -1 : focusBox;
    const std::vector<std::string>& shown = ShownTexts();
    if (shown.size() > shownFrom) v.text = shown.back();
    return v;
}

bool SameVerdict(const StepVerdict& a, const StepVerdict& b) {
    // The texts are left out because their numbers follow the unit shown: 2 K in one system is 3.6
    // °F in another.
    return a.refused == b.refused && a.focusBox == b.focusBox;
}

std::vector<int16_t> UnitSystems() {
    std::vector<int16_t> codes;
    for (const frame::tUnitSystem& system : frame::g.gtUnitSystems) codes.push_back(system.iCode);
    return codes;
}

void JudgeUnitSystems(int16_t drawn, const StepVerdict& verdict, const Rejudge& rejudge, Tally& tally,
                      const std::string& inputs) {
    const std::string typed = Described(UnitSystemName(drawn), verdict);
    std::string verdicts = typed;
    bool differs = false;
    std::string left;  // the boxes each showing refuses as they are left
    auto leave = [&left](const std::string& showing, const StepVerdict& v) {
        for (const std::string& box : v.leftRefusals)
            left += (left.empty() ? "" : "; ") + showing + ": " + box;
    };
    for (int16_t unitSystem : UnitSystems()) {
        // The drawn system waits until after the loop, where it is judged re-shown and opened.
        if (unitSystem == drawn) continue;
        const StepVerdict other = JudgedIn({unitSystem, false}, rejudge);
        leave(UnitSystemName(unitSystem), other);
        verdicts += "; " + Described(UnitSystemName(unitSystem), other);
        // Stays true once set, so several disagreeing systems still count the draw once.
        differs = differs || !SameVerdict(verdict, other);
    }
    if (differs) {
        ++tally.unitDependent;
        tally.unitDependentInputs.push_back(inputs + ": " + verdicts);
    }
    // Back in the drawn unit system, the boxes show what they keep; then the job saved and opened.
    const StepVerdict reshown = JudgedIn({drawn, false}, rejudge);
    const StepVerdict opened = JudgedIn({drawn, true}, rejudge);
    leave(UnitSystemName(drawn) + " re-shown", reshown);
    leave(UnitSystemName(drawn) + " opened", opened);
    // Tallied ahead of the return below, so a box refused when left counts even where the verdicts
    // agree.
    if (!left.empty()) {
        ++tally.leftRefused;
        tally.leftRefusedInputs.push_back(inputs + ": " + left);
    }
    if (SameVerdict(verdict, reshown) && SameVerdict(verdict, opened)) return;
    ++tally.shownAgain;
    tally.shownAgainInputs.push_back(inputs + ": " + typed + "; " +
                                     Described(UnitSystemName(drawn) + " re-shown", reshown) + "; " +
                                     Described(UnitSystemName(drawn) + " opened", opened));
}

}  // namespace sweep
