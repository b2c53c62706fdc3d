#include "input_domains.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "alfai_condensation.h"
#include "alfai_evaporation.h"
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/brine_table_end.h"
#include "calc/condensing_table_ends.h"
#include "calc/fluid_selection.h"
#include "calc/held_range.h"
#include "calc/slot_domain.h"
#include "calc/table_end.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "meridel/evap_rating_slots.h"
#include "meridel/hp_rating_slots.h"
#include "property_query.h"
#include "ref_phys_props.h"
#include "signed_slots.h"
#include "tube_records.h"

namespace meridel {

namespace {

using calc::End;
using calc::kNoUpperEnd;
using calc::SlotDomain;
using calc::kind::kDifference;
using calc::kind::kMassFlow;
using calc::kind::kNumber;
using calc::kind::kPressure;
using calc::kind::kTemperature;
using calc::kind::kVolumeFlow;
// Fluid code of steam in the tubes of an oil heater.
constexpr int32_t kSteamCode = 46;

// Switch value of the ribbed-tube correlations of the tube-side method flags: the evaporation's,
// the two-phase drop's and the condensation drop's 1 (a smooth bore takes only 0), the vapour
// coefficient's 2 (a smooth bore takes 0 and 1, Dittus-Boelter and Gnielinski).
constexpr double kRibbedTubeMethod = 1, kRibbedVapourMethod = 2;

// The rows a call adds for the slots whose domain depends on the inputs or the fluid: only where the
// value lies outside it, so that a call within every domain builds nothing.  The rows of fixed
// domains are each method's constant tables.
class Table {
  public:
    void add(const SlotDomain& row) { rows_.push_back(row); }
    std::span<const SlotDomain> rows() const { return rows_; }

  private:
    std::vector<SlotDomain> rows_;
};

// Judges `in` against the rows in order (calc::BlockOutsideDomains).
bool Blocks(std::span<const SlotDomain> rows, const std::vector<float>& in, int32_t& lngErr,
            std::string& sErrMsg) {
    return calc::BlockOutsideDomains(rows, in, lngErr, sErrMsg);
}

// A tube-side method flag that asks for a ribbed-tube correlation (the switch `ribbed`) in a smooth
// bore: outside the values that fit that bore, 0 to `ribbed` less 1.  Other values are judged by the
// correlation's own check.
void AddFlagForTheBore(Table& table, int16_t slot, const std::vector<float>& in, bool smooth,
                       double ribbed = kRibbedTubeMethod) {
    const float flag = basic::At(in, slot);
    if (smooth && flag != 0 && std::isfinite(flag) && IsSwitch(flag, ribbed))
        table.add({slot, 0, ribbed - 1, End::Closed, End::Closed, kNumber});
}

// Fluid sides of the library and the property codes the domains ask it.
constexpr int16_t kShell = 1, kTube = 2;
constexpr int32_t kSatPressure = 0, kSatTemperature = 1, kLiquidDensity = 2, kVapourDensity = 3,
                  kLiquidEnthalpy = 12, kVapourEnthalpy = 13, kUpperLimit = 18;
// The quality of a saturated liquid and vapour as the library takes it.
constexpr float kLiquid = 0, kVapour = 1;
using calc::InwardDown;
using calc::InwardUp;
using calc::kNotGivenBelow;

// The row of a slot whose value the fluid library must hold, added only where it refuses the value
// (calc::HeldRangeRow).
template <class Answers>
void AddHeldRange(Table& table, int16_t slot, float value, int32_t kind, End upperEnd, Answers answers,
                  float held) {
    if (const std::optional<SlotDomain> row = calc::HeldRangeRow(slot, value, kind, upperEnd, answers, held))
        table.add(*row);
}

// Whether the library gives property `property` of the fluid of `side` at temperature T, or at
// pressure P for the saturation temperature.
// A temperature the library would read as not given is none it holds; nor is a pressure not above 0.
bool AnswersAtT(int32_t property, int16_t side, float T) {
    return T > kNotGivenBelow && GPIfGiven(property, T, kNotGiven, 0, side).has_value();
}
bool AnswersAtP(int16_t side, float P) {
    return P > 0 && GPIfGiven(kSatTemperature, kNotGiven, P, 0, side).has_value();
}

// The liquid temperatures the library holds of a fluid, kept per thread for each side's fluid (named
// by its code and concentration), so that a rating judges a temperature by two comparisons: the
// fluid's upper temperature limit (the hottest row of a secondary fluid's table, which it answers with
// a band beyond; a refrigerant's critical temperature, `below` which by 2 K its saturated liquid is
// held), and the coldest temperature it has answered so far; a temperature outside these is asked.
struct LiquidRange {
    int32_t code = 0;
    float concentration = 0;
    bool found = false;
    int16_t side = 0;
    double upperLimit = 0;
    float held = 0, coldestHeld = 0;

    // Whether T lies within what the library has answered: no query.
    bool heldAtSight(float T) const { return T >= coldestHeld && T <= held; }
    // Whether the library holds the liquid at T.
    bool holds(float T) {
        if (heldAtSight(T)) return true;
        if (!AnswersAtT(kLiquidDensity, side, T)) return false;
        coldestHeld = std::min(coldestHeld, T);
        return true;
    }
    // The coldest and the hottest temperature the library holds, found by halving: only after it
    // refused one.
    float coldest() {
        return calc::LastAnswered(held, -std::numeric_limits<float>::max(),
                                  [&](float T) { return holds(T); });
    }
};

// The ranges kept on this thread, one for each side.
thread_local LiquidRange keptRanges[2];

LiquidRange& LiquidRangeOf(int16_t side, int32_t code, float concentration, double below = 0) {
    LiquidRange& r = keptRanges[side - 1];
    if (r.found && r.code == code && r.concentration == concentration) return r;
    r.found = false;
    r.side = side;
    r.upperLimit = GP(kUpperLimit, kNotGiven, kNotGiven, kNotGiven, side);
    r.held = r.coldestHeld = static_cast<float>(r.upperLimit - below);
    r.code = code;
    r.concentration = concentration;
    r.found = true;
    return r;
}

// A secondary-fluid temperature within the fluid's table, up to the table's hottest row; a
// user-defined fluid, whose properties the caller gives, is not bounded.
void AddLiquidTemperature(Table& table, int16_t slot, float value, int32_t fluidCode, float concentration,
                          int16_t side) {
    if (fluidCode == calc::kUserFluid || !std::isfinite(value) || value < kNotGivenBelow) return;
    LiquidRange& r = LiquidRangeOf(side, fluidCode, concentration);
    if (r.holds(value)) return;
    table.add({slot, InwardUp(r.coldest()), r.upperLimit, End::Closed, End::Closed, kTemperature});
}

// Whether the library gives the refrigerant of `side` condensing at T: its dew pressure, and at that
// pressure the bubble temperature, both enthalpies and the vapour entering at T (what a condensing
// record asks first; the vapour's table ends below the critical pressure).
bool CondensesAt(int16_t side, float T) {
    if (!(T > kNotGivenBelow)) return false;
    const std::optional<double> p = GPIfGiven(kSatPressure, T, kNotGiven, kVapour, side);
    return p && GPIfGiven(kSatTemperature, kNotGiven, *p, kLiquid, side) &&
           GPIfGiven(kVapourDensity, T, *p, kVapour, side) &&
           GPIfGiven(kVapourEnthalpy, kNotGiven, *p, kVapour, side) &&
           GPIfGiven(kLiquidEnthalpy, kNotGiven, *p, kLiquid, side);
}

using calc::BlockNotAnswered;

// A pressure of the refrigerant of `side` the library answers, else the range it answers, found
// from a saturation pressure every table holds.
template <class Answers>
bool BlockPressureNotAnswered(float P, int16_t slot, int16_t side, Answers answers, int32_t& lngErr,
                              std::string& sErrMsg) {
    return BlockNotAnswered(
        P, slot, kPressure, answers,
        [side] {
            return static_cast<float>(GP(kSatPressure, HeldSaturationTemperature(side), kNotGiven, 0, side));
        },
        lngErr, sErrMsg);
}

}  // namespace

// Half the critical temperature of the refrigerant of `side` (in C): a saturation state every table
// holds, from which its ends are found.
float HeldSaturationTemperature(int16_t side) {
    return static_cast<float>(GP(kUpperLimit, kNotGiven, kNotGiven, kNotGiven, side) / 2);
}

bool BlockShellFluidTemperatureNotHeld(float T, int16_t slot, int32_t& lngErr, std::string& sErrMsg) {
    // Named as the ratings name a secondary-fluid temperature beyond the table, once the library
    // refused it: at its freezing point W5835, else the range held.  A failure of the library asked for
    // that range ends the call under the judge's name.
    if (AnswersAtT(kLiquidDensity, kShell, T)) return false;
    bool blocked = false;
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg, [&] {
        blocked = calc::BlockBrineBeyondTable(T, slot, SecondaryFluidOn(kShell), lngErr, sErrMsg);
    });
    return blocked || lngErr != 0;
}

namespace {

// The lowest count of refrigerant passes.
constexpr float kFewestPasses = 1;

// Whether the DX inputs lie within every domain by what the comparisons alone show: the dew inside
// its window, the secondary-fluid inlet within the range kept for its fluid (or not judged), no
// ribbed-tube flag in a smooth bore.  False leaves the verdict to
// JudgeDxDomains, which reaches the same one for every input this passes.
bool DxWithinDomainsAtSight(const std::vector<float>& in, const std::vector<float>& cv) {
    namespace s = slots::evap_in;
    namespace c = slots::evap_cv;
    const float dew = basic::At(in, s::kTdew);
    if (!(dew >= basic::At(cv, c::kTdewMin) && dew <= basic::At(cv, c::kTdewMax))) return false;
    // The fluid's code as given: one that is a whole number names the fluid CLng would.
    const float code = basic::At(in, s::kBrineCode);
    if (code != static_cast<float>(calc::kUserFluid)) {
        const LiquidRange& r = keptRanges[kShell - 1];
        if (!(r.found && static_cast<float>(r.code) == code &&
              r.concentration == basic::At(in, s::kBrineConcentration) &&
              r.heldAtSight(basic::At(in, s::kBrineInletT))))
            return false;
    }
    const bool smooth = basic::At(in, s::kIntSurfaceFlag) == 0;
    if (smooth &&
        (basic::At(in, s::kTubeEvapHtcMethod) != 0 || basic::At(in, s::kTubeTwoPhaseDpMethod) != 0 ||
         basic::At(in, s::kTubeVapourHtcMethod) > 1))
        return false;
    return true;
}

// The bundle and flow slots the DX evaporator and the heat pump's condenser read alike (the heat
// pump's array holds them in the evaporator's slots): the secondary fluid's code, every one of the
// fluid list at least 1, the tube, pass and circuit counts at least 1, a baffle count not below 0, a
// secondary-fluid flow above 0 and a tube-side fouling not below 0.
constexpr SlotDomain kInTubeBundle[] = {
    {slots::evap_in::kBrineCode, 1},
    {slots::evap_in::kTubeCount, 1},
    {slots::evap_in::kRefPasses, kFewestPasses},
    {slots::evap_in::kRefCircuits, 1},
    {slots::evap_in::kNBaffle, 0},
    {slots::evap_in::kBrineFlow, 0, kNoUpperEnd, End::Open, End::Closed, kVolumeFlow},
    {slots::evap_in::kTubeFouling, 0, kNoUpperEnd, End::Closed, End::Closed, calc::kFoulingKind},
};

[[gnu::noinline]] bool JudgeDxDomains(const std::vector<float>& in, const std::vector<float>& cv,
                                      int32_t& lngErr, std::string& sErrMsg) {
    namespace s = slots::evap_in;
    namespace c = slots::evap_cv;
    CheckSatTemperatureLimits(basic::At(in, s::kTdew), basic::At(cv, c::kTdewMin), basic::At(cv, c::kTdewMax),
                              lngErr, sErrMsg);
    if (lngErr != 0) return true;
    // The slots are read before the library is asked: an array too short raises as the rating would.
    const float inlet = basic::At(in, s::kBrineInletT), concentration = basic::At(in, s::kBrineConcentration);
    const int32_t brineCode = basic::CLng(basic::At(in, s::kBrineCode));
    const bool smooth = basic::At(in, s::kIntSurfaceFlag) == 0;
    Table table;
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg, [&] {
        AddLiquidTemperature(table, s::kBrineInletT, inlet, brineCode, concentration, kShell);
    });
    if (lngErr != 0) return true;
    AddFlagForTheBore(table, s::kTubeEvapHtcMethod, in, smooth);
    AddFlagForTheBore(table, s::kTubeTwoPhaseDpMethod, in, smooth);
    AddFlagForTheBore(table, s::kTubeVapourHtcMethod, in, smooth, kRibbedVapourMethod);
    return Blocks(table.rows(), in, lngErr, sErrMsg);
}

}  // namespace

bool BlockGivenQuality(int16_t slot, const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg,
                       End vapourHeld) {
    if (!(basic::At(in, slot) >= 0)) return false;
    const SlotDomain row[] = {{slot, 0, 1, End::Closed, vapourHeld, kNumber}};
    return Blocks(row, in, lngErr, sErrMsg);
}

bool BlockDxOutsideDomains(const std::vector<float>& in, const std::vector<float>& cv, int32_t& lngErr,
                           std::string& sErrMsg) {
    return Blocks(kInTubeBundle, in, lngErr, sErrMsg) ||
           BlockGivenQuality(slots::evap_in::kInletQuality, in, lngErr, sErrMsg) ||
           (!DxWithinDomainsAtSight(in, cv) && JudgeDxDomains(in, cv, lngErr, sErrMsg));
}

// Whether the library gives, under the pressure p (at the temperature T, or the saturation's where T
// is not given), the properties `liquid` of the saturated liquid and `vapour` of the saturated vapour
// of the refrigerant in the tubes.
bool PhasesHeld(double T, double p, std::span<const int32_t> liquid, std::span<const int32_t> vapour) {
    const auto heldOf = [&](float X) {
        return [&, X](int32_t property) { return GPIfGiven(property, T, p, X, kTube).has_value(); };
    };
    return std::ranges::all_of(liquid, heldOf(kLiquid)) && std::ranges::all_of(vapour, heldOf(kVapour));
}

// Whether the refrigerant `code` of the tubes is held saturated at T under its saturation pressure
// p: what an evaporating record reads of the saturated liquid and vapour (the enthalpies, as the
// record asks them; density, conductivity, specific heat, viscosity and the liquid's surface
// tension at that temperature and pressure).
bool SaturatedStatesHeld(int32_t code, float T, double p) {
    // Density, conductivity, specific heat and viscosity of each phase, the liquid's surface tension.
    constexpr int32_t kLiquidProperties[] = {kLiquidDensity, 4, 6, 8, 11};
    constexpr int32_t kVapourProperties[] = {kVapourDensity, 5, 7, 9};
    return SaturatedEnthalpiesHeld(p, kTube, code) && PhasesHeld(T, p, kLiquidProperties, kVapourProperties);
}

// The same at the dew temperature T, and under the pressure P.
bool SaturatedAt(int32_t code, float T) {
    if (!(T > kNotGivenBelow)) return false;
    const std::optional<double> p = GPIfGiven(kSatPressure, T, kNotGiven, kVapour, kTube);
    return p && SaturatedStatesHeld(code, T, *p);
}
bool SaturatedUnder(int32_t code, float P) {
    if (!(P > 0)) return false;
    const std::optional<double> T = GPIfGiven(kSatTemperature, kNotGiven, P, kVapour, kTube);
    return T && SaturatedStatesHeld(code, static_cast<float>(*T), P);
}

// The row of a pressure drop that takes the pressure P (which the library holds) to P + sign x drop,
// where `held` refuses the pressure reached: from 0 to the widest drop it holds.
template <class Held>
void AddPressureDrop(Table& table, int16_t slot, double drop, double P, double sign, Held held) {
    if (!std::isfinite(drop) || drop <= 0) return;
    const float reached = static_cast<float>(P + sign * drop);
    if (held(reached) || !held(static_cast<float>(P))) return;
    const float last = calc::LastAnswered(static_cast<float>(P), reached, held);
    table.add({slot, 0, InwardDown(std::fabs(double{last} - P)), End::Closed, End::Closed, kPressure});
}

bool BlockEvaporatingRecordBeyondTables(const EvaporatingRecordSlots& at, const std::vector<float>& in,
                                        int32_t code, int32_t& lngErr, std::string& sErrMsg) {
    const float dew = basic::At(in, at.dew), superheat = basic::At(in, at.superheat),
                bubble = basic::At(in, at.liquid);
    Table table;
    int32_t status = 0;
    std::string item;
    calc::Guarded("CheckInputDomains", status, item, [&] {
        // The dew, at which the record asks both saturated states.
        AddHeldRange(
            table, at.dew, dew, kTemperature, End::Closed, [code](float T) { return SaturatedAt(code, T); },
            HeldSaturationTemperature(kTube));
        if (!table.rows().empty()) return;
        // The liquid feeding the valve at its bubble temperature, which the saturation table holds.
        AddHeldRange(
            table, at.liquid, bubble, kTemperature, End::Closed,
            [](float T) {
                return T > kNotGivenBelow &&
                       GPIfGiven(kSatPressure, T, kNotGiven, kLiquid, kTube).has_value();
            },
            HeldSaturationTemperature(kTube));
        if (!table.rows().empty()) return;
        const std::optional<double> P = GPIfGiven(kSatPressure, dew, kNotGiven, kVapour, kTube);
        if (!P) return;
        // The vapour leaving superheated under the dew pressure: the vapour table ends at a hottest
        // temperature on each isobar.
        const auto held = [&](float T) {
            return GPIfGiven(kVapourDensity, T, *P, kVapour, kTube).has_value();
        };
        const float outlet = basic::ToSingle(double{dew} + superheat);
        if (std::isfinite(superheat) && !held(outlet) && held(dew)) {
            const float hottest = calc::LastAnswered(dew, outlet, held);
            table.add(
                {at.superheat, 0, InwardDown(double{hottest} - dew), End::Closed, End::Closed, kDifference});
            return;
        }
        // The inlet above the dew pressure by the inlet's drop, where the record asks both saturated
        // enthalpies; the vapour leaving at the outlet's temperature below it by the outlet's drop.
        if (at.inletDrop >= 0)
            AddPressureDrop(table, at.inletDrop, basic::At(in, at.inletDrop), *P, 1,
                            [code](float p) { return SaturatedUnder(code, p); });
        if (!table.rows().empty() || at.outletDrop < 0) return;
        AddPressureDrop(table, at.outletDrop, basic::At(in, at.outletDrop), *P, -1, [&](float p) {
            return p > 0 && GPIfGiven(kVapourDensity, outlet, p, kVapour, kTube).has_value();
        });
    });
    // A failure while judging leaves the record's own failure standing.
    return status == 0 && Blocks(table.rows(), in, lngErr, sErrMsg);
}

bool BlockCondensingDropsBeyondTables(const CondensingRecordSlots& at, const std::vector<float>& in,
                                      int32_t code, int32_t& lngErr, std::string& sErrMsg) {
    const float dew = basic::At(in, at.dew);
    Table table;
    int32_t status = 0;
    std::string item;
    calc::Guarded("CheckInputDomains", status, item, [&] {
        const std::optional<double> P = GPIfGiven(kSatPressure, dew, kNotGiven, kVapour, kTube);
        if (!P) return;
        // The liquid leaves saturated at the outlet pressure, below the dew pressure by its drop.
        if (at.outletDrop >= 0)
            AddPressureDrop(table, at.outletDrop, basic::At(in, at.outletDrop), *P, -1, [code](float p) {
                return AnswersAtP(kTube, p) && SaturatedEnthalpiesHeld(p, kTube, code);
            });
        if (!table.rows().empty() || at.gasDrop < 0) return;
        // The vapour enters superheated above the dew pressure by the drop of its superheated part.
        const float inlet =
            basic::ToSingle(double{dew} + (at.superheat >= 0 ? basic::At(in, at.superheat) : 0));
        AddPressureDrop(table, at.gasDrop, basic::At(in, at.gasDrop), *P, 1, [inlet](float p) {
            return GPIfGiven(kVapourDensity, inlet, p, kVapour, kTube).has_value();
        });
    });
    return status == 0 && Blocks(table.rows(), in, lngErr, sErrMsg);
}

bool BlockCondensingRecordBeyondTables(double Tdew, double subcooling, int16_t subcoolingSlot,
                                       int32_t& lngErr, std::string& sErrMsg) {
    int32_t status = 0;
    std::string item;
    if (!calc::BlockCondensingBeyondTables(
            Tdew, subcooling, HeldSaturationTemperature(kTube), subcoolingSlot,
            [](int32_t property, double T, double P, double X) {
                return GPIfGiven(property, T, P, X, kTube);
            },
            calc::kNoEnteredConditionChecks, status, item))
        return false;
    lngErr = status;
    sErrMsg = item;
    return true;
}

bool BlockFloodOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = slots::flood_in;
    // A quality given below 1 (a negative one asks for the quality from slots 17 and 18).
    static constexpr SlotDomain kCounts[] = {{s::kTubePasses, 1},       {s::kTubeCount, 1},
                                             {s::kFeedCount1, 1},       {s::kSuctionCount, 1},
                                             {s::kDistributorHoles, 1}, {s::kSuctionHoles, 1}};
    if (BlockGivenQuality(s::kInletQuality, in, lngErr, sErrMsg) || Blocks(kCounts, in, lngErr, sErrMsg))
        return true;
    Table table;
    const float reference = basic::At(in, s::kDpLawTRef),
                concentration = basic::At(in, s::kBrineConcentration);
    const int32_t brineCode = basic::CLng(basic::At(in, s::kBrineCode));
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg, [&] {
        AddLiquidTemperature(table, s::kDpLawTRef, reference, brineCode, concentration, kTube);
    });
    return lngErr != 0 || Blocks(table.rows(), in, lngErr, sErrMsg);
}

bool BlockDesupOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = slots::desup_in;
    // Shell passes 1 or 2, as the evaporators judge them.
    if (GetFlowArrangement(basic::At(in, s::kBrinePasses), basic::At(in, s::kRefPasses)) < 0) {
        calc::Block(lngErr, sErrMsg, "W5526", calc::kUnset, calc::kUnset, kNumber);
        return true;
    }
    static constexpr SlotDomain kFlow[] = {
        {s::kBrineFlow, 0, kNoUpperEnd, End::Open, End::Closed, kVolumeFlow}};
    if (Blocks(kFlow, in, lngErr, sErrMsg)) return true;
    static constexpr SlotDomain kPasses[] = {{s::kRefPasses, 1}};
    return BlockPressureNotAnswered(
               basic::At(in, s::kRefInletP), s::kRefInletP, kTube,
               [](float P) { return AnswersAtP(kTube, P); }, lngErr, sErrMsg) ||
           Blocks(kPasses, in, lngErr, sErrMsg);
}

bool BlockRefrigerantTemperatureNotHeld(float T, int16_t slot, int16_t side,
                                        const std::function<bool(float)>& held, int32_t& lngErr,
                                        std::string& sErrMsg) {
    return BlockNotAnswered(
        T, slot, kTemperature, held, [side] { return HeldSaturationTemperature(side); }, lngErr, sErrMsg);
}

bool BlockRefrigerantPressureNotHeld(float P, int16_t slot, int16_t side,
                                     const std::function<bool(float)>& held, int32_t& lngErr,
                                     std::string& sErrMsg) {
    return BlockPressureNotAnswered(P, slot, side, held, lngErr, sErrMsg);
}

bool BlockPressureOutsideLatentHeatTable(float P, int16_t slot, int16_t side, int32_t& lngErr,
                                         std::string& sErrMsg) {
    return BlockPressureNotAnswered(
        P, slot, side,
        [side](float p) {
            return p > 0 && GPIfGiven(kVapourEnthalpy, kNotGiven, p, kVapour, side) &&
                   GPIfGiven(kLiquidEnthalpy, kNotGiven, p, kLiquid, side);
        },
        lngErr, sErrMsg);
}

bool BlockOilHeaterOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = slots::oilh_in;
    const bool steam = basic::CLng(basic::At(in, s::kTubeFluidCode)) == kSteamCode;
    const float oilInlet = basic::At(in, s::kOilInletT), steamT = basic::At(in, s::kSteamT),
                concentration = basic::At(in, s::kBrineConcentration);
    const int32_t oilCode = basic::CLng(basic::At(in, s::kOilCode));
    static constexpr SlotDomain kDuty[] = {
        {s::kDuty, 0, kNoUpperEnd, End::Open, End::Closed, calc::kind::kCapacity}};
    if (Blocks(kDuty, in, lngErr, sErrMsg)) return true;
    Table table;
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg, [&] {
        AddLiquidTemperature(table, s::kOilInletT, oilInlet, oilCode, concentration, kShell);
        if (steam)
            AddHeldRange(
                table, s::kSteamT, steamT, kTemperature, End::Open,
                [](float T) { return CondensesAt(kTube, T); }, HeldSaturationTemperature(kTube));
    });
    if (lngErr != 0 || Blocks(table.rows(), in, lngErr, sErrMsg)) return true;
    const SlotDomain flows[] = {
        {s::kOilFlow, 0, kNoUpperEnd, End::Open, End::Closed, kVolumeFlow},
        {s::kTubeFlow, 0, kNoUpperEnd, End::Open, End::Closed, steam ? kMassFlow : kVolumeFlow}};
    return Blocks(flows, in, lngErr, sErrMsg);
}

bool BlockHeatPumpOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = slots::hp_in;
    if (Blocks(kInTubeBundle, in, lngErr, sErrMsg)) return true;
    Table table;
    AddFlagForTheBore(table, s::kTubeCondDpMethod, in, basic::At(in, s::kIntSurfaceFlag) == 0);
    const float subcooling = basic::At(in, s::kCondSubcooling);
    const int32_t refCode = basic::CLng(basic::At(in, s::kRefrigerantCode));
    // The liquid leaves subcooled within the refrigerant's table: a subcooling no wider than the
    // table's span below the critical temperature.  The saturation table ends within 1.5 K of the
    // critical temperature, so a liquid 2 K below it stands for every smaller subcooling.
    calc::Guarded("CheckInputDomains", lngErr, sErrMsg, [&] {
        constexpr float kNearCritical = 2;
        if (!std::isfinite(subcooling) || subcooling < 0) return;
        LiquidRange& r = LiquidRangeOf(kTube, refCode, 0, kNearCritical);
        if (r.holds(static_cast<float>(r.upperLimit - std::max(subcooling, kNearCritical)))) return;
        table.add({s::kCondSubcooling, 0, InwardDown(r.upperLimit - r.coldest()), End::Closed, End::Closed,
                   kDifference});
    });
    return lngErr != 0 || Blocks(table.rows(), in, lngErr, sErrMsg);
}

namespace {

// The kind of a mass flux (kg/(m2 s)).
constexpr int32_t kMassFluxKind = 39;

// A mass flux in the tubes, above 0.
constexpr SlotDomain MassFluxRow(int16_t slot) {
    return {slot, 0, kNoUpperEnd, End::Open, End::Closed, kMassFluxKind};
}

// The lowest temperature there is, in C.
constexpr double kAbsoluteZero = -273.15;

// The fin of a micro-fin bore as its correlations read it: its helix angle, and an apex angle
// (radians) from 0 to below a right angle.
void AddFinAngles(Table& table, int16_t helixSlot, int16_t apexSlot) {
    table.add(calc::HelixAngleRow(helixSlot));
    table.add({apexSlot, 0, std::numbers::pi / 2, End::Closed, End::Open, kNumber});
}

// A local quality (one below 0 asks for the mean instead): above 0 and below 1, where the
// two-phase flow has both its phases.
void AddLocalQuality(Table& table, int16_t slot, const std::vector<float>& in) {
    if (basic::At(in, slot) >= 0) table.add({slot, 0, 1, End::Open, End::Open, kNumber});
}

namespace evaporation_coefficient {
constexpr int16_t kGivenQuality = 5, kLocalQuality = 8, kVapourMethod = 9, kMethod = 10, kSurface = 11,
                  kHelixAngle = 14, kApexAngle = 17, kMassFlux = 21, kHeatFlux = 22, kOilPercent = 23,
                  kOilViscosity = 24;
// The micro-fin correlation's switch (Cavallini), which reads the fin.
constexpr double kMicroFinMethod = 1;
constexpr SlotDomain kFlows[] = {
    MassFluxRow(kMassFlux),
    {kHeatFlux, 0, kNoUpperEnd, End::Open, End::Closed, kNumber},
    {kOilPercent, 0, 100, End::Closed, End::Open, kNumber},
};
}  // namespace evaporation_coefficient

namespace condensation_coefficient {
constexpr int16_t kDew = 1, kWall = 2, kLocalQuality = 3, kVapourEnd = 5, kLiquidEnd = 6, kMethod = 10,
                  kSurface = 11, kHelixAngle = 14, kApexAngle = 17, kMassFlux = 21;
// The micro-fin correlation's switch (Cavallini), which reads the fin.
constexpr double kMicroFinMethod = 2;
constexpr SlotDomain kFlows[] = {MassFluxRow(kMassFlux)};
}  // namespace condensation_coefficient

}  // namespace

bool BlockEvaporationCoefficientOutsideDomains(std::span<const double> given, int32_t& lngErr,
                                               std::string& sErrMsg) {
    namespace s = evaporation_coefficient;
    const std::vector<float> in(given.begin(), given.end());
    if (calc::BlockNegativeSigns(kEvaporationCoefficientSignedSlots, in, lngErr, sErrMsg) ||
        Blocks(s::kFlows, in, lngErr, sErrMsg))
        return true;
    // The oil's viscosity as the mixture's viscosity judges it, at the inlet's liquid, on the values
    // as given.
    Get_VDmixture(0, given[s::kOilPercent] / 100.0, given[s::kOilViscosity], 1, lngErr, sErrMsg);
    if (lngErr != 0 || BlockGivenQuality(s::kGivenQuality, in, lngErr, sErrMsg, End::Closed)) return true;
    Table table;
    AddLocalQuality(table, s::kLocalQuality, in);
    const bool smooth = basic::At(in, s::kSurface) == 0;
    AddFlagForTheBore(table, s::kMethod, in, smooth);
    AddFlagForTheBore(table, s::kVapourMethod, in, smooth, kRibbedVapourMethod);
    if (IsSwitch(basic::At(in, s::kMethod), s::kMicroFinMethod))
        AddFinAngles(table, s::kHelixAngle, s::kApexAngle);
    return Blocks(table.rows(), in, lngErr, sErrMsg);
}

bool BlockCondensationCoefficientOutsideDomains(std::span<const double> given, int32_t& lngErr,
                                                std::string& sErrMsg) {
    namespace s = condensation_coefficient;
    const std::vector<float> in(given.begin(), given.end());
    const auto at = [&](int16_t slot) { return given[static_cast<size_t>(slot)]; };
    // A slot whose domain ends at another slot's value is judged on the two as given, and named as
    // given: the method takes their difference, which 32-bit values would round apart.
    const auto blocksAsGiven = [&](const SlotDomain& row) {
        return calc::BlockOutsideDomainsAsGiven({&row, 1}, given, lngErr, sErrMsg);
    };
    // The vapour condenses on a wall below its dew point.
    if (Blocks(s::kFlows, in, lngErr, sErrMsg) ||
        blocksAsGiven({s::kWall, kAbsoluteZero, at(s::kDew), End::Closed, End::Open, kTemperature}))
        return true;
    Table table;
    if (basic::At(in, s::kLocalQuality) >= 0) {
        AddLocalQuality(table, s::kLocalQuality, in);
    } else {
        // The mean runs from the vapour's end of the quality range down to the liquid's.
        const SlotDomain liquidEnd[] = {{s::kLiquidEnd, 0, 1, End::Closed, End::Open, kNumber}};
        if (Blocks(liquidEnd, in, lngErr, sErrMsg) ||
            blocksAsGiven({s::kVapourEnd, at(s::kLiquidEnd), 1, End::Open, End::Closed, kNumber}))
            return true;
    }
    const bool microFin = IsSwitch(basic::At(in, s::kMethod), s::kMicroFinMethod);
    if (microFin) AddFinAngles(table, s::kHelixAngle, s::kApexAngle);
    return Blocks(table.rows(), in, lngErr, sErrMsg) ||
           (microFin && BlockMicroFinSurfaceWithoutFit(basic::At(in, s::kSurface), lngErr, sErrMsg));
}

namespace {
namespace two_phase_drop {
constexpr int16_t kMakesRecord = 0, kMethod = 2, kMassFlux = 4, kGivenQuality = 9, kOutletQuality = 10,
                  kHelixAngle = 16, kFrictionConstant = 17;
// The enhanced tube's correlation, which reads the fin.
constexpr double kEnhancedMethod = 1;
constexpr SlotDomain kRows[] = {
    MassFluxRow(kMassFlux),
    {kOutletQuality, 0, 1, End::Closed, End::Closed, kNumber},
    {kFrictionConstant, 0, kNoUpperEnd, End::Open, End::Closed, kNumber},
};
}  // namespace two_phase_drop

namespace vapour_drop {
constexpr int16_t kMakesRecord = 0, kGivenQuality = 10, kMassFlux = 13;
constexpr SlotDomain kRows[] = {MassFluxRow(kMassFlux)};
}  // namespace vapour_drop

// Whether a call by name makes the refrigerant's record (its first slot rounds to 0) rather than
// taking the module's.
bool MakesRecord(const std::vector<float>& in, int16_t slot) {
    return basic::Round(basic::At(in, slot)) == 0;
}
}  // namespace

bool BlockTwoPhaseDropOutsideDomains(std::span<const double> given, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = two_phase_drop;
    const std::vector<float> in(given.begin(), given.end());
    const bool record = MakesRecord(in, s::kMakesRecord);
    if ((record && calc::BlockNegativeSigns(kTwoPhaseDropSignedSlots, in, lngErr, sErrMsg)) ||
        Blocks(s::kRows, in, lngErr, sErrMsg) ||
        (record && BlockGivenQuality(s::kGivenQuality, in, lngErr, sErrMsg, End::Closed)))
        return true;
    if (!IsSwitch(basic::At(in, s::kMethod), s::kEnhancedMethod)) return false;
    const SlotDomain helix[] = {calc::HelixAngleRow(s::kHelixAngle)};
    return Blocks(helix, in, lngErr, sErrMsg);
}

bool BlockVapourDropOutsideDomains(std::span<const double> given, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = vapour_drop;
    const std::vector<float> in(given.begin(), given.end());
    const bool record = MakesRecord(in, s::kMakesRecord);
    return (record && calc::BlockNegativeSigns(kVapourDropSignedSlots, in, lngErr, sErrMsg)) ||
           Blocks(s::kRows, in, lngErr, sErrMsg) ||
           (record && BlockGivenQuality(s::kGivenQuality, in, lngErr, sErrMsg, End::Closed));
}

namespace {
// Whether the library gives, under the saturation pressure of the refrigerant in the tubes at T, the
// properties `liquid` of its saturated liquid and `vapour` of its saturated vapour.
bool SaturationHeld(float T, std::span<const int32_t> liquid, std::span<const int32_t> vapour) {
    if (!(T > kNotGivenBelow)) return false;
    const std::optional<double> P = GPIfGiven(kSatPressure, T, kNotGiven, kVapour, kTube);
    return P && PhasesHeld(kNotGiven, *P, liquid, vapour);
}

// The rows of the single-phase vapour's coefficient and of the dry-out qualities by name.
namespace vapour_coefficient {
constexpr int16_t kTemperature = 1, kMassFlux = 2, kInnerSurface = 6;
constexpr SlotDomain kRows[] = {
    MassFluxRow(kMassFlux),
    {kInnerSurface, 0, kNoUpperEnd, End::Closed, End::Closed, calc::kind::kLength},
};
// Density, viscosity, conductivity and specific heat of the saturated vapour.
constexpr int32_t kVapourProperties[] = {kVapourDensity, 9, 5, 7};
}  // namespace vapour_coefficient

namespace dryout_quality {
constexpr int16_t kDew = 1, kMassFlux = 2, kHeatFlux = 3;
constexpr SlotDomain kRows[] = {
    MassFluxRow(kMassFlux),
    {kHeatFlux, 0, kNoUpperEnd, End::Open, End::Closed, kNumber},
};
// The liquid's density, surface tension and enthalpy; the vapour's density, viscosity and enthalpy.
constexpr int32_t kLiquidProperties[] = {kLiquidDensity, 11, kLiquidEnthalpy};
constexpr int32_t kVapourProperties[] = {kVapourDensity, 9, kVapourEnthalpy};
}  // namespace dryout_quality
}  // namespace

bool BlockVapourCoefficientOutsideDomains(std::span<const double> given, int32_t& lngErr,
                                          std::string& sErrMsg) {
    namespace s = vapour_coefficient;
    const std::vector<float> in(given.begin(), given.end());
    return Blocks(s::kRows, in, lngErr, sErrMsg) ||
           BlockRefrigerantTemperatureNotHeld(
               basic::At(in, s::kTemperature), s::kTemperature, kTube,
               [](float T) { return SaturationHeld(T, {}, s::kVapourProperties); }, lngErr, sErrMsg);
}

bool BlockDryoutQualityOutsideDomains(std::span<const double> given, int32_t& lngErr, std::string& sErrMsg) {
    namespace s = dryout_quality;
    const std::vector<float> in(given.begin(), given.end());
    return Blocks(s::kRows, in, lngErr, sErrMsg) ||
           BlockRefrigerantTemperatureNotHeld(
               basic::At(in, s::kDew), s::kDew, kTube,
               [](float T) { return SaturationHeld(T, s::kLiquidProperties, s::kVapourProperties); }, lngErr,
               sErrMsg);
}

}  // namespace meridel
