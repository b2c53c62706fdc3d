// The vapour inlet of the condenser and desuperheater windows, judged before the balance as the
// approval version judges it: a typed inlet, the version it needs and the refusal it gets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sample_database.h"

namespace ratingtest {

struct VapourInletCase {
    int16_t unitSystem;
    const char* inlet;  // as typed in the unit system
    float kept;         // the value the window keeps of it, degrees C
    const char* version;
    std::string refusal;  // empty: accepted
};

// The verdict of the check on a case: the version it found, and either the inlet accepted or the
// refusal said alone with the focus on the inlet's box.
template <class Verdict>
void ExpectInletVerdict(const VapourInletCase& c, const Verdict& v, const std::string& version,
                        const sampledb::KeptNotices& kept, int inletBox) {
    SCOPED_TRACE(std::string(c.inlet) + " in system " + std::to_string(c.unitSystem));
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(v.ok, c.refusal.empty());
    EXPECT_EQ(kept.texts(),
              c.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
    EXPECT_EQ(v.focusBox, c.refusal.empty() ? -1 : inletBox);
}

}  // namespace ratingtest
