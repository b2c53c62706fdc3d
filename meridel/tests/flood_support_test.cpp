// Support of the flooded-evaporator rating called directly: catalogue points and their
// interpolation, the capacity window, the temperature that gives a log-mean difference, the shell
// section and the printout copy.  Expected values are hand interpolations and circle geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "declare.h"
#include "flood_support.h"
#include "fluid_library_double.h"

namespace {

using namespace meridel;

constexpr float kUnset = -1e35f;
const std::string kW5700 = "W5700_-1E+35_-1E+35_0/";

// Catalogue points with the law value V at capacity 300 kW: slope -0.01 K/kW, so the intercept
// is V + 3.
tFloodCatalogPoint P(double dtl, double tlie, double V) {
    return {dtl, tlie, -0.01, V + 3.0};
}
constexpr double kQ = 300000;

double Lerp(double y1, double y2, double x1, double x2, double x) {
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

TEST(InterpolateFloodPerformance, OneTwoAndFourPoints) {
    struct Case {
        const char* what;
        std::vector<tFloodCatalogPoint> points;
        double DT, Tin, expected;
    };
    const Case cases[] = {
        {"one point: its law whatever the temperatures", {P(5, 12, 2.75)}, 9, 30, 2.75},
        {"two points: mean halfway", {P(5, 10, 2.0), P(5, 15, 3.0)}, 5, 12.5, 2.5},
        {"two points: extrapolated", {P(5, 15, 3.0), P(5, 10, 2.0)}, 5, 20, 4.0},
        // pairs by range (5: 2.0 at 10, 3.0 at 15; 7: 1.0 at 10, 3.0 at 15)
        {"four points at the first range", {P(5, 10, 2), P(5, 15, 3), P(7, 10, 1), P(7, 15, 3)}, 5, 11, 2.2},
        {"four points at the second range", {P(5, 10, 2), P(5, 15, 3), P(7, 10, 1), P(7, 15, 3)}, 7, 11, 1.4},
        {"four points, mean of all", {P(5, 10, 2), P(5, 15, 3), P(7, 10, 1), P(7, 15, 3)}, 6, 12.5, 2.25},
        // the same points paired as (0, 2) and (1, 3), and as (0, 3) and (1, 2)
        {"pairs 0-2 and 1-3",
         {P(5, 15, 3), P(7, 10, 1), P(5, 10, 2), P(7, 15, 3)},
         6,
         12,
         (Lerp(2, 3, 10, 15, 12) + Lerp(1, 3, 10, 15, 12)) / 2},
        {"pairs 0-3 and 1-2",
         {P(7, 10, 1), P(5, 10, 2), P(5, 15, 3), P(7, 15, 3)},
         5.5,
         14,
         Lerp(Lerp(2, 3, 10, 15, 14), Lerp(1, 3, 10, 15, 14), 5, 7, 5.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double result = -99;
        int32_t lngErr = 0;
        std::string list = "W0037_0.20_0.30_16/";
        InterpolateFloodPerformance(kQ, c.points, c.DT, c.Tin, result, lngErr, list);
        EXPECT_NEAR(result, c.expected, 1e-12);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(list, "W0037_0.20_0.30_16/");
    }
}

TEST(InterpolateFloodPerformance, PointsWithoutARuleBlock) {
    const std::vector<tFloodCatalogPoint> cases[] = {
        {},
        {P(5, 10, 2), P(5, 15, 3), P(7, 10, 1)},
        {P(5, 10, 2), P(5, 15, 3), P(7, 10, 1), P(7, 15, 3), P(9, 10, 0)},
        // four points of which none shares the first one's range
        {P(5, 10, 2), P(6, 15, 3), P(7, 10, 1), P(8, 15, 3)},
    };
    for (const auto& points : cases) {
        SCOPED_TRACE(points.size());
        double result = -99;
        int32_t lngErr = 0;
        std::string list = "W0037_0.20_0.30_16/";
        InterpolateFloodPerformance(kQ, points, 5, 12, result, lngErr, list);
        EXPECT_EQ(result, -99);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(list, kW5700);
    }
}

TEST(InterpolateFloodPerformance, PairWithEqualInletTemperaturesIsADivisionByZero) {
    double result = 0;
    int32_t lngErr = 0;
    std::string list;
    try {
        InterpolateFloodPerformance(kQ, {P(5, 10, 2), P(5, 10, 3)}, 5, 12, result, lngErr, list);
        ADD_FAILURE();
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), 11);
    }
}

TEST(LoadFloodDatabasePoints, ArraysToPoints) {
    std::vector<tFloodCatalogPoint> points;
    int32_t lngErr = 0;
    std::string list;
    LoadFloodDatabasePoints({5, 7}, {10, 15}, {-0.01f, -0.02f}, {6, 7}, points, lngErr, list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].dblDtl, 7);
    EXPECT_EQ(points[1].dblTlie, 15);
    EXPECT_EQ(points[1].dblEvM, static_cast<double>(-0.02f));
    EXPECT_EQ(points[1].dblEvQ, 7);
    EXPECT_EQ(lngErr, 0);

    struct Case {
        std::vector<float> m, q;
    };
    for (const Case& c : {Case{{kUnset}, {6}}, Case{{-0.01f}, {kUnset}}, Case{{}, {}}}) {
        const std::vector<float> dtl(c.m.size(), 5.0f), tlie(c.m.size(), 10.0f);
        lngErr = 0;
        list = "W0037_0.20_0.30_16/";
        LoadFloodDatabasePoints(dtl, tlie, c.m, c.q, points, lngErr, list);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(list, kW5700);
    }

    // The other arrays must have the bounds of the first one.
    try {
        LoadFloodDatabasePoints({5, 7}, {10, 15}, {-0.01f}, {6, 7}, points, lngErr, list);
        ADD_FAILURE();
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST(FloodSupport, ClampedCorrectionAndTemperatureOfALogMeanDifference) {
    EXPECT_EQ(InterpolateClamped(150e3, 200e3, 400e3, 0.5, 1.0), 0.5);
    EXPECT_EQ(InterpolateClamped(200e3, 200e3, 400e3, 0.5, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(InterpolateClamped(300e3, 200e3, 400e3, 0.5, 1.0), 0.75);
    EXPECT_EQ(InterpolateClamped(400e3, 200e3, 400e3, 0.5, 1.0), 1.0);

    // Differences 12 - T and 7 - T with the log-mean 5 / ln 4: the ends are 20/3 and 5/3.
    EXPECT_NEAR(SolveExpOutlet(5 / std::log(4.0), 12, 7), 16.0 / 3, 1e-9);
    const double T = SolveExpOutlet(4.0, 12, 6);
    EXPECT_NEAR(((12 - T) - (6 - T)) / std::log((12 - T) / (6 - T)), 4.0, 1e-9);
}

TEST(FloodSupport, CapacityWindow) {
    struct Case {
        double Q;
        int32_t lngErr;
        std::string list;
    };
    // catalogue 250 to 350 kW: window 200 000 to 420 000 W
    const std::string earlier = "W0037_0.20_0.30_16/";
    const Case cases[] = {
        {200000, 0, earlier},
        {199999, 500000, "W5701_199999_200000_41/"},
        {420000, 0, earlier},
        {420001, 500000, "W5702_420001_420000_41/"},
    };
    for (const Case& c : cases) {
        int32_t lngErr = 0;
        std::string list = earlier;
        CheckFloodCapacityRange(c.Q, 250, 350, lngErr, list);
        EXPECT_EQ(lngErr, c.lngErr) << c.Q;
        EXPECT_EQ(list, c.list) << c.Q;
    }
}

TEST(FloodSupport, ShellSection) {
    if (gMath.isNothing())
        gMath = automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libquantor.so", "cQuantorrary");
    // Shell of 0.6 m, chords 0.2 and 0.1 m above the axis, 2.95 m of effective tube length.
    const double R = 0.3, L = 2.95, H1 = 0.2, H2 = 0.1;
    tTubeGeometry tube;
    tube.dblLT = 3.0;
    tube.dblDL = 0.05;
    // The circle between the axis and a chord at height h: h sqrt(R^2 - h^2) + R^2 asin(h / R).
    auto axisToChord = [&](double h) { return h * std::sqrt(R * R - h * h) + R * R * std::asin(h / R); };
    for (double side : {1.0, -1.0}) {
        tFloodShellSection s;
        s.dblHeight1 = H1;
        s.dblHeight2 = H2;
        s.dblSide2 = side;
        s.dblSuctionHoleDiam = 0.03;
        s.dblSuctionHoleCount = 20;
        tFloodDistributor d;
        d.dblHoleDiam = 0.008;
        d.dblHoleCount = 100;
        GetShellSegmentGeometry(2 * R, tube, s, d);
        const double tol = 1e-6;
        EXPECT_NEAR(s.dblChord1, 2 * std::sqrt(R * R - H1 * H1), tol);
        EXPECT_NEAR(s.dblArea1, 2 * std::sqrt(R * R - H1 * H1) * L, tol);
        EXPECT_NEAR(s.dblArea2, 2 * std::sqrt(R * R - H2 * H2) * L, tol);
        EXPECT_NEAR(s.dblAreaBand, axisToChord(H1) + side * axisToChord(H2), tol);
        EXPECT_NEAR(s.dblAreaTop, M_PI * R * R / 2 - axisToChord(H1), tol);
        EXPECT_NEAR(s.dblAreaAxis, 2 * R * L, tol);
        EXPECT_NEAR(s.dblAreaHoles, 20 * M_PI * 0.015 * 0.015, tol);
        EXPECT_NEAR(d.dblHoleArea, 100 * M_PI * 0.004 * 0.004, tol);
    }
}

TEST(CopyFloodInputToOutput, PrintoutCopies) {
    std::vector<float> in(125), out(166, kUnset);
    for (int i = 0; i < 125; ++i) in[i] = static_cast<float>(1000 + i);
    CopyFloodInputToOutput(in, out);
    const std::pair<int, int> copies[] = {{68, 105}, {69, 106}, {75, 27},   {76, 28},  {164, 29},
                                          {165, 30}, {77, 31},  {78, 32},   {79, 35},  {81, 37},
                                          {82, 39},  {83, 40},  {86, 43},   {87, 45},  {113, 71},
                                          {114, 73}, {130, 89}, {131, 101}, {134, 104}};
    for (auto [o, i] : copies) EXPECT_EQ(out[o], in[i]) << o;
    for (int o : {67, 70, 74, 135}) EXPECT_EQ(out[o], kUnset) << o;

    // No second circuit (diameter -1): no nozzles shown for it.
    in[29] = -1.0004f;
    std::fill(out.begin(), out.end(), kUnset);
    CopyFloodInputToOutput(in, out);
    EXPECT_EQ(out[164], kUnset);
    EXPECT_EQ(out[165], 0.0f);
}

// The secondary fluid's properties at the mean temperature come from the library for every fluid
// code but the user-defined one, whose properties the caller set: the code is compared as it is,
// at the ends of its range too, where a difference from 9999 would overflow (the test program traps
// a signed overflow in the flooded support).
TEST(GetFloodBrineProperties, EveryCodeButTheUserFluidAsksTheLibrary) {
    const struct {
        int32_t code;
        bool asks;
    } cases[] = {{9999, false},
                 {1, true},
                 {9998, true},
                 {-9999, true},
                 {std::numeric_limits<int32_t>::max(), true},
                 {std::numeric_limits<int32_t>::min(), true},
                 {std::numeric_limits<int32_t>::min() + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each property answers its own number: density 2, viscosity 8 mPa s, specific heat 6,
        // conductivity 4, freezing point 20.
        auto library = std::make_shared<test::RecordingCalculator>(
            [](const test::Query& q, int) { return static_cast<double>(q.property); });
        gCalc = library;
        tRefPhysProps brine;
        brine.lngCode = c.code;
        brine.dblRhoLiq = -1;
        GetFloodBrineProperties(10.0, brine);
        gCalc.reset();
        // The user-defined fluid keeps what the caller set (the record's defaults here).
        EXPECT_EQ(library->queries.size(), c.asks ? 5u : 0u);
        for (const test::Query& q : library->queries) {
            EXPECT_EQ(q.T, 10.0f);
            EXPECT_EQ(q.iSide, 2);
        }
        EXPECT_EQ(brine.dblRhoLiq, c.asks ? 2 : -1);
        EXPECT_EQ(brine.dblMuLiq, c.asks ? 0.008 : 0);
        EXPECT_EQ(brine.dblCpLiq, c.asks ? 6 : 0);
        EXPECT_EQ(brine.dblLambdaLiq, c.asks ? 4 : 0);
        EXPECT_EQ(brine.dblTFreeze, c.asks ? 20 : 0);
    }
}

}  // namespace
