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

#include "evaporator/value_box_table.h"
#include "frame/unit_conversion.h"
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

// An end of a domain in the modules' units; open: the value itself is outside.
struct End {
    double value;
    bool open;
};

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

// A bound as the window checks it, read back into the modules' units.
std::optional<End> InModuleUnits(const std::optional<double>& shown, const std::string& mode, int16_t units,
                                 int16_t quantity) {
    if (!shown) return std::nullopt;
    int16_t unitError = 0;
    const float back = frame::UnitCoversion(static_cast<float>(*shown), units, -1, quantity, unitError);
    EXPECT_EQ(unitError, 0);
    return End{back, mode == "S"};
}

class BoxDomains : public ratingtest::UnitTableTest {};

TEST_F(BoxDomains, EveryBoxTakesWhatItsSlotTakesWithTheSameLimit) {
    const BoxLimits limits{&kEvapTable, &kHpTable, 0, 60, true};
    for (const Row& r : kRows)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(r.name) + " in system " + std::to_string(units));
            const EvaporatorValueBoxes boxes = ValueBoxesFor(r.evaporatorMode, limits);
            const EvapValueBox& box = boxes.of(r.group)[r.index];
            int16_t unitError = 0;
            const frame::EntryRules rules = rating::EntryRulesFor(box.definition, units, unitError);
            ASSERT_EQ(unitError, 0);
            const std::optional<End> lower =
                InModuleUnits(rules.minimum, rules.minimumMode, units, box.definition.quantity);
            const std::optional<End> upper =
                InModuleUnits(rules.maximum, rules.maximumMode, units, box.definition.quantity);
            // The box's range inside the module's domain, and the same end where the module has one:
            // the value (to the Single the conversion gives back) and whether it belongs to it.
            const auto same = [](const std::optional<End>& box, const std::optional<End>& slot) {
                ASSERT_TRUE(box.has_value());
                EXPECT_NEAR(box->value, slot->value, 1e-4 * std::max(1.0, std::abs(slot->value)));
                EXPECT_EQ(box->open, slot->open);
            };
            if (r.lower) same(lower, r.lower);
            if (r.upper) same(upper, r.upper);
        }
}

}  // namespace
}  // namespace evaporator
