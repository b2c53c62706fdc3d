/*
 * Runs AssignCorrectiveFactors_C against the sample database and checks its return value, its two
 * output factors and the notices it emits. A helper makes the call and packs all of these into one
 * value, so each test states only inputs and expected results. The cases separate two kinds of
 * missing data: one lets the calculation go on with a factor of 1 and a warning, the other ends
 * it. The final test bypasses the helper because it needs a database that has not been opened.
 */
#include "condenser/corrective_factors.h"

#include <gtest/gtest.h>

#include "sample_database.h"

namespace condenser {
namespace {

using sampledb::KeptNotices;

// Everything one call produces. The notices are copied out of the local sink, so they outlive the
// call that collected them.
struct Outcome {
    bool ok;
    float capacity, pressureDrop;
    std::vector<rating::Notice> notices;
};

// A referenceCode of -1 means no reference refrigerant, in which case refCode selects the row.
Outcome Assign(const std::string& series, const std::string& model, const std::string& material, float corrDP,
               float commCorrDP, const std::string& cfg, int32_t refCode, int32_t choice,
               int32_t referenceCode = -1) {
    KeptNotices kept;
    Outcome o{};
    // No case expects -1, so an output the function failed to write would show up as a mismatch.
    o.capacity = -1;
    o.pressureDrop = -1;
    o.ok = AssignCorrectiveFactors_C(sampledb::SampleDatabase(), series, model, material, corrDP, commCorrDP,
                                     cfg, refCode, o.capacity, o.pressureDrop, choice, referenceCode,
                                     kept.sink());
    o.notices = kept.notices;
    return o;
}

TEST(CorrectiveFactors, PressureDropFactor) {
    EXPECT_FLOAT_EQ(
        Assign("VKA", "VKA323-2", "CU", 1.1f, 1.3f, "2P", 81, correction::kNoCommercial).pressureDrop, 1.1f);
    // The commercial factor multiplies the basic one, 1.1 * 1.3 = 1.43, but only when the choice
    // asks for it; with kNoCommercial above, the same inputs give 1.1. A commercial factor of zero
    // or below is ignored, so the next two checks also give 1.1 rather than 0 or a negative value.
    EXPECT_FLOAT_EQ(Assign("VKA", "VKA323-2", "CU", 1.1f, 1.3f, "2P", 81, correction::kCustomer).pressureDrop,
                    1.43f);
    EXPECT_FLOAT_EQ(Assign("VKA", "VKA323-2", "CU", 1.1f, 0, "2P", 81, correction::kCustomer).pressureDrop,
                    1.1f);
    EXPECT_FLOAT_EQ(Assign("VKA", "VKA323-2", "CU", 1.1f, -2, "2P", 81, correction::kCustomer).pressureDrop,
                    1.1f);
    // QA with another tube material: no pressure-drop correction.
    EXPECT_FLOAT_EQ(
        Assign("QA", "QA 273-15", "cu/ni", 1.1f, 1.3f, "2P", 81, correction::kCustomer).pressureDrop, 1.0f);
}

TEST(CorrectiveFactors, CapacityFactorByRefrigerant) {
    struct Case {
        std::string series, model, cfg;
        int32_t refCode, referenceCode;
        bool ok;
        float capacity;
        size_t notices;
    };
    // The notice count tells apart cases with equal factors: 999 gives 1.00 for both VKA and EF,
    // but only EF lacks a catch-all row and so warns. In the reference rows the lookup uses
    // referenceCode instead of refCode: 999 with 1004 gives 0.97, the value of 1004, and 81 with
    // 717 fails although 81 has a row of its own.
    const Case cases[] = {
        {"VKA", "VKA323-2", "2P", 81, -1, true, 1.00f, 0},
        {"VKA", "VKA323-2", "4P", 5143, -1, true, 0.96f, 0},  // one code of a "/" list
        {"VKA", "VKA323-2", "2P", 5131, -1, true, 0.96f, 0},
        {"VKA", "VKA323-2", "2P", 1004, -1, true, 0.97f, 0},
        {"VKA", "VKA323-2", "2P", 999, -1, true, 1.00f, 0},    // the row for all others, silently
        {"EF", "EF 50", "2P", 999, -1, true, 1.0f, 1},         // no such row: theoretical
        {"QB", "QB 356-25", "2P", 81, -1, true, 1.0f, 0},      // no factors at all
        {"VKA", "VKA323-2", "2P", 999, 1004, true, 0.97f, 0},  // reference refrigerant wins
        {"VKA", "VKA323-2", "2P", 81, 717, false, 1.0f, 1},    // reference without a row ends the run
        {"QA", "QA 273-15", "2P", 81, -1, true, 1.00f, 0},
        {"QA", "QA 273-15", "1P", 5131, -1, true, 0.96f, 0},
    };
    for (const Case& c : cases) {
        const Outcome o =
            Assign(c.series, c.model, "CU", 1, 1, c.cfg, c.refCode, correction::kCustomer, c.referenceCode);
        EXPECT_EQ(o.ok, c.ok) << c.series << " " << c.refCode;
        EXPECT_FLOAT_EQ(o.capacity, c.capacity) << c.series << " " << c.refCode;
        EXPECT_EQ(o.notices.size(), c.notices) << c.series << " " << c.refCode;
    }
    // Style 1 goes with a false return and names the code that was looked up. The theoretical case
    // below carries style 0 and its run still succeeds.
    const Outcome missing = Assign("VKA", "VKA323-2", "CU", 1, 1, "2P", 81, correction::kGeneralOnQ, 717);
    ASSERT_EQ(missing.notices.size(), 1u);
    EXPECT_EQ(missing.notices[0].style, 1);
    EXPECT_EQ(
        missing.notices[0].text,
        "The correction factors related with the refrigerant code 717 are missing from the database. End of "
        "calculation!");
    const Outcome theoretical = Assign("EF", "EF 50", "CU", 1, 1, "2P", 999, correction::kCustomer);
    EXPECT_EQ(theoretical.notices[0].style, 0);
    EXPECT_EQ(theoretical.notices[0].text,
              "The correction factors related with the selected refrigerant are missing from the database. "
              "Calculated performances are theoretical and not validated.");
}

TEST(CorrectiveFactors, UnknownConfigurationAndFailures) {
    // No factors exist for configuration "XP", which is treated like a missing refrigerant row:
    // the call succeeds with a factor of exactly 1 and one warning.
    const Outcome unknown = Assign("VKA", "VKA323-2", "CU", 1, 1, "XP", 81, correction::kCustomer);
    EXPECT_TRUE(unknown.ok);
    EXPECT_EQ(unknown.capacity, 1.0f);
    ASSERT_EQ(unknown.notices.size(), 1u);
    EXPECT_EQ(unknown.notices[0].text,
              "The correction factors are missing from the database. Calculated performances are theoretical "
              "and not "
              "validated.");

    // A failure of the correction tables is never passed over.
    KeptNotices kept;
    // Default-constructed and never opened, so reading the correction tables fails. That must
    // return false, unlike absent rows, which can still let the calculation continue.
    frame::ProductDatabase closed;
    float corrDP = 1, comm = 1, capacity = -1, dp = -1;
    EXPECT_FALSE(AssignCorrectiveFactors_C(closed, "VKA", "VKA323-2", "CU", corrDP, comm, "2P", 81, capacity,
                                           dp, correction::kCustomer, -1, kept.sink()));
    ASSERT_EQ(kept.notices.size(), 1u);
    EXPECT_EQ(kept.notices[0].style, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the message is left unchecked.
    EXPECT_EQ(kept.notices[0].text.rfind("Error ", 0), 0u);
    EXPECT_EQ(kept.notices[0].routine, "AssignCorrectiveFactors_C");
}

}  // namespace
}  // namespace condenser
