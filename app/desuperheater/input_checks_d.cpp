/*
 * Judges the desuperheater's entries in two stages and works out what the heat balance has to
 * compute. CheckInputData_D looks at which boxes are filled and at the vapour temperature limits,
 * CheckBalanceInputData_D at the complete set of values after the balance. Both stop at the first
 * refusal, so the order of the tests decides which message the user sees. BalanceCaseOf relies on
 * the combinations the first stage lets through. No state is kept between calls.
 */
#include "desuperheater/input_checks_d.h"

#include "basic/rounding.h"
#include "calc/gas_at_dew.h"
#include "condenser/check_values.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/fouling_advice.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace desuperheater {

namespace {

using rating::ShownTemperature;

}  // namespace

InputCheckVerdict CheckInputData_D(const DesupCheckData& d) {
    InputCheckVerdict v;
    auto filled = [&](int box) { return d.filled[static_cast<size_t>(box)]; };
    if (std::string seaWater = rating::SeaWaterRefusal(d.brineCode, d.isMarineSeries); !seaWater.empty())
        return rating::Refused(v, std::move(seaWater), -1);
    if (d.concentrationEnabled && !filled(kBrineBox + 1))
        return rating::Refused(v, "You must enter the brine concentration!", kBrineBox + 1);
    if (!filled(kBrineBox + 5))
        return rating::Refused(v, "You must enter the fouling factor!", kBrineBox + 5);
    if (d.refFoulingShown && !filled(kRefBox + 5))
        return rating::Refused(v, "You must enter the fouling factor!", kRefBox + 5);
    // The dew temperature used further down belongs to this pressure, so the entry cannot be left
    // out.
    if (!filled(kRefBox + 0))
        return rating::Refused(v, "You must enter the condensing pressure!", kRefBox + 0);

    // Seven quantities describe the two sides, and five of them must be given. Without the
    // capacity that means one side complete and two of three on the other; with it, four more
    // entries are needed.
    const int thermal[] = {kBrineBox + 0, kBrineBox + 2, kBrineBox + 3, kBrineBox + 4,
                           kRefBox + 2,   kRefBox + 3,   kRefBox + 4};
    int count = 0;
    for (int box : thermal) count += filled(box) ? 1 : 0;
    if (count < 5)
        return rating::Refused(v, "Some thermal data is missing: check brine and refrigerant side data!", -1);
    const bool brineSide = filled(kBrineBox + 2) && filled(kBrineBox + 3) && filled(kBrineBox + 4);
    const bool refSide = filled(kRefBox + 2) && filled(kRefBox + 3) && filled(kRefBox + 4);
    // A complete side already fixes the capacity, so entering it as well would overdetermine that
    // side. Having passed the count of five, an accepted entry with capacity therefore has exactly
    // two of three boxes filled on each side.
    if (filled(kBrineBox + 0)) {
        if (brineSide)
            return rating::Refused(
                v, "If you enter the capacity, you can't enter the brine temperatures and the flow rate!",
                kBrineBox + 3);
        if (refSide)
            return rating::Refused(
                v,
                "If you enter the capacity, you can't enter the refrigerant temperatures and the flow rate!",
                kRefBox + 4);
    } else if (brineSide && refSide) {
        return rating::Refused(
            v, "Too many input data: delete one input data on refrigerant side or on brine side !", -1);
    }

    // Advice does not refuse: it is kept in the verdict and the checks go on.
    v.foulingAdvice = rating::FoulingAdvice(d.brineFouling, d.minimumFouling, "tube", d.unitSystem);

    // The inlet limit judged as the version rule judges it: an inlet the rule keeps in a version is
    // within that version's limit.
    if (filled(kRefBox + 2) && !condenser::WithinLimit(d.vapourInlet, d.maxVapourInlet))
        return rating::Refused(v,
                               "Vapor inlet temperature must be lower than " +
                                   frame::LocalNumberText(ShownTemperature(d.maxVapourInlet, d.unitSystem)) +
                                   "!",
                               kRefBox + 2);
    // Vapour at or below the dew temperature itself is no gas, however close to it: the limit itself
    // is refused.  The refusal shows the dew with the decimals that tell it apart from the outlet
    // in the unit system shown, and an outlet at the dew as the dew.
    if (filled(kRefBox + 3) &&
        rating::Beyond(calc::AtOrBelowDew(d.vapourOutlet, d.dewTemperature), d.vapourOutlet, d.dewTemperature,
                       frame::kTemperature, calc::AtLimit::Fails)) {
        // Used for the message only; the comparison above was made in degrees C.
        const auto shown = [&](float value) {
            return frame::UnitCoversion(value, -1, d.unitSystem, frame::kTemperature);
        };
        const float outlet = shown(d.vapourOutlet), dew = shown(d.dewTemperature);
        // Values equal after conversion cannot be told apart by more decimals, so the dew is shown
        // as it is. Otherwise decimals are added from two upwards: an outlet of 60.001 and a dew
        // of 60.004 both read 60 at two decimals and differ at three. Element 1 is the text of the
        // dew.
        const std::string shownDew =
            outlet == dew
                ? frame::LocalNumberText(dew)
                : frame::TextsApart(outlet, dew, [](double number, int extra) {
                      return frame::LocalNumberText(basic::Round(static_cast<float>(number), 2 + extra));
                  })[1];
        return rating::Refused(v, "Vapor outlet temperature must be higher than " + shownDew + "!",
                               kRefBox + 3);
    }
    return v;
}

// The tests are written as !(a > b) so that equal values and a NaN from the balance are refused
// too. The last one compares the approach at the outlets: vapour leaving at 45 and brine at 40
// give 5 K, which passes a minimum of 5.
std::string CheckBalanceInputData_D(const DesupValues& v, float minimumApproach, int16_t unitSystem) {
    if (!(v.sngBrineTout > v.sngBrineTin)) return "Brine Tout is lower than Tin: check the input data!";
    if (!(v.sngBrineFlow > 0)) return "The brine flow rate must be higher than 0: check the input data!";
    if (!(v.sngCapacity > 0)) return "The required capacity must be higher than 0: check the input data!";
    if (!(v.sngVaporTin > v.sngVaporTout))
        return "The refrigerant inlet temperature must be higher than the outlet temperature: check the "
               "input "
               "data!";
    if (!(v.sngRefMassFlow > 0))
        return "The refrigerant flow rate must be higher than 0: check the input data!";
    return rating::DifferenceBelowLowest("the outlet refrigerant temperature and the brine Tout",
                                         v.sngVaporTout - v.sngBrineTout, minimumApproach, unitSystem);
}

// Example: all brine boxes filled and the refrigerant outlet empty gives capacity 1, brineBox 0,
// refBox 3. With the capacity entered, an empty brine outlet and an empty vapour inlet give
// capacity 0, brineBox 4, refBox 2.
BalanceCase BalanceCaseOf(const std::array<bool, 3>& brineFilled, const std::array<bool, 3>& refFilled) {
    BalanceCase c;
    if (brineFilled[0] && brineFilled[1] && brineFilled[2]) c.capacity = 1;
    // Would override the brine side if both were complete, a case CheckInputData_D refuses.
    if (refFilled[0] && refFilled[1] && refFilled[2]) c.capacity = 2;
    // Ends at the first empty box, since i + 2 is never 0.
    for (int16_t i = 0; i < 3 && c.refBox == 0; ++i)
        if (!refFilled[static_cast<size_t>(i)]) c.refBox = static_cast<int16_t>(i + 2);
    for (int16_t i = 0; i < 3 && c.brineBox == 0; ++i)
        if (!brineFilled[static_cast<size_t>(i)]) c.brineBox = static_cast<int16_t>(i + 2);
    return c;
}

}  // namespace desuperheater
