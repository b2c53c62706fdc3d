// The pressure version of an evaporator series for the refrigerant's saturation pressure at the
// design temperature: the standard version (""), the high-pressure version ("HP"), "XP" (YS with
// R32) or not approved ("N/A", kept in R&D mode only); and the warning codes customers see.
#pragma once

#include <string>
#include <vector>

#include "rating/notice.h"

namespace evaporator {

// Pressures of the versions in bar, the saturation pressure sngPRef in Pa.  Sets the chosen
// version's pressure and text; false when nothing may be rated (after its notice).
bool SelectPressureVersion_E(float sngPSMax, float sngPSMaxHP, float& sngPSChosen, float sngPRef,
                             const std::string& sSeries, const std::string& sRefrigerant,
                             std::string& sVersionText, bool rndMode, const rating::NoticeSink& sink);

// For each model: GLAVION models whose limits differ from the last choice choose again; every
// other series keeps the first model's choice.  False skips the model.
bool CheckPressureVersion_E(float sngPSMax, float sngPSMaxHP, float& sngPSChosen, float sngPRef,
                            const std::string& sSeries, const std::string& sRefrigerant,
                            std::string& sVersionText, bool rndMode, const rating::NoticeSink& sink);

// The program's customer list of evaporator warnings followed by the ten codes every evaporator
// result shows customers.
std::vector<std::string> GetCustomerWarningCodes_E(const std::vector<std::string>& evapCustomerWarnings);

}  // namespace evaporator
