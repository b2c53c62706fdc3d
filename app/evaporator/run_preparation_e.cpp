#include "evaporator/run_preparation_e.h"

#include "basic/run_error.h"
#include "calc/inlet_quality.h"
#include "calc/status.h"
#include "evaporator/corrective_factors_e.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/input_assembly_e.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/series_rules.h"
#include "evaporator/value_box_table.h"
#include "frame/message.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/fluid_limit_refusal.h"
#include "rating/fluid_probes.h"

namespace evaporator {

namespace {

constexpr size_t kCheckValueSlots = 26;  // sngCheckValue 0 to 25
// The positions of the dew and the liquid temperatures among the arguments of the module's
// CalculateInletQuality and CalculateMeanRefTemperature, which name one beyond the tables.
constexpr int16_t kInletQualityDewArg = 0, kInletQualityLiquidArg = 1, kMeanRefDewArg = 1,
                  kMeanRefLiquidArg = 8;
// The maximum pressure the heat-pump rating hands to its refrigerant record (Pa): only the dew
// temperature there depends on it, which the record leaves unset where the library holds none.
constexpr float kHeatPumpMaxPressure = 100000;

// Shows the window's refusal of typed refrigerant temperatures a failed module call (status
// lngErr) could not hold; true when it did.
bool RefusedRefrigerantState(const automation::Object& module, int32_t refrigerantCode,
                             const rating::RefrigerantTemperatures& typed, int16_t unitSystem,
                             int32_t lngErr) {
    if (lngErr == 0) return false;
    const frame::MeridelClient meridel(module);
    const std::string refusal =
        rating::RefrigerantRefusal(lngErr, typed, rating::SaturatedStatesOf(meridel, refrigerantCode),
                                   rating::InletQualityIn(meridel, refrigerantCode), unitSystem);
    if (refusal.empty()) return false;
    frame::ShowMessage(0, refusal, "Warning!");
    return true;
}

}  // namespace

std::vector<float> RunCheckValues(bool boEvaporator, bool rndMode, bool excludeSize, bool excludeLowT) {
    std::vector<float> sngCheckValue(kCheckValueSlots, 0.0f);
    AssignCheckValues_E(boEvaporator, sngCheckValue);
    AssignCorrectionExclusions_E(boEvaporator, rndMode, excludeSize, excludeLowT, sngCheckValue);
    return sngCheckValue;
}

void AssignSeriesCheckValues(const frame::ProductDatabase& db, const std::string& series,
                             std::vector<float>& sngCheckValue, const rating::NoticeSink& notify) {
    if (UpperSeries(series) == "GLAVION" || UpperSeries(series) == "YR")
        AssignSeriesChkVal_E(db, series, sngCheckValue[8], sngCheckValue[12], notify);
}

std::optional<int32_t> SelectRunRefrigerant(const automation::Object& module, float refrigerantCode,
                                            int32_t& lngErr, std::string& sErrMsg) {
    int32_t code = 0;
    float concentration = 0;
    SetRefrigerant(module, refrigerantCode, code, concentration, lngErr, sErrMsg);
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return std::nullopt;
    return code;
}

bool CheckTypedRefrigerantStates(const automation::Object& module, bool boEvaporator, int32_t refrigerantCode,
                                 const KeptRefValues& kept, int16_t unitSystem, int32_t& lngErr,
                                 std::string& sErrMsg, const rating::NoticeSink& notify) {
    if (!kept[2] || !kept[0] || (boEvaporator && !kept[1])) return true;
    const float tdew = *kept[2];
    if (!boEvaporator) {
        const frame::MeridelClient meridel(module);
        const rating::CondensingRefusalText refusal = rating::CondensingRefusal(
            {tdew, *kept[0]},
            rating::CondensingRecordOf(meridel, refrigerantCode, kHeatPumpSubcooling, kHeatPumpMaxPressure),
            unitSystem);
        if (refusal.text.empty()) return true;
        frame::ShowMessage(0, refusal.text, "Warning!");
        return false;
    }
    const float tc = *kept[0];
    const float dtsubc = *kept[1];
    const rating::RefrigerantTemperatures typed{tdew, tc, dtsubc, boEvaporator};
    const std::optional<float> quality =
        CheckInletQuality(module, boEvaporator, refrigerantCode, tdew, tc, dtsubc, lngErr, sErrMsg, notify);
    if (RefusedRefrigerantState(
            module, refrigerantCode, typed, unitSystem,
            rating::QueryFailure(lngErr, sErrMsg, {kInletQualityDewArg, kInletQualityLiquidArg})))
        return false;
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return false;
    // An inlet that is no mixture of liquid and vapour is a state the rating's record fails on, with
    // the library's invalid-property status: refused as the refrigerant boxes refuse it.
    if (quality && !calc::EntersAsMixture(*quality) &&
        RefusedRefrigerantState(module, refrigerantCode, typed, unitSystem, calc::kPropertyNotHeld))
        return false;
    return true;
}

MeanRefTemperatures CalculateMeanRefTemperatures(const automation::Object& module, bool boEvaporator,
                                                 float refrigerantCode, const KeptRefValues& kept,
                                                 int16_t unitSystem, int32_t& lngErr, std::string& sErrMsg) {
    MeanRefTemperatures result;
    const std::optional<int32_t> code = SelectRunRefrigerant(module, refrigerantCode, lngErr, sErrMsg);
    if (!code) return result;
    const std::vector<int> needed = boEvaporator ? std::vector<int>{2, 0, 1} : std::vector<int>{2};
    for (int i : needed)
        if (!kept[static_cast<size_t>(i)]) {
            result.outcome = MeanRefTemperatures::Missing;
            return result;
        }
    float tdew = *kept[2], tmean = 0, tx = 0, poly = 0, tc = 0, dtsubc = 0;
    bool evaporating = boEvaporator;
    if (boEvaporator) {
        tc = *kept[0];
        dtsubc = *kept[1];
        // A liquid above its bubble point (a subcooling below 0, which CALCULATE refuses) enters with no
        // state to take the mean of: the derived boxes stay empty and the module is not asked.
        if (dtsubc < 0) {
            result.outcome = MeanRefTemperatures::Missing;
            return result;
        }
    }
    int32_t moduleCode = *code;
    frame::MeridelClient(module).CalculateMeanRefTemperature(evaporating, tdew, tmean, tx, poly, moduleCode,
                                                             lngErr, sErrMsg, tc, dtsubc);
    if (RefusedRefrigerantState(module, *code, {tdew, tc, dtsubc, boEvaporator}, unitSystem,
                                rating::QueryFailure(lngErr, sErrMsg, {kMeanRefDewArg, kMeanRefLiquidArg})))
        return result;
    if (frame::CheckCalcError(lngErr, sErrMsg, true)) return result;
    result.outcome = MeanRefTemperatures::Computed;
    result.tstart = tx;
    result.tmean = tmean;
    return result;
}

}  // namespace evaporator
