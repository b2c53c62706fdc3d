// Everything the evaporator window hands to its calculation run, in one of its two modes
// (evaporator, or the same exchangers as heat-pump condensers): the user's choices, the entered
// values in the calculation modules' units, and the check values the checks before the run have
// settled.  The window fills it from its controls; the run reads nothing else of the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/status.h"
#include "frame/types.h"

namespace evaporator {

// Elements of the refrigerant-side values (the boxes txtRef 0 to 6).  Their meaning follows the
// mode: the evaporator's liquid line and evaporation, or the heat pump's vapour inlet and
// condensation.
namespace ref {
inline constexpr size_t kTbubbleLiquid = 0;  // evaporator: bubble temperature of the liquid fed
inline constexpr size_t kVapourInlet = 0;    // heat pump: temperature of the entering vapour
inline constexpr size_t kSubcooling = 1;     // evaporator only
inline constexpr size_t kTdew = 2;           // evaporating (or condensing) dew temperature
inline constexpr size_t kTstart = 3;         // computed: evaporator Tstart, heat pump Tbubble
inline constexpr size_t kTmean = 4;          // computed
inline constexpr size_t kSuperheat = 5;      // evaporator only
inline constexpr size_t kFouling = 6;        // refrigerant-side fouling factor
inline constexpr size_t kCount = 7;
}  // namespace ref

struct EvaporatorInputs {
    bool boEvaporator = true;  // false: heat-pump condenser

    // Choices, as the combos show them.
    std::string sSeries;
    int modelIndex = 0;  // 0: every model of the series
    std::string sModel;
    std::string sNC = "1";     // circuits, "1" to "4"
    std::string sNPref = "-";  // refrigerant passes, "-" (from the database) or a number
    std::string sTubeMaterial;
    int flowIndex = 0;              // 0 counter-current, 1 co-current
    int dpModelIndex = 0;           // 0 the database's model, 1 Bell-Delaware, 2 Wills-Johnston
    int corrIndex = 0;              // 0 none, 1 customer setting, 2 no commercial correction, 3 general on Q
    int32_t lngCorrRefCode = -1;    // reference refrigerant of the general correction, -1 none
    int32_t lngRefFactorCode = -1;  // reference refrigerant of the reference factor, -1 none
    float brineCode = 1;            // code of the chosen secondary-fluid entry
    std::string sConcentration;     // the concentration box as typed ("" none)
    float refrigerantCode = 0;      // code of the chosen refrigerant entry
    std::string sRefrigerant;
    bool chkPoly = false;                // use the module's property polynomials
    bool chkResult = true;               // find the dew temperature that gives the capacity
    bool excludeSizeCorrection = false;  // R&D exclusions of the evaporator
    bool excludeLowTCorrection = false;

    // Entered values, modules' units (degrees C, K, W, m3/s, m2 K/W).
    float sngCapacity = 0;
    float sngBrineFlow = 0;
    float sngBrineTin = 0;
    float sngBrineTout = 0;
    float sngBrineFouling = 0;
    std::array<float, ref::kCount> sngRefValue{};
    std::array<float, 2> sngOilValue{0.0f, 1.0f};  // oil mass, oil viscosity (evaporator)
    frame::tOtherFluidData tOtherFluid;

    // Settled before the run: the secondary fluid's density from the heat balance and the limits
    // of the rating (the mode's table with the series' values).
    float sngBrineDensity = calc::kUnset;
    std::vector<float> sngCheckValue;

    // Program settings the run reads.
    bool rndMode = false;
    int16_t productsVersion = 0;
    std::array<float, 2> calcParameters{3.0f, 1.5f};
    std::vector<std::string> customerCodes;  // as GetCustomerWarningCodes_E gives them
};

// The application index of the product queries: 0 evaporator, 1 heat-pump condenser.
inline int16_t ApplicationIndex(bool boEvaporator) {
    return boEvaporator ? 0 : 1;
}

}  // namespace evaporator
