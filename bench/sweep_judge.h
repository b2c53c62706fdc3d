// The run-and-judge step every window of the rating sweep shares: one started series run watched
// through a stand-in of the module, its status-2 answers judged with the window's stop list and
// classification (a model not reached rated alone with the same inputs), and counted.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "rating/series_run.h"
#include "rating/warning_classes.h"
#include "sweep_runs.h"
#include "sweep_support.h"

namespace sweep {

// What a window's run is judged with besides its inputs.
struct JudgedRun {
    std::vector<std::string> queryModels;  // the models the run's query gives, in its order
    std::vector<std::string> stopCodes;    // the window's stop list
    EnteredStates entered;                 // the states the user entered
    std::string description;               // the run's inputs, for the failures' lines
};

// Runs `runFn(inputs, module, db, hooks)` (a window's series run) on the inputs and counts it into
// the tally; the hooks given still see everything.  In R&D mode the records go to the recorder.
// Gives the run's records.
template <class Inputs, class RunFn>
std::vector<frame::tResultRecord> RunAndJudge(const Inputs& in, RunFn runFn, const automation::Object& module,
                                              const frame::ProductDatabase& db, rating::SeriesRunHooks hooks,
                                              const JudgedRun& about, Tally& tally, Recorder* recorder) {
    auto runOf = [&db, runFn](const Inputs& inputs) -> SeriesRun {
        return [&db, runFn, inputs](const automation::Object& m, const rating::SeriesRunHooks& h) {
            return rating::SeriesRunResult(runFn(inputs, m, db, h));
        };
    };
    std::vector<frame::tResultRecord> records;
    RunOutline outline = WatchRun(module, std::move(hooks), runOf(in), &records);
    outline.queryModels = about.queryModels;
    RunJudge judge;
    judge.stopCodes = about.stopCodes;
    judge.status = [&](const CapturedRating& r) {
        return rating::ClassifyWarningCode(r.lngErr, r.sErrMsg, about.stopCodes, in.customerCodes);
    };
    judge.rateAlone = [&](const std::string& m) {
        Inputs alone = in;
        alone.modelIndex = 1;
        alone.sModel = m;
        return RateAlone(module, runOf(alone));
    };
    judge.entered = about.entered;
    AccountRun(outline, judge, tally, about.description);
    if (in.rndMode) RecordRecords(records, tally, recorder);  // outside R&D mode the list keeps some
    return records;
}

}  // namespace sweep
