/*
 * Builds the column list of the desuperheater's result window. DesupResultColumns names its own
 * columns by output slot and passes them to the condenser family's builder, which returns the
 * finished list. Because family columns are read from desuperheater records too, a compile-time
 * check ties the two slot layouts together.
 */
#include "desuperheater/desup_tables.h"

#include "condenser/condenser_tables.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"

namespace desuperheater {

namespace {

namespace in = folquin::tDesupRatingSlots::in;
namespace out = folquin::tDesupRatingSlots::out;

// The geometry columns of the condenser family are read from the desuperheater's slots too.
namespace cond = folquin::tCondRatingSlots;
// The build stops if the area or one of the echoed geometry inputs (passes, length, tube count)
// sits in a different slot in the two layouts. Without this, a family column would show a number
// from another quantity with no error at run time.
static_assert(out::kArea == cond::out::kArea &&
              out::GeometryEcho(in::kTubePasses) == cond::out::GeometryEcho(cond::in::kTubePasses) &&
              out::GeometryEcho(in::kTubeLength) == cond::out::GeometryEcho(cond::in::kTubeLength) &&
              out::GeometryEcho(in::kTubeCount) == cond::out::GeometryEcho(cond::in::kTubeCount));

}  // namespace

const std::vector<rating::ResultColumnDefinition>& DesupResultColumns() {
    using S = rating::ResultSource;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the windows that hold it.
    static const std::vector<rating::ResultColumnDefinition> columns = condenser::CondenserFamilyColumns(
        {
            {"wDP", 30, S::Value, rating::SlotOf(out::kTubeDpTotal), "", false, false},
            {"wVel", 16, S::Value, rating::SlotOf(out::kTubeVelocity), "", false, false},
            {"rDP", 30, S::Value, rating::SlotOf(out::kShellDpTotal), "", false, false},
            {"rVel IN", 16, S::Value, rating::SlotOf(out::kRefInletNozzleVelocity), "", false, false},
            {"rVel OUT", 16, S::Value, rating::SlotOf(out::kRefOutletNozzleVelocity), "", false, false},
            {"Kglob", 10, S::Value, rating::SlotOf(out::kK), "", false, true},
            {"DTeff", 0, S::Value, rating::SlotOf(out::kEMTD), "", false, true},
            {"NBaffles", 18, S::Value, rating::SlotOf(out::GeometryEcho(in::kBaffleCount)), "0", true, true},
            {"Pitch", 11, S::Value, rating::SlotOf(out::kBaffleSpacing), "", false, true},
            {"rDPin", 30, S::Value, rating::SlotOf(out::kShellDpInletNozzle), "", false, true},
            {"rDPsh", 30, S::Value, rating::SlotOf(out::kShellDpBundle), "", false, true},
            {"rDPout", 30, S::Value, rating::SlotOf(out::kShellDpOutletNozzle), "", false, true},
            {"wAlfa", 10, S::Value, rating::SlotOf(out::kAlfaI), "", false, true},
            {"rAlfa", 10, S::Value, rating::SlotOf(out::kAlfaE), "", false, true},
        },
        7);
    return columns;
}

}  // namespace desuperheater
