// A value box's bounds against the domain a module judges the slot it fills by: the bounds as the
// window checks them in a unit system, read back into the modules' units, and the test that they
// are the module's ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "frame/unit_conversion.h"
#include "rating/value_boxes.h"

namespace ratingtest {

// An end of a domain in the modules' units; open: the value itself lies outside.
struct DomainEnd {
    double value;
    bool open;
};

// The ends a box takes in the unit system `units`, in the modules' units.
struct BoxEnds {
    std::optional<DomainEnd> lower, upper;
};

// A fouling box shows the factor times 10000 (rating/value_boxes.h).
inline constexpr double kShownFoulingScale = 10000;

inline BoxEnds EndsInModuleUnits(const rating::ValueBoxDefinition& box, int16_t units) {
    int16_t unitError = 0;
    const frame::EntryRules rules = rating::EntryRulesFor(box, units, unitError);
    EXPECT_EQ(unitError, 0);
    const auto back = [&](const std::optional<double>& shown,
                          const std::string& mode) -> std::optional<DomainEnd> {
        if (!shown) return std::nullopt;
        int16_t error = 0;
        const float value = frame::UnitCoversion(static_cast<float>(*shown), units, -1, box.quantity, error);
        EXPECT_EQ(error, 0);
        return DomainEnd{box.fouling ? value / kShownFoulingScale : value, mode == "S"};
    };
    return {back(rules.minimum, rules.minimumMode), back(rules.maximum, rules.maximumMode)};
}

// The box's end is the module's: the same value (to the Single the conversion gives back) and the
// same belonging to the range.
inline void ExpectSameEnd(const std::optional<DomainEnd>& box, const DomainEnd& module) {
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->value, module.value, 1e-4 * std::max(1.0, std::abs(module.value)));
    EXPECT_EQ(box->open, module.open);
}

}  // namespace ratingtest
