#include "sweep_condenser.h"

#include <algorithm>

#include "condenser/condenser_queries.h"
#include "condenser/condenser_run.h"
#include "condenser/condenser_tables.h"
#include "condenser/model_inputs.h"
#include "condenser/run_preparation.h"
#include "desuperheater/desup_run.h"
#include "desuperheater/result_record_d.h"
#include "desuperheater/run_preparation_d.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/text_routines.h"
#include "rating/warning_classes.h"
#include "sweep_choices.h"
#include "sweep_runs.h"

namespace sweep {

namespace {

using condenser::CondenserInputs;
using condenser::RunRequest;
using condenser::RunVerdict;

constexpr int kFlowOption = 2;  // the flow comes from the heat balance
constexpr size_t kRef = 6;      // txtRef(0) in the request's boxes

// The bounds of the windows' boxes (W, degrees C, K, m2 K/W).
constexpr double kLargestCapacity = 5500000;
constexpr double kLowestBrineT = -10;
constexpr double kHighestRefT = 160;
constexpr double kLargestSubcooling = 50;
constexpr double kLargestRefFouling = 0.000344;
constexpr double kLargestPressure = 4800000;  // Pa, the desuperheater's inlet pressure
constexpr double kLargestMassFlow = 100;      // kg/s

// What the condenser and desuperheater windows' lists offer: passes, a secondary fluid (the
// user-defined one among them) with a concentration in its range, a tube material and a series offered for
// them, a refrigerant.
struct SeriesChoice {
    std::string configuration, brineName, refrigerantName;
    int modelCount = 0;
};

// False when the choice has no model to rate.
bool DrawChoices(Draws& draws, const frame::ProductDatabase& db, const std::vector<int16_t>& passes,
                 const std::vector<frame::tFluidEntry>& brines,
                 const std::vector<frame::tFluidEntry>& refrigerants, rating::ProductChoices& in,
                 frame::tOtherFluidData& user, SeriesChoice& choice) {
    choice.configuration = frame::GetPassesCode_C(passes[draws.index(passes.size())]);
    const frame::tFluidEntry& brine = DrawBrine(draws, brines, in.sConcentration, user);
    in.brineCode = brine.sngCode;
    choice.brineName = brine.sName;
    frame::RecordSet rs;
    if (!condenser::GetTubeMaterials_C(db, rs, choice.configuration, in.brineCode, Quiet())) return false;
    const std::vector<std::string> materials = ListTexts(rs, "TubeMaterial");
    if (materials.empty()) return false;
    in.sTubeMaterial = materials[draws.index(materials.size())];
    if (!condenser::GetSeries_C(db, rs, choice.configuration, in.brineCode, in.sTubeMaterial, Quiet()))
        return false;
    const std::vector<std::string> series = ListTexts(rs, "Series");
    if (series.empty()) return false;
    in.sSeries = series[draws.index(series.size())];
    if (!condenser::GetModels_C(db, rs, choice.configuration, in.sSeries, Quiet())) return false;
    choice.modelCount = static_cast<int>(rs.recordCount());
    const frame::tFluidEntry& r = DrawEntry(draws, refrigerants);
    in.refrigerantCode = r.sngCode;
    choice.refrigerantName = r.sName;
    return choice.modelCount > 0;
}

// The R&D choices both windows show then: the flow arrangement and the correction.
void DrawRndChoices(Draws& draws, bool rndMode, rating::ProductChoices& in) {
    in.flowIndex = 0;
    in.corrIndex = 1;  // the windows' default correction
    if (!rndMode) return;
    in.flowIndex = draws.oneIn(4) ? 1 : 0;  // co-current once in four
    in.corrIndex = static_cast<int>(draws.index(4));
}

// The models the run's query gives (every model of the series in the configuration and tube
// material), in its order.
std::vector<std::string> QueryModels(const frame::ProductDatabase& db, const rating::ProductChoices& in,
                                     const std::string& configuration) {
    frame::RecordSet rs;
    if (!condenser::GetModelData_C(db, in.sSeries, "%", configuration, in.sTubeMaterial, rs, Quiet()))
        return {};
    return ListTexts(rs, "Model");
}

// Runs and counts one started run of a condenser-family window: the answers through a stand-in of
// the module, each status-2 answer judged with the window's stop list.
template <class Inputs, class RunFn>
void WatchAndCount(const Inputs& in, const automation::Object& module, const frame::ProductDatabase& db,
                   const std::string& configuration, const std::vector<std::string>& stopCodes, RunFn runFn,
                   const EnteredStates& entered, Tally& tally, Recorder* recorder,
                   const std::string& inputs) {
    auto runOf = [&db, runFn](const Inputs& inputs) -> SeriesRun {
        return [&db, runFn, inputs](const automation::Object& m, const rating::SeriesRunHooks& h) {
            return rating::SeriesRunResult(runFn(inputs, m, db, h));
        };
    };
    rating::SeriesRunHooks hooks;
    hooks.notify = Quiet();
    std::vector<frame::tResultRecord> records;
    RunOutline outline = WatchRun(module, hooks, runOf(in), &records);
    outline.queryModels = QueryModels(db, in, configuration);
    RunJudge judge;
    judge.stopCodes = stopCodes;
    judge.status = [&](const CapturedRating& r) {
        return rating::ClassifyWarningCode(r.lngErr, r.sErrMsg, stopCodes, in.customerCodes);
    };
    judge.rateAlone = [&](const std::string& m) {
        Inputs alone = in;
        alone.modelIndex = 1;
        alone.sModel = m;
        return RateAlone(module, runOf(alone));
    };
    judge.entered = entered;
    AccountRun(outline, judge, tally, inputs);
    if (in.rndMode) RecordRecords(records, tally, recorder);  // outside R&D mode the list keeps some
}

using Values = std::vector<std::pair<const char*, float>>;

// The values both windows' runs are described with: the mode, its R&D choices and the secondary
// fluid's values.
Values SharedValues(bool rndMode, const rating::ProductChoices& in, float capacity, float tin, float tout,
                    float flow, float fouling) {
    return {{"R&D", static_cast<float>(rndMode)},
            {"flow arrangement", static_cast<float>(in.flowIndex)},
            {"correction", static_cast<float>(in.corrIndex)},
            {"Q", capacity},
            {"Tin", tin},
            {"Tout", tout},
            {"flow", flow},
            {"fouling", fouling}};
}

std::string Describe(const std::string& application, const SeriesChoice& choice,
                     const rating::ProductChoices& in, const frame::tOtherFluidData& user,
                     const Values& shared, const Values& own) {
    std::string s = application + " " + choice.configuration + " series " + in.sSeries + " tubes " +
                    in.sTubeMaterial + " refrigerant " + choice.refrigerantName + " (" +
                    frame::LocalNumberText(in.refrigerantCode) + ") brine " +
                    frame::LocalNumberText(in.brineCode) + " conc '" + in.sConcentration + "'" +
                    UserFluidText(user);
    for (const Values* values : {&shared, &own})
        for (const auto& [name, value] : *values)
            s += std::string(" ") + name + " " + frame::LocalNumberText(value);
    return s;
}

}  // namespace

void CondenserSweepRun(Draws& draws, const automation::Object& module, const frame::ProductDatabase& db,
                       Tally& tally, Recorder* recorder) {
    RunRequest request;
    CondenserInputs& in = request.inputs;
    in.rndMode = !draws.oneIn(4);
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngCondCalcParameters;
    in.customerCodes = frame::g.gsCondCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {0, 1, 2}, frame::g.gtCondBrines, frame::g.gtCondRefrigerants, in,
                     in.tOtherFluid, choice))
        return ++tally.refused, void();
    DrawRndChoices(draws, in.rndMode, in);
    in.chkPhysProp = in.rndMode && draws.oneIn(2);  // "Recalculate refr. physical properties"
    in.sCfgCode = choice.configuration;
    in.sRefrigerant = choice.refrigerantName;
    request.sBrine = choice.brineName;
    request.modelCount = choice.modelCount;
    const std::vector<float>& stored = frame::g.gsngCondCheckValues;
    // Realistic values, or in a wide draw (one run in two) the boxes' whole bounds with each limit
    // now and then exactly: the dew temperature over the box, the vapour from its dew temperature
    // up to the box's bound or the largest inlet temperature, 1 to 50 K subcooling, the fluid from
    // -10 degrees C heated by 0.1 K up to the approach below the dew temperature, the capacity
    // and the fouling to the boxes' bounds.
    const bool wide = draws.oneIn(2);
    in.sngTdew = Draws::typed(draws.range(wide, 20, 65, 0, 100), 1);
    const double vapourTop =
        stored[10] > in.sngTdew ? std::min<double>(kHighestRefT, stored[10]) : kHighestRefT;
    in.sngRefTin = Draws::typed(
        std::min(vapourTop, draws.range(wide, in.sngTdew, in.sngTdew + 50, in.sngTdew, vapourTop)), 1);
    in.sngSubcooling = Draws::typed(draws.range(wide, 1, 8, 1, kLargestSubcooling), 1);
    const float highest = in.sngTdew - 0.5f;  // the approach of the counter-current balance check
    const float tin = Draws::typed(
        wide ? draws.within(kLowestBrineT, highest - 0.1) : in.sngTdew - draws.uniform(3, 20), 1);
    in.sngBrineTin = tin;
    const double tout = wide ? draws.within(tin + 0.1, highest)
                             : tin + draws.uniform(0.2, 0.95) * std::min(10.0f, highest - tin);
    in.sngBrineTout =
        std::abs(tout - highest) < 1e-9 ? Draws::typedAtMost(highest, 1) : Draws::typed(tout, 1);
    in.sngCapacity = Draws::typed(draws.logRange(wide, 5000, 3000000, 1, kLargestCapacity), 0);
    const double fouling =
        draws.oneIn(4) ? stored[5] : draws.range(wide, stored[5], 4 * stored[5], 0, stored[6]);
    in.sngBrineFouling = Draws::typed(std::min<double>(fouling, stored[6]), 6);
    in.sngRefFouling = in.rndMode ? Draws::typed(draws.range(wide, 0, 0, 0, kLargestRefFouling), 6) : 0.0f;
    auto text = [](float v) { return frame::LocalNumberText(v); };
    request.texts = {text(in.sngCapacity),
                     in.sConcentration,
                     "",
                     text(in.sngBrineTin),
                     text(in.sngBrineTout),
                     text(in.sngBrineFouling),
                     text(in.sngRefTin),
                     text(in.sngTdew),
                     text(in.sngSubcooling),
                     text(in.sngRefFouling),
                     "",
                     ""};
    for (size_t box : {0, 3, 4, 5}) request.required[box] = true;
    for (size_t box : {0, 1, 2, 3}) request.required[kRef + box] = true;
    request.selectedOption = kFlowOption;
    request.resultTicked = true;
    request.storedCheckValues = stored;
    request.unitSystem = frame::g.giUnitSystem;
    const condenser::MeanTemperatures mean =
        condenser::CalculateMeanTemperatures(module, in.refrigerantCode, request.texts[kRef + 1], 0, Quiet());
    if (mean.outcome != condenser::MeanTemperatures::Computed) return ++tally.refused, void();
    request.texts[kRef + 4] = text(mean.bubble);
    request.texts[kRef + 5] = text(mean.mean);

    auto settle = [&](const RunVerdict& v) {
        in.sngCheckValue = v.sngCheckValue;
        in.sVersion = v.sVersion;
        request.sVersionMsg = v.sVersionMsg;
        if (v.balancedOption == kFlowOption) {
            in.sngBrineFlow = v.balancedValue;
            request.texts[kFlowOption] = text(v.balancedValue);
        }
        return v.ok;
    };
    const RunVerdict before = condenser::CheckBeforeBalance(request, module, db, Quiet());
    if (!settle(before)) return ++tally.refused, void();
    if (!settle(condenser::BalanceSecondaryFluid(request, module, Quiet()))) return ++tally.refused, void();
    if (!settle(condenser::CheckAfterBalance(request, before.p, module, db, Quiet())))
        return ++tally.refused, void();

    ++tally.runs;
    const EnteredStates entered{in.brineCode,       in.sConcentration, {in.sngBrineTin, in.sngBrineTout},
                                in.refrigerantCode, in.sngTdew,        -1,
                                {in.sngRefTin}};
    WatchAndCount(in, module, db, in.sCfgCode, condenser::CondenserStopCodes(), condenser::RunCondenserSeries,
                  entered, tally, recorder,
                  Describe("condenser", choice, in, in.tOtherFluid,
                           SharedValues(in.rndMode, in, in.sngCapacity, in.sngBrineTin, in.sngBrineTout,
                                        in.sngBrineFlow, in.sngBrineFouling),
                           {{"recalculate properties", static_cast<float>(in.chkPhysProp)},
                            {"vapour", in.sngRefTin},
                            {"dew", in.sngTdew},
                            {"subcooling", in.sngSubcooling},
                            {"ref fouling", in.sngRefFouling}}));
}

void DesupSweepRun(Draws& draws, const automation::Object& module, const frame::ProductDatabase& db,
                   Tally& tally, Recorder* recorder) {
    using namespace desuperheater;
    DesupRunRequest request;
    DesupInputs& in = request.inputs;
    in.rndMode = !draws.oneIn(4);
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameter = frame::g.gsngDesupCalcParameters[1];
    in.customerCodes = frame::g.gsDesupCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {1, 2}, frame::g.gtDesupBrines, frame::g.gtDesupRefrigerants, in,
                     in.tUserFluid, choice))
        return ++tally.refused, void();
    DrawRndChoices(draws, in.rndMode, in);
    in.sConfigCode = choice.configuration;
    request.sRefrigerant = choice.refrigerantName;
    request.sBrine = choice.brineName;
    request.modelCount = choice.modelCount;
    request.concentrationEnabled = !in.sConcentration.empty();
    request.refFoulingShown = in.rndMode;
    request.storedCheckValues = frame::g.gsngDesupCheckValues;
    request.unitSystem = frame::g.giUnitSystem;
    // Realistic values, or in a wide draw (one run in two) the boxes' whole bounds with each limit
    // now and then exactly: the inlet pressure at a dew temperature over the box (or at the box's
    // bound); the vapour entering up to the box's bound and cooled to between its dew temperature
    // and its inlet; the fluid from -10 degrees C heated by 0.1 K up to 2 K below the vapour's
    // outlet.  One of the three balances: the capacity given (the fluid's flow and the
    // refrigerant's mass flow from it), or the capacity from the fluid's side (its flow given) or
    // from the refrigerant's side (the mass flow given).
    auto text = [](float v) { return frame::LocalNumberText(v); };
    int32_t lngErr = 0;
    std::string sErrMsg;
    const bool wide = draws.oneIn(2);
    const double dewDrawn = draws.range(wide, 20, 65, 0, 100);
    const float pressure = condenser::GetAppPresRef(module, in.refrigerantCode, Draws::typed(dewDrawn, 1),
                                                    1.0f, lngErr, sErrMsg, Quiet());
    if (lngErr != 0 || pressure <= 0) return ++tally.refused, void();
    in.sngInletPressure = Draws::typed(
        wide && draws.oneIn(8) ? kLargestPressure : std::min<double>(pressure, kLargestPressure), -3);
    request.texts[kRefBox + 0] = text(in.sngInletPressure);
    const DewTemperature dew = UpdateDewTemperature_D(module, in.refrigerantCode, request.texts[kRefBox + 0],
                                                      request.unitSystem, Quiet());
    if (dew.outcome != DewTemperature::Computed) return ++tally.refused, void();
    in.sngDewTemp = dew.value;
    const double vapourIn = wide ? draws.within(dew.value + 1, kHighestRefT)
                                 : std::min(kHighestRefT, dew.value + draws.uniform(10, 90));
    in.sngVaporTin = Draws::typed(vapourIn, 1);
    const double vapourOut = wide ? draws.within(dew.value, vapourIn - 0.1)
                                  : dew.value + draws.uniform(0.1, 0.9) * (vapourIn - dew.value);
    in.sngVaporTout = Draws::typed(vapourOut, 1);
    const double tin = wide ? draws.within(kLowestBrineT, vapourOut - 2.1) : draws.uniform(10, vapourOut - 3);
    in.sngBrineTin = Draws::typed(tin, 1);
    const double tout = wide ? draws.within(tin + 0.1, vapourOut - 2)
                             : tin + draws.uniform(0.1, 0.9) * std::min(10.0, vapourOut - 2 - tin);
    in.sngBrineTout = Draws::typed(tout, 1);
    const std::vector<float>& stored = request.storedCheckValues;
    const double fouling =
        draws.oneIn(4) ? stored[5] : draws.range(wide, stored[5], 4 * stored[5], 0, stored[6]);
    in.sngBrineFouling = Draws::typed(std::min<double>(fouling, stored[6]), 6);
    in.sngRefFouling = in.rndMode ? Draws::typed(draws.range(wide, 0, 0, 0, kLargestRefFouling), 6) : 0.0f;
    const size_t balance = draws.index(3);
    if (balance == 0)
        in.sngCapacity = Draws::typed(draws.logRange(wide, 10000, 1000000, 1, kLargestCapacity), 0);
    if (balance == 1) in.sngBrineFlow = Draws::typed(draws.logRange(wide, 1e-4, 0.05, 1e-6, 1), 6);
    if (balance == 2)
        in.sngRefMassFlow = Draws::typed(draws.logRange(wide, 0.01, 5, 0.001, kLargestMassFlow), 3);
    request.texts[kBrineBox + 0] = balance == 0 ? text(in.sngCapacity) : "";
    request.texts[kBrineBox + 1] = in.sConcentration;
    request.texts[kBrineBox + 2] = balance == 1 ? text(in.sngBrineFlow) : "";
    request.texts[kBrineBox + 3] = text(in.sngBrineTin);
    request.texts[kBrineBox + 4] = text(in.sngBrineTout);
    request.texts[kBrineBox + 5] = text(in.sngBrineFouling);
    request.texts[kRefBox + 1] = text(in.sngDewTemp);
    request.texts[kRefBox + 2] = text(in.sngVaporTin);
    request.texts[kRefBox + 3] = text(in.sngVaporTout);
    request.texts[kRefBox + 4] = balance == 2 ? text(in.sngRefMassFlow) : "";
    request.texts[kRefBox + 5] = text(in.sngRefFouling);

    DesupRunVerdict v = CheckBeforeBalance_D(request, module, db, Quiet());
    if (!v.ok) return ++tally.refused, void();
    const DesupRunVerdict balanced = CalculateThermalBalance_D(request, module, Quiet());
    if (!balanced.ok) return ++tally.refused, void();
    static_cast<DesupValues&>(in) = balanced.values;
    v = CheckAfterBalance_D(request, v, db, Quiet());
    if (!v.ok) return ++tally.refused, void();
    in.sngCheckValue = v.sngCheckValue;
    in.sApprovalVersion = v.sApprovalVersion;

    ++tally.runs;
    const EnteredStates entered{
        in.brineCode,  in.sConcentration,   {in.sngBrineTin, in.sngBrineTout}, in.refrigerantCode,
        in.sngDewTemp, in.sngInletPressure, {in.sngVaporTin, in.sngVaporTout}};
    WatchAndCount(in, module, db, in.sConfigCode, DesupStopCodes(), RunDesupSeries, entered, tally, recorder,
                  Describe("desuperheater", choice, in, in.tUserFluid,
                           SharedValues(in.rndMode, in, in.sngCapacity, in.sngBrineTin, in.sngBrineTout,
                                        in.sngBrineFlow, in.sngBrineFouling),
                           {{"balance", static_cast<float>(balance)},
                            {"p", in.sngInletPressure},
                            {"dew", in.sngDewTemp},
                            {"vapour in", in.sngVaporTin},
                            {"vapour out", in.sngVaporTout},
                            {"mass flow", in.sngRefMassFlow},
                            {"ref fouling", in.sngRefFouling}}));
}

}  // namespace sweep
