#include "sweep_condenser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "condenser/check_values.h"
#include "condenser/condenser_queries.h"
#include "condenser/condenser_run.h"
#include "condenser/condenser_tables.h"
#include "condenser/job_lines.h"
#include "condenser/kept_values.h"
#include "condenser/model_inputs.h"
#include "condenser/run_preparation.h"
#include "desuperheater/desup_run.h"
#include "desuperheater/desup_tables.h"
#include "desuperheater/job_lines_d.h"
#include "desuperheater/model_inputs_d.h"
#include "desuperheater/result_record_d.h"
#include "desuperheater/run_preparation_d.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/text_routines.h"
#include "program_data.h"
#include "rating/input_check.h"
#include "sweep_choices.h"
#include "sweep_items.h"
#include "sweep_job_file.h"
#include "sweep_judge.h"
#include "sweep_rerated.h"
#include "sweep_runs.h"
#include "sweep_typing.h"
#include "sweep_verdicts.h"

namespace sweep {

namespace {

using condenser::CondenserInputs;
using condenser::RunRequest;
using condenser::RunVerdict;

constexpr int kFlowOption = 2;  // the option of the secondary fluid's flow, computed by default
constexpr size_t kRef = 6;      // txtRef(0) in the request's boxes

// The bounds of the windows' boxes (W, degrees C, K, m2 K/W).
constexpr double kLargestCapacity = 5500000;
constexpr double kLowestBrineT = -10;
constexpr double kHighestRefT = 160;
constexpr double kLargestSubcooling = 50;
constexpr double kLargestRefFouling = 0.000344;
constexpr double kLargestPressure = 4800000;  // Pa, the desuperheater's inlet pressure
constexpr double kLargestMassFlow = 100;      // kg/s
// The decimals typed in the unit a box shows: the inlet pressure (bar, 1,000 Pa), a secondary
// fluid's flow (m3/h).
constexpr int kPressureDecimals = 2;
constexpr int kFlowDecimals = 4;
constexpr int kNearDewMK = 5;  // the vapour outlet drawn up to 5 mK either side of the dew shown

// What the condenser and desuperheater windows' lists offer: passes, a secondary fluid (the
// user-defined one among them) with a concentration in its range, a tube material and a series offered for
// them, a refrigerant.
struct SeriesChoice {
    const frame::tFluidEntry* brine = nullptr;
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
    choice.brine = &brine;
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

// The R&D choices both windows show then: the flow arrangement and the correction (for the
// general correction the reference refrigerant its prompt offers: R134a, R407C, R404A).
void DrawRndChoices(Draws& draws, bool rndMode, rating::ProductChoices& in, Tally& tally) {
    in.flowIndex = 0;
    in.corrIndex = 1;  // the windows' default correction
    in.lngCorrRefCode = -1;
    if (rndMode) {
        in.flowIndex = draws.oneIn(4) ? 1 : 0;  // co-current once in four
        DrawCorrection(draws, {81, 1004, 1001}, in.corrIndex, in.lngCorrRefCode);
    }
    tally.drew("R&D", OnOff(rndMode));
    tally.drew("flow", in.flowIndex == 0 ? "counter-current" : "co-current");
    tally.drew("correction", std::to_string(in.corrIndex));
    if (in.corrIndex == 3) tally.drew("reference refrigerant", std::to_string(in.lngCorrRefCode));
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

// The refrigerant nozzles typed for one chosen model: diameters in mm and connection counts.
struct Nozzles {
    std::string din, dout, inlets, outlets;
};

// The model choice (see DrawOneModel), for one model then custom refrigerant nozzles in one run of
// two; none when the whole series is rated or the catalogue nozzles are kept.
std::optional<Nozzles> DrawModel(Draws& draws, bool rndMode, const std::vector<std::string>& models,
                                 rating::ProductChoices& in, Tally& tally) {
    if (!DrawOneModel(draws, rndMode, models, in, tally)) return std::nullopt;
    const bool custom = draws.oneIn(2);
    tally.drew("custom refrigerant nozzles", OnOff(custom));
    if (!custom) return std::nullopt;
    auto diameter = [&] { return frame::LocalNumberText(Draws::typed(draws.within(10, 100), 1)); };
    auto count = [&] { return std::to_string(1 + draws.index(3)); };
    Nozzles n;
    n.din = diameter();
    n.dout = diameter();
    n.inlets = count();
    n.outlets = count();
    return n;
}

using Values = std::vector<std::pair<const char*, float>>;

// The values both windows' runs are described with: the mode, its R&D choices and the secondary
// fluid's values.
Values SharedValues(bool rndMode, const rating::ProductChoices& in, float capacity, float tin, float tout,
                    float flow, float fouling) {
    return {{"R&D", static_cast<float>(rndMode)},
            {"flow arrangement", static_cast<float>(in.flowIndex)},
            {"correction", static_cast<float>(in.corrIndex)},
            {"reference", static_cast<float>(in.lngCorrRefCode)},
            {"Q", capacity},
            {"Tin", tin},
            {"Tout", tout},
            {"flow", flow},
            {"fouling", fouling}};
}

std::string Describe(const std::string& application, const SeriesChoice& choice,
                     const rating::ProductChoices& in, const frame::tOtherFluidData& user,
                     const Values& shared, const Values& own) {
    std::string s =
        application + " units " + UnitSystemName(frame::g.giUnitSystem) + " " + choice.configuration +
        " series " + in.sSeries + (in.modelIndex > 0 ? " model " + in.sModel : std::string()) + " tubes " +
        in.sTubeMaterial + " refrigerant " + choice.refrigerantName + " (" +
        frame::LocalNumberText(in.refrigerantCode) + ") brine " + frame::LocalNumberText(in.brineCode) +
        " conc '" + in.sConcentration + "'" + UserFluidText(user);
    for (const Values* values : {&shared, &own})
        for (const auto& [name, value] : *values)
            s += std::string(" ") + name + " " + frame::LocalNumberText(value);
    return s;
}

// The value a secondary-fluid box of the condenser window keeps (txtBrine(0) .. (5), the
// concentration kept as typed aside).
float& BrineKept(CondenserInputs& in, int box) {
    switch (box) {
        case 0:
            return in.sngCapacity;
        case 3:
            return in.sngBrineTin;
        case 4:
            return in.sngBrineTout;
        case 5:
            return in.sngBrineFouling;
        default:
            return in.sngBrineFlow;
    }
}

// The value a refrigerant box of the condenser window keeps (txtRef(0) .. (5)): the vapour, the
// dew, the subcooling and the fouling as typed, the bubble and mean temperatures derived.
float& RefKept(CondenserInputs& in, condenser::MeanTemperatures& mean, int box) {
    switch (box) {
        case 0:
            return in.sngRefTin;
        case 1:
            return in.sngTdew;
        case 2:
            return in.sngSubcooling;
        case 3:
            return in.sngRefFouling;
        case 4:
            return mean.bubble;
        default:
            return mean.mean;
    }
}

// A step's settled values kept in the request: the check values and version, and the quantity
// the balance computed, its box showing it.  Whether the step let the run go on.
bool Settle(RunRequest& request, const RunVerdict& v, const frame::tFluidEntry* brine) {
    CondenserInputs& in = request.inputs;
    in.sngCheckValue = v.sngCheckValue;
    in.sVersion = v.sVersion;
    request.sVersionMsg = v.sVersionMsg;
    if (v.balancedOption >= 0) {
        BrineKept(in, v.balancedOption) = v.balancedValue;
        request.texts[static_cast<size_t>(v.balancedOption)] =
            ShownText(condenser::BrineValueBox(v.balancedOption, brine, request.storedCheckValues).definition,
                      v.balancedValue, request.unitSystem);
    }
    return v.ok;
}

// The window's steps after the checks before the balance answered `before`: the heat balance and
// the checks after it, each step's values settled in the request; the verdict of the first that
// refused, with the last text shown since `shownFrom`.
StepVerdict StepsAfterChecks(RunRequest& request, const RunVerdict& before, const frame::tFluidEntry* brine,
                             const automation::Object& module, const frame::ProductDatabase& db,
                             size_t shownFrom) {
    if (!Settle(request, before, brine)) return VerdictOf(false, before.focusBox, shownFrom);
    const RunVerdict balanced = condenser::BalanceSecondaryFluid(request, module, Quiet());
    if (!Settle(request, balanced, brine)) return VerdictOf(false, balanced.focusBox, shownFrom);
    const RunVerdict after = condenser::CheckAfterBalance(request, before.p, module, db, Quiet());
    return VerdictOf(Settle(request, after, brine), after.focusBox, shownFrom);
}

// The job as the condenser window shows it in another unit system: every box that shows a value
// writes the value it keeps in that system's units (the concentration stays as typed).
RunRequest ShownIn(const RunRequest& job, const frame::tFluidEntry* brine, condenser::MeanTemperatures mean,
                   int16_t unitSystem) {
    RunRequest shown = job;
    CondenserInputs& in = shown.inputs;
    std::array<std::string, 12>& texts = shown.texts;
    for (int box = 0; box < 6; ++box) {
        const size_t b = static_cast<size_t>(box);
        if (box != 1)
            texts[b] = ReshownText(condenser::BrineValueBox(box, brine, job.storedCheckValues).definition,
                                   BrineKept(in, box), texts[b], unitSystem);
        texts[kRef + b] = ReshownText(condenser::RefValueBox(box).definition, RefKept(in, mean, box),
                                      texts[kRef + b], unitSystem);
    }
    shown.unitSystem = unitSystem;
    return shown;
}

// The job as the condenser window shows it (see Showing): a job opened again keeps the numbers
// its file holds.  False after a failure of the export or import.
bool ShownAs(const Showing& showing, const RunRequest& job, const frame::tFluidEntry* brine,
             condenser::MeanTemperatures& mean, RunRequest& shown) {
    namespace L = condenser::cond_job;
    shown = ShownIn(job, brine, mean, showing.unitSystem);
    if (!showing.opened) return true;
    CondenserInputs& in = shown.inputs;
    std::vector<rating::JobValue> lines(L::Count);
    for (int box = 0; box < 6; ++box) {
        const size_t b = static_cast<size_t>(box);
        if (box != 1) lines[L::BrineBox0 + b] = BoxLine(shown.texts[b], BrineKept(in, box));
        lines[L::RefBox0 + b] = BoxLine(shown.texts[kRef + b], RefKept(in, mean, box));
    }
    const std::optional<std::vector<rating::JobValue>> opened =
        SavedAndOpened(condenser::CondenserJobFormat(), lines);
    if (!opened) return false;
    for (int box = 0; box < 6; ++box) {
        const size_t b = static_cast<size_t>(box);
        if (box != 1)
            shown.texts[b] = OpenedBox(condenser::BrineValueBox(box, brine, job.storedCheckValues).definition,
                                       (*opened)[L::BrineBox0 + b], BrineKept(in, box), showing.unitSystem);
        shown.texts[kRef + b] = OpenedBox(condenser::RefValueBox(box).definition, (*opened)[L::RefBox0 + b],
                                          RefKept(in, mean, box), showing.unitSystem);
    }
    return true;
}

// One draw of the condenser window and its run; `shownAbout` describes the draw for the texts the
// window showed.
void CondenserDraw(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
                   const frame::ProductDatabase& db, Tally& tally, Recorder* recorder,
                   std::string& shownAbout) {
    RunRequest request;
    CondenserInputs& in = request.inputs;
    tally.newDraw();
    in.rndMode = !draws.oneIn(4);
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameters = frame::g.gsngCondCalcParameters;
    in.customerCodes = frame::g.gsCondCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {0, 1, 2}, frame::g.gtCondBrines, frame::g.gtCondRefrigerants, in,
                     in.tOtherFluid, choice))
        return ++tally.refused, void();
    DrawRndChoices(draws, in.rndMode, in, tally);
    // The R&D tick boxes: "Recalculate refr. physical properties", "Subcooling treated" and
    // "Superheating treated" (ticked by default), and "Find Tdew to get the entered capacity"
    // (shown in development mode; unticked, the window calculates nothing).
    in.chkPhysProp = in.rndMode && draws.oneIn(2);
    in.chkSubc = !in.rndMode || !draws.oneIn(4);
    in.chkSuph = !in.rndMode || !draws.oneIn(4);
    request.resultTicked = !in.rndMode || !draws.oneIn(32);
    in.chkResult = request.resultTicked;
    tally.drew("Recalculate refr. physical properties", OnOff(in.chkPhysProp));
    tally.drew("Subcooling treated", OnOff(in.chkSubc));
    tally.drew("Superheating treated", OnOff(in.chkSuph));
    tally.drew("Find Tdew to get the entered capacity", OnOff(in.chkResult));
    tally.drew("passes", choice.configuration);
    tally.drew("secondary fluid", in.tOtherFluid.boOK ? "user-defined" : "of the list");
    in.sCfgCode = choice.configuration;
    in.sRefrigerant = choice.refrigerantName;
    const std::vector<std::string> models = QueryModels(db, in, in.sCfgCode);
    if (const std::optional<Nozzles> n = DrawModel(draws, in.rndMode, models, in, tally)) {
        in.chkRefNoz = true;
        in.sDin = n->din;
        in.sNConnIn = n->inlets;
        in.sDout = n->dout;
        in.sNConnOut = n->outlets;
    }
    request.sBrine = choice.brineName;
    request.modelCount = choice.modelCount;
    const std::vector<float>& stored = frame::g.gsngCondCheckValues;
    // Realistic values, or in a wide draw (one run in two) the boxes' whole bounds with each limit
    // now and then exactly: the dew temperature over the box, the vapour from its dew temperature
    // up to the box's bound or the stored largest inlet temperature (after the checks now and then
    // at the series' own), the fluid from -10 degrees C heated
    // by 0.1 K up to the approach below the dew temperature, 1 to 50 K subcooling (now and then at
    // the rating's limit, its share of the bubble temperature's distance to the fluid), the
    // capacity and the fouling to the boxes' bounds.
    const bool wide = draws.oneIn(2);
    tally.drewValues(wide);
    const int16_t units = frame::g.giUnitSystem;
    // Each box typed in the unit it shows: the text and the value the window keeps from it.
    auto brineBox = [&](int box) { return condenser::BrineValueBox(box, choice.brine, stored).definition; };
    auto refBox = [](int box) { return condenser::RefValueBox(box).definition; };
    std::array<std::string, 12>& texts = request.texts;
    auto type = [&](size_t box, float& kept, const Typed& typed) {
        texts[box] = typed.text;
        kept = typed.kept;
    };
    type(kRef + 1, in.sngTdew, TypeInto(refBox(1), draws.range(wide, 20, 65, 0, 100), 1, units));
    const double vapourTop =
        stored[10] > in.sngTdew ? std::min<double>(kHighestRefT, stored[10]) : kHighestRefT;
    type(kRef + 0, in.sngRefTin,
         TypeInto(refBox(0),
                  std::min(vapourTop, draws.range(wide, in.sngTdew, in.sngTdew + 50, in.sngTdew, vapourTop)),
                  1, units));
    const float highest = in.sngTdew - 0.5f;  // the approach of the counter-current balance check
    type(3, in.sngBrineTin,
         TypeInto(brineBox(3),
                  wide ? draws.within(kLowestBrineT, highest - 0.1) : in.sngTdew - draws.uniform(3, 20), 1,
                  units));
    const float tin = in.sngBrineTin;
    const double tout = wide ? draws.within(tin + 0.1, highest)
                             : tin + draws.uniform(0.2, 0.95) * std::min(10.0f, highest - tin);
    const bool atApproach = std::abs(tout - highest) < 1e-9;
    type(4, in.sngBrineTout,
         atApproach ? TypeAtMost(brineBox(4), highest, 1, units) : TypeInto(brineBox(4), tout, 1, units));
    tally.drew("outlet", atApproach ? "at the approach" : "drawn");
    type(0, in.sngCapacity,
         TypeInto(brineBox(0), draws.logRange(wide, 5000, 3000000, 1, kLargestCapacity), 3, units));
    type(5, in.sngBrineFouling,
         TypeFouling(brineBox(5), DrawFouling(draws, wide, stored[5], stored[6]), units));
    texts[1] = in.sConcentration;
    in.sngRefFouling = 0;
    if (in.rndMode)
        type(kRef + 3, in.sngRefFouling,
             TypeFouling(refBox(3), draws.range(wide, 0, 0, 0, kLargestRefFouling), units));
    else
        texts[kRef + 3] = ShownText(refBox(3), 0, units);
    tally.drew("refrigerant-side fouling", in.sngRefFouling > 0 ? "given" : "0");
    shownAbout = "condenser " + TypedTexts(texts, units);
    const condenser::MeanTemperatures mean =
        condenser::CalculateMeanTemperatures(module, in.refrigerantCode, in.sngTdew, Quiet());
    if (mean.outcome != condenser::MeanTemperatures::Computed) return ++tally.refused, void();
    std::vector<float> limits(condenser::check::kCondenserSlots, 0.0f);
    std::string refusal;
    const double subcoolingLimit =
        condenser::AssignCheckValues_C(stored, limits, refusal)
            ? limits[11] * (mean.bubble - (in.flowIndex == 0 ? in.sngBrineTin : in.sngBrineTout))
            : 0;
    const bool atLimit = draws.oneIn(8) && subcoolingLimit >= 1 && subcoolingLimit <= kLargestSubcooling;
    type(kRef + 2, in.sngSubcooling,
         atLimit ? TypeAtMost(refBox(2), static_cast<float>(subcoolingLimit), 1, units)
                 : TypeInto(refBox(2), draws.range(wide, 1, 8, 1, kLargestSubcooling), 1, units));
    tally.drew("subcooling", atLimit ? "at its limit" : "drawn");
    // Now and then (one draw in four) a box typed again within a display step of another box or
    // within half a step of a limit, with more decimals than it shows (TypeNear): the vapour and
    // the dew, the smallest subcooling (1 K), the outlet at the approach below the dew, or (after
    // the checks before the balance) the vapour at the series' largest inlet temperature.
    const size_t nearBox = near.oneIn(4) ? near.index(4) : 4;
    if (nearBox == 0)
        type(kRef + 0, in.sngRefTin, TypeNear(refBox(0), in.sngTdew, 1, near, units));
    else if (nearBox == 1)
        type(kRef + 2, in.sngSubcooling, TypeNear(refBox(2), 1, 0.5, near, units));
    else if (nearBox == 2)
        type(4, in.sngBrineTout, TypeNear(brineBox(4), highest, 0.5, near, units));
    tally.drew("near", nearBox == 0   ? "vapour within a step of the dew"
                       : nearBox == 1 ? "subcooling within half a step of 1 K"
                       : nearBox == 2 ? "outlet within half a step of the approach"
                       : nearBox == 3 ? "vapour within half a step of the largest inlet temperature"
                                      : "none");
    texts[kRef + 4] = ShownText(refBox(4), mean.bubble, units);
    texts[kRef + 5] = ShownText(refBox(5), mean.mean, units);
    shownAbout = "condenser " + TypedTexts(texts, units);
    for (size_t box = 0; box < texts.size(); ++box)
        if (box != 1 &&
            BoxRefuses(box < kRef ? brineBox(static_cast<int>(box)) : refBox(static_cast<int>(box - kRef)),
                       texts[box], units))
            return ++tally.refused, void();
    AskFoulingAdvice(in.brineCode, texts[4], texts[5], units);
    for (size_t box : {0, 1, 2, 3}) request.required[kRef + box] = true;
    request.selectedOption = kFlowOption;
    request.storedCheckValues = stored;
    request.unitSystem = units;
    // Where the balance computes another quantity than the flow, the user types the flow the
    // capacity gives (as the window showed it after a run computing the flow).
    const int option = DrawBalanceOption(draws, tally);
    if (option != kFlowOption) {
        RunRequest typed = request;
        const RunVerdict flow = condenser::BalanceSecondaryFluid(typed, module, Quiet());
        if (!flow.ok || flow.balancedOption != kFlowOption) return ++tally.refused, void();
        type(kFlowOption, in.sngBrineFlow, TypeAsShown(brineBox(kFlowOption), flow.balancedValue, units));
        request.selectedOption = option;
    }
    for (size_t box : {0, 2, 3, 4, 5})
        request.required[box] = static_cast<int>(box) != request.selectedOption;
    // The steps before the run on the job as the window keeps it: after the checks before the
    // balance, now and then the vapour at the largest inlet temperature they gave for the series
    // and the checks again on that job.
    RunRequest job = request;
    size_t shownFrom = ShownTexts().size();
    RunVerdict before = condenser::CheckBeforeBalance(request, module, db, Quiet());
    if (before.ok) {
        const float maxInlet = before.sngCheckValue[condenser::check::kMaxVapourInlet];
        const bool atInlet = draws.oneIn(8) && maxInlet > in.sngTdew && maxInlet <= kHighestRefT;
        const bool nearInlet = nearBox == 3 && maxInlet > in.sngTdew && maxInlet < kHighestRefT;
        tally.drew("vapour", atInlet ? "at the largest inlet temperature" : "drawn");
        if (atInlet || nearInlet) {
            Settle(request, before, choice.brine);
            type(kRef + 0, in.sngRefTin,
                 nearInlet ? TypeNear(refBox(0), maxInlet, 0.5, near, units)
                           : TypeAtMost(refBox(0), maxInlet, 1, units));
            job = request;
            shownFrom = ShownTexts().size();
            before = condenser::CheckBeforeBalance(request, module, db, Quiet());
        }
    }
    const StepVerdict verdict = StepsAfterChecks(request, before, choice.brine, module, db, shownFrom);
    auto describe = [&] {
        std::string s = Describe("condenser", choice, in, in.tOtherFluid,
                                 SharedValues(in.rndMode, in, in.sngCapacity, in.sngBrineTin, in.sngBrineTout,
                                              in.sngBrineFlow, in.sngBrineFouling),
                                 {{"recalculate properties", static_cast<float>(in.chkPhysProp)},
                                  {"subcooling treated", static_cast<float>(in.chkSubc)},
                                  {"superheating treated", static_cast<float>(in.chkSuph)},
                                  {"vapour", in.sngRefTin},
                                  {"dew", in.sngTdew},
                                  {"subcooling", in.sngSubcooling},
                                  {"ref fouling", in.sngRefFouling}});
        if (in.chkRefNoz)
            s += " nozzles in " + in.sDin + " x " + in.sNConnIn + " out " + in.sDout + " x " + in.sNConnOut;
        return s;
    };
    JudgeUnitSystems(
        units, verdict,
        [&](const Showing& showing) {
            RunRequest shown;
            condenser::MeanTemperatures shownMean = mean;
            const size_t from = ShownTexts().size();
            if (!ShownAs(showing, job, choice.brine, shownMean, shown)) return VerdictOf(false, -1, from);
            const RunVerdict checked = condenser::CheckBeforeBalance(shown, module, db, Quiet());
            StepVerdict v = StepsAfterChecks(shown, checked, choice.brine, module, db, from);
            // Every box but the concentration shows the value it keeps (the balanced quantity
            // written by the step that computed it).
            std::vector<ShownBox> left;
            for (size_t box = 0; box < shown.texts.size(); ++box) {
                const int brineAt = static_cast<int>(box), refAt = static_cast<int>(box - kRef);
                if (box != 1)
                    left.push_back({box, box < kRef ? brineBox(brineAt) : refBox(refAt), shown.texts[box],
                                    box < kRef ? BrineKept(shown.inputs, brineAt)
                                               : RefKept(shown.inputs, shownMean, refAt)});
            }
            v.leftRefusals = LeftRefusals(left, showing.unitSystem);
            return v;
        },
        tally, describe() + " " + TypedTexts(job.texts, units));
    if (verdict.refused) return ++tally.refused, void();

    tally.startRun();
    JudgedRun about;
    about.queryModels = in.modelIndex > 0 ? std::vector<std::string>{in.sModel} : models;
    about.stopCodes = condenser::CondenserStopCodes();
    about.entered = {in.brineCode,       in.sConcentration, {in.sngBrineTin, in.sngBrineTout},
                     in.refrigerantCode, in.sngTdew,        -1,
                     {in.sngRefTin}};
    about.description = describe();
    shownAbout = about.description;
    const bool hunting = hunt.due();
    condenser::CondenserRunHooks hooks;
    KeptArrays kept;
    if (hunting) kept.keepThrough(hooks);
    const std::vector<frame::tResultRecord> records =
        RunAndJudge(in, condenser::RunCondenserSeries, module, db, hooks, about, tally, recorder);
    JudgeItemsAgainstList(records, condenser::CondenserResultColumns(), tally, about.description);
    static const std::vector<ByNameMethod> methods = CondenserMethods();
    if (hunting) HuntModel(module, methods, kept.rated, records, hunt, tally, about.description);
}

// The desuperheater window's steps after the checks before the balance answered `before`: the
// heat balance of both sides and the checks after it, the balanced values and the settled check
// values kept in the request; the verdict of the first step that refused, with the last text
// shown since `shownFrom`.
StepVerdict DesupStepsAfterChecks(desuperheater::DesupRunRequest& request,
                                  const desuperheater::DesupRunVerdict& before,
                                  const automation::Object& module, const frame::ProductDatabase& db,
                                  size_t shownFrom) {
    using namespace desuperheater;
    if (!before.ok) return VerdictOf(false, before.focusBox, shownFrom);
    const DesupRunVerdict balanced = CalculateThermalBalance_D(request, module, Quiet());
    if (!balanced.ok) return VerdictOf(false, balanced.focusBox, shownFrom);
    DesupInputs& in = request.inputs;
    static_cast<DesupValues&>(in) = balanced.values;
    const DesupRunVerdict after = CheckAfterBalance_D(request, before, balanced.balance, db, Quiet());
    if (after.ok) {
        in.sngCheckValue = after.sngCheckValue;
        in.sApprovalVersion = after.sApprovalVersion;
    }
    return VerdictOf(after.ok, after.focusBox, shownFrom);
}

// The job as the desuperheater window shows it in another unit system: every box that shows a
// value writes the value it keeps in that system's units (the concentration stays as typed).
desuperheater::DesupRunRequest DesupShownIn(const desuperheater::DesupRunRequest& job,
                                            const frame::tFluidEntry* brine, int16_t unitSystem) {
    using namespace desuperheater;
    DesupRunRequest shown = job;
    const DesupValues& kept = shown.inputs;
    auto reshow = [&](size_t at, const DesupValueBox& box) {
        if (box.member)
            shown.texts[at] =
                ReshownText(box.definition, rating::KeptIn(kept, box.member), shown.texts[at], unitSystem);
    };
    for (int box = 0; box < 6; ++box) {
        const size_t b = static_cast<size_t>(box);
        reshow(kBrineBox + b, BrineValueBox_D(box, brine, frame::g.gsngCondCheckValues));
        reshow(kRefBox + b, RefValueBox_D(box));
    }
    shown.unitSystem = unitSystem;
    return shown;
}

// The job as the desuperheater window shows it (see Showing): a job opened again keeps the numbers
// its file holds.  False after a failure of the export or import.
bool DesupShownAs(const Showing& showing, const desuperheater::DesupRunRequest& job,
                  const frame::tFluidEntry* brine, desuperheater::DesupRunRequest& shown) {
    using namespace desuperheater;
    namespace L = desup_job;
    shown = DesupShownIn(job, brine, showing.unitSystem);
    if (!showing.opened) return true;
    DesupValues& kept = shown.inputs;
    const std::vector<float>& bounds = frame::g.gsngCondCheckValues;
    std::vector<rating::JobValue> lines(L::Count);
    for (size_t b = 0; b < 6; ++b) {
        const int box = static_cast<int>(b);
        if (const DesupValueBox described = BrineValueBox_D(box, brine, bounds); described.member)
            lines[L::BrineBox0 + b] =
                BoxLine(shown.texts[kBrineBox + b], rating::KeptIn(kept, described.member));
        if (const DesupValueBox described = RefValueBox_D(box); described.member)
            lines[L::RefBox0 + b] = BoxLine(shown.texts[kRefBox + b], rating::KeptIn(kept, described.member));
    }
    const std::optional<std::vector<rating::JobValue>> opened = SavedAndOpened(DesupJobFormat(), lines);
    if (!opened) return false;
    for (size_t b = 0; b < 6; ++b) {
        const int box = static_cast<int>(b);
        if (const DesupValueBox described = BrineValueBox_D(box, brine, bounds); described.member)
            shown.texts[kBrineBox + b] =
                OpenedBox(described.definition, (*opened)[L::BrineBox0 + b],
                          rating::KeptIn(kept, described.member), showing.unitSystem);
        if (const DesupValueBox described = RefValueBox_D(box); described.member)
            shown.texts[kRefBox + b] = OpenedBox(described.definition, (*opened)[L::RefBox0 + b],
                                                 rating::KeptIn(kept, described.member), showing.unitSystem);
    }
    return true;
}

// One draw of the desuperheater window and its run, as CondenserDraw.
// The desuperheater's rating by the mean temperature difference, MakeRatingDesuperheater (the
// validation window's), on the arrays of every model of the run, the outlet temperatures the run
// gave as first estimates taken as required: in the run's order on a module object of its own
// with the run's fluids as the window sets them, recorded as "lmtd" lines.
void RecordLmtdRating(const desuperheater::DesupInputs& in, const std::vector<RatedArrays>& rated,
                      const Tally& tally, Recorder& recorder) {
    constexpr int16_t kRefSide = 1, kBrineSide = 2;
    static const automation::Object lmtd = CondenserModule();
    const frame::FolquinClient folquin(lmtd);
    int32_t lngErr = 0;
    std::string sErrMsg;
    if (!in.tUserFluid.boOK)
        folquin.SetFluid_CAS(condenser::GetBrineCode_C({in.brineCode}, 0),
                             in.sConcentration.empty()
                                 ? calc::kUnset
                                 : static_cast<float>(frame::LocalNumber(in.sConcentration)),
                             kBrineSide, lngErr, sErrMsg);
    folquin.SetFluid_CAS(in.refrigerantCode, calc::kUnset, kRefSide, lngErr, sErrMsg);
    RecordRatings("lmtd", rated, desuperheater::kOutSlots, tally, recorder,
                  [&](const RatedArrays& a, std::vector<float>& sngOUT, int32_t& err, std::string& msg) {
                      std::vector<float> s = a.sngIN, c = a.sngCheckValue;
                      folquin.Rate(frame::FolquinClient::Rating::MakeRatingDesuperheater, s, c, sngOUT, err,
                                   msg);
                  });
}

void DesupDraw(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
               const frame::ProductDatabase& db, Tally& tally, Recorder* recorder, std::string& shownAbout) {
    using namespace desuperheater;
    DesupRunRequest request;
    DesupInputs& in = request.inputs;
    tally.newDraw();
    in.rndMode = !draws.oneIn(4);
    in.productsVersion = frame::g.giProductsVersion;
    in.calcParameter = frame::g.gsngDesupCalcParameters[1];
    in.customerCodes = frame::g.gsDesupCustomerWarnings;
    SeriesChoice choice;
    if (!DrawChoices(draws, db, {1, 2}, frame::g.gtDesupBrines, frame::g.gtDesupRefrigerants, in,
                     in.tUserFluid, choice))
        return ++tally.refused, void();
    DrawRndChoices(draws, in.rndMode, in, tally);
    tally.drew("passes", choice.configuration);
    tally.drew("secondary fluid", in.tUserFluid.boOK ? "user-defined" : "of the list");
    in.sConfigCode = choice.configuration;
    const std::vector<std::string> models = QueryModels(db, in, in.sConfigCode);
    if (const std::optional<Nozzles> n = DrawModel(draws, in.rndMode, models, in, tally)) {
        in.sDin = n->din;
        in.sDout = n->dout;
        in.sNConn = n->outlets;
    }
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
    // from the refrigerant's side (the mass flow given).  Now and then the inlet pressure at the
    // series' design pressure and the vapour at the largest inlet temperature, the limits the
    // checks before the balance give.
    int32_t lngErr = 0;
    std::string sErrMsg;
    const bool wide = draws.oneIn(2);
    tally.drewValues(wide);
    const int16_t units = request.unitSystem;
    // Each box typed in the unit it shows: the text and the value the window keeps from it.
    const std::vector<float>& conditionValues = frame::g.gsngCondCheckValues;  // the boxes' bounds
    auto brineBox = [&](int box) { return BrineValueBox_D(box, choice.brine, conditionValues).definition; };
    auto refBox = [](int box) { return RefValueBox_D(box).definition; };
    std::array<std::string, 12>& texts = request.texts;
    auto type = [&](size_t box, float& kept, const Typed& typed) {
        texts[box] = typed.text;
        kept = typed.kept;
    };
    // The inlet pressure typed and the dew temperature the window shows for it (of the pressure
    // kept, as the window asks it).
    auto typePressure = [&](const Typed& typed) {
        type(kRefBox + 0, in.sngInletPressure, typed);
        const DewTemperature dew = UpdateDewTemperature_D(
            module, in.refrigerantCode,
            texts[kRefBox + 0].empty() ? std::nullopt : std::optional<float>(in.sngInletPressure), units,
            Quiet());
        if (dew.outcome != DewTemperature::Computed) return false;
        in.sngDewTemp = dew.value;
        texts[kRefBox + 1] = ShownText(refBox(1), dew.value, units);
        return true;
    };
    const double dewDrawn = draws.range(wide, 20, 65, 0, 100);
    // The sweep's own question (the pressure of the drawn dew), not a text the window shows.
    const float pressure = condenser::GetAppPresRef(module, in.refrigerantCode, Draws::typed(dewDrawn, 1),
                                                    1.0f, lngErr, sErrMsg, {});
    if (lngErr != 0 || pressure <= 0) return ++tally.refused, void();
    if (!typePressure(
            TypeInto(refBox(0),
                     wide && draws.oneIn(8) ? kLargestPressure : std::min<double>(pressure, kLargestPressure),
                     kPressureDecimals, units)))
        return ++tally.refused, void();
    const float dew = in.sngDewTemp;
    const double vapourIn =
        wide ? draws.within(dew + 1, kHighestRefT) : std::min(kHighestRefT, dew + draws.uniform(10, 90));
    type(kRefBox + 2, in.sngVaporTin, TypeInto(refBox(2), vapourIn, 1, units));
    // Now and then the vapour outlet at the dew temperature as the window shows it (its limit), or
    // a few mK either side of it.
    const bool nearDew = draws.oneIn(8);
    const double shownDew = rating::ShownTemperature(dew, units);
    const int mK = nearDew ? static_cast<int>(draws.index(2 * kNearDewMK + 1)) - kNearDewMK : 0;
    // Near the dew the outlet is typed to 0.001 of the unit shown; the draws below take its value.
    const double shownOut = shownDew + mK / 1000.0;
    const double vapourOut = nearDew ? ModuleNumber(shownOut, refBox(3), units)
                             : wide  ? draws.within(dew, vapourIn - 0.1)
                                     : dew + draws.uniform(0.1, 0.9) * (vapourIn - dew);
    type(kRefBox + 3, in.sngVaporTout,
         nearDew ? TypeShownNumber(refBox(3), shownOut, 3, units) : TypeInto(refBox(3), vapourOut, 1, units));
    tally.drew("vapour outlet", !nearDew  ? "drawn"
                                : mK == 0 ? "at the dew temperature shown"
                                          : "within 5 mK of the dew temperature shown");
    const double tin = wide ? draws.within(kLowestBrineT, vapourOut - 2.1) : draws.uniform(10, vapourOut - 3);
    type(kBrineBox + 3, in.sngBrineTin, TypeInto(brineBox(3), tin, 1, units));
    const double tout = wide ? draws.within(tin + 0.1, vapourOut - 2)
                             : tin + draws.uniform(0.1, 0.9) * std::min(10.0, vapourOut - 2 - tin);
    type(kBrineBox + 4, in.sngBrineTout, TypeInto(brineBox(4), tout, 1, units));
    const std::vector<float>& stored = request.storedCheckValues;
    type(kBrineBox + 5, in.sngBrineFouling,
         TypeFouling(brineBox(5), DrawFouling(draws, wide, stored[5], stored[6]), units));
    texts[kBrineBox + 1] = in.sConcentration;
    in.sngRefFouling = 0;
    if (in.rndMode)
        type(kRefBox + 5, in.sngRefFouling,
             TypeFouling(refBox(5), draws.range(wide, 0, 0, 0, kLargestRefFouling), units));
    else
        texts[kRefBox + 5] = ShownText(refBox(5), 0, units);
    tally.drew("refrigerant-side fouling", in.sngRefFouling > 0 ? "given" : "0");
    const size_t balance = draws.index(3);
    if (balance == 0)
        type(kBrineBox + 0, in.sngCapacity,
             TypeInto(brineBox(0), draws.logRange(wide, 10000, 1000000, 1, kLargestCapacity), 3, units));
    if (balance == 1)
        type(kBrineBox + 2, in.sngBrineFlow,
             TypeInto(brineBox(2), draws.logRange(wide, 1e-4, 0.05, 1e-6, 1), kFlowDecimals, units));
    if (balance == 2)
        type(kRefBox + 4, in.sngRefMassFlow,
             TypeInto(refBox(4), draws.logRange(wide, 0.01, 5, 0.001, kLargestMassFlow), 3, units));
    tally.drew("balance", balance == 0   ? "capacity given"
                          : balance == 1 ? "secondary-fluid flow given"
                                         : "refrigerant mass flow given");
    // Now and then (one draw in four) a box typed again within a display step of another box or
    // within half a step of a limit, with more decimals than it shows (TypeNear): the vapour inlet
    // and the dew, or (after the checks before the balance) the inlet pressure at the series' design
    // pressure or the vapour at its largest inlet temperature.
    const size_t nearBox = near.oneIn(4) ? near.index(3) : 3;
    if (nearBox == 0) type(kRefBox + 2, in.sngVaporTin, TypeNear(refBox(2), dew, 1, near, units));
    tally.drew("near", nearBox == 0   ? "vapour inlet within a step of the dew"
                       : nearBox == 1 ? "inlet pressure within half a step of the design pressure"
                       : nearBox == 2 ? "vapour within half a step of the largest inlet temperature"
                                      : "none");
    shownAbout = "desuperheater " + TypedTexts(texts, units);
    for (size_t box = 0; box < texts.size(); ++box)
        if (BoxRefuses(
                box < kRefBox ? brineBox(static_cast<int>(box)) : refBox(static_cast<int>(box - kRefBox)),
                texts[box], units))
            return ++tally.refused, void();
    AskFoulingAdvice(in.brineCode, texts[kBrineBox + 4], texts[kBrineBox + 5], units);

    // The steps before the run on the job as the window keeps it: after the checks before the
    // balance, now and then the limits they gave (the design pressure, the dew temperature
    // following it, and the largest inlet temperature), each exactly, and the checks again on that
    // job.
    DesupRunRequest job = request;
    size_t shownFrom = ShownTexts().size();
    DesupRunVerdict v = CheckBeforeBalance_D(request, module, db, Quiet());
    if (v.ok) {
        const float design = v.sngCheckValue[condenser::check::kDesignPressure];
        const bool atDesign = draws.oneIn(8) && design > 0 && design <= kLargestPressure;
        const float maxInlet = v.sngCheckValue[condenser::check::kMaxVapourInlet];
        const bool atInlet = draws.oneIn(8) && maxInlet > in.sngVaporTout && maxInlet <= kHighestRefT;
        const bool nearDesign = nearBox == 1 && design > 0 && design < kLargestPressure;
        const bool nearInlet = nearBox == 2 && maxInlet > in.sngVaporTout && maxInlet < kHighestRefT;
        tally.drew("inlet pressure", atDesign ? "at the design pressure" : "drawn");
        tally.drew("vapour", atInlet ? "at the largest inlet temperature" : "drawn");
        if (atDesign || atInlet || nearDesign || nearInlet) {
            if ((atDesign || nearDesign) &&
                !typePressure(nearDesign ? TypeNear(refBox(0), design, 0.5, near, units)
                                         : TypeAtMost(refBox(0), design, kPressureDecimals, units)))
                return ++tally.refused, void();
            if (atInlet || nearInlet)
                type(kRefBox + 2, in.sngVaporTin,
                     nearInlet ? TypeNear(refBox(2), maxInlet, 0.5, near, units)
                               : TypeAtMost(refBox(2), maxInlet, 1, units));
            shownAbout = "desuperheater " + TypedTexts(texts, units);
            job = request;
            shownFrom = ShownTexts().size();
            v = CheckBeforeBalance_D(request, module, db, Quiet());
        }
    }
    const StepVerdict verdict = DesupStepsAfterChecks(request, v, module, db, shownFrom);
    auto describe = [&] {
        std::string s = Describe("desuperheater", choice, in, in.tUserFluid,
                                 SharedValues(in.rndMode, in, in.sngCapacity, in.sngBrineTin, in.sngBrineTout,
                                              in.sngBrineFlow, in.sngBrineFouling),
                                 {{"balance", static_cast<float>(balance)},
                                  {"p", in.sngInletPressure},
                                  {"dew", in.sngDewTemp},
                                  {"vapour in", in.sngVaporTin},
                                  {"vapour out", in.sngVaporTout},
                                  {"mass flow", in.sngRefMassFlow},
                                  {"ref fouling", in.sngRefFouling}});
        if (!in.sDin.empty()) s += " nozzles in " + in.sDin + " out " + in.sDout + " x " + in.sNConn;
        return s;
    };
    JudgeUnitSystems(
        units, verdict,
        [&](const Showing& showing) {
            DesupRunRequest shown;
            const size_t from = ShownTexts().size();
            if (!DesupShownAs(showing, job, choice.brine, shown)) return VerdictOf(false, -1, from);
            // The values the boxes' texts were written from (the balance keeps its values
            // without writing the boxes again).
            const DesupValues written = shown.inputs;
            const DesupRunVerdict checked = CheckBeforeBalance_D(shown, module, db, Quiet());
            StepVerdict v = DesupStepsAfterChecks(shown, checked, module, db, from);
            std::vector<ShownBox> left;
            for (size_t box = 0; box < shown.texts.size(); ++box) {
                const DesupValueBox described =
                    box < kRefBox ? BrineValueBox_D(static_cast<int>(box), choice.brine, conditionValues)
                                  : RefValueBox_D(static_cast<int>(box - kRefBox));
                left.push_back(
                    {box, described.definition, shown.texts[box], WrittenFrom(described, written)});
            }
            v.leftRefusals = LeftRefusals(left, showing.unitSystem);
            return v;
        },
        tally, describe() + " " + TypedTexts(job.texts, units));
    if (verdict.refused) return ++tally.refused, void();

    tally.startRun();
    JudgedRun about;
    about.queryModels = in.modelIndex > 0 ? std::vector<std::string>{in.sModel} : models;
    about.stopCodes = DesupStopCodes();
    about.entered = {
        in.brineCode,  in.sConcentration,   {in.sngBrineTin, in.sngBrineTout}, in.refrigerantCode,
        in.sngDewTemp, in.sngInletPressure, {in.sngVaporTin, in.sngVaporTout}};
    about.description = describe();
    shownAbout = about.description;
    const bool keep = in.rndMode && recorder;  // outside R&D mode the list keeps only some records
    const bool hunting = hunt.due();
    DesupRunHooks hooks;
    KeptArrays kept;
    if (keep || hunting) kept.keepThrough(hooks);
    const std::vector<frame::tResultRecord> records =
        RunAndJudge(in, RunDesupSeries, module, db, hooks, about, tally, recorder);
    JudgeItemsAgainstList(records, DesupResultColumns(), tally, about.description);
    static const std::vector<ByNameMethod> methods = DesupMethods();
    if (hunting) HuntModel(module, methods, kept.rated, records, hunt, tally, about.description);
    if (keep) RecordLmtdRating(in, kept.rated, tally, *recorder);
}

}  // namespace

void CondenserSweepRun(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
                       const frame::ProductDatabase& db, Tally& tally, Recorder* recorder) {
    std::string shownAbout = "condenser";
    const int64_t refused = tally.refused;
    CondenserDraw(draws, near, hunt, module, db, tally, recorder, shownAbout);
    JudgeShownTexts(tally, refused, shownAbout);
}

void DesupSweepRun(Draws& draws, Draws& near, Hunt& hunt, const automation::Object& module,
                   const frame::ProductDatabase& db, Tally& tally, Recorder* recorder) {
    std::string shownAbout = "desuperheater";
    const int64_t refused = tally.refused;
    DesupDraw(draws, near, hunt, module, db, tally, recorder, shownAbout);
    JudgeShownTexts(tally, refused, shownAbout);
}

}  // namespace sweep
