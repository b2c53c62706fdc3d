// The results of the desuperheater ratings, and the two public methods that run the engine.
#include "basic/checked.h"
#include "declare.h"
#include "desup_rating.h"
#include "folquin/desup_rating_slots.h"
#include "st_cond_outside.h"

namespace folquin {

namespace I = tDesupRatingSlots::in;
namespace O = tDesupRatingSlots::out;

// Runs once the outlet temperatures have passed their check. A rating refused earlier leaves these
// slots at the kUnset that SetUp filled in, next to the inputs SetUp had already written.
void DesupRatingEngine::WriteResults() {
    Out(O::kLMTD, LMTD_);
    Out(O::kBrineMeanT, Tbm_);
    Out(O::kEMTD, EMTD_);
    Out(O::kF, F_);
    Out(O::kShellFilmDT, dTe_);
    Out(O::kTubeFilmDT, dTi_);
    // In the effectiveness rating FlowChecks has already written this slot and then reset
    // velocity_, so a write here would replace the checked velocity.
    if (!ntu_) Out(O::kTubeVelocity, velocity_);
    Out(O::kTubeRe, Re_);
    Out(O::kTubeFF, tubeDp_.FF);
    Out(O::kBrineInletNozzleVelocity, brineNozzles_.VelIn);
    Out(O::kBrineInletNozzleRe, brineNozzles_.ReIn);
    Out(O::kBrineOutletNozzleVelocity, brineNozzles_.VelOut);
    Out(O::kBrineOutletNozzleRe, brineNozzles_.ReOut);
    Out(O::kTubeDpInletNozzle, tubeDp_.DPNozzleIn);
    Out(O::kTubeDpOutletNozzle, tubeDp_.DPNozzleOut);
    Out(O::kTubeDpFriction, tubeDp_.DPDistributed);
    Out(O::kTubeDpConcentrated, tubeDp_.DPConcentrated);
    Out(O::kTubeDpBends, tubeDp_.DPBend);
    Out(O::kTubeDpTotal, tubeDp_.DPTotal);
    Out(O::kTdew, gas_.Tdew);
    // The mean-difference rating lowers only this pressure by the shell-side drop; its outlet gas
    // properties below are taken at the inlet pressure.
    Out(O::kRefOutletP, P_);
    Out(O::kRefInletNozzleVelocity, refNozzles_.VelIn);
    Out(O::kRefInletNozzleRe, refNozzles_.ReIn);
    Out(O::kRefOutletNozzleVelocity, refNozzles_.VelOut);
    Out(O::kRefOutletNozzleRe, refNozzles_.ReOut);
    Out(O::kShellDpInletNozzle, shellDp_.DPIn);
    Out(O::kShellDpOutletNozzle, shellDp_.DPOut);
    Out(O::kShellDpBundle, shellDp_.DPBundle);
    Out(O::kShellDpTotal, shellDp_.DPTotal);
    Out(O::kAlfaE, alphaE_);
    Out(O::kAlfaI, alphaI_);
    // Already multiplied by the input K factor and the nozzle factor, so the film coefficients,
    // wall and foulings alone do not reproduce it.
    Out(O::kK, K_);
    // Capacity in the effectiveness rating, required surface in the other. The margin is positive
    // for a surplus in both: capacity 110 against 100 required gives 10, surface 12 against 10
    // required gives 20.
    Out(O::kResult, result_);
    Out(O::kMargin, margin_);
    Out(O::kRefInletCp, gas_.CpIn);
    Out(O::kRefInletLambda, gas_.KIn);
    Out(O::kRefInletRho, gas_.RhoIn);
    Out(O::kRefInletMu, gas_.MuIn);
    Out(O::kRefInletH, gas_.hIn);
    // The outlet gas state sits in the saturated-vapour fields of a desuperheater record.
    Out(O::kRefOutletCp, gas_.CpVapSat);
    Out(O::kRefOutletLambda, gas_.KVapSat);
    Out(O::kRefOutletRho, gas_.RhoVapSat);
    Out(O::kRefOutletMu, gas_.MuVapSat);
    Out(O::kRefOutletH, gas_.hOut);
    if (ntu_) {
        // After convergence these are the estimates the last pass started from, which its other
        // results belong to: with 40.00 assumed, 40.05 computed and a tolerance of 0.1, 40.00 is
        // written.
        Out(O::kCalcRefOutletT, Tro_);
        Out(O::kCalcBrineOutletT, Tbo_);
        Out(O::kEffectiveness, eff_);
        Out(O::kNTU, NTU_);
        Out(O::kCmin, Cmin_);
        Out(O::kCmax, Cmax_);
        Out(O::kCapacityRateRatio, C_);
        Out(O::kRefOutletTTolerance, refTolerance_);
        Out(O::kBrineOutletTTolerance, brineTolerance_);
    }

    // Echoes of the inputs and the geometry derived from them.
    const auto echo = [&](int out, int in, int count = 1) {
        // Slots are copied one for one, so a block must keep the same order in the input and
        // output lists.
        for (int k = 0; k < count; ++k) Out(out + k, In(in + k));
    };
    echo(O::kFlowDirection, I::kFlowDirection);
    if (!ntu_) Out(O::kReuseProperties, gdblRecalcProps);
    echo(O::kTubeDpMethod, I::kTubeDpMethod, 2);
    Out(O::kFlowArrangement, arrangement_);
    echo(O::kTubeHtcMethod, I::kTubeHtcMethod, 2);
    Out(O::kBaffleSpacing, shell_.BaffleSpacing);
    // The count includes both ends: a block from slot 5 to slot 8 has 8 - 5 + 1 = 4 values.
    echo(O::kGeometryEcho, I::kRefPasses, I::kWallConductivity - I::kRefPasses + 1);
    // Without this write the slot would keep kUnset.
    Out(O::kZero163, 0.0);
    echo(O::kNozzleEcho, I::kRefInletNozzle, I::kBrineNozzleRatio - I::kRefInletNozzle + 1);
    Out(O::kHPitch, shell_.HPitch);
    echo(O::kTubeLayout, I::kTubeLayout);
    Out(O::kVPitch, shell_.VPitch);
    echo(O::kFinEcho, I::kSextM, I::kFinThE - I::kSextM + 1);
    // Written from the converted value, not echoed: an input of 30 degrees appears as 0.5236.
    Out(O::kFinAngleRad, tube_.FinE.Theta);
    echo(O::kFinPitch, I::kFinPitch);
    Out(O::kZero179, 0.0);
    echo(O::kExtSurfaceFlag, I::kExtSurfaceFlag);
    echo(O::kRefFouling, I::kRefFouling);
    echo(O::kTubePitch, I::kTubePitch);
    echo(O::kInnerTubeEcho, I::kSintM, I::kHelixAngle - I::kSintM + 1);
    basic::At(out_, O::kIntSurfaceFlag) = basic::At(in_, I::kIntSurfaceFlag);
    // The value as entered; the film balance works with it less the minimum fouling check value.
    echo(O::kBrineFouling, I::kBrineFouling);
    echo(O::kFactorEcho, I::kFrictionFactor, I::kSpareFactor - I::kFrictionFactor + 1);
}

}  // namespace folquin

using namespace folquin;

void cSTCondOutside::MakeRatingDesuperheater_NTU(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT,
                                                 int32_t& lngErr, std::string& sErrMsg) {
    DesupRatingEngine(DesupMethod::Effectiveness, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg).Run();
}

// Unlike the effectiveness rating, this one fills the thread's shared refrigerant record, which a
// later call on the same thread can reuse.
void cSTCondOutside::MakeRatingDesuperheater(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT,
                                             int32_t& lngErr, std::string& sErrMsg) {
    DesupRatingEngine(DesupMethod::MeanTemperatureDifference, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg)
        .Run();
}
