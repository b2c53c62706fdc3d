// What the series runs of the rating windows share: their outcome, the preparation of the rated
// models for the list (margin filter, order, the six models around the smallest sufficient one),
// the end of the model loop at a fatal record and the end of a run that an error stopped.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/notice.h"
#include "rating/result_status.h"

namespace rating {

// What a series run hands out while it works: its messages, the model about to be rated and the
// arrays of each model around its rating.
struct SeriesRunHooks {
    NoticeSink notify;
    std::function<void(const std::string& model)> progress;  // before each model
    // Called with the arrays of each model just before the rating (benchmarks, tests).
    std::function<void(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue)>
        beforeRating;
    std::function<void()> afterRating;  // as soon as the rating has returned
};

// The outcome of a series run.
struct SeriesRunResult {
    std::vector<frame::tResultRecord> records;  // in list order when listed
    bool listed = false;                        // records to show
    bool calculated = false;                    // at least one model went through the rating
    bool failed = false;                        // an error or a refusal ended the run early
};

struct RatedListRules {
    float marginMin = -1;  // per cent, the kept band of the capacity margin
    float marginMax = 75;
    int16_t marginSlot = 68;  // output slot of the capacity margin
    int16_t sortSlot = 67;    // output slot of the calculated capacity
    int32_t aroundBest = 5;   // records after the last insufficient one
    bool rndMode = false;     // R&D: neither filtered nor cut
};

// After the model loop: outside R&D mode the records outside the margin band or blocked go; when
// results remain they are sorted (valid margins first, by capacity) and outside R&D mode cut to
// the six models from the last insufficient one.  A lone record stays whatever its status.
// False, with "No model has been calculated: check your input data" to the sink, when nothing can
// be listed.
bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify);

// The end of the model loop at a fatal record: its first warning and "End of calculation" to the
// sink in the style given ("Warning!").
void NotifyEndOfCalculation(const frame::tResultRecord& record, int16_t style, const NoticeSink& notify);

// Whether the record just saved ends the model loop (a fatal one), told as NotifyEndOfCalculation
// tells it.  Inline: it is asked once per rated model.
inline bool EndsModelLoop(const frame::tResultRecord& record, int16_t style, const NoticeSink& notify) {
    if (!IsFatalResult(record)) return false;
    NotifyEndOfCalculation(record, style, notify);
    return true;
}

// A run that an error stopped: the error's "Error ..." text to the sink (style 0, "Warning!"),
// the run failed, nothing calculated or listed.
void EndFailedRun(SeriesRunResult& run, const std::exception& failure, const NoticeSink& notify);

}  // namespace rating
