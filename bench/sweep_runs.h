// What one started series run of the rating sweep came to: the models its query gives against the
// models its loop reached, the answer of every rating, the records of status 2 (the ones that end
// the loop) with their code, whether each such end is a condition every model of the series
// shares or a state of one model's own rating, the block codes the ratings gave, and the texts
// that contradict themselves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "rating/series_run.h"
#include "sweep_capture.h"
#include "sweep_support.h"

namespace sweep {

// One started run as the sweep saw it.
struct RunOutline {
    std::vector<std::string> queryModels;  // the models the run's query gives, in its order
    std::vector<std::string> visited;      // the models the run's loop reached, in order
    std::vector<CapturedRating> ratings;   // every rating's answer, in order
    bool failed = false;                   // the run reported a failure
    std::string errorNotice;               // an error the run caught and told ("" none)
    std::string lastNotice;                // the run's last notice
    // Every text the run showed: its notices and each rating's warnings ("model: text").
    std::vector<std::string> texts;
};

// The temperatures a user entered for a run, with the fluids they belong to.
struct EnteredStates {
    float brineCode = 0;
    std::string concentration;  // as typed, "" none
    std::vector<float> brine;   // secondary-fluid temperatures, degrees C
    float refrigerantCode = 0;
    float tdew = 0;             // the refrigerant's dew temperature, degrees C
    float pressure = -1;        // the refrigerant's entered pressure, Pa (below 0: the dew pressure)
    std::vector<float> vapour;  // refrigerant vapour temperatures at that pressure, degrees C
};

// How the sweep judges a run's answers, given per window.
struct RunJudge {
    std::vector<std::string> stopCodes;                    // the window's stop list
    std::function<int16_t(const CapturedRating&)> status;  // the window's classification
    // The one model rated alone with the run's inputs: its answer, or none when it was not rated.
    std::function<std::optional<CapturedRating>(const std::string& model)> rateAlone;
    // The states the user entered; a fluid-library failure is shared when one of them lies outside
    // the fluid's tables.
    EnteredStates entered;
};

// A window's series run on the module object and hooks given.
using SeriesRun = std::function<rating::SeriesRunResult(const automation::Object& module,
                                                        const rating::SeriesRunHooks& hooks)>;

// Runs a window's series run on a stand-in of the module that keeps every rating's answer; the
// caller's hooks still see everything.  The run's records go to `records` when given.
RunOutline WatchRun(const automation::Object& module, rating::SeriesRunHooks hooks, const SeriesRun& run,
                    std::vector<frame::tResultRecord>* records = nullptr);

// The answer of a run of one model alone (the last rating of the run), none when it rated nothing.
std::optional<CapturedRating> RateAlone(const automation::Object& module, const SeriesRun& run);

// Whether the fluid-property library has no properties at one of the entered states: the
// secondary fluid's liquid at its temperatures, the refrigerant's saturation at its dew
// temperature and its vapour at its temperatures.  The user-defined fluid has no tables.
bool OutsideFluidTables(const EnteredStates& entered);

// The code a status-2 answer is counted under: the first stop-list code in its list, or
// "error N" for a module error.
std::string StopCodeOf(const CapturedRating& rating, const std::vector<std::string>& stopCodes);

// Whether a text compares two values it shows equal with "below", "above", "exceeds", "lower
// than" or "higher than" ("2 K is below 2 K"): in one of its sentences the last number before
// such a word equals the first one after it, the comparison not one that holds at equality ("is
// not above", "is at or below", "is lower than or equal to").  Numbers that are part of a word
// (W5570, R134a) are not values.
bool ComparesEqualValues(const std::string& text);

// Whether a text shows a negative zero ("-0.0 °C").
bool ShowsNegativeZero(const std::string& text);

// A self-contradicting text: it compares two values it shows equal, or shows a negative zero.
bool ContradictsItself(const std::string& text);

// Counts each self-contradicting text into the tally, listed with the inputs.
void JudgeTexts(const std::vector<std::string>& texts, Tally& tally, const std::string& inputs);

// Whether a text shows a library text, whatever stands around it: one of the fluid-property
// library's ("[FLUXEN.DLL] You try to get an invalid property!"), its failure "Error 1020" or the
// overflow "Error 6" (the whole number: not "Error 60").
bool ShowsLibraryText(const std::string& text);

// Whether a text a window showed is an error box, not a message of its own: the program's error
// text ("Error 1020" and the description, "Error in units conversion ...") or one that shows a
// library text.
bool IsErrorText(const std::string& text);

// Judges the texts a window showed during one draw (ShownTexts()): each error box is a run-time
// error listed with the inputs, and a draw that ended in one is not a refused draw
// (`refusedBefore`: the tally's refused draws before it); each self-contradicting text is counted.
void JudgeShownTexts(Tally& tally, int64_t refusedBefore, const std::string& inputs);

// The block codes (W5nnn) of a module's warning list ("W0539_1_2_0/W5561_16.7_15_1/"), in order.
std::vector<std::string> BlockCodesOf(const std::string& list);

// Counts the run into the tally: each rating's answer, the skipped models, a run ended by a
// status-2 answer before the last model and the models it never reached, a failed run, and each
// status-2 answer's code as shared by every model or model-dependent.  A library text the run
// showed is a run-time error: a fluid-library failure whose library text the run showed (the end
// of its loop) is a run-time error, not a fluid-library failure (a typed value gets the window's
// own answer, never the library's), and a notice of the run showing a library text that is neither
// the end of its loop at a failed rating nor the error it caught is one of its own.  A status-2
// answer is shared when it is
//   - a fluid-library failure and an entered state is outside the fluid's tables (every model
//     meets the same state), or
//   - a stop-list code given by the run's first rating, and every model the run did not reach,
//     rated alone with the same inputs, ends with status 2 as well (an earlier model rated
//     without it, or a later one rated alone, shows the state is the model's own);
// anything else is model-dependent.  Every block code of the ratings' lists is counted by its
// code, and every self-contradicting text of the run is a fault.
void AccountRun(const RunOutline& run, const RunJudge& judge, Tally& tally, const std::string& inputs);

}  // namespace sweep
