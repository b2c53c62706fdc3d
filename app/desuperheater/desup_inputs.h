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
#include "rating/product_choices.h"

namespace desuperheater {

// The entered values (the kept values of the boxes) and the product choices come first.
struct DesupInputs : DesupValues, rating::ProductChoices {
    // The other choices.
    std::string sConfigCode = "2P";  // "2P" or "4P"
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
