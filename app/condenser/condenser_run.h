// The condenser window's series run once its checks have passed: every model of the chosen
// series (or the one chosen model) rated with MakeRatingNEW of the window's module object, each
// answer saved as a result record, the loop stopped at the first blocking result, and the records
// prepared for the list.  Messages go to the caller's sink, the model being rated to its progress
// callback; no widget is touched.
#pragma once

#include <string>
#include <vector>

#include "automation/object.h"
#include "condenser/condenser_inputs.h"
#include "database/product_database.h"
#include "frame/types.h"
#include "rating/series_run.h"

namespace condenser {

using CondenserRunHooks = rating::SeriesRunHooks;

struct CondenserRunResult : rating::SeriesRunResult {
    std::string sVersion;  // the version as the series rules left it
    std::string sStdMarker;
    bool boCustomNozzles = false;
};

// Window margin band of the listed results, per cent.
inline constexpr float kCondMarginMin = -1.0f;
inline constexpr float kCondMarginMax = 75.0f;

CondenserRunResult RunCondenserSeries(const CondenserInputs& inputs, const automation::Object& module,
                                      const frame::ProductDatabase& db, const CondenserRunHooks& hooks);

}  // namespace condenser
