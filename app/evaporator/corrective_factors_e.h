// The correction factors of the evaporator and heat-pump ratings: the capacity and commercial
// factors of a model for the rating's refrigerant (input slots 99 and 100), the factor of a
// reference refrigerant (slot 101), and the two correction exclusions of the R&D mode (check
// values 19 and 20).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/product_database.h"
#include "rating/notice.h"

namespace evaporator {

// Slot 99 = the row's Factor (1.0 without one), slot 100 = the model's CorrDPBRINE, the
// commercial factor = the row's Comm_CF (1.0 without one, or when it is 0 or less).  The row is the
// first listing the refrigerant (or, when lngRefRefCode is 0 or more, the reference refrigerant);
// without one the general row (ALL = 1), else the factors stay neutral with an information
// message.  False ends the calculation: a reference refrigerant listed nowhere, or a failure of the
// table (reported).
bool AssignCorrectiveFactors_E(const frame::ProductDatabase& db, const std::string& sSeries,
                               const std::string& sModel, float sngCorrDPBrine, bool boEvaporator,
                               int32_t lngRefCode, float& sngFactor, float& sngDPFactor, float& sngCommFactor,
                               int32_t lngRefRefCode, const rating::NoticeSink& sink);

// Slot 101 from the reference-refrigerant table in the same way (no commercial factor).
bool AssignRefCorrectiveFactors_E(const frame::ProductDatabase& db, bool boEvaporator, int32_t lngRefCode,
                                  float& sngRefFactor, int32_t lngRefRefCode, const rating::NoticeSink& sink);

// Check values 19 (size correction) and 20 (low-temperature correction): -999 applied, 0
// excluded.  Only the R&D mode's evaporator excludes, by the two selections of its list.
void AssignCorrectionExclusions_E(bool boEvaporator, bool rndMode, bool excludeSize, bool excludeLowT,
                                  std::vector<float>& sngCheckValue);

}  // namespace evaporator
