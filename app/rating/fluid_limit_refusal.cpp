#include "rating/fluid_limit_refusal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "basic/number_text.h"
#include "basic/parse.h"
#include "basic/run_error.h"
#include "calc/balance_stop.h"
#include "calc/inlet_quality.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/computed_value_refusal.h"
#include "rating/input_check.h"
#include "rating/value_boxes.h"

namespace rating {

namespace {

// Far below every table of the library (degrees C).
constexpr float kBelowEveryTable = -1000;
// Far beyond the hot end of every fluid table of the library (degrees C).
constexpr float kBeyondEveryTable = 1000;
// A library fluid without a freezing point answers one below this (degrees C).
constexpr float kNoFreezingPointBelow = -275;
// The temperature tried when no typed one is held by the table: a room temperature.
constexpr float kRoomTemperature = 20;
// Dew temperatures tried when the typed one is not held: a room temperature, then colder ones for
// the refrigerants whose critical point lies below it (ethylene: 9.2 degrees C).
constexpr float kHeldDewCandidates[] = {kRoomTemperature, 0, -40};
// The most steps of the shown decimals a refrigerant's limit is moved towards the held side to
// reach a shown value the library holds (a step or two in practice).
constexpr int kMostShownSteps = 100;

// A gas temperature tried when no typed one is held: this far above its dew temperature (K).
constexpr float kAboveTheDew = 1;

const char* const kChange = ": change the input data!";

// Two numbers as texts of one pattern.
struct ApartTexts {
    std::string value;
    std::string limit;
};

// Both numbers with the pattern, and with the decimals that tell them apart where it shows two
// different numbers alike; never a sign on a zero.
ApartTexts FormattedApart(float value, float limit, const std::string& shown) {
    const auto texts = frame::TextsApart(value, limit, shown);
    return {texts[0], texts[1]};
}

std::string DisplayPatternOf(float shownValue, int16_t quantity, int16_t unitSystem) {
    const std::string pattern = DisplayPattern(quantity, unitSystem);
    return pattern.empty() ? frame::MagnitudePattern(shownValue) : pattern;
}

// A temperature as the windows write it in SI, read back.
float WrittenInSI(float t) {
    if (!std::isfinite(t)) return t;
    return static_cast<float>(basic::ToDouble(SIWritten(t, frame::kTemperature).text()));
}

// A value that is not a finite number reads the same in every unit: it is not converted.
float Shown(float value, int16_t quantity, int16_t unitSystem) {
    if (!std::isfinite(value)) return value;
    return frame::UnitCoversion(value, -1, unitSystem, quantity);
}

// A temperature as the window shows it, with its unit.
std::string TemperatureText(float t, int16_t unitSystem) {
    const float shown = Shown(t, frame::kTemperature, unitSystem);
    return basic::WithoutSignOfZero(
               frame::FormatNumber(shown, DisplayPatternOf(shown, frame::kTemperature, unitSystem))) +
           " " + UnitLabel(frame::kTemperature, unitSystem);
}

// "<name> <value> <relation> <limit text>": the value and the limit of a temperature (or of another
// quantity) told apart, with their unit.
std::string Compared(const std::string& name, float value, const std::string& relation, float limit,
                     const std::string& limitName, int16_t unitSystem,
                     int16_t quantity = frame::kTemperature) {
    const auto t = ShownApart(value, limit, quantity, unitSystem);
    const std::string unit = UnitLabel(quantity, unitSystem);
    return "The " + name + " " + t[0] + " " + unit + " " + relation + " " + limitName + " " + t[1] + " " +
           unit;
}

// Whether the library holds a fluid at T (holds(T)); a temperature that is not a finite number is
// held by no table and never asked: the module takes none.
template <class Holds>
bool HeldFinite(float T, const Holds& holds) {
    return std::isfinite(T) && holds(T);
}

// One step of the last digit a pattern shows of `shown`: of its decimals, or of the mantissa's
// decimals at the value's power of ten for a scientific pattern ("8.00E-02": 0.0001).
double ShownStep(float shown, const std::string& pattern) {
    const size_t exponent = pattern.find_first_of("Ee");
    if (exponent == std::string::npos) return std::pow(10.0, -std::max(0, PatternDecimals(pattern)));
    const size_t point = pattern.find('.');
    const int mantissaDecimals =
        point == std::string::npos || point > exponent ? 0 : static_cast<int>(exponent - point - 1);
    const int power = shown == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(double{shown}))));
    return std::pow(10.0, power - mantissaDecimals);
}

// The last temperature (or value of another quantity) the library holds on the way from `held` to
// `refused`, as the window shows that quantity: the nearest shown value, moved towards `held` by steps of its
// last decimal until the library holds the value the window reads from that text.  A user who types the limit
// as shown rates.
float ShownEnd(float held, float refused, const HeldAt& holds, int16_t unitSystem,
               int16_t quantity = frame::kTemperature) {
    const float last = calc::LastAnswered(held, refused, holds);
    const float shown = Shown(last, quantity, unitSystem);
    const double step = ShownStep(shown, DisplayPatternOf(shown, quantity, unitSystem));
    const double towardsHeld = refused > held ? -step : step;
    double candidate = std::round(shown / step) * step;
    for (int k = 0; k < kMostShownSteps; ++k, candidate += towardsHeld) {
        const float value = frame::UnitCoversion(static_cast<float>(candidate), unitSystem, -1, quantity);
        if (holds(value)) return value;
    }
    return last;
}

// The first of the candidates the library holds, nothing when it holds none.
template <class Holds>
std::optional<float> FirstHeld(const std::vector<float>& candidates, Holds holds) {
    for (float t : candidates)
        if (HeldFinite(t, holds)) return t;
    return std::nullopt;
}

// A fluid as a refusal names it, whether the library holds its properties at a temperature, and
// its freezing point (below -275 degrees C: none known).
struct AskedFluid {
    std::string name;
    HeldAt holds;
    float freezingPoint;
};

std::vector<const BalanceTemperature*> Typed(const BalanceTemperature& inlet,
                                             const BalanceTemperature& outlet) {
    std::vector<const BalanceTemperature*> typed;
    for (const BalanceTemperature* t : {&inlet, &outlet})
        if (t->typed) typed.push_back(t);
    return typed;
}

// Where the search for the end of a fluid's table starts: the first of the typed temperatures,
// their mean and `fallback` that the library holds; nothing where it holds none.
std::optional<float> SearchStart(const std::vector<const BalanceTemperature*>& typed, float fallback,
                                 const HeldAt& holds) {
    std::vector<float> candidates;
    for (const BalanceTemperature* t : typed) candidates.push_back(t->value);
    if (typed.size() == 2) candidates.push_back((typed[0]->value + typed[1]->value) / 2);
    candidates.push_back(fallback);
    return FirstHeld(candidates, holds);
}

// The refusal when the library holds the fluid at none of the typed temperatures.
std::string NoneHeld(const std::vector<const BalanceTemperature*>& typed, const AskedFluid& fluid,
                     int16_t unitSystem) {
    std::string names;
    for (const BalanceTemperature* t : typed)
        names += (names.empty() ? "at the " : " or at the ") + t->name + " " +
                 TemperatureText(t->value, unitSystem);
    return "The fluid library holds no properties of " + fluid.name + " " + names + kChange;
}

// The limit of the fluid's table a temperature it does not hold passes, found on the way from
// `held`, a temperature it holds: its relation ("above", "below"), the limit and the limit's name
// as the texts write it before the limit.
struct PassedLimit {
    const char* relation;
    float limit;
    std::string name;
};
PassedLimit LimitPassed(float value, float held, const AskedFluid& fluid, int16_t unitSystem) {
    if (value > held)
        return {"above", ShownEnd(held, value, fluid.holds, unitSystem),
                "the highest temperature the fluid library holds for " + fluid.name + ","};
    if (fluid.freezingPoint > kNoFreezingPointBelow && value < fluid.freezingPoint)
        return {"below", fluid.freezingPoint, "the secondary fluid's freezing point"};
    return {"below", ShownEnd(held, value, fluid.holds, unitSystem),
            "the lowest temperature the fluid library holds for " + fluid.name + ","};
}

// The refusal of the first typed temperature the library does not hold for the fluid, with the
// limit found on the way from `held`, a temperature it holds; "" when it holds them all.
std::string FirstBeyond(const std::vector<const BalanceTemperature*>& typed, float held,
                        const AskedFluid& fluid, int16_t unitSystem) {
    for (const BalanceTemperature* t : typed) {
        if (HeldFinite(t->value, fluid.holds)) continue;
        // A NaN lies on neither side of the table: no limit is named.
        if (std::isnan(t->value)) return NoneHeld({t}, fluid, unitSystem);
        const PassedLimit passed = LimitPassed(t->value, held, fluid, unitSystem);
        return Compared(t->name, t->value, std::string("is ") + passed.relation, passed.limit, passed.name,
                        unitSystem) +
               kChange;
    }
    return {};
}

// Whether a temperature the balance computes is known: a finite number, not the unset marker a
// failed balance leaves.
bool Computed(float T) {
    return std::isfinite(T) && T > frame::kUnsetThreshold;
}

}  // namespace

BalanceFailure::BalanceFailure(int32_t lngErr, std::string_view sErrMsg) : status(lngErr) {
    switch (calc::BalanceStopOf(lngErr, sErrMsg)) {
        case calc::BalanceStop::TableEnd:
            status = calc::kPropertyNotHeld;
            break;
        case calc::BalanceStop::EqualEnds:
            status = basic::err::DivisionByZero;
            break;
        case calc::BalanceStop::Other:
            break;
    }
}

std::string EqualEndsRefusal(BalanceFailure failure, const std::string& what, const BalanceTemperature& inlet,
                             const BalanceTemperature& outlet, const std::string& computed,
                             int16_t unitSystem) {
    const int32_t lngErr = failure.status;
    if (lngErr != basic::err::DivisionByZero || !inlet.typed || !outlet.typed || inlet.value != outlet.value)
        return {};
    return "The " + what + " inlet and outlet temperatures are equal (" +
           TemperatureText(inlet.value, unitSystem) + "): the " + computed +
           " cannot be computed without a temperature change" + kChange;
}

std::string SecondaryFluidRefusal(BalanceFailure failure, const BalanceTemperature& inlet,
                                  const BalanceTemperature& outlet, const std::string& computed,
                                  const FreezingPointAt& fluid, int16_t unitSystem) {
    const int32_t lngErr = failure.status;
    if (lngErr == basic::err::DivisionByZero)
        return EqualEndsRefusal(lngErr, "brine", inlet, outlet, computed, unitSystem);
    if (lngErr != calc::kPropertyNotHeld) return {};
    AskedFluid asked{"the secondary fluid", [&](float t) { return fluid(t).has_value(); },
                     kNoFreezingPointBelow};
    const std::vector<const BalanceTemperature*> typed = Typed(inlet, outlet);
    const std::optional<float> held = SearchStart(typed, kRoomTemperature, asked.holds);
    if (!held) return NoneHeld(typed, asked, unitSystem);
    asked.freezingPoint = *fluid(*held);
    if (std::string refusal = FirstBeyond(typed, *held, asked, unitSystem); !refusal.empty()) return refusal;
    // The typed end is held: the balance left the table on the way to the end it computes.
    if (computed.empty() || typed.size() != 1) return {};
    const BalanceTemperature& from = *typed.front();
    const std::string given =
        from.name + " " + TemperatureText(from.value, unitSystem) + " and the other entered values give";
    // A balance that succeeded computed the end: its value and the limit it passes are named.
    const float end = inlet.typed ? outlet.value : inlet.value;
    if (Computed(end) && !asked.holds(end)) {
        const PassedLimit passed = LimitPassed(end, *held, asked, unitSystem);
        const auto t = ShownApart(end, passed.limit, frame::kTemperature, unitSystem);
        const std::string unit = UnitLabel(frame::kTemperature, unitSystem);
        return "The " + given + " the " + computed + " " + t[0] + " " + unit + ", " + passed.relation + " " +
               passed.name + " " + t[1] + " " + unit + kChange;
    }
    const float coldest = calc::LastAnswered(*held, kBelowEveryTable, asked.holds);
    const float hottest = calc::LastAnswered(*held, kBeyondEveryTable, asked.holds);
    return "The fluid library holds the secondary fluid's properties from " +
           TemperatureText(coldest, unitSystem) + " to " + TemperatureText(hottest, unitSystem) +
           " only: the " + computed + " that the " + given + " lies beyond" + kChange;
}

std::string VapourRefusal(BalanceFailure failure, const BalanceTemperature& inlet,
                          const BalanceTemperature& outlet, float dew, const HeldAt& vapour,
                          int16_t unitSystem) {
    const int32_t lngErr = failure.status;
    if (lngErr != calc::kPropertyNotHeld) return {};
    const AskedFluid asked{"the refrigerant's vapour under the inlet pressure entered", vapour,
                           kNoFreezingPointBelow};
    const std::vector<const BalanceTemperature*> typed = Typed(inlet, outlet);
    if (typed.empty()) return {};
    const std::optional<float> held = SearchStart(typed, dew + kAboveTheDew, asked.holds);
    if (!held) return NoneHeld(typed, asked, unitSystem);
    return FirstBeyond(typed, *held, asked, unitSystem);
}

std::string ComputedVapourRefusal(BalanceFailure failure, const BalanceTemperature& from,
                                  const std::string& computed, const HeldAt& vapour, int16_t unitSystem) {
    const int32_t lngErr = failure.status;
    if (lngErr != calc::kPropertyNotHeld || !from.typed || !HeldFinite(from.value, vapour)) return {};
    const float hottest = calc::LastAnswered(from.value, kBeyondEveryTable, vapour);
    return "The fluid library holds the refrigerant's vapour under the inlet pressure entered up to " +
           TemperatureText(hottest, unitSystem) + " only: the " + computed + " that the " + from.name + " " +
           TemperatureText(from.value, unitSystem) + " and the other entered values give lies beyond" +
           kChange;
}

std::optional<float> FirstHeldPressure(const std::function<std::optional<float>(float T)>& pressureAt,
                                       const HeldAt& holds) {
    for (float t : kHeldDewCandidates) {
        const std::optional<float> p = pressureAt(t);
        if (p && HeldFinite(*p, holds)) return p;
    }
    return std::nullopt;
}

std::string BeyondHeldRefusal(const HeldQuantity& quantity, float value, float held, const HeldAt& holds,
                              const std::string& what, int16_t unitSystem) {
    const bool above = value > held;
    const float end = ShownEnd(held, value, holds, unitSystem, quantity.code);
    return Compared(quantity.name, value, above ? "is above" : "is below", end,
                    std::string(above ? "the highest " : "the lowest ") + quantity.limitName +
                        " at which the fluid library holds " + what + ",",
                    unitSystem, quantity.code) +
           kChange;
}

std::string InletPressureRefusal(BalanceFailure failure, float p, const VapourByPressure& vapour,
                                 int16_t unitSystem) {
    const int32_t lngErr = failure.status;
    if (lngErr != calc::kPropertyNotHeld || std::isnan(p) || HeldFinite(p, vapour.holds)) return {};
    const std::optional<float> held = FirstHeldPressure(vapour.dewPressure, vapour.holds);
    if (!held) return {};
    return BeyondHeldRefusal({"inlet pressure", "pressure", frame::kPressure}, p, *held, vapour.holds,
                             "the refrigerant's vapour", unitSystem);
}

std::string BalanceRefusal(BalanceFailure failure, int16_t iCase, float ti, float tu, float result,
                           const FreezingPointAt& fluid, int16_t unitSystem, const OtherBalanceSide& other) {
    const int32_t lngErr = failure.status;
    // The box of the quantity each case computes: 1 the inlet, 2 the outlet, 3 the flow, 4 the capacity.
    static constexpr std::array<int, 5> kComputedBox = {-1, kInletBox, kOutletBox, kFlowBox, kCapacityBox};
    if (iCase < 1 || iCase > 4) return {};
    const std::string computed = BalancedQuantityName(kComputedBox[static_cast<size_t>(iCase)]);
    const auto ends = [&] {
        return std::pair<BalanceTemperature, BalanceTemperature>{
            {BalancedQuantityName(kInletBox), ti, iCase != 1},
            {BalancedQuantityName(kOutletBox), tu, iCase != 2}};
    };
    if (lngErr == 0) {
        if (!fluid) return {};
        if (iCase == 1) ti = result;
        if (iCase == 2) tu = result;
        // A temperature that is not a finite number is held by no table and not asked.
        const auto holds = [&](float t) { return fluid(t).has_value(); };
        if (HeldFinite(ti, holds) && HeldFinite(tu, holds)) return {};
        const auto [inlet, outlet] = ends();
        return SecondaryFluidRefusal(calc::kPropertyNotHeld, inlet, outlet, computed, fluid, unitSystem);
    }
    // A failed balance: the secondary fluid's typed ends (equal ends of a flow, else, for a fluid of
    // the library, a temperature it does not hold), the other side's typed values, the secondary
    // fluid's computed end, the other side's.  A fluid of the user's own is held everywhere.
    const auto [inlet, outlet] = ends();
    const bool twoSided = other.typed || other.computed;
    std::string refusal;
    if (lngErr == basic::err::DivisionByZero)
        refusal = EqualEndsRefusal(lngErr, "brine", inlet, outlet, computed, unitSystem);
    else if (fluid)
        refusal = SecondaryFluidRefusal(lngErr, inlet, outlet, twoSided ? std::string() : computed, fluid,
                                        unitSystem);
    if (!refusal.empty() || !twoSided) return refusal;
    if (other.typed) refusal = other.typed();
    if (refusal.empty() && fluid && !other.secondaryAnswered)
        refusal = SecondaryFluidRefusal(lngErr, inlet, outlet, computed, fluid, unitSystem);
    if (refusal.empty() && other.computed) refusal = other.computed();
    return refusal;
}

std::string ComparedRefusal(const std::string& name, float value, const std::string& relation, float limit,
                            const std::string& limitName, int16_t unitSystem, int16_t quantity) {
    return Compared(name, value, relation, limit, limitName, unitSystem, quantity) + kChange;
}

int32_t QueryFailure(int32_t lngErr, std::string_view sErrMsg, std::initializer_list<int16_t> args) {
    for (int16_t arg : args)
        if (calc::NamesHeldRange(lngErr, sErrMsg, arg)) return calc::kPropertyNotHeld;
    return lngErr;
}

std::string RefrigerantRefusal(int32_t lngErr, const RefrigerantTemperatures& typed, const HeldAt& saturated,
                               const InletQualityOf& inletQuality, int16_t unitSystem) {
    if (lngErr != calc::kPropertyNotHeld) return {};
    const std::string refrigerant = "the refrigerant";
    struct Saturated {
        const char* name;
        float value;
    };
    std::vector<Saturated> temperatures = {{"dew temperature", typed.tdew}};
    if (typed.evaporator) temperatures.push_back({"liquid temperature", typed.tc});
    for (const Saturated& t : temperatures) {
        if (HeldFinite(t.value, saturated)) continue;
        std::vector<float> candidates;
        for (const Saturated& other : temperatures) candidates.push_back(other.value);
        candidates.push_back(kRoomTemperature);
        const std::optional<float> held = FirstHeld(candidates, saturated);
        if (!held || std::isnan(t.value))
            return "The fluid library holds no saturation state of " + refrigerant + " at the " + t.name +
                   " " + TemperatureText(t.value, unitSystem) + kChange;
        const bool above = t.value > *held;
        return Compared(
                   t.name, t.value, above ? "is above" : "is below",
                   ShownEnd(*held, t.value, saturated, unitSystem),
                   std::string(above ? "the highest" : "the lowest") +
                       " temperature at which the fluid library holds the saturated liquid and vapour of " +
                       refrigerant + ",",
                   unitSystem) +
               kChange;
    }
    if (!typed.evaporator) return {};
    // A subcooling that is not finite leaves no liquid to ask about.
    std::optional<float> x;
    if (std::isfinite(typed.dtsubc)) x = inletQuality(typed.tdew, typed.tc, typed.dtsubc);
    if (x && calc::EntersAsMixture(*x)) return {};
    // The subcooling written apart from zero where its pattern would show a nonzero one as 0.
    const float subcooling = Shown(typed.dtsubc, frame::kTemperatureDifference, unitSystem);
    const std::string liquid =
        "liquid temperature " + TemperatureText(typed.tc, unitSystem) + " less the subcooling " +
        FormattedApart(subcooling, 0.0f,
                       DisplayPatternOf(subcooling, frame::kTemperatureDifference, unitSystem))
            .value +
        " " + UnitLabel(frame::kTemperatureDifference, unitSystem);
    // Both saturation states are held, but not the liquid the inlet state is worked out from (a
    // liquid close to the critical point).
    if (!x)
        return "The fluid library holds no liquid state of " + refrigerant + " at the " + liquid +
               ", from which the evaporator's inlet state is worked out" + kChange;
    const ApartTexts q = FormattedApart(*x, *x < 0 ? 0.0f : 1.0f, "0.00");
    return "The " + liquid + " gives the inlet quality " + q.value + " at the dew temperature " +
           TemperatureText(typed.tdew, unitSystem) +
           ": the refrigerant must enter the evaporator as a mixture of liquid and vapour (quality from 0 " +
           "to 1)" + kChange;
}

CondensingRefusalText CondensingRefusal(const CondensingTemperatures& typed, const CondensingAt& heldAt,
                                        int16_t unitSystem) {
    // A temperature is judged as the windows write it in SI, so that one job gets one verdict in
    // every unit system: the library holds the states at the number and at the number written.
    // A temperature that is not a finite number is held by no table and never asked.
    const CondensingAt held = [&](float tdew, float tvapour) {
        if (!std::isfinite(tdew) || !std::isfinite(tvapour) || !heldAt(tdew, tvapour)) return false;
        const float dewWritten = WrittenInSI(tdew);
        const float vapourWritten = WrittenInSI(tvapour);
        return (dewWritten == tdew && vapourWritten == tvapour) || heldAt(dewWritten, vapourWritten);
    };
    if (held(typed.tdew, typed.tvapour)) return {};
    // The dew temperature's own states: its saturated liquid and vapour and the vapour at the dew
    // point, on the top isobar of the vapour table at the highest.
    const HeldAt dewHeld = [&](float t) { return held(t, t); };
    if (!dewHeld(typed.tdew)) {
        std::vector<float> candidates(std::begin(kHeldDewCandidates), std::end(kHeldDewCandidates));
        const std::optional<float> start = FirstHeld(candidates, dewHeld);
        // A NaN lies on neither side of the table: no limit is named.
        if (!start || std::isnan(typed.tdew))
            return {"The fluid library holds no saturation state of the refrigerant at the dew temperature " +
                        TemperatureText(typed.tdew, unitSystem) + kChange,
                    true};
        const bool above = typed.tdew > *start;
        return {Compared("dew temperature", typed.tdew, above ? "is above" : "is below",
                         ShownEnd(*start, typed.tdew, dewHeld, unitSystem),
                         std::string(above ? "the highest" : "the lowest") +
                             " dew temperature at which the fluid library holds the saturated liquid and "
                             "vapour of the refrigerant and its vapour at the dew pressure,",
                         unitSystem) +
                    kChange,
                true};
    }
    const HeldAt vapourHeld = [&](float t) { return held(typed.tdew, t); };
    const std::string gas = "the refrigerant's vapour at the dew pressure";
    if (std::isnan(typed.tvapour)) {
        const BalanceTemperature vapour{"vapour inlet temperature", typed.tvapour, true};
        return {NoneHeld({&vapour}, {gas, vapourHeld, kNoFreezingPointBelow}, unitSystem), false};
    }
    const bool above = typed.tvapour > typed.tdew;
    return {Compared("vapour inlet temperature", typed.tvapour, above ? "is above" : "is below",
                     ShownEnd(typed.tdew, typed.tvapour, vapourHeld, unitSystem),
                     std::string(above ? "the highest" : "the lowest") +
                         " temperature at which the fluid library holds the refrigerant's vapour at the dew "
                         "pressure,",
                     unitSystem) +
                kChange,
            false};
}

}  // namespace rating
