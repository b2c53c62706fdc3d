// Shell-side geometry: both branches against the hand calculation, and their edge cases.
#include <gtest/gtest.h>

#include "automation/create_object.h"
#include "declare.h"
#include "shell_fixture.h"
#include "shell_geometry.h"

namespace {

using namespace meridel;
using shell_test::Bundle;

// A list item already present before the call. Runs that pass must leave it untouched, and a
// blocking item is expected to replace it, which is why the failure tables below compare against
// the new item alone.
const std::string kEarlier = "W0032_1_2_18/";

// The records of a bundle as a rating fills them, and the geometry derived in them by the method
// for the layout, the list holding an earlier item before it.
struct Records {
    tTubeGeometry tube;
    tBaffleGeometry baffle;
    tShellGeometry shell;
    tShellPitch pitch;
    // Starts nonzero so that a result of 0 proves the call reset it, not that it was left alone.
    int32_t lngErr = 5;
    std::string sErrMsg = kEarlier;
    Records(const Bundle& b, double method, double layout) {
        tube.tOuter.dblDBase = b.dBase;
        tube.tOuter.dblDTip = b.dTip;
        // The height of one fin is half the difference of the diameters, as the fins stand on both
        // sides of the tube; equal diameters give 0.
        tube.tOuter.dblFinHeight = (b.dTip - b.dBase) / 2;
        tube.tOuter.dblFinThickness = b.finThickness;
        tube.tOuter.dblFinCount = b.finCount;
        // Filled by position, so the order must follow the members of tBaffleGeometry. The four
        // zeros are places the bundle has no input for; the thickness comes after them.
        baffle = {b.db, b.dhole,    b.hw, b.nb, b.l1, b.l2, b.l3,       b.l4,
                  b.l5, b.halfLane, 0,    0,    0,    0,    b.thickness};
        shell.dblNT = b.nt;
        shell.dblNTW = b.ntw;
        shell.dblNSS = b.nss;
        shell.dblDOTL = b.dotl;
        shell.dblNPassLane = b.nPassLane;
        pitch.dblDShell = b.ds;
        pitch.dblPitch = b.pitch;
        pitch.dblPitchP = shell_test::PitchAlongFlow(b);
        // The call runs inside the constructor and writes its results into the members, so a test
        // must check lngErr before it trusts any derived field.
        Get_GeometricDataShellSide(method, layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
    }
};

class ShellGeometry : public ::testing::Test {
  protected:
    // gMath is global and outlives a single test, so the object is created once and later tests
    // reuse it. The plain TEST cases at the end do not pass through here.
    void SetUp() override {
        if (gMath.isNothing())
            gMath =
                automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libquantor.so", "cQuantorrary");
    }
};

TEST_F(ShellGeometry, BellDelawareBranch) {
    // Layout 4 is left out because Check_Geometry_Angle turns it into 1 for this method, as the
    // last test shows.
    for (double layout : {1.0, 2.0, 3.0}) {
        for (const Bundle& b : {shell_test::Plain(layout), shell_test::LowFinned(layout)}) {
            const auto g = shell_test::HandGeometryBD(b);
            const Records r(b, 0, layout);
            // ASSERT leaves the whole test at the first failing bundle, so the fields of a blocked
            // run are never compared.
            ASSERT_EQ(r.lngErr, 0);
            EXPECT_EQ(r.sErrMsg, kEarlier);
            const tShellGeometry& s = r.shell;
            // Derived value first, hand calculation second. A failure prints only the zero-based
            // position, so field 0 is dblDEq and field 9 is dblSwg; inserting a row shifts the
            // numbers after it.
            const std::pair<double, double> fields[] = {
                {s.dblDEq, g.dEq},
                {s.dblDCTL, g.dctl},
                {r.baffle.dblLc, g.lc},
                {r.baffle.dblBc, g.bc},
                {r.baffle.dblLIn, g.lin},
                {r.baffle.dblLOut, g.lout},
                {s.dblThetaDS, g.thetaDs},
                {s.dblThetaCTL, g.thetaCtl},
                {s.dblThetaOTL, g.thetaOtl},
                {s.dblSwg, g.swg},
                {s.dblSegCTL, g.segCtl},
                {s.dblFw, g.fw},
                {s.dblFc, g.fc},
                {s.dblSwt, g.swt},
                {s.dblSw, g.sw},
                {s.dblNc, g.nc},
                {s.dblNcw, g.ncw},
                {s.dblSb, g.sb},
                {s.dblPtEff, g.ptEff},
                {s.dblSm, g.sm},
                {s.dblDeltaSB, g.deltaSb},
                {s.dblSsb, g.ssb},
                {s.dblDeltaTB, g.deltaTb},
                {s.dblStb, g.stb},
            };
            // The tolerance is relative to the expected value, so small clearances are held as
            // tightly as large areas. An expected value of 0 makes it 0 and demands an exact
            // match.
            for (std::size_t i = 0; i < std::size(fields); ++i)
                EXPECT_NEAR(fields[i].first, fields[i].second, 1e-12 * std::fabs(fields[i].second))
                    << "layout " << layout << " field " << i;
            // The other branch's fields stay as they were.
            EXPECT_EQ(s.dblWJChord, 0);
        }
    }
}

// Zero tubes in the window is valid input, unlike zero tubes in the shell, which ends in error 11
// further down. The window fraction becomes exactly 0 and the crossflow fraction exactly 1.
TEST_F(ShellGeometry, NoWindowTubes) {
    Bundle b = shell_test::Plain(1);
    b.ntw = 0;
    const Records r(b, 0, 1);
    ASSERT_EQ(r.lngErr, 0);
    EXPECT_EQ(r.shell.dblNcw, 0);
    EXPECT_EQ(r.shell.dblFw, 0);
    EXPECT_EQ(r.shell.dblFc, 1);
}

TEST_F(ShellGeometry, WillsJohnstonBranch) {
    // This method accepts layout 4 as it is. Only plain tubes are run, since finned ones are
    // blocked with W5542.
    for (double layout : {1.0, 2.0, 3.0, 4.0}) {
        const Bundle b = shell_test::Plain(layout);
        const auto g = shell_test::HandGeometryWJ(b);
        const Records r(b, 1, layout);
        ASSERT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.sErrMsg, kEarlier);
        const tShellGeometry& s = r.shell;
        EXPECT_EQ(s.iWJRows, g.rows);
        // Most rows come from the hand calculation, but dblWJDOTL is expected to equal the input,
        // and the end spacings are plain sums of the bundle's lengths.
        const std::pair<double, double> fields[] = {
            {s.dblDEq, g.dEq},
            {s.dblWJGapSB, g.gapSb},
            {s.dblWJGapTB, g.gapTb},
            {s.dblWJGapBundle, g.gapBundle},
            {s.dblWJChord, g.chord},
            {s.dblWJMeanWidth, g.meanWidth},
            {s.dblWJDOTL, b.dotl},
            {s.dblWJCrossArea, g.crossArea},
            {s.dblWJDv, g.dv},
            {s.dblWJPitchA, g.pitchA},
            {s.dblWJPitchB, g.pitchB},
            {s.dblWJPassArea, g.passArea},
            {s.dblWJBypassArea, g.bypassArea},
            {s.dblWJBypassDh, g.bypassDh},
            {s.dblWJWindowArea, g.windowArea},
            {s.dblWJLeakAreaSB, g.leakSb},
            {s.dblWJLeakAreaTB, g.leakTb},
            {r.baffle.dblLIn, b.l1 + b.l2},
            {r.baffle.dblLOut, b.l4 + b.l5},
        };
        for (std::size_t i = 0; i < std::size(fields); ++i)
            EXPECT_NEAR(fields[i].first, fields[i].second, 1e-12 * std::fabs(fields[i].second))
                << "layout " << layout << " field " << i;
        EXPECT_EQ(s.dblSm, 0);  // Bell-Delaware fields untouched
    }
}

TEST_F(ShellGeometry, RowsAreRoundedHalfUp) {
    // (DOTL - DEq) / PitchB of 5.4, 5.5 and 5.6 rows spacings on a 90 degree layout.
    const double cases[][2] = {{5.4, 6}, {5.5, 7}, {5.6, 7}, {16.5, 18}};
    // The expected count is the rounded number of spacings plus one: 5.4 gives 5 + 1 = 6 and 5.5
    // gives 6 + 1 = 7. The 16.5 case tells half-up from half-to-even rounding, which would give 16
    // + 1 = 17 instead of 18; 5.5 rounds to 6 under both.
    for (const auto& c : cases) {
        Bundle b = shell_test::Plain(2);
        // Solves the row formula backwards: with plain tubes and layout 2, where PitchB equals the
        // pitch, the quotient comes out as c[0].
        b.dotl = b.dBase + c[0] * b.pitch;
        b.hw = (b.ds - 0.8 * b.dotl) / 2;  // the cut lines cross the bundle
        const Records r(b, 1, 2);
        ASSERT_EQ(r.lngErr, 0);
        EXPECT_EQ(r.shell.iWJRows, c[1]) << c[0];
    }
}

TEST_F(ShellGeometry, PassLaneWidthRoundedAtThreeDecimals) {
    // A half pass-lane width that rounds to 0 leaves the lanes out of the bypass perimeter,
    // whatever the number of lanes.
    struct Case {
        double halfLane, lanes;
        // Whether the lane surfaces are expected to count in the wetted perimeter.
        bool lanesWet;
    };
    // 0.0004 rounds to 0.000 and drops the lanes, 0.0006 rounds to 0.001 and keeps them. The
    // second case has no lanes at all, so both rules agree there.
    const Case cases[] = {{0.0004, 2, false}, {0.0004, 0, false}, {0.0006, 2, true}, {0.008, 1, true}};
    for (const auto& c : cases) {
        Bundle b = shell_test::Plain(1);
        b.halfLane = c.halfLane;
        b.nPassLane = c.lanes;
        const Records r(b, 1, 1);
        ASSERT_EQ(r.lngErr, 0);
        const double gap = (b.ds - b.dotl) / 2;
        // The area takes the unrounded half width, so two lanes of 0.0004 still add 0.0008 times
        // the spacing although the perimeter ignores them. Rounding decides only whether the lanes
        // count, not how wide they are.
        const double area = (c.lanes * c.halfLane + 2 * gap) * b.l3;
        const double perimeter = 2 * (gap + b.l3) + (c.lanesWet ? c.lanes * (b.l3 + c.halfLane) : 0);
        EXPECT_NEAR(r.shell.dblWJBypassArea, area, 1e-15) << c.halfLane;
        EXPECT_NEAR(r.shell.dblWJBypassDh, 2 * area / perimeter, 1e-15) << c.halfLane;
    }
}

TEST_F(ShellGeometry, MethodAndTubeFailures) {
    struct Case {
        const char* what;
        double method;
        bool finned;
        int32_t lngErr;
        std::string sErrMsg;
    };
    // The method is compared after rounding to three decimals, so 0.0004 matches 0 and 1.0004
    // matches 1, while 0.9 stays unmatched. Finned tubes pass in the first case and block in the
    // last, so the fin check belongs to Wills-Johnston alone.
    const Case cases[] = {
        {"0.0004 counts as Bell-Delaware", 0.0004, true, 0, kEarlier},
        {"1.0004 counts as Wills-Johnston", 1.0004, false, 0, kEarlier},
        {"0.9 is no method", 0.9, false, 500000, "W5500_0.9_-1E+35_18/"},
        {"2 is no method", 2, false, 500000, "W5500_2.0_-1E+35_18/"},
        {"Wills-Johnston with finned tubes", 1, true, 500000, "W5542_-1E+35_-1E+35_18/"},
    };
    for (const auto& c : cases) {
        const Records r(c.finned ? shell_test::LowFinned(1) : shell_test::Plain(1), c.method, 1);
        EXPECT_EQ(r.lngErr, c.lngErr) << c.what;
        EXPECT_EQ(r.sErrMsg, c.sErrMsg) << c.what;
        if (c.lngErr != 0) {
            EXPECT_EQ(r.shell.dblDEq, 0) << c.what;  // nothing derived
        }
    }
}

// Tubes of 19 mm (plain, and finned to 19 mm over the fins) in baffle holes narrower than the
// tube: the negative clearance blocks with W5544, the hole and the tube diameter, before anything
// is derived, in both methods.  A hole as wide as the tube leaves no clearance and passes.
TEST_F(ShellGeometry, BaffleHoleNarrowerThanTheTubeBlocks) {
    struct Case {
        const char* what;
        double method, hole;
        bool finned;
        int32_t lngErr;
        std::string sErrMsg;
    };
    // The tube diameter in the item is the one over the fins for finned tubes, so a hole of 0.0185
    // is reported against 0.019.
    const Case cases[] = {
        {"Bell-Delaware, plain", 0, 0.0152, false, 500000, "W5544_0.0152_0.019_11/"},
        {"Bell-Delaware, finned", 0, 0.0185, true, 500000, "W5544_0.0185_0.019_11/"},
        {"Wills-Johnston, plain", 1, 0.0152, false, 500000, "W5544_0.0152_0.019_11/"},
        {"Wills-Johnston, 0.01 mm narrow", 1, 0.01899, false, 500000, "W5544_0.01899_0.019_11/"},
        // one 32-bit step narrower, 0.0189999975 against 0.0189999994: both read 0.019 in seven
        // digits, and the item writes the digits that tell them apart
        {"Bell-Delaware, a float step narrow", 0, 0.018999997526407242, false, 500000,
         "W5544_0.018999998_0.018999999_11/"},
        {"Wills-Johnston, a float step narrow", 1, 0.018999997526407242, false, 500000,
         "W5544_0.018999998_0.018999999_11/"},
        {"Bell-Delaware, as wide as the tube", 0, 0.019, false, 0, kEarlier},
        {"Wills-Johnston, as wide as the tube", 1, 0.019, false, 0, kEarlier},
    };
    for (const auto& c : cases) {
        Bundle b = c.finned ? shell_test::LowFinned(1) : shell_test::Plain(1);
        // Both sides need the same narrowing. As a float 0.019 becomes about 0.0189999994, so a
        // narrowed hole against a tube left in double would look too small and block the case of
        // equal width.
        b.dhole = static_cast<float>(c.hole);  // the hole and the tube as the input array holds them
        b.dBase = static_cast<float>(b.dBase);
        b.dTip = static_cast<float>(b.dTip);
        const Records r(b, c.method, 1);
        EXPECT_EQ(r.lngErr, c.lngErr) << c.what;
        EXPECT_EQ(r.sErrMsg, c.sErrMsg) << c.what;
        // Compares two conditions, so it also requires a derived diameter whenever the run passes.
        EXPECT_EQ(r.shell.dblDEq == 0, c.lngErr != 0) << c.what;  // blocked: nothing derived
    }
}

TEST_F(ShellGeometry, LayoutAndRunTimeFailures) {
    struct Case {
        const char* what;
        double method, layout, nt;
        int32_t lngErr;
        std::string sErrMsg;
    };
    // Layout 2.0006 is no longer 2 at three decimals and blocks, yet the item prints it as 2.0.
    // Zero tubes is a run-time error instead: lngErr carries 11 and the text names the routine,
    // again without the earlier item.
    const Case cases[] = {
        {"Bell-Delaware, no layout", 0, 5, 250, 500000, "W5024_5.0_-1E+35_18/"},
        {"Wills-Johnston, no layout", 1, 2.0006, 250, 500000, "W5024_2.0_-1E+35_18/"},
        {"no tubes", 0, 1, 0, 11, "Division by zero\r\nGet_GeometricDataShellSide"},
    };
    for (const auto& c : cases) {
        Bundle b = shell_test::Plain(1);
        b.nt = c.nt;
        // Only the layout argument varies; the bundle itself stays the one built for layout 1.
        const Records r(b, c.method, c.layout);
        EXPECT_EQ(r.lngErr, c.lngErr) << c.what;
        EXPECT_EQ(r.sErrMsg, c.sErrMsg) << c.what;
    }
}

// The factors are the rounded constants 1.732 and 1.414, not exact roots; EXPECT_DOUBLE_EQ allows
// only a few units in the last place, so replacing them with computed roots would fail. Layouts 1
// and 4 swap the two pitches. For layout 1, Dv is (1.103 * 0.000625 - 0.000361) / 0.019, about
// 0.01728.
TEST(WillsJohnstonPitches, Layouts) {
    struct Case {
        double layout, c, a, b;
    };
    const Case cases[] = {
        {1, 1.103, 1.732, 1}, {2, 1.273, 1, 1}, {3, 1.273, 1.414, 1.414}, {4, 1.103, 1, 1.732}};
    const double P = 0.025, D = 0.019;
    for (const auto& c : cases) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        EXPECT_DOUBLE_EQ(Get_WJDv(P, D, c.layout, lngErr, sErrMsg), (c.c * P * P - D * D) / D);
        double a = 0, b = 0;
        Get_WJpasses(c.layout, P, a, b, lngErr, sErrMsg);
        EXPECT_DOUBLE_EQ(a, c.a * P);
        EXPECT_DOUBLE_EQ(b, c.b * P);
        EXPECT_EQ(lngErr, 0);
    }
    // Free area between the rows: across the shell for layouts 1 and 2, along the gaps otherwise.
    tShellPitch shell{0.45, 0, 0, P};
    int32_t lngErr = 0;
    std::string sErrMsg;
    // Layout 2 subtracts 17 tube diameters from the shell: 0.25 * (0.45 - 0.323) = 0.03175.
    EXPECT_DOUBLE_EQ(Get_WJpassLength(2, shell, D, 0.25, P, 0.01, 17, lngErr, sErrMsg),
                     0.25 * (0.45 - D * 17));
    // Layout 3 ignores the shell diameter and adds up gaps: 12 rows give 2 * (12 - 1) = 22 gaps of
    // 0.006, plus 0.01 on each side, so 0.152 * 0.25 = 0.038.
    EXPECT_DOUBLE_EQ(Get_WJpassLength(3, shell, D, 0.25, P, 0.01, 12, lngErr, sErrMsg),
                     ((P - D) * 22 + 0.02) * 0.25);
}

TEST(Check_Geometry_Angle, SixtyDegreesBecomeThirtyForBellDelaware) {
    struct Case {
        double method, layout, result;
        std::string sErrMsg;
    };
    // The replacement is a warning: the item is appended behind the earlier one and lngErr ends at
    // 0. Method and layout are both matched at three decimals, so 4.0004 becomes 1, while 4.001
    // comes back unchanged and without an item.
    const Case cases[] = {
        {0, 4, 1, kEarlier + "W0541_-1E+35_-1E+35_18/"},
        {0.0004, 4.0004, 1, kEarlier + "W0541_-1E+35_-1E+35_18/"},
        {1, 4, 4, kEarlier},
        {0, 3, 3, kEarlier},
        {0, 4.001, 4.001, kEarlier},
    };
    for (const auto& c : cases) {
        // Nonzero at the start, so the check for 0 shows that the function clears it even when it
        // changes nothing else.
        int32_t lngErr = 3;
        std::string sErrMsg = kEarlier;
        EXPECT_EQ(Check_Geometry_Angle(c.method, c.layout, "W0541", lngErr, sErrMsg), c.result);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

}  // namespace
