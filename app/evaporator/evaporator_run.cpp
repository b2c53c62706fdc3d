/*
 * Rates the chosen models of a series one after another and prepares the list of results.
 * RunEvaporatorSeries sets up what the models share: thermal inputs, model records, reference
 * factor, and the pressure version chosen from the design pressure. It then passes each record to
 * RateModelRecord, which completes the inputs, calls the calculation module and stores a result.
 * ModelLoopState carries the slot arrays, the pressure choice and the records from one model to
 * the next, so the shared steps must come before the loop. Module errors travel in lngErr and
 * sErrMsg, and exceptions end the run in its catch block.
 */
#include "evaporator/evaporator_run.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/rounding.h"
#include "basic/run_error.h"
#include "calc/status.h"
#include "database/record_fields.h"
#include "evaporator/corrective_factors_e.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/input_assembly_e.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/rating_call.h"
#include "evaporator/rating_slots.h"
#include "evaporator/result_record_e.h"
#include "evaporator/series_rules.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/warning_texts.h"
#include "rating/call_status.h"
#include "rating/result_status.h"
#include "rating/series_run.h"

namespace evaporator {

namespace {

namespace bounds = slot::bounds;
namespace slot_in = slot::in;
namespace slot_cv = slot::cv;

constexpr float kLowestEvapDesignT = 45.0f;
constexpr float kLowestHPDesignT = 55.0f;
// A quality of 1 is saturated vapour, so the pressure asked for is the one at the dew point.
constexpr float kDewQuality = 1.0f;
constexpr float kCarbonSteelHole = 0.0102f;  // m, baffle hole of "CS" tubes

std::string SpecialApproval(const std::string& refrigerant) {
    return "This series requires special approval with " + refrigerant + "!" +
           " Please, contact HALVORN for checking the approval limits in the required Application "
           "conditions!";
}

// SELBAR series count the refrigerant volume per circuit.
float PedVolumeDivisor(const std::string& series, const std::string& circuits) {
    // For "SELBAR3" with "2" circuits the divisor is 2; a series not named here gets 1, whatever
    // its circuits.
    const std::string s = UpperSeries(series);
    if (s == "SELBAR2" || s == "SELBAR3" || s == "SELBAR-E")
        return basic::ToSingle(basic::ToDouble(circuits));
    return 1.0f;
}

}  // namespace

// Keeps the design pressure from being taken at a low operating temperature. An evaporator with a
// dew temperature of 5 gets 45, a heat pump at 50 gets 55, and one at 60 keeps 60.
float GetDesignTemperature(float sngTdew, bool boEvaporator) {
    const float lowest = boEvaporator ? kLowestEvapDesignT : kLowestHPDesignT;
    return sngTdew > lowest ? sngTdew : lowest;
}

// Selects the refrigerant in the module and gives the code and concentration used back to the
// caller. Failures are only left in lngErr and sErrMsg, so the caller must check them before
// asking for properties.
void SetRefrigerant(const automation::Object& module, float refrigerantCode, int32_t& code,
                    float& concentration, int32_t& lngErr, std::string& sErrMsg) {
    code = basic::CLng(refrigerantCode);
    concentration = calc::kUnset;
    // Logged before the module call, so the code is on record even when that call fails.
    frame::WriteLog("SetRefrigerant",
                    "Code=" + std::to_string(code) + "_Conc=" + basic::SingleText(concentration));
    int16_t side = kRefSide;
    frame::MeridelClient(module).SetFluid_CAS(code, concentration, side, lngErr, sErrMsg);
}

// Empty when selecting the refrigerant or calculating the pressure failed. A negative pressure is
// still an answer, which RunEvaporatorSeries treats as a case of its own.
std::optional<float> GetAppPresRef(const automation::Object& module, float refrigerantCode, float temperature,
                                   float quality, int32_t& lngErr, std::string& sErrMsg) {
    int32_t code = 0;
    float concentration = 0;
    // The refrigerant has to be selected first, as CalculateTPref is given no refrigerant code.
    SetRefrigerant(module, refrigerantCode, code, concentration, lngErr, sErrMsg);
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return std::nullopt;
    float value = calc::kUnset;
    frame::MeridelClient(module).CalculateTPref(temperature, calc::kUnset, quality, value, lngErr, sErrMsg);
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return std::nullopt;
    return value;
}

// Answers the inlet quality, or nothing for a heat pump or after a failure; lngErr tells these two
// apart. A quality above the suggested maximum is only pointed out and still returned.
std::optional<float> CheckInletQuality(const automation::Object& module, bool boEvaporator,
                                       int32_t refrigerantCode, float tdew, float tc, float dtsubc,
                                       int32_t& lngErr, std::string& sErrMsg,
                                       const rating::NoticeSink& sink) {
    if (!boEvaporator) return std::nullopt;
    try {
        // Codes 1007 and 1001 have the lower maximum. A quality of 0.35 brings the notice for them
        // but not for other refrigerants; a quality equal to the limit brings none.
        const float limit = refrigerantCode == 1007 || refrigerantCode == 1001 ? 0.3f : 0.4f;
        float poly = 0;
        float xi = 0;
        int32_t code = refrigerantCode;
        frame::MeridelClient(module).CalculateInletQuality(tdew, tc, dtsubc, poly, code, xi, lngErr, sErrMsg);
        // The module's error stays in lngErr and sErrMsg for the caller; no notice is sent here.
        if (lngErr != 0) return std::nullopt;
        // An inlet quality that "0.00" shows as the limit gets the decimals that tell them apart; one
        // above 1 is no mixture, refused by the caller.
        if (xi > limit && xi <= 1 && sink)
            sink({0,
                  "The inlet quality (" + frame::TextsApart(xi, limit, "0.00")[0] +
                      ") is higher than the maximum suggested " + "value (" + basic::SingleText(limit) +
                      "). The uncertainty of the results can be high! Try to increase " +
                      "the condenser subcooling or to decrease the condensing temperature.",
                  "Warning!",
                  {}});
        return xi;
    } catch (const std::exception& e) {
        // The exception ends here and is passed on through the error arguments, so callers need to
        // test only those.
        rating::KeepCaughtError(e, 0, "CheckInletQuality", lngErr, sErrMsg, sink);
        return std::nullopt;
    }
}

// Rates the current record of rs. Skipped leaves the records and the index as they were, Stop asks
// the caller to end the whole run, and Rated means that state.records holds a new result at
// state.index.
ModelOutcome RateModelRecord(const EvaporatorInputs& in, const automation::Object& module,
                             const frame::ProductDatabase& db, const frame::RecordSet& rs,
                             ModelLoopState& state, const EvaporatorRunHooks& hooks) {
    auto notify = [&](int16_t style, const std::string& text) {
        if (hooks.notify) hooks.notify({style, text, "Warning!", {}});
    };
    using frame::Field;
    // Fresh for each model, so an error of one exchanger does not reach the next.
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Compares this model with the pressure and version that the run settled on its first record;
    // a model that does not fit is left out and the series goes on.
    if (!CheckPressureVersion_E(static_cast<float>(Field(rs, "PSMAX")),
                                static_cast<float>(Field(rs, "PSMAXHP")), state.sngPSChosen, state.sngPRef,
                                in.sSeries, in.sRefrigerant, state.sVersion, in.rndMode, hooks.notify))
        return ModelOutcome::Skipped;
    std::string passesMessage;
    // A mismatch is only reported; the model is rated all the same.
    if (!CheckCircuitsPasses(in.sSeries, static_cast<float>(Field(rs, "DEXT")), in.sNC, in.sNPref,
                             passesMessage))
        notify(0, passesMessage);
    // A pass count missing in either field also leaves the model out, without a notice.
    if (in.flowIndex == 1) {
        // Co-current flow only through models with as many refrigerant as secondary-fluid passes.
        if (frame::FieldIsNull(rs, "NPRef") || frame::FieldIsNull(rs, "NPBRINE") ||
            Field(rs, "NPRef") != Field(rs, "NPBRINE"))
            return ModelOutcome::Skipped;
    }
    std::vector<float>& sngIN = state.sngIN;
    std::vector<float>& cv = state.sngCheckValue;
    AssignInputData(in, rs, sngIN, lngErr, sErrMsg, hooks.notify);
    // Set after AssignInputData, so that the fixed hole has the last word over what the record
    // supplied.
    if (in.sTubeMaterial == "CS") sngIN[slot_in::kDHole] = kCarbonSteelHole;
    // Inputs that were only partly assigned are not rated.
    if (lngErr != 0) return ModelOutcome::Skipped;
    const int32_t refCode = basic::CLng(sngIN[slot_in::kRefrigerantCode]);
    // The choice was copied from corrIndex before the loop; with 0 no factor is looked up for the
    // model.
    if (cv[slot_cv::kCorrectionChoice] > 0) {
        float commFactor = 1.0f;
        // The capacity and pressure-drop factors go straight into the input slots; the commercial
        // one is kept apart, because the choice decides whether it counts. False ends the series,
        // not just this model.
        if (!AssignCorrectiveFactors_E(db, in.sSeries, frame::FieldText(rs, "Model"),
                                       static_cast<float>(Field(rs, "CorrDPBRINE")), in.boEvaporator, refCode,
                                       sngIN[slot_in::kCapacityFactor], sngIN[slot_in::kBrineDpFactor],
                                       commFactor, in.lngCorrRefCode, hooks.notify))
            return ModelOutcome::Stop;
        // Choice 2 drops the commercial factor. With a Factor of 0.95 and a Comm_CF of 0.9, choice
        // 1 gives 0.855 and choice 2 gives 0.95.
        if (cv[slot_cv::kCorrectionChoice] == 2) commFactor = 1.0f;
        sngIN[slot_in::kCapacityFactor] = sngIN[slot_in::kCapacityFactor] * commFactor;
    }
    AssignMaxBrineFlow_E(in.boEvaporator, rs, cv, sngIN[slot_in::kBrineCode], in.sngBrineDensity);

    // Called when the slots are complete, so the hook sees what the module is about to get.
    if (hooks.beforeRating) hooks.beforeRating(sngIN, cv);
    CallRating(module, in.boEvaporator, sngIN, cv, state.sngOUT, lngErr, sErrMsg);
    if (hooks.afterRating) hooks.afterRating();
    // Set once the module has been called, even if it reported an error; that error goes into the
    // saved record and the outcome is still Rated.
    state.calculated = true;
    frame::RemoveDuplicateItems(sErrMsg);
    // Advanced before saving, as the index names the new record's place. SaveResultNEW_E must
    // leave an element there, since the lines below refer to it.
    ++state.index;
    SaveResultNEW_E(in.boEvaporator, state.sVersion, rs, state.index, state.sngOUT, state.sngLTLimit,
                    in.sSeries, lngErr, sErrMsg, state.records, in.customerCodes, in.productsVersion);
    frame::tResultRecord& record = state.records[static_cast<size_t>(state.index)];
    record.sNC = in.sNC;
    // The category follows from the pressure chosen for the whole series and this model's volume,
    // divided per circuit where the series requires it.
    record.sPEDCategory = frame::GetPEDcategory(Field(rs, "VREF"), sngIN[slot_in::kRefrigerantCode],
                                                state.sngPSChosen, PedVolumeDivisor(in.sSeries, in.sNC));
    return ModelOutcome::Rated;
}

EvaporatorRunResult RunEvaporatorSeries(const EvaporatorInputs& in, const automation::Object& module,
                                        const frame::ProductDatabase& db, const EvaporatorRunHooks& hooks) {
    EvaporatorRunResult out;
    const frame::ReadScope reads(db);  // one read transaction for the run's queries
    auto notify = [&](int16_t style, const std::string& text) {
        if (hooks.notify) hooks.notify({style, text, "Warning!", {}});
    };
    ModelLoopState state;
    state.sngCheckValue = in.sngCheckValue;
    // Slots are addressed by number up to the bound, hence the + 1. A shorter input list is filled
    // up with zeros and a longer one is kept.
    state.sngCheckValue.resize(std::max<size_t>(state.sngCheckValue.size(), bounds::kCheckValue + 1), 0.0f);
    // A slot that no assignment reaches goes to the module as unset rather than as 0, which could
    // pass for an entered value.
    state.sngIN.assign(bounds::kIn + 1, calc::kUnset);
    state.sngOUT.assign(bounds::kOut + 1, calc::kUnset);
    if (in.boEvaporator) state.sngLTLimit = state.sngCheckValue[slot_cv::kLTWallTemperature];
    // Every way out after this point goes through here, so records rated before a failure still
    // reach the caller. The records are moved out of state, which must not be used for them
    // afterwards.
    auto finish = [&](bool failed) {
        out.failed = failed;
        out.records = std::move(state.records);
        out.calculated = state.calculated;
        out.sVersion = state.sVersion;
        return out;
    };
    try {
        // "%" is the query's wildcard, so index 0 rates every model that fits the other choices.
        const std::string modelFilter = in.modelIndex == 0 ? "%" : in.sModel;
        const int16_t application = ApplicationIndex(in.boEvaporator);
        std::vector<float>& sngIN = state.sngIN;
        std::vector<float>& cv = state.sngCheckValue;
        // Starts at 0 for the first rating; the loop sets it to 1 after a model has been rated.
        sngIN[slot_in::kReuseProperties] = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        AssignThermalInputData(in, sngIN, lngErr, sErrMsg, hooks.notify);
        if (lngErr != 0) return finish(true);  // never rate on half-filled inputs
        // Must be set before the tests below and in RateModelRecord, which read the choice from
        // this slot and not from the inputs.
        cv[slot_cv::kCorrectionChoice] = static_cast<float>(in.corrIndex);
        if (cv[slot_cv::kCorrectionChoice] > 0)
            AssignSeriesRefFactor_E(in.boEvaporator, UpperSeries(in.sSeries), basic::CLng(in.refrigerantCode),
                                    sngIN[slot_in::kRefrigerantCorrection]);
        std::string queryCircuits, passesMessage;
        // Supplies the circuits text for the model query, which may differ from the user's choice.
        // An unsuitable pass count is only reported.
        if (!CheckSeriesPasses(in.sSeries, in.sNC, queryCircuits, in.sNPref, passesMessage, hooks.notify))
            notify(0, passesMessage);
        frame::RecordSet rs;
        if (!GetModelData_E(db, in.sSeries, modelFilter, queryCircuits, in.sTubeMaterial, application, rs,
                            hooks.notify))
            return finish(true);
        // Looked up once, as the factor is the same for all models; a failure ends the run before
        // anything is rated.
        if (cv[slot_cv::kCorrectionChoice] > 0 &&
            !AssignRefCorrectiveFactors_E(db, in.boEvaporator, basic::CLng(sngIN[slot_in::kRefrigerantCode]),
                                          sngIN[slot_in::kReferenceRefrigerantFactor], in.lngRefFactorCode,
                                          hooks.notify))
            return finish(true);
        // When the circuits text from CheckSeriesPasses finds nothing, the user's own number is
        // tried before the run gives up.
        if (rs.bof()) {
            if (!GetModelData_E(db, in.sSeries, modelFilter, in.sNC, in.sTubeMaterial, application, rs,
                                hooks.notify))
                return finish(true);
            if (rs.bof()) {
                if (hooks.notify)
                    hooks.notify({1, "No model has been found: check your input data", "Warning!", {}});
                return finish(true);
            }
        }
        // The pressure version is chosen below from the first record's fields, so the cursor has
        // to stand there.
        rs.moveFirst();
        if (!in.boEvaporator && in.sRefrigerant == "R32") {
            notify(0, SpecialApproval(in.sRefrigerant));
            // Outside the R&D mode the approval notice ends the run; in that mode it is only a
            // warning.
            if (!in.rndMode) return finish(true);
            notify(0, SpecialApproval(in.sRefrigerant));  // the design temperature's own notice
        }
        const float designT = GetDesignTemperature(sngIN[slot_in::kTdew], in.boEvaporator);
        const std::optional<float> p =
            GetAppPresRef(module, in.refrigerantCode, designT, kDewQuality, lngErr, sErrMsg);
        if (!p) return finish(true);  // never the standard version on a failed query
        state.sngPRef = *p;
        // The module answered without an error but with a negative pressure. The R&D mode goes on
        // with it; otherwise the run ends here.
        if (state.sngPRef < 0) {
            notify(0, "Please, contact HALVORN for checking the approval limits of the series " + in.sSeries +
                          " with " + in.sRefrigerant + " in the required Application conditions!");
            if (!in.rndMode) return finish(true);
        }
        // Settles the pressure and version in state from the first record; RateModelRecord then
        // holds every model against them.
        if (!SelectPressureVersion_E(static_cast<float>(frame::Field(rs, "PSMAX")),
                                     static_cast<float>(frame::Field(rs, "PSMAXHP")), state.sngPSChosen,
                                     state.sngPRef, in.sSeries, in.sRefrigerant, state.sVersion, in.rndMode,
                                     hooks.notify))
            return finish(true);

        for (; !rs.eof(); rs.moveNext()) {
            // Reported before the model is checked, so models that are then skipped show up in the
            // progress too.
            if (hooks.progress) hooks.progress(frame::FieldText(rs, "Model"));
            const ModelOutcome outcome = RateModelRecord(in, module, db, rs, state, hooks);
            // The run counts as failed, but the models rated so far are handed over.
            if (outcome == ModelOutcome::Stop) return finish(true);
            if (outcome != ModelOutcome::Rated) continue;
            const frame::tResultRecord& record = state.records[static_cast<size_t>(state.index)];
            // Ends only the loop, not the run: the results gathered so far are still prepared and
            // listed.
            if (rating::EndsModelLoop(record, 0, hooks.notify)) break;
            // Reached only after a rated model, so skipped models at the start leave the flag at 0
            // and the first real rating still runs without reuse. sngIN refers to the array in
            // state, so the next call sees the change.
            if (sngIN[slot_in::kReuseProperties] == 0) sngIN[slot_in::kReuseProperties] = 1;
        }
        // The list is judged by the deviation within the evaporator margins and sorted by the
        // calculated capacity.
        rating::RatedListRules rules;
        rules.marginMin = kEvapMarginMin;
        rules.marginMax = kEvapMarginMax;
        rules.marginSlot = slot::out::kDeviation;
        rules.sortSlot = slot::out::kCalculatedQ;
        rules.rndMode = in.rndMode;
        if (state.records.empty()) state.records.resize(1);  // the empty record of a cleared list
        // Has to come before finish, which moves the records out of state.
        out.listed = rating::PrepareRatedList(state.records, rules, hooks.notify);
        return finish(false);
    } catch (const std::exception& e) {
        // Called for its effect on out alone: it saves the records gathered before the exception,
        // and EndFailedRun then completes the same result.
        finish(true);
        rating::EndFailedRun(out, e, hooks.notify);
        return out;
    }
}

}  // namespace evaporator
