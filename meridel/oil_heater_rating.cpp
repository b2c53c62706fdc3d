// Set-up, shell side, tube side and results of the oil-heater ratings.
#include "oil_heater_rating.h"

#include <cmath>

#include "alfae.h"
#include "alfai_condensation.h"
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/effectiveness.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/status.h"
#include "declare.h"
#include "dp_shell.h"
#include "evap_rating.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "input_domains.h"
#include "iteration_aids.h"
#include "meridel/hp_rating_slots.h"
#include "property_query.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
namespace in = slots::oilh_in;
namespace cv = slots::hp_cv;
namespace out = slots::oilh_out;

using calc::kUserFluid;
constexpr int32_t kSteam = 46;
using calc::kind::kNumber;
constexpr int16_t kShellSide = 1, kTubeSide = 2;
// The maximum operating pressure handed to the steam record (Pa).
constexpr double kPmax = 100000;
// 2 pi as the wall resistance takes it.
constexpr double kTwoPi = 6.2831852;
// The capacity rate of condensing steam: 1E35 as a Single, widened.
constexpr double kSteamCapacityRate = static_cast<double>(1e35f);
// A capacity-rate ratio below this counts as 0 (one fluid changes phase).
constexpr double kNoRatio = 0.00001;

}  // namespace

void OilHeaterEngine::Run() {
    calc::Guarded(ntu_ ? "MakeOilHeaterRating_NTU" : "MakeOilHeaterRating", lngErr, sErrMsg, [&] {
        // The tolerances of the effectiveness passes lie beyond the evaporator's inputs: a caller
        // without them fails before any result is preset.
        if (ntu_) {
            tolShell_ = In(in::kShellOutletTolerance);
            tolTube_ = In(in::kTubeOutletTolerance);
        }
        FillSingleArray(out_, calc::kUnset);
        InitPropertyRecord(oil_);
        if (!SetUp() || !TubeProperties() || !Checks()) return;
        if (ntu_) {
            if (!Effectiveness()) return;
        } else {
            if (!TemperatureDifference(Tso_, Tto_)) return;
            const double Tsm = (Tsi_ + Tso_) / 2, Ttm = (Tti_ + Tto_) / 2;
            Out(out::kOilMeanT, Tsm);
            if (!ShellSide(Tsm, (Tsm + Ttm) / 2)) return;
            if (!TubeSide(cmtd_ / 10)) return;
            OverallCoefficient();
            Twall_ = Ttm - Div(cmtd_ * U_, alfaI_);
            Out(out::kWallT, Twall_);
        }
        if (!PressureDrop(Tso_, Tto_)) return;
        WriteResults();
        CopyInputToOutput(true, in_, out_);
        Out(out::kTubeDpFactor, In(in::kTubeDpFactor));
        if (!ntu_) WriteDump();
    });
}

bool OilHeaterEngine::SetUp() {
    oilCode_ = basic::CLng(In(in::kOilCode));
    tubeCode_ = basic::CLng(In(in::kTubeFluidCode));
    const float concentration = At(in_, in::kBrineConcentration);
    oil_.lngCode = oilCode_;
    if (oilCode_ == kUserFluid) ReadUserFluid(in_, oil_);
    Tsi_ = In(in::kOilInletT);
    Tso_ = In(in::kOilOutletT);
    gboUseFluidLib = IsFluidOutsideList(At(in_, in::kPolynomialSwitch), tubeCode_);
    steam_ = tubeCode_ == kSteam;
    if (steam_) {
        Tti_ = Tto_ = In(in::kSteamT);
    } else {
        Tti_ = In(in::kTubeInletT);
        Tto_ = In(in::kTubeOutletT);
    }
    gdblReuseSwitch = In(in::kReuseProperties);
    // A fluid selected on each side, the oil around the tubes, the steam or fluid in them; then every
    // slot within its domain, before the library is asked.
    if (calc::BlockWithoutFluids(
            gSet.get(), {{kShellSide, oilCode_, in::kOilCode}, {kTubeSide, tubeCode_, in::kTubeFluidCode}},
            lngErr, sErrMsg) ||
        BlockOilHeaterOutsideDomains(in_, lngErr, sErrMsg))
        return false;
    if (ntu_) {
        // The effectiveness rating names the tube fluid of the module's record on every call; a
        // record renamed so is no longer the one its filler computed.
        if (gtRefPhysProps.lngCode != tubeCode_) NoteRefPhysPropsFill(RefPropsFiller::None, tubeCode_, {});
        gtRefPhysProps.lngCode = tubeCode_;
        if (tubeCode_ == kUserFluid) FillUserTubeFluid();
    }

    FillRatingOptions(in_, options_);
    if (!FillExchangerRecords(in_, *this, lngErr, sErrMsg)) return false;
    tubeInputs_.dblFlow = In(in::kTubeFlow);
    tubeInputs_.dblPasses = In(in::kRefPasses);
    tubeInputs_.dblBendRatio = Div(In(in::kDBaffle) / 4, In(in::kDEtip));
    tubeInputs_.dblSRatio = In(in::kRefNozzleAreaRatio);
    tubeInputs_.dblTubePitch = In(in::kTubePitch);
    tubeInputs_.dblFFenhI = In(in::kTubeFrictionCF);
    tubeInputs_.dblKBend = In(in::kKBend);
    tubeInputs_.dblDpFactor = In(in::kTubeDpFactor);
    tubeInputs_.dblInletNozzle = In(in::kRefInletDiameter);
    tubeInputs_.dblOutletNozzle = In(in::kRefOutletDiameter);
    areaRatio_ = Div(tube_.dblSintM, tube_.dblSextM);

    Out(1, In(in::kOilCode));
    At(out_, 2) = Checked(concentration);
    Out(3, In(in::kTubeFluidCode));
    Out(4, In(in::kDuty));
    Out(5, In(in::kOilFlow));
    Out(6, Tsi_);
    A_ = calc::CalculateExchangeArea(shell_.dblNT, tube_, tube_.dblSintM);
    Out(out::kArea, A_);
    Out(8, Tso_);
    Out(out::kTubeFlow, In(in::kTubeFlow));
    Out(out::kTubeInletP, In(in::kTubeInletP));
    Out(out::kTubeInletT, Tti_);
    Out(12, In(in::kOilFouling));
    if (!steam_) Out(out::kTubeOutletT, Tto_);
    Out(out::kEcho16, In(in::kEcho16));

    CheckTubeCount(shell_.dblNT, pitch_, lngErr, sErrMsg);
    if (!Ok()) return false;
    if (!SettleFlowArrangement(in_, options_, arrangement_, cc_, lngErr, sErrMsg)) return false;
    return true;
}

void OilHeaterEngine::FillUserTubeFluid() {
    const double cp = In(in::kUserTubeCp), k = In(in::kUserTubeLambda), rho = In(in::kUserTubeRho);
    const double mu = In(in::kUserTubeMu), Tfreeze = In(in::kUserTubeTFreeze);
    tRefPhysProps& r = gtRefPhysProps;
    r.lngCode = kUserFluid;
    r.dblRhoVap = r.dblRhoLiq = rho;
    r.dblMuVap = r.dblMuLiq = mu;
    r.dblCpVap = r.dblCpLiq = cp;
    r.dblLambdaVap = r.dblLambdaLiq = k;
    r.dblTFreeze = Tfreeze;
    NoteRefPhysPropsFill(RefPropsFiller::UserFluid, kUserFluid, {cp, k, rho, mu, Tfreeze});
}

bool OilHeaterEngine::TubeProperties() {
    // A record to reuse must be the one these inputs would give; any other is computed again.
    const bool mayReuse = Round(gdblReuseSwitch, 3) > 0;
    tRefPhysProps& r = gtRefPhysProps;
    if (steam_) {
        if (!mayReuse ||
            !RefPhysPropsFrom(RefPropsFiller::Condensing, tubeCode_, {Tti_, 0, 0, kPmax, 0, 0, 1})) {
            r.lngCode = tubeCode_;
            CalculateRPP_CO(Tti_, 0, 0, kPmax, 0, 0, r, lngErr, sErrMsg, 1);
            if (!Ok()) return false;
        }
    } else if (ntu_) {
        // The single-phase tube fluid is worked out in every effectiveness pass.
    } else if (tubeCode_ == kUserFluid) {
        if (!mayReuse ||
            !RefPhysPropsFrom(RefPropsFiller::UserFluid, kUserFluid,
                              {In(in::kUserTubeCp), In(in::kUserTubeLambda), In(in::kUserTubeRho),
                               In(in::kUserTubeMu), In(in::kUserTubeTFreeze)}))
            FillUserTubeFluid();
    } else if (!mayReuse ||
               !RefPhysPropsFrom(RefPropsFiller::SinglePhase, tubeCode_, {Tti_, Tto_, double(kTubeSide)})) {
        r.lngCode = tubeCode_;
        CalculateRPP_MONOPHASE(Tti_, Tto_, r, lngErr, sErrMsg, kTubeSide);
        if (!Ok()) return false;
    }
    tubeProps_ = r;
    return true;
}

bool OilHeaterEngine::Checks() {
    // The oil-heater data sheet gives the fouling as a percentage allowance on the overall
    // coefficient, and so do its limits.
    CheckFoulingFactor(In(in::kOilFouling), Cv(cv::kFoulingMin), Cv(cv::kFoulingMax), lngErr, sErrMsg, true);
    if (!Ok()) return false;
    foulingExcess_ = std::fmax(In(in::kOilFouling) - Cv(cv::kFoulingMin), 0.0);
    CheckUpperLimit(At(in_, in::kOilFlow), Cv(cv::kWaterFlowMax), lngErr, sErrMsg);
    if (!Ok()) return false;
    finned_ = Round(tube_.tOuter.dblFinHeight, 3) != 0;
    if (!PrepareShellHtcGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                 sErrMsg))
        return false;
    Rwall_ = Div(basic::Log(Div(tube_.tOuter.dblDTip, tube_.tInner.dblDTip)) * tube_.dblSextM,
                 tube_.dblConductivity * kTwoPi);
    return true;
}

bool OilHeaterEngine::TemperatureDifference(double Tso, double Tto) {
    double dt1 = cc_ ? Tti_ - Tso : Tti_ - Tsi_, dt2 = cc_ ? Tto - Tsi_ : Tto - Tso;
    lmtd_ = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    F_ = calc::Get_TFactor(arrangement_, Tsi_, Tso, Tti_, Tto, lngErr, sErrMsg);
    if (!Ok()) return false;
    cmtd_ = Checked(F_ * lmtd_);
    return true;
}

bool OilHeaterEngine::ShellSide(double Tsm, double Twall) {
    tBellDelawareFactors factors;
    alfaE_ = Get_ALFAE(In(in::kShellHtcMethod), In(in::kOilFlow), oilCode_, oil_, Tsm, Twall, 1.0,
                       In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_, pitch_, shell_, baffle_,
                       factors, lngErr, sErrMsg);
    return Ok();
}

bool OilHeaterEngine::TubeSide(double filmDT) {
    if (steam_) {
        Calculate_DPSatCond_Tube(tubeInputs_, tubeProps_, tube_, shell_, options_, tubeRes_, lngErr, sErrMsg);
        if (!Ok()) return false;
        alfaI_ =
            Calculate_ALFAIcon(At(tubeRes_, steamtube::kMassFlux), 1.0, 0.0, calc::kUnset,
                               Cv(cv::kQualityIntervals), calc::kUnset, filmDT, tube_.dblSintM, tube_.tInner,
                               options_, tubeProps_, At(tubeRes_, steamtube::kCondLength), lngErr, sErrMsg);
        if (!Ok()) return false;
    } else {
        Calculate_HTC_DP_1PhTube(tubeInputs_, tubeProps_, tube_, shell_, options_, tubeRes_, lngErr, sErrMsg);
        if (!Ok()) return false;
        alfaI_ = At(tubeRes_, fluidtube::kAlfaI);
    }
    G_ = At(tubeRes_, steamtube::kMassFlux);
    return true;
}

void OilHeaterEngine::OverallCoefficient() {
    const double outer = Div(1.0, Div(1.0, alfaE_) + Rwall_);
    U_ = Div(1.0, Div(areaRatio_, outer) + Div(1.0, alfaI_));
    U_ = Div(U_, foulingExcess_ / 100 + 1);
    U_ = Checked(U_ * In(in::kCapacityFactor));
}

bool OilHeaterEngine::Effectiveness() {
    const bool counterFlow = basic::CInt(Round(In(in::kFlowDirection), 2)) != 0;
    bool shellSettled = false, tubeSettled = false, lastMissed = false;
    int pass = 0;
    for (;;) {
        ++pass;
        const double Tsm = (Tsi_ + Tso_) / 2, Ttm = (Tti_ + Tto_) / 2;
        Out(out::kOilMeanT, Tsm);
        CalculateRPP_MONOPHASE(Tsi_, Tso_, oil_, lngErr, sErrMsg, kShellSide);
        if (!Ok()) return false;
        if (!steam_ && tubeCode_ != kUserFluid) {
            gtRefPhysProps.lngCode = tubeCode_;
            CalculateRPP_MONOPHASE(Tti_, Tto_, gtRefPhysProps, lngErr, sErrMsg, kTubeSide);
            if (!Ok()) return false;
        }
        tubeProps_ = gtRefPhysProps;

        Cs_ = Checked(oil_.dblRhoLiq * In(in::kOilFlow) * oil_.dblCpLiq);
        Ct_ = steam_ ? kSteamCapacityRate
                     : Checked(tubeProps_.dblRhoLiq * tubeInputs_.dblFlow * tubeProps_.dblCpLiq);
        Cmin_ = Ct_ < Cs_ ? Ct_ : Cs_;
        Cmax_ = Ct_ > Cs_ ? Ct_ : Cs_;
        Cr_ = Div(Cmin_, Cmax_);
        if (Cr_ < kNoRatio) Cr_ = 0;
        const double Qmax = Checked(std::fabs(Tsi_ - Tti_) * Cmin_);

        // The first pass starts from the mean of the two fluids; later ones from the last wall.
        const bool first = pass == 1;
        if (!ShellSide(Tsm, first ? (Tsm + Ttm) / 2 : Twall_)) return false;
        if (!TemperatureDifference(Tso_, Tto_)) return false;
        if (!TubeSide(first ? cmtd_ / 10 : Ttm - Twall_)) return false;
        OverallCoefficient();
        const double drop = Div(cmtd_ * U_, alfaI_);
        Twall_ = Ttm > Tsm ? Ttm - drop : Ttm + drop;
        Out(out::kWallT, Twall_);

        NTU_ = Div(U_ * A_, Cmin_);
        eps_ = calc::Get_ThermalEfficiency(Cr_, NTU_, arrangement_, counterFlow, sErrMsg, lngErr);
        if (!Ok()) return false;
        Q_ = Checked(Qmax * eps_);
        double TsoNew = 0, TtoNew = 0;
        if (Tsi_ > Tti_) {
            TsoNew = Tsi_ - Div(Q_, Cs_);
            TtoNew = Tti_ + Div(Q_, Ct_);
        } else {
            TsoNew = Tsi_ + Div(Q_, Cs_);
            TtoNew = Tti_ - Div(Q_, Ct_);
        }
        // Condensing steam: the flow that carries the duty.
        if (steam_) tubeInputs_.dblFlow = Div(Q_, gtRefPhysProps.dblDH);

        const bool shellNow = std::fabs(Tso_ - TsoNew) < tolShell_,
                   tubeNow = std::fabs(Tto_ - TtoNew) < tolTube_;
        lastMissed = !shellNow || !tubeNow;
        shellSettled = shellSettled || shellNow;
        tubeSettled = tubeSettled || tubeNow;
        if (shellSettled && tubeSettled) break;
        Tso_ = TsoNew;
        Tto_ = TtoNew;
        if (pass >= kMaxPasses) break;
    }
    if (pass >= kMaxPasses) sErrMsg = calc::AddWarning(sErrMsg, "W0580", calc::kUnset, calc::kUnset, kNumber);
    // A temperature settled in an earlier pass may have moved again in the last one.
    if (lastMissed) sErrMsg = calc::AddWarning(sErrMsg, "W0581", calc::kUnset, calc::kUnset, kNumber);
    return true;
}

bool OilHeaterEngine::PressureDrop(double Tso, double Tto) {
    // The pressure drop sees the whole pass lane, and the Bell-Delaware layouts only.
    if (!PrepareShellDpGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                sErrMsg))
        return false;
    calc::CheckTFactor(2, arrangement_, Tsi_, Tso, Tti_, Tto, lngErr, sErrMsg);
    if (!Ok()) return false;
    Get_DPSHELL(In(in::kShellDpMethod), In(in::kOilFlow), oilCode_, oil_, OutValue(out::kOilMeanT),
                OutValue(out::kWallT), 1.0, In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_,
                pitch_, shell_, baffle_, nozzles_, dp_, lngErr, sErrMsg);
    return Ok();
}

void OilHeaterEngine::WriteResults() {
    WriteShellDpBlock(out_, 0, In(in::kShellDpMethod), dp_, nozzles_);
    Out(out::kLMTD, lmtd_);
    Out(out::kEffectiveDT, cmtd_);
    Out(out::kF, F_);

    const auto z = [&](int element) { return At(tubeRes_, element); };
    if (steam_) {
        namespace s = steamtube;
        const auto dpsh = [&](int item) { return z(s::kDp1phParts + item - 1); };
        const auto dp2ph = [&](int item) { return z(s::kDp2phParts + item - 1); };
        Out(39, z(s::kDp1ph));
        Out(40, dpsh(1));
        Out(41, dpsh(2));
        Out(42, dpsh(3));
        Out(43, dpsh(6));
        Out(44, dpsh(5));
        Out(45, z(s::kDp2ph));
        Out(46, dp2ph(6) + dp2ph(7) + dp2ph(8) + dp2ph(9) + dp2ph(12));
        Out(47, dp2ph(10));
        Out(48, dp2ph(11));
        Out(49, dp2ph(1));
        Out(50, dp2ph(2));
        Out(51, dp2ph(3));
        Out(out::kTubeDpTotal, z(s::kDp1ph) + z(s::kDp2ph));
    } else {
        namespace f = fluidtube;
        Out(39, z(f::kDpBends));
        Out(40, z(f::kDpFriction));
        Out(41, z(f::kDpTubeExits));
        Out(42, z(f::kDpInletNozzle));
        Out(43, z(f::kInletNozzle + 1));
        Out(44, z(f::kInletNozzle + 2));
        Out(48, z(f::kDpTubeEntries));
        Out(49, z(f::kDpOutletNozzle));
        Out(50, z(f::kOutletNozzle + 1));
        Out(51, z(f::kOutletNozzle + 2));
        Out(out::kTubeDpTotal, z(f::kDpTotal));
    }

    Out(out::kAlfaE, alfaE_);
    Out(out::kAlfaI, alfaI_);
    Out(out::kU, U_);
    const double Qreq = In(in::kDuty);
    if (ntu_) {
        Out(out::kRequiredArea, Q_);
        Out(out::kMargin, Div((Q_ - Qreq) * 100, Qreq));
    } else {
        const double required = Div(Div(Qreq, cmtd_), U_);
        Out(out::kRequiredArea, required);
        Out(out::kMargin, Div((A_ - required) * 100, required));
    }
    Out(out::kOilCp, oil_.dblCpLiq);
    Out(out::kOilLambda, oil_.dblLambdaLiq);
    Out(out::kOilRho, oil_.dblRhoLiq);
    Out(out::kOilMu, oil_.dblMuLiq);
    Out(out::kOilTFreeze, oil_.dblTFreeze);
    Out(out::kTubeMassFlux, G_);

    const tRefPhysProps& t = tubeProps_;
    if (steam_) {
        Out(out::kTubeMassFlow, ntu_ ? tubeInputs_.dblFlow : In(in::kTubeFlow));
        // Latent heat, the saturated vapour's and (one slot on) the saturated liquid's properties.
        const double vapour[] = {t.dblDH, t.dblCpDew, t.dblLambdaDew, t.dblRhoDew, t.dblMuDew};
        const double liquid[] = {t.dblCpBub, t.dblLambdaBub, t.dblRhoBub, t.dblMuBub, t.dblSigmaBub};
        for (int i = 0; i < 5; ++i) {
            Out(out::kLatentHeat + i, vapour[i]);
            Out(out::kSteamLiquidCp + i, liquid[i]);
        }
        Out(out::kSteamVelocity, Div(G_, t.dblRhoDew));
    } else {
        Out(out::kTubeMassFlow, At(tubeRes_, fluidtube::kMassFlow));
        Out(out::kTubeCp, LiquidOrVapour(t.dblCpLiq, t.dblCpVap));
        Out(out::kTubeLambda, LiquidOrVapour(t.dblLambdaLiq, t.dblLambdaVap));
        Out(out::kTubeRho, LiquidOrVapour(t.dblRhoLiq, t.dblRhoVap));
        Out(out::kTubeMu, LiquidOrVapour(t.dblMuLiq, t.dblMuVap));
        Out(out::kTubeTFreeze, t.dblTFreeze);
        if (ntu_) Out(out::kSteamVelocity, Div(G_, OutValue(out::kTubeRho)));
    }

    if (ntu_) {
        Out(out::kNTUShellOutletT, Tso_);
        Out(out::kNTUTubeOutletT, Tto_);
        Out(out::kNTUEffectiveness, eps_);
        Out(out::kNTU, NTU_);
        Out(out::kNTUCmin, Cmin_);
        Out(out::kNTUCmax, Cmax_);
        Out(out::kNTUCr, Cr_);
    }
}

}  // namespace meridel

using namespace meridel;

void cSTEvapInside::MakeOilHeaterRating(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT, int32_t& lngErr,
                                        std::string& sErrMsg) {
    OilHeaterEngine(*this, OilHeaterMethod::SurfaceMargin, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg)
        .Run();
}

void cSTEvapInside::MakeOilHeaterRating_NTU(Floats& sngIN, Floats& sngCheckValue, Floats& sngOUT,
                                            int32_t& lngErr, std::string& sErrMsg) {
    OilHeaterEngine(*this, OilHeaterMethod::Effectiveness, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg)
        .Run();
}
