#include "desup_refusals.h"

#include <cmath>
#include <limits>
#include <optional>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "checks.h"
#include "folquin/desup_rating_slots.h"
#include "property_query.h"

namespace folquin {

namespace {

namespace I = tDesupRatingSlots::in;
namespace CV = tDesupRatingSlots::cv;

constexpr int16_t S = kRefrigerantSide;

// Whether the library holds the refrigerant's vapour under the pressure p: its dew temperature,
// and the vapour 1 K above it, the first superheat its vapour table holds on every isobar.
bool VapourHeldAt(float p) {
    constexpr double kAboveTheDew = 1;
    const std::optional<double> dew = GPIfGiven(prop::SatTemperature, kNotGiven, p, 1, S);
    return dew && GPIfGiven(prop::HVap, *dew + kAboveTheDew, p, 1, S).has_value();
}

// A pressure under which the vapour is held: the dew pressure of the first of a few temperatures
// inside every refrigerant's saturation table at which the vapour is held.
std::optional<float> HeldPressure() {
    for (double T : {0.0, 20.0, 40.0, -20.0, 60.0, 80.0}) {
        const std::optional<double> p = GPIfGiven(prop::SatPressure, T, kNotGiven, 1, S);
        if (p && VapourHeldAt(static_cast<float>(*p))) return static_cast<float>(*p);
    }
    return std::nullopt;
}

// The gas inlet pressure Pin under which the library holds no vapour: above the design pressure
// W5606, else the slot's domain item with the pressures the vapour is held at.  False when the
// vapour is held under Pin (the refusal lies elsewhere) or under none of the pressures tried.
bool BlockInletPressureBeyondVapourTable(float Pin, float designPressure, int32_t& lngErr,
                                         std::string& sErrMsg) {
    if (!std::isfinite(Pin) || VapourHeldAt(Pin)) return false;
    const std::optional<float> held = HeldPressure();
    if (!held) return false;
    if (BlockAboveDesignPressure(Pin, designPressure, lngErr, sErrMsg)) return true;
    constexpr float kLargest = std::numeric_limits<float>::max();
    const calc::SlotDomain domain{I::kRefInletP,
                                  calc::LastAnswered(*held, 0.0f, VapourHeldAt),
                                  calc::LastAnswered(*held, kLargest, VapourHeldAt),
                                  calc::End::Closed,
                                  calc::End::Closed,
                                  calc::kind::kPressure};
    calc::BlockOutsideDomain(domain, Pin, lngErr, sErrMsg);
    return true;
}

}  // namespace

bool BlockDesupSlotsBeyondTables(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue,
                                 int32_t& lngErr, std::string& sErrMsg) {
    if (lngErr != calc::kPropertyNotHeld || sngIN.size() <= I::kRefInletP ||
        sngCheckValue.size() <= CV::kDesignPressure)
        return false;
    // Questions of the library that fail otherwise leave the library's refusal as it was.
    int32_t err = 0;
    std::string msg;
    bool blocked = false;
    calc::Guarded("BlockDesupSlotsBeyondTables", err, msg, [&] {
        if (basic::CLng(sngIN[I::kBrineCode]) != calc::kUserFluid)
            for (int slot : {I::kBrineInletT, I::kBrineOutletT}) {
                int32_t code = 0;
                std::string items;
                if (BlockBrineBeyondTable(sngIN[static_cast<size_t>(slot)], static_cast<int16_t>(slot), code,
                                          items) &&
                    code != 0) {
                    lngErr = code;
                    sErrMsg = items;
                    blocked = true;
                    return;
                }
            }
        int32_t code = 0;
        std::string items;
        if (BlockInletPressureBeyondVapourTable(sngIN[I::kRefInletP], sngCheckValue[CV::kDesignPressure],
                                                code, items)) {
            lngErr = code;
            sErrMsg = items;
            blocked = true;
        }
    });
    return blocked;
}

}  // namespace folquin
