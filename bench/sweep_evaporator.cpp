#include "sweep_evaporator.h"

#include <algorithm>

#include "basic/run_error.h"
#include "evaporator/evaporator_queries.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/input_checks_e.h"
#include "evaporator/job_lines_e.h"
#include "evaporator/pressure_version.h"
#include "evaporator/rating_slots.h"
#include "evaporator/run_preparation_e.h"
#include "evaporator/series_rules.h"
#include "evaporator/thermal_balance_e.h"
#include "evaporator/value_box_table.h"
#include "frame/module_clients.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "program_data.h"
#include "sweep_choices.h"
#include "sweep_flooded.h"
#include "sweep_items.h"
#include "sweep_job_file.h"
#include "sweep_judge.h"
#include "sweep_rerated.h"
#include "sweep_runs.h"
#include "sweep_typing.h"
#include "sweep_verdicts.h"

namespace sweep {

namespace {

using evaporator::EvaporatorInputs;
namespace ref = evaporator::ref;

constexpr int kFlowOption = 2;  // the option of the secondary fluid's flow, computed by default

// The bounds of the window's boxes (degrees C, K, W, per cent, Pa s).
constexpr double kLargestCapacity = 3000000;
constexpr double kLowestLiquidT = -20;
constexpr double kHighestLiquidT = 160;
constexpr double kHighestVapourT = 150;
constexpr double kLargestSubcooling = 45;
constexpr double kLargestOilMass = 20;
constexpr double kLargestOilViscosity = 1;
constexpr double kLiquidAboveDew = 5;  // the smallest distance of the liquid above the dew temperature

// Brine boxes 0 to 5 and refrigerant boxes 0 to 6 as InputCheckData numbers them.
enum Box { kCapacityBox = 0, kConcBox = 1, kFlowBox = 2, kTinBox = 3, kToutBox = 4, kFoulingBox = 5 };

// The choices of the window's lists: a series, a tube material it is made of, a number of
// circuits with models of the mode, a refrigerant and a secondary fluid with a concentration in
// its range; in R&D mode also the flow arrangement, the correction, the refrigerant passes, the
// shell-side pressure-drop model and the correction exclusions the window shows then.  False
// when the choice has no model to rate.
bool DrawChoices(Draws& draws, const frame::ProductDatabase& db, bool evaporatorMode, EvaporatorInputs& in) {
    frame::RecordSet rs;
    if (!evaporator::GetSeries_E(db, rs, Quiet())) return false;
    in.sSeries = draws.pick(ListTexts(rs, "Series"));
    if (!evaporator::GetPossibleTubeMaterial_E(db, in.sSeries, rs, Quiet())) return false;
    const std::vector<std::string> materials = ListTexts(rs, "TubeMaterial");
    if (materials.empty()) return false;
    in.sTubeMaterial = draws.pick(materials);
    in.sNC = std::to_string(1 + draws.index(4));
    if (!evaporator::GetComboModels_E(db, rs, evaporator::ApplicationIndex(evaporatorMode), in.sSeries,
                                      in.sTubeMaterial, in.sNC, Quiet()) ||
        rs.recordCount() == 0)
        return false;
    const frame::tFluidEntry& r = DrawEntry(draws, frame::g.gtEvapRefrigerants);
    in.refrigerantCode = r.sngCode;
    in.sRefrigerant = r.sName;
    in.brineCode = DrawBrine(draws, frame::g.gtEvapBrines, in.sConcentration, in.tOtherFluid).sngCode;
    // The heat pump of the copper-only series runs co-current, as the window sets it.
    const bool coCurrentOnly = !evaporatorMode && evaporator::IsCopperOnlySeries(in.sSeries);
    in.flowIndex = coCurrentOnly ? 1 : 0;
    in.corrIndex = 1;  // the window's default correction
    if (!in.rndMode) return true;
    if (!coCurrentOnly) in.flowIndex = draws.oneIn(4) ? 1 : 0;  // co-current once in four
    // The prompt of the general correction offers R134a, R22, R407C and R404A.
    DrawCorrection(draws, {81, 79, 1004, 1001}, in.corrIndex, in.lngCorrRefCode);
    in.sNPref = draws.pick(std::vector<std::string>{"-", "2", "4", "8"});
    in.dpModelIndex = static_cast<int>(draws.index(3));
    in.excludeSizeCorrection = evaporatorMode && draws.oneIn(4);
    in.excludeLowTCorrection = evaporatorMode && draws.oneIn(4);
    return true;
}

// Temperatures, capacity and fouling within the boxes' bounds and the balance checks of the mode,
// with the limits the window applies to the series (check values of the mode's table with the
// series' own superheat factor and approach: dew temperature from slot 10 to 11, and so on):
// realistic values, or in a wide draw (one run in two) the whole accepted ranges with each limit
// now and then exactly: the dew window, the smallest secondary-fluid change (0.1 K), the
// superheat at its limit (with a factor 1 the whole difference at the vapour's outlet end), the
// evaporator's liquid 5 K above the dew temperature and its outlet at the minimum approach, the
// heat pump's outlet at its approach and its vapour at the largest inlet temperature, the
// capacity and the fouling at the boxes' bounds.  True when the heat pump's outlet was drawn at
// its approach (co-current, the run then sets it from the bubble temperature).
bool DrawValues(Draws& draws, bool evaporatorMode, const std::vector<float>& cv, EvaporatorInputs& in,
                Tally& tally) {
    const bool wide = draws.oneIn(2);
    tally.drewValues(wide);
    in.sngCapacity = Draws::typed(draws.logRange(wide, 5000, 2000000, 1, kLargestCapacity), 0);
    in.sngBrineFouling = static_cast<float>(DrawFouling(draws, wide, cv[0], cv[1]));
    auto& r = in.sngRefValue;
    r = {};
    if (in.rndMode) r[ref::kFouling] = Draws::typed(draws.range(wide, 0, cv[0], 0, cv[1]), 6);
    const float tdew = Draws::typed(draws.within(cv[10], cv[11]), 1);
    r[ref::kTdew] = tdew;
    tally.drew("dew temperature", tdew == Draws::typed(cv[10], 1) || tdew == Draws::typed(cv[11], 1)
                                      ? "at a limit of its window"
                                      : "inside its window");
    if (evaporatorMode) {
        const float drawnTin = Draws::typed(tdew + draws.range(wide, 1, cv[15], 0.1, cv[15]), 1);
        const bool atApproach = draws.oneIn(8) && tdew + cv[12] < drawnTin;
        // At the approach, once in two the inlet only 0.1 K above that outlet: the evaporation
        // start nearest the fluid's inlet.
        const bool nearest = atApproach && draws.oneIn(2);
        const float tin = nearest ? Draws::typed(tdew + cv[12] + 0.1, 1) : drawnTin;
        tally.drew("inlet", nearest ? "0.1 K above the outlet at the minimum approach" : "drawn");
        const double tout = atApproach ? tdew + cv[12]
                            : wide     ? draws.within(tin - 0.1, tdew)
                                       : tdew + draws.uniform(0.3, 0.9) * (tin - tdew);
        tally.drew("outlet", atApproach ? "at the minimum approach" : "drawn");
        in.sngBrineTin = tin;
        in.sngBrineTout = Draws::typed(tout, 1);
        const double lowestLiquid = std::max(kLowestLiquidT, tdew + 1.0);
        const bool atLiquid = draws.oneIn(8);
        const double tbub =
            atLiquid ? tdew + kLiquidAboveDew
                     : std::max(lowestLiquid, draws.range(wide, 20, 60, lowestLiquid, kHighestLiquidT));
        tally.drew("liquid", atLiquid ? "at the smallest distance above the dew" : "drawn");
        r[ref::kTbubbleLiquid] = Draws::typed(tbub, 1);
        const double subcooling = std::min(kLargestSubcooling, tbub - tdew);
        r[ref::kSubcooling] =
            Draws::typed(draws.range(wide, 0, std::min(10.0, subcooling), 0, subcooling), 1);
        // The superheat limit as the balance check computes it.
        float w = ((in.flowIndex == 0 ? tin : in.sngBrineTout) - tdew) * cv[8];
        if (w > cv[16]) w = cv[16];
        const bool atLimit = draws.oneIn(4);
        r[ref::kSuperheat] =
            atLimit ? Draws::typedAtMost(w, 1) : Draws::typed(draws.within(0, std::max(0.0f, w)), 1);
        tally.drew("superheat", atLimit ? "at its limit" : "drawn");
        if (in.rndMode && wide)
            in.sngOilValue = {Draws::typed(draws.within(0, kLargestOilMass), 2),
                              Draws::typed(draws.within(0, kLargestOilViscosity), 3)};
        tally.drew("oil", in.sngOilValue[0] > 0 ? "given" : "none");
        return false;
    }
    // The secondary fluid (wide: from -10 degrees C) up to the approach below the dew
    // temperature, heated by 0.1 K up to that approach.
    const float highest = tdew - cv[12];
    const float tin = Draws::typed(wide ? draws.within(std::max<double>(tdew - cv[14], -10), highest - 0.1)
                                        : tdew - draws.uniform(4, cv[14]),
                                   1);
    const double tout =
        wide ? draws.within(tin + 0.1, highest) : tin + draws.uniform(0.2, 0.9) * (highest - tin);
    in.sngBrineTin = tin;
    const bool atApproach = std::abs(tout - highest) < 1e-9;
    in.sngBrineTout = atApproach ? Draws::typedAtMost(highest, 1) : Draws::typed(tout, 1);
    tally.drew("outlet", atApproach ? "at the approach" : "drawn");
    const bool atInlet = draws.oneIn(8) && cv[13] > tdew;
    r[ref::kVapourInlet] =
        atInlet
            ? Draws::typed(cv[13], 1)
            : Draws::typed(
                  std::min(kHighestVapourT, draws.range(wide, tdew, tdew + 60, tdew, kHighestVapourT)), 1);
    tally.drew("vapour", atInlet ? "at the largest inlet temperature" : "drawn");
    return atApproach;
}

// The choices of a run as the boxes drawn are counted.
void CountChoices(const EvaporatorInputs& in, Tally& tally) {
    tally.drew("R&D", OnOff(in.rndMode));
    tally.drew("circuits", in.sNC);
    tally.drew("flow", in.flowIndex == 0 ? "counter-current" : "co-current");
    tally.drew("correction", std::to_string(in.corrIndex));
    if (in.corrIndex == 3) tally.drew("reference refrigerant", std::to_string(in.lngCorrRefCode));
    tally.drew("refrigerant passes", in.sNPref);
    tally.drew("pressure-drop model", std::to_string(in.dpModelIndex));
    tally.drew("exclude the size correction", OnOff(in.excludeSizeCorrection));
    tally.drew("exclude the low-temperature correction", OnOff(in.excludeLowTCorrection));
    tally.drew("refrigerant-side fouling", in.sngRefValue[ref::kFouling] > 0 ? "given" : "0");
    tally.drew("secondary fluid", in.tOtherFluid.boOK ? "user-defined" : "of the list");
}

std::string Describe(const EvaporatorInputs& in) {
    auto t = [](float v) { return frame::LocalNumberText(v); };
    std::string s =
        (in.boEvaporator ? "evaporator" : "heat pump") + std::string(" units ") +
        UnitSystemName(frame::g.giUnitSystem) + " R&D " + std::to_string(in.rndMode) + " series " +
        in.sSeries + (in.modelIndex > 0 ? " model " + in.sModel : std::string()) + " tubes " +
        in.sTubeMaterial + " circuits " + in.sNC + " passes " + in.sNPref + " flow " +
        std::to_string(in.flowIndex) + " correction " + std::to_string(in.corrIndex) + " reference " +
        std::to_string(in.lngCorrRefCode) + " exclusions " + std::to_string(in.excludeSizeCorrection) +
        std::to_string(in.excludeLowTCorrection) + " dp model " + std::to_string(in.dpModelIndex) + " oil " +
        t(in.sngOilValue[0]) + " " + t(in.sngOilValue[1]) + " refrigerant " + in.sRefrigerant + " (" +
        t(in.refrigerantCode) + ") brine " + t(in.brineCode) + " conc '" + in.sConcentration + "' Q " +
        t(in.sngCapacity) + " flow " + t(in.sngBrineFlow) + " Tin " + t(in.sngBrineTin) + " Tout " +
        t(in.sngBrineTout) + " fouling " + t(in.sngBrineFouling) + UserFluidText(in.tOtherFluid) + " ref";
    for (float v : in.sngRefValue) s += " " + t(v);
    return s;
}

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
void RecordEarlierRating(const EvaporatorInputs& in, const std::vector<RatedArrays>& rated,
                         const Tally& tally, Recorder& recorder) {
    static const automation::Object earlier = EvaporatorModule();
    const frame::MeridelClient meridel(earlier);
    int32_t lngErr = 0;
    std::string sErrMsg;
    for (const std::vector<float>& f : RunFluids(in))
        meridel.SetFluid_CAS(f[1], f[2], static_cast<int16_t>(f[0]), lngErr, sErrMsg);
    RecordRatings("earlier", rated, evaporator::slot::bounds::kOut + 1, tally, recorder,
                  [&](const RatedArrays& a, std::vector<float>& sngOUT, int32_t& err, std::string& msg) {
                      std::vector<float> s = a.sngIN, c = a.sngCheckValue;
                      meridel.Rate(frame::MeridelClient::Rating::MakeEvapRating, s, c, sngOUT, err, msg);
                  });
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

// The models the run's query gives, as the run asks for them: the circuits the refrigerant passes
// make of the chosen ones, the chosen circuits when that finds none.
std::vector<std::string> QueryModels(const frame::ProductDatabase& db, const EvaporatorInputs& in) {
    std::string circuits, message;
    std::string passes = in.sNPref;
    evaporator::CheckSeriesPasses(in.sSeries, in.sNC, circuits, passes, message, Quiet());
    frame::RecordSet rs;
    const int16_t application = evaporator::ApplicationIndex(in.boEvaporator);
    if (!evaporator::GetModelData_E(db, in.sSeries, "%", circuits, in.sTubeMaterial, application, rs,
                                    Quiet()))
        return {};
    if (rs.bof() &&
        !evaporator::GetModelData_E(db, in.sSeries, "%", in.sNC, in.sTubeMaterial, application, rs, Quiet()))
        return {};
    return ListTexts(rs, "Model");
}

// The boxes of the window in the mode with the chosen secondary fluid's concentration range.
evaporator::EvaporatorValueBoxes BoxesOf(const evaporator::EvaporatorInputs& in) {
    evaporator::BoxLimits limits{&frame::g.gsngEvapCheckValues, &frame::g.gsngHPCheckValues, nullptr, true};
    for (const frame::tFluidEntry& b : frame::g.gtEvapBrines)
        if (b.sngCode == in.brineCode) limits.brine = &b;
    return evaporator::ValueBoxesFor(in.boEvaporator, limits);
}

// The decimals typed in the unit each box shows (txtBrine 0 to 5, txtRef 0 to 6, txtOil 0 and 1):
// the capacity in kW to the watt, the flow in m3/h, temperatures to 0.1, fouling factors times
// 10000 to 0.01, the oil's viscosity in mPa s.
constexpr int kBrineDecimals[] = {3, 1, 4, 1, 1, 2};
constexpr int kRefDecimals[] = {1, 1, 1, 2, 2, 1, 2};
constexpr int kOilDecimals[] = {2, 0};

// A job as the window holds it: what its checks judge (the values kept) and the texts its boxes
// show (in the check data's unit system).
struct ShownJob : evaporator::InputCheckData {
    std::array<std::string, evaporator::kBrineBoxes + evaporator::kRefBoxes> texts;
    std::array<std::string, evaporator::kOilBoxCount> oilTexts;
};

// The text of a box of the window (index within its group) in the job.
std::string& BoxText(ShownJob& d, evaporator::BoxGroup group, size_t index) {
    using evaporator::BoxGroup;
    if (group == BoxGroup::Oil) return d.oilTexts[index];
    return d.texts[group == BoxGroup::Ref ? static_cast<size_t>(evaporator::kRefBox) + index : index];
}

// The job's boxes as the window shows them in another unit system: every box that shows a value
// writes the value it keeps in that system's units (the concentration stays as typed).
ShownJob ShownIn(const ShownJob& d, const evaporator::EvaporatorValueBoxes& boxes,
                 const evaporator::EvaporatorInputs& kept, int16_t unitSystem) {
    using namespace evaporator;
    ShownJob shown = d;
    for (BoxGroup group : kBoxGroups) {
        const std::span<const EvapValueBox> described = boxes.of(group);
        for (size_t i = 0; i < described.size(); ++i) {
            if (!described[i].member) continue;
            std::string& text = BoxText(shown, group, i);
            text = ReshownText(described[i].definition, rating::KeptIn(kept, described[i].member), text,
                               unitSystem);
        }
    }
    shown.unitSystem = unitSystem;
    return shown;
}

// Every value box of the job as shown, numbered in the order of the job's texts (the oil boxes
// after the secondary-fluid and refrigerant boxes), each with the value in `written` its text was
// written from (a box kept as typed with none).
std::vector<ShownBox> ShownBoxes(ShownJob& d, const evaporator::EvaporatorValueBoxes& boxes,
                                 const evaporator::EvaporatorInputs& written) {
    using namespace evaporator;
    std::vector<ShownBox> shown;
    for (BoxGroup group : kBoxGroups) {
        const std::span<const EvapValueBox> described = boxes.of(group);
        const size_t first = group == BoxGroup::Brine ? 0
                             : group == BoxGroup::Ref ? static_cast<size_t>(kRefBox)
                                                      : d.texts.size();
        for (size_t i = 0; i < described.size(); ++i)
            shown.push_back({first + i, described[i].definition, BoxText(d, group, i),
                             WrittenFrom(described[i], written)});
    }
    return shown;
}

// The first job-file line of each group of boxes.
size_t FirstJobLine(evaporator::BoxGroup group) {
    using evaporator::BoxGroup;
    namespace L = evaporator::evap_job;
    return group == BoxGroup::Brine ? L::BrineBox0 : group == BoxGroup::Ref ? L::RefBox0 : L::OilBox0;
}

// The job shown as given (see Showing): the check's data with the boxes' texts and the kept
// values in `kept`, a job opened again keeping the numbers its file holds; false after a failure
// of the export or import.
bool ShownAs(const Showing& showing, ShownJob& d, const evaporator::EvaporatorValueBoxes& boxes,
             evaporator::EvaporatorInputs& kept) {
    using namespace evaporator;
    d = ShownIn(d, boxes, kept, showing.unitSystem);
    if (!showing.opened) return true;
    std::vector<rating::JobValue> lines(evap_job::Count);
    for (BoxGroup group : kBoxGroups) {
        const std::span<const EvapValueBox> described = boxes.of(group);
        for (size_t i = 0; i < described.size(); ++i)
            if (described[i].member)
                lines[FirstJobLine(group) + i] =
                    BoxLine(BoxText(d, group, i), rating::KeptIn(kept, described[i].member));
    }
    const std::optional<std::vector<rating::JobValue>> opened = SavedAndOpened(EvaporatorJobFormat(), lines);
    if (!opened) return false;
    for (BoxGroup group : kBoxGroups) {
        const std::span<const EvapValueBox> described = boxes.of(group);
        for (size_t i = 0; i < described.size(); ++i)
            if (described[i].member)
                BoxText(d, group, i) =
                    OpenedBox(described[i].definition, (*opened)[FirstJobLine(group) + i],
                              rating::KeptIn(kept, described[i].member), showing.unitSystem);
    }
    return true;
}

// The refrigerant boxes 0 to 2 as the window keeps them: the value of each box that shows one.
evaporator::KeptRefValues KeptRefValuesOf(const evaporator::EvaporatorInputs& in, const ShownJob& d) {
    evaporator::KeptRefValues kept;
    for (size_t i = 0; i < kept.size(); ++i)
        if (!d.texts[static_cast<size_t>(evaporator::kRefBox) + i].empty()) kept[i] = in.sngRefValue[i];
    return kept;
}

// The window's steps before the run in the unit system of the check's data: the checks of the
// entered values (their notices, then their refusal, shown), the heat balance of the option's
// quantity, the refrigerant of the run, the series' check values and the balance checks, and the
// inlet quality of the typed refrigerant temperatures; the values each settles kept in `in` and
// in the run's check values `cv`.  The verdict of the first step that refused, with the last text
// shown since `shownFrom`.
StepVerdict StepsBeforeRun(evaporator::EvaporatorInputs& in, const ShownJob& d, std::vector<float>& cv,
                           int option, const automation::Object& module, const frame::ProductDatabase& db,
                           size_t shownFrom) {
    using namespace evaporator;
    InputCheckData kept = d;
    for (size_t box = 0; box < d.texts.size(); ++box) kept.filled[box] = !d.texts[box].empty();
    for (size_t box = 0; box < d.oilTexts.size(); ++box) kept.oilFilled[box] = !d.oilTexts[box].empty();
    kept.sngBrineTout = in.sngBrineTout;
    kept.sngBrineFouling = in.sngBrineFouling;
    kept.refValues = in.sngRefValue;
    const InputCheckVerdict checked = CheckInputData(kept);
    for (const std::string& notice : checked.notices) ShownTexts().push_back(notice);
    if (!checked.ok && !checked.message.empty()) ShownTexts().push_back(checked.message);
    if (!checked.ok) return VerdictOf(false, checked.focusBox, shownFrom);
    cv[6] *= checked.vapourVelocityFactor;
    int32_t lngErr = 0;
    std::string sErrMsg;
    float density = calc::kUnset;
    if (!CalculateThermalBalance(module, option, in, density, lngErr, sErrMsg))
        return VerdictOf(false, -1, shownFrom);
    in.sngBrineDensity = density;
    const std::optional<int32_t> code = SelectRunRefrigerant(module, in.refrigerantCode, lngErr, sErrMsg);
    if (!code) return VerdictOf(false, -1, shownFrom);
    AssignSeriesCheckValues(db, in.sSeries, cv, Quiet());
    in.sngCheckValue = cv;
    if (const std::string refusal = CheckBalanceInputData(in, cv, d.unitSystem); !refusal.empty()) {
        ShownTexts().push_back(refusal);
        return VerdictOf(false, -1, shownFrom);
    }
    return VerdictOf(CheckTypedRefrigerantStates(module, d.boEvaporator, *code, KeptRefValuesOf(in, d),
                                                 d.unitSystem, lngErr, sErrMsg, Quiet()),
                     -1, shownFrom);
}

// Now and then (one draw in four) a refrigerant box typed again within a display step of another
// box (the dew and the outlet, the liquid and the dew, the heat pump's vapour and dew) or within
// half a step of a limit (the signs of the subcooling and superheat, the heat pump's dew at the
// outlet's approach), with more decimals than it shows (TypeNear).
void TypeNearBoxes(Draws& near, bool evaporatorMode, const evaporator::EvaporatorValueBoxes& boxes,
                   const std::vector<float>& seriesCv, evaporator::EvaporatorInputs& in, ShownJob& d,
                   int16_t units, Tally& tally) {
    if (!near.oneIn(4)) return tally.drew("near", "none");
    auto typeNear = [&](size_t box, double target, double steps, const char* about) {
        const Typed typed = TypeNear(boxes.ref[box].definition, target, steps, near, units);
        in.sngRefValue[box] = typed.kept;
        d.texts[static_cast<size_t>(evaporator::kRefBox) + box] = typed.text;
        tally.drew("near", about);
    };
    const float tdew = in.sngRefValue[ref::kTdew];
    if (evaporatorMode) {
        switch (near.index(4)) {
            case 0:
                return typeNear(ref::kTdew, in.sngBrineTout, 1, "dew within a step of the outlet");
            case 1:
                return typeNear(ref::kTbubbleLiquid, tdew, 1, "liquid within a step of the dew");
            case 2:
                return typeNear(ref::kSubcooling, 0, 0.5, "subcooling within half a step of 0");
            default:
                return typeNear(ref::kSuperheat, 0, 0.5, "superheat within half a step of 0");
        }
    }
    if (near.oneIn(2)) return typeNear(ref::kVapourInlet, tdew, 1, "vapour within a step of the dew");
    typeNear(ref::kTdew, in.sngBrineTout + seriesCv[12], 0.5,
             "dew within half a step of the outlet's approach");
}

// One draw of the evaporator window in the mode and its run; `shownAbout` describes the draw for
// the texts the window showed.
void EvaporatorDraw(bool evaporatorMode, Draws& draws, Draws& near, Hunt& hunt,
                    const automation::Object& module, const frame::ProductDatabase& db, Tally& tally,
                    Recorder* recorder, std::string& shownAbout) {
    using namespace evaporator;
    EvaporatorInputs in;
    in.boEvaporator = evaporatorMode;
    tally.newDraw();
    in.rndMode = !draws.oneIn(4);
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngEvapCalcParameters;
    in.customerCodes = GetCustomerWarningCodes_E(frame::g.gsEvapCustomerWarnings);
    if (!DrawChoices(draws, db, evaporatorMode, in)) return ++tally.refused, void();
    const std::vector<std::string> models = QueryModels(db, in);
    DrawOneModel(draws, in.rndMode, models, in, tally);
    std::vector<float> cv =
        RunCheckValues(evaporatorMode, in.rndMode, in.excludeSizeCorrection, in.excludeLowTCorrection);
    // The limits the window's balance check applies to this series.
    std::vector<float> seriesCv = cv;
    AssignSeriesCheckValues(db, in.sSeries, seriesCv, Quiet());
    const bool outletAtApproach = DrawValues(draws, evaporatorMode, seriesCv, in, tally);
    CountChoices(in, tally);

    const int16_t units = frame::g.giUnitSystem;
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Each box typed in the unit it shows: the text, and the value the window keeps from it.
    const EvaporatorValueBoxes boxes = BoxesOf(in);
    ShownJob d;
    auto type = [&](const EvapValueBox& box, int decimals) {
        float& kept = rating::KeptIn(in, box.member);
        const Typed typed = TypeInto(box.definition, kept, decimals, units);
        kept = typed.kept;
        return typed.text;
    };
    for (int box : {kCapacityBox, kTinBox, kToutBox, kFoulingBox})
        d.texts[static_cast<size_t>(box)] = type(boxes.brine[static_cast<size_t>(box)], kBrineDecimals[box]);
    d.texts[kConcBox] = in.sConcentration;
    for (size_t i : {ref::kTbubbleLiquid, ref::kSubcooling, ref::kTdew, ref::kSuperheat, ref::kFouling})
        d.texts[static_cast<size_t>(kRefBox) + i] = type(boxes.ref[i], kRefDecimals[i]);
    for (size_t i = 0; i < kOilBoxCount; ++i) d.oilTexts[i] = type(boxes.oil[i], kOilDecimals[i]);
    TypeNearBoxes(near, evaporatorMode, boxes, seriesCv, in, d, units, tally);
    shownAbout = Describe(in);
    const MeanRefTemperatures mean = CalculateMeanRefTemperatures(
        module, evaporatorMode, in.refrigerantCode, KeptRefValuesOf(in, d), units, lngErr, sErrMsg);
    if (mean.outcome != MeanRefTemperatures::Computed) return ++tally.refused, void();
    in.sngRefValue[ref::kTstart] = mean.tstart;
    in.sngRefValue[ref::kTmean] = mean.tmean;
    for (size_t i : {ref::kTstart, ref::kTmean})
        d.texts[static_cast<size_t>(kRefBox) + i] =
            ShownText(boxes.ref[i].definition, in.sngRefValue[i], units);
    // Co-current, the heat pump's approach is taken from the bubble temperature.
    if (outletAtApproach && in.flowIndex == 1) {
        const Typed tout = TypeAtMost(boxes.brine[kToutBox].definition, mean.tstart - seriesCv[12], 1, units);
        if (tout.kept > in.sngBrineTin) in.sngBrineTout = tout.kept, d.texts[kToutBox] = tout.text;
    }

    // Where the balance computes another quantity than the flow, the user types the flow the
    // capacity gives (as the window showed it after a run computing the flow).
    const int option = DrawBalanceOption(draws, tally);
    if (option != kFlowOption) {
        EvaporatorInputs typed = in;
        float density = calc::kUnset;
        if (!CalculateThermalBalance(module, kFlowOption, typed, density, lngErr, sErrMsg))
            return ++tally.refused, void();
        const Typed flow = TypeAsShown(boxes.brine[kFlowBox].definition, typed.sngBrineFlow, units);
        in.sngBrineFlow = flow.kept;
        d.texts[kFlowBox] = flow.text;
    }

    d.boEvaporator = evaporatorMode;
    d.refrigerantCode = in.refrigerantCode;
    d.sTubeMaterial = in.sTubeMaterial;
    for (int box : {kCapacityBox, kFlowBox, kTinBox, kToutBox, kFoulingBox})
        d.required[static_cast<size_t>(box)] = box != option;
    for (size_t i : evaporatorMode ? std::vector<size_t>{0, 1, 2, 5} : std::vector<size_t>{0, 2})
        d.required[static_cast<size_t>(kRefBox) + i] = true;
    if (in.rndMode) d.required[static_cast<size_t>(kRefBox) + ref::kFouling] = true;
    d.minimumFouling = cv[0];
    d.unitSystem = units;
    d.sSeries = in.sSeries;
    d.sngBrineTout = in.sngBrineTout;
    d.rndMode = in.rndMode;
    shownAbout = Describe(in) + " " + TypedTexts(d.texts, units);
    for (BoxGroup group : kBoxGroups) {
        const std::span<const EvapValueBox> described = boxes.of(group);
        for (size_t i = 0; i < described.size(); ++i)
            if (BoxRefuses(described[i].definition, BoxText(d, group, i), units))
                return ++tally.refused, void();
    }
    AskFoulingAdvice(in.brineCode, d.texts[kToutBox], d.texts[kFoulingBox], units);
    // The steps before the run on the job as the window keeps it.
    const EvaporatorInputs job = in;
    const std::vector<float> jobCheckValues = cv;
    const StepVerdict verdict = StepsBeforeRun(in, d, cv, option, module, db, ShownTexts().size());
    JudgeUnitSystems(
        units, verdict,
        [&](const Showing& showing) {
            EvaporatorInputs shown = job;
            ShownJob data = d;
            const size_t from = ShownTexts().size();
            if (!ShownAs(showing, data, boxes, shown)) return VerdictOf(false, -1, from);
            // The values the boxes' texts were written from (the steps keep values without
            // writing the boxes again).
            const EvaporatorInputs written = shown;
            std::vector<float> checkValues = jobCheckValues;
            StepVerdict v = StepsBeforeRun(shown, data, checkValues, option, module, db, from);
            v.leftRefusals = LeftRefusals(ShownBoxes(data, boxes, written), showing.unitSystem);
            return v;
        },
        tally, shownAbout);
    if (verdict.refused) return ++tally.refused, void();

    tally.startRun();
    const bool hunting = hunt.due();
    const bool keep = hunting || (in.rndMode && (recorder || !tally.arraysFolder.empty()));
    EvaporatorRunHooks hooks;
    KeptArrays kept;
    if (keep) kept.keepThrough(hooks);
    const std::vector<RatedArrays>& rated = kept.rated;
    const float tdew = in.sngRefValue[ref::kTdew];
    JudgedRun about;
    about.queryModels = in.modelIndex > 0 ? std::vector<std::string>{in.sModel} : models;
    about.stopCodes = EvaporatorStopCodes();
    about.entered = {
        in.brineCode,
        in.sConcentration,
        {in.sngBrineTin, in.sngBrineTout},
        in.refrigerantCode,
        tdew,
        -1,
        {evaporatorMode ? tdew + in.sngRefValue[ref::kSuperheat] : in.sngRefValue[ref::kVapourInlet]}};
    about.description = Describe(in);
    shownAbout = about.description;
    const std::vector<frame::tResultRecord> records =
        RunAndJudge(in, RunEvaporatorSeries, module, db, hooks, about, tally, recorder);
    const std::string& inputs = about.description;
    JudgeItemsAgainstList(records, EvaporatorResultColumns(), tally, inputs);
    if (hunting) {
        static const std::vector<ByNameMethod> evaporatorMethods = EvaporatorMethods();
        static const std::vector<ByNameMethod> heatPumpMethods = HeatPumpMethods();
        HuntModel(module, evaporatorMode ? evaporatorMethods : heatPumpMethods, rated, records, hunt, tally,
                  inputs);
        if (evaporatorMode)
            FloodAcrossDomains(in.refrigerantCode, in.brineCode, RunFluids(in)[1][2], rated, hunt, tally,
                               inputs);
    }
    if (!in.rndMode) return;  // outside R&D mode the list keeps only some records
    if (recorder && evaporatorMode) {
        RecordEarlierRating(in, rated, tally, *recorder);
        const std::vector<std::vector<float>> fluids = RunFluids(in);
        RecordFloodedRating(in.refrigerantCode, in.brineCode, fluids[1][2], rated, tally, *recorder);
    }
    if (!tally.arraysFolder.empty()) WriteRunErrorArrays(in, records, rated, inputs, tally);
}

}  // namespace

void EvaporatorSweepRun(bool evaporatorMode, Draws& draws, Draws& near, Hunt& hunt,
                        const automation::Object& module, const frame::ProductDatabase& db, Tally& tally,
                        Recorder* recorder) {
    std::string shownAbout = evaporatorMode ? "evaporator" : "heat pump";
    const int64_t refused = tally.refused;
    EvaporatorDraw(evaporatorMode, draws, near, hunt, module, db, tally, recorder, shownAbout);
    JudgeShownTexts(tally, refused, shownAbout);
}

}  // namespace sweep
