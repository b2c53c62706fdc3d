#include "balances.h"

#include <array>
#include <cmath>
#include <limits>

#include "balance_domains.h"
#include "balance_table_ends.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "calc/balance_domains.h"
#include "calc/brine_balance.h"
#include "calc/brine_table_end.h"
#include "calc/fluid_selection.h"
#include "calc/log_mean.h"
#include "calc/shown_limit.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "declare.h"
#include "folquin/cond_rating_slots.h"
#include "property_query.h"
#include "ref_props.h"
#include "st_cond_outside.h"

namespace folquin {

namespace {

using calc::Fixed2;

using basic::At;
using basic::Checked;
using basic::Div;
using basic::ToSingle;
using calc::kUnset;

// Kinds of the warning items: a temperature difference, a velocity, a plain number.
using calc::kind::kDifference;
using calc::kind::kNumber;
using calc::kind::kVelocity;

// Refrigerant velocity limits of the inlet and outlet nozzles (m/s).
constexpr float kMaxInletVelocity = 35;
constexpr double kMaxOutletVelocity = 10;

// The positions of CheckVelocityInOut's inlet and outlet velocities among its arguments.
constexpr int16_t kVelocityInArg = 0, kVelocityOutArg = 1;

// No value: a balance end not yet computed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Relative closeness of two zone differences below which the effective mean is the first one.
constexpr double kEqualZoneDifferences = 0.001;

// Density and specific heat of a liquid secondary fluid at T.
void LiquidDensityAndCp(float T, int16_t iSide, float& rho, float& cp) {
    rho = ToSingle(GP(prop::RhoLiq, T, kNotGiven, 0, iSide));
    cp = ToSingle(GP(prop::CpLiq, T, kNotGiven, 0, iSide));
}

// Blocks with the code that names a terminal difference not above 0: W5004 when DT1 is not above
// 0, else W5005.
void BlockNotPositive(double DT1, double DT2, int32_t& lngErr, std::string& sErrMsg) {
    if (DT1 <= 0)
        calc::Block(lngErr, sErrMsg, "W5004", Fixed2(DT1), kUnset, kDifference);
    else
        calc::Block(lngErr, sErrMsg, "W5005", Fixed2(DT2), kUnset, kDifference);
}

// Blocks for terminal differences of opposite sign (BlockNotPositive).
bool BlockCrossedDifferences(double DT1, double DT2, int32_t& lngErr, std::string& sErrMsg) {
    if (!calc::OppositeSigns(DT1, DT2)) return false;
    BlockNotPositive(DT1, DT2, lngErr, sErrMsg);
    return true;
}

}  // namespace

void CalculateDT(bool counterCurrent, double Tdew, double Tu, double Tbub, double Ti, double& DT1,
                 double& DT2, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CalculateDT", lngErr, sErrMsg, [&] {
        DT1 = Checked(Tdew - (counterCurrent ? Tu : Ti));
        DT2 = Checked(Tbub - (counterCurrent ? Ti : Tu));
        BlockCrossedDifferences(DT1, DT2, lngErr, sErrMsg);
    });
}

double CalculateDTML(double DT1, double DT2, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0;
    calc::Guarded("CalculateDTML", lngErr, sErrMsg, [&] {
        if (DT1 > 0 && DT2 > 0) [[likely]] {
            result = calc::LogMean(DT1, DT2);
            return;
        }
        // The heat flows from the refrigerant at both ends: an end where the secondary fluid
        // reached the refrigerant, or crossed it, leaves no mean.
        if (!std::isfinite(DT1) || !std::isfinite(DT2)) basic::raise(basic::err::Overflow);
        BlockNotPositive(DT1, DT2, lngErr, sErrMsg);
    });
    return result;
}

double CalculateEMTD(double DT1, double DT2, double q1, double q2, int32_t& lngErr, std::string& sErrMsg) {
    double result = 0;
    calc::Guarded("CalculateEMTD", lngErr, sErrMsg, [&] {
        if (BlockCrossedDifferences(DT1, DT2, lngErr, sErrMsg)) return;
        // A zone without a difference: the harmonic mean tends to 0 while that zone carries a
        // duty, else to the other zone's difference.
        if (DT1 == 0) {
            result = q1 > 0 ? 0.0 : DT2;
        } else if (std::fabs(DT1 - DT2) / std::fabs(DT1) <= kEqualZoneDifferences) {
            result = DT1;
        } else if (DT2 == 0) {
            result = q2 > 0 ? 0.0 : DT1;
        } else {
            result = Div(1.0, (q1 / DT1 + q2 / DT2) * Div(1.0, q1 + q2));
        }
    });
    return result;
}

double CalculateFDTML(int32_t& lngErr, std::string& sErrMsg) {
    double F = 0;
    calc::Guarded("CalculateFDTML", lngErr, sErrMsg, [&] {
        const tPhysProps& r = gtRefProps;
        const double x = Div(r.hIn - r.hVapSat, r.hIn - r.hOut);
        F = Checked(1.5723 * x * x + 0.0665 * x + 0.9);
    });
    return F;
}

double GetQCmax(bool flag, double volumeFlow, double Ta, double Tb, double Tc, double Td, double Tprop,
                int32_t code, const tPhysProps& brine, int32_t& lngErr, std::string& sErrMsg) {
    double Qmax = 0;
    calc::Guarded("GetQCmax", lngErr, sErrMsg, [&] {
        double rho = brine.RhoLiqSat, cp = brine.CpLiqSat;
        if (code != kUserDefinedFluid) {
            rho = GP(prop::RhoLiq, Tprop, kNotGiven, 0, kTubeSide);
            cp = GP(prop::CpLiq, Tprop, kNotGiven, 0, kTubeSide);
        }
        const double C = Checked(rho * volumeFlow * cp);
        Qmax = Checked(C * (flag ? Tb - Tc : Ta - Td));
    });
    return Qmax;
}

double GetHeatCapacityRate(int16_t iSide, double volumeFlow, double T, const tPhysProps& brine) {
    if (brine.FluidCode == kUserDefinedFluid) return Checked(brine.CpLiqSat * brine.RhoLiqSat * volumeFlow);
    return Checked(GP(prop::RhoLiq, T, kNotGiven, 0, iSide) * GP(prop::CpLiq, T, kNotGiven, 0, iSide) *
                   volumeFlow);
}

bool CheckMaxCapacity(bool counterCurrent, double T, double T1, double T2, double Q, double C,
                      std::string& sErrMsg) {
    const double limit = Checked(C * (T - (counterCurrent ? T1 : T2)));
    // The search goes by the numbers; the item is written where the rule finds them apart.
    if (!(Q > limit)) return false;
    calc::WarnBeyond(true, sErrMsg, "W0039", Fixed2(Q), Fixed2(limit), kDifference);
    return true;
}

void AssignPhysPropBrine(int32_t code, const tPhysProps& brine, std::vector<float>& sngOUT, bool skip,
                         int32_t& lngErr, std::string& sErrMsg) {
    namespace out = tCondRatingSlots::out;
    calc::Guarded("AssignPhysPropBrine", lngErr, sErrMsg, [&] {
        // One block of properties at the mean temperature the block's rating state wrote.
        auto block = [&](int shift, bool withFreezingPoint) {
            auto put = [&](int slot, double value) { At(sngOUT, shift + slot) = ToSingle(value); };
            if (code == kUserDefinedFluid) {
                put(out::kBrineCp, brine.CpLiqSat);
                put(out::kBrineLambda, brine.KLiqSat);
                put(out::kBrineRho, brine.RhoLiqSat);
                put(out::kBrineMu, brine.MuLiqSat);
                if (withFreezingPoint) put(out::kBrineFreezing, brine.Tfreeze);
                return;
            }
            const double T = At(sngOUT, shift + out::kBrineMeanT);
            put(out::kBrineCp, GP(prop::CpLiq, T, kNotGiven, 0, kTubeSide));
            put(out::kBrineLambda, GP(prop::KLiq, T, kNotGiven, 0, kTubeSide));
            put(out::kBrineRho, GP(prop::RhoLiq, T, kNotGiven, 0, kTubeSide));
            put(out::kBrineMu, Viscosity(prop::MuLiq, T, kNotGiven, 0, kTubeSide));
            if (withFreezingPoint)
                put(out::kBrineFreezing, GP(prop::FreezingPoint, T, kNotGiven, 0, kTubeSide));
        };
        block(0, true);
        if (!skip) block(out::kFinalShift, false);
    });
}

CondenserEnds AssignPP_1(double Tdew, double superheat, double subcooling, int32_t& lngErr,
                         std::string& sErrMsg) {
    CondenserEnds e;
    calc::Guarded("AssignPP_1", lngErr, sErrMsg, [&] {
        const tPhysProps& r = gtRefProps;
        e.Tin = Checked(Tdew + superheat);
        e.P = r.Pin;
        e.hIn = r.hIn;
        e.Tbub = Checked(Tdew - (r.Tdew - r.Tbub));
        e.Tout = Checked(e.Tbub - subcooling);
        e.hOut = r.hOut;
    });
    return e;
}

void InitPropertyRecord(tPhysProps& record) {
    record.Tfreeze = kUnset;
    record.RhoLiqSat = kUnset;
    record.MuLiqSat = kUnset;
    record.KLiqSat = kUnset;
    record.CpLiqSat = kUnset;
}

void CheckVelocityInOut(double VELin, double VELout, const std::string& sWin, const std::string& sWout,
                        std::string& sErrMsg) {
    // Each item restates the velocity the result list shows: written with its Single's digits.
    const float in = ToSingle(VELin);
    if (in > kMaxInletVelocity)
        sErrMsg = calc::AddWarning(sErrMsg, sWin, calc::Restated2(in), kUnset, kVelocity);
    if (VELout > kMaxOutletVelocity)
        sErrMsg = calc::AddWarning(sErrMsg, sWout, calc::Restated2(ToSingle(VELout)), kUnset, kVelocity);
}

double BalanceBrineSide(int16_t iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi, float sngTu,
                        float sngMV, float sngQ, int16_t iSide, float& reached, int32_t& lngErr,
                        std::string& sErrMsg) {
    double result = 0;
    calc::Guarded("BalanceBrineSide", lngErr, sErrMsg, [&] {
        const bool userFluid = lngCode == kUserDefinedFluid;
        auto change = [&] { return Div(sngQ, Checked(sngMV * sngRO * sngCP)); };
        if (iCase == 1 || iCase == 2) {
            const float known = iCase == 1 ? sngTu : sngTi;
            reached = known;
            auto otherEnd = [&] { return Checked(iCase == 1 ? sngTu - change() : sngTi + change()); };
            if (userFluid) {
                result = otherEnd();
                return;
            }
            bool settled = false;
            result = calc::SettleBrineOtherEnd(
                known, [&](float T) { LiquidDensityAndCp(T, iSide, sngRO, sngCP); },
                [&] { return reached = static_cast<float>(otherEnd()); }, settled);
            if (!settled) sErrMsg = calc::AddWarning(sErrMsg, "W0032", kUnset, kUnset, kNumber);
        } else if (iCase == 3 || iCase == 4) {
            if (!userFluid) LiquidDensityAndCp((sngTi + sngTu) / 2, iSide, sngRO, sngCP);
            const float span = Checked(sngTu - sngTi);
            result =
                iCase == 3 ? Div(sngQ, Checked(span * sngRO * sngCP)) : Checked(sngMV * sngRO * sngCP * span);
        }
    });
    return result;
}

}  // namespace folquin

using namespace folquin;

double cSTCondOutside::BalanceBrineSide(int16_t& iCase, float& sngRO, float& sngCP, int32_t lngCode,
                                        float sngTi, float sngTu, float sngMV, float sngQ, int16_t& iSide,
                                        int32_t& lngErr, std::string& sErrMsg) {
    // A caller's inputs are judged before the balance asks or divides; the ratings' own balance
    // passes values they have judged.
    lngErr = 0;
    if (calc::BlockBrineBalanceOutsideDomains(iCase, lngCode == kUserDefinedFluid, sngRO, sngCP, sngMV, iSide,
                                              lngErr, sErrMsg) ||
        (iCase >= 1 && iCase <= 4 &&
         calc::BlockWithoutFluids(gSet.get(), {{iSide, lngCode, calc::brine_balance_arg::kCode}}, lngErr,
                                  sErrMsg)) ||
        calc::BlockEqualBrineEnds(iCase, false, sngTi, sngTu, lngErr, sErrMsg))
        return 0;
    float reached = kNaN;
    const double result = folquin::BalanceBrineSide(iCase, sngRO, sngCP, lngCode, sngTi, sngTu, sngMV, sngQ,
                                                    iSide, reached, lngErr, sErrMsg);
    if (calc::IsFluidLibraryFailure(lngErr)) [[unlikely]]
        calc::BlockBrineBalanceBeyondTable(iCase, sngTi, sngTu, reached, SecondaryFluidOn(iSide),
                                           kComputedEndCodes, lngErr, sErrMsg);
    return result;
}

void cSTCondOutside::BalanceBrineSideDesup(int16_t& JT, int16_t& JB, int16_t& JR, float& sngRO, float& sngCP,
                                           int32_t lngCode, float sngTi, float sngTu, float sngMV, float sngQ,
                                           float& sngRTi, float& sngRTu, float& sngRM, float& sngPin,
                                           float& sngX, float& sngY, float& sngZ, int16_t& iSideB,
                                           int16_t& iSideR, int32_t& lngErr, std::string& sErrMsg) {
    const bool userFluid = lngCode == kUserDefinedFluid;
    const DesupBalanceArgs args{JT,    JB,   JR,     userFluid, sngRO, sngCP,  sngTi, sngTu,
                                sngMV, sngQ, sngRTi, sngRTu,    sngRM, iSideB, iSideR};
    // The last secondary-fluid end the balance computed, named where the library refused the fluid.
    float reached = kNaN;
    calc::Guarded("BalanceBrineSideDesup", lngErr, sErrMsg, [&] {
        sngX = sngY = sngZ = kUnset;
        // The sides the cases ask need a fluid selected: the secondary fluid's properties (JT 1, JB 2 to
        // 4), the gas's enthalpies (JT 2, JR 2 to 4).
        const bool asksBrine = JT == 1 || (JB >= 2 && JB <= 4);
        const bool asksGas = JT == 2 || (JR >= 2 && JR <= 4);
        if (BlockDesupBalanceOutsideDomains(args, lngErr, sErrMsg) ||
            (asksBrine && calc::BlockWithoutFluids(gSet.get(), {{iSideB, lngCode, desup_balance_arg::kCode}},
                                                   lngErr, sErrMsg)) ||
            (asksGas && calc::BlockWithoutFluid(gSet.get(), iSideR, lngErr, sErrMsg)))
            return;
        auto brineAt = [&](float T) { LiquidDensityAndCp(T, iSideB, sngRO, sngCP); };
        // Enthalpy of the gas at T and the inlet pressure.
        auto h = [&](double T) { return GP(prop::HVap, T, sngPin, 1, iSideR); };
        // The typed gas ends a case asks, judged as vapour before their enthalpies are asked.
        const calc::TypedEnd gasInlet{sngRTi, desup_balance_arg::kGasInletT},
            gasOutlet{sngRTu, desup_balance_arg::kGasOutletT};
        auto gasNotHeld = [&](std::initializer_list<calc::TypedEnd> typed) {
            return BlockDesupGasNotHeld(sngPin, typed, iSideR, lngErr, sErrMsg);
        };

        float Q = sngQ;
        if (JT == 1) {
            if (!userFluid) brineAt((sngTi + sngTu) / 2);
            Q = Checked(sngMV * sngRO * sngCP * (sngTu - sngTi));
            sngX = Q;
        } else if (JT == 2) {
            if (gasNotHeld({gasInlet, gasOutlet})) return;
            Q = ToSingle((h(sngRTi) - h(sngRTu)) * sngRM);
            sngX = Q;
        }

        auto change = [&] { return Div(Q, Checked(sngMV * sngRO * sngCP)); };
        if (JB == 2) {
            if (!userFluid) brineAt((sngTi + sngTu) / 2);
            sngY = Div(Q, Checked((sngTu - sngTi) * sngRO * sngCP));
        } else if (JB == 3 || JB == 4) {
            const float known = JB == 3 ? sngTu : sngTi;
            auto otherEnd = [&] { return Checked(JB == 3 ? sngTu - change() : sngTi + change()); };
            if (userFluid) {
                sngY = otherEnd();
            } else {
                bool settled = false;
                sngY = calc::SettleBrineOtherEnd(
                    known, brineAt, [&] { return reached = static_cast<float>(otherEnd()); }, settled);
                if (!settled) sErrMsg = calc::AddWarning(sErrMsg, "W0040", kUnset, kUnset, kNumber);
            }
        }

        // A gas enthalpy the balance gives below the saturated vapour's is no gas state: the
        // library holds none there.  Asked only of an enthalpy below the given end's, which is gas.
        // The item names the end found: W5600 the inlet, W5610 the outlet.
        auto blockBelowSaturatedVapour = [&](double hGiven, double hFound, const char* item) {
            if (hFound >= hGiven || hFound >= GP(prop::HVap, kNotGiven, sngPin, 1, iSideR)) return false;
            calc::Block(lngErr, sErrMsg, item, kUnset, kUnset, kNumber);
            return true;
        };
        if (JT != 2 && ((JR == 2 && gasNotHeld({gasOutlet})) || (JR == 3 && gasNotHeld({gasInlet})) ||
                        (JR == 4 && gasNotHeld({gasInlet, gasOutlet}))))
            return;
        if (JR == 2) {
            const double hOut = h(sngRTu);
            const double hIn = Checked(Div(double{Q}, double{sngRM}) + hOut);
            if (blockBelowSaturatedVapour(hOut, hIn, "W5600")) return;
            const double Tin =
                CalculateTfromHandP(sngPin, hIn, hOut, kUnset, sngRTu, iSideR, lngErr, sErrMsg);
            if (calc::IsFluidLibraryFailure(lngErr) &&
                BlockGasInletBeyondTable(sngPin, sngRTu, hIn, iSideR, lngErr, sErrMsg))
                return;
            sngZ = ToSingle(Tin);
        } else if (JR == 3) {
            const double hIn = h(sngRTi);
            const double hOut = Checked(hIn - Div(double{Q}, double{sngRM}));
            if (blockBelowSaturatedVapour(hIn, hOut, "W5610")) return;
            sngZ = ToSingle(CalculateTfromHandP(sngPin, hIn, hOut, sngRTi, kUnset, iSideR, lngErr, sErrMsg));
        } else if (JR == 4) {
            sngZ = ToSingle(Div(double{Q}, h(sngRTi) - h(sngRTu)));
        }
    });
    if (calc::IsFluidLibraryFailure(lngErr)) [[unlikely]]
        BlockDesupBalanceBeyondTables(args, reached, lngErr, sErrMsg);
}

void cSTCondOutside::CalculateDT(bool& boCounterCurrent, double& rTdew, double& wTu, double& rTbub,
                                 double& wTi, double& DT1, double& DT2, int32_t& lngErr,
                                 std::string& sErrMsg) {
    folquin::CalculateDT(boCounterCurrent, rTdew, wTu, rTbub, wTi, DT1, DT2, lngErr, sErrMsg);
}

double cSTCondOutside::CalculateDTML(double& DT1, double& DT2, int32_t& lngErr, std::string& sErrMsg) {
    return folquin::CalculateDTML(DT1, DT2, lngErr, sErrMsg);
}

void cSTCondOutside::CheckVelocityInOut(double& VELin, double& VELout, std::string& sWin, std::string& sWout,
                                        int32_t& lngErr, std::string& sErrMsg) {
    // A nozzle's velocity is a speed, not below 0, which the items restate as a Single.
    static constexpr calc::SlotDomain kDomains[] = {
        {kVelocityInArg, 0, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed, kVelocity},
        {kVelocityOutArg, 0, calc::kNoUpperEnd, calc::End::Closed, calc::End::Closed, kVelocity}};
    if (calc::BlockOutsideDomainsAsGiven(kDomains, std::array{VELin, VELout}, lngErr, sErrMsg)) return;
    calc::Guarded("CheckVelocityInOut", lngErr, sErrMsg,
                  [&] { folquin::CheckVelocityInOut(VELin, VELout, sWin, sWout, sErrMsg); });
}
