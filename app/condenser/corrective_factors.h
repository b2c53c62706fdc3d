// The capacity and pressure-drop correction factors of a model (input slots 84 and 85), from the
// maker's correction tables by configuration, series, model and refrigerant.
#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "database/product_database.h"
#include "database/recordset.h"
#include "rating/notice.h"

namespace condenser {

// Correction choices of the condenser window.
namespace correction {
inline constexpr int32_t kNone = 0;          // "No corr. (Q/DP)"
inline constexpr int32_t kCustomer = 1;      // "Customer setting"
inline constexpr int32_t kNoCommercial = 2;  // "No comm. corr. (Q/DP)"
inline constexpr int32_t kGeneralOnQ = 3;    // "Gen. corr. on Q"
}  // namespace correction

// Sets the capacity factor (slot 84) and the pressure-drop factor (slot 85); the two pressure-drop
// arguments may be changed.  False ends the calculation: no factors for the chosen reference
// refrigerant, or a failure of the correction tables (reported, never passed over).
bool AssignCorrectiveFactors_C(const frame::ProductDatabase& db, const std::string& series,
                               const std::string& model, const std::string& tubeMaterial,
                               float& pressureDropFactor, float& commercialPressureDropFactor,
                               const std::string& configuration, int32_t refrigerantCode,
                               float& capacityFactorSlot, float& pressureDropFactorSlot,
                               int32_t correctionChoice, int32_t referenceRefrigerantCode,
                               const rating::NoticeSink& sink);

}  // namespace condenser
