// The questions the fluid refusals ask the calculation modules about the selected fluids: the
// secondary fluid's freezing point where the library holds its properties, the refrigerant's
// states as a rating asks for them (its saturated liquid and vapour, the record of a condensing
// rating), an evaporator's inlet quality.  Each asks with a status pair of its own: the failed
// call's status the window judges stays as it was.
#pragma once

#include <cstdint>

#include "frame/module_clients.h"
#include "rating/fluid_limit_refusal.h"

namespace rating {

// The secondary fluid selected on `side` of the evaporating module, or on the tube side of the
// condensing module.
FreezingPointAt SecondaryFluidOf(const frame::MeridelClient& meridel, int16_t side);
FreezingPointAt SecondaryFluidOf(const frame::FolquinClient& folquin);

// The gas of the refrigerant selected in the condensing module at the pressure p (Pa); the
// secondary fluid of code fluidCode selected beside it.
HeldAt VapourOf(const frame::FolquinClient& folquin, double fluidCode, float p);

// The gas of the refrigerant selected in the condensing module by pressure: held at a pressure
// where the library holds it 1 K above the dew temperature of that pressure (the vapour table's
// first rows lie there on every isobar); the dew pressures of temperatures.  The secondary fluid
// of code fluidCode is selected beside it.
VapourByPressure VapourPressuresOf(const frame::FolquinClient& folquin, double fluidCode);

// The refrigerant selected in the evaporating module (its code as the module takes it): its
// saturated liquid and vapour at T as an evaporator rating asks them (the inlet quality of liquid
// entering at T, evaporating at T), and the inlet quality.
HeldAt SaturatedStatesOf(const frame::MeridelClient& meridel, int32_t refrigerantCode);
InletQualityOf InletQualityIn(const frame::MeridelClient& meridel, int32_t refrigerantCode);

// The refrigerant record of a condenser rating (the condensing module, refrigerant on side 1), with
// the subcooling and the design pressure the rating hands to it: the dew pressure, the saturated
// liquid and vapour under it, the vapour entering and the subcooled liquid leaving, as the rating
// asks them.
CondensingAt CondensingStatesOf(const frame::FolquinClient& folquin, float subcooling, float pmax);
// The refrigerant record of a heat-pump rating, with the subcooling and maximum pressure the rating
// hands to it (the evaporating module, the refrigerant's code as the module takes it): the module
// offers no question of a single vapour state.
CondensingAt CondensingRecordOf(const frame::MeridelClient& meridel, int32_t refrigerantCode,
                                float subcooling, float pmax);

}  // namespace rating
