#include "sweep_evaporator.h"

#include <algorithm>

#include "basic/run_error.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/input_checks_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/rating_slots.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/series_rules.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "program_data.h"
#include "sweep_choices.h"

namespace sweep {

namespace {

using evaporator::EvaporatorInputs;
namespace ref = evaporator::ref;

constexpr int kFlowOption = 2;  // the flow comes from the heat balance

// Brine boxes 0 to 5 and refrigerant boxes 0 to 6 as InputCheckData numbers them.
enum Box { kCapacityBox = 0, kConcBox = 1, kFlowBox = 2, kTinBox = 3, kToutBox = 4, kFoulingBox = 5 };

// The choices of the window's lists: a series, a tube material it is made of, a number of
// circuits with models of the mode, a refrigerant and a secondary fluid (not the user-defined one)
// with a concentration in its range.  False when the choice has no model to rate.
bool DrawChoices(Draws& draws, const frame::ProductDatabase& db, bool evaporatorMode, EvaporatorInputs& in) {
    frame::RecordSet rs;
    if (!evaporator::GetSeries_E(db, rs, Quiet())) return false;
    const std::vector<std::string> series = ListTexts(rs, "Series");
    in.sSeries = series[draws.index(series.size())];
    if (!evaporator::GetPossibleTubeMaterial_E(db, in.sSeries, rs, Quiet())) return false;
    const std::vector<std::string> materials = ListTexts(rs, "TubeMaterial");
    if (materials.empty()) return false;
    in.sTubeMaterial = materials[draws.index(materials.size())];
    in.sNC = std::to_string(1 + draws.index(4));
    if (!evaporator::GetComboModels_E(db, rs, evaporator::ApplicationIndex(evaporatorMode), in.sSeries,
                                      in.sTubeMaterial, in.sNC, Quiet()) ||
        rs.recordCount() == 0)
        return false;
    const frame::tFluidEntry& r = DrawEntry(draws, frame::g.gtEvapRefrigerants);
    in.refrigerantCode = r.sngCode;
    in.sRefrigerant = r.sName;
    in.brineCode = DrawBrine(draws, frame::g.gtEvapBrines, in.sConcentration).sngCode;
    // The heat pump of the copper-only series runs co-current, as the window sets it.
    in.flowIndex = !evaporatorMode && evaporator::IsCopperOnlySeries(in.sSeries) ? 1 : 0;
    return true;
}

// Temperatures, capacity and fouling within the boxes' bounds and the balance checks of the mode
// (check values of the mode's table: dew temperature from slot 10 to 11, and so on).
void DrawValues(Draws& draws, bool evaporatorMode, const std::vector<float>& cv, EvaporatorInputs& in) {
    in.sngCapacity = Draws::typed(draws.logUniform(5000, 2000000), 0);
    in.sngBrineFouling = Draws::typed(draws.uniform(cv[0], 4 * cv[0]), 6);
    auto& r = in.sngRefValue;
    r = {};
    const double tdew = draws.uniform(cv[10], cv[11]);
    r[ref::kTdew] = Draws::typed(tdew, 1);
    if (evaporatorMode) {
        const double tin = tdew + draws.uniform(1, cv[15]);
        const double tout = tdew + draws.uniform(0.3, 0.9) * (tin - tdew);
        in.sngBrineTin = Draws::typed(tin, 1);
        in.sngBrineTout = Draws::typed(tout, 1);
        const double tbub = std::max(tdew + 5, draws.uniform(20, 60));
        r[ref::kTbubbleLiquid] = Draws::typed(tbub, 1);
        r[ref::kSubcooling] = Draws::typed(draws.uniform(0, std::min(10.0, tbub - tdew - 1)), 1);
        const double w = std::min<double>((tin - tdew) * cv[8], cv[16]);
        r[ref::kSuperheat] = Draws::typed(draws.uniform(0, std::max(0.0, w)), 1);
    } else {
        const double tin = tdew - draws.uniform(4, cv[14]);
        const double tout = tin + draws.uniform(0.2, 0.9) * (tdew - cv[12] - tin);
        in.sngBrineTin = Draws::typed(tin, 1);
        in.sngBrineTout = Draws::typed(tout, 1);
        r[ref::kVapourInlet] = Draws::typed(std::min(150.0, tdew + draws.uniform(0, 60)), 1);
    }
}

std::string Describe(const EvaporatorInputs& in) {
    auto t = [](float v) { return frame::LocalNumberText(v); };
    std::string s = (in.boEvaporator ? "evaporator" : "heat pump") + std::string(" series ") + in.sSeries +
                    " tubes " + in.sTubeMaterial + " circuits " + in.sNC + " flow " +
                    std::to_string(in.flowIndex) + " refrigerant " + in.sRefrigerant + " (" +
                    t(in.refrigerantCode) + ") brine " + t(in.brineCode) + " conc '" + in.sConcentration +
                    "' Q " + t(in.sngCapacity) + " Tin " + t(in.sngBrineTin) + " Tout " + t(in.sngBrineTout) +
                    " fouling " + t(in.sngBrineFouling) + " ref";
    for (float v : in.sngRefValue) s += " " + t(v);
    return s;
}

// The arrays of one model as the run handed them to the rating.
struct RatedArrays {
    std::string model;
    std::vector<float> sngIN, sngCheckValue;
};

// The fluid selections of a run as the module received them: the refrigerant on its side without
// a concentration, the secondary fluid with the typed one.
std::vector<std::vector<float>> RunFluids(const EvaporatorInputs& in) {
    const float concentration =
        in.sConcentration.empty() ? calc::kUnset : static_cast<float>(frame::LocalNumber(in.sConcentration));
    return {{evaporator::kRefSide, in.refrigerantCode, calc::kUnset},
            {evaporator::kBrineSide, in.brineCode, concentration}};
}

// The earlier DX rating MakeEvapRating, which shares the current rating's steps, on the arrays of
// every model of the run, in the run's order on a module object of its own with the run's fluids:
// recorded as "earlier" lines.
void RecordEarlierRating(const EvaporatorInputs& in, const std::vector<RatedArrays>& rated, int64_t run,
                         Recorder& recorder) {
    static const automation::Object earlier = EvaporatorModule();
    const frame::MeridelClient meridel(earlier);
    int32_t lngErr = 0;
    std::string sErrMsg;
    for (const std::vector<float>& f : RunFluids(in))
        meridel.SetFluid_CAS(f[1], f[2], static_cast<int16_t>(f[0]), lngErr, sErrMsg);
    for (const RatedArrays& a : rated) {
        frame::tResultRecord r;
        r.sModel = a.model;
        std::vector<float> s = a.sngIN, c = a.sngCheckValue;
        r.sngResults.assign(evaporator::slot::bounds::kOut + 1, calc::kUnset);
        try {
            meridel.Rate(frame::MeridelClient::Rating::MakeEvapRating, s, c, r.sngResults, r.lngErrCode,
                         r.sErrText);
        } catch (const std::exception& e) {
            const basic::ErrorInfo info = basic::errorInfoOf(e);
            r.lngErrCode = info.number;
            r.sErrText = info.description;
        }
        recorder.write("earlier", run, r);
    }
}

// The arrays of every model of the run that ended in a run-time error, one JSON case each.
void WriteRunErrorArrays(const EvaporatorInputs& in, const std::vector<frame::tResultRecord>& records,
                         const std::vector<RatedArrays>& rated, const std::string& inputs,
                         const Tally& tally) {
    for (const frame::tResultRecord& r : records) {
        if (r.sModel.empty() || r.lngErrCode == 0 || r.lngErrCode == calc::kBlocking) continue;
        const std::string kind = IsFluidLibraryFailure(r.lngErrCode) ? "-fluid-" : "-";
        for (const RatedArrays& a : rated)
            if (a.model == r.sModel)
                WriteErrorArrays(tally.arraysFolder + "/" + tally.application + kind +
                                     std::to_string(tally.runs) + ".json",
                                 inputs + " model " + r.sModel + ": error " + std::to_string(r.lngErrCode) +
                                     " " + r.sErrText,
                                 in.boEvaporator ? "MakeEvapRatingNEW" : "MakeCondRatingNEW", RunFluids(in),
                                 a.sngIN, a.sngCheckValue);
    }
}

}  // namespace

void EvaporatorSweepRun(bool evaporatorMode, Draws& draws, const automation::Object& module,
                        const frame::ProductDatabase& db, Tally& tally, Recorder* recorder) {
    using namespace evaporator;
    EvaporatorInputs in;
    in.boEvaporator = evaporatorMode;
    in.corrIndex = 1;  // the window's default correction
    in.rndMode = true;
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngEvapCalcParameters;
    in.customerCodes = GetCustomerWarningCodes_E(frame::g.gsEvapCustomerWarnings);
    if (!DrawChoices(draws, db, evaporatorMode, in)) return ++tally.refused, void();
    std::vector<float> cv = RunCheckValues(evaporatorMode, true, false, false);
    DrawValues(draws, evaporatorMode, cv, in);

    const int16_t units = frame::g.giUnitSystem;
    int16_t unitError = 0;
    int32_t lngErr = 0;
    std::string sErrMsg;
    auto text = [](float v) { return frame::LocalNumberText(v); };
    const std::array<std::string, 3> refTexts = {text(in.sngRefValue[0]), text(in.sngRefValue[1]),
                                                 text(in.sngRefValue[2])};
    const MeanRefTemperatures mean = CalculateMeanRefTemperatures(
        module, evaporatorMode, in.refrigerantCode, refTexts, units, unitError, lngErr, sErrMsg);
    if (mean.outcome != MeanRefTemperatures::Computed) return ++tally.refused, void();
    in.sngRefValue[ref::kTstart] = mean.tstart;
    in.sngRefValue[ref::kTmean] = mean.tmean;

    InputCheckData d;
    d.boEvaporator = evaporatorMode;
    d.refrigerantCode = in.refrigerantCode;
    d.sTubeMaterial = in.sTubeMaterial;
    d.texts[kCapacityBox] = text(in.sngCapacity);
    d.texts[kConcBox] = in.sConcentration;
    d.texts[kTinBox] = text(in.sngBrineTin);
    d.texts[kToutBox] = text(in.sngBrineTout);
    d.texts[kFoulingBox] = text(in.sngBrineFouling);
    for (int box : {kCapacityBox, kTinBox, kToutBox, kFoulingBox})
        d.required[static_cast<size_t>(box)] = true;
    for (size_t i = 0; i < ref::kCount; ++i)
        d.texts[static_cast<size_t>(kRefBox) + i] = text(in.sngRefValue[i]);
    for (size_t i : evaporatorMode ? std::vector<size_t>{0, 1, 2, 5} : std::vector<size_t>{0, 2})
        d.required[static_cast<size_t>(kRefBox) + i] = true;
    d.oilTexts = {"0", "1"};
    d.minimumFouling = cv[0];
    d.unitSystem = units;
    d.sSeries = in.sSeries;
    d.sngTdew = in.sngRefValue[ref::kTdew];
    d.sngBrineTout = in.sngBrineTout;
    d.rndMode = true;
    const InputCheckVerdict verdict = CheckInputData(d);
    if (!verdict.ok) return ++tally.refused, void();
    cv[6] *= verdict.vapourVelocityFactor;

    float density = calc::kUnset;
    if (!CalculateThermalBalance(module, kFlowOption, in, density, lngErr, sErrMsg))
        return ++tally.refused, void();
    in.sngBrineDensity = density;
    const std::optional<int32_t> code = SelectRunRefrigerant(module, in.refrigerantCode, lngErr, sErrMsg);
    if (!code) return ++tally.refused, void();
    AssignSeriesCheckValues(db, in.sSeries, cv, Quiet());
    in.sngCheckValue = cv;
    if (!CheckBalanceInputData(in, cv, units).empty()) return ++tally.refused, void();
    if (!CheckTypedInletQuality(module, evaporatorMode, *code, refTexts, units, unitError, lngErr, sErrMsg,
                                Quiet()))
        return ++tally.refused, void();

    ++tally.runs;
    EvaporatorRunHooks hooks;
    hooks.notify = Quiet();
    std::string model;
    std::vector<RatedArrays> rated;
    if (recorder || !tally.arraysFolder.empty()) {
        hooks.progress = [&](const std::string& m) { model = m; };
        hooks.beforeRating = [&](const std::vector<float>& s, const std::vector<float>& c) {
            rated.push_back({model, s, c});
        };
    }
    const EvaporatorRunResult run = RunEvaporatorSeries(in, module, db, hooks);
    const std::string inputs = Describe(in);
    CountRecords(run.records, tally, recorder, inputs);
    if (recorder && evaporatorMode) RecordEarlierRating(in, rated, tally.runs, *recorder);
    if (!tally.arraysFolder.empty()) WriteRunErrorArrays(in, run.records, rated, inputs, tally);
}

}  // namespace sweep
