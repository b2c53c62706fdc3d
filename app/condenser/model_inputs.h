// The model layer of the condenser rating inputs: the geometry and fixed constants of one model
// record copied into sngIN, and the small helpers of the input assembly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "rating/notice.h"

namespace condenser {

// Slots of sngIN that the input assembly writes.
namespace in {
inline constexpr size_t kFluidCode = 1;
inline constexpr size_t kRefrigerantCode = 8;
inline constexpr size_t kCapacityFactor = 84;
inline constexpr size_t kPressureDropFactor = 85;
inline constexpr size_t kPassFactor = 101;
inline constexpr size_t kTemperatureFactor = 102;
inline constexpr size_t kCondenserSlots = 111;  // the condenser window's array, 0 to 110
}  // namespace in

// Copies the model record on which rs stands into the geometry slots of sngIN (35 to 53, 55 to 63,
// 70 to 76, 81 to 86, 91, 92 to 97, 105 to 108).  calcParameters are the two condenser calculation
// constants (slots 81 and 83).  A field that cannot be read, a list item that is not a number, or
// a tubes-per-line list of more than 6 items or a tubes-per-pass list of more than 4 (they would
// spill into the slots that follow) ends the routine with lngErr and sErrMsg set and a critical
// message; the slots written so far keep their values.
void AssignGeometricInputData_C(const frame::RecordSet& rs, std::vector<float>& sngIN, int32_t& lngErr,
                                std::string& sErrMsg, const std::array<float, 2>& calcParameters,
                                const rating::NoticeSink& sink);

// The module's code of an entry of the condenser secondary-fluid list (codes in list order):
// sea water (10001) is rated as water, 1.  An index outside the list raises Subscript.
float GetBrineCode_C(const std::vector<float>& brineCodes, int index);

// Pi/4 d^2 n (a / b), pi as the nearest 32-bit float, formed in double and rounded to 32 bits.
float CalculateFlowArea(float n, float d, float a, float b);

// The pass counts a configuration combo offers, in order.
const std::vector<std::string>& PassesItems();

}  // namespace condenser
