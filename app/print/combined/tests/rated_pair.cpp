/*
 * Rates one model twice on the same exchanger, as an evaporator and as a heat-pump condenser, and
 * puts the two records where the print code reads them. Each rating builds its inputs, runs the
 * series calculation, keeps the first record and passes it through the print hand-off. That
 * hand-off goes through the shared program state, so the ratings run one after the other and each
 * result is copied out before the next. The pair is stored for printing in a separate, later step.
 */
#include "rated_pair.h"

#include "evaporator/evaporator_run.h"
#include "evaporator/model_inputs_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "rating/print_hand_off.h"

namespace combinedtest {

namespace {

using evaporator::EvaporatorInputs;

EvaporatorInputs Inputs(bool evaporator, const automation::Object& module) {
    EvaporatorInputs in;
    in.boEvaporator = evaporator;
    in.sSeries = kSeries;
    in.modelIndex = 1;
    in.sModel = kModel;
    in.sNC = "1";
    in.sTubeMaterial = "CU";
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.sRefrigerant = "R407C";
    in.sngCapacity = kCapacity;
    in.sngBrineFouling = 0.000043f;
    if (evaporator) {
        in.sngBrineTin = kEvapWaterIn;
        in.sngBrineTout = kEvapWaterOut;
        in.sngRefValue = {40, 3, 2, 0, 0, kSuperheat, 0};
    } else {
        in.sngBrineTin = kHPWaterIn;
        in.sngBrineTout = kHPWaterOut;
        // The entering vapour temperature and the dew temperature go in here; the superheat is not
        // given, and the sheet test gets it back as the difference of the two.
        in.sngRefValue = {kHPVapourIn, 0, kHPDew, 0, 0, 0, 0};
    }
    in.sngCheckValue.assign(26, 0.0f);
    evaporator::AssignCheckValues_E(evaporator, in.sngCheckValue);
    in.sngCheckValue[19] = -999;
    in.sngCheckValue[20] = -999;
    in.rndMode = true;
    in.productsVersion = frame::g.giProductsVersion;
    in.customerCodes = evaporator::GetCustomerWarningCodes_E(frame::g.gsEvapCustomerWarnings);
    int32_t lngErr = 0;
    std::string sErrMsg;
    evaporator::CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg);
    return in;
}

std::optional<frame::tResultRecord> Rate(const automation::Object& module, bool evaporator, bool legacy) {
    const EvaporatorInputs in = Inputs(evaporator, module);
    std::vector<float> sngIN, sngCheckValue;
    evaporator::EvaporatorRunHooks hooks;
    // Keeps copies of the vectors the series run rates with, so that the older rating below starts
    // from identical inputs.
    hooks.beforeRating = [&](const std::vector<float>& i, const std::vector<float>& c) {
        sngIN = i;
        sngCheckValue = c;
    };
    evaporator::EvaporatorRunResult run =
        evaporator::RunEvaporatorSeries(in, module, *frame::g.gdbProducts, hooks);
    if (run.records.empty()) return std::nullopt;
    frame::tResultRecord record = run.records.front();
    if (legacy) {
        // Slots the module leaves unwritten stay at -1E35, which fails the sheet test's "> -300"
        // check, so their optional rows are not expected.
        std::vector<float> sngOUT(record.sngResults.size(), -1E35f);
        int32_t lngErr = 0;
        std::string sErrMsg;
        const frame::MeridelClient meridel(module);
        meridel.Rate(evaporator ? frame::MeridelClient::Rating::MakeEvapRating
                                : frame::MeridelClient::Rating::MakeCondRating,
                     sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
        record.sngResults = sngOUT;
    }
    // The evaporator is 7 in both modes; only the condenser changes, 3 for the older rating and 9
    // otherwise.
    const int code = evaporator ? 7 : legacy ? 3 : 9;
    rating::PrintChoices choices{"R407C", "Water", {}, "CU", static_cast<int16_t>(code), "1/1/1/0(-1)/0"};
    rating::SetPrintData(record, choices);
    return frame::g.gtPrintResult;
}

}  // namespace

std::optional<RatedPair> RatePair(const automation::Object& module, bool legacy) {
    std::optional<frame::tResultRecord> evaporator = Rate(module, true, legacy);
    std::optional<frame::tResultRecord> heatPump = Rate(module, false, legacy);
    if (!evaporator || !heatPump) return std::nullopt;
    return RatedPair{*evaporator, *heatPump};
}

// Call after RatePair, whose hand-offs overwrite gtPrintResult.
void SetCombinedPrintData(const RatedPair& pair) {
    frame::g.gtPrintResultEvap = pair.evaporator;
    frame::g.gtPrintResult = pair.heatPump;
    frame::g.gboCombinedEvapHP = true;
}

}  // namespace combinedtest
