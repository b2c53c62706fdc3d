// Another rating of the modules on the arrays a series run handed its own rating, model by model,
// recorded beside the run's records: the ratings no window calls (the earlier DX rating, the
// desuperheater by the mean temperature difference, the flooded evaporator) are compared between
// two builds on the same draws as well.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "basic/run_error.h"
#include "frame/types.h"
#include "rating/series_run.h"
#include "sweep_support.h"

namespace sweep {

// The arrays of one model as the run handed them to the rating.
struct RatedArrays {
    std::string model;
    std::vector<float> sngIN, sngCheckValue;
};

// The arrays of every model the run rates, kept through its hooks in the run's order.
struct KeptArrays {
    std::string model;  // the model the run is at
    std::vector<RatedArrays> rated;
    // The hooks that keep them; `this` must outlive the run.
    void keepThrough(rating::SeriesRunHooks& hooks) {
        hooks.progress = [this](const std::string& m) { model = m; };
        hooks.beforeRating = [this](const std::vector<float>& s, const std::vector<float>& c) {
            rated.push_back({model, s, c});
        };
    }
};

// Each model's arrays rated by `rate(arrays, sngOUT, lngErr, sErrMsg)` into an output array of
// `outSlots` preset with the unset marker, recorded as `application` with the run's values
// ("earlier realistic"); a rating that raises is recorded with its error's number and text.
template <class Rate>
void RecordRatings(const std::string& application, const std::vector<RatedArrays>& rated, size_t outSlots,
                   const Tally& tally, Recorder& recorder, Rate rate) {
    for (const RatedArrays& a : rated) {
        frame::tResultRecord r;
        r.sModel = a.model;
        r.sngResults.assign(outSlots, calc::kUnset);
        try {
            rate(a, r.sngResults, r.lngErrCode, r.sErrText);
        } catch (const std::exception& e) {
            const basic::ErrorInfo info = basic::errorInfoOf(e);
            r.lngErrCode = info.number;
            r.sErrText = info.description;
        }
        recorder.write(RecordedApplication(application, tally), tally.runs, r);
    }
}

}  // namespace sweep
