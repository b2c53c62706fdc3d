// The evaporator window's value boxes that fill a slot the module judges take what the module
// takes and no more, with the same limit where both judge the same rule: each box's bounds as the
// window checks them in each unit system, read back into the modules' units, against the domain the
// module judges its slot by.  The dew temperature's window is the pair of check values the module
// reads under its own slot names (W5560 / W5561 in the DX, W5830 / W5831 in the heat pump); the
// superheat and subcooling of the DX take no value below 0 (W5010, W5562); the capacity and the
// secondary-fluid flow none at or below 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "box_domain_support.h"
#include "evaporator/value_box_table.h"
#include "meridel/evap_rating_slots.h"
#include "meridel/hp_rating_slots.h"
#include "unit_table_fixture.h"

namespace evaporator {
namespace {

namespace evap_cv = meridel::slots::evap_cv;
namespace hp_cv = meridel::slots::hp_cv;

// Check-value tables whose entries all differ (the DX's from -60 C up, the heat pump's from 15 C
// up), so that a box reading another entry than its slot's shows.
std::vector<float> Table(float first, float step) {
    std::vector<float> t(26);
    for (size_t i = 0; i < t.size(); ++i) t[i] = first + step * static_cast<float>(i);
    return t;
}
const std::vector<float> kEvapTable = Table(-60, 3.25f), kHpTable = Table(15, 2.5f);

using ratingtest::DomainEnd;
using End = DomainEnd;

// A box of the window and the module's domain of the slot it fills.
struct Row {
    const char* name;
    bool evaporatorMode;
    BoxGroup group;
    size_t index;
    std::optional<End> lower, upper;
};

const Row kRows[] = {
    {"DX dew temperature", true, BoxGroup::Ref, ref::kTdew, End{kEvapTable[evap_cv::kTdewMin], false},
     End{kEvapTable[evap_cv::kTdewMax], false}},
    {"heat-pump dew temperature", false, BoxGroup::Ref, ref::kTdew, End{kHpTable[hp_cv::kTdewMin], false},
     End{kHpTable[hp_cv::kTdewMax], false}},
    {"DX superheat", true, BoxGroup::Ref, ref::kSuperheat, End{0, false}, std::nullopt},
    {"DX subcooling", true, BoxGroup::Ref, ref::kSubcooling, End{0, false}, std::nullopt},
    {"DX capacity", true, BoxGroup::Brine, 0, End{0, true}, std::nullopt},
    {"heat-pump capacity", false, BoxGroup::Brine, 0, End{0, true}, std::nullopt},
    {"DX secondary-fluid flow", true, BoxGroup::Brine, 2, End{0, true}, std::nullopt},
    {"heat-pump secondary-fluid flow", false, BoxGroup::Brine, 2, End{0, true}, std::nullopt},
};

class BoxDomains : public ratingtest::UnitTableTest {};

TEST_F(BoxDomains, EveryBoxTakesWhatItsSlotTakesWithTheSameLimit) {
    frame::tFluidEntry brine;
    brine.sngConcMax = 60;
    const BoxLimits limits{&kEvapTable, &kHpTable, &brine, true};
    for (const Row& r : kRows)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(r.name) + " in system " + std::to_string(units));
            const EvaporatorValueBoxes boxes = ValueBoxesFor(r.evaporatorMode, limits);
            const EvapValueBox& box = boxes.of(r.group)[r.index];
            // The box's range inside the module's domain, and the same end where the module has one.
            const ratingtest::BoxEnds ends = ratingtest::EndsInModuleUnits(box.definition, units);
            if (r.lower) ratingtest::ExpectSameEnd(ends.lower, *r.lower);
            if (r.upper) ratingtest::ExpectSameEnd(ends.upper, *r.upper);
        }
}

}  // namespace
}  // namespace evaporator
