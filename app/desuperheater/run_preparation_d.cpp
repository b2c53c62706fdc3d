#include "desuperheater/run_preparation_d.h"

#include <QString>
#include <cmath>
#include <functional>

#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/approval_stops.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/model_inputs.h"
#include "condenser/run_preparation.h"
#include "condenser/run_steps.h"
#include "desuperheater/kept_values_d.h"
#include "desuperheater/model_inputs_d.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/brine_balance.h"
#include "rating/call_status.h"
#include "rating/computed_value_refusal.h"
#include "rating/design_temperature.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"

namespace desuperheater {

namespace {

constexpr int16_t kRefSide = 1;
constexpr int16_t kBrineSide = 2;
const char* const kNotApprovedTemperature = "This series is not approved at the required input conditions";

void Say(const rating::NoticeSink& notify, int16_t style, const std::string& text) {
    if (notify) notify({style, text, "Warning!", {}});
}

// The run-time error `e` raised in `routine`, shown with its number and description.
void SayRaised(const rating::NoticeSink& notify, int16_t style, const std::exception& e,
               const char* routine) {
    const basic::ErrorInfo info = basic::errorInfoOf(e);
    if (notify) notify({style, rating::ErrorText(info.number, info.description), "Warning!", routine});
}

DesupRunVerdict Stop(DesupRunVerdict v, int focus = -1) {
    v.ok = false;
    v.focusBox = focus;
    return v;
}

DesupCheckData CheckData(const DesupRunRequest& r, float maxVapourInlet, float dew,
                         const frame::ProductDatabase& db, const rating::NoticeSink& notify) {
    DesupCheckData d;
    d.brineCode = r.inputs.brineCode;
    const std::string series = r.inputs.sSeries, configuration = r.inputs.sConfigCode;
    d.isMarineSeries = [&db, series, configuration, notify] {
        return condenser::IsMarineSeries(db, series, configuration, notify);
    };
    for (size_t box = 0; box < r.texts.size(); ++box) d.filled[box] = !r.texts[box].empty();
    d.concentrationEnabled = r.concentrationEnabled;
    d.refFoulingShown = r.refFoulingShown;
    d.minimumFouling = r.storedCheckValues.size() > 5 ? r.storedCheckValues[5] : 0;
    d.maxVapourInlet = maxVapourInlet;
    d.dewTemperature = dew;
    d.brineFouling = r.inputs.sngBrineFouling;
    d.vapourInlet = r.inputs.sngVaporTin;
    d.vapourOutlet = r.inputs.sngVaporTout;
    d.unitSystem = r.unitSystem;
    return d;
}

// One call of the module's balance as the window makes it: what is computed, the fluid values and
// the values of both sides (unset where computed), and what the call answers.
struct BalanceCall {
    int16_t jt = 0, jb = 0, jr = 0;
    float ro = calc::kUnset, cp = calc::kUnset;
    double code = 0;  // the secondary fluid's
    float ti = 0, tu = 0, mv = 0, q = 0, rti = 0, rtu = 0, rm = 0, pin = 0;
    float x = 0, y = 0, z = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;

    // The call made; the call itself answered.
    BalanceCall& Run(const frame::FolquinClient& folquin) {
        int16_t brineSide = kBrineSide, refSide = kRefSide;
        folquin.BalanceBrineSideDesup(jt, jb, jr, ro, cp, code, ti, tu, mv, q, rti, rtu, rm, pin, x, y, z,
                                      brineSide, refSide, lngErr, sErrMsg);
        return *this;
    }
};

// The name of the vapour inlet temperature in the refusals.
const char* const kVapourInlet = "vapour inlet temperature";

// The smallest approach of the stored check values the checks after the balance judge by.
float MinimumApproach(const DesupRunRequest& request) {
    return request.storedCheckValues.size() > 13 ? request.storedCheckValues[13] : 0;
}

// The refusal of a value the balance computed (the capacity x, the secondary-fluid value y, the
// refrigerant value z) that its box would not keep; "" when every box takes its value.
std::string ComputedBeyondItsBox(const BalanceCase& balance, const BalanceCall& answered,
                                 int16_t unitSystem) {
    static const char* const kRefComputed[] = {kVapourInlet, "vapour outlet temperature",
                                               "refrigerant mass flow"};
    std::string beyond;
    if (balance.capacity > 0)
        beyond = rating::ComputedValueRefusal(rating::BalancedQuantityName(0), answered.x,
                                              BrineValueBox_D(0, nullptr, {}).definition, unitSystem);
    if (beyond.empty() && balance.brineBox >= 2)
        beyond = rating::ComputedValueRefusal(rating::BalancedQuantityName(balance.brineBox), answered.y,
                                              BrineValueBox_D(balance.brineBox, nullptr, {}).definition,
                                              unitSystem);
    if (beyond.empty() && balance.refBox >= 2)
        beyond = rating::ComputedValueRefusal(kRefComputed[balance.refBox - 2], answered.z,
                                              RefValueBox_D(balance.refBox).definition, unitSystem);
    return beyond;
}

// The refrigerant gas's side of a failed balance, `asked` being the call as it was made and
// `answered` the call as it came back: equal vapour temperatures at both ends of the mass flow it
// computes, an inlet pressure or a typed vapour temperature beyond what the fluid library holds,
// and the vapour temperature it computes from a typed one that is held, found beyond the table.
rating::OtherBalanceSide GasSide(rating::BalanceFailure failure, const BalanceCase& balance,
                                 const DesupRunRequest& request, const frame::FolquinClient& folquin,
                                 const BalanceCall& asked, const BalanceCall& answered,
                                 const std::function<bool(int)>& filled) {
    const int16_t units = request.unitSystem;
    const rating::BalanceTemperature vapourIn{kVapourInlet, asked.rti, filled(kRefBox + 2)};
    const rating::BalanceTemperature vapourOut{"vapour outlet temperature", asked.rtu, filled(kRefBox + 3)};
    rating::OtherBalanceSide gas;
    gas.typed = [=, &request, &folquin]() -> std::string {
        if (balance.refBox == 4) {
            std::string equal = rating::EqualEndsRefusal(failure, "vapour", vapourIn, vapourOut,
                                                         "refrigerant mass flow", units);
            if (!equal.empty()) return equal;
        }
        std::string pressure = rating::InletPressureRefusal(
            failure, asked.pin, rating::VapourPressuresOf(folquin, asked.code), units);
        if (!pressure.empty()) return pressure;
        return rating::VapourRefusal(failure, vapourIn, vapourOut, request.inputs.sngDewTemp,
                                     rating::VapourOf(folquin, asked.code, asked.pin), units);
    };
    // The gas side fails only where the temperature it computes lies beyond the gas table's end.
    gas.computed = [=, &folquin]() -> std::string {
        if (balance.refBox != 2) return {};
        return rating::ComputedVapourRefusal(failure, vapourOut, kVapourInlet,
                                             rating::VapourOf(folquin, asked.code, asked.pin), units);
    };
    // The secondary fluid's side is balanced first and answers its end once it is found.
    gas.secondaryAnswered = answered.y != calc::kUnset;
    return gas;
}

}  // namespace

DesupRunVerdict CheckBeforeBalance_D(const DesupRunRequest& request, const automation::Object& module,
                                     const frame::ProductDatabase& db, const rating::NoticeSink& notify) {
    const DesupInputs& in = request.inputs;
    DesupRunVerdict v;
    v.values = in;
    if (const std::string refusal = condenser::ProductChoiceRefusal(request.modelCount, in);
        !refusal.empty()) {
        Say(notify, 0, refusal);
        return Stop(v);
    }
    // Without an inlet pressure there is no dew temperature to design for: the pressure is
    // asked for before anything is read.
    if (request.texts[kRefBox + 0].empty()) {
        Say(notify, 0, "You must enter the condensing pressure!");
        return Stop(v, kRefBox + 0);
    }
    // The dew temperature the window keeps, not its box's text: one design pressure whatever unit
    // system the dew is shown in.
    const float design = rating::GetDesignTemperature(in.sngDewTemp);
    int32_t lngErr = 0;
    std::string sErrMsg;
    v.p = condenser::GetAppPresRef(module, in.refrigerantCode, design, 1.0f, lngErr, sErrMsg, notify);
    if (lngErr != 0) return Stop(v);
    if (const condenser::ApprovalStop stop =
            condenser::ApprovalPressureStop(v.p, in.sSeries, request.sRefrigerant, in.rndMode);
        stop.show) {
        Say(notify, 0, stop.message);
        if (stop.stop) return Stop(v);
    }
    v.sngCheckValue.assign(kCheckSlots, 0.0f);
    std::string refusal;
    if (!condenser::AssignCheckValues_C(request.storedCheckValues, v.sngCheckValue, refusal)) {
        Say(notify, 1, refusal);
        return Stop(v);
    }
    condenser::DerateForSeaWater(request.sBrine, v.sngCheckValue);
    condenser::CheckHPVersion_C(db, v.sngCheckValue, in.sSeries, in.sngVaporTin, v.p, v.sApprovalVersion,
                                v.sApprovalMessage, notify);
    const InputCheckVerdict checked = CheckInputData_D(
        CheckData(request, v.sngCheckValue[condenser::check::kMaxVapourInlet], in.sngDewTemp, db, notify));
    if (!checked.foulingAdvice.empty()) Say(notify, 0, checked.foulingAdvice);
    if (!checked.ok) {
        Say(notify, 0, checked.message);
        return Stop(v, checked.focusBox);
    }
    return v;
}

DesupRunVerdict CalculateThermalBalance_D(const DesupRunRequest& request, const automation::Object& module,
                                          const rating::NoticeSink& notify) {
    const DesupInputs& in = request.inputs;
    DesupRunVerdict v;
    v.values = in;
    try {
        const frame::FolquinClient folquin(module);
        int32_t lngErr = 0;
        std::string sErrMsg;
        condenser::BalanceFluid fluid;
        if (!condenser::SelectBalanceFluid(folquin, in.tUserFluid, in.brineCode, in.sConcentration,
                                           kBrineSide, fluid, lngErr, sErrMsg, notify))
            return Stop(v);
        folquin.SetFluid_CAS(in.refrigerantCode, calc::kUnset, kRefSide, lngErr, sErrMsg);
        if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return Stop(v);

        auto filled = [&](int box) { return !request.texts[static_cast<size_t>(box)].empty(); };
        v.balance = BalanceCaseOf({filled(kBrineBox + 2), filled(kBrineBox + 3), filled(kBrineBox + 4)},
                                  {filled(kRefBox + 2), filled(kRefBox + 3), filled(kRefBox + 4)});
        auto known = [&](int box, float value) { return filled(box) ? value : calc::kUnset; };
        BalanceCall call;
        call.jt = v.balance.capacity;
        call.jb = v.balance.brineBox;
        call.jr = v.balance.refBox;
        call.ro = fluid.ro;
        call.cp = fluid.cp;
        call.code = fluid.code;
        call.q = known(kBrineBox + 0, in.sngCapacity);
        call.mv = known(kBrineBox + 2, in.sngBrineFlow);
        call.ti = known(kBrineBox + 3, in.sngBrineTin);
        call.tu = known(kBrineBox + 4, in.sngBrineTout);
        call.rti = known(kRefBox + 2, in.sngVaporTin);
        call.rtu = known(kRefBox + 3, in.sngVaporTout);
        call.rm = known(kRefBox + 4, in.sngRefMassFlow);
        call.pin = in.sngInletPressure;
        call.sErrMsg = sErrMsg;
        const BalanceCall asked = call;
        call.Run(folquin);
        lngErr = call.lngErr;
        sErrMsg = call.sErrMsg;
        // Either side's typed values, or an end computed from them, beyond what the library holds,
        // judged as every window judges a balance (the brine box computed is the option of the same
        // index in the other windows); else the module's error.
        const rating::BalanceFailure failure{lngErr, sErrMsg};
        const std::string refusal = rating::BalanceRefusal(
            failure, rating::BalanceCase(v.balance.brineBox), asked.ti, asked.tu, call.y,
            in.tUserFluid.boOK ? rating::FreezingPointAt{} : rating::SecondaryFluidOf(folquin),
            request.unitSystem, GasSide(failure, v.balance, request, folquin, asked, call, filled));
        if (!refusal.empty()) {
            Say(notify, 0, refusal);
            return Stop(v);
        }
        if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return Stop(v);
        const float x = call.x, y = call.y, z = call.z;
        DesupValues balanced = v.values;
        if (v.balance.capacity > 0) balanced.sngCapacity = x;
        float DesupValues::*const brineMembers[] = {&DesupValues::sngBrineFlow, &DesupValues::sngBrineTin,
                                                    &DesupValues::sngBrineTout};
        float DesupValues::*const refMembers[] = {&DesupValues::sngVaporTin, &DesupValues::sngVaporTout,
                                                  &DesupValues::sngRefMassFlow};
        if (v.balance.brineBox >= 2) balanced.*brineMembers[v.balance.brineBox - 2] = y;
        if (v.balance.refBox >= 2) balanced.*refMembers[v.balance.refBox - 2] = z;
        const std::string beyond = ComputedBeyondItsBox(v.balance, call, request.unitSystem);
        if (!beyond.empty()) {
            // The check of the balanced values that follows the balance names first what is wrong
            // with them (an outlet below the inlet gives a negative flow).
            const std::string ends =
                CheckBalanceInputData_D(balanced, MinimumApproach(request), request.unitSystem);
            Say(notify, 0, ends.empty() ? beyond : ends);
            return Stop(v);
        }
        v.values = balanced;
        return v;
    } catch (const std::exception& e) {
        SayRaised(notify, 1, e, "CalculateThermalBalance");
        return Stop(v);
    }
}

DesupRunVerdict CheckAfterBalance_D(const DesupRunRequest& request, DesupRunVerdict v,
                                    const BalanceCase& balanced, const frame::ProductDatabase& db,
                                    const rating::NoticeSink& notify) {
    const DesupInputs& in = request.inputs;
    // The version is decided on the vapour inlet the models are rated at: one the balance computed
    // is known only now (before the balance its box was empty, its kept value one of an earlier run).
    if (balanced.refBox == 2)
        condenser::CheckHPVersion_C(db, v.sngCheckValue, in.sSeries, in.sngVaporTin, v.p, v.sApprovalVersion,
                                    v.sApprovalMessage, notify);
    try {
        const std::string refusal = CheckBalanceInputData_D(in, MinimumApproach(request), request.unitSystem);
        if (!refusal.empty()) {
            Say(notify, 0, refusal);
            return Stop(v);
        }
    } catch (const std::exception& e) {
        SayRaised(notify, 0, e, "CheckBalanceInputData");
        return Stop(v);
    }
    const bool noConflict =
        condenser::CheckVersionConflict_C(db, v.sngCheckValue, in.sSeries, in.sngBrineTout, v.p,
                                          v.sApprovalVersion, v.sApprovalMessage, notify);
    // The temperature case of a series not approved names the refrigerant as the pressure case does.
    std::string message = v.sApprovalMessage;
    if (noConflict && v.sApprovalVersion == "N/A" && message == kNotApprovedTemperature) message += " with ";
    if (const condenser::ApprovalStop stop = condenser::VersionConflictStop(
            noConflict, v.sApprovalVersion, message, request.sRefrigerant, in.rndMode);
        stop.show) {
        Say(notify, 0, stop.message);
        if (stop.stop) return Stop(v);
    }
    return v;
}

DewTemperature UpdateDewTemperature_D(const automation::Object& module, float refrigerantCode,
                                      std::optional<float> pressure, int16_t unitSystem,
                                      const rating::NoticeSink& notify) {
    DewTemperature t;
    int32_t lngErr = 0;
    std::string sErrMsg;
    const frame::FolquinClient folquin(module);
    folquin.SetFluid_CAS(refrigerantCode, calc::kUnset, kRefSide, lngErr, sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return t;
    if (!pressure) {
        t.outcome = DewTemperature::NoPressure;
        return t;
    }
    float dew = 0;
    folquin.CalculateTPref(calc::kUnset, *pressure, 1.0f, dew, lngErr, sErrMsg);
    // A pressure beyond the refrigerant's tables: refused with the pressure at which they end, as
    // the balance refuses it, not with the library's error.
    constexpr int16_t kPressureArg = 1;
    const std::string refusal =
        rating::InletPressureRefusal(rating::QueryFailure(lngErr, sErrMsg, {kPressureArg}), *pressure,
                                     rating::VapourPressuresOf(folquin, refrigerantCode), unitSystem);
    if (!refusal.empty()) {
        Say(notify, 0, refusal);
        return t;
    }
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return t;
    t.outcome = DewTemperature::Computed;
    t.value = dew;
    return t;
}

}  // namespace desuperheater
