// The product choices a condenser-family window (condenser, desuperheater) hands to its run: the
// flow arrangement, the tube material, the series and the model, the secondary fluid and its
// concentration, the refrigerant and the correction choice.
#pragma once

#include <cstdint>
#include <string>

namespace rating {

struct ProductChoices {
    int flowIndex = 0;  // 0 counter-current, 1 co-current
    std::string sTubeMaterial;
    std::string sSeries;
    int modelIndex = 0;  // 0: "-- ALL --", every model of the series
    std::string sModel;
    float brineCode = 1;         // code of the chosen secondary-fluid list entry (10001 sea water)
    std::string sConcentration;  // the concentration box as shown ("" none)
    float refrigerantCode = 0;   // code of the chosen refrigerant list entry
    int corrIndex = 1;           // correction choice
    int32_t lngCorrRefCode = -1;
};

}  // namespace rating
