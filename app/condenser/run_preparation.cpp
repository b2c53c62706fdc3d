/*
 * Carries a condenser run from the entered values to the point where models can be rated.
 * CheckBeforeBalance, BalanceSecondaryFluid and CheckAfterBalance are meant to run in that order,
 * each reading a constant request and returning a verdict; the caller has to carry settled values
 * into the next request. The module object is shared state: it keeps the fluid selected last, so a
 * step that asks for refrigerant properties depends on an earlier selection. A refusal is reported
 * through the notice sink before the step returns.
 */
#include "condenser/run_preparation.h"

#include <QString>
#include <cmath>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "condenser/approval_stops.h"
#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/input_checks.h"
#include "condenser/kept_values.h"
#include "condenser/model_inputs.h"
#include "condenser/run_steps.h"
#include "frame/message.h"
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

namespace condenser {

namespace {

constexpr int16_t kRefSide = 1;
constexpr int16_t kBrineSide = 2;

std::string Upper(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

void Say(const rating::NoticeSink& notify, int16_t style, const std::string& text) {
    notify({style, text, "Warning!", {}});
}

// Starts a verdict from the request's own check values and version, so a step that stops early
// still returns usable ones. The pressure p is not among them and stays 0 until a step sets it.
RunVerdict Settled(const RunRequest& request) {
    RunVerdict v;
    v.sngCheckValue = request.inputs.sngCheckValue;
    v.sVersion = request.inputs.sVersion;
    v.sVersionMsg = request.sVersionMsg;
    return v;
}

// Changes only the outcome and the focus, so what the step has settled so far goes back with the
// refusal. The default of -1 names no box.
RunVerdict& Stop(RunVerdict& v, int focusBox = -1) {
    v.ok = false;
    v.focusBox = focusBox;
    return v;
}

}  // namespace

void SelectRefrigerant(const automation::Object& module, float refrigerantCode, int32_t& lngErr,
                       std::string& sErrMsg) {
    // The inputs keep the code as a float, while the module call takes a whole number.
    const int32_t code = basic::CLng(refrigerantCode);
    const float concentration = calc::kUnset;
    frame::WriteLog("SetRefrigerant",
                    "Code=" + std::to_string(code) + "_Conc=" + basic::SingleText(concentration));
    frame::FolquinClient(module).SetFluid_CAS(code, concentration, kRefSide, lngErr, sErrMsg);
}

// Leaves the refrigerant selected in the module, which CheckBeforeBalance relies on later when it
// asks for the condensing states.
float GetAppPresRef(const automation::Object& module, float refrigerantCode, float temperature, float quality,
                    int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& notify) {
    SelectRefrigerant(module, refrigerantCode, lngErr, sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return calc::kUnset;
    float value = 0;
    frame::FolquinClient(module).CalculateTPref(temperature, calc::kUnset, quality, value, lngErr, sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return calc::kUnset;
    return value;
}

MeanTemperatures CalculateMeanTemperatures(const automation::Object& module, float refrigerantCode,
                                           std::optional<float> dew, const rating::NoticeSink& notify) {
    // The outcome starts as Failed, so the early returns after a module error need not set it.
    MeanTemperatures t;
    int32_t lngErr = 0;
    std::string sErrMsg;
    SelectRefrigerant(module, refrigerantCode, lngErr, sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) {
        frame::WriteLog("UpdateTmean", std::to_string(lngErr) + "_" + sErrMsg);
        return t;
    }
    // Tested only after the selection, so a module error takes precedence: an empty dew box with a
    // failing refrigerant gives Failed, not NoDew.
    if (!dew) {
        t.outcome = MeanTemperatures::NoDew;
        return t;
    }
    float tdew = *dew;
    float pcond = calc::kUnset;
    float mean = 0, bubble = 0;
    frame::FolquinClient(module).CalculateMeanCondensingTemperature(tdew, pcond, mean, bubble, lngErr,
                                                                    sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return t;
    t.outcome = MeanTemperatures::Computed;
    t.bubble = bubble;
    t.mean = mean;
    return t;
}

RunVerdict CheckEnteredValues(const RunRequest& request, const frame::ProductDatabase& db,
                              float maxVapourInlet, float maxVapourInletSecond,
                              const rating::NoticeSink& notify) {
    const CondenserInputs& in = request.inputs;
    InputCheckData d;
    d.brineCode = in.brineCode;
    // Passed as a function, so the database is asked only if the checks call for the answer.
    d.isMarineSeries = [&] { return IsMarineSeries(db, in.sSeries, in.sCfgCode, notify); };
    // Only whether a box holds text counts here; the values judged below are the kept ones.
    for (size_t box = 0; box < request.texts.size(); ++box) d.filled[box] = !request.texts[box].empty();
    d.required = request.required;
    d.brineFouling = in.sngBrineFouling;
    d.vapourInlet = in.sngRefTin;
    d.dewTemperature = in.sngTdew;
    d.subcooling = in.sngSubcooling;
    const auto& cv = request.storedCheckValues;
    // A stored list of fewer than six entries gives a minimum fouling of 0 instead of a read past
    // its end.
    d.minimumFouling = cv.size() > 5 ? cv[5] : 0;
    d.maxVapourInlet = maxVapourInlet;
    d.maxVapourInletSecond = maxVapourInletSecond;
    d.unitSystem = request.unitSystem;
    const InputCheckVerdict checked = CheckInputData(d);
    // Advice alone does not stop the run: it is shown even when the checks pass, and ahead of any
    // refusal.
    if (!checked.foulingAdvice.empty()) Say(notify, 0, checked.foulingAdvice);
    RunVerdict v = Settled(request);
    if (checked.ok) return v;
    Say(notify, 0, checked.message);
    return Stop(v, checked.focusBox);
}

RunVerdict CheckBeforeBalance(const RunRequest& request, const automation::Object& module,
                              const frame::ProductDatabase& db, const rating::NoticeSink& notify) {
    const CondenserInputs& in = request.inputs;
    const bool rnd = in.rndMode;
    RunVerdict v = Settled(request);
    if (const std::string refusal = ProductChoiceRefusal(request.modelCount, in); !refusal.empty()) {
        Say(notify, 0, refusal);
        return Stop(v);
    }
    // Both names are compared without regard to case. In rndMode the message still appears, but
    // the run goes on.
    if (Upper(in.sSeries) == "LUMAR" && Upper(in.sRefrigerant) != "R134A") {
        Say(notify, 0,
            "The selected series is optimized for R134a: use another series with " + in.sRefrigerant + " !");
        if (!rnd) return Stop(v);
    }
    // An empty dew box is missing input: refused by the completeness check with its message and
    // the focus on the first empty box, not as a failed reading of the design temperature.
    if (request.texts[kRefBox + 1].empty()) {
        // The vapour limits are given as 0 because the check values that hold them are filled only
        // further down. If this check finds nothing to refuse, the run simply continues.
        const RunVerdict missing = CheckEnteredValues(request, db, 0, 0, notify);
        if (!missing.ok) return missing;
    }
    // The dew temperature the window keeps, not its box's text: one design pressure whatever unit
    // system the dew is shown in.
    const float design = rating::GetDesignTemperature(in.sngTdew);
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Quality 1 asks for the pressure of saturated vapour at the design temperature. The version
    // check below needs this pressure, and the caller hands it on to CheckAfterBalance.
    v.p = GetAppPresRef(module, in.refrigerantCode, design, 1.0f, lngErr, sErrMsg, notify);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return Stop(v);
    // Showing and stopping are separate answers: a message may appear while the run continues.
    if (const ApprovalStop stop = ApprovalPressureStop(v.p, in.sSeries, in.sRefrigerant, rnd); stop.show) {
        Say(notify, 0, stop.message);
        if (stop.stop) return Stop(v);
    }
    // Replaces the copy taken from the request with zeros at the full slot count, so no value of
    // an earlier run survives in a slot that the next call does not write.
    v.sngCheckValue.assign(check::kCondenserSlots, 0.0f);
    std::string refusal;
    if (!AssignCheckValues_C(request.storedCheckValues, v.sngCheckValue, refusal)) {
        Say(notify, 1, refusal);
        return Stop(v);
    }
    // This call and the derating work on the array just filled, so both must follow
    // AssignCheckValues_C and precede the limits read from it below.
    CheckHPVersion_C(db, v.sngCheckValue, in.sSeries, in.sngRefTin, v.p, v.sVersion, v.sVersionMsg, notify);
    DerateForSeaWater(request.sBrine, v.sngCheckValue);
    if (!request.resultTicked) {
        Say(notify, 0,
            "Nothing to calculate. Please check that the \"Find Tdew to get the entered capacity\" check-box "
            "is ticked!");
        return Stop(v);
    }
    // Now with the run's real vapour-inlet limits, unlike the call for an empty dew box.
    RunVerdict entered =
        CheckEnteredValues(request, db, v.sngCheckValue[check::kMaxVapourInlet], v.sngCheckValue[21], notify);
    // Only the focus box is taken over. The verdict of CheckEnteredValues is built from the
    // request and would lose the pressure, check values and version settled above.
    if (!entered.ok) return Stop(v, entered.focusBox);
    // The refrigerant's states as every model's rating asks them (the refrigerant is selected).
    const frame::FolquinClient folquin(module);
    const rating::CondensingRefusalText beyond = rating::CondensingRefusal(
        {in.sngTdew, in.sngRefTin},
        rating::CondensingStatesOf(folquin, in.sngSubcooling, v.sngCheckValue[check::kDesignPressure]),
        request.unitSystem);
    if (!beyond.text.empty()) {
        Say(notify, 0, beyond.text);
        // The dew box follows the vapour-inlet box, so the added 1 moves the focus to it when the
        // dew temperature is at fault.
        return Stop(v, kRefBox + (beyond.dew ? 1 : 0));
    }
    return v;
}

RunVerdict BalanceSecondaryFluid(const RunRequest& request, const automation::Object& module,
                                 const rating::NoticeSink& notify) {
    const CondenserInputs& in = request.inputs;
    RunVerdict v = Settled(request);
    // An exception anywhere in the balance becomes a notice and a stop, so it does not reach the
    // caller.
    try {
        int32_t lngErr = 0;
        std::string sErrMsg;
        const frame::FolquinClient folquin(module);
        BalanceFluid fluid;
        if (!SelectBalanceFluid(folquin, in.tOtherFluid, in.brineCode, request.texts[kBrineBox + 1],
                                kBrineSide, fluid, lngErr, sErrMsg, notify))
            return Stop(v);
        const int option = request.selectedOption;
        // The selected option decides which quantity is the unknown; the kept temperatures, flow
        // and capacity supply the rest.
        rating::BalanceArguments a = rating::BalanceArgumentsFor(option, in.sngBrineTin, in.sngBrineTout,
                                                                 in.sngBrineFlow, in.sngCapacity);
        int16_t& iCase = a.iCase;
        int16_t brineSide = kBrineSide;
        const float result = static_cast<float>(folquin.BalanceBrineSide(
            iCase, fluid.ro, fluid.cp, fluid.code, a.ti, a.tu, a.mv, a.q, brineSide, lngErr, sErrMsg));
        // Asked before the general error display, so a refusal that names the cause replaces the
        // module's plain error. A fluid from tOtherFluid gets an empty freezing-point function,
        // because the module's own applies to its listed fluids.
        const std::string refusal = rating::BalanceRefusal(
            {lngErr, sErrMsg}, iCase, a.ti, a.tu, result,
            in.tOtherFluid.boOK ? rating::FreezingPointAt{} : rating::SecondaryFluidOf(folquin),
            request.unitSystem);
        if (!refusal.empty()) {
            Say(notify, 0, refusal);
            return Stop(v);
        }
        if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return Stop(v);
        // Only cases 1 to 4 yield a computed quantity. For any other case the verdict keeps
        // balancedOption at -1, which tells the caller that there is no value to take over.
        if (iCase >= 1 && iCase <= 4) {
            const std::string beyond = rating::ComputedValueRefusal(
                rating::BalancedQuantityName(option), result,
                BrineValueBox(option, nullptr, request.storedCheckValues).definition, request.unitSystem);
            if (!beyond.empty()) {
                // The check of the balanced temperatures that follows the balance names first what is
                // wrong with them (an outlet below the inlet gives a negative flow).
                const std::string ends = CheckBalanceInputData(
                    option == 3 ? result : in.sngBrineTin, option == 4 ? result : in.sngBrineTout, in.sngTdew,
                    in.flowIndex == 0, request.unitSystem);
                Say(notify, 0, ends.empty() ? beyond : ends);
                return Stop(v);
            }
            // The request is constant, so the value leaves only through the verdict. The caller
            // must enter it in the inputs before CheckAfterBalance, which reads the temperatures
            // from there.
            v.balancedOption = option;
            v.balancedValue = result;
        }
        return v;
    } catch (const std::exception&) {
        const basic::ErrorInfo info = basic::currentErrorInfo();
        notify({1, rating::ErrorText(info.number, info.description), "Warning!", "CalculateThermalBalance"});
        return Stop(v);
    }
}

RunVerdict CheckAfterBalance(const RunRequest& request, float p, const automation::Object& module,
                             const frame::ProductDatabase& db, const rating::NoticeSink& notify) {
    const CondenserInputs& in = request.inputs;
    // The check values and version used below are those in the request, not those of an earlier
    // verdict, so the caller must have stored them there.
    RunVerdict v = Settled(request);
    v.p = p;
    // Only this check turns an exception into a notice; one raised further down leaves the
    // function.
    try {
        const std::string refusal = CheckBalanceInputData(in.sngBrineTin, in.sngBrineTout, in.sngTdew,
                                                          in.flowIndex == 0, request.unitSystem);
        if (!refusal.empty()) {
            Say(notify, 0, refusal);
            return Stop(v);
        }
    } catch (const std::exception&) {
        const basic::ErrorInfo info = basic::currentErrorInfo();
        notify({0, rating::ErrorText(info.number, info.description), "Warning!", "CheckBalanceInputData"});
        return Stop(v);
    }
    int32_t lngErr = 0;
    std::string sErrMsg;
    // The balance may have worked with the secondary fluid in the module since the refrigerant was
    // last selected, so it is selected again before the version check.
    SelectRefrigerant(module, in.refrigerantCode, lngErr, sErrMsg);
    if (rating::CalcErrorShown(lngErr, sErrMsg, notify)) return Stop(v);
    // True means no conflict. The version and its message are handed on from the verdict
    // afterwards, so the stop decision and the caller both see them as this call leaves them.
    const bool noConflict = CheckVersionConflict_C(db, v.sngCheckValue, in.sSeries, in.sngBrineTout, p,
                                                   v.sVersion, v.sVersionMsg, notify);
    const ApprovalStop stop =
        VersionConflictStop(noConflict, v.sVersion, v.sVersionMsg, in.sRefrigerant, in.rndMode);
    if (stop.show) Say(notify, 0, stop.message);
    // Tested apart from show, so a stop without a message still ends the run.
    if (stop.stop) return Stop(v);
    return v;
}

}  // namespace condenser
