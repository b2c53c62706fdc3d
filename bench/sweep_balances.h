// The heat-balance methods of the modules called by name with each argument drawn across its whole
// domain and past it, as sweep_domains.h draws the ratings' slots: the secondary fluid's balance of
// the evaporating-inside-tubes module (DX evaporator and heat pump), of the condensing-outside-tubes
// module (condenser) and the desuperheater's balance of both sides, their other arguments the
// values the window's run rated the model at.  A fault: a run-time error or library text, a text
// that contradicts itself, or a balance that answers success with no finite number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "sweep_domains.h"
#include "sweep_rerated.h"
#include "sweep_support.h"

namespace sweep {

// What a balance call answered: its status pair and the value it computed.
struct BalanceAnswer {
    CapturedRating status;
    double value = 0;
};

// A balance method by name: its arguments (each slot the index of the argument, its domain and
// the value given) and the call with a set of argument values.
struct BalanceMethod {
    std::string method;
    std::vector<DomainSlot> arguments;
    std::vector<float> given;
    std::function<BalanceAnswer(const std::vector<float>& values)> call;
};

// The balances of the application whose window calls `rating` first, on `module` with the values
// of the arrays `a` (none for a rating method not listed).
std::vector<BalanceMethod> BalancesOf(const std::string& rating, const automation::Object& module,
                                      const RatedArrays& a);

// What is wrong with a balance's answer ("" nothing): DomainFault's faults, or success without a
// finite value.
std::string BalanceFault(const BalanceAnswer& answer, const DomainSlot& argument, float value);

// Every balance of the application rated with kDomainSlotsPerMethod of its arguments (drawn with
// the hunt's draws) across their domains, one argument at a time; counted into the tally's ratings
// by name across the domains.
void BalanceAcrossDomains(const automation::Object& module, const std::string& rating, const RatedArrays& a,
                          Hunt& hunt, Tally& tally, const std::string& inputs);

}  // namespace sweep
