// Everything the desuperheater window hands to its series run: the user's choices, the entered
// values in the calculation modules' units, the check values and approval version the checks
// before the run have settled, and the program settings the run reads.  The window fills it from
// its controls; the run reads nothing else of the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desuperheater/kept_values_d.h"
#include "frame/types.h"

namespace desuperheater {

// The entered values (the kept values of the boxes) come first.
struct DesupInputs : DesupValues {
    // Choices.
    std::string sConfigCode = "2P";  // "2P" or "4P"
    int flowIndex = 0;               // 0 counter-current, 1 co-current
    std::string sTubeMaterial;
    std::string sSeries;
    int modelIndex = 0;  // 0: "-- ALL --", every model of the series
    std::string sModel;
    float brineCode = 1;         // code of the chosen secondary-fluid list entry (10001 sea water)
    std::string sConcentration;  // the concentration box as shown ("" none)
    float refrigerantCode = 0;   // code of the chosen refrigerant list entry
    int corrIndex = 1;           // correction choice
    int32_t lngCorrRefCode = -1;
    // The refrigerant nozzles of one chosen model (R&D mode): diameters in mm and the number of
    // outlet connections, as the boxes show them.
    std::string sDin, sDout, sNConn;

    frame::tOtherFluidData tUserFluid;

    // Settled before the run.
    std::vector<float> sngCheckValue;
    std::string sApprovalVersion;

    // Program settings the run reads.
    bool rndMode = false;
    int16_t productsVersion = 0;
    float calcParameter = 1.5f;  // element 1 of the desuperheater calculation parameters
    std::vector<std::string> customerCodes;
};

}  // namespace desuperheater
