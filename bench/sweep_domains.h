// The rating methods called by name with each input slot drawn across its whole domain and past
// it, on the arrays a window's run handed one of its models: 0 and negative values, each end of
// the fluid's tables and one step beyond, the critical point, counts at 0, every flag and option
// value and one beyond, the ends of the fluid code list and one beyond, and the value the window
// gave.  The slots are listed per method, those of the condenser's and desuperheater's counts and
// ribs from the module's own domain table; a drawn subset of them is rated per model.  A fault: a
// run-time error or library text (lngErr other than 0 and 500000, or the library's text in a
// list), a text that contradicts itself, a negative signed difference that rates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "sweep_by_name.h"
#include "sweep_rerated.h"
#include "sweep_support.h"

namespace sweep {

// What a slot holds, which decides the values it is drawn at.
enum class SlotKind {
    RefrigerantT,     // a refrigerant temperature: its saturation table's ends and critical point
    SecondaryT,       // a secondary-fluid temperature: its table's coldest and hottest rows
    Difference,       // a superheat or subcooling: signed, up to the refrigerant table's span
    Pressure,         // a refrigerant pressure: its table's lowest and highest isobar, critical
    Positive,         // a flow, capacity or length: above 0
    Quantity,         // a fouling factor or concentration: 0 and above
    Count,            // passes, tubes, baffles: at least 1
    Flag,             // a method switch or option: each of its values
    RefrigerantCode,  // a refrigerant of the code list
    SecondaryCode,    // a secondary fluid of the code list
};

// A slot of a method's input (or check-value) array and its domain.
struct DomainSlot {
    std::string name;
    size_t slot = 0;
    SlotKind kind = SlotKind::Quantity;
    std::vector<double> options;  // Flag: every value it takes; Count: the lowest (the module's table)
    bool checkValue = false;      // a slot of sngCheckValue
};

// The ends of the fluids' tables a slot is drawn at (from the text tables of the fluid library).
struct FluidEnds {
    std::vector<double> refrigerantT;      // first and last saturation row, critical temperature
    std::vector<double> refrigerantP;      // lowest and highest isobar, critical pressure
    double span = 0;                       // critical temperature less the first row
    std::vector<double> secondaryT;        // coldest and hottest row of the secondary fluid
    std::vector<double> refrigerantCodes;  // lowest and highest refrigerant code
    std::vector<double> secondaryCodes;    // lowest and highest secondary-fluid code
};

// The ends of the tables of the fluids the codes name (read once per code; an unknown code or the
// user-defined fluid has none).
FluidEnds EndsOf(float refrigerantCode, float secondaryCode);

// The values a slot is drawn at, given the value the window gave and the fluids' ends; each value
// once, in order.
std::vector<float> DomainValues(const DomainSlot& slot, float given, const FluidEnds& ends);

// The slots of a rating method by name (none for a method not listed).
const std::vector<DomainSlot>& DomainSlotsOf(const std::string& method);

// What is wrong with the answer of a rating with `slot` at `value` ("" nothing): a run-time error
// or library failure, a library text among its items, a text that contradicts itself, or a
// negative signed difference rated.
std::string DomainFault(const CapturedRating& answer, const DomainSlot& slot, float value);

// The slots rated per method and model, drawn from the hunt's sequence.
inline constexpr size_t kDomainSlotsPerMethod = 4;

// kDomainSlotsPerMethod of `count` slots (all when fewer), drawn without repeats from the hunt's
// sequence.
std::vector<size_t> DrawnSlots(size_t count, Hunt& hunt);

// kDomainSlotsPerMethod of the slots of `table` (drawn with the hunt's draws) rated across their domains, one
// slot at a time on the arrays given, through `rate`; counted into the tally, each fault listed
// after `about` (the run, model and method).
void RateSlotsAcrossDomains(
    const std::vector<DomainSlot>& table, const std::vector<float>& sngIN,
    const std::vector<float>& sngCheckValue, const FluidEnds& ends, Hunt& hunt, Tally& tally,
    const std::string& about,
    const std::function<CapturedRating(const std::vector<float>& in, const std::vector<float>& cv)>& rate);

// Every method rated by name with kDomainSlotsPerMethod of its slots (drawn with the hunt's draws)
// across their domains, one slot at a time on the arrays `a`; counted into the tally with `inputs`
// for the faults' lines.
void RateAcrossDomains(const automation::Object& module, const std::vector<ByNameMethod>& methods,
                       const RatedArrays& a, Hunt& hunt, Tally& tally, const std::string& inputs);

}  // namespace sweep
