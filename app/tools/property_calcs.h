// The calculations of the property windows without widgets: each takes a plain inputs record and
// the window's module object and gives the module's result array with the status pair; the input
// checks give a verdict (message and the box to focus); the brine window's applications and the
// choice of a selectable fluid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "frame/module_clients.h"
#include "frame/types.h"

namespace tools {

// The module's result array and the status pair of the last call made; with a failed call, the
// window's refusal of the typed state the fluid library holds no properties for (the limits asked
// of the library only then), with the input box it names; "" where the typed values do not explain
// the failure (the module's error is shown).
struct PropertyResult {
    std::vector<float> sngRes;
    int32_t lngErr = 0;
    std::string sErrMsg;
    std::string refusal;
    int refusedBox = -1;
};

// A check of the inputs: the message to show and the box to focus when refused.
struct InputVerdict {
    bool ok = true;
    std::string message;
    int focusBox = -1;
};

// Condensing refrigerant: everything in the modules' units.
struct CondensingInputs {
    int32_t fluidCode = 0;
    float sngTvapIn = 0;
    float sngTdew = 0;
    float sngDTsubc = 0;
    float sngPmax = 0;
    int16_t unitSystem = 0;  // of the refusal's text
};
// The refrigerant into slot 1, then the 35-slot property table at the dew temperature with the
// superheat sngTvapIn - sngTdew; where the library holds no state of it, the dew or vapour inlet
// temperature refused as the condenser window refuses it (box 1 the dew, box 0 the vapour inlet).
PropertyResult CondensingProperties(const CondensingInputs& in, const automation::Object& module);

// Evaporating refrigerant in a direct-expansion evaporator.
struct EvaporatingInputs {
    int32_t fluidCode = 0;
    bool pressureMode = false;  // the liquid given by condensing pressure and liquid temperature
    float sngTCbub = 0;         // temperature mode
    float sngDTsubc = 0;        // temperature mode
    float sngPcond = 0;         // pressure mode
    float sngTliq = 0;          // pressure mode
    float sngTdew = 0;
    float sngDTsuph = 0;
    float sngDPref = 0;
    float sngPoly = 0;       // the polynomial switch, always off
    int16_t unitSystem = 0;  // of the refusal's text
};
struct EvaporatingResult : PropertyResult {
    float sngTCbub = 0;  // in the pressure mode as the module derived them
    float sngDTsubc = 0;
};
// The refrigerant into slot 2; in the pressure mode the bubble temperature and subcooling from
// the condensing pressure; then the 71-slot property table (inlet quality computed, no pressure
// drop of the superheated vapour).  Where the table failed, a dew or liquid temperature beyond the
// saturation states the library holds, or a liquid that does not enter as a mixture, refused as
// the evaporator window refuses it (box 2 the dew, box 0 the liquid); a condensing pressure beyond
// the pressures at which the library holds the saturated liquid, named with the one it crosses (box 0).
EvaporatingResult EvaporatingProperties(const EvaporatingInputs& in, const automation::Object& module);

// Secondary fluid at the mean temperature.
struct BrineInputs {
    int32_t fluidCode = 0;
    float sngConcentration = 0;  // the unset marker for a fluid without concentration
    float sngTin = 0;
    float sngTout = 0;
    float sngTmean = 0;
    bool meanGiven = false;  // the mean box holds text: sngTmean as typed
    int16_t unitSystem = 0;  // of the refusal's text
};
// The fluid into slot 2, then density, specific heat, conductivity, viscosity and freezing point
// at the mean temperature; element 5 is the mean temperature used.  A mean temperature the library
// holds no properties at is refused below the fluid's freezing point or beyond its table, as the
// rating windows word it (box 2 when the mean was typed, else box 0).
PropertyResult BrineProperties(const BrineInputs& in, const automation::Object& module);
// The mean temperature lies below a known freezing point (results not reliable).
bool BelowFreezingPoint(const std::vector<float>& sngRes);
// The kinematic viscosity in cSt from a brine result.
float KinematicViscosity(const std::vector<float>& sngRes);

// The refusal of a secondary-fluid temperature `t` (degrees C, `name` as the window calls it) at
// which the library holds no properties of the fluid selected in the condensing module: below its
// freezing point or beyond its table, in the words of the rating windows, for a property call at `t`
// that failed with the library's invalid-property status or the method's block at its table's ends; ""
// where it holds them.
std::string SecondaryFluidTemperatureRefusal(const frame::FolquinClient& folquin, const std::string& name,
                                             float t, int16_t unitSystem);

// Whether the condensing module's brine property method refused its temperature: the library's
// invalid-property status, or the method's block at the ends of the fluid's table (the freezing
// point, W5835, or the temperatures the table holds), the only blocks it makes.
bool BrineTemperatureRefused(int32_t lngErr);

// The values a window keeps for its input boxes (modules' units), nothing for an empty box.
template <size_t N>
using KeptInputs = std::array<std::optional<float>, N>;
// Input checks on the values kept (boxes: vapour inlet, dew, subcooling, maximum pressure; the
// liquid (bubble temperature or condensing pressure), subcooling or liquid temperature, dew,
// superheat, pressure drop): one verdict whatever the unit system and the decimals shown.  The
// approach text names its bound in the unit system shown.
InputVerdict CheckCondensingInputs(const KeptInputs<4>& kept);
InputVerdict CheckEvaporatingInputs(const KeptInputs<5>& kept, bool pressureMode, int16_t unitSystem);

// The brine window's inputs as far as the check reads them.
struct BrineBoxes {
    bool concentrationEnabled = false;
    bool concentrationEmpty = true;
    bool inletEmpty = true;
    bool outletEmpty = true;
    bool meanEmpty = true;
};
// Boxes: 0 inlet, 1 outlet, 2 mean, 3 concentration.  A verdict with ok and clearInOut when the
// mean wins over inlet and outlet.
struct BrineVerdict : InputVerdict {
    bool clearInletOutlet = false;
};
BrineVerdict CheckBrineInputs(const BrineBoxes& boxes);

// The applications of the brine window and their fluid lists.
struct BrineApplication {
    std::string caption;
    const std::vector<frame::tFluidEntry>* fluids = nullptr;
    std::string defaultFluid;
    int index = 0;  // 0 evaporator/heat pump, 1 condenser, 2 oil heater shell side, 3 tube side
};
// Evaporator and condenser; the oil heater sides only while the oil heater is enabled and their
// list has entries.
std::vector<BrineApplication> BrineApplications();
// The entry a choice of `index` ends on: a user-defined fluid (and in the tube-side oil list the
// code 46) is not selectable here and moves the choice once, to the next entry (tube side: to
// entry 3); a target that is missing or not selectable gives the first selectable entry; -1 when
// the list has none.
int SelectableFluid(const std::vector<frame::tFluidEntry>& fluids, int application, int index);
// The module's fluid code of an entry of an application's list.
float ApplicationFluidCode(int application, int16_t index);

}  // namespace tools
