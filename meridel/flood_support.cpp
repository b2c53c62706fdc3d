#include "flood_support.h"

#include <cmath>

#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "calc/temperature_inversion.h"
#include "iteration_aids.h"
#include "property_query.h"
#include "tube_records.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Pow;
using calc::kUnset;

using calc::kUserFluid;
constexpr int16_t kTubeSide = 2;
constexpr double kViscosityScale = 1000.0;  // the library gives mPa s

// Kinds of the warning items.
using calc::kind::kCapacity;
using calc::kind::kDifference;
using calc::kind::kNumber;

// The catalogue window is widened by these factors around the model's capacities (kW).
constexpr double kCapacityBelow = 0.8;
constexpr double kCapacityAbove = 1.2;
constexpr double kWattsPerKW = 1000.0;

// Constant of the entrainment ratio: the mean vapour velocity over 1.78 times the
// characteristic velocity of the liquid surface.
constexpr double kEntrainmentVelocity = 1.78;

// Circuit 1 of a two-circuit evaporator takes a third of the liquid, circuit 2 the rest.
constexpr double kCircuit1Share = 1.0 / 3.0;
constexpr double kCircuit2Share = 2.0 / 3.0;

double CircleArea(double d, double count) {
    return Checked(kPi / 4 * d * d * count);
}

bool RoundsToZero(double x, int digits) {
    return basic::Round(x, digits) == 0.0;
}

void NoCatalogueData(int32_t& lngErr, std::string& sErrMsg) {
    calc::Block(lngErr, sErrMsg, "W5700", kUnset, kUnset, kDifference);
}

// Homogeneous (McAdams) viscosity of the two-phase mixture at the inlet quality.
double HomogeneousViscosity(const tRefPhysProps& ref) {
    return Div(1.0, Div(ref.dblXinP, ref.dblMuDew) + Div(1.0 - ref.dblXinP, ref.dblMuBub));
}

// Area of the circle of diameter D between its axis and a chord of central angle a.
double AxisToChordArea(double D, double a) {
    return Checked(D * D / 2 / 4 * (kPi - a + std::sin(a)));
}

void FeedNozzle(double m, tFloodConnections& c, const tRefPhysProps& ref, const NozzleLimits& limits,
                int32_t& lngErr, std::string& sErrMsg) {
    const double rhoH = HomogeneousDensity(ref);
    c.dblVelIn = Div(Div(m, rhoH), CircleArea(c.dblDiamIn, c.dblCountIn));
    c.dblReIn = Div(c.dblVelIn * rhoH * c.dblDiamIn, HomogeneousViscosity(ref));
    CheckFloodNozzleInVelocity(c.dblVelIn, limits, lngErr, sErrMsg);
}

void SuctionNozzle(double m, tFloodConnections& c, const tRefPhysProps& ref, const NozzleLimits& limits,
                   int32_t& lngErr, std::string& sErrMsg) {
    c.dblVelOut = Div(Div(m, ref.dblRhoDew), CircleArea(c.dblDiamOut, c.dblCountOut));
    c.dblReOut = Div(c.dblVelOut * ref.dblRhoDew * c.dblDiamOut, ref.dblMuDew);
    CheckFloodNozzleOutVelocity(c.dblVelOut, limits, lngErr, sErrMsg);
}

}  // namespace

void LoadFloodDatabasePoints(const std::vector<float>& sngDtl_db, const std::vector<float>& sngtlie_db,
                             const std::vector<float>& sngEv_m_db, const std::vector<float>& sngEv_q_db,
                             std::vector<tFloodCatalogPoint>& points, int32_t& lngErr, std::string& sErrMsg) {
    points.clear();
    for (std::size_t i = 0; i < sngDtl_db.size(); ++i)
        points.push_back({At(sngDtl_db, i), At(sngtlie_db, i), At(sngEv_m_db, i), At(sngEv_q_db, i)});
    if (points.empty() || static_cast<float>(points[0].dblEvM) == kUnset ||
        static_cast<float>(points[0].dblEvQ) == kUnset)
        NoCatalogueData(lngErr, sErrMsg);
}

double LinearValue(double x, double m, double q) {
    return Checked(x * m / 1000 + q);
}

double InterpolateLinear(double y1, double y2, double x1, double x2, double x) {
    return Checked(y1 + Div(y2 - y1, x2 - x1) * (x - x1));
}

double InterpolateClamped(double x, double x1, double x2, double y1, double y2) {
    if (x <= x1) return y1;
    if (x >= x2) return y2;
    return InterpolateLinear(y1, y2, x1, x2, x);
}

void InterpolateFloodPerformance(double Q, const std::vector<tFloodCatalogPoint>& points, double DT,
                                 double Tin, double& result, int32_t& lngErr, std::string& sErrMsg) {
    auto V = [&](std::size_t k) { return LinearValue(Q, points[k].dblEvM, points[k].dblEvQ); };
    auto tlie = [&](std::size_t k) { return points[k].dblTlie; };
    auto dtl = [&](std::size_t k) { return points[k].dblDtl; };
    // The two points of a pair, the one of the smaller inlet temperature first (on a tie the
    // second-named one).
    struct Pair {
        std::size_t first, second;
    };
    auto ordered = [&](std::size_t p, std::size_t q) { return tlie(p) < tlie(q) ? Pair{p, q} : Pair{q, p}; };
    // The pair's law at the inlet temperature.
    auto atInlet = [&](Pair p) {
        return InterpolateLinear(V(p.first), V(p.second), tlie(p.first), tlie(p.second), Tin);
    };

    switch (points.size()) {
        case 1:
            result = V(0);
            return;
        case 2: {
            result = atInlet(ordered(0, 1));
            return;
        }
        case 4: {
            Pair withFirst, other;
            if (RoundsToZero(dtl(0) - dtl(1), 3)) {
                withFirst = ordered(0, 1);
                other = ordered(2, 3);
            } else if (RoundsToZero(dtl(0) - dtl(2), 0)) {
                withFirst = ordered(0, 2);
                other = ordered(1, 3);
            } else if (RoundsToZero(dtl(0) - dtl(3), 0)) {
                withFirst = ordered(0, 3);
                other = ordered(1, 2);
            } else {
                return NoCatalogueData(lngErr, sErrMsg);
            }
            const double J = atInlet(withFirst), M = atInlet(other);
            result = J >= M ? InterpolateLinear(M, J, dtl(other.second), dtl(withFirst.second), DT)
                            : InterpolateLinear(J, M, dtl(withFirst.first), dtl(other.first), DT);
            return;
        }
        default:
            // No rule for this number of points: a temperature cannot be read from the catalogue.
            return NoCatalogueData(lngErr, sErrMsg);
    }
}

double SolveExpOutlet(double DTML, double Ti, double To) {
    return calc::ExpWeighted(Div(Ti - To, DTML), To, Ti);
}

void CheckFloodCapacityRange(double Q, double lower, double upper, int32_t& lngErr, std::string& sErrMsg) {
    const double Qmin = lower * kCapacityBelow * kWattsPerKW;
    const double Qmax = upper * kCapacityAbove * kWattsPerKW;
    if (calc::BlockBeyond(Q < Qmin, lngErr, sErrMsg, "W5701", calc::Fixed(Q, 0), calc::Fixed(Qmin, 0),
                          kCapacity))
        return;
    calc::BlockBeyond(Q > Qmax, lngErr, sErrMsg, "W5702", calc::Fixed(Q, 0), calc::Fixed(Qmax, 0), kCapacity);
}

void GetFloodBrineProperties(double meanT, tRefPhysProps& brine) {
    if (brine.lngCode == kUserFluid) return;
    const double T = basic::ToSingle(meanT);
    brine.dblRhoLiq = GP(2, T, kNotGiven, 0.0, kTubeSide);
    brine.dblMuLiq = GP(8, T, kNotGiven, 0.0, kTubeSide) / kViscosityScale;
    brine.dblCpLiq = GP(6, T, kNotGiven, 0.0, kTubeSide);
    brine.dblLambdaLiq = GP(4, T, kNotGiven, 0.0, kTubeSide);
    brine.dblTFreeze = GP(20, T, kNotGiven, 0.0, kTubeSide);
}

void CheckFloodTubeVelocity(double flow, double tubeCount, double passes, double diameter, double minimumRe,
                            double& velocity, double& Re, const tRefPhysProps& brine, int32_t& lngErr,
                            std::string& sErrMsg) {
    velocity = Div(flow, CircleArea(diameter, Div(tubeCount, passes)));
    Re = Div(velocity * brine.dblRhoLiq * diameter, brine.dblMuLiq);
    calc::BlockBeyond(Re < minimumRe, lngErr, sErrMsg, "W5703", calc::Fixed(Re, 0), calc::Fixed(minimumRe, 0),
                      kNumber);
}

void CalculatePipeVelocity(double flow, tFloodConnections& c, const tRefPhysProps& brine) {
    c.dblVelIn = Div(flow, CircleArea(c.dblDiamIn, 1.0));
    c.dblReIn = Div(c.dblVelIn * brine.dblRhoLiq * c.dblDiamIn, brine.dblMuLiq);
    c.dblVelOut = Div(flow, CircleArea(c.dblDiamOut, 1.0));
    c.dblReOut = Div(c.dblVelOut * brine.dblRhoLiq * c.dblDiamOut, brine.dblMuLiq);
}

void GetShellSegmentGeometry(double D, const tTubeGeometry& tube, tFloodShellSection& s,
                             tFloodDistributor& dist) {
    const double L = tube.dblLT - tube.dblDL;
    s.dblAngle1 = 2 * ACos(Div(2 * s.dblHeight1, D));
    s.dblChord1 = D * std::sin(s.dblAngle1 / 2);
    s.dblArea1 = s.dblChord1 * L;
    s.dblAngle2 = 2 * ACos(Div(2 * s.dblHeight2, D));
    s.dblArea2 = Checked(D * std::sin(s.dblAngle2 / 2) * L);
    const double S1 = AxisToChordArea(D, s.dblAngle1);
    const double S2 = AxisToChordArea(D, s.dblAngle2);
    s.dblAreaBand = Checked(S1 + s.dblSide2 * S2);
    s.dblAreaHoles = CircleArea(s.dblSuctionHoleDiam, s.dblSuctionHoleCount);
    s.dblAreaAxis = Checked(L * D);
    s.dblAreaTop = Checked(D * D * 0.5 * kPi / 4 - S1);
    dist.dblHoleArea = CircleArea(dist.dblHoleDiam, dist.dblHoleCount);
}

double HomogeneousDensity(const tRefPhysProps& ref) {
    return Div(1.0, Div(1.0 - ref.dblXinP, ref.dblRhoBub) + Div(ref.dblXinP, ref.dblRhoDew));
}

void CalculateFloodVelocities(const tRefPhysProps& ref, tFloodShellSection& s,
                              const tFloodConnections& circuit1, double inletCount2, tFloodDistributor& dist,
                              double m, const tFloodLimits& limits, int32_t& lngErr, std::string& sErrMsg) {
    const double rhoV = ref.dblRhoDew, rhoL = ref.dblRhoBub;
    const double rhoH = HomogeneousDensity(ref);
    const double vapourFlow = Div(m, rhoV);  // m3/s
    const double ns = circuit1.dblCountOut;
    const double ni = circuit1.dblCountIn + inletCount2;
    auto blocked = [&] { return lngErr > 0; };

    s.RefVelVAUTR = Div(vapourFlow, s.dblArea2);
    if (s.dblSide2 < 0) s.RefVelAxis = Div(vapourFlow, s.dblAreaAxis);

    s.RefVelVert = Div(vapourFlow, s.dblArea1);
    CheckFloodVelVert(s.RefVelVert, limits.tVelVert.dblSoft, limits.tVelVert.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    s.RefVelHBSP = Div(Div(vapourFlow, s.dblAreaBand), 2 * ns);
    CheckFloodVelHBSP(s.RefVelHBSP, limits.tVelHBSP.dblSoft, limits.tVelHBSP.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    s.RefVelAve = basic::Sqrt(s.RefVelHBSP * s.RefVelVert);
    CheckFloodVelAve(s.RefVelAve, limits.tVelAve.dblSoft, limits.tVelAve.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    const double surface = Div(kG * ref.dblSigmaBub * (rhoL - rhoV), rhoV * rhoV);
    s.dblEntrainment = Pow(Pow(surface, -0.25) * s.RefVelAve / kEntrainmentVelocity, 3);
    CheckFloodEntrainment(s.dblEntrainment, limits.tEntrainment.dblSoft, limits.tEntrainment.dblHard, lngErr,
                          sErrMsg);
    if (blocked()) return;

    s.RefVelSH = Div(vapourFlow, s.dblAreaHoles);
    CheckFloodVelSH(s.RefVelSH, limits.tVelSH.dblSoft, limits.tVelSH.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    s.RefVelHASP = Div(Div(vapourFlow, s.dblAreaTop), 2 * ns);
    CheckFloodVelHASP(s.RefVelHASP, limits.tVelHASP.dblSoft, limits.tVelHASP.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    dist.RefVelDH = Div(Div(m, rhoH), dist.dblHoleArea);
    CheckFloodVelDH(dist.RefVelDH, limits.tVelDH.dblSoft, limits.tVelDH.dblHard, lngErr, sErrMsg);
    if (blocked()) return;

    dist.RefVelHBDP = Div(Div(Div(m, rhoH), dist.dblFlowArea), 2 * ni);
    CheckFloodVelHBDP(dist.RefVelHBDP, dist.RefVelDH, sErrMsg);
}

void CalculateFloodNozzleVelocities(double m, tFloodConnections& circuit1, const tRefPhysProps& ref,
                                    const NozzleLimits& inletLimits, const NozzleLimits& suctionLimits,
                                    int32_t& lngErr, std::string& sErrMsg) {
    FeedNozzle(m, circuit1, ref, inletLimits, lngErr, sErrMsg);
    if (lngErr > 0) return;
    SuctionNozzle(m, circuit1, ref, suctionLimits, lngErr, sErrMsg);
}

void CalculateFloodNozzleVelocities3(double m, tFloodConnections& circuit1, tFloodConnections& circuit2,
                                     const tRefPhysProps& ref, const NozzleLimits& inletLimits,
                                     const NozzleLimits& suctionLimits, int32_t& lngErr,
                                     std::string& sErrMsg) {
    FeedNozzle(m * kCircuit1Share, circuit1, ref, inletLimits, lngErr, sErrMsg);
    if (lngErr > 0) return;
    FeedNozzle(m * kCircuit2Share, circuit2, ref, inletLimits, lngErr, sErrMsg);
    if (lngErr > 0) return;
    SuctionNozzle(m, circuit1, ref, suctionLimits, lngErr, sErrMsg);
}

void CopyFloodInputToOutput(const std::vector<float>& sngIN, std::vector<float>& sngOUT) {
    CopySlots(sngIN, 105, 106, sngOUT, 68);
    CopySlots(sngIN, 27, 28, sngOUT, 75);
    // A second circuit that is not there (diameter -1) shows as no nozzles.
    if (RoundsToZero(At(sngIN, 29) + 1.0f, 3))
        At(sngOUT, 165) = 0.0f;
    else
        CopySlots(sngIN, 29, 30, sngOUT, 164);
    CopySlots(sngIN, 31, 32, sngOUT, 77);
    CopySlots(sngIN, 35, 37, sngOUT, 79);
    CopySlots(sngIN, 39, 39, sngOUT, 82);
    CopySlots(sngIN, 40, 43, sngOUT, 83);
    CopySlots(sngIN, 45, 71, sngOUT, 87);
    CopySlots(sngIN, 73, 89, sngOUT, 114);
    CopySlots(sngIN, 101, 104, sngOUT, 131);
}

}  // namespace meridel
