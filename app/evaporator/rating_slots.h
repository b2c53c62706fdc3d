// The slot names of the module's evaporator and heat-pump rating arrays, for the application's
// code.  Qt's keyword macro `slots` would swallow the module's namespace name, so the names are
// taken over here, with the macro set aside, under evaporator::slot.
#pragma once

#pragma push_macro("slots")
#undef slots
#include "meridel/evap_rating_slots.h"
#include "meridel/hp_rating_slots.h"

namespace evaporator::slot {
namespace bounds = meridel::slots::evap_bounds;
namespace in = meridel::slots::evap_in;
namespace cv = meridel::slots::evap_cv;
namespace out = meridel::slots::evap_out;
namespace hp_in = meridel::slots::hp_in;
namespace hp_out = meridel::slots::hp_out;
namespace hp_cv = meridel::slots::hp_cv;
// The flooded-evaporator and oil-heater results, which only the data sheets read, and the
// flooded evaporator's inputs, which the benchmarks' sweep draws.
namespace flood_in = meridel::slots::flood_in;
namespace flood_out = meridel::slots::flood_out;
namespace oilh_out = meridel::slots::oilh_out;
}  // namespace evaporator::slot
#pragma pop_macro("slots")
