// Test fixture of the flooded-evaporator rating: the module created by name from the program
// folder, R134a boiling on the shell side (fluid side 1), water in the tubes (side 2), a model of
// 200 tubes of 3 m, the check values of a series and a catalogue of one point.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/create_object.h"
#include "meridel/evap_rating_slots.h"

namespace flood_test {

namespace in = meridel::slots::flood_in;
namespace cv = meridel::slots::flood_cv;
namespace out = meridel::slots::flood_out;

inline const std::string kModule = std::string(PROGRAM_DIR) + "libmeridel.so";
inline constexpr float kUnset = -1e35f;

// A catalogue: one element per point.
struct Catalogue {
    std::vector<float> dtl, tlie, m, q;
    void add(float range, float inlet, float slope, float intercept) {
        dtl.push_back(range);
        tlie.push_back(inlet);
        m.push_back(slope);
        q.push_back(intercept);
    }
};
// A point whose law gives V at the fixture's 300 kW (slope -0.01 K/kW).
inline void Point(Catalogue& c, float range, float inlet, double V) {
    c.add(range, inlet, -0.01f, static_cast<float>(V + 3.0));
}

class FloodRating : public ::testing::Test {
  public:
    void SetUp() override {
        o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        for (auto [code, side] : {std::pair<int32_t, int16_t>{81, 1}, {1, 2}}) {
            o.call("SetFluid_CAS", code, kUnset, side, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
        }
        IN.assign(125, kUnset);
        const std::pair<int, float> inputs[] = {
            {in::kBrineCode, 1},
            {in::kRefrigerantCode, 81},
            {in::kCapacity, 300000},
            {in::kBrineInletT, 12},
            {in::kBrineOutletT, 6},
            {in::kBrineFlow, 0.0143f},
            {in::kBrineFouling, 2e-5f},
            {in::kPolynomialSwitch, 0},
            {in::kTdew, 2},
            {in::kLiquidTbub, 35},
            {in::kSubcooling, 3},
            {in::kInletQuality, -1},
            {in::kRefFouling, 1e-5f},
            {in::kFeedDiameter1, 0.05f},
            {in::kFeedCount1, 1},
            {in::kFeedDiameter2, -1},
            {in::kFeedCount2, 0},
            {in::kSuctionDiameter, 0.15f},
            {in::kSuctionCount, 1},
            {in::kBrineInletDiameter, 0.1f},
            {in::kBrineOutletDiameter, 0.08f},
            {in::kShellPasses, 1},
            {in::kTubePasses, 2},
            {in::kShellDiameter, 0.6f},
            {in::kTubeLength, 3.0f},
            {in::kTubeDeadLength, 0.05f},
            {in::kSextM, 0.06f},
            {in::kTubeInnerDiameter, 0.016f},
            {in::kTubeCount, 200},
            {in::kDistributorHoles, 100},
            {in::kDistributorHoleDiameter, 0.008f},
            {in::kDistributorFlowArea, 0.01f},
            {in::kSuctionHoles, 20},
            {in::kSuctionHoleDiameter, 0.03f},
            {in::kHeight1, 0.2f},
            {in::kHeight2, 0.1f},
            {in::kSide2, 1},
            {in::kBrineDpFactor, 1},
            {in::kDpLawTRef, 10},
            {in::kDpLawA, 0.1f},
            {in::kDpLawB, 0.5f},
            {in::kDpLawC, 2},
            {in::kCorrectionQLow, 200},
            {in::kCorrectionQHigh, 400},
        };
        for (auto [slot, value] : inputs) IN[slot] = value;

        CV.assign(37, kUnset);
        const std::pair<int, float> limits[] = {
            {cv::kTubeVelocityHardMin, 0.3f},
            {cv::kTubeVelocitySoftMin, 0.5f},
            {cv::kTubeVelocitySoftMax, 2.5f},
            {cv::kTubeVelocityHardMax, 3.5f},
            {cv::kTubeReMin, 3000},
            {cv::kCatalogueQLow, 250},
            {cv::kCatalogueQHigh, 350},
            {cv::kTdewMin, -30},
            {cv::kTdewMax, 15},
            {cv::kApproachMin, 2},
            {cv::kMeanTMin, -20},
            {cv::kCorrectionLow, 0.5f},
            {cv::kCorrectionHigh, 1.0f},
            {cv::kVelVertSoft, 1},
            {cv::kVelVertHard, 2},
            {cv::kVelHBSPSoft, 2},
            {cv::kVelHBSPHard, 4},
            {cv::kVelAveSoft, 1},
            {cv::kVelAveHard, 2},
            {cv::kEntrainmentSoft, 0.05f},
            {cv::kEntrainmentHard, 0.1f},
            {cv::kVelSHSoft, 20},
            {cv::kVelSHHard, 30},
            {cv::kVelHASPSoft, 5},
            {cv::kVelHASPHard, 10},
            {cv::kVelDHSoft, 10},
            {cv::kVelDHHard, 20},
            {cv::kFeedNozzleSoft, 20},
            {cv::kFeedNozzleHard, 30},
            {cv::kSuctionNozzleSoft, 15},
            {cv::kSuctionNozzleHard, 25},
        };
        for (auto [slot, value] : limits) CV[slot] = value;
        catalogue = {};
        Point(catalogue, 6, 12, 3.0);
    }

    void Rate() {
        OUT.assign(166, 0.0f);
        lngErr = -1;
        o.call("MakeFloodRating", IN, CV, catalogue.dtl, catalogue.tlie, catalogue.m, catalogue.q, OUT,
               lngErr, sErrMsg);
    }

    // The catalogue temperature V and the fixture's correction at 300 kW, half-way between
    // 0.5 K at 200 kW and 1.0 K at 400 kW.
    static constexpr double kCorrection = 0.75;

    automation::Object o;
    std::vector<float> IN, CV, OUT;
    Catalogue catalogue;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

}  // namespace flood_test
