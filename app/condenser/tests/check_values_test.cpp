/*
 * Tests how the condenser's check values are filled and how the version of a series follows from
 * them. The refrigerant side is judged first and writes the pressure and temperature limits into
 * the array; the secondary-fluid side is then judged against that array and may change the version
 * or refuse the run. Some tests give the limits directly, others read them from the sample
 * database, and kept notices show that no message was sent on the way.
 */
#include "condenser/check_values.h"

#include <gtest/gtest.h>

#include "calc/status.h"
#include "sample_database.h"

namespace condenser {
namespace {

using namespace sampledb;

// Limits of a series with all three versions: 31 bar abs standard, 46 HP, 31 HT.
tDesignLimits QALimits() {
    tDesignLimits l;
    l.sngDesignPressure = 3100000;
    l.sngDesignTempShell = 120;
    l.sngDesignTempTubes = 65;
    l.sngHPPressure = 4600000;
    l.sngHTPressure = 2600000;
    l.sngHTTempShell = 150;
    l.sngHTTempTubes = 95;
    return l;
}

TEST(CheckValues, AssignCopiesTheStoredListAndRefusesUnsafeOnes) {
    // The fill of -5 shows which slots the copy reaches: 20 stored values land in slots 0 to 19,
    // and slot 20 keeps its -5.
    std::vector<float> cv(check::kCondenserSlots, -5.0f);
    std::string message;
    std::vector<float> stored(20, 3.0f);
    ASSERT_TRUE(AssignCheckValues_C(stored, cv, message));
    EXPECT_EQ(cv[19], 3.0f);
    EXPECT_EQ(cv[20], -5.0f);
    EXPECT_TRUE(message.empty());

    // This copy is compared after both refusals, since a refused list must leave the target array
    // as it was.
    std::vector<float> before = cv;
    EXPECT_FALSE(AssignCheckValues_C(std::vector<float>(27, 1.0f), cv, message));
    EXPECT_NE(message.find("27"), std::string::npos);
    EXPECT_EQ(cv, before);
    // The list still has its accepted length of 20, so this refusal comes from the zero factor
    // alone.
    stored[check::kPressureReduction] = 0;
    EXPECT_FALSE(AssignCheckValues_C(stored, cv, message));
    EXPECT_NE(message.find("reduction factor"), std::string::npos);
    EXPECT_EQ(cv, before);
}

TEST(CheckValues, VersionOfTheRefrigerantSide) {
    struct Case {
        float t, p;
        std::string version;
        float cv8, cv9, cv10, cv19;
        std::string messageStart;
    };
    // Temperatures are judged at two decimals: 120.004 counts as 120.00 and stays standard, while
    // 120.006 counts as 120.01 and needs the T version. A float near 3100000 moves in steps of
    // 0.25, so 3100000.004f is the limit itself, which is accepted. At 140 degrees, 3000000 Pa is
    // above the 2600000 Pa of the T version, so the answer is HP. The N/A rows keep the standard
    // limits in the array.
    const Case cases[] = {
        {120.004f, 3100000, "", 120, 3100000, 120, 65, ""},
        {100, 3100000.004f, "", 120, 3100000, 120, 65, ""},
        {120.006f, 2000000, "T", 150, 2600000, 150, 95, "It is needed the High Temperature"},
        {100, 4000000, "HP", 120, 4600000, 120, 65, "It is needed the High Pressure"},
        {100, 5000000, "N/A", 120, 3100000, 120, 65,
         "This series is not approved at the required input conditions with "},
        {140, 3000000, "HP", 120, 4600000, 120, 65, "It is needed the High Pressure"},
        {140, 5000000, "HP", 120, 4600000, 120, 65,
         "It is needed the High Pressure"},  // HP pressure not compared
        {151, 1000000, "N/A", 120, 3100000, 120, 65, "This series is not approved"},
    };
    for (const Case& c : cases) {
        std::vector<float> cv(check::kCondenserSlots, 0.0f);
        // Both strings start non-empty, so an expected empty version proves that the call cleared
        // it.
        std::string version = "x", message = "x";
        DecideHPVersion(QALimits(), cv, c.t, c.p, version, message);
        EXPECT_EQ(version, c.version) << c.t << " " << c.p;
        // Searching backwards from position 0 tests for a prefix; an empty start matches any
        // message.
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        EXPECT_EQ(cv[8], c.cv8);
        EXPECT_EQ(cv[9], c.cv9);
        EXPECT_EQ(cv[10], c.cv10);
        EXPECT_EQ(cv[19], c.cv19);
    }
}

TEST(CheckValues, SeriesWithoutLimitsIsNotApprovedAboveZero) {
    KeptNotices kept;
    std::vector<float> cv(check::kCondenserSlots, 0.0f);
    // A factor of 1 leaves the design pressure unreduced, so QA gives its full 3100000 Pa below.
    cv[check::kPressureReduction] = 1;
    std::string version, message;
    const ChangedSample changed(kSeriesWithoutDesignLimits);
    CheckHPVersion_C(changed.db(), cv, "EF", 40, 1000000, version, message, kept.sink());
    EXPECT_EQ(version, "N/A");
    EXPECT_EQ(cv[9], kDefaultDesignPressure);
    // The same array is used again: the default pressure left by EF must be replaced by QA's own
    // limit.
    CheckHPVersion_C(SampleDatabase(), cv, "QA", 40, 1000000, version, message, kept.sink());
    EXPECT_EQ(version, "");
    EXPECT_EQ(cv[9], 3100000.0f);
    EXPECT_TRUE(kept.notices.empty());
}

TEST(CheckValues, SecondaryFluidSideOfTheVersion) {
    KeptNotices kept;
    // Runs both checks in the order they need: the first fills the limits in the array, the second
    // reads them. The version found by the first is dropped, so each case can state the
    // refrigerant-side version it starts from. The changed copy of that version is returned with
    // the verdict.
    auto run = [&](std::string version, float t, float p, std::vector<float>& cv, std::string& message) {
        cv.assign(check::kCondenserSlots, 0.0f);
        cv[check::kPressureReduction] = 1;
        std::string first;
        CheckHPVersion_C(SampleDatabase(), cv, "QA", 40, p, first, message, kept.sink());
        const bool ok =
            CheckVersionConflict_C(SampleDatabase(), cv, "QA", t, p, version, message, kept.sink());
        return std::make_pair(ok, version);
    };
    std::vector<float> cv;
    std::string message;
    // Within the standard tube temperature: nothing changes.
    EXPECT_EQ(run("", 60, 2000000, cv, message), std::make_pair(true, std::string()));
    // Above the standard, within the high-temperature tubes and pressure: the T version.
    EXPECT_EQ(run("", 80, 2000000, cv, message), std::make_pair(true, std::string("T")));
    // Only the tube temperature limit rises, from 65 to 95; slots 8 and 9 keep what the
    // refrigerant side wrote.
    EXPECT_EQ(cv[19], 95.0f);
    EXPECT_EQ(cv[8], 120.0f);
    EXPECT_EQ(cv[9], 3100000.0f);
    EXPECT_EQ(message,
              "It is needed the High Temperature version with the required tube side input conditions!");
    // The same temperature with a pressure above the high-temperature version's.
    EXPECT_EQ(run("", 80, 3500000, cv, message), std::make_pair(false, std::string("N/A")));
    EXPECT_NE(message.find("\r\nPlease, reduce the tube side temperatures"), std::string::npos);
    // 96 degrees is above even the high-temperature tubes' 95, so lowering the pressure would not
    // help and the message gives no such advice.
    EXPECT_EQ(run("", 96, 2000000, cv, message), std::make_pair(false, std::string("N/A")));
    EXPECT_EQ(message, "This series is not approved at the required input conditions!");
    // A high-pressure refrigerant side cannot also have the high-temperature tubes.
    EXPECT_EQ(run("HP", 80, 2000000, cv, message), std::make_pair(false, std::string("N/A")));
    EXPECT_EQ(
        message,
        "This series is not approved at the required input conditions! The selected refrigerant requires the "
        "High Pressure version but the secondary fluid temperatures require the High Temperature version.");
    // A series already marked N/A is not refused a second time, even at 99 degrees.
    EXPECT_EQ(run("N/A", 99, 2000000, cv, message).first, true);
    EXPECT_TRUE(kept.notices.empty());
}

TEST(CheckValues, HourlyToSecond) {
    float v = 0;
    HourlyToSecond(v, 36);
    EXPECT_FLOAT_EQ(v, 0.01f);
    // The variable still holds 0.01 here, so this also shows that a zero flow overwrites the old
    // value with unset.
    HourlyToSecond(v, 0);
    EXPECT_EQ(v, calc::kUnset);
    HourlyToSecond(v, -3);
    EXPECT_EQ(v, calc::kUnset);
}

}  // namespace
}  // namespace condenser
