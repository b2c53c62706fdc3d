// The flooded-evaporator model of the tests, without a test framework: R134a boiling on the
// shell side (fluid side 1), water in the tubes (side 2), a model of 200 tubes of 3 m, the check
// values of a series and a catalogue of one point, rated by name through the program folder's
// module.
#pragma once

#include <string>
#include <utility>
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
// A point whose law gives V at the model's 300 kW (slope -0.01 K/kW).
inline void Point(Catalogue& c, float range, float inlet, double V) {
    c.add(range, inlet, -0.01f, static_cast<float>(V + 3.0));
}
// The model's catalogue: one point giving 3 K at 300 kW.
inline Catalogue FloodCatalogue() {
    Catalogue c;
    Point(c, 6, 12, 3.0);
    return c;
}

// sngIN of the model at 300 kW, water 12 to 6 C, dew temperature 2 C.
inline std::vector<float> FloodInputs() {
    std::vector<float> IN(125, kUnset);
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
    for (auto [slot, value] : inputs) IN[static_cast<size_t>(slot)] = value;
    return IN;
}

// The check values of the series.
inline std::vector<float> FloodCheckValues() {
    std::vector<float> CV(37, kUnset);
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
    for (auto [slot, value] : limits) CV[static_cast<size_t>(slot)] = value;
    return CV;
}

// The module object of a caller: working folder set, refrigerant and water selected.
struct FloodModule {
    // False with the module's message in sErrMsg when a setup call fails.
    bool Open(int32_t refrigerant = 81, int32_t brine = 1) {
        o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        if (lngErr != 0) return false;
        for (auto [code, side] : {std::pair<int32_t, int16_t>{refrigerant, 1}, {brine, 2}}) {
            o.call("SetFluid_CAS", code, kUnset, side, lngErr, sErrMsg);
            if (lngErr != 0) return false;
        }
        return true;
    }
    // MakeFloodRating into OUT (0 to 165), status into the pair given.
    void Rate(std::vector<float>& IN, std::vector<float>& CV, Catalogue& catalogue, std::vector<float>& OUT,
              int32_t& status, std::string& message) {
        OUT.assign(166, 0.0f);
        status = -1;
        o.call("MakeFloodRating", IN, CV, catalogue.dtl, catalogue.tlie, catalogue.m, catalogue.q, OUT,
               status, message);
    }

    automation::Object o;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

}  // namespace flood_test
