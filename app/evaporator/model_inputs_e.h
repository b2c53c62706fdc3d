// The parts of the evaporator's rating arrays that come from the product range and the program's
// tables rather than from the window: the model geometry, the check values of the mode, the
// largest secondary-fluid flow of a model, the series reference switch and the code of a
// secondary-fluid entry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/recordset.h"
#include "rating/notice.h"

namespace evaporator {

// A field of the model record and the rating input slot it is copied to.
struct GeometrySlot {
    int slot;
    const char* field;
};

// The model record's geometry fields in the order they are copied into slots 37 to 96.
std::span<const GeometrySlot> GeometrySlots();

// Slots 35 to 100 from the model record on which rs stands (geometry unchanged in units, 97 and
// 98 the calculation constants, 99 and 100 the neutral correction factors 1.0).  lngErr 0 after
// success; a missing, Null or non-numeric field sets the status pair, goes to the sink (style 1)
// and leaves that slot and every later one as it was.
void AssignGeometricInputData_E(const frame::RecordSet& rs, std::vector<float>& sngIN,
                                const std::array<float, 2>& calcParameters, int32_t& lngErr,
                                std::string& sErrMsg, const rating::NoticeSink& sink);

// Copies the program's evaporator (or heat-pump) check-value table into the first slots; slots
// past the table keep their values.  A table longer than the array raises Subscript.
void AssignCheckValues_E(bool boEvaporator, std::vector<float>& sngCheckValue);

// Check value 9: the model's WMAX (m3/h) per second, for any fluid but water (code 1) scaled by
// the square root of 999.7156 / density.  A density of 0 raises division by zero, a negative one
// (also the unset marker) invalid call; a Null WMAX raises the access layer's error.
void AssignMaxBrineFlow_E(bool boEvaporator, const frame::RecordSet& rs, std::vector<float>& sngCheckValue,
                          float sngBrineCode, float sngDensity);

// The fluid code of entry iBrineIndex of the evaporator's secondary-fluid list; an index outside
// the list raises Subscript.
float GetBrineCode_E(int16_t iBrineIndex);

// Slot 77 = 1.0 for R134a (code 81) in the evaporators of SELBAR-E and SELBAR3 (the series given in
// upper case); otherwise the slot is left alone.
void AssignSeriesRefFactor_E(bool boEvaporator, const std::string& sSeries, int32_t lngRefCode,
                             float& sngIN77);

}  // namespace evaporator
