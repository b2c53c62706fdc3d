/*
 * Fills in the one missing value of the secondary-fluid heat balance, then judges whether the
 * completed set is plausible. CalculateThermalBalance sets up the fluid, has the module compute
 * the value and stores it through BalanceMember only after the refusals and the error check have
 * let it pass. CheckBalanceInputData reads the same record without calling the module and compares
 * whatever it finds there, so a computed value has to be stored before it is called.
 */
#include "evaporator/thermal_balance_e.h"

#include <cmath>

#include "basic/checked.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "evaporator/value_box_table.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/brine_balance.h"
#include "rating/computed_value_refusal.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace evaporator {

namespace {

// The secondary-fluid box of a balance option (its bounds do not depend on the application).
EvapValueBox BalanceBox(int option) {
    // Empty limits are enough here: of the brine boxes only 1 (concentration) and 5 (fouling) draw
    // on the limits, and BalanceMember turns both of those options away.
    return ValueBoxesFor(true, {}).brine[static_cast<size_t>(option)];
}

}  // namespace

float* BalanceMember(EvaporatorInputs& in, int option) {
    // Capacity, flow and the two temperatures; the concentration and the fouling factor are never
    // computed.
    if (option != 0 && (option < 2 || option > 4)) return nullptr;
    // The pointer leads into the caller's record and lives no longer than it; option 3, for
    // example, gives the address of sngBrineTin.
    return &rating::KeptIn(in, BalanceBox(option).member);
}

bool CalculateThermalBalance(const automation::Object& module, int option, EvaporatorInputs& in,
                             float& sngBrineDensity, int32_t& lngErr, std::string& sErrMsg) {
    const frame::MeridelClient meridel(module);
    float code = 0;
    float cp = calc::kUnset;
    int16_t side = kBrineSide;
    // A user-defined fluid brings its own density and specific heat, so no library fluid is
    // selected. In the other branch both stay at the unset marker when the balance is called.
    if (in.tOtherFluid.boOK) {
        code = calc::kUserFluid;
        sngBrineDensity = in.tOtherFluid.sngDensity;
        cp = in.tOtherFluid.sngSpHeat;
    } else {
        code = in.brineCode;
        float concentration = calc::kUnset;
        // An empty text must stay the unset marker; converting it would pass a number off as a
        // typed concentration.
        if (!in.sConcentration.empty())
            concentration = basic::ToSingle(frame::LocalNumber(in.sConcentration));
        meridel.SetFluid_CAS(code, concentration, side, lngErr, sErrMsg);
        if (frame::CheckCalcError(lngErr, sErrMsg, true)) return false;
        sngBrineDensity = calc::kUnset;
    }
    rating::BalanceArguments a =
        rating::BalanceArgumentsFor(option, in.sngBrineTin, in.sngBrineTout, in.sngBrineFlow, in.sngCapacity);
    int16_t& iCase = a.iCase;
    bool evaporating = in.boEvaporator;
    const float x = static_cast<float>(meridel.BalanceBrineSide(
        iCase, sngBrineDensity, cp, code, a.ti, a.tu, a.mv, a.q, side, evaporating, lngErr, sErrMsg));
    // This comes before the general error check so that a fault with a message of its own is
    // explained in the window's words. With a user-defined fluid no library fluid was selected,
    // hence the empty freezing-point probe.
    const std::string refusal = rating::BalanceRefusal(
        {lngErr, sErrMsg}, iCase, a.ti, a.tu, x,
        in.tOtherFluid.boOK ? rating::FreezingPointAt{} : rating::SecondaryFluidOf(meridel, kBrineSide),
        frame::g.giUnitSystem);
    if (!refusal.empty()) {
        frame::ShowMessage(0, refusal, "Warning!");
        return false;
    }
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return false;
    float* member = BalanceMember(in, option);
    // Nothing was computed for an option without a member or for case 0. That counts as success,
    // and the record stays as it was.
    if (member == nullptr || iCase == 0) return true;
    // A computed value is held to the bounds of the box it will appear in: an outlet temperature
    // of option 4 is judged against -40 to 130 degrees C. The record is written only afterwards,
    // so a refusal leaves the former value in place.
    const std::string beyond = rating::ComputedValueRefusal(
        rating::BalancedQuantityName(option), x, BalanceBox(option).definition, frame::g.giUnitSystem);
    if (!beyond.empty()) {
        frame::ShowMessage(0, beyond, "Warning!");
        return false;
    }
    *member = x;
    return true;
}

// The tests run in order and the first failure is returned. All comparisons use internal units;
// unitSystem affects only the figures and labels in the texts.
std::string CheckBalanceInputData(const EvaporatorInputs& in, const std::vector<float>& cv,
                                  int16_t unitSystem) {
    const std::string unit = rating::UnitLabel(frame::kTemperatureDifference, unitSystem);
    // A difference and its limit as the texts show them, told apart where they read alike.
    auto d = [&](float k, float limit) {
        return rating::ShownApart(k, limit, frame::kTemperatureDifference, unitSystem);
    };
    auto beyond = [](bool failed, float k, float limit) {
        return rating::Beyond(failed, k, limit, frame::kTemperatureDifference);
    };
    auto c = [&](int slot) { return basic::At(cv, slot); };
    const bool counterCurrent = in.flowIndex == 0;
    const float tdew = in.sngRefValue[ref::kTdew];
    const float tin = in.sngBrineTin;
    const float tout = in.sngBrineTout;
    if (in.boEvaporator) {
        if (tout >= tin) return "Brine Tout is higher than Tin: check the input data!";
        // The vapour leaves at the brine inlet in counter-current flow and at the brine outlet in
        // co-current flow. With tin 12, tout 7, tdew 2 and a factor of 0.5, w is 5 counter-current
        // but 2.5 co-current. If that brine end is colder than the dew temperature, a positive
        // factor makes w negative and even a superheat of 0 exceeds it.
        float w = ((counterCurrent ? tin : tout) - tdew) * c(8);
        if (w > c(16)) w = c(16);
        const float superheat = in.sngRefValue[ref::kSuperheat];
        if (beyond(superheat > w, superheat, w)) {
            const auto shown = d(superheat, w);
            return "The entered superheating level (" + shown[0] + " " + unit +
                   ") is higher than the maximum permitted " + shown[1] + " " + unit +
                   ": change the input data!";
        }
        // A superheat that takes the vapour to the secondary fluid's temperature at the vapour outlet
        // end leaves that end no temperature difference (a superheat factor of 1 or more allows it).
        const float outletEnd = (counterCurrent ? tin : tout) - tdew;
        // Equality fails here, unlike in the test above. With a factor of 1.2 and an end
        // difference of 5, w is 6 unless capped, so a superheat of 5.5 passes the first test and
        // is stopped by this one.
        if (rating::Beyond(!(superheat < outletEnd), superheat, outletEnd, frame::kTemperatureDifference,
                           calc::AtLimit::Fails)) {
            const auto shown = d(superheat, outletEnd);
            return "The entered superheating level (" + shown[0] + " " + unit + ") reaches the difference " +
                   shown[1] + " " + unit +
                   " between the brine and the dew temperature at the vapour outlet: change the input data!";
        }
        const float difference = tin - tdew;
        if (beyond(difference > c(15), difference, c(15))) {
            const auto shown = d(difference, c(15));
            return "The difference Twi-Tdew = " + shown[0] + " " + unit +
                   " is higher than the maximum permitted " + shown[1] + " " + unit +
                   ": change the input data!";
        }
        return {};
    }
    if (tout <= tin) return "Brine Tout is lower than Tin: check the input data!";
    const float limit = c(12);
    // The approach is taken at the end where the brine leaves. With tdew 45, tout 42 and a limit
    // of 2, counter-current flow leaves 3 and passes; tout 44 leaves 1 and is refused.
    const float approach = (counterCurrent ? tdew : in.sngRefValue[ref::kTstart]) - tout;
    if (beyond(approach < limit, approach, limit)) {
        const auto shown = d(approach, limit);
        return std::string("The difference between the ") + (counterCurrent ? "dew" : "bubble") +
               " condensing temperature and the brine Tout (" + shown[0] + ") must be higher than " +
               shown[1] + " " + unit + ": change the input data!";
    }
    const float difference = tdew - tin;
    if (beyond(difference > c(14), difference, c(14))) {
        const auto shown = d(difference, c(14));
        return "The difference Twi-Tdew = " + shown[0] + " " + unit +
               " is higher than the maximum permitted " + shown[1] + " " + unit + ": change the input data!";
    }
    return {};
}

}  // namespace evaporator
