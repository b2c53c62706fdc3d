/*
 * Holds the evaporator window's fixed lists: two lists of message codes and the table of result
 * columns. Each list is built on its first use and returned by reference to the same object
 * afterwards. Most columns fetch one slot of a result record; the others combine slots or rescale
 * record fields through the small helpers here, which pass the unset marker on instead of
 * computing with it.
 */
#include "evaporator/evaporator_tables.h"

#include "calc/status.h"
#include "evaporator/rating_slots.h"
#include "frame/result_ordering.h"
#include "frame/unit_conversion.h"

namespace evaporator {

const std::vector<std::string>& EvaporatorStopCodes() {
    static const std::vector<std::string> codes = {
        "W5500", "W5501", "W5505", "W5506", "W5507", "W5508", "W5517", "W5518", "W5524", "W5532",
        "W5542", "W5010", "W5560", "W5561", "W5562", "W5563", "W5564", "W5565", "W5566", "W5567",
        "W5015", "W5016", "W5021", "W5008", "W5011", "W5570", "W5576", "W5830"};
    return codes;
}

const std::vector<std::string>& EvaporatorShownVersionCodes() {
    static const std::vector<std::string> codes = {"W0046", "W0045"};
    return codes;
}

namespace {

using R = const frame::tResultRecord&;
namespace in = slot::in;
namespace out = slot::out;
using out::Converged;

// The echoes of the model's outer and inner surface per metre, tube length and tube count.
constexpr int kSextMEcho = out::kEchoTubeFirst + (in::kSextM - in::kTubeLayout);
// The echo keeps the order of the input block, so an input's distance from the block's first slot
// is also its distance from the first echo slot. The tube count below belongs to another block and
// is measured from kDBaffle.
constexpr int kSintMEcho = out::kEchoTubeFirst + (in::kSintM - in::kTubeLayout);
constexpr int kTubeLengthEcho = out::kEchoTubeFirst + (in::kTubeLength - in::kTubeLayout);
constexpr int kTubeCountEcho = out::kEchoBundleFirst + (in::kTubeCount - in::kDBaffle);

float Slot(R r, size_t k) {
    return rating::SlotValue(r, k);
}

// (slot p / slot q) x slot a in 32-bit steps; none when a value is missing or the ratio cannot be
// formed (SextM or SintM 0).
float Scaled(R r, size_t a, size_t p, size_t q) {
    // Kmean passes inner over outer surface, Sext the reverse. With surfaces of 0.04 and 0.05 per
    // metre, a K of 1000 becomes 800, while an area of 20 becomes 25.
    const float sa = Slot(r, a), sp = Slot(r, p), sq = Slot(r, q);
    if (sa <= frame::kUnsetThreshold || sp <= frame::kUnsetThreshold || sq <= frame::kUnsetThreshold ||
        sp == 0 || sq == 0)
        return calc::kUnset;
    return frame::ScaleByRatio(sa, sp, sq);
}

// 2500 gives 2.5. The marker is tested before the division, because a thousandth of it could pass
// for a real value.
float PerThousand(float v) {
    return v <= frame::kUnsetThreshold ? calc::kUnset : v / 1000.0f;
}

}  // namespace

const std::vector<rating::ResultColumnDefinition>& EvaporatorResultColumns() {
    using S = rating::ResultSource;
    using rating::SlotOf;
    // Columns with an empty getter are filled according to their source alone. The getters capture
    // nothing and read the record they are given, so one table serves every record.
    static const std::vector<rating::ResultColumnDefinition> columns = {
        {"Model", 18, S::Model, {}},
        {"---", 18, S::Sign, {}},
        {"  Margin  ", 25, S::Margin, {}},
        {"wVel", 16, S::Value, SlotOf(out::kBDCrossVelocitySecond), "", false, true},
        {"wDP", 30, S::Value, SlotOf(Converged(out::kShellDpTotal))},
        {"rVel", 16, S::Value, SlotOf(Converged(out::kRefVapourVelocity))},
        {"rMFR", 6, S::Value, SlotOf(Converged(out::kRefMassFlow)), "", false, true},
        {"rG", 39, S::Value, SlotOf(Converged(out::kRefMassFlux)), "", false, true},
        {"rDP", 30, S::Value, SlotOf(Converged(out::kRefDpTotal))},
        {"CFG", 18, S::Configuration, {}},
        {"rTdew", 1, S::Value, SlotOf(Converged(out::kTdew))},
        {"  x  ", 44, S::Value, SlotOf(Converged(out::kEvapStartQuality)), "", false, true},
        {"Kmean", 10, S::Value, [](R r) { return Scaled(r, Converged(out::kKMean), kSintMEcho, kSextMEcho); },
         "", false, true},
        {"DTml", 0, S::Value, SlotOf(Converged(out::kLMTD)), "", false, true},
        {"Sext", 9, S::Value, [](R r) { return Scaled(r, out::kArea, kSextMEcho, kSintMEcho); }},
        {"ODshell", 11, S::Value, [](R r) { return r.sngDEXT; }},
        {"Ltot", 11, S::Value, [](R r) { return PerThousand(r.sngLength); }},
        {"NT", 18, S::Value, SlotOf(kTubeCountEcho), "0", true, true},
        {"LT", 11, S::Value, SlotOf(kTubeLengthEcho), "", false, true},
        {"wVol", 42, S::Value, [](R r) { return PerThousand(r.sngVolumeB); }},
        {"rVol", 34, S::Value, [](R r) { return PerThousand(r.sngVolumeR); }},
        {"wWMAX", 40, S::Value, SlotOf(out::kBrineFlowMax), "0.0"},
        {"HF", 33, S::Value, [](R r) { return PerThousand(Slot(r, out::kHeatFlux)); }, "", false, true},
    };
    return columns;
}

}  // namespace evaporator
