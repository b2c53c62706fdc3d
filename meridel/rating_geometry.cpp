/*
 * Copies the flat input array of a rating into the exchanger's records, has the shell-side
 * geometry derived from them, and writes the shell-side pressure-drop results back to a flat
 * output array. The records must be filled before either Prepare function runs, since both derive
 * from them. The two share one baffle record and rewrite its pass-lane field, so each has to run
 * before its own calculation. Steps that can block report through lngErr and sErrMsg, and their
 * false return tells the caller to stop.
 */
#include "rating_geometry.h"

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/geometry.h"
#include "calc/status.h"
#include "geometry_utils.h"
#include "meridel/evap_rating_slots.h"
#include "shell_geometry.h"

namespace meridel {

void FillRatingGeometry(const std::vector<float>& sngIN, tTubeGeometry& tube, tShellGeometry& shell,
                        tBaffleGeometry& baffle, tShellPitch& pitch, tShellNozzles& nozzles,
                        tShellPressureDrop& dp) {
    namespace in = slots::evap_in;
    auto In = [&](int slot) -> double { return basic::At(sngIN, slot); };
    shell.dblNT = In(in::kTubeCount);
    shell.dblNTW = In(in::kNTW);
    shell.dblNSS = In(in::kNSS);
    shell.dblNCRef = In(in::kRefCircuits);
    shell.dblDOTL = In(in::kDOTL);
    shell.dblNPassLane = In(in::kNPassLane);
    nozzles.dblDNozzleIn = In(in::kBrineInletNozzle);
    nozzles.dblDNozzleOut = In(in::kBrineOutletNozzle);
    pitch.dblDShell = In(in::kShellDiameter);
    pitch.dblPitch = In(in::kTubePitch);

    tube.dblConductivity = In(in::kWallConductivity);
    tube.dblLT = In(in::kTubeLength);
    tube.dblDL = In(in::kTubeDeadLength);
    tube.dblDEEnd = In(in::kDEend);
    tube.dblSextM = In(in::kSextM);
    // Reads one tube surface from nine consecutive slots that begin at its base diameter. The slot
    // order is not the order of the assignments: offset 4 is the apex angle, 5 to 7 are fin count,
    // fin pitch and helix angle, and 8 is the number of starts. The outer and inner surfaces both
    // rely on this layout, so renumbering the slots must keep each run of nine together.
    auto surface = [&](int first) {
        tTubeSurface s;
        s.dblDBase = In(first);
        s.dblDTip = In(first + 1);
        s.dblFinHeight = In(first + 2);
        s.dblFinThickness = In(first + 3);
        s.dblStarts = In(first + 8);
        s.dblFinCount = In(first + 5);
        s.dblFinPitch = In(first + 6);
        s.dblHelixAngle = In(first + 7);
        s.dblApexAngle = In(first + 4);
        return s;
    };
    tube.tOuter = surface(in::kDEbase);
    tube.dblDIEnd = In(in::kDIend);
    tube.dblSintM = In(in::kSintM);
    tube.tInner = surface(in::kDIbase);

    baffle.dblDBaffle = In(in::kDBaffle);
    baffle.dblDHole = In(in::kDHole);
    baffle.dblHW = In(in::kHW);
    baffle.dblNBaffle = In(in::kNBaffle);
    baffle.dblL1 = In(in::kL1);
    baffle.dblL2 = In(in::kL2);
    baffle.dblL3 = In(in::kL3);
    baffle.dblL4 = In(in::kL4);
    baffle.dblL5 = In(in::kL5);
    // The whole width goes in here in spite of the field's name; PrepareShellHtcGeometry replaces
    // it with half.
    baffle.dblHalfPassLane = In(in::kLPassLane);
    baffle.dblThBaffle = In(in::kThBaffle);

    dp.dblFrictionCF = In(in::kShellFrictionCF);
    dp.dblKTurn = In(in::kKTurn);
    dp.dblSigma = 0.1;
    dp.dblTotalCF = In(in::kBrineDpFactor);
}

bool PrepareShellHtcGeometry(const std::vector<float>& sngIN, double layout, tTubeGeometry& tube,
                             tBaffleGeometry& baffle, tShellGeometry& shell, tShellPitch& pitch,
                             int32_t& lngErr, std::string& sErrMsg) {
    namespace in = slots::evap_in;
    // Halved from the input slot and not from the field, so repeated calls do not halve it again:
    // a slot of 30 gives 15 each time.
    baffle.dblHalfPassLane = basic::At(sngIN, in::kLPassLane) / 2;
    Get_GeometricDataShellSide(basic::At(sngIN, in::kShellHtcMethod), layout, tube, baffle, shell, pitch,
                               lngErr, sErrMsg);
    // Only a positive lngErr stops the rating; zero or a negative value lets it go on.
    return lngErr <= 0;
}

bool PrepareShellDpGeometry(const std::vector<float>& sngIN, double& layout, tTubeGeometry& tube,
                            tBaffleGeometry& baffle, tShellGeometry& shell, tShellPitch& pitch,
                            int32_t& lngErr, std::string& sErrMsg) {
    namespace in = slots::evap_in;
    const double method = basic::At(sngIN, in::kShellDpMethod);
    baffle.dblHalfPassLane = basic::At(sngIN, in::kLPassLane);
    // The angle is settled first because the pitches and the derived geometry both depend on it.
    // It goes back to the caller through layout and can differ from the angle in the input slot.
    layout = Check_Geometry_Angle(method, basic::At(sngIN, in::kTubeLayout), "W0541", lngErr, sErrMsg);
    if (lngErr > 0) return false;
    // Overwrites the pitches in the shared record for this layout. PrepareShellHtcGeometry does
    // not call Get_VHpitch, so it works with whatever pitches the record holds at that time.
    Get_VHpitch(layout, basic::At(sngIN, in::kTubePitch), pitch.dblPitchN, pitch.dblPitchP, lngErr, sErrMsg);
    if (lngErr > 0) return false;
    Get_GeometricDataShellSide(method, layout, tube, baffle, shell, pitch, lngErr, sErrMsg);
    return lngErr <= 0;
}

bool FillExchangerRecords(const std::vector<float>& sngIN, tExchangerRecords& r, int32_t& lngErr,
                          std::string& sErrMsg) {
    namespace in = slots::evap_in;
    auto In = [&](int slot) -> double { return basic::At(sngIN, slot); };
    // Judged before any record is filled: when the layout blocks, the tube, shell and baffle
    // records are still as the caller passed them.
    r.options_.dblLayoutAngle =
        Check_Geometry_Angle(In(in::kShellHtcMethod), In(in::kTubeLayout), "W0540", lngErr, sErrMsg);
    if (lngErr > 0) return false;
    FillRatingGeometry(sngIN, r.tube_, r.shell_, r.baffle_, r.pitch_, r.nozzles_, r.dp_);
    // Runs after the fill and adds the two pitches that FillRatingGeometry leaves out.
    Get_VHpitch(r.options_.dblLayoutAngle, In(in::kTubePitch), r.pitch_.dblPitchN, r.pitch_.dblPitchP, lngErr,
                sErrMsg);
    if (lngErr > 0) return false;
    // The check answers true when it blocks, hence the negation. It reads the tube length and dead
    // length that the fill above has stored.
    return !calc::CheckEffectiveTubeLength(r.tube_.dblLT, r.tube_.dblDL, lngErr, sErrMsg);
}

bool SettleFlowArrangement(const std::vector<float>& sngIN, tCalcOptions& options, int16_t& arrangement,
                           bool& counterCurrent, int32_t& lngErr, std::string& sErrMsg) {
    namespace in = slots::evap_in;
    arrangement = GetFlowArrangement(basic::At(sngIN, in::kBrinePasses), basic::At(sngIN, in::kRefPasses));
    // A negative arrangement means that the passes give none. The caller's arrangement then holds
    // that negative value, while options and counterCurrent are left unchanged.
    if (arrangement < 0) {
        calc::Block(lngErr, sErrMsg, "W5526", calc::kUnset, calc::kUnset, calc::kind::kNumber);
        return false;
    }
    options.iFlowArrangement = arrangement;
    // The direction setting alone does not decide this; the arrangement just found is needed as
    // well.
    counterCurrent = IsCounterCurrent(arrangement, basic::At(sngIN, in::kFlowDirection));
    return true;
}

void FillRatingOptions(const std::vector<float>& sngIN, tCalcOptions& options) {
    namespace in = slots::evap_in;
    auto In = [&](int slot) -> double { return basic::At(sngIN, slot); };
    // This is the raw input setting, not the counter-current answer that SettleFlowArrangement
    // works out from it.
    options.dblCounterCurrent = In(in::kFlowDirection);
    options.dblFlagALFAE = In(in::kShellHtcMethod);
    options.dblFlagDPE = In(in::kShellDpMethod);
    options.dblFlagALFAI = In(in::kTubeEvapHtcMethod);
    options.dblFlagDPI = In(in::kTubeTwoPhaseDpMethod);
    options.dblFlagALFAIgas = In(in::kTubeVapourHtcMethod);
    options.dblFlagDPIgas = In(in::kTubeVapourDpMethod);
    options.dblUTube = In(in::kUTube);
    options.dblExtSurfaceFlag = In(in::kExtSurfaceFlag);
    options.dblIntSurfaceFlag = In(in::kIntSurfaceFlag);
}

void ReadUserFluid(const std::vector<float>& sngIN, tRefPhysProps& fluid) {
    namespace in = slots::evap_in;
    fluid.dblCpLiq = basic::At(sngIN, in::kUserCp);
    fluid.dblLambdaLiq = basic::At(sngIN, in::kUserLambda);
    fluid.dblRhoLiq = basic::At(sngIN, in::kUserRho);
    // Stored as supplied, without the division by 1000 that library viscosities get.
    // CalculateRPP_MONOPHASE returns early for the user-defined fluid, so the values written here
    // stand.
    fluid.dblMuLiq = basic::At(sngIN, in::kUserMu);
    fluid.dblTFreeze = basic::At(sngIN, in::kUserTFreeze);
}

void WriteShellDpBlock(std::vector<float>& sngOUT, int shift, double method, const tShellPressureDrop& dp,
                       const tShellNozzles& nozzles) {
    namespace out = slots::evap_out;
    // The shift moves the whole block: with a shift of 2, slot 27 is written at 29. The output
    // array must already reach the last shifted slot.
    auto put = [&](int slot, double value) { basic::At(sngOUT, slot + shift) = basic::ToSingle(value); };
    // The method arrives as a floating-point number, so it is rounded to three decimals before the
    // test: 0.0004 still counts as 0, while 0.001 does not.
    const bool bellDelaware = basic::Round(method, 3) == 0;
    // Velocity, Reynolds number and its correction are kept apart for the two methods, the
    // Wills-Johnston values in the nested tDP record. The remaining entries come from the same
    // fields for both.
    put(out::kCrossVelocity, bellDelaware ? dp.dblVelCross : dp.tDP.dblVelWJ);
    put(out::kCrossRe, bellDelaware ? dp.dblRe : dp.tDP.dblReWJ);
    put(out::kNozzleInVelocity, nozzles.dblVelIn);
    put(out::kNozzleInRe, nozzles.dblReIn);
    put(out::kNozzleOutVelocity, nozzles.dblVelOut);
    put(out::kNozzleOutRe, nozzles.dblReOut);
    put(out::kNozzleInDp, dp.dblDPNozzleIn);
    put(out::kNozzleOutDp, dp.dblDPNozzleOut);
    put(out::kTurnsDp, dp.dblDPPassTurn);
    put(out::kBundleDp, dp.dblDPBundle);
    put(out::kReCorrection, bellDelaware ? dp.dblCorrREs : dp.tDP.dblCorrREc);
    put(out::kShellDpTotal, dp.dblDPTotal);
}

}  // namespace meridel
