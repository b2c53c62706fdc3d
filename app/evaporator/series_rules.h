// Application rules of the evaporator range that the product database does not hold: the
// refrigerants each series may be rated with, the default refrigerant of a series, the numbers of
// refrigerant passes and circuits a series takes, and the series built with copper tubes only.
// Series are recognised by their name in upper case, refrigerants by their exact designation.
#pragma once

#include <string>
#include <vector>

#include "rating/notice.h"

namespace evaporator {

std::string UpperSeries(const std::string& series);

// The refrigerants a series is limited to (GLAVION, YR), in their order; empty: no list.
const std::vector<std::string>& SeriesRefrigerants(const std::string& series);
// The refrigerant selected when the series changes and the current one is not kept ("" none).
std::string DefaultRefrigerant(const std::string& series);
// The list shown when the series changes to a series with a list, else "".
std::string SeriesRefrigerantsMessage(const std::string& series);

// Whether the refrigerant may be rated in the series and mode; the series' notice (high-pressure
// version, special approval) goes to the sink.
bool CheckRefrigerantForSeries(const std::string& sRefrigerant, const std::string& sSeries, bool boEvaporator,
                               bool rndMode, const rating::NoticeSink& sink);

// The circuits the model query uses for the passes chosen; false with the refusal in sSeriesMsg
// when the series does not take them (the run shows it and goes on).  YS with more than two
// passes doubles the circuits and sends its Technical Office notice at once.
bool CheckSeriesPasses(const std::string& sSeries, const std::string& sNC, std::string& sNCOut,
                       const std::string& sNPref, std::string& sSeriesMsg, const rating::NoticeSink& sink);

// YS models of 168 mm or less with two circuits take at most two passes.
bool CheckCircuitsPasses(const std::string& sSeries, float sngDEXT, const std::string& sNC,
                         const std::string& sNPref, std::string& sSeriesMsg);

// Series built with copper tubes only ("Cu" selected; the choice open in R&D mode only).
bool IsCopperOnlySeries(const std::string& series);

}  // namespace evaporator
