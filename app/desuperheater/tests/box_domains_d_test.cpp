// The condenser's and the desuperheater's value boxes that fill a slot the condensing module judges
// take what the module takes and no more, with the same limit: each box's bounds as the window
// checks them in each unit system, read back into the modules' units, against the domain the module
// judges the slot by (folquin/checks.cpp): a required capacity and a secondary-fluid flow above 0
// (W5602, W5601), a refrigerant mass flow above 0 (W5604), a subcooling not below 0 (W5562).  The
// inlet pressure's domain is the refrigerant's tables, which the window's refusal names
// (run_preparation_d_test: DewOfAnInletPressureBelowTheTablesIsRefusedNamingTheLowest).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "box_domain_support.h"
#include "condenser/kept_values.h"
#include "desuperheater/kept_values_d.h"
#include "unit_table_fixture.h"

namespace desuperheater {
namespace {

using ratingtest::DomainEnd;

// A box of a window and the lower end of the module's domain of the slot it fills.
struct Row {
    const char* name;
    std::function<rating::ValueBoxDefinition()> box;
    DomainEnd lower;
};

const std::vector<float> kNoCheckValues;

const Row kRows[] = {
    {"condenser capacity",
     [] { return condenser::BrineValueBox(0, nullptr, kNoCheckValues).definition; },
     {0, true}},
    {"condenser secondary-fluid flow",
     [] { return condenser::BrineValueBox(2, nullptr, kNoCheckValues).definition; },
     {0, true}},
    {"condenser subcooling", [] { return condenser::RefValueBox(2).definition; }, {0, false}},
    {"desuperheater capacity",
     [] { return BrineValueBox_D(0, nullptr, kNoCheckValues).definition; },
     {0, true}},
    {"desuperheater secondary-fluid flow",
     [] { return BrineValueBox_D(2, nullptr, kNoCheckValues).definition; },
     {0, true}},
    {"desuperheater refrigerant mass flow", [] { return RefValueBox_D(4).definition; }, {0, true}},
};

class BoxDomains : public ratingtest::UnitTableTest {};

TEST_F(BoxDomains, EveryBoxTakesWhatItsSlotTakesWithTheSameLimit) {
    for (const Row& r : kRows)
        for (int16_t units : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(r.name) + " in system " + std::to_string(units));
            ratingtest::ExpectSameEnd(ratingtest::EndsInModuleUnits(r.box(), units).lower, r.lower);
        }
}

}  // namespace
}  // namespace desuperheater
