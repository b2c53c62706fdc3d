// Everything the condenser window hands to its calculation run: the user's choices, the entered
// values in the calculation modules' units, and the check values and pressure version the checks
// before the run have settled.  The window fills it from its controls; the run reads nothing else
// of the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/types.h"
#include "rating/product_choices.h"

namespace condenser {

// The product choices come first.
struct CondenserInputs : rating::ProductChoices {
    // The other choices.
    std::string sCfgCode = "2P";  // "1P", "2P" or "4P"
    std::string sRefrigerant;     // the text of the refrigerant list
    bool chkPhysProp = false;
    bool chkSubc = true;
    bool chkSuph = true;
    bool chkResult = true;
    // The refrigerant nozzles of one chosen model (R&D mode): diameters in mm and connection
    // counts, as the boxes show them.
    bool chkRefNoz = false;
    std::string sDin, sNConnIn, sDout, sNConnOut;
    bool boCustomNozzles = false;  // as the model choice left it

    // Entered values, modules' units (degrees C, K, W, m3/s, m2 K/W).
    float sngCapacity = 0;
    float sngBrineFlow = 0;
    float sngBrineTin = 0;
    float sngBrineTout = 0;
    float sngBrineFouling = 0;
    float sngRefTin = 0;
    float sngTdew = 0;
    float sngSubcooling = 0;
    float sngRefFouling = 0;
    frame::tOtherFluidData tOtherFluid;

    // Settled before the run: the limits of the rating and the version of the series.
    std::vector<float> sngCheckValue;
    std::string sVersion;

    // Program settings the run reads.
    bool rndMode = false;
    int16_t productsVersion = 0;
    std::array<float, 2> calcParameters{11000.0f, 1.5f};
    std::vector<std::string> customerCodes;
};

}  // namespace condenser
