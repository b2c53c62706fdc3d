// The condenser's and the desuperheater's value boxes that fill a slot the condensing module judges
// take what the module takes and no more, with the same limit: each box's bounds as the window
// checks them in each unit system, read back into the modules' units, against the domain the module
// judges the slot by (folquin/checks.cpp): a required capacity and a secondary-fluid flow above 0
// (W5602, W5601), a refrigerant mass flow above 0 (W5604), a subcooling not below 0 (W5562), a
// secondary-fluid fouling factor not above the check value the rating reads under its slot name
// (W5018).  The
// inlet pressure's domain is the refrigerant's tables, which the window's refusal names
// (run_preparation_d_test: DewOfAnInletPressureBelowTheTablesIsRefusedNamingTheLowest).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "box_domain_support.h"
#include "condenser/kept_values.h"
#include "desuperheater/kept_values_d.h"
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"
#include "unit_table_fixture.h"

namespace desuperheater {
namespace {

using ratingtest::DomainEnd;

// A box of a window and the ends of the module's domain of the slot it fills that the test holds
// the box to.
struct Row {
    const char* name;
    std::function<rating::ValueBoxDefinition()> box;
    std::optional<DomainEnd> lower, upper;
};

const std::vector<float> kNoCheckValues;

// Stored condenser check values whose entries all differ (from 1E-5 up), so that a box reading
// another entry than the ratings' shows.
std::vector<float> CheckValues() {
    std::vector<float> t(26);
    for (size_t i = 0; i < t.size(); ++i) t[i] = 1e-5f * static_cast<float>(i + 1);
    return t;
}
const std::vector<float> kCheckValues = CheckValues();
constexpr size_t kCondFoulingMax = folquin::tCondRatingSlots::cv::kFoulingMax,
                 kDesupFoulingMax = folquin::tDesupRatingSlots::cv::kFoulingMax;

const Row kRows[] = {
    {"condenser capacity", [] { return condenser::BrineValueBox(0, nullptr, kNoCheckValues).definition; },
     DomainEnd{0, true}, std::nullopt},
    {"condenser secondary-fluid flow",
     [] { return condenser::BrineValueBox(2, nullptr, kNoCheckValues).definition; }, DomainEnd{0, true},
     std::nullopt},
    {"condenser subcooling", [] { return condenser::RefValueBox(2).definition; }, DomainEnd{0, false},
     std::nullopt},
    {"desuperheater capacity", [] { return BrineValueBox_D(0, nullptr, kNoCheckValues).definition; },
     DomainEnd{0, true}, std::nullopt},
    {"desuperheater secondary-fluid flow",
     [] { return BrineValueBox_D(2, nullptr, kNoCheckValues).definition; }, DomainEnd{0, true}, std::nullopt},
    {"desuperheater refrigerant mass flow", [] { return RefValueBox_D(4).definition; }, DomainEnd{0, true},
     std::nullopt},
    {"condenser secondary-fluid fouling",
     [] { return condenser::BrineValueBox(5, nullptr, kCheckValues).definition; }, DomainEnd{0, false},
     DomainEnd{kCheckValues[kCondFoulingMax], false}},
    {"desuperheater secondary-fluid fouling",
     [] { return BrineValueBox_D(5, nullptr, kCheckValues).definition; }, DomainEnd{0, false},
     DomainEnd{kCheckValues[kDesupFoulingMax], false}},
};

class BoxDomains : public ratingtest::UnitTableTest {};

TEST_F(BoxDomains, EveryBoxTakesWhatItsSlotTakesWithTheSameLimit) {
    for (const Row& r : kRows)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(r.name) + " in system " + std::to_string(units));
            const ratingtest::BoxEnds ends = ratingtest::EndsInModuleUnits(r.box(), units);
            if (r.lower) ratingtest::ExpectSameEnd(ends.lower, *r.lower);
            if (r.upper) ratingtest::ExpectSameEnd(ends.upper, *r.upper);
        }
}

}  // namespace
}  // namespace desuperheater
