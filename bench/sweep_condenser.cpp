#include "sweep_condenser.h"

#include <algorithm>

#include "condenser/condenser_queries.h"
#include "condenser/condenser_run.h"
#include "condenser/model_inputs.h"
#include "condenser/run_preparation.h"
#include "desuperheater/desup_run.h"
#include "desuperheater/run_preparation_d.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/text_routines.h"
#include "sweep_choices.h"

namespace sweep {

namespace {

using condenser::CondenserInputs;
using condenser::RunRequest;
using condenser::RunVerdict;

constexpr int kFlowOption = 2;  // the flow comes from the heat balance
constexpr size_t kRef = 6;      // txtRef(0) in the request's boxes

// What the condenser and desuperheater windows' lists offer: passes, a secondary fluid (not the
// user-defined one) with a concentration in its range, a tube material and a series offered for
// them, a refrigerant.
struct SeriesChoice {
    std::string configuration, brineName, refrigerantName;
    int modelCount = 0;
};

// False when the choice has no model to rate.
bool DrawChoices(Draws& draws, const frame::ProductDatabase& db, const std::vector<int16_t>& passes,
                 const std::vector<frame::tFluidEntry>& brines,
                 const std::vector<frame::tFluidEntry>& refrigerants, rating::ProductChoices& in,
                 SeriesChoice& choice) {
    choice.configuration = frame::GetPassesCode_C(passes[draws.index(passes.size())]);
    const frame::tFluidEntry& brine = DrawBrine(draws, brines, in.sConcentration);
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

std::string Describe(const std::string& application, const SeriesChoice& choice,
                     const rating::ProductChoices& in,
                     const std::vector<std::pair<const char*, float>>& values) {
    std::string s = application + " " + choice.configuration + " series " + in.sSeries + " tubes " +
                    in.sTubeMaterial + " refrigerant " + choice.refrigerantName + " (" +
                    frame::LocalNumberText(in.refrigerantCode) + ") brine " +
                    frame::LocalNumberText(in.brineCode) + " conc '" + in.sConcentration + "'";
    for (const auto& [name, value] : values)
        s += std::string(" ") + name + " " + frame::LocalNumberText(value);
    return s;
}

}  // namespace

void CondenserSweepRun(Draws& draws, const automation::Object& module, const frame::ProductDatabase& db,
                       Tally& tally, Recorder* recorder) {
    RunRequest request;
    CondenserInputs& in = request.inputs;
    in.rndMode = true;
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngCondCalcParameters;
    in.customerCodes = frame::g.gsCondCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {0, 1, 2}, frame::g.gtCondBrines, frame::g.gtCondRefrigerants, in, choice))
        return ++tally.refused, void();
    in.sCfgCode = choice.configuration;
    in.sRefrigerant = choice.refrigerantName;
    request.sBrine = choice.brineName;
    request.modelCount = choice.modelCount;
    // Boxes within their bounds: dew temperature 20 to 65 degrees C, the vapour up to 50 K
    // superheated, 1 to 8 K subcooling, the fluid heated by up to 10 K below the dew temperature.
    const double tdew = draws.uniform(20, 65);
    in.sngTdew = Draws::typed(tdew, 1);
    in.sngRefTin = Draws::typed(tdew + draws.uniform(0, 50), 1);
    in.sngSubcooling = Draws::typed(draws.uniform(1, 8), 1);
    const double tin = tdew - draws.uniform(3, 20);
    in.sngBrineTin = Draws::typed(tin, 1);
    in.sngBrineTout = Draws::typed(tin + draws.uniform(0.2, 0.95) * std::min(10.0, tdew - 0.5 - tin), 1);
    in.sngCapacity = Draws::typed(draws.logUniform(5000, 3000000), 0);
    const std::vector<float>& stored = frame::g.gsngCondCheckValues;
    in.sngBrineFouling = Draws::typed(draws.uniform(stored[5], 4 * stored[5]), 6);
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
                     text(0.0f),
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
    condenser::CondenserRunHooks hooks;
    hooks.notify = Quiet();
    const condenser::CondenserRunResult run = condenser::RunCondenserSeries(in, module, db, hooks);
    CountRecords(run.records, tally, recorder,
                 Describe("condenser", choice, in,
                          {{"Q", in.sngCapacity},
                           {"Tin", in.sngBrineTin},
                           {"Tout", in.sngBrineTout},
                           {"flow", in.sngBrineFlow},
                           {"fouling", in.sngBrineFouling},
                           {"vapour", in.sngRefTin},
                           {"dew", in.sngTdew},
                           {"subcooling", in.sngSubcooling}}));
}

void DesupSweepRun(Draws& draws, const automation::Object& module, const frame::ProductDatabase& db,
                   Tally& tally, Recorder* recorder) {
    using namespace desuperheater;
    DesupRunRequest request;
    DesupInputs& in = request.inputs;
    in.rndMode = true;
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameter = frame::g.gsngDesupCalcParameters[1];
    in.customerCodes = frame::g.gsDesupCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {1, 2}, frame::g.gtDesupBrines, frame::g.gtDesupRefrigerants, in, choice))
        return ++tally.refused, void();
    in.sConfigCode = choice.configuration;
    request.sRefrigerant = choice.refrigerantName;
    request.sBrine = choice.brineName;
    request.modelCount = choice.modelCount;
    request.concentrationEnabled = !in.sConcentration.empty();
    request.refFoulingShown = true;  // R&D mode
    request.storedCheckValues = frame::g.gsngDesupCheckValues;
    request.unitSystem = frame::g.giUnitSystem;
    // The inlet pressure at a dew temperature of 20 to 65 degrees C, the vapour entering 10 to 90 K
    // above it and cooled to between its dew temperature and its inlet, the fluid heated up to 10 K
    // below the vapour's outlet; the capacity given, the two flows from the balance.
    auto text = [](float v) { return frame::LocalNumberText(v); };
    int32_t lngErr = 0;
    std::string sErrMsg;
    const float pressure = condenser::GetAppPresRef(
        module, in.refrigerantCode, Draws::typed(draws.uniform(20, 65), 1), 1.0f, lngErr, sErrMsg, Quiet());
    if (lngErr != 0 || pressure <= 0) return ++tally.refused, void();
    in.sngInletPressure = Draws::typed(pressure, -3);
    request.texts[kRefBox + 0] = text(in.sngInletPressure);
    const DewTemperature dew = UpdateDewTemperature_D(module, in.refrigerantCode, request.texts[kRefBox + 0],
                                                      request.unitSystem, Quiet());
    if (dew.outcome != DewTemperature::Computed) return ++tally.refused, void();
    in.sngDewTemp = dew.value;
    const double vapourIn = std::min(160.0, dew.value + draws.uniform(10, 90));
    in.sngVaporTin = Draws::typed(vapourIn, 1);
    const double vapourOut = dew.value + draws.uniform(0.1, 0.9) * (vapourIn - dew.value);
    in.sngVaporTout = Draws::typed(vapourOut, 1);
    const double tin = draws.uniform(10, vapourOut - 3);
    in.sngBrineTin = Draws::typed(tin, 1);
    in.sngBrineTout = Draws::typed(tin + draws.uniform(0.1, 0.9) * std::min(10.0, vapourOut - 2 - tin), 1);
    in.sngCapacity = Draws::typed(draws.logUniform(10000, 1000000), 0);
    const std::vector<float>& stored = request.storedCheckValues;
    in.sngBrineFouling = Draws::typed(draws.uniform(stored[5], 4 * stored[5]), 6);
    in.sngRefFouling = 0;
    request.texts[kBrineBox + 0] = text(in.sngCapacity);
    request.texts[kBrineBox + 1] = in.sConcentration;
    request.texts[kBrineBox + 3] = text(in.sngBrineTin);
    request.texts[kBrineBox + 4] = text(in.sngBrineTout);
    request.texts[kBrineBox + 5] = text(in.sngBrineFouling);
    request.texts[kRefBox + 1] = text(in.sngDewTemp);
    request.texts[kRefBox + 2] = text(in.sngVaporTin);
    request.texts[kRefBox + 3] = text(in.sngVaporTout);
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
    DesupRunHooks hooks;
    hooks.notify = Quiet();
    const DesupRunResult run = RunDesupSeries(in, module, db, hooks);
    CountRecords(run.records, tally, recorder,
                 Describe("desuperheater", choice, in,
                          {{"Q", in.sngCapacity},
                           {"Tin", in.sngBrineTin},
                           {"Tout", in.sngBrineTout},
                           {"flow", in.sngBrineFlow},
                           {"fouling", in.sngBrineFouling},
                           {"p", in.sngInletPressure},
                           {"dew", in.sngDewTemp},
                           {"vapour in", in.sngVaporTin},
                           {"vapour out", in.sngVaporTout},
                           {"mass flow", in.sngRefMassFlow}}));
}

}  // namespace sweep
