// A condenser model as the condenser window hands it to the rating: low-finned 19 mm copper
// tubes (26 fins per inch, 0.194 m2/m outside, smooth 14.5 mm bore) in a shell with a flooded
// bottom for the subcooling, water in the tubes, R134a or R407C on the shell side; and the
// window's check values.  Tubes per model, shell size and passes vary along a series.
#pragma once

#include <cmath>
#include <vector>

#include "folquin/cond_rating_slots.h"

namespace cond_test {

namespace in = folquin::tCondRatingSlots::in;
namespace cv = folquin::tCondRatingSlots::cv;

constexpr float kUnset = -1e35f;
constexpr double kPi = 3.1415926;

struct Model {
    float tubes = 100;
    float passes = 2;
    float tubeLength = 3.0f;
    float shellDiameter = 0.32f;
    std::vector<float> rows{7, 8, 9, 10, 11, 12};  // lowest rows, bottom first
    std::vector<float> tubesPerPass{50, 50};
};

// A model of n tubes in a shell that holds them with room for the condensate below.
inline Model ModelOf(float tubes, float passes = 2) {
    Model m;
    m.tubes = tubes;
    m.passes = passes;
    constexpr float pitch = 0.0238f;
    const float bundle = std::sqrt(tubes * 0.866f * pitch * pitch / static_cast<float>(kPi / 4));
    m.shellDiameter = std::round((bundle * 1.25f + 0.05f) * 100) / 100;
    const float perRow = std::max(6.0f, std::round(bundle / pitch * 0.5f));
    m.rows.clear();
    for (int i = 0; i < 6; ++i) m.rows.push_back(perRow + static_cast<float>(i));
    m.tubesPerPass.assign(static_cast<std::size_t>(passes), tubes / passes);
    return m;
}

struct Duty {
    int refrigerant = 81;  // R134a; 1004 R407C
    float capacity = 300000;
    float Ti = 30, To = 35;
    float flow = 0;  // m3/s of water carrying the capacity from Ti to To
    float Tdew = 40;
    float superheat = 5, subcooling = 3;
    bool find = true;
    bool subcoolingZone = true;
};

inline std::vector<float> Inputs(const Model& m, const Duty& d) {
    std::vector<float> x(folquin::tCondRatingSlots::bounds::kIn + 1, kUnset);
    x[in::kBrineCode] = 1;
    x[in::kRefrigerantCode] = static_cast<float>(d.refrigerant);
    x[in::kCapacity] = d.capacity;
    x[in::kBrineInletT] = d.Ti;
    x[in::kBrineOutletT] = d.To;
    x[in::kBrineFlow] = d.flow;
    x[in::kBrineFouling] = 0.0000176f;
    x[in::kTdew] = d.Tdew;
    x[in::kSuperheat] = d.superheat;
    x[in::kSubcooling] = d.subcooling;
    x[in::kRefFouling] = 0;
    x[in::kFindTdew] = d.find ? 1.0f : 0.0f;
    x[in::kFlowDirection] = 1;
    x[in::kPropertyReuse] = 0;
    x[in::kFlagDPI] = 0;
    x[in::kFlagDPE] = 1;
    x[in::kFlagALFAI] = 0;
    x[in::kFlagALFAE] = 1;
    x[in::kFlagBell] = 0;
    x[in::kSuperheatTreated] = 1;
    x[in::kSubcoolingTreated] = d.subcoolingZone ? 1.0f : 0.0f;
    x[in::kRefPasses] = 1;
    x[in::kTubePasses] = m.passes;
    x[in::kTubeCount] = m.tubes;
    x[in::kTubesAligned] = std::round(std::sqrt(m.tubes));
    x[in::kTubeLength] = m.tubeLength;
    x[in::kDeadLength] = 0.1f;
    x[in::kShellDiameter] = m.shellDiameter;
    x[in::kRefNozzleCfg] = 1;
    x[in::kBaffleOpenArea] = 0.3f;
    x[in::kBaffleNumber] = 2;
    x[in::kWallConductivity] = 380;
    x[in::kInletDistance] = 0.1f;
    x[in::kRefNozzleIn] = 0.08f;
    x[in::kRefNozzleOut] = 0.05f;
    x[in::kBrineNozzleIn] = 0.125f;
    x[in::kBrineNozzleOut] = 0.125f;
    x[in::kNozzleAreaRatio] = 0.5f;
    x[in::kTubePitch] = 0.0238f;
    x[in::kTubeLayout] = 1;
    x[in::kSextM] = 0.194f;
    x[in::kDEbase] = 0.0165f;
    x[in::kDEtip] = 0.019f;
    x[in::kFinHE] = 0.00125f;
    x[in::kFinThE] = 0.0003f;
    x[in::kFinAngle] = 4;
    x[in::kFinPitch] = 0.001f;
    x[in::kRowExponent] = 0.8333f;
    x[in::kExtSurfaceFlag] = 1;
    x[in::kSintM] = static_cast<float>(kPi * 0.0145);
    x[in::kDIbase] = 0.0145f;
    x[in::kDItip] = 0.0145f;
    x[in::kNStart] = 0;
    x[in::kFinHI] = 0;
    x[in::kHelixAngle] = 0;
    x[in::kIntSurfaceFlag] = 0;
    x[in::kAddedCoefficient] = 11000;
    x[in::kFFenh] = 1;
    x[in::kBendLoss] = 1.5f;
    x[in::kCapacityFactor] = 1;
    x[in::kTubeDpFactor] = 1;
    x[in::kHL1] = 0.03f;
    for (std::size_t i = 0; i < m.rows.size(); ++i) x[in::kFirstRow + static_cast<int>(i)] = m.rows[i];
    x[in::kSeriesFactorA] = 1;
    x[in::kSeriesFactorB] = 1;
    for (std::size_t i = 0; i < m.tubesPerPass.size(); ++i)
        x[in::kTubesPerPass + static_cast<int>(i)] = m.tubesPerPass[i];
    return x;
}

inline std::vector<float> CheckValues() {
    std::vector<float> c(folquin::tCondRatingSlots::bounds::kCheckValue + 1, 0.0f);
    c[cv::kReynoldsMin] = 3000;
    c[cv::kVelocityMinBlock] = 0.5f;
    c[cv::kVelocityMinWarn] = 0.9f;
    c[cv::kVelocityMaxWarn] = 2.8f;
    c[cv::kVelocityMaxBlock] = 3.5f;
    c[cv::kFoulingMin] = 0.0000176f;
    c[cv::kFoulingMax] = 0.0005f;
    c[cv::kTdewMin] = 20;
    c[cv::kTdewMax] = 65;
    c[cv::kDesignPressure] = 2.8e6f;
    c[cv::kInletTMax] = 120;
    c[cv::kSubcoolingFactor] = 0.8f;
    c[cv::kCapacityTolerance] = 0.5f;
    c[cv::kOutletTTolerance] = 0.05f;
    c[cv::kFilmDTTolerance] = 0.05f;
    c[cv::kNozzleVelocityWarn] = 2.5f;
    c[cv::kNozzleVelocityMax] = 3.0f;
    c[cv::kBrineFlowMax] = -1;
    return c;
}

}  // namespace cond_test
