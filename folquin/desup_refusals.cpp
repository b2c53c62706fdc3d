#include "desup_refusals.h"

#include <cmath>
#include <optional>

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "checks.h"
#include "folquin/desup_rating_slots.h"
#include "held_vapour.h"
#include "property_query.h"

namespace folquin {

namespace {

namespace I = tDesupRatingSlots::in;
namespace CV = tDesupRatingSlots::cv;

constexpr int16_t S = kRefrigerantSide;

// The gas inlet pressure Pin under which the library holds no vapour: above the design pressure
// W5606, else the slot's domain item with the pressures the vapour is held at.  False when the
// vapour is held under Pin (the refusal lies elsewhere) or under none of the pressures tried.
bool BlockInletPressureBeyondVapourTable(float Pin, float designPressure, int32_t& lngErr,
                                         std::string& sErrMsg) {
    const std::optional<calc::SlotDomain> row = VapourNotHeldRow(Pin, I::kRefInletP, S);
    if (!row) return false;
    if (BlockAboveDesignPressure(Pin, designPressure, lngErr, sErrMsg)) return true;
    calc::BlockOutsideDomain(*row, Pin, lngErr, sErrMsg);
    return true;
}

// The gas leaving at the pressure Pout, the inlet pressure Pin less the shell side's drop, where the
// library holds no vapour under Pout though it holds it under Pin: the inlet pressure's domain item
// with the lowest pressure held raised by that drop, the least inlet pressure whose outlet is held.
// False when the vapour is held under Pout or under none of the pressures tried.
bool BlockOutletPressureBeyondVapourTable(float Pin, double Pout, int32_t& lngErr, std::string& sErrMsg) {
    if (!(Pout < Pin)) return false;
    const std::optional<calc::SlotDomain> row = VapourNotHeldRow(static_cast<float>(Pout), I::kRefInletP, S);
    if (!row || !(Pout < row->lower)) return false;
    calc::SlotDomain inlet = *row;
    inlet.lower = row->lower + (Pin - Pout);
    calc::BlockOutsideDomain(inlet, Pin, lngErr, sErrMsg);
    return true;
}

}  // namespace

bool BlockDesupSlotsBeyondTables(const std::vector<float>& sngIN, const std::vector<float>& sngCheckValue,
                                 double outletPressure, int32_t& lngErr, std::string& sErrMsg) {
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
        const float Pin = sngIN[I::kRefInletP];
        if (BlockInletPressureBeyondVapourTable(Pin, sngCheckValue[CV::kDesignPressure], code, items) ||
            BlockOutletPressureBeyondVapourTable(Pin, outletPressure, code, items)) {
            lngErr = code;
            sErrMsg = items;
            blocked = true;
        }
    });
    return blocked;
}

}  // namespace folquin
