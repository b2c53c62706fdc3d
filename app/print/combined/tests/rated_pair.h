// The pair of results a combined sheet prints, rated here on the program's sample database and
// the real module: one model of SELBAR-E with R407C at 100 kW, first as a direct-expansion
// evaporator (water 12 -> 7 degrees C, superheat 5 K), then as a heat-pump condenser (water
// 40 -> 45, vapour 70 entering, dew 50), through the evaporator run (MakeEvapRatingNEW and
// MakeCondRatingNEW by name).  The older ratings MakeEvapRating and MakeCondRating are called by
// name on the very arrays the run handed to the current ones.
#pragma once

#include <optional>
#include <string>

#include "automation/object.h"
#include "frame/types.h"

namespace combinedtest {

inline constexpr const char* kSeries = "SELBAR-E";
inline constexpr const char* kModel = "SELBAR-E 90";
inline constexpr float kCapacity = 100000;  // W
inline constexpr float kEvapWaterIn = 12, kEvapWaterOut = 7, kSuperheat = 5;
inline constexpr float kHPWaterIn = 40, kHPWaterOut = 45, kHPVapourIn = 70, kHPDew = 50;

struct RatedPair {
    frame::tResultRecord evaporator;  // code 7: the record the heat-pump switch keeps
    frame::tResultRecord heatPump;    // code 9 (3 for the older pair)
};

// Rates the pair on the program the caller has started (product database, check values,
// application codes); nothing when a rating gave no record.  `legacy` replaces the results by
// those of the older ratings and gives the heat-pump record code 3.
std::optional<RatedPair> RatePair(const automation::Object& module, bool legacy);

// The print snapshot as the evaporator window sets it for the combined printouts: the heat-pump
// record in gtPrintResult, the kept evaporator record in gtPrintResultEvap, gboCombinedEvapHP.
void SetCombinedPrintData(const RatedPair& pair);

}  // namespace combinedtest
