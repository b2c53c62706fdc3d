// The desuperheater window's series run once its checks and heat balance have passed: every
// model of the chosen series (or the one chosen model) rated with MakeRatingDesuperheater_NTU of
// the window's module object, each answer saved as a result record, the loop stopped at the first
// blocking result, and the records prepared for the list.  Messages go to the caller's sink, the
// model being rated to its progress callback; no widget is touched.
#pragma once

#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "desuperheater/desup_inputs.h"
#include "frame/types.h"
#include "rating/series_run.h"

namespace desuperheater {

using DesupRunHooks = rating::SeriesRunHooks;

using DesupRunResult = rating::SeriesRunResult;

// Margin band of the listed results outside R&D mode, per cent.
inline constexpr float kDesupMarginMin = -50.0f;
inline constexpr float kDesupMarginMax = 75.0f;

DesupRunResult RunDesupSeries(const DesupInputs& inputs, const automation::Object& module,
                              const frame::ProductDatabase& db, const DesupRunHooks& hooks);

}  // namespace desuperheater
