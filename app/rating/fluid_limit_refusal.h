// The window's own refusal of typed values the fluid-property library holds no properties for,
// shown instead of the module's error: a secondary-fluid temperature beyond the fluid's table
// (below its freezing point or its table's first temperature, above its table's end), equal
// secondary-fluid temperatures where the flow is computed, a refrigerant temperature beyond the
// states its rating asks for (the saturation table ends about 1 K below the critical point, the
// vapour table at its top isobar and at its hottest temperature), and a liquid that does not
// enter the evaporator as a two-phase mixture.  The limits are found by asking the module about
// the selected fluid, only after a call has failed: a state the tables hold costs nothing.  Every
// text names the typed value and the limit it crosses, in the unit system the window shows, with
// the decimals that tell the two apart.  A refrigerant's limit is written as the window shows a
// temperature and is itself held: typed as shown, it rates.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rating {

// A balance's status pair as the refusals below read it (calc::BalanceStopOf): a stop at a table's
// end, the library's refusal or the module's block naming that end, reads as the library's refusal
// (1020); equal ends, the division by zero or the block naming them, as the division by zero (11);
// any other status as it is.  A status given alone is read as it is.
struct BalanceFailure {
    BalanceFailure(int32_t lngErr, std::string_view sErrMsg = {});  // NOLINT: a status converts
    int32_t status = 0;
};

// The status of a module's query by name read as the refusals below read it: its block naming one of
// the arguments `args`, a temperature or a pressure, with the range the fluid library holds
// (calc::NamesHeldRange), reads as the library's refusal (1020); any other status as it is.
int32_t QueryFailure(int32_t lngErr, std::string_view sErrMsg, std::initializer_list<int16_t> args);

// A temperature of the balance as the window names it ("brine inlet temperature"); typed false
// for the one the balance computes.
struct BalanceTemperature {
    std::string name;
    float value = 0;  // degrees C
    bool typed = false;
};

// The selected secondary fluid as the module answers about it: its freezing point when the
// library gives the fluid's properties at T (degrees C), nothing when it refuses T.  A fluid
// without a freezing point answers one below -275 degrees C.
using FreezingPointAt = std::function<std::optional<float>(float T)>;

// The refusal of a secondary-fluid balance that failed with status lngErr: a typed temperature
// beyond what the library holds for the fluid (1020), or equal inlet and outlet temperatures
// where the balance divides by their difference (11).  `computed` names the quantity the balance
// computes ("flow", "capacity", "brine outlet temperature" ...).  With one temperature typed and
// held, the balance left the table on the way to the one it computes: the text names that end's
// value (the untyped one of `inlet` and `outlet`, where the balance computed it) and the limit of
// the table it passes, else the temperatures the table holds; an empty `computed` claims nothing of
// that (the failure may lie elsewhere).  "" when the typed values do not explain the failure: the
// caller shows the module's error as before.
std::string SecondaryFluidRefusal(BalanceFailure failure, const BalanceTemperature& inlet,
                                  const BalanceTemperature& outlet, const std::string& computed,
                                  const FreezingPointAt& fluid, int16_t unitSystem);

// Whether the library holds a fluid's properties at T (degrees C).
using HeldAt = std::function<bool(float T)>;

// The refusal of a desuperheater balance that failed with status lngErr (1020) at a typed vapour
// temperature the library holds no properties of the refrigerant's vapour at, at the inlet
// pressure (whose dew temperature is `dew`); "" when every typed vapour temperature is held.
std::string VapourRefusal(BalanceFailure failure, const BalanceTemperature& inlet,
                          const BalanceTemperature& outlet, float dew, const HeldAt& vapour,
                          int16_t unitSystem);

// The refusal of a desuperheater balance that failed with status lngErr (1020) on its way to the
// vapour temperature it computes (`computed` names it) from the typed one `from`, every typed
// value held: the balance finds every temperature the gas table holds, so that the one it computes
// lies beyond the hottest gas the library holds under the inlet pressure, which the text names.
// "" for another status or when the library does not hold `from`.
std::string ComputedVapourRefusal(BalanceFailure failure, const BalanceTemperature& from,
                                  const std::string& computed, const HeldAt& vapour, int16_t unitSystem);

// A refrigerant's vapour by pressure: whether the library holds it at the pressure p (Pa), and the
// dew pressure (Pa) of a temperature (degrees C), nothing where the library holds none.
struct VapourByPressure {
    std::function<bool(float p)> holds;
    std::function<std::optional<float>(float T)> dewPressure;
};

// The refusal of a desuperheater balance that failed with status lngErr (1020) under an inlet
// pressure p (Pa) at which the library holds no vapour of the refrigerant: the pressure and the
// highest (or lowest) pressure at which it holds the vapour, in the unit system shown.  "" for
// another status, a pressure at which the vapour is held (one question of `vapour`), a pressure
// that is not a number, or a refrigerant whose vapour the library holds at no dew pressure tried.
std::string InletPressureRefusal(BalanceFailure failure, float p, const VapourByPressure& vapour,
                                 int16_t unitSystem);

// A refrigerant pressure the library holds, from which the end of a range is sought: the saturation
// pressure (`pressureAt`, nothing where refused) of a room temperature, else of colder ones (for the
// refrigerants whose critical point lies below it), the first that `holds`; nothing where none is.
std::optional<float> FirstHeldPressure(const std::function<std::optional<float>(float T)>& pressureAt,
                                       const HeldAt& holds);

// "The <name> <value> <relation> <limitName> <limit>: change the input data!": a typed value refused
// against a limit (modules' units), both in the unit system shown with the decimals that tell them
// apart, each with its unit.
std::string ComparedRefusal(const std::string& name, float value, const std::string& relation, float limit,
                            const std::string& limitName, int16_t unitSystem, int16_t quantity);

// A typed quantity as a refusal of it beyond what the library holds names it: its name in the window
// ("condensing pressure"), the name of its limit ("pressure"), its quantity code (frame::kPressure).
struct HeldQuantity {
    std::string name;
    std::string limitName;
    int16_t code = 0;
};

// The refusal of a value (modules' units) beyond the values at which the library holds `what` ("the
// refrigerant's saturated liquid"): the value and the highest (or lowest) one held, found on the way
// from `held`, a value it holds, in the unit system shown; the limit written is itself held.
std::string BeyondHeldRefusal(const HeldQuantity& quantity, float value, float held, const HeldAt& holds,
                              const std::string& what, int16_t unitSystem);

// The one verdict on a secondary-fluid balance, whichever window, catalogue or option makes it:
// BalanceBrineSide's case iCase (1 inlet, 2 outlet temperature, 3 flow, 4 capacity computed),
// asked with the inlet ti and the outlet tu (the computed one unset), that answered status lngErr
// and `result`.
//  - A failed balance: SecondaryFluidRefusal of the typed ends (a temperature beyond what the
//    library holds for the fluid, equal ends of a flow the balance divides by their difference,
//    else the end it computes from a typed one it holds lies beyond the table); "" where the
//    typed values do not explain the failure (the caller shows the module's error).
//  - A balance that succeeded: either end, typed or the one computed (`result` for case 1 or 2),
//    where the library holds no properties of the fluid.  The balance asks the fluid only at the
//    means of its passes: it takes typed ends beyond the table where it computes the flow or the
//    capacity, and computes an end beyond it from a typed one; a rating asks the fluid from the
//    inlet on.  The text is the failed balance's (the typed end named first, else the computed
//    one); "" where the library holds both ends: two questions of `fluid`, no text.
// An empty `fluid` is a fluid of the user's own, held at every temperature: only equal ends are
// refused.
// A balance that computes both sides (the desuperheater's refrigerant gas as well) names the other
// side's causes of a failure too: `typed` refuses its typed values (equal ends, values beyond the
// library) and is asked after the secondary fluid's typed ends; `computed` refuses the end it
// computes and is asked last.  The secondary fluid's computed end is asked between them, unless
// `secondaryAnswered` (that side found its end: the failure lay elsewhere).
struct OtherBalanceSide {
    std::function<std::string()> typed;
    std::function<std::string()> computed;
    bool secondaryAnswered = false;
};
std::string BalanceRefusal(BalanceFailure failure, int16_t iCase, float ti, float tu, float result,
                           const FreezingPointAt& fluid, int16_t unitSystem,
                           const OtherBalanceSide& other = {});

// The refusal of equal typed temperatures at both ends of a flow the balance divides by their
// difference (`what` names the pair: "brine", "vapour"), for status 11 (division by zero); ""
// for another status or other temperatures.
std::string EqualEndsRefusal(BalanceFailure failure, const std::string& what, const BalanceTemperature& inlet,
                             const BalanceTemperature& outlet, const std::string& computed,
                             int16_t unitSystem);

// The inlet quality of an evaporator: liquid leaving the condenser at tc - dtsubc, evaporating at
// the dew temperature; nothing when the module refuses the state.
using InletQualityOf = std::function<std::optional<float>(float tdew, float tc, float dtsubc)>;

// The typed refrigerant temperatures of an evaporator or heat pump: the dew temperature and, for
// the evaporator, the liquid temperature and the subcooling (typed false for a heat pump).
struct RefrigerantTemperatures {
    float tdew = 0;
    float tc = 0;
    float dtsubc = 0;
    bool evaporator = false;
};

// The refusal of a refrigerant state the module failed on with status lngErr (1020): the dew or
// the liquid temperature beyond the temperatures at which the library holds the refrigerant's
// saturated liquid and vapour (`saturated`), or an evaporator inlet that is not a two-phase
// mixture.  "" when the typed values do not explain the failure.
std::string RefrigerantRefusal(int32_t lngErr, const RefrigerantTemperatures& typed, const HeldAt& saturated,
                               const InletQualityOf& inletQuality, int16_t unitSystem);

// The refrigerant of a condenser or a heat pump as its rating asks for it: true when the library
// holds every state of the rating's refrigerant record for the dew temperature `tdew` and the
// vapour entering at `tvapour` (degrees C).
using CondensingAt = std::function<bool(float tdew, float tvapour)>;

// The typed refrigerant temperatures of a condenser or a heat pump (degrees C).
struct CondensingTemperatures {
    float tdew = 0;
    float tvapour = 0;
};

// The refusal of typed condensing temperatures whose states the library does not hold: the dew
// temperature beyond the dew temperatures at which it holds the saturated liquid and vapour and
// the vapour at the dew pressure, else the vapour inlet temperature beyond the vapour it holds at
// the dew pressure.  No text when every state is held (one question of `held`).
struct CondensingRefusalText {
    std::string text;
    bool dew = false;  // the dew temperature is refused (else the vapour inlet temperature)
};
CondensingRefusalText CondensingRefusal(const CondensingTemperatures& typed, const CondensingAt& held,
                                        int16_t unitSystem);

}  // namespace rating
