// Set-up and cycles of the in-tube condenser ratings.
#include "cond_rating.h"

#include <cmath>
#include <optional>

#include "alfae.h"
#include "alfai_condensation.h"
#include "balances.h"
#include "basic/checked.h"
#include "basic/format.h"
#include "basic/rounding.h"
#include "calc/fluid_selection.h"
#include "calc/geometry.h"
#include "calc/lmtd_correction.h"
#include "calc/refrigerant_signs.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "calc/temperature_inversion.h"
#include "declare.h"
#include "geometry_utils.h"
#include "input_checks.h"
#include "input_domains.h"
#include "iteration_aids.h"
#include "meridel/hp_rating_slots.h"
#include "outlet_bisection.h"
#include "property_query.h"
#include "rating_geometry.h"
#include "result_checks.h"
#include "shell_geometry.h"
#include "signed_slots.h"
#include "st_evap_inside.h"

namespace meridel {

namespace {

using basic::At;
using basic::Checked;
using basic::Div;
using basic::Round;
namespace in = slots::hp_in;
namespace cv = slots::hp_cv;
namespace out = slots::hp_out;
namespace zone = hpzone;

using calc::kUserFluid;
using calc::kind::kDifference;
using calc::kind::kNumber;
using calc::kind::kTemperature;
// The maximum operating pressure handed to the condensing record (Pa).
constexpr double kPmax = 100000;
// Fluid sides of the library: the water around the tubes, the refrigerant in them.
constexpr int16_t kShellSide = 1, kTubeSide = 2;
// 2 pi as the wall resistance takes it.
constexpr double kTwoPi = 6.2831852;
// Blocks: the secondary fluid taken beyond its tables by the model's own balance, and the
// dew-temperature search taken beyond the refrigerant's.
constexpr const char* kBrineBeyondTables = "W5585";
constexpr const char* kSearchBeyondTables = "W5586";
// Block: the search's refrigerant temperature meets the water's at one end of the exchanger.
constexpr const char* kSearchMeetsWater = "W5587";
// Block: no secondary-fluid outlet balances, the capacity jumping where the dry zone is left out.
constexpr const char* kWaterOutletAtDrySwitch = "W5617";
// The block of an outlet iteration whose halving closed on the jump at the laminar-turbulent switch
// of a phase flowing alone in the two-phase drop's friction steps (the DX outlet's item alike).
constexpr const char* kWaterOutletAtFrictionSwitch = "W5613";
// A latest bracket of the search this narrow (K) that closes on the dry zone's switch holds the
// capacity's jump there.
constexpr double kSwitchBracket = 0.01;

// High-pressure refrigerants, which the heat-pump rating reports with W0045.
bool IsHighPressure(int32_t code) {
    return code == 145 || code == 1005 || code == 5131 || code == 5143 || code == 5145;
}

}  // namespace

void CondRatingEngine::Run() {
    calc::Guarded(current_ ? "MakeCondRatingNEW" : "MakeCondRating", lngErr, sErrMsg, [&] {
        FillSingleArray(out_, calc::kUnset);
        InitPropertyRecord(water_);
        if (!SetUp()) return;
        if (!Cycles()) return;
        if (!PressureDrops()) return;
        CopyInputToOutput(false, in_, out_);
        if (keptStatus_ > 0 && lngErr <= 0) lngErr = keptStatus_;
    });
}

bool CondRatingEngine::SetUp() {
    waterCode_ = basic::CLng(In(in::kWaterCode));
    const float concentration = At(in_, in::kBrineConcentration);
    if (waterCode_ == kUserFluid) ReadUserFluid(in_, water_);
    const int32_t refCode = basic::CLng(In(in::kRefrigerantCode));
    if (current_ && IsHighPressure(refCode))
        sErrMsg = calc::AddWarning(sErrMsg, "W0045", calc::kUnset, calc::kUnset, kNumber);

    Qreq_ = In(in::kCapacity);
    Twi_ = In(in::kWaterInletT);
    Two_ = In(in::kWaterOutletT);
    gboUseFluidLib = IsFluidOutsideList(At(in_, in::kPolynomialSwitch), refCode);
    const double Tdew = In(in::kTdewCond), enteredSuperheat = In(in::kInletSuperheat),
                 subc = In(in::kCondSubcooling);
    // The signs of the superheat and the subcooling block before the record asks the library for
    // the vapour and the liquid, states it holds of neither beyond the saturation line.
    if (calc::BlockNegativeSigns(kHeatPumpSignedSlots, in_, lngErr, sErrMsg)) return false;
    // Then a fluid selected on each side: the refrigerant in the tubes, the water around them.
    if (calc::BlockWithoutFluids(
            gSet.get(),
            {{kTubeSide, refCode, in::kRefrigerantCode}, {kShellSide, waterCode_, in::kWaterCode}}, lngErr,
            sErrMsg))
        return false;
    // Then every other slot within its domain, before the record asks the library.
    if (BlockHeatPumpOutsideDomains(in_, lngErr, sErrMsg)) return false;
    // Every cycle takes the superheat entered, a zero of either sign as 0 K.
    const double superheat = enteredSuperheat + 0.0;
    gdblReuseSwitch = In(in::kReuseProperties);
    laterCase_ = gdblReuseSwitch < 0 ? int16_t{1} : basic::CInt(In(in::kPropertyCase));

    // A record to reuse must be the one these inputs would give; any other is computed again.
    const bool reuse =
        Round(gdblReuseSwitch, 3) > 0 &&
        RefPhysPropsFrom(RefPropsFiller::Condensing, refCode, {Tdew, superheat, subc, kPmax, 0, 0, 1});
    if (!reuse) {
        gtRefPhysProps.lngCode = refCode;
        // The dew temperature's window blocks before the record asks for a saturation state, which
        // the library does not hold near the critical point.
        CalculateRPP_CO(Tdew, superheat, subc, kPmax, 0, 0, gtRefPhysProps, lngErr, sErrMsg, 1,
                        [&] { return !CondDewOutsideWindow(Tdew, cv_, lngErr, sErrMsg); });
        if (!Ok()) {
            // A refused record names the dew or the subcooling beyond the refrigerant's tables.
            if (calc::IsFluidLibraryFailure(lngErr))
                BlockCondensingRecordBeyondTables(Tdew, subc, in::kCondSubcooling, lngErr, sErrMsg);
            return false;
        }
    }
    refProps_ = gtRefPhysProps;
    state_.dblTdew = Tdew;
    state_.dblDTsuph = superheat;
    state_.dblDTsubc = subc;
    state_.dblNPRef = In(in::kRefPasses);
    state_.dblTBub = refProps_.dblTBub;
    state_.dblPdew = state_.dblPin = refProps_.dblPdewCond;
    state_.dblDH = refProps_.dblDH;
    state_.dblHDew = refProps_.dblHDew;
    state_.dblHBub = refProps_.dblHBub;

    Out(out::kCapacity, Qreq_);
    Out(out::kWaterFlow, In(in::kWaterFlow));
    Out(out::Final(out::kWaterOutletT), Two_);

    if (!SettleFlowArrangement(in_, options_, arrangement_, cc_, lngErr, sErrMsg)) return false;
    CheckCondInputData(Twi_, Two_, Tdew, refProps_.dblTBub, superheat, cv_, cc_, lngErr, sErrMsg);
    if (!Ok()) return false;
    CheckUpperLimit(At(in_, in::kWaterFlow), Cv(cv::kWaterFlowMax), lngErr, sErrMsg);
    if (!Ok()) return false;
    if (current_) Out(out::kWaterFlowMax, Cv(cv::kWaterFlowMax));
    find_ = Round(In(in::kFindTdew), 3) != 0;

    FillRatingOptions(in_, options_);
    if (!FillExchangerRecords(in_, *this, lngErr, sErrMsg)) return false;
    connections_.dblInlet = In(in::kVapourInletDiameter);
    connections_.dblOutlet = In(in::kLiquidOutletDiameter);

    zoneInputs_.dblBaffleRatio = Div(In(in::kDBaffle) / 4, In(in::kDEtip));
    zoneInputs_.dblRefFouling = In(in::kTubeFouling);
    zoneInputs_.dblSRatio = In(in::kRefNozzleAreaRatio);
    zoneInputs_.dblTubePitch = In(in::kTubePitch);
    zoneInputs_.dblFFenhI = In(in::kTubeFrictionCF);
    zoneInputs_.dblKBend = In(in::kKBend);
    zoneInputs_.boCounterCurrent = cc_;
    areaRatio_ = Div(tube_.dblSintM, tube_.dblSextM);

    Out(out::kWaterCode, In(in::kWaterCode));
    At(out_, out::kConcentration) = basic::Checked(concentration);
    Out(out::kRefrigerantCode, In(in::kRefrigerantCode));
    Out(out::kWaterInletT, Twi_);
    Out(out::kArea, calc::CalculateExchangeArea(shell_.dblNT, tube_, tube_.dblSintM));
    Out(out::kInletSuperheat, enteredSuperheat);
    Out(out::kSubcooling, subc);
    Out(out::kWaterFouling, In(in::kWaterFouling));
    Out(out::kRefFouling, In(in::kTubeFouling));

    CheckTubeCount(shell_.dblNT, pitch_, lngErr, sErrMsg);
    if (!Ok()) return false;
    CheckFoulingFactor(In(in::kWaterFouling), Cv(cv::kFoulingMin), Cv(cv::kFoulingMax), lngErr, sErrMsg,
                       false);
    if (!Ok()) return false;
    foulingUsed_ = In(in::kWaterFouling) - Cv(cv::kFoulingMin);

    int16_t counter = 3;
    CheckRefrigerantVelocity(Div(Qreq_, refProps_.dblHVapIn - refProps_.dblHSubc), shell_.dblNT,
                             In(in::kRefPasses), tube_.tInner.dblDTip, tube_.tInner.dblDBase,
                             refProps_.dblRhoDew, Cv(cv::kVapourVelocityMin), Cv(cv::kVapourVelocityMax),
                             lngErr, sErrMsg, true, counter);
    if (!Ok()) return false;

    finned_ = Round(tube_.tOuter.dblFinHeight, 3) != 0;
    // The heat transfer sees half the pass lane; the pressure drop the whole of it.
    if (!PrepareShellHtcGeometry(in_, options_.dblLayoutAngle, tube_, baffle_, shell_, pitch_, lngErr,
                                 sErrMsg))
        return false;

    guess_ = Tdew;
    if (current_) saved_ = sErrMsg;
    return true;
}

bool CondRatingEngine::Cycles() {
    for (auto* h : {&hTbo_, &hTbal_, &hQ_, &hDev_, &hRes_}) h->assign(kMaxWaterPasses + 1, 0.0);
    hAlone_.assign(kMaxWaterPasses + 1, AloneReynolds{});
    hTd_.assign(kMaxSearchCycles + 1, 0.0);
    hDryArea_.assign(kMaxSearchCycles + 1, 0.0);
    for (int k = 1; k <= lastCycle_; ++k) {
        k_ = k;
        if (!Cycle(k)) return false;
        if (!find_) break;
        if (k == 1) {
            // From here on the histories count cycles.
            for (auto* h : {&hQ_, &hDev_, &hRes_}) h->assign(kMaxSearchCycles + 1, 0.0);
            Q_ = Q1_;
        }
        bool stop = false;
        if (!NextGuess(k, stop)) return false;
        if (stop) break;
    }
    if (current_) sErrMsg += saved_;
    if (current_)
        Out(out::kHeatFlux, Div(Q_, In(in::kTubeLength) * kPi * In(in::kDEbase) * In(in::kTubeCount)));
    if (find_ && !searchGivenUp_ && !WriteBlock(true)) return false;
    return true;
}

bool CondRatingEngine::Cycle(int k) {
    Q_ = Qreq_;
    Tbo_ = Two_;
    Tbal_ = Two_;
    state_.dblTin = guess_ + state_.dblDTsuph;
    if (k > 1) {
        CalculateRPP_CO(guess_, state_.dblDTsuph, In(in::kCondSubcooling), kPmax, 0, 0, refProps_, lngErr,
                        sErrMsg, laterCase_);
        if (!Ok())
            return BlockOutsideTables(kSearchBeyondTables, calc::Fixed2(guess_), calc::kUnset, kTemperature);
        state_.dblTBub = refProps_.dblTBub;
        state_.dblTdew = guess_;
        state_.dblPdew = state_.dblPin = refProps_.dblPdewCond;
        state_.dblDH = refProps_.dblDH;
        state_.dblHDew = refProps_.dblHDew;
        state_.dblHBub = refProps_.dblHBub;
        // Each cycle of the search reports its own warnings; the earlier rating keeps them all.
        if (current_) sErrMsg.clear();
    }
    if (!WaterPasses(k))
        return k > 1
                   ? BlockOutsideTables(kSearchBeyondTables, calc::Fixed2(guess_), calc::kUnset, kTemperature)
                   : false;
    if (k == 1) {
        Q_ = Qc_ + At(zone_, zone::kDryQ);
        if (!WriteBlock(false)) return false;
    }
    return true;
}

bool CondRatingEngine::WaterPasses(int k) {
    const double Q = Q_, Tbo = Tbo_, Tbal = Tbal_;
    const std::string atStart = sErrMsg;
    halveFromStart_ = unsettled_ = pressedOnBlock_ = false;
    if (WaterPassesFrom(k)) return true;
    if (!unsettled_) return false;
    // The interpolation did not settle: it kept returning to a bracket that a pass's residual no
    // longer belongs to, or closed on an outlet where the model's capacity jumps.  The iteration is
    // made once more from the entered outlet by halving the outlet's range from its first step on.
    Q_ = Q;
    Tbo_ = Tbo;
    Tbal_ = Tbal;
    sErrMsg = atStart;
    halveFromStart_ = true;
    unsettled_ = false;
    if (WaterPassesFrom(k)) return true;
    if (!pressedOnBlock_) return false;
    // Both halvings pressed against outlets the model refuses: a balance may lie across a switch of
    // the model the halving stepped over (the dry zone's, where the capacity jumps).  The outlet's
    // range is rated; where no outlet of it balances, the block stands.
    const int32_t status = lngErr;
    const std::string list = sErrMsg;
    lngErr = 0;
    sErrMsg = atStart;
    bool settled = false, closedOnSwitch = false;
    if (!SettleOverWaterRange(settled, closedOnSwitch)) return false;
    if (settled) return true;
    lngErr = status;
    sErrMsg = list;
    if (closedOnSwitch)
        calc::Block(lngErr, sErrMsg, kWaterOutletAtDrySwitch, calc::kUnset, calc::kUnset, kNumber);
    return false;
}

bool CondRatingEngine::WaterBalance(double sized, bool& carried) {
    int16_t iCase = 2, iSide = 1;
    bool boEvap = false;
    float rho = basic::ToSingle(water_.dblRhoLiq), cp = basic::ToSingle(water_.dblCpLiq);
    Tbal_ = BalanceBrineSide(iCase, rho, cp, waterCode_, basic::ToSingle(Twi_), calc::kUnset,
                             At(in_, in::kWaterFlow), basic::ToSingle(Q_), iSide, boEvap, lngErr, sErrMsg);
    if (!Ok()) return BlockBrineBeyondTables(Twi_ + Div(Q_, double{At(in_, in::kWaterFlow)} * rho * cp));
    carried = calc::SizedAtItsBalance(Twi_, Tbo_, Tbal_, Q_, sized, Cv(cv::kOutletTTolerance));
    return true;
}

void CondRatingEngine::BalanceBelowLiquid(double Tbub) {
    if (!cc_ && Tbal_ >= Tbub) Tbal_ = Tbub - std::fabs(Tbub - Tbo_) / 2;
}

bool CondRatingEngine::WaterPassesFrom(int k) {
    // The water leaves below the vapour entering in counter-current flow and below the liquid
    // leaving (at most the bubble temperature of the dew pressure) in parallel flow.
    OutletBisection halving(Twi_, cc_ ? state_.dblTin : state_.dblTBub);
    if (halveFromStart_) halving.HalveFromStart();
    for (int j = 1; j <= kMaxWaterPasses; ++j) {
        const std::string before = sErrMsg;
        if (!ZonesAndCoefficient()) {
            // A blocked pass at the entered outlet blocks the rating; one at an estimate of the
            // iteration asked the model for more than it carries, so the balance lies below it.  A
            // first run whose last pass blocks so has not settled (its halving pressed against the
            // estimates the model does not carry): it is made again by halving, as one whose last
            // pass missed its tolerance.
            if (j == kMaxWaterPasses && k == 1 && !halveFromStart_ && lngErr == calc::kBlocking) {
                lngErr = 0;
                sErrMsg = before;
                unsettled_ = true;
                return false;
            }
            pressedOnBlock_ = k == 1 && halveFromStart_ && j == kMaxWaterPasses && lngErr == calc::kBlocking;
            if (j == 1 || j == kMaxWaterPasses || lngErr != calc::kBlocking) return false;
            lngErr = 0;
            sErrMsg = before;
            Tbo_ = halving.Below(Tbo_);
            Q_ = halving.DutyAt(Tbo_);
            continue;
        }
        const double sized = Q_;
        Q_ = Qc_ + At(zone_, zone::kDryQ);
        const double Tbub = At(zone_, zone::kTbubOut);
        // A pass whose refrigerant side was sized at a capacity its balance does not carry at its
        // estimate (the first, at the capacity entered, where the flow does not carry that
        // capacity to the entered outlet) belongs to no state of the water's flow: its residual
        // neither settles the iteration nor bounds the halving.
        bool carried = true;
        if (k == 1) {
            if (!WaterBalance(sized, carried)) return false;
            halving.Carried(Q_, Tbal_);
            BalanceBelowLiquid(Tbub);
            Q1_ = Q_;
        }
        const double residual = Tbal_ - Tbo_;
        At(hTbo_, j) = Tbo_;
        At(hTbal_, j) = Tbal_;
        At(hQ_, j) = Q_;
        At(hDev_, j) = Div((Q_ - Qreq_) * 100, Qreq_);
        At(hRes_, j) = residual;
        At(hAlone_, j) = AloneReynoldsOfPass();
        if (k == 1 && carried) halving.Rated(Tbo_, residual);
        const bool done = carried && std::fabs(residual) <= Cv(cv::kOutletTTolerance);
        if (done) {
            Tbo_ = (Tbo_ + Tbal_) / 2;
        } else {
            halving.Step(static_cast<int16_t>(j), hTbal_, hTbo_, hRes_, hQ_, refProps_.dblGlide, Tbo_, Q_);
        }
        if (j == kMaxWaterPasses) {
            const double tolerance = 2.0 * Cv(cv::kOutletTTolerance);
            if (std::fabs(residual) > tolerance || At(hDev_, kMaxWaterPasses) * At(hDev_, 1) < 0) {
                // Without a block: WaterPasses makes the iteration again by halving.
                if (k == 1 && !halveFromStart_) {
                    unsettled_ = true;
                    return false;
                }
                if (!halving.Closed(Cv(cv::kOutletTTolerance))) {
                    calc::Block(lngErr, sErrMsg, "W5555", calc::kUnset, calc::kUnset, kNumber);
                    return false;
                }
                // At a given dew, a jump between passes on the two sides of the friction steps'
                // laminar-turbulent switch is named: no outlet balances the exchanger there.
                if (!find_ && ClosedAcrossFrictionSwitch(halving, j)) {
                    calc::Block(lngErr, sErrMsg, kWaterOutletAtFrictionSwitch, calc::kUnset, calc::kUnset,
                                kNumber);
                    return false;
                }
                // The halving closed on an outlet where the residual changes sign within the
                // tolerance: the model's capacity jumps there and no outlet closer balances it.  The
                // last pass stands, the water leaving at the outlet its balance gives for the
                // capacity that pass rated.
                Tbo_ = Tbal_;
            }
            // At a given dew, a last pass that did not settle with the state at that switch itself
            // is named too: the zones' passes left the mass flux on the jump, where no outlet
            // balances the exchanger either.
            if (!find_ && !done && AtAloneFrictionSwitch(At(hAlone_, j))) {
                calc::Block(lngErr, sErrMsg, kWaterOutletAtFrictionSwitch, calc::kUnset, calc::kUnset,
                            kNumber);
                return false;
            }
            sErrMsg = calc::AddWarning(sErrMsg, "W0545", calc::kUnset, calc::kUnset, kNumber);
        }
        if (done) break;
    }
    return true;
}

AloneReynolds CondRatingEngine::AloneReynoldsOfPass() const {
    return AloneReynoldsAt(tube_.tInner.dblDTip, At(zone_, zone::kMassFlux), refProps_);
}

bool CondRatingEngine::ClosedAcrossFrictionSwitch(const OutletBisection& halving, int last) const {
    // The latest pass rated at each end of the closed bracket.
    const auto at = [&](double bound) {
        for (int j = last; j >= 1; --j)
            if (At(hTbo_, j) == bound) return j;
        return 0;
    };
    const int low = at(halving.Low()), high = at(halving.High());
    if (low == 0 || high == 0) return false;
    const AloneReynolds &a = At(hAlone_, low), &b = At(hAlone_, high);
    return AcrossAloneFrictionSwitch(a, b) || (AtAloneFrictionSwitch(a) && AtAloneFrictionSwitch(b));
}

bool CondRatingEngine::ZonesAndCoefficient() {
    const double Tm = (Twi_ + Tbo_) / 2;
    tBellDelawareFactors factors;
    alfaE_ = Get_ALFAE(In(in::kShellHtcMethod), In(in::kWaterFlow), waterCode_, water_, Tm, Tm, 1.0,
                       In(in::kBrinePasses), options_.dblLayoutAngle, finned_, tube_, pitch_, shell_, baffle_,
                       factors, lngErr, sErrMsg);
    // The mean of the entered ends or of an outlet the iteration reached, beyond the table's end.
    if (!Ok()) return BlockBrineBeyondTables(Tbo_);
    const double wall = Div(tube_.dblSextM, tube_.dblConductivity * kTwoPi) *
                        basic::Log(Div(tube_.tOuter.dblDTip, tube_.tInner.dblDTip));
    outer_ = Div(1.0, wall + Div(1.0, alfaE_) + foulingUsed_);

    Calculate_Desuperheating(self_, Q_, Tbo_, Twi_, In(in::kWaterFlow), water_, state_, outer_, zoneInputs_,
                             refProps_, tube_, shell_, connections_, options_, zone_, lngErr, sErrMsg);
    if (!Ok()) return false;
    const double Tdry = At(zone_, zone::kTdewDry), Tbub = At(zone_, zone::kTbubOut);
    const double Tboundary = At(zone_, zone::kBoundaryWaterT);

    double dt1 = Tbub - (cc_ ? Twi_ : Tbo_), dt2 = Tdry - Tboundary;
    lmtd_ = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    // A water span the ratios count as none (P below 0.0001) leaves the plain mean: F = 1.
    F_ = calc::Get_TFactor(arrangement_, cc_ ? Twi_ : Tboundary, cc_ ? Tboundary : Tbo_, Tdry, Tbub, lngErr,
                           sErrMsg);
    if (!Ok()) return false;
    dTm_ = Checked(F_ * lmtd_);
    film_ = dTm_ / 2;

    const double G = At(zone_, zone::kMassFlux), Lc = At(zone_, zone::kCondLength);
    for (int i = 1; i <= kMaxFilmPasses; ++i) {
        alfaC_ = Calculate_ALFAIcon(G, 1.0, 0.0, calc::kUnset, Cv(cv::kQualityIntervals), calc::kUnset, film_,
                                    tube_.dblSintM, tube_.tInner, options_, refProps_, Lc, lngErr, sErrMsg);
        if (!Ok()) return false;
        U_ = Div(In(in::kCondCapacityFactor),
                 Div(areaRatio_, outer_) + Div(1.0, alfaC_) + In(in::kTubeFouling));
        const double next = Div(dTm_ * U_, alfaC_);
        const bool settled = std::fabs(next - film_) < Cv(cv::kFilmDTTolerance);
        film_ = next;
        if (i == kMaxFilmPasses)
            sErrMsg = calc::AddWarning(sErrMsg, "W0542", calc::kUnset, calc::kUnset, kNumber);
        if (settled) break;
    }
    Qc_ = Checked(U_ * At(zone_, zone::kCondArea) * dTm_);
    return true;
}

bool CondRatingEngine::NextGuess(int k, bool& stop) {
    const double deviation = Div(std::fabs(Q_ - Qreq_) * 100, Qreq_);
    if (deviation <= Cv(cv::kCapacityTolerance)) {
        if (k == kMaxCycles)
            sErrMsg = calc::AddWarning(sErrMsg, "W0544", calc::kUnset, calc::kUnset, kNumber);
        stop = true;
        return true;
    }
    // The dew temperature whose mean difference to the water gives the required flux with the
    // coefficient of this cycle.
    const double A = At(zone_, zone::kDryArea) + At(zone_, zone::kCondArea);
    const double Tbub = state_.dblTBub;
    double dt1 = cc_ ? Tbub - Twi_ : guess_ - Twi_, dt2 = cc_ ? guess_ - Two_ : Tbub - Two_;
    // The search has brought the refrigerant to the water's temperature at one end: there is no
    // mean difference to work the next guess from, and the model blocks.
    if (dt1 == 0 || dt2 == 0) {
        const bool atInlet = dt1 == 0;
        const double refrigerant = atInlet == cc_ ? Tbub : guess_;
        calc::BlockBeyond(true, lngErr, sErrMsg, kSearchMeetsWater, calc::Fixed2(refrigerant),
                          calc::Restated2(atInlet ? Twi_ : Two_), kTemperature, calc::AtLimit::Fails);
        return false;
    }
    const double lmtd = self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    const double Ureq = Div(Q_, A * lmtd);
    const double estimate = calc::GetInletTempExp(Div(Qreq_, A), Ureq, Twi_, Two_, guess_, Tbub, cc_);
    At(hTd_, k) = guess_;
    At(hDev_, k) = Div((Q_ - Qreq_) * 100, Qreq_);
    At(hQ_, k) = Q_;
    At(hDryArea_, k) = At(zone_, zone::kDryArea);
    const auto n = static_cast<int16_t>(k);
    // The estimate approaches the capacity from one side, by less at each cycle, where the
    // coefficient changes with the dew temperature: a search whose cycles end so, beyond twice the
    // tolerance, continues by the secant of its last two cycles until a bracket forms, and then
    // interpolates in it.  One whose cycles end so inside a bracket, where the interpolation kept
    // one end far from the capacity asked for (the capacity bends steeply there) and crept from the
    // other, continues by halving its best bracket, and then the bracket its latest cycles on
    // either side leave: where the capacity does not rise with the dew temperature inside the
    // bracket, a half-way guess farther from the capacity than the end it lies beside would leave
    // the best bracket as it was, and the halving would rate that guess again to its last cycle.
    if (k == kMaxCycles && std::fabs(At(hDev_, k)) > 2.0 * Cv(cv::kCapacityTolerance)) [[unlikely]] {
        halveBracket_ = calc::FindBestBracket(hDev_, 2, n).found();
        lastCycle_ = kMaxCycles + (halveBracket_ ? kMaxHalvingCycles : kMaxExtraCycles);
    }
    if (halveBracket_) [[unlikely]] {
        guess_ =
            k == kMaxCycles
                ? calc::HalvedBestBracket(n, hTd_, hDev_)
                : calc::HalvedLatestBracket(n, hTd_, hDev_).value_or(calc::HalvedBestBracket(n, hTd_, hDev_));
    } else {
        const double fallback =
            lastCycle_ > kMaxCycles ? calc::SecantToZero(n, hTd_, hDev_, estimate) : estimate;
        guess_ = calc::UntriedEstimate(n, hTd_, hDev_, InterpolateBestBracket(n, hTd_, hDev_, fallback));
    }

    // Whether the guess this cycle rated was raised off the liquid's limit.
    const bool ratedOffLimit = raisedOffLimit_;
    raisedOffLimit_ = false;
    const double subc = In(in::kCondSubcooling);
    // Liquid leaving at the water's outlet temperature leaves that end no temperature difference.
    atLiquidLimit_ = !cc_ && calc::Beyond(subc + Two_ >= guess_, calc::Fixed2(guess_ - subc),
                                          calc::Restated2(Two_), calc::AtLimit::Fails);
    if (atLiquidLimit_) [[unlikely]] {
        if (current_) {
            // A dew temperature that low is no state of the exchanger, and the search takes it as
            // one too low: it goes on half way between that limit and the lowest dew temperature
            // rated that gave the capacity asked for or more.  Where none did, or where the search
            // ends against the limit beyond twice its tolerance, no dew temperature of its range
            // rates, and the rating blocks naming the liquid and the outlet.
            limitGuess_ = guess_;
            const std::optional<double> raised = calc::HalvedAboveLimit(n, hTd_, hDev_, Two_ + subc);
            if (!raised) return BlockAtLiquidLimit();
            guess_ = *raised;
            raisedOffLimit_ = true;
        } else {
            sErrMsg = WithLiquidLimit(sErrMsg, guess_);
            searchGivenUp_ = true;
            stop = true;
            return true;
        }
    }
    if (k < lastCycle_) return true;

    stop = true;
    const bool close = std::fabs(At(hDev_, k)) <= 2.0 * Cv(cv::kCapacityTolerance);
    if (current_) {
        if (!close) return BlockUnclosedSearch(k, ratedOffLimit);
        sErrMsg = calc::AddWarning(sErrMsg, "W0544", calc::kUnset, calc::kUnset, kNumber);
        return true;
    }
    sErrMsg = calc::AddWarning(sErrMsg, "W0544", calc::kUnset, calc::kUnset, kNumber);
    if (!close) {
        // The earlier rating finishes its pressure drops and then reports the blocking status.
        sErrMsg = calc::AddWarning(sErrMsg, "W5554", calc::kUnset, calc::kUnset, kNumber);
        keptStatus_ = calc::kBlocking;
        searchGivenUp_ = true;
    }
    return true;
}

bool CondRatingEngine::BlockUnclosedSearch(int k, bool ratedOffLimit) {
    // A search that ends pressed against the liquid's limit names it: its next estimate at or below
    // the limit, or the guess its last cycle rated raised off it (the next estimate of a capacity
    // that hardly changes there may leap anywhere).
    if (atLiquidLimit_ || ratedOffLimit) return BlockAtLiquidLimit();
    // Where the latest bracket has closed on the dew temperature at which the dry zone is left out
    // (its wall less than 0.1 K above the dew, or the dew more than 2 K above the water where the
    // vapour enters), the capacity jumps there past the one asked for: no dew temperature gives it.
    const calc::Bracket b = calc::LatestBracket(hDev_, static_cast<int16_t>(k));
    if (b.found() && (At(hDryArea_, b.plus) > 0) != (At(hDryArea_, b.minus) > 0) &&
        std::fabs(At(hTd_, b.plus) - At(hTd_, b.minus)) < kSwitchBracket) {
        calc::Block(lngErr, sErrMsg, "W5615", calc::kUnset, calc::kUnset, kNumber);
        return false;
    }
    calc::Block(lngErr, sErrMsg, "W5554", calc::kUnset, calc::kUnset, kNumber);
    return false;
}

std::string CondRatingEngine::WithLiquidLimit(const std::string& list, double guess) const {
    return calc::AddWarning(list, "W0543", calc::Fixed2(guess - In(in::kCondSubcooling)),
                            calc::Restated2(Two_), kTemperature);
}

bool CondRatingEngine::BlockAtLiquidLimit() {
    sErrMsg =
        calc::AddWarning(WithLiquidLimit("", limitGuess_), "W5614", calc::kUnset, calc::kUnset, kNumber);
    lngErr = calc::kBlocking;
    return false;
}

bool CondRatingEngine::BlockOutsideTables(const char* code, const calc::WarningValue& value,
                                          const calc::WarningValue& limit, int32_t kind) {
    if (calc::IsFluidLibraryFailure(lngErr)) calc::Block(lngErr, sErrMsg, code, value, limit, kind);
    return false;
}

bool CondRatingEngine::BlockBrineBeyondTables(double reached) {
    if (!calc::IsFluidLibraryFailure(lngErr)) return false;
    // An entered inlet the library refuses lies at or below the fluid's freezing point.
    if (!ShellFluidAnswers(Twi_)) {
        BlockFailureAtEstimateFreezing(Twi_, waterCode_, water_.dblTFreeze, lngErr, sErrMsg);
        return false;
    }
    // Otherwise the library refused the mean of the inlet and `reached`, beyond the tables' end.
    const double mean = (Twi_ + reached) / 2;
    if (ShellFluidAnswers(mean)) return false;
    return BlockOutsideTables(kBrineBeyondTables, calc::Fixed2(reached), calc::Fixed2(ShellFluidTableEnd()),
                              kTemperature);
}

bool CondRatingEngine::WriteBlock(bool final) {
    auto put = [&](int first, double value) { Out(final ? out::Final(first) : first, value); };
    const auto& z = zone_;
    const double Tdew = state_.dblTdew;
    put(out::kDesupQ, z[zone::kDryQ]);
    put(out::kDesupK, z[zone::kDryK]);
    put(out::kDesupLMTD, z[zone::kDryLMTD]);
    put(out::kDesupArea, z[zone::kDryArea]);
    put(out::kDesupLength, z[zone::kDryLength]);
    put(out::kBoundaryWaterT, z[zone::kBoundaryWaterT]);
    put(out::kAlfaE, alfaE_);
    put(out::kVapourAlfaI, z[zone::kVapourAlfaI]);
    put(out::kWaterOutletT, Tbo_);
    put(out::kWaterMeanT, (Twi_ + Tbo_) / 2);
    put(out::kCondEffectiveDT, dTm_);
    put(out::kCondF, F_);
    put(out::kWallT, (Twi_ + Tbo_) / 2 + dTm_ - film_);
    put(out::kDesupDp, z[zone::kDryDp]);
    for (int i = 0; i < 3; ++i) put(out::kDesupDpFriction + i, z[zone::kDry1ph + i]);
    put(out::kInletConnectionVelocity, z[zone::kDry1ph + 5]);
    put(out::kInletConnectionRe, z[zone::kDry1ph + 4]);
    const auto part = [&](int n) { return z[zone::kCond2ph + n - 1]; };
    put(out::kCondDp, z[zone::kCondDp]);
    put(out::kCondDpLocal, part(6) + part(5) + part(7) + part(8) + part(12));
    put(out::kCondDpFriction, part(10));
    put(out::kCondDpAcceleration, part(11));
    put(out::kCondDpOutletConnection, part(1));
    put(out::kOutletConnectionVelocity, part(2));
    put(out::kOutletConnectionRe, part(3));
    put(out::kRefDpTotal, z[zone::kDryDp] + z[zone::kCondDp]);
    put(out::kAlfaEAgain, alfaE_);
    put(out::kCondAlfaI, alfaC_);
    put(out::kDryZoneEndT, z[zone::kTdryEnd]);
    put(out::kCondK, U_);
    put(out::kCondArea, z[zone::kCondArea]);
    put(out::kCondQ, Qc_);
    put(out::kTdewAfterDesup, z[zone::kTdewDry]);
    put(out::kTbubOutlet, final ? z[zone::kTbubOut] : std::fmin(z[zone::kTbubOut], Tdew));
    put(out::kTdew, Tdew);
    put(out::kCalculatedQ, Q_);
    put(out::kDeviation, Div((Q_ - Qreq_) * 100, Qreq_));

    double a = Twi_, b = z[zone::kTdewDry], c = Tbo_, d = z[zone::kTbubOut], dt1 = 0, dt2 = 0;
    self_.CalculateDT(cc_, a, b, c, d, dt1, dt2, lngErr, sErrMsg);
    if (!Ok()) return false;
    put(out::kLMTD, self_.CalculateDTML(dt1, dt2, lngErr, sErrMsg));
    if (!Ok()) return false;
    const int lmtdSlot = final ? out::Final(out::kLMTD) : out::kLMTD;
    put(out::kKMean, calc::CalculateKmean(Q_, z[zone::kDryArea] + z[zone::kCondArea], OutValue(lmtdSlot),
                                          lngErr, sErrMsg));
    if (!Ok()) return false;
    put(out::kWaterCp, water_.dblCpLiq);
    put(out::kWaterLambda, water_.dblLambdaLiq);
    put(out::kWaterRho, water_.dblRhoLiq);
    put(out::kWaterMu, water_.dblMuLiq);
    if (!final) put(out::kWaterTFreeze, water_.dblTFreeze);
    put(out::kRefMassFlow, z[zone::kMassFlow]);
    put(out::kRefMassFlux, z[zone::kMassFlux]);
    put(out::kVapourVelocity, Div(z[zone::kMassFlux], refProps_.dblRhoDew));
    put(out::kPdew, refProps_.dblPdewCond);

    const double subc = In(in::kCondSubcooling);
    // Liquid subcooled to the water's outlet temperature has no temperature difference left there.
    if (!final && !cc_ &&
        calc::Beyond(z[zone::kTbubOut] - subc <= Tbo_, calc::Restated2(subc),
                     calc::Fixed2(z[zone::kTbubOut] - Tbo_), calc::AtLimit::Fails))
        sErrMsg = calc::AddWarning(sErrMsg, "W0546", calc::Restated2(subc),
                                   calc::Fixed2(z[zone::kTbubOut] - Tbo_), kDifference);
    return true;
}

}  // namespace meridel
