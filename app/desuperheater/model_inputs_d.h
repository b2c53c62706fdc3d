// The desuperheater's rating inputs of one model: the thermal values and flags of the window,
// the model's geometry from its catalogue record, fixed constants and, in R&D mode for one chosen
// model, the refrigerant nozzles the user typed.  Also the small pieces the window needs around
// them: the pass-count list and its configuration code, the baffle count of a tube length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "desuperheater/desup_inputs.h"
#include "folquin/desup_rating_slots.h"
#include "rating/notice.h"

namespace desuperheater {

namespace desup_slots = folquin::tDesupRatingSlots;

// Array sizes of the window: sngIN 0 to 110, sngCheckValue 0 to 25, sngOUT 0 to 200.
inline constexpr size_t kInSlots = desup_slots::bounds::kIn + 1;
inline constexpr size_t kCheckSlots = desup_slots::bounds::kCheckValue + 1;
inline constexpr size_t kOutSlots = desup_slots::bounds::kOut + 1;

// Baffles of a tube length (m): 3 below 0.85, 4 up to below 2.4, 6 from 2.4 on (32-bit compares).
float BaffleCount(float tubeLength);

// Copies the model record on which rs stands into the geometry slots 35 to 108 of sngIN.  The
// NTTxP list (tubes per pass, "/"-separated) fills slots 105 on; a Null list leaves 105 to 108
// unset.  A missing field, a Null elsewhere, a list item that is not a number or a list of more
// than six items ends the routine with lngErr and sErrMsg set and a critical message; the slots
// written so far keep their values.
void AssignGeometricInputData_D(const frame::RecordSet& rs, std::vector<float>& sngIN, int32_t& lngErr,
                                std::string& sErrMsg, float calcParameter, const rating::NoticeSink& sink);

// Fills sngIN for the model on which rs stands.  A failure of its own (a box text that is not a
// number, a flag field missing) sets lngErr and sErrMsg with an "Error ..." message (style 0,
// routine "AssignInputData"); a failure of the geometry is shown a second time as the status of
// the call.  The model is then not rated.
void AssignInputData_D(const DesupInputs& inputs, const frame::RecordSet& rs, std::vector<float>& sngIN,
                       int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& sink);

// The pass counts the configuration list offers, in order, and the code of a list index: 0 "2P",
// 1 "4P"; any other index leaves the code as it was.
const std::vector<std::string>& PassesItems_D();
void GetPassesCode_D(int index, std::string& configuration);

}  // namespace desuperheater
