#include "sweep_flooded.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "automation/object.h"
#include "evaporator/rating_slots.h"
// The flooded-evaporator model of the module's tests, whose series limits and flooded-only inputs
// (distributor, chord planes, pressure-drop law) the drawn models start from.  It names the
// module's slot namespace, which Qt's keyword macro `slots` would swallow.
#pragma push_macro("slots")
#undef slots
#include "flood_model.h"
namespace sweep::flood_slots {
namespace bounds = meridel::slots::flood_bounds;
}  // namespace sweep::flood_slots
#pragma pop_macro("slots")
#include "program_data.h"
#include "sweep_domains.h"

namespace sweep {

namespace {

namespace dxin = evaporator::slot::in;
namespace dxcv = evaporator::slot::cv;
namespace in = flood_test::in;
namespace cv = flood_test::cv;

constexpr float kWattsPerKW = 1000;
// The module's capacity window is the catalogue's range widened by these factors.
constexpr float kCapacityBelow = 0.8f, kCapacityAbove = 1.2f;
constexpr int16_t kShellSide = 1, kTubeSide = 2;
// A hole of the distributor for every 3 kW, a suction hole for every 15 kW, a few at least.
constexpr double kDutyPerDistributorHole = 3000, kDutyPerSuctionHole = 15000;
constexpr double kFewestDistributorHoles = 10, kFewestSuctionHoles = 4;
// The catalogue's law falls by this much per kW of duty (K/kW).
constexpr float kCatalogueSlope = -0.01f;
constexpr size_t kOutSlots = flood_slots::bounds::kOut + 1;

// The tubes and passes of the secondary fluid: the passes that take its flow through the model's
// tubes nearest to 1.5 m/s, with more tubes where one pass is faster; in a wide draw the model's
// tubes in any of the passes.
std::pair<double, double> TubesAndPasses(const std::vector<float>& dx, bool wide, Draws& draws) {
    static const std::vector<double> passes = {1, 2, 4, 6, 8};
    const double tubes = dx[dxin::kTubeCount];
    if (wide) return {tubes, draws.pick(passes)};
    constexpr double kVelocity = 1.5, kPi = 3.14159265358979;
    const double d = dx[dxin::kDIend];
    const double onePassTube = dx[dxin::kBrineFlow] / (kPi / 4 * d * d);  // the velocity in one tube
    if (onePassTube / tubes > kVelocity) return {std::ceil(onePassTube / kVelocity), 1};
    return {tubes, *std::min_element(passes.begin(), passes.end(), [&](double a, double b) {
                return std::abs(onePassTube / tubes * a - kVelocity) <
                       std::abs(onePassTube / tubes * b - kVelocity);
            })};
}

}  // namespace

FloodedArrays FloodedFromDx(const RatedArrays& dx, bool wide, Draws& draws) {
    const std::vector<float>& s = dx.sngIN;
    FloodedArrays f{flood_test::FloodInputs(), flood_test::FloodCheckValues(), {}, {}, {}, {}};
    std::vector<float>& IN = f.sngIN;
    auto from = [&](int slot, int dxSlot) { IN[static_cast<size_t>(slot)] = s[static_cast<size_t>(dxSlot)]; };
    auto set = [&](int slot, double value) { IN[static_cast<size_t>(slot)] = static_cast<float>(value); };
    for (int k = in::kBrineCode; k <= in::kRefrigerantCode; ++k)
        from(k, k);  // fluids, user-defined properties
    from(in::kCapacity, dxin::kCapacity);
    from(in::kBrineInletT, dxin::kBrineInletT);
    from(in::kBrineOutletT, dxin::kBrineOutletT);
    from(in::kBrineFlow, dxin::kBrineFlow);
    from(in::kBrineFouling, dxin::kShellFouling);
    from(in::kPolynomialSwitch, dxin::kPolynomialSwitch);
    from(in::kTdew, dxin::kTdew);
    from(in::kLiquidTbub, dxin::kLiquidTbub);
    from(in::kSubcooling, dxin::kSubcooling);
    from(in::kRefFouling, dxin::kTubeFouling);
    from(in::kFeedDiameter1, dxin::kRefInletDiameter);
    if (wide && draws.oneIn(4)) {  // a second feed circuit
        from(in::kFeedDiameter2, dxin::kRefInletDiameter);
        set(in::kFeedCount2, 1);
    }
    from(in::kSuctionDiameter, dxin::kRefOutletDiameter);
    from(in::kBrineInletDiameter, dxin::kBrineInletNozzle);
    from(in::kBrineOutletDiameter, dxin::kBrineOutletNozzle);
    set(in::kShellPasses, 1);
    const auto [tubes, passes] = TubesAndPasses(s, wide, draws);
    set(in::kTubePasses, passes);
    from(in::kShellDiameter, dxin::kShellDiameter);
    from(in::kTubeLength, dxin::kTubeLength);
    from(in::kTubeDeadLength, dxin::kTubeDeadLength);
    from(in::kSextM, dxin::kSextM);
    from(in::kTubeInnerDiameter, dxin::kDIend);
    set(in::kTubeCount, tubes);
    const double Q = s[dxin::kCapacity], D = s[dxin::kShellDiameter];
    set(in::kDistributorHoles, std::max(kFewestDistributorHoles, std::round(Q / kDutyPerDistributorHole)));
    set(in::kDistributorFlowArea, 0.03 * D * D);
    set(in::kSuctionHoles, std::max(kFewestSuctionHoles, std::round(Q / kDutyPerSuctionHole)));
    set(in::kHeight1, D / 3);
    set(in::kHeight2, D / 6);
    if (wide && draws.oneIn(4)) set(in::kSide2, -1);
    from(in::kBrineDpFactor, dxin::kBrineDpFactor);
    set(in::kCorrectionQLow, Q / kWattsPerKW * kCapacityBelow);
    set(in::kCorrectionQHigh, Q / kWattsPerKW * kCapacityAbove);
    if (wide && draws.oneIn(4)) {
        set(in::kCatalogueTubeLength, s[dxin::kTubeLength] * draws.uniform(0.8, 1.2));
        from(in::kCatalogueDeadLength, dxin::kTubeDeadLength);
    }

    std::vector<float>& CV = f.sngCheckValue;
    for (int slot : {dxcv::kTdewMin, dxcv::kTdewMax, dxcv::kApproachMin, dxcv::kMeanTMin})
        CV[static_cast<size_t>(slot)] = dx.sngCheckValue[static_cast<size_t>(slot)];
    // The catalogue's range in kW: the duty in its middle, or in a wide draw anywhere about it,
    // now and then exactly at the window's lower or upper end.
    const float duty = static_cast<float>(Q / kWattsPerKW);
    float low = duty, high = duty;
    if (wide) {
        const size_t k = draws.index(8);
        low = k == 0   ? duty / kCapacityBelow
              : k == 1 ? duty / kCapacityAbove
                       : static_cast<float>(duty * draws.uniform(0.6, 1.6));
        high = k == 0   ? low * 1.5f
               : k == 1 ? duty / kCapacityAbove
                        : low * static_cast<float>(draws.uniform(1, 1.5));
    }
    CV[cv::kCatalogueQLow] = low;
    CV[cv::kCatalogueQHigh] = high;

    // The catalogue's law gives the dew temperature at the duty; in a wide draw shifted by up to
    // 3 K, and given by two points (inlet temperatures 2 K apart) or four (two ranges as well).
    const float Ti = s[dxin::kBrineInletT], range = s[dxin::kBrineInletT] - s[dxin::kBrineOutletT];
    const float shift = wide ? static_cast<float>(draws.within(-3, 3)) : 0.0f;
    const float intercept = s[dxin::kTdew] + shift - static_cast<float>(Q * kCatalogueSlope / kWattsPerKW);
    auto point = [&](float dtl, float tlie, float offset) {
        f.dtl.push_back(dtl);
        f.tlie.push_back(tlie);
        f.m.push_back(kCatalogueSlope);
        f.q.push_back(intercept + offset);
    };
    const size_t points = wide ? draws.index(3) : 0;
    if (points == 0) {
        point(range, Ti, 0);
    } else {
        for (float r : points == 1 ? std::vector<float>{range} : std::vector<float>{range - 1, range + 1}) {
            point(r, Ti - 1, -0.5f);
            point(r, Ti + 1, 0.5f);
        }
    }
    return f;
}

namespace {

// The module object of the flooded ratings, its refrigerant set on the shell side and the secondary
// fluid in the tubes.
const automation::Object& FloodedModule(float refrigerantCode, float brineCode, float concentration) {
    static const automation::Object flooded = EvaporatorModule();
    const frame::MeridelClient meridel(flooded);
    int32_t lngErr = 0;
    std::string sErrMsg;
    meridel.SetFluid_CAS(refrigerantCode, calc::kUnset, kShellSide, lngErr, sErrMsg);
    meridel.SetFluid_CAS(brineCode, concentration, kTubeSide, lngErr, sErrMsg);
    return flooded;
}

}  // namespace

void RecordFloodedRating(float refrigerantCode, float brineCode, float concentration,
                         const std::vector<RatedArrays>& rated, const Tally& tally, Recorder& recorder) {
    const automation::Object& flooded = FloodedModule(refrigerantCode, brineCode, concentration);
    Draws draws(static_cast<uint64_t>(tally.runs));
    const bool wide = tally.values == "wide";
    RecordRatings("flooded", rated, kOutSlots, tally, recorder,
                  [&](const RatedArrays& a, std::vector<float>& sngOUT, int32_t& err, std::string& msg) {
                      FloodedArrays f = FloodedFromDx(a, wide, draws);
                      flooded.call("MakeFloodRating", f.sngIN, f.sngCheckValue, f.dtl, f.tlie, f.m, f.q,
                                   sngOUT, err, msg);
                  });
}

void FloodAcrossDomains(float refrigerantCode, float brineCode, float concentration,
                        const std::vector<RatedArrays>& rated, Hunt& hunt, Tally& tally,
                        const std::string& inputs) {
    if (rated.empty()) return;
    const automation::Object& flooded = FloodedModule(refrigerantCode, brineCode, concentration);
    const RatedArrays& a = rated[hunt.draws.index(rated.size())];
    const FloodedArrays f = FloodedFromDx(a, false, hunt.draws);
    RateSlotsAcrossDomains(
        DomainSlotsOf("MakeFloodRating"), f.sngIN, f.sngCheckValue, EndsOf(refrigerantCode, brineCode), hunt,
        tally, inputs + " model " + a.model + ": MakeFloodRating",
        [&](const std::vector<float>& in, const std::vector<float>& cv) {
            return CapturedCall([&](int32_t& lngErr, std::string& sErrMsg) {
                std::vector<float> sngIN = in, sngCheckValue = cv, dtl = f.dtl, tlie = f.tlie, m = f.m,
                                   q = f.q, sngOUT(kOutSlots, calc::kUnset);
                flooded.call("MakeFloodRating", sngIN, sngCheckValue, dtl, tlie, m, q, sngOUT, lngErr,
                             sErrMsg);
            });
        });
}

}  // namespace sweep
