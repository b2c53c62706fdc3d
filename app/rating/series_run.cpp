#include "rating/series_run.h"

#include "frame/result_ordering.h"

namespace rating {

bool PrepareRatedList(std::vector<frame::tResultRecord>& results, const RatedListRules& rules,
                      const NoticeSink& notify) {
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, -999);
    bool exist = results.size() == 1 && !results.front().sConfiguration.empty();
    for (const frame::tResultRecord& r : results) exist = exist || r.boMarginValid;
    if (!exist) {
        if (notify) notify({0, "No model has been calculated: check your input data", "Warning!", {}});
        return false;
    }
    frame::SortResult(rules.sortSlot, results);
    if (!rules.rndMode)
        frame::FilterResults(results, rules.marginMin, rules.marginMax, rules.marginSlot, rules.aroundBest);
    return true;
}

}  // namespace rating
