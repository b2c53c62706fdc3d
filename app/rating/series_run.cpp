/*
 * Filters, sorts and trims a run's rated records for display, and reports runs that end early;
 * messages need a sink, but results and flags are settled without one.
 */
#include "rating/series_run.h"

#include "basic/run_error.h"
#include "frame/result_ordering.h"
#include "rating/result_status.h"

namespace rating {

bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify) {
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, -999);
    // An empty list fails here; several records need one valid margin among them, while a lone
    // record passes on a non-empty configuration.
    bool exist = results.size() == 1 && !results.front().sConfiguration.empty();
    for (const frame::tResultRecord& r : results) exist = exist || r.boMarginValid;
    if (!exist) {
        if (notify) notify({0, "No model has been calculated: check your input data", "Warning!", {}});
        return false;
    }
    frame::SortResult(rules.sortSlot, results);
    // Must follow the sort, since the cut counts onward from the last insufficient record.
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, rules.aroundBest);
    return true;
}

void NotifyEndOfCalculation(const frame::tResultRecord& record, int16_t style, const NoticeSink& notify) {
    // With a sink set, sWarnings must hold at least one text.
    if (notify) notify({style, record.sWarnings.front() + "\r\n" + "End of calculation", "Warning!", {}});
}

void EndFailedRun(SeriesRunResult& run, const std::exception& failure, const NoticeSink& notify) {
    const basic::ErrorInfo info = basic::errorInfoOf(failure);
    if (notify) notify({0, ErrorText(info.number, info.description), "Warning!", {}});
    // Only the flags change: records already gathered stay in the run.
    run.failed = true;
    run.calculated = false;
    run.listed = false;
}

}  // namespace rating
