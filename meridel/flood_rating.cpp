// Rating of a flooded evaporator from its catalogue data: the evaporating temperature is read from
// the catalogue laws at the required capacity, corrected, and rescaled to the model's tube
// length; the secondary fluid in the tubes and the refrigerant in the shell are then judged
// against their limits.  No iteration.
//
// The rating arms no error handler: a failure in its own arithmetic (a division by zero, an index
// outside one of the arrays, a result that is not a finite number) leaves the method as a
// basic::RunError, which the caller sees as the failure of the call.  Failures inside the routines
// with a status pair come back through lngErr and sErrMsg.
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/refrigerant_signs.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_tube.h"
#include "flood_support.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "input_domains.h"
#include "iteration_aids.h"
#include "meridel/evap_rating_slots.h"
#include "property_query.h"
#include "ref_phys_props.h"
#include "result_checks.h"
#include "signed_slots.h"
#include "st_evap_inside.h"

using namespace meridel;
using basic::At;
using basic::Div;

namespace {

using calc::kUserFluid;
using calc::kind::kNumber;
constexpr double kWattsPerKW = 1000.0;
constexpr double kLitresPerM3 = 1000.0;

}  // namespace

void cSTEvapInside::MakeFloodRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngDtl_db,
                                    Floats& sngtlie_db, Floats& sngEv_m_db, Floats& sngEv_q_db,
                                    Floats& sngOUT, int32_t& lngErr, std::string& sErrMsg) {
    namespace in = slots::flood_in;
    namespace cv = slots::flood_cv;
    namespace out = slots::flood_out;
    auto IN = [&](int k) -> double { return At(sngIN, k); };
    auto CV = [&](int k) -> double { return At(sngCheckValue, k); };
    // Results go out as 32-bit floats; one that is not a finite number is raised, never written.
    auto put = [&](int k, double value) { At(sngOUT, k) = basic::ToSingle(value); };
    auto copy = [&](int outSlot, int inSlot) { CopySlots(sngIN, inSlot, inSlot, sngOUT, outSlot); };
    auto blocked = [&] { return lngErr > 0; };

    lngErr = 0;
    FillSingleArray(sngOUT, calc::kUnset);
    tRefPhysProps brine;
    InitPropertyRecord(brine);

    const int32_t brineCode = basic::CLng(IN(in::kBrineCode));
    brine.lngCode = brineCode;
    if (brineCode == kUserFluid) {
        brine.dblCpLiq = IN(in::kUserCp);
        brine.dblLambdaLiq = IN(in::kUserLambda);
        brine.dblRhoLiq = IN(in::kUserRho);
        brine.dblMuLiq = IN(in::kUserMu);
        brine.dblTFreeze = IN(in::kUserTFreeze);
    }
    const int32_t refCode = basic::CLng(IN(in::kRefrigerantCode));
    gboUseFluidLib = IsFluidOutsideList(At(sngIN, in::kPolynomialSwitch), refCode);

    if (GetFlowArrangement(IN(in::kShellPasses), IN(in::kTubePasses)) < 0)
        return calc::Block(lngErr, sErrMsg, "W5526", calc::kUnset, calc::kUnset, kNumber);

    const double Q = IN(in::kCapacity);
    const double Ti = IN(in::kBrineInletT), To = IN(in::kBrineOutletT);
    const double Tdew = IN(in::kTdew);
    const double F = IN(in::kBrineFlow);
    const double Tliquid = IN(in::kLiquidTbub), subcooling = IN(in::kSubcooling);

    // The subcooling's sign blocks before any question about the liquid.
    if (calc::BlockNegativeSigns(kFloodSignedSlots, sngIN, lngErr, sErrMsg)) return;
    // Then a fluid selected on each side: the refrigerant around the tubes, the secondary fluid in them.
    constexpr int16_t kShellSide = 1, kTubeSide = 2;
    if (calc::BlockWithoutFluids(
            gSet.get(), {{kShellSide, refCode, in::kRefrigerantCode}, {kTubeSide, brineCode, in::kBrineCode}},
            lngErr, sErrMsg))
        return;
    // Then every other slot within its domain, before the library is asked.
    if (BlockFloodOutsideDomains(sngIN, lngErr, sErrMsg)) return;
    CheckFloodInputData(Ti, To, Tdew, Tliquid, sngCheckValue, lngErr, sErrMsg);
    if (blocked()) return;
    CheckFloodCapacityRange(Q, CV(cv::kCatalogueQLow), CV(cv::kCatalogueQHigh), lngErr, sErrMsg);
    if (blocked()) return;
    // The tube wall lies between the mean secondary-fluid temperature and the refrigerant.
    const double wallT = ((Ti + To) / 2 + Tdew) / 2;
    CheckFreezingPointTube(wallT, brineCode, brine.dblTFreeze, true, lngErr, sErrMsg, false);
    if (blocked()) return;
    CheckMeanTemperatureLimit(To, Tdew, At(sngCheckValue, cv::kMeanTMin), lngErr, sErrMsg);
    if (blocked()) return;

    tFloodConnections circuit1, circuit2, brineConnections;
    circuit1.dblDiamIn = IN(in::kFeedDiameter1);
    circuit1.dblDiamOut = IN(in::kSuctionDiameter);
    circuit1.dblCountIn = IN(in::kFeedCount1);
    circuit1.dblCountOut = IN(in::kSuctionCount);
    const bool twoCircuits = IN(in::kFeedCount2) > 0;
    if (twoCircuits) {
        circuit2.dblDiamIn = IN(in::kFeedDiameter2);
        circuit2.dblCountIn = IN(in::kFeedCount2);
    }
    brineConnections.dblDiamIn = IN(in::kBrineInletDiameter);
    brineConnections.dblDiamOut = IN(in::kBrineOutletDiameter);

    // Mean secondary-fluid temperature: the two inputs added as 32-bit floats, then halved.
    const double tb = static_cast<double>(At(sngIN, in::kBrineInletT) + At(sngIN, in::kBrineOutletT)) / 2;
    GetFloodBrineProperties(tb, brine);

    double tubeVelocity = 0.0, tubeRe = 0.0;
    CheckFloodTubeVelocity(F, IN(in::kTubeCount), IN(in::kTubePasses), IN(in::kTubeInnerDiameter),
                           CV(cv::kTubeReMin), tubeVelocity, tubeRe, brine, lngErr, sErrMsg);
    if (blocked()) return;
    CheckFloodTubeVelocityRange(F, tubeVelocity, CV(cv::kTubeVelocityHardMin), CV(cv::kTubeVelocitySoftMin),
                                CV(cv::kTubeVelocitySoftMax), CV(cv::kTubeVelocityHardMax), lngErr, sErrMsg);
    if (blocked()) return;
    CalculatePipeVelocity(F, brineConnections, brine);

    const tFloodBrineDPLaw law{IN(in::kDpLawTRef), IN(in::kDpLawA), IN(in::kDpLawB), IN(in::kDpLawC)};
    tShellPressureDrop brineDp;
    brineDp.dblTotalCF = IN(in::kBrineDpFactor);
    Get_DPBrine_Flooded(F * kLitresPerM3, brineCode, tb, brine, law, brineDp, lngErr, sErrMsg);
    if (blocked()) return;

    std::vector<tFloodCatalogPoint> points;
    LoadFloodDatabasePoints(sngDtl_db, sngtlie_db, sngEv_m_db, sngEv_q_db, points, lngErr, sErrMsg);
    if (blocked()) return;
    double Tcat = 0.0;
    InterpolateFloodPerformance(Q, points, Ti - To, Ti, Tcat, lngErr, sErrMsg);
    if (blocked()) return;
    CheckFloodApproach(To, Tcat, CV(cv::kApproachMin), lngErr, sErrMsg);
    if (blocked()) return;

    const double correction =
        InterpolateClamped(Q, IN(in::kCorrectionQLow) * kWattsPerKW, IN(in::kCorrectionQHigh) * kWattsPerKW,
                           CV(cv::kCorrectionLow), CV(cv::kCorrectionHigh));
    double Te = Tcat - correction;
    double DT1 = Ti - Te, DT2 = To - Te;
    double dtml = CalculateDTML(DT1, DT2, lngErr, sErrMsg);
    if (blocked()) return;

    double tubeLength = IN(in::kTubeLength), deadLength = IN(in::kTubeDeadLength);
    if (calc::CheckEffectiveTubeLength(tubeLength, deadLength, lngErr, sErrMsg)) return;
    // Catalogue data of another tube length: the same capacity and coefficient on another surface
    // need a log-mean difference in the ratio of the effective lengths.
    const float catalogueLength = At(sngIN, in::kCatalogueTubeLength) - At(sngIN, in::kCatalogueDeadLength);
    if (basic::Round(catalogueLength, 3) != 0.0) {
        dtml = Div(static_cast<double>(catalogueLength) * dtml, tubeLength - deadLength);
        Te = SolveExpOutlet(dtml, Ti, To);
    }

    double capacity = Q, surfacePerMetre = IN(in::kSextM), tubeCount = IN(in::kTubeCount);
    const double U =
        CalculateOHTC(capacity, dtml, surfacePerMetre, tubeLength, deadLength, tubeCount, lngErr, sErrMsg);
    if (blocked()) return;

    gtRefPhysProps.lngCode = refCode;
    CalculateRPP_Flood(Te, 0.0, Tliquid, subcooling, IN(in::kInletQuality), 0.0, 0.0, gtRefPhysProps, lngErr,
                       sErrMsg, 1);
    if (blocked()) return;
    const tRefPhysProps& ref = gtRefPhysProps;
    const double m = Div(Q, (1.0 - ref.dblXinP) * ref.dblDH);

    tFloodShellSection section;
    section.dblHeight1 = IN(in::kHeight1);
    section.dblHeight2 = IN(in::kHeight2);
    section.dblSide2 = IN(in::kSide2);
    section.dblSuctionHoleDiam = IN(in::kSuctionHoleDiameter);
    section.dblSuctionHoleCount = IN(in::kSuctionHoles);
    tFloodDistributor distributor;
    distributor.dblHoleDiam = IN(in::kDistributorHoleDiameter);
    distributor.dblHoleCount = IN(in::kDistributorHoles);
    distributor.dblFlowArea = IN(in::kDistributorFlowArea);
    tTubeGeometry tube;
    tube.dblSextM = surfacePerMetre;
    tube.dblLT = tubeLength;
    tube.dblDL = deadLength;
    GetShellSegmentGeometry(IN(in::kShellDiameter), tube, section, distributor);

    const tFloodLimits limits{{CV(cv::kEntrainmentSoft), CV(cv::kEntrainmentHard)},
                              {CV(cv::kVelVertSoft), CV(cv::kVelVertHard)},
                              {CV(cv::kVelHBSPSoft), CV(cv::kVelHBSPHard)},
                              {CV(cv::kVelAveSoft), CV(cv::kVelAveHard)},
                              {CV(cv::kVelSHSoft), CV(cv::kVelSHHard)},
                              {CV(cv::kVelHASPSoft), CV(cv::kVelHASPHard)},
                              {CV(cv::kVelDHSoft), CV(cv::kVelDHHard)}};
    CalculateFloodVelocities(ref, section, circuit1, twoCircuits ? IN(in::kFeedCount2) : 0.0, distributor, m,
                             limits, lngErr, sErrMsg);
    if (blocked()) return;

    const NozzleLimits feedLimits{CV(cv::kFeedNozzleSoft), CV(cv::kFeedNozzleHard)};
    const NozzleLimits suctionLimits{CV(cv::kSuctionNozzleSoft), CV(cv::kSuctionNozzleHard)};
    if (twoCircuits)
        CalculateFloodNozzleVelocities3(m, circuit1, circuit2, ref, feedLimits, suctionLimits, lngErr,
                                        sErrMsg);
    else
        CalculateFloodNozzleVelocities(m, circuit1, ref, feedLimits, suctionLimits, lngErr, sErrMsg);
    if (blocked()) return;

    put(out::kBrineCode, brineCode);
    copy(out::kBrineConcentration, in::kBrineConcentration);
    put(out::kRefrigerantCode, refCode);
    put(out::kCapacity, Q);
    copy(out::kBrineFlow, in::kBrineFlow);
    put(out::kBrineInletT, Ti);
    put(out::kBrineOutletT, To);
    put(out::kArea, calc::CalculateExchangeArea(tubeCount, tube, surfacePerMetre));
    put(out::kLiquidTbub, Tliquid);
    put(out::kSubcooling, subcooling);
    copy(out::kTdew, in::kTdew);
    put(out::kTheoreticalQuality, Get_Xi_Theo_EF(Tdew, Tliquid, subcooling, lngErr, sErrMsg));
    if (blocked()) return;

    put(out::kRefFouling, IN(in::kRefFouling));
    put(out::kBrineFouling, IN(in::kBrineFouling));
    put(out::kBrineMeanT, (Ti + To) * 0.5);
    put(out::kTubeVelocity, tubeVelocity);
    put(out::kTubeRe, tubeRe);
    put(out::kBrineInletVelocity, brineConnections.dblVelIn);
    put(out::kBrineInletRe, brineConnections.dblReIn);
    put(out::kBrineOutletVelocity, brineConnections.dblVelOut);
    put(out::kBrineOutletRe, brineConnections.dblReOut);
    put(out::kBrineDp, brineDp.dblDPTotal);
    put(out::kCatalogueT, Tcat);
    put(out::kCorrection, correction);
    put(out::kEvaporatingT, Te);
    put(out::kInletQuality, ref.dblXinP);
    put(out::kRefInletT, ref.dblTin);
    put(out::kLMTD, dtml);
    put(out::kK, U);
    put(out::kRefMassFlow, m);
    put(out::kVelVert, section.RefVelVert);
    put(out::kVelHBSP, section.RefVelHBSP);
    put(out::kVelAve, section.RefVelAve);
    put(out::kEntrainment, section.dblEntrainment);
    put(out::kVelSH, section.RefVelSH);
    put(out::kVelHASP, section.RefVelHASP);
    put(out::kVelVAUTR, section.RefVelVAUTR);
    put(out::kVelDH, distributor.RefVelDH);
    put(out::kVelHBDP, distributor.RefVelHBDP);

    // The liquid-feed nozzles of the faster circuit lead; the other circuit follows in 161 to 163.
    const tFloodConnections* lead = &circuit1;
    if (twoCircuits) {
        const bool firstFaster = circuit1.dblVelIn > circuit2.dblVelIn;
        const tFloodConnections& other = firstFaster ? circuit2 : circuit1;
        lead = firstFaster ? &circuit1 : &circuit2;
        put(out::kOtherFeedVelocity, other.dblVelIn);
        put(out::kOtherFeedRe, other.dblReIn);
        put(out::kOtherFeedCircuit, firstFaster ? 2.0 : 1.0);
    }
    put(out::kFeedVelocity, lead->dblVelIn);
    put(out::kFeedRe, lead->dblReIn);
    put(out::kSuctionVelocity, circuit1.dblVelOut);
    put(out::kSuctionRe, circuit1.dblReOut);

    put(out::kBrineCp, brine.dblCpLiq);
    put(out::kBrineLambda, brine.dblLambdaLiq);
    put(out::kBrineRho, brine.dblRhoLiq);
    put(out::kBrineMu, brine.dblMuLiq);
    put(out::kBrineTFreeze, brine.dblTFreeze);
    put(out::kAreaBand, section.dblAreaBand);
    put(out::kAreaHoles, section.dblAreaHoles);
    put(out::kAreaTop, section.dblAreaTop);
    put(out::kArea2, section.dblArea2);
    put(out::kDistributorHoleArea, distributor.dblHoleArea);
    put(out::kDistributorFlowArea, distributor.dblFlowArea);
    put(out::kPdew, ref.dblPdew);
    put(out::kPdew2, ref.dblPdew);
    put(out::kRhoBub, ref.dblRhoBub);
    put(out::kRhoDew, ref.dblRhoDew);
    put(out::kSigmaBub, ref.dblSigmaBub);
    put(out::kLatentHeat, ref.dblDH);
    put(out::kRhoHomogeneous, HomogeneousDensity(ref));
    put(out::kVelAxis, section.RefVelAxis);

    CopyFloodInputToOutput(sngIN, sngOUT);
}
