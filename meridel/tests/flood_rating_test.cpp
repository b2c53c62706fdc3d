// The flooded-evaporator rating as the main program will call it: the module created by name from
// the program folder, R134a boiling on the shell side (fluid side 1), water in the tubes (side 2).
// The catalogue temperature is checked against hand interpolations, the results against the
// formulas worked by hand with the reference fluid tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "brine_table.h"
#include "flood_fixture.h"
#include "fluid_tables.h"
#include "limit_item_support.h"
#include "meridel/evap_rating_slots.h"

namespace {

using namespace fluid_tables;
using namespace flood_test;

// Fourteen decimals keep the error of pi far below the tightest tolerances here, which compare
// results the module returns as floats.
constexpr double kPi = 3.14159265358979;

// Logarithmic mean of the two end temperature differences, in K. Both must have the same sign and
// differ from each other: equal ones give 0 / 0. For the base model, 12 - 2.25 = 9.75 K and 6 -
// 2.25 = 3.75 K give 6 / ln 2.6 = 6.279 K.
double Lmtd(double a, double b) {
    return (a - b) / std::log(a / b);
}

// Follows the evaporating temperature from the catalogue to the heat transfer coefficient for each
// accepted number of points. Every point is built by Point() to give its V at 300 kW, so the
// expected values need interpolation in inlet temperature and range only, none in capacity.
TEST_F(FloodRating, CatalogueTemperatureFromOneTwoAndFourPoints) {
    struct Case {
        const char* what;
        std::function<void(Catalogue&)> fill;
        double Tcat;  // by hand at 300 kW, inlet 12, range 6
    };
    // The two points are added with the higher inlet temperature first, so the result must not
    // depend on their order. By hand: 2.5 + 1.5 x 2 / 5 = 3.1 C.
    const Case cases[] = {
        {"one point", [](Catalogue& c) { Point(c, 5, 10, 3.0); }, 3.0},
        {"two points",
         [](Catalogue& c) {
             Point(c, 5, 15, 4.0);
             Point(c, 5, 10, 2.5);
         },
         2.5 + (4.0 - 2.5) * (12 - 10) / (15.0 - 10)},
        // range 5: 2.5 at 10, 4.0 at 15 -> 3.1 at 12; range 7: 2.0 at 10, 3.4 at 15 -> 2.56;
        // range 6 lies half-way
        {"four points",
         [](Catalogue& c) {
             Point(c, 5, 10, 2.5);
             Point(c, 7, 10, 2.0);
             Point(c, 5, 15, 4.0);
             Point(c, 7, 15, 3.4);
         },
         (3.1 + 2.56) / 2},
    };
    const double Ti = 12, To = 6;
    // Only the tube length without its dead part transfers heat: 2.95 m x 200 tubes x 0.06 m2 per
    // metre = 35.4 m2.
    const double area = (3.0 - 0.05) * 200 * 0.06;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue = {};
        c.fill(catalogue);
        // An item from an earlier call is put in the list before rating. A rating without findings
        // has to keep it and add nothing.
        sErrMsg = "W0037_0.20_0.30_16/";
        Rate();
        // Rate() sets the status to -1 before the call, so a 0 here was written by the module and
        // is not left from the previous case.
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, "W0037_0.20_0.30_16/");
        EXPECT_NEAR(OUT[out::kCatalogueT], c.Tcat, 2e-6);
        EXPECT_FLOAT_EQ(OUT[out::kCorrection], kCorrection);
        // The capacity correction is taken off the catalogue temperature, so it lowers the
        // evaporating temperature: 3.0 - 0.75 = 2.25 C for the single point.
        const double Te = c.Tcat - kCorrection;
        EXPECT_NEAR(OUT[out::kEvaporatingT], Te, 2e-6);
        const double dtml = Lmtd(Ti - Te, To - Te);
        EXPECT_NEAR(OUT[out::kLMTD], dtml, 1e-5);
        EXPECT_NEAR(OUT[out::kArea], area, 1e-5);
        EXPECT_NEAR(OUT[out::kK], 300000 / (area * dtml), 0.01);
    }
}

// Recomputes the results of the unchanged model from the reference tables and plain geometry. The
// relative tolerances leave room for small differences between the module's fluid properties and
// the tables; purely geometric results are held much tighter.
TEST_F(FloodRating, ResultsAgainstTheFluidTables) {
    Rate();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const Refrigerant& r = R134a();
    const double Te = 3.0 - kCorrection;
    // Mean of the water's 12 C inlet and 6 C outlet, at which its properties are taken.
    const double tb = 9.0;
    const meridel::test::BrineTable water("Water", 0.0);

    // Water in the tubes at the mean temperature: 100 tubes per pass of 16 mm.
    const double rhoW = water.at(tb, "rho"), muW = water.at(tb, "mu") / 1000;
    // The 200 tubes are split over two passes, so the flow of 0.0143 m3/s goes through 100 tubes
    // at a time: about 0.711 m/s.
    const double v = 0.0143 / (kPi / 4 * 0.016 * 0.016 * 100);
    EXPECT_NEAR(OUT[out::kBrineMeanT], tb, 1e-6);
    EXPECT_NEAR(OUT[out::kTubeVelocity], v, 1e-5 * v);
    // The tolerance is an absolute 24, which is 0.3 % of a Reynolds number near 8,000.
    EXPECT_NEAR(OUT[out::kTubeRe], v * rhoW * 0.016 / muW, 0.003 * 8000);
    EXPECT_NEAR(OUT[out::kBrineInletVelocity], 0.0143 / (kPi / 4 * 0.01), 1e-5);
    EXPECT_NEAR(OUT[out::kBrineOutletVelocity], 0.0143 / (kPi / 4 * 0.0064), 1e-5);
    EXPECT_NEAR(OUT[out::kBrineRho], rhoW, 0.05);
    EXPECT_NEAR(OUT[out::kBrineCp], water.at(tb, "cp"), 1);
    EXPECT_NEAR(OUT[out::kBrineMu], muW, 0.003 * muW);
    EXPECT_NEAR(OUT[out::kBrineTFreeze], 0.0, 1e-6);
    EXPECT_GT(OUT[out::kBrineDp], 0);

    // Refrigerant at the evaporating temperature, fed with liquid at 35 - 3 C.
    const double x = InletQuality(r, Te, 35, 3);
    // The feed enters partly evaporated, so only the liquid share 1 - x takes up latent heat.
    // Leaving out the factor 1 - x would make the mass flow below, and every vapour velocity
    // derived from it, too small.
    const double hfg = r.sat.at("T", Te, "h_vap") - r.sat.at("T", Te, "h_liq");
    const double rhoV = r.sat.at("T", Te, "rho_vap"), rhoL = r.sat.at("T", Te, "rho_liq");
    const double m = 300000 / ((1 - x) * hfg);
    // This quality is taken at the given dew temperature of 2 C, while the inlet quality on the
    // next line uses the evaporating temperature of 2.25 C that the catalogue led to.
    EXPECT_NEAR(OUT[out::kTheoreticalQuality], InletQuality(r, 2, 35, 3), 0.002);
    EXPECT_NEAR(OUT[out::kInletQuality], x, 0.002);
    EXPECT_NEAR(OUT[out::kRefInletT], Te, 0.01);
    EXPECT_NEAR(OUT[out::kPdew], r.pDew(Te), 0.001 * r.pDew(Te));
    EXPECT_EQ(OUT[out::kPdew2], OUT[out::kPdew]);
    EXPECT_NEAR(OUT[out::kLatentHeat], hfg, 0.002 * hfg);
    EXPECT_NEAR(OUT[out::kRhoDew], rhoV, 0.002 * rhoV);
    EXPECT_NEAR(OUT[out::kRhoBub], rhoL, 0.002 * rhoL);
    EXPECT_NEAR(OUT[out::kRefMassFlow], m, 0.005 * m);

    // Shell section of 0.6 m with chords 0.2 and 0.1 m above the axis, 2.95 m long.
    const double R = 0.3, L = 2.95;
    // Area of the shell's cross-section between its axis and a parallel chord at distance h, over
    // the full width: the integral of 2 sqrt(R^2 - y^2) from 0 to h. It needs h no larger than R.
    // For h = 0.2 m it gives about 0.110 m2.
    auto axisToChord = [&](double h) { return h * std::sqrt(R * R - h * h) + R * R * std::asin(h / R); };
    const double vapour = m / rhoV;
    // Vapour rising through the horizontal plane at 0.2 m, whose width is the chord 2 sqrt(0.09 -
    // 0.04) = 0.447 m and whose length is 2.95 m.
    const double vert = vapour / (2 * std::sqrt(R * R - 0.04) * L);
    const double band = vapour / (axisToChord(0.2) + axisToChord(0.1)) / 2;
    // The segment above the 0.2 m chord is the half circle less the area below the chord, 0.1414 -
    // 0.1104 = 0.031 m2. As with the band, the velocity is halved.
    const double top = vapour / (kPi * R * R / 2 - axisToChord(0.2)) / 2;
    const double sigma = r.sat.at("T", Te, "sigma");
    const double surfaceVelocity = std::pow(9.81 * sigma * (rhoL - rhoV) / (rhoV * rhoV), 0.25);
    // Geometric mean of the vertical and the band velocity, the one the entrainment is based on.
    const double ave = std::sqrt(vert * band);
    const double tol = 0.01;  // relative, for the fluid properties
    EXPECT_NEAR(OUT[out::kVelVert], vert, tol * vert);
    EXPECT_NEAR(OUT[out::kVelHBSP], band, tol * band);
    EXPECT_NEAR(OUT[out::kVelAve], ave, tol * ave);
    // The velocity ratio enters to the third power, so a deviation of 1 % in it becomes 3 % here,
    // hence the wider tolerance.
    const double entrainment = std::pow(ave / (1.78 * surfaceVelocity), 3);
    EXPECT_NEAR(OUT[out::kEntrainment], entrainment, 0.03 * entrainment);
    EXPECT_NEAR(OUT[out::kVelSH], vapour / (20 * kPi * 0.015 * 0.015), tol * 10);
    EXPECT_NEAR(OUT[out::kVelHASP], top, tol * top);
    EXPECT_NEAR(OUT[out::kVelVAUTR], vapour / (2 * std::sqrt(R * R - 0.01) * L), tol * 0.1);
    EXPECT_EQ(OUT[out::kVelAxis], 0.0f);

    // Two-phase feed nozzles: homogeneous density and viscosity at the inlet quality.
    const double rhoH = 1 / ((1 - x) / rhoL + x / rhoV);
    // The tables give viscosities in mPa s, the Reynolds numbers need Pa s.
    const double muL = r.sat.at("T", Te, "mu_liq") / 1000, muV = r.sat.at("T", Te, "mu_vap") / 1000;
    // The reciprocals of the viscosities are weighted by mass share, in the same way as the
    // densities for rhoH.
    const double muH = 1 / (x / muV + (1 - x) / muL);
    const double feed = m / rhoH / (kPi / 4 * 0.05 * 0.05);
    EXPECT_NEAR(OUT[out::kRhoHomogeneous], rhoH, 0.01 * rhoH);
    EXPECT_NEAR(OUT[out::kFeedVelocity], feed, 0.015 * feed);
    EXPECT_NEAR(OUT[out::kFeedRe], feed * rhoH * 0.05 / muH, 0.02 * feed * rhoH * 0.05 / muH);
    const double suction = vapour / (kPi / 4 * 0.15 * 0.15);
    EXPECT_NEAR(OUT[out::kSuctionVelocity], suction, tol * suction);
    EXPECT_NEAR(OUT[out::kSuctionRe], suction * rhoV * 0.15 / muV, 0.02 * suction * rhoV * 0.15 / muV);
    const double holes = m / rhoH / (100 * kPi * 0.004 * 0.004);
    EXPECT_NEAR(OUT[out::kVelDH], holes, 0.015 * holes);
    // The flow area of 0.01 m2 is that of the distributor, and the velocity is halved. The
    // tolerance is scaled by the hole velocity, which is about four times this one, so it amounts
    // to some 6 % here.
    EXPECT_NEAR(OUT[out::kVelHBDP], m / rhoH / 0.01 / 2, 0.015 * holes);
    // The model has no second feed circuit (diameter -1, count 0), so the slots for the slower
    // circuit and the second diameter hold the unset mark. The count is still echoed as 0.
    for (int slot :
         {out::kOtherFeedVelocity, out::kOtherFeedRe, out::kOtherFeedCircuit, out::kEchoFeedDiameter2})
        EXPECT_EQ(OUT[slot], kUnset) << slot;
    EXPECT_EQ(OUT[out::kEchoFeedCount2], 0.0f);

    // Inputs echoed as they came.
    for (auto [o, i] : {std::pair{out::kTdew, in::kTdew},
                        {out::kBrineFlow, in::kBrineFlow},
                        {out::kRefFouling, in::kRefFouling},
                        {out::kBrineFouling, in::kBrineFouling},
                        {out::kLiquidTbub, in::kLiquidTbub},
                        {out::kSubcooling, in::kSubcooling}})
        EXPECT_EQ(OUT[o], IN[i]) << o;
    EXPECT_EQ(OUT[out::kBrineCode], 1.0f);
    EXPECT_EQ(OUT[out::kRefrigerantCode], 81.0f);
}

// Lowers soft limits, and raises one soft minimum, until several checks warn while every hard
// limit stays clear. Warnings must leave the status at 0 and must not cut the results short.
TEST_F(FloodRating, WarningsOnlyWriteEveryResult) {
    CV[cv::kVelVertSoft] = 0.01f;         // W0702 and its follow-up W0712
    CV[cv::kVelSHSoft] = 1;               // W0706
    CV[cv::kEntrainmentSoft] = 1e-5f;     // W0705
    CV[cv::kFeedNozzleSoft] = 1;          // W0710
    CV[cv::kSuctionNozzleSoft] = 1;       // W0711
    CV[cv::kTubeVelocitySoftMin] = 0.8f;  // W0037
    sErrMsg.clear();
    Rate();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    for (const char* code :
         {"W0037_", "W0702_", "W0712_-1E+35_-1E+35_18/", "W0705_", "W0706_", "W0710_", "W0711_"})
        EXPECT_NE(sErrMsg.find(code), std::string::npos) << code;
    // The unset mark -1E+35 is itself finite, so this loop catches only infinities and NaN. The
    // list that follows names the slots which must hold a real result.
    for (std::size_t k = 0; k < OUT.size(); ++k) EXPECT_TRUE(std::isfinite(OUT[k])) << k;
    std::vector<int> written = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 29};
    for (int k = 40; k <= 60; ++k) written.push_back(k);
    for (int k = 62; k <= 66; ++k) written.push_back(k);
    for (int k = 135; k <= 140; ++k) written.push_back(k);
    for (int k : {144, 145, 154, 155, 156, 157, 158, 159, 165}) written.push_back(k);
    for (int k : written) EXPECT_NE(OUT[k], kUnset) << k;
}

// Each case breaks one input or limit so that the rating blocks. The status is then 500000, the
// list starts anew with the blocking item, and no result is handed out.
TEST_F(FloodRating, BlockingResultsLeaveTheOutputUnset) {
    struct Case {
        const char* what;
        // The fixture's members are public, so a case can change inputs, check values or the
        // catalogue through a reference to the running test.
        std::function<void(FloodRating&)> change;
        std::string list;  // exact, or the start of the list when it ends with "*"
    };
    const Case cases[] = {
        {"three shell passes", [](FloodRating& f) { f.IN[in::kShellPasses] = 3; }, "W5526_-1E+35_-1E+35_18/"},
        {"capacity below the catalogue window",
         [](FloodRating& f) { f.IN[in::kCapacity] = 0.79f * 1000 * 250; }, "W5701_197500_200000_41/"},
        {"Reynolds number in the tubes", [](FloodRating& f) { f.CV[cv::kTubeReMin] = 1e5f; }, "W5703_*"},
        {"catalogue without a slope", [](FloodRating& f) { f.catalogue.m[0] = kUnset; },
         "W5700_-1E+35_-1E+35_0/"},
        {"no catalogue", [](FloodRating& f) { f.catalogue = {}; }, "W5700_-1E+35_-1E+35_0/"},
        {"three catalogue points",
         [](FloodRating& f) {
             // Together with the model's own point this makes three; only one, two or four points
             // are accepted.
             Point(f.catalogue, 6, 15, 3.5);
             Point(f.catalogue, 8, 12, 2.5);
         },
         "W5700_-1E+35_-1E+35_0/"},
        {"five catalogue points",
         [](FloodRating& f) {
             for (int k = 0; k < 4; ++k) Point(f.catalogue, 6 + k, 15, 3.5);
         },
         "W5700_-1E+35_-1E+35_0/"},
        {"four points without pairs",
         [](FloodRating& f) {
             // Gives four points, but one at inlet 12 C and three at 15 C: the count is right, yet
             // they do not form two ranges at each of two inlet temperatures.
             for (int k = 1; k < 4; ++k) Point(f.catalogue, 6 + k, 15, 3.5);
         },
         "W5700_-1E+35_-1E+35_0/"},
        {"approach to the catalogue temperature",
         [](FloodRating& f) {
             f.catalogue = {};
             // The approach is measured to the catalogue temperature before correction: 6 - 4.5 =
             // 1.5 K, under the minimum of 2 K. With the correction of 0.75 K it would be 2.25 K
             // and pass. The item shows 1.4999999 because the point is stored in floats.
             Point(f.catalogue, 6, 12, 4.5);
         },
         "W5721_1.4999999_2.00_0/W5722_-1E+35_-1E+35_18/"},
        {"vertical vapour velocity",
         [](FloodRating& f) {
             f.CV[cv::kVelVertSoft] = 0.005f;
             f.CV[cv::kVelVertHard] = 0.01f;
         },
         "W5704_*"},
        {"suction nozzles",
         [](FloodRating& f) {
             f.CV[cv::kSuctionNozzleSoft] = 0.5f;
             f.CV[cv::kSuctionNozzleHard] = 1;
         },
         "W5713_*"},
        {"dew temperature above its window", [](FloodRating& f) { f.IN[in::kTdew] = 16; }, "W5561_*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores inputs, check values and catalogue and creates a new module object, so that no
        // case sees the changes of the one before.
        SetUp();
        c.change(*this);
        sErrMsg = "W0037_0.20_0.30_16/";
        Rate();
        EXPECT_EQ(lngErr, 500000);
        // A search backwards from position 0 can match only at the start of the list, which makes
        // this a prefix test. It also proves that the earlier W0037 item is gone.
        if (c.list.back() == '*')
            EXPECT_EQ(sErrMsg.rfind(c.list.substr(0, c.list.size() - 1), 0), 0u) << sErrMsg;
        else
            EXPECT_EQ(sErrMsg, c.list);
        // Rate() fills the array with zeros before the call, so the unset mark in each slot was
        // written by the module.
        for (std::size_t k = 0; k < OUT.size(); ++k) ASSERT_EQ(OUT[k], kUnset) << k;
    }
}

// Limit items judged as they write their values.  The capacity window, 0.8 x 250 to 1.2 x 350 kW
// (200000 to 420000 W), is written without decimals: 199999.7 and 420000.3 are written as its ends
// and pass, 199999 and 420001 block (an approach minimum of 1.5 K keeps the catalogue's 2 K at
// 200 kW clear of W5721).  The water velocity in the tubes, 0.0143 / (100 pi 0.016^2 / 4) =
// 0.7112 m/s, is written 0.71: a soft minimum a few float steps above it, or 0.714, is written 0.71
// too and passes; 0.716 (0.72) warns.  A hard maximum a few steps below it is at it and the soft
// maximum 0.6 warns; 0.705 (0.70) blocks.
TEST_F(FloodRating, LimitItemsJudgedAsWritten) {
    using meridel::test::FloatSteps;
    // Worked in double from the floats actually passed in, for 100 tubes per pass, so that limits
    // a few float steps away can be set around it.
    const double v = double{IN[in::kBrineFlow]} / (100 * kPi / 4 * double{IN[in::kTubeInnerDiameter]} *
                                                   double{IN[in::kTubeInnerDiameter]});
    // The limits 0.714, 0.716 and 0.705 are chosen around this velocity. If the model's flow or
    // tube diameter changes, the test stops here instead of failing in cases that no longer fit.
    ASSERT_NEAR(v, 0.7112, 5e-5);
    const float aboveV = FloatSteps(static_cast<float>(v), 3, 1),
                belowV = FloatSteps(static_cast<float>(v), 3, 0);
    struct Case {
        const char* what;
        std::function<void(FloodRating&)> change;
        int32_t lngErr;
        const char* code;
        std::string item;  // the item of the code, empty for none
    };
    const auto capacity = [](float Q) {
        // At 200 kW the catalogue law gives 6 - 0.01 x 200 = 4 C, which is 2 K below the water
        // outlet and exactly the model's approach minimum.
        return [Q](FloodRating& f) {
            f.IN[in::kCapacity] = Q;
            f.CV[cv::kApproachMin] = 1.5f;
        };
    };
    const auto tubeVelocity = [](int slot, float limit) {
        return [slot, limit](FloodRating& f) { f.CV[static_cast<size_t>(slot)] = limit; };
    };
    const Case cases[] = {
        {"capacity 199999.7", capacity(199999.7f), 0, "W5701", ""},
        {"capacity 199999", capacity(199999), 500000, "W5701", "W5701_199999_200000_41/"},
        {"capacity 420000.3", capacity(420000.3f), 0, "W5702", ""},
        {"capacity 420001", capacity(420001), 500000, "W5702", "W5702_420001_420000_41/"},
        {"soft minimum a few steps above", tubeVelocity(cv::kTubeVelocitySoftMin, aboveV), 0, "W0037", ""},
        {"soft minimum 0.714", tubeVelocity(cv::kTubeVelocitySoftMin, 0.714f), 0, "W0037", ""},
        {"soft minimum 0.716", tubeVelocity(cv::kTubeVelocitySoftMin, 0.716f), 0, "W0037",
         "W0037_0.7112236_0.72_16/"},
        {"hard maximum a few steps below",
         [&](FloodRating& f) {
             // At its usual 2.5 m/s the soft maximum would not warn. Lowered to 0.6 it shows that
             // a velocity written equal to the hard maximum still gets the warning.
             f.CV[cv::kTubeVelocitySoftMax] = 0.6f;
             f.CV[cv::kTubeVelocityHardMax] = belowV;
         },
         0, "W0038", "W0038_0.7112236_0.60_16/"},
        {"hard maximum 0.705", tubeVelocity(cv::kTubeVelocityHardMax, 0.705f), 500000, "W5019",
         "W5019_0.7112236_0.70_16/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(*this);
        sErrMsg.clear();
        Rate();
        EXPECT_EQ(lngErr, c.lngErr) << sErrMsg;
        // Only the item of the code under test is compared, so other warnings in the list do not
        // disturb the case.
        EXPECT_EQ(meridel::test::ItemOf(sErrMsg, c.code), c.item) << sErrMsg;
    }
}

// With a second feed circuit the main feed slots hold the circuit with the higher nozzle velocity
// and the other slots hold the slower one, here circuit 1.
TEST_F(FloodRating, TwoCircuitsLeadWithTheFasterFeedNozzles) {
    IN[in::kFeedDiameter2] = 0.04f;
    IN[in::kFeedCount2] = 1;
    Rate();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    // Circuit 2 carries two thirds through the smaller nozzle: 2 x (50 / 40)^2 times as fast.
    EXPECT_NEAR(OUT[out::kFeedVelocity] / OUT[out::kOtherFeedVelocity], 2 * 1.5625, 1e-5);
    EXPECT_EQ(OUT[out::kOtherFeedCircuit], 1.0f);
    // Reynolds numbers of the same fluid: in the ratio of velocity times diameter.
    EXPECT_NEAR(OUT[out::kFeedRe] / OUT[out::kOtherFeedRe], 2 * 1.5625 * 0.8, 1e-5);
    EXPECT_FLOAT_EQ(OUT[out::kEchoFeedDiameter2], 0.04f);
    EXPECT_EQ(OUT[out::kEchoFeedCount2], 1.0f);
    // The distributor is fed by both circuits' nozzles.
    const double rhoH = OUT[out::kRhoHomogeneous];
    // With two circuits the velocity is a quarter of flow over area, where the single circuit
    // gives half.
    EXPECT_NEAR(OUT[out::kVelHBDP], OUT[out::kRefMassFlow] / rhoH / 0.01 / 4, 1e-5);
}

// For a catalogue made with longer tubes, the temperature difference grows by the ratio of
// effective lengths, 3.45 / 2.95 = 1.169, from 6.279 to about 7.344 K. The evaporating temperature
// is then solved back from it and falls from 2.25 to about 1.25 C.
TEST_F(FloodRating, CatalogueOfAnotherTubeLength) {
    IN[in::kCatalogueTubeLength] = 3.5f;
    IN[in::kCatalogueDeadLength] = 0.05f;
    Rate();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double Te0 = 3.0 - kCorrection;
    const double dtml = Lmtd(12 - Te0, 6 - Te0) * 3.45 / 2.95;
    EXPECT_NEAR(OUT[out::kLMTD], dtml, 1e-5);
    const double Te = OUT[out::kEvaporatingT];
    EXPECT_LT(Te, Te0);
    EXPECT_NEAR(Lmtd(12 - Te, 6 - Te), dtml, 1e-5);
    // The catalogue temperature itself is reported without the length adjustment.
    EXPECT_NEAR(OUT[out::kCatalogueT], 3.0, 1e-6);
}

// Code 9999 takes the secondary fluid's properties from five consecutive input slots. They must
// come back unchanged in five consecutive output slots, and the Reynolds number must use the given
// density 1050 and viscosity 0.002: about 5,970.
TEST_F(FloodRating, UserDefinedSecondaryFluidKeepsItsProperties) {
    const float props[] = {3900, 0.5f, 1050, 0.002f, -12};
    IN[in::kBrineCode] = 9999;
    for (int k = 0; k < 5; ++k) IN[in::kUserCp + k] = props[k];
    Rate();
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(OUT[out::kBrineCp + k], props[k]) << k;
    const double v = OUT[out::kTubeVelocity];
    EXPECT_NEAR(OUT[out::kTubeRe], v * 1050 * 0.016 / 0.002f, 0.05);
}

// Arithmetic and array errors are not turned into list items: they leave the rating as a run error
// with Basic's number, 11 for division by zero and 9 for a subscript out of range.
TEST_F(FloodRating, ArithmeticFailuresReachTheCaller) {
    struct Case {
        const char* what;
        std::function<void(FloodRating&)> change;
        int32_t number;
    };
    const Case cases[] = {
        {"tube diameter 0", [](FloodRating& f) { f.IN[in::kTubeInnerDiameter] = 0; }, 11},
        {"input array too short", [](FloodRating& f) { f.IN.resize(100); }, 9},
        {"two paired points of one inlet temperature", [](FloodRating& f) { Point(f.catalogue, 6, 12, 3.5); },
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(*this);
        try {
            Rate();
            // Reached only when the rating returns normally, which is a failure whatever status it
            // gives.
            ADD_FAILURE() << lngErr << " " << sErrMsg;
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), c.number) << e.description();
        }
    }
}

}  // namespace
