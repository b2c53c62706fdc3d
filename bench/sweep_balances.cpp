/*
 * Calls the modules' heat-balance methods by name and judges what they answer while one argument
 * at a time is moved through its domain. BalancesOf turns the arrays of one rating into balance
 * entries, each with argument descriptions, a vector of given values and a closure that unpacks
 * such a vector into the module's call. BalanceAcrossDomains draws arguments from an entry,
 * changes one value in a copy of the given ones, calls the closure and lets BalanceFault judge the
 * answer. The slot of an argument must be both its position in the given vector and the position
 * the closure reads.
 */
#include "sweep_balances.h"

#include <cmath>
#include <cstdio>

#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "sweep_slots.h"

namespace sweep {

namespace {

using namespace slot;

// The sides the windows select the fluids on: the evaporator window's secondary fluid on the shell
// side, the condenser's and desuperheater's secondary fluid in the tubes and the refrigerant
// around them.
constexpr int16_t kMeridelBrineSide = 1;
constexpr int16_t kFolquinRefSide = 1, kFolquinBrineSide = 2;

// The cases of a secondary fluid's balance: 1 the inlet, 2 the outlet, 3 the flow, 4 the capacity
// computed; the desuperheater's capacity (1 given, 2 computed), secondary-fluid and refrigerant
// boxes (2 to 4: the value of the box computed).
const std::vector<double> kBrineCases = {1, 2, 3, 4};
// One value serves both balances: 3 stands for the flow in kBrineCases and in the desuperheater's
// secondary-fluid cases.
constexpr float kFlowComputed = 3;

// An index past the end reads as 0, so a shorter array gives a zero value and not a read out of
// range.
float At(const std::vector<float>& v, size_t k) {
    return k < v.size() ? v[k] : 0.0f;
}

// A balance called by name: its status pair (CapturedCall) and the value it computed.
template <class Call>
BalanceAnswer Answered(Call call) {
    // The value is assigned only when the call returns. If it throws, CapturedCall puts the
    // exception into the status and the value stays 0.
    BalanceAnswer a;
    a.status = CapturedCall([&](int32_t& lngErr, std::string& sErrMsg) { a.value = call(lngErr, sErrMsg); });
    return a;
}

// `index` is the position in the vector of given values, not in the module's parameter list, where
// density and specific heat come before the temperatures.
DomainSlot Argument(const char* name, size_t index, SlotKind kind, std::vector<double> options = {}) {
    return {name, index, kind, std::move(options), false};
}

// The secondary fluid's balance arguments: case, inlet, outlet, flow, capacity (0 to 4).
std::vector<DomainSlot> BrineArguments() {
    return {Argument("case", 0, SlotKind::Flag, kBrineCases), Argument("inlet", 1, SlotKind::SecondaryT),
            Argument("outlet", 2, SlotKind::SecondaryT), Argument("flow", 3, SlotKind::Positive),
            Argument("capacity", 4, SlotKind::Positive)};
}

}  // namespace

std::vector<BalanceMethod> BalancesOf(const std::string& rating, const automation::Object& module,
                                      const RatedArrays& a) {
    const std::vector<float>& in = a.sngIN;
    // The code below reads these values through the dx:: names before it looks at which rating it
    // has. If a slot moves in one application only, the build stops here; without the check
    // another quantity would be read silently.
    static_assert(dx::kBrineInletT == cin::kBrineInletT && dx::kBrineOutletT == cin::kBrineOutletT &&
                  dx::kBrineFlow == cin::kBrineFlow && dx::kCapacity == cin::kCapacity &&
                  dx::kBrineCode == cin::kBrineCode && cin::kBrineCode == din::kBrineCode &&
                  cin::kBrineInletT == din::kBrineInletT && cin::kBrineFlow == din::kBrineFlow);
    static_assert(dx::kUserRho == cin::kUserRho && dx::kUserCp == cin::kUserCp &&
                  cin::kUserRho == din::kUserRho && cin::kUserCp == din::kUserCp);
    // The order follows the indices in BrineArguments, 0 to 4. The closure reads by these
    // positions, so a new value cannot be put in between without changing both.
    std::vector<float> brine = {kFlowComputed, At(in, dx::kBrineInletT), At(in, dx::kBrineOutletT),
                                At(in, dx::kBrineFlow), At(in, dx::kCapacity)};
    // The array holds the code as a float; rounding to the nearest integer keeps a value just
    // below a whole number from being cut down to the next lower code.
    const int32_t code = static_cast<int32_t>(std::lround(At(in, dx::kBrineCode)));
    // The user-defined fluid's density and specific heat, which the caller gives (the last two
    // values); the library's fluids answer them.
    const bool user = code == calc::kUserFluid;
    const float rho = user ? At(in, dx::kUserRho) : calc::kUnset,
                cp = user ? At(in, dx::kUserCp) : calc::kUnset;
    // Density and specific heat are appended to `given` for each fluid, because the closures read
    // them at fixed positions, but they become arguments to draw only for a user-defined fluid.
    // Their indices come from the length before appending: 5 and 6 after the five secondary-fluid
    // values, 11 and 12 after the desuperheater's eleven.
    auto withFluid = [&](std::vector<DomainSlot> arguments, std::vector<float>& given) {
        const size_t n = given.size();
        given.push_back(rho);
        given.push_back(cp);
        if (user) {
            arguments.push_back(Argument("user-defined density", n, SlotKind::Positive));
            arguments.push_back(Argument("user-defined specific heat", n + 1, SlotKind::Positive));
        }
        return arguments;
    };
    if (rating == "MakeEvapRatingNEW" || rating == "MakeCondRatingNEW" || rating == "MakeRatingNEW") {
        // The evaporating-inside-tubes module's balance also takes whether the refrigerant evaporates.
        const bool meridel = rating != "MakeRatingNEW", evaporator = rating == "MakeEvapRatingNEW";
        // This call also lengthens `brine`, so it must come before `brine` is copied into the
        // returned entry; otherwise v[5] and v[6] would lie past the end.
        const std::vector<DomainSlot> arguments = withFluid(BrineArguments(), brine);
        // The closure copies the locals it needs, since it runs after this function has returned,
        // but keeps the module by reference. The returned entries must therefore not outlive the
        // module.
        return {{"BalanceBrineSide", arguments, brine, [=, &module](const std::vector<float>& v) {
                     return Answered([&](int32_t& lngErr, std::string& sErrMsg) {
                         int16_t iCase = static_cast<int16_t>(std::lround(v[0]));
                         int16_t side = meridel ? kMeridelBrineSide : kFolquinBrineSide;
                         float ro = v[5], cp = v[6], ti = v[1], tu = v[2], mv = v[3], q = v[4];
                         int32_t fluid = code;
                         // False for MakeCondRatingNEW, which calls the same module with the same
                         // side as the evaporator and differs in this flag.
                         bool evaporating = evaporator;
                         const automation::Variant x =
                             meridel ? module.call("BalanceBrineSide", iCase, ro, cp, fluid, ti, tu, mv, q,
                                                   side, evaporating, lngErr, sErrMsg)
                                     : module.call("BalanceBrineSide", iCase, ro, cp, fluid, ti, tu, mv, q,
                                                   side, lngErr, sErrMsg);
                         return x.toDouble();
                     });
                 }}};
    }
    if (rating == "MakeRatingDesuperheater_NTU") {
        std::vector<DomainSlot> arguments = {Argument("capacity case", 0, SlotKind::Flag, {1, 2}),
                                             Argument("secondary-fluid case", 1, SlotKind::Flag, {2, 3, 4}),
                                             Argument("refrigerant case", 2, SlotKind::Flag, {2, 3, 4})};
        // Reuses the secondary fluid's descriptions without their case, as this balance has three
        // cases of its own. Three flags in place of one shift the rest by 2: the inlet moves from
        // 1 to 3, the capacity from 4 to 6.
        for (DomainSlot s : BrineArguments()) {
            if (s.slot == 0) continue;
            s.slot += 2;
            arguments.push_back(s);
        }
        arguments.push_back(Argument("vapour inlet", 7, SlotKind::RefrigerantT));
        arguments.push_back(Argument("vapour outlet", 8, SlotKind::RefrigerantT));
        arguments.push_back(Argument("refrigerant mass flow", 9, SlotKind::Positive));
        arguments.push_back(Argument("inlet pressure", 10, SlotKind::Pressure));
        // The secondary fluid's flow and the refrigerant's mass flow computed from the capacity.
        std::vector<float> given = {1,
                                    kFlowComputed,
                                    4,
                                    At(in, din::kBrineInletT),
                                    At(in, din::kBrineOutletT),
                                    At(in, din::kBrineFlow),
                                    At(in, din::kCapacity),
                                    At(in, din::kRefInletT),
                                    At(in, din::kRefOutletT),
                                    At(in, din::kRefMassFlow),
                                    At(in, din::kRefInletP)};
        // `given` grows from 11 to 13 values here, before it is copied into the entry, and the
        // closure relies on that for v[11] and v[12].
        arguments = withFluid(arguments, given);
        return {{"BalanceBrineSideDesup", arguments, given, [=, &module](const std::vector<float>& v) {
                     return Answered([&](int32_t& lngErr, std::string& sErrMsg) {
                         int16_t jt = static_cast<int16_t>(std::lround(v[0])),
                                 jb = static_cast<int16_t>(std::lround(v[1])),
                                 jr = static_cast<int16_t>(std::lround(v[2]));
                         int16_t brineSide = kFolquinBrineSide, refSide = kFolquinRefSide;
                         float ro = v[11], cp = v[12], x = 0, y = 0, z = 0;
                         int32_t fluid = code;
                         float ti = v[3], tu = v[4], mv = v[5], q = v[6], rti = v[7], rtu = v[8], rm = v[9],
                               pin = v[10];
                         module.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, fluid, ti, tu, mv, q, rti,
                                     rtu, rm, pin, x, y, z, brineSide, refSide, lngErr, sErrMsg);
                         // One number carries the finiteness of all three: finite floats cannot
                         // overflow when added as doubles, and an infinity or NaN in x, y or z
                         // keeps the sum from being finite. BalanceFault then needs a single test.
                         return static_cast<double>(x) + y + z;
                     });
                 }}};
    }
    // MakeEvapRating, MakeCondRating, MakeRating and MakeRatingDesuperheater end here too, so a
    // caller has to pass the name of the method that stands first in its application's list.
    return {};
}

// DomainFault's finding goes first. The finite test applies only to an answer with lngErr 0; the
// value that comes with a block or an error is not looked at.
std::string BalanceFault(const BalanceAnswer& answer, const DomainSlot& argument, float value) {
    const std::string fault = DomainFault(answer.status, argument, value);
    if (!fault.empty()) return fault;
    if (answer.status.lngErr == 0 && !std::isfinite(answer.value)) return "success without a finite value";
    return {};
}

void BalanceAcrossDomains(const automation::Object& module, const std::string& rating, const RatedArrays& a,
                          Hunt& hunt, Tally& tally, const std::string& inputs) {
    // The fluid codes are not among the drawn arguments, so the ends are worked out once for all
    // the balances.
    const FluidEnds ends = EndsOf(At(a.sngIN, dx::kRefrigerantCode), At(a.sngIN, dx::kBrineCode));
    for (const BalanceMethod& m : BalancesOf(rating, module, a)) {
        for (size_t index : DrawnSlots(m.arguments.size(), hunt)) {
            const DomainSlot& argument = m.arguments[index];
            for (float value : DomainValues(argument, m.given[argument.slot], ends)) {
                // A fresh copy for each value keeps the other arguments at the given values, so a
                // fault can be put down to the one argument named in the report.
                std::vector<float> values = m.given;
                values[argument.slot] = value;
                const BalanceAnswer answer = m.call(values);
                ++tally.domainRatings;
                const std::string fault = BalanceFault(answer, argument, value);
                if (fault.empty()) continue;
                ++tally.domainFaults;
                tally.domainInputs.push_back(inputs + " model " + a.model + ": " + m.method + " " +
                                             argument.name + " " + ValueText(value) + ": " +
                                             AnswerVerdict(answer.status) + " " + answer.status.sErrMsg +
                                             ": " + fault);
            }
        }
    }
}

}  // namespace sweep
