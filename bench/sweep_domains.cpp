/*
 * Rates a model by method name many times over, moving one input slot at a time to the edges of
 * its range, and records the answers judged faulty. The method's name selects a table of slots; a
 * slot's kind, its options and the fluids' table ends give the values to try; each value goes into
 * fresh copies of the arrays, is rated and then judged. RateAcrossDomains drives this, looking up
 * the fluid ends once and then taking the methods in turn. Those ends come from text tables held
 * in a static cache, so a fluid's files are read once at most.
 */
#include "sweep_domains.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "calc/status.h"
#include "input_domains.h"
#include "sweep_runs.h"
#include "sweep_slots.h"
#include "text_tables.h"

namespace sweep {

namespace {

using namespace slot;

constexpr double kBeyond = 0.01;  // one step past a table's end, K (a pressure: a thousandth of it)
constexpr double kFarBeyond = 2147483648.0;  // 2^31: beyond a Long
// Tried in every slot, whatever its kind: the first rounds to zero as a whole number, the second
// does not.
constexpr double kNegatives[] = {-0.001, -1};

// File and folder names are appended directly, so the path has to end with its own separator.
const std::string kTables = FLUID_TABLES;

// Leaves checkValue false, so the slot number indexes sngIN; a slot of the check-value array has
// to set the flag afterwards, as AddBundleSlots does. The options are the listed choices of a Flag
// and the lowest count of a Count; DomainValues ignores them for the other kinds.
DomainSlot Slot(const char* name, size_t slot, SlotKind kind, std::vector<double> options = {}) {
    return {name, slot, kind, std::move(options), false};
}

// Where an array holds the fluids, the capacity and the secondary fluid's temperatures, flow and
// fouling.
struct SecondaryLayout {
    // Filled by position with values of one type, so two swapped entries would still compile: keep
    // this order in kRatingLayout and FloodSlots.
    size_t brineCode, concentration, refrigerantCode, capacity, inletT, outletT, flow, fouling;
};

// The layout every rating's arrays but the flooded evaporator's share.
constexpr SecondaryLayout kRatingLayout = {cin::kBrineCode, cin::kBrineConcentration, cin::kRefrigerantCode,
                                           cin::kCapacity,  cin::kBrineInletT,        cin::kBrineOutletT,
                                           cin::kBrineFlow, cin::kBrineFouling};
// SecondarySlots() without an argument serves the DX, heat pump, condenser and desuperheater
// tables alike, which holds only while these numbers agree. In the dx array the secondary fluid is
// on the shell side, so its fouling is the shell fouling.
static_assert(dx::kBrineCode == cin::kBrineCode && dx::kBrineConcentration == cin::kBrineConcentration &&
              dx::kRefrigerantCode == cin::kRefrigerantCode && dx::kCapacity == cin::kCapacity &&
              dx::kBrineInletT == cin::kBrineInletT && dx::kBrineOutletT == cin::kBrineOutletT &&
              dx::kBrineFlow == cin::kBrineFlow && dx::kShellFouling == cin::kBrineFouling);
// The same check for the desuperheater's array.
static_assert(cin::kBrineCode == din::kBrineCode && cin::kBrineConcentration == din::kBrineConcentration &&
              cin::kRefrigerantCode == din::kRefrigerantCode && cin::kCapacity == din::kCapacity &&
              cin::kBrineInletT == din::kBrineInletT && cin::kBrineOutletT == din::kBrineOutletT &&
              cin::kBrineFlow == din::kBrineFlow && cin::kBrineFouling == din::kBrineFouling);

// The fluids, capacity and secondary-fluid slots of a layout.
std::vector<DomainSlot> SecondarySlots(const SecondaryLayout& l = kRatingLayout) {
    return {
        Slot("secondary-fluid code", l.brineCode, SlotKind::SecondaryCode),
        Slot("concentration", l.concentration, SlotKind::Quantity),
        Slot("refrigerant code", l.refrigerantCode, SlotKind::RefrigerantCode),
        Slot("capacity", l.capacity, SlotKind::Positive),
        Slot("secondary-fluid inlet", l.inletT, SlotKind::SecondaryT),
        Slot("secondary-fluid outlet", l.outletT, SlotKind::SecondaryT),
        Slot("secondary-fluid flow", l.flow, SlotKind::Positive),
        Slot("secondary-fluid fouling", l.fouling, SlotKind::Quantity),
    };
}

// The slots every method of the evaporating-inside-tubes module shares (DX and heat pump).
std::vector<DomainSlot> MeridelSlots(bool heatPump) {
    const std::vector<double> onOff = {0, 1}, reuse = {-1, 0, 1};
    std::vector<DomainSlot> s = SecondarySlots();
    s.insert(
        s.end(),
        {
            Slot("tube-side fouling", dx::kTubeFouling, SlotKind::Quantity),
            Slot("dew temperature", dx::kTdew, SlotKind::RefrigerantT),
            Slot("dew search", dx::kSearchTdew, SlotKind::Flag,
                 heatPump ? onOff : std::vector<double>{-1, 0, 1}),
            Slot("flow direction", dx::kFlowDirection, SlotKind::Flag, onOff),
            Slot("property reuse", dx::kReuseProperties, SlotKind::Flag, reuse),
            Slot("shell-side coefficient method", dx::kShellHtcMethod, SlotKind::Flag, onOff),
            Slot("shell-side pressure-drop method", dx::kShellDpMethod, SlotKind::Flag, onOff),
            Slot("tube-side two-phase coefficient method", dx::kTubeEvapHtcMethod, SlotKind::Flag, {0, 1, 2}),
            Slot("tube-side two-phase pressure-drop method", dx::kTubeTwoPhaseDpMethod, SlotKind::Flag,
                 {0, 1, 2}),
            Slot("tube-side vapour coefficient method", dx::kTubeVapourHtcMethod, SlotKind::Flag, onOff),
            Slot("tube-side vapour pressure-drop method", dx::kTubeVapourDpMethod, SlotKind::Flag, onOff),
            Slot("refrigerant passes", dx::kRefPasses, SlotKind::Count, {1}),
            Slot("secondary-fluid passes", dx::kBrinePasses, SlotKind::Count, {1}),
            Slot("tube count", dx::kTubeCount, SlotKind::Count, {1}),
            Slot("refrigerant circuits", dx::kRefCircuits, SlotKind::Count, {1}),
            Slot("baffles", dx::kNBaffle, SlotKind::Count, {1}),
            Slot("tube length", dx::kTubeLength, SlotKind::Positive),
        });
    // After the common slots the two uses part: the heat pump has its own numbers for superheat
    // and subcooling, and the DX methods add the liquid's state and the oil.
    if (heatPump) {
        s.push_back(Slot("inlet superheat", hp::kInletSuperheat, SlotKind::Difference));
        s.push_back(Slot("subcooling", hp::kCondSubcooling, SlotKind::Difference));
    } else {
        s.push_back(Slot("superheat", dx::kSuperheat, SlotKind::Difference));
        s.push_back(Slot("liquid bubble temperature", dx::kLiquidTbub, SlotKind::RefrigerantT));
        s.push_back(Slot("subcooling", dx::kSubcooling, SlotKind::Difference));
        // A quality is continuous but is listed as a Flag, because that kind tries exactly the
        // values given and one unit outside them. Here that means -1, 0, 0.5, 1 and 1.0001, then
        // -2 and 2.0001, so a value barely above 1 is covered.
        s.push_back(Slot("inlet quality", dx::kInletQuality, SlotKind::Flag, {-1, 0, 0.5, 1, 1.0001}));
        s.push_back(Slot("oil concentration", dx::kOilConcentration, SlotKind::Quantity));
        s.push_back(Slot("oil viscosity", dx::kOilViscosity, SlotKind::Quantity));
    }
    return s;
}

// The slots both methods of the condensing-outside-tubes module's condenser and desuperheater
// share, the counts and the rib geometry from the module's own domain table.
void AddBundleSlots(std::vector<DomainSlot>& s) {
    // The names are matched to kBundleCountDomains by position, so a change of order or length in
    // the module's table needs the same change here. The rib names below follow the same rule.
    const char* const counts[] = {"refrigerant passes", "tube passes", "tube count"};
    for (size_t k = 0; k < folquin::kBundleCountDomains.size(); ++k) {
        const calc::SlotDomain& d = folquin::kBundleCountDomains[k];
        s.push_back(Slot(counts[k], static_cast<size_t>(d.slot), SlotKind::Count, {d.lower}));
    }
    const char* const ribs[] = {"rib starts", "rib height", "helix angle"};
    for (size_t k = 0; k < folquin::kRibDomains.size(); ++k) {
        const calc::SlotDomain& d = folquin::kRibDomains[k];
        // An open lower end excludes the limit itself, so the slot is tried as Positive and the
        // limit in the options goes unused. Otherwise it is tried as a Count: a limit of 1 gives
        // 0, 1 and 2.
        s.push_back(Slot(ribs[k], static_cast<size_t>(d.slot),
                         d.lowerEnd == calc::End::Open ? SlotKind::Positive : SlotKind::Count, {d.lower}));
    }
    DomainSlot pressure =
        Slot("design pressure", static_cast<size_t>(folquin::kDesignPressureDomain.slot), SlotKind::Positive);
    // The design pressure sits in the check-value array; without this flag its number would
    // overwrite an unrelated entry of sngIN.
    pressure.checkValue = true;
    s.push_back(pressure);
}

// One list for both MakeRatingNEW and MakeRating. The baffle count may be 0 here, where
// MeridelSlots starts at 1, so its whole-number trials are -1, 0, 1 and 2.
std::vector<DomainSlot> CondenserSlots() {
    const std::vector<double> onOff = {0, 1};
    std::vector<DomainSlot> s = SecondarySlots();
    s.insert(s.end(), {
                          Slot("dew temperature", cin::kTdew, SlotKind::RefrigerantT),
                          Slot("superheat", cin::kSuperheat, SlotKind::Difference),
                          Slot("subcooling", cin::kSubcooling, SlotKind::Difference),
                          Slot("refrigerant fouling", cin::kRefFouling, SlotKind::Quantity),
                          Slot("dew search", cin::kFindTdew, SlotKind::Flag, onOff),
                          Slot("flow direction", cin::kFlowDirection, SlotKind::Flag, onOff),
                          Slot("property reuse", cin::kPropertyReuse, SlotKind::Flag, {-1, 0, 1}),
                          Slot("tube-side pressure-drop method", cin::kFlagDPI, SlotKind::Flag, {0, 1, 2}),
                          Slot("shell-side pressure-drop method", cin::kFlagDPE, SlotKind::Flag, onOff),
                          Slot("tube-side coefficient method", cin::kFlagALFAI, SlotKind::Flag, {0, 1, 2}),
                          Slot("shell-side coefficient method", cin::kFlagALFAE, SlotKind::Flag, onOff),
                          Slot("glide resistance", cin::kFlagBell, SlotKind::Flag, onOff),
                          Slot("superheat treated", cin::kSuperheatTreated, SlotKind::Flag, onOff),
                          Slot("subcooling treated", cin::kSubcoolingTreated, SlotKind::Flag, onOff),
                          Slot("tubes in a vertical row", cin::kTubesAligned, SlotKind::Count, {1}),
                          Slot("tube length", cin::kTubeLength, SlotKind::Positive),
                          Slot("baffles", cin::kBaffleNumber, SlotKind::Count, {0}),
                      });
    AddBundleSlots(s);
    return s;
}

// The inlet pressure is the one slot in these tables that uses the refrigerant's pressure ends.
// Both shell-side methods list the single choice 1, so 0 and 2 are tried as its neighbours.
std::vector<DomainSlot> DesupSlots() {
    const std::vector<double> onOff = {0, 1};
    std::vector<DomainSlot> s = SecondarySlots();
    s.insert(s.end(),
             {
                 Slot("refrigerant mass flow", din::kRefMassFlow, SlotKind::Positive),
                 Slot("vapour inlet", din::kRefInletT, SlotKind::RefrigerantT),
                 Slot("vapour outlet", din::kRefOutletT, SlotKind::RefrigerantT),
                 Slot("inlet pressure", din::kRefInletP, SlotKind::Pressure),
                 Slot("refrigerant fouling", din::kRefFouling, SlotKind::Quantity),
                 Slot("flow direction", din::kFlowDirection, SlotKind::Flag, onOff),
                 Slot("property reuse", din::kReuseProperties, SlotKind::Flag, {-1, 0, 1}),
                 Slot("tube-side pressure-drop method", din::kTubeDpMethod, SlotKind::Flag, {0, 1, 2}),
                 Slot("shell-side pressure-drop method", din::kShellDpMethod, SlotKind::Flag, {1}),
                 Slot("tube-side coefficient method", din::kTubeHtcMethod, SlotKind::Flag, {0, 1, 2}),
                 Slot("shell-side coefficient method", din::kShellHtcMethod, SlotKind::Flag, {1}),
                 Slot("tube length", din::kTubeLength, SlotKind::Positive),
                 Slot("baffles", din::kBaffleCount, SlotKind::Count, {0}),
             });
    AddBundleSlots(s);
    return s;
}

// A value once in a list of values.
void AddOnce(std::vector<float>& values, double v) {
    // The comparison is made after narrowing, because the arrays hold floats: two doubles that
    // become the same float count as one value. Values that are not finite are dropped, and the
    // order of first addition is kept.
    const float f = static_cast<float>(v);
    if (std::isfinite(f) && std::find(values.begin(), values.end(), f) == values.end()) values.push_back(f);
}

// Each end of a range and one step beyond it: below the first, above the others.
void AddEnds(std::vector<float>& values, const std::vector<double>& ends, double step) {
    // For three ends -40, 90 and 100 with a step of 0.01 this adds -40, -40.01, 90, 90.01, 100 and
    // 100.01. An empty list adds nothing, which is how a fluid without tables passes through.
    for (size_t k = 0; k < ends.size(); ++k) {
        AddOnce(values, ends[k]);
        AddOnce(values, k == 0 ? ends[k] - step : ends[k] + step);
    }
}

}  // namespace

// Returns the ranges of both fluids. A code that is not in the code table, or that belongs to the
// other sort of fluid, leaves that fluid's ends unset, while the two lists of code ends are still
// filled in.
FluidEnds EndsOf(float refrigerantCode, float secondaryCode) {
    struct Read {
        std::map<int32_t, fluxen::detail::CodeEntry> codes;
        std::vector<double> refrigerantCodes, secondaryCodes;
        std::map<int32_t, FluidEnds> refrigerants, secondaries;
    };
    // The code table is read on the first call only; the two maps of ends start empty and grow as
    // new fluids are asked for.
    static Read read = [] {
        Read r;
        for (const auto& e : fluxen::detail::readCodeTable(kTables + "CODES.md")) {
            r.codes[e.code] = e;
            (e.refrigerant ? r.refrigerantCodes : r.secondaryCodes).push_back(e.code);
        }
        for (auto* list : {&r.refrigerantCodes, &r.secondaryCodes}) {
            std::sort(list->begin(), list->end());
            // Only the lowest and highest codes are kept. A single code 7 becomes 7 and 7, from
            // which AddEnds still makes 6, 7 and 8.
            if (!list->empty()) *list = {list->front(), list->back()};
        }
        return r;
    }();
    FluidEnds ends;
    auto entry = [&](float code, bool refrigerant) -> const fluxen::detail::CodeEntry* {
        // Codes arrive as floats and are rounded to the nearest whole number first, so 3.9999
        // finds code 4.
        const auto it = read.codes.find(static_cast<int32_t>(std::lround(code)));
        return it != read.codes.end() && it->second.refrigerant == refrigerant ? &it->second : nullptr;
    };
    if (const auto* e = entry(refrigerantCode, true)) {
        auto [it, fresh] = read.refrigerants.try_emplace(e->code);
        // The map entry is made before the files are read, so a refrigerant whose tables cannot be
        // read keeps its empty ends and is not tried again on later calls.
        if (fresh) try {
                const fluxen::detail::RefrigerantTables t =
                    fluxen::detail::readRefrigerantText(kTables + "refrigerants", e->data);
                FluidEnds& f = it->second;
                if (!t.satT.empty()) {
                    // The ends are taken by position, which relies on the rows being in ascending
                    // order. The last row and the critical point both count as upper ends in
                    // AddEnds.
                    f.refrigerantT = {t.satT.front(), t.satT.back(), t.Tcrit};
                    f.span = t.Tcrit - t.satT.front();
                }
                if (!t.vap.key.empty()) f.refrigerantP = {t.vap.key.front(), t.vap.key.back(), t.pcrit};
            } catch (const std::exception&) {
                // no tables: no ends
            }
        // This replaces the whole record, so it has to come before the secondary fluid's ends and
        // the code lists are set; otherwise it would wipe them out.
        ends = it->second;
    }
    if (const auto* e = entry(secondaryCode, false)) {
        auto [it, fresh] = read.secondaries.try_emplace(e->code);
        if (fresh) try {
                const fluxen::detail::BrineTables t =
                    fluxen::detail::readBrineText(kTables + "brines", e->data);
                // The least and greatest temperatures are searched for, so these points may stand
                // in any order, unlike the saturation rows above.
                if (!t.curves.T.empty())
                    it->second.secondaryT = {*std::min_element(t.curves.T.begin(), t.curves.T.end()),
                                             *std::max_element(t.curves.T.begin(), t.curves.T.end())};
            } catch (const std::exception&) {
                // the user-defined fluid: no tables, no ends
            }
        // Only this one member is copied, which leaves the refrigerant's ends in place.
        ends.secondaryT = it->second.secondaryT;
    }
    ends.refrigerantCodes = read.refrigerantCodes;
    ends.secondaryCodes = read.secondaryCodes;
    return ends;
}

// Zero and the negatives come first for every kind, then the kind's own values, and the given
// value last. A Count with lowest value 1 and a given 12 yields 0, -0.001, -1, 1, 2 and 12;
// repeats are dropped by AddOnce.
std::vector<float> DomainValues(const DomainSlot& slot, float given, const FluidEnds& ends) {
    std::vector<float> values;
    AddOnce(values, 0);
    for (double v : kNegatives) AddOnce(values, v);
    switch (slot.kind) {
        case SlotKind::RefrigerantT:
            AddEnds(values, ends.refrigerantT, kBeyond);
            break;
        case SlotKind::SecondaryT:
            AddEnds(values, ends.secondaryT, kBeyond);
            break;
        case SlotKind::Difference:
            AddOnce(values, -0.004);
            AddOnce(values, -0.5);
            if (ends.span > 0) AddEnds(values, {ends.span}, kBeyond);
            // A power of two survives the narrowing to float exactly, so the value tried is still
            // 2147483648, one above the largest signed 32-bit number.
            AddOnce(values, kFarBeyond);
            break;
        case SlotKind::Pressure:
            for (size_t k = 0; k < ends.refrigerantP.size(); ++k) {
                AddOnce(values, ends.refrigerantP[k]);
                // The step is a factor here, not a fixed amount: ends of 10 and 40 give 9.99 and
                // 40.04.
                AddOnce(values, ends.refrigerantP[k] * (k == 0 ? 1 - kBeyond / 10 : 1 + kBeyond / 10));
            }
            break;
        case SlotKind::Positive:
        case SlotKind::Quantity:
            // A millionth of the given value is almost nothing but keeps its sign, so a positive
            // input still passes a check for more than zero. A given 5 yields 0.000005; a given 0
            // yields 0, which is already in the list.
            AddOnce(values, given * 1e-6);
            break;
        case SlotKind::Count:
            for (double lowest : slot.options) {
                AddOnce(values, lowest - 1);
                AddOnce(values, lowest);
            }
            AddOnce(values, 1);
            AddOnce(values, 2);
            break;
        case SlotKind::Flag:
            for (double v : slot.options) AddOnce(values, v);
            // For the choices 0, 1 and 2 the neighbours are -1 and 3. The test for an empty list
            // is needed because min_element would then return the end, which must not be
            // dereferenced.
            if (!slot.options.empty()) {
                AddOnce(values, *std::min_element(slot.options.begin(), slot.options.end()) - 1);
                AddOnce(values, *std::max_element(slot.options.begin(), slot.options.end()) + 1);
            }
            break;
        case SlotKind::RefrigerantCode:
            // Codes are whole numbers, so the step is 1: a hundredth would round back to the end
            // itself.
            AddEnds(values, ends.refrigerantCodes, 1);
            break;
        case SlotKind::SecondaryCode:
            AddEnds(values, ends.secondaryCodes, 1);
            break;
    }
    // The run's own input is rated too, unless one of the values above already equals it.
    AddOnce(values, given);
    return values;
}

// The flooded evaporator's slots: its own array's layout.
std::vector<DomainSlot> FloodSlots() {
    // The layout is passed in because the assertions above tie together only the other arrays'
    // numbers.
    std::vector<DomainSlot> s =
        SecondarySlots({fl::kBrineCode, fl::kBrineConcentration, fl::kRefrigerantCode, fl::kCapacity,
                        fl::kBrineInletT, fl::kBrineOutletT, fl::kBrineFlow, fl::kBrineFouling});
    // Shell passes are a Flag with choices 1 and 2, so 3 is tried as well as 0; a Count would stop
    // at 2.
    s.insert(s.end(),
             {
                 Slot("dew temperature", fl::kTdew, SlotKind::RefrigerantT),
                 Slot("liquid bubble temperature", fl::kLiquidTbub, SlotKind::RefrigerantT),
                 Slot("subcooling", fl::kSubcooling, SlotKind::Difference),
                 Slot("inlet quality", fl::kInletQuality, SlotKind::Flag, {-1, 0, 0.5, 0.9999, 1, 1.0001}),
                 Slot("feed nozzles", fl::kFeedCount1, SlotKind::Count, {1}),
                 Slot("second circuit's feed nozzles", fl::kFeedCount2, SlotKind::Count, {0}),
                 Slot("suction nozzles", fl::kSuctionCount, SlotKind::Count, {1}),
                 Slot("shell passes", fl::kShellPasses, SlotKind::Flag, {1, 2}),
                 Slot("tube passes", fl::kTubePasses, SlotKind::Count, {1}),
                 Slot("tube length", fl::kTubeLength, SlotKind::Positive),
                 Slot("tube count", fl::kTubeCount, SlotKind::Count, {1}),
                 Slot("distributor holes", fl::kDistributorHoles, SlotKind::Count, {1}),
                 Slot("suction holes", fl::kSuctionHoles, SlotKind::Count, {1}),
             });
    return s;
}

// The match is on the exact name. An unknown method gets the empty list, so it is rated at no
// values and nothing reports it: a new method needs its entry here.
const std::vector<DomainSlot>& DomainSlotsOf(const std::string& method) {
    // The MakeCondRating pair belongs to the heat pump's use of the evaporating-inside-tubes
    // module, while the condenser's own methods are the MakeRating pair.
    static const std::map<std::string, std::vector<DomainSlot>> byMethod = {
        {"MakeEvapRatingNEW", MeridelSlots(false)},
        {"MakeEvapRating", MeridelSlots(false)},
        {"MakeCondRatingNEW", MeridelSlots(true)},
        {"MakeCondRating", MeridelSlots(true)},
        {"MakeRatingNEW", CondenserSlots()},
        {"MakeRating", CondenserSlots()},
        {"MakeRatingDesuperheater_NTU", DesupSlots()},
        {"MakeRatingDesuperheater", DesupSlots()},
        {"MakeFloodRating", FloodSlots()},
    };
    static const std::vector<DomainSlot> none;
    const auto it = byMethod.find(method);
    // Both branches are existing const vectors, so this returns a reference to a static object and
    // makes no copy.
    return it == byMethod.end() ? none : it->second;
}

// Gives the first fault found, or an empty string. The answer goes through the by-name check
// first, with the slot marked as a difference where it is one; the message is searched for a
// library text only if that check finds nothing.
std::string DomainFault(const CapturedRating& answer, const DomainSlot& slot, float value) {
    const JudgedInput input = {slot.name, slot.slot, {}, slot.kind == SlotKind::Difference, {}};
    const std::string fault = ByNameFault(answer, value, input, TextsOf(answer), std::nullopt, std::nullopt);
    if (!fault.empty()) return fault;
    if (ShowsLibraryText(answer.sErrMsg)) return "a library text in the list";
    return {};
}

// Picks different indices by the first steps of a shuffle: step k swaps place k with a place from
// k to the end, so no index comes twice. With five slots, two to pick and draws of 2 and then 0,
// the order becomes 2 1 0 3 4 and the result is 2 and 1. One draw is used per index, so adding or
// moving slots in a table changes what the same sequence picks.
std::vector<size_t> DrawnSlots(size_t count, Hunt& hunt) {
    std::vector<size_t> order(count);
    for (size_t k = 0; k < count; ++k) order[k] = k;
    const size_t drawn = std::min(kDomainSlotsPerMethod, count);
    for (size_t k = 0; k < drawn; ++k) std::swap(order[k], order[k + hunt.draws.index(count - k)]);
    order.resize(drawn);
    return order;
}

// Nothing is caught here, so an exception from rate ends the whole call; a refusal has to come
// back as an answer to be judged.
void RateSlotsAcrossDomains(
    const std::vector<DomainSlot>& table, const std::vector<float>& sngIN,
    const std::vector<float>& sngCheckValue, const FluidEnds& ends, Hunt& hunt, Tally& tally,
    const std::string& about,
    const std::function<CapturedRating(const std::vector<float>& in, const std::vector<float>& cv)>& rate) {
    for (size_t index : DrawnSlots(table.size(), hunt)) {
        const DomainSlot& slot = table[index];
        const std::vector<float>& arrays = slot.checkValue ? sngCheckValue : sngIN;
        // An array too short to hold the slot is left as it is, and the draw spent on this slot is
        // not replaced.
        if (slot.slot >= arrays.size()) continue;
        for (float value : DomainValues(slot, arrays[slot.slot], ends)) {
            // Fresh copies for each value keep the trials independent: all other inputs stay as
            // given, so a fault can be laid to this slot alone.
            std::vector<float> in = sngIN, cv = sngCheckValue;
            (slot.checkValue ? cv : in)[slot.slot] = value;
            const CapturedRating answer = rate(in, cv);
            // Counts every rating, while the fault count and the text below grow only for a faulty
            // one.
            ++tally.domainRatings;
            const std::string fault = DomainFault(answer, slot, value);
            if (fault.empty()) continue;
            ++tally.domainFaults;
            tally.domainInputs.push_back(about + " " + slot.name + " " + ValueText(value) + " (" +
                                         (slot.checkValue ? "check value " : "slot ") +
                                         std::to_string(slot.slot) + "): " + AnswerVerdict(answer) + " " +
                                         answer.sErrMsg + ": " + fault);
        }
    }
}

// Takes one rated model's arrays through each method in turn; the hunt supplies the draws that
// choose the slots, so the methods' order matters for repeating a run.
void RateAcrossDomains(const automation::Object& module, const std::vector<ByNameMethod>& methods,
                       const RatedArrays& a, Hunt& hunt, Tally& tally, const std::string& inputs) {
    // Every method's arrays name the refrigerant and the secondary fluid in the same slots.
    static_assert(dx::kRefrigerantCode == cin::kRefrigerantCode &&
                  dx::kRefrigerantCode == din::kRefrigerantCode && dx::kBrineCode == cin::kBrineCode &&
                  dx::kBrineCode == din::kBrineCode);
    // A missing slot reads as 0, which EndsOf then looks up like any other code.
    auto at = [](const std::vector<float>& v, size_t k) { return k < v.size() ? v[k] : 0.0f; };
    const FluidEnds ends = EndsOf(at(a.sngIN, dx::kRefrigerantCode), at(a.sngIN, dx::kBrineCode));
    for (const ByNameMethod& m : methods) {
        // Each method starts from its own copy, so the presets of one do not reach the next. A
        // preset beyond the array's end is left out and does not lengthen it.
        std::vector<float> base = a.sngIN;
        for (const auto& [slot, value] : m.presets)
            if (slot < base.size()) base[slot] = value;
        RateSlotsAcrossDomains(DomainSlotsOf(m.method), base, a.sngCheckValue, ends, hunt, tally,
                               inputs + " model " + a.model + ": " + m.about(),
                               [&](const std::vector<float>& in, const std::vector<float>& cv) {
                                   // The captures are by reference, which is enough because the
                                   // function is called only while RateSlotsAcrossDomains runs.
                                   return RateByName(module, m.method, in, cv, m.outSlots);
                               });
    }
}

}  // namespace sweep
