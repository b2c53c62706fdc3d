#include "checks.h"

#include <cmath>

#include "alfae.h"
#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/brine_table_end.h"
#include "calc/gas_at_dew.h"
#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "calc/table_end.h"
#include "property_query.h"

namespace folquin {

using basic::Div;

namespace {

using calc::BlockBeyond;
using calc::Fixed2;
// Typed values, their sums and differences, and values the result list shows, written as the
// module holds them.
using calc::Restated2;
using calc::Scientific;

float Single(double x) {
    return basic::ToSingle(x);
}

// A secondary-fluid outlet at or below the inlet blocks with W5008, however the two are written: a
// flow worked out from the capacity divides by their difference.  True when it blocked.
bool BlockFluidNotWarmed(double Ti, double To, int32_t& lngErr, std::string& sErrMsg) {
    return BlockBeyond(!(To > Ti), lngErr, sErrMsg, "W5008", Restated2(To), Restated2(Ti), 1,
                       calc::AtLimit::Fails);
}

// The dew temperature's window; `final` selects the codes of the check after the iterations.
bool DewOutsideWindow(bool final, double Tdew, double lowest, double highest, int32_t& lngErr,
                      std::string& sErrMsg) {
    return BlockBeyond(Tdew < lowest, lngErr, sErrMsg, final ? "W5804" : "W5015", Restated2(Tdew),
                       Fixed2(lowest), 1) ||
           BlockBeyond(Tdew > highest, lngErr, sErrMsg, final ? "W5805" : "W5016", Restated2(Tdew),
                       Fixed2(highest), 1);
}

// The tests both condenser checks share; `final` selects the check after the iterations.
void CondenserTests(bool final, double Ti, double To, double Tdew, double Tbub, double subcooling,
                    double superheat, double lowest, double highest, const std::vector<float>& CV,
                    bool counterCurrent, int32_t& lngErr, std::string& sErrMsg) {
    if (DewOutsideWindow(final, Tdew, lowest, highest, lngErr, sErrMsg)) return;
    const float maxInlet = basic::At(CV, 10);
    if (BlockBeyond(Single(Tdew + superheat) > maxInlet, lngErr, sErrMsg, "W5021",
                    Restated2(Tdew + superheat), Fixed2(maxInlet), 1))
        return;
    // The item names the smallest subcooling as a whole number; it is judged at two decimals, as
    // the item shows the subcooling.
    if (calc::Beyond(subcooling < 1, Restated2(subcooling), Fixed2(1.0)))
        return calc::Block(lngErr, sErrMsg, "W5009", Restated2(subcooling), int32_t{1}, 0);
    // Outside the catalogue's subcooling, 3 to 5 K as the item writes it, the user is told, and the
    // remaining tests still run.  The item names the range in its text and writes the limit 1.
    if (!final) calc::WarnOutsideRange(sErrMsg, "W0070", Restated2(subcooling), 3, 5, int32_t{1}, 0);
    if (!final && BlockFluidNotWarmed(Ti, To, lngErr, sErrMsg)) return;
    if (counterCurrent) {
        const double approach = Tdew - To;
        if (BlockBeyond(Single(approach) < 0.5f, lngErr, sErrMsg, "W5011", Restated2(approach), Fixed2(0.5),
                        0))
            return;
    } else {
        const double approach = (Tbub - subcooling) - To;
        if (BlockBeyond(Single(approach) < 0.5f, lngErr, sErrMsg, "W5012", Restated2(approach), Fixed2(0.5),
                        0))
            return;
    }
    const double limit = basic::At(CV, 11) * (Tbub - (counterCurrent ? Ti : To));
    // After the iterations the limit comes from the state the dew-temperature search found, which is
    // this model's own: its code is not the one of the entered conditions.
    BlockBeyond(subcooling > limit, lngErr, sErrMsg, final ? "W5029" : "W5022", Restated2(subcooling),
                Fixed2(limit), 0);
}

}  // namespace

void CheckBrineFreezing(double T, int32_t code, double userFreezingPoint, int16_t enabled, int32_t& lngErr,
                        std::string& sErrMsg, bool warnNear) {
    const float Tf = Single(code == 9999 ? userFreezingPoint
                                         : GP(prop::FreezingPoint, 0.0, kNotGiven, kNotGiven, kTubeSide));
    if (Tf < calc::kNoFreezingPointBelow || enabled == 0) return;
    const float Ts = Single(T);
    if (calc::BlockAtFreezingPoint(Ts, Tf, lngErr, sErrMsg)) return;
    if (warnNear) calc::WarnBeyond(Ts < Tf + 1, sErrMsg, "W0835", Restated2(Ts), Fixed2(Tf + 1), 1);
}

bool BlockBrineBeyondTable(float T, int16_t slot, int32_t& lngErr, std::string& sErrMsg) {
    return calc::BlockBrineBeyondTable(T, slot, SecondaryFluidOn(kTubeSide), lngErr, sErrMsg);
}

bool CheckCondenserDew(double Tdew, double lowest, double highest, int32_t& lngErr, std::string& sErrMsg) {
    return DewOutsideWindow(false, Tdew, lowest, highest, lngErr, sErrMsg);
}

void CheckCondenserData(double Ti, double To, double Tdew, double Tbub, double subcooling, double superheat,
                        double lowest, double highest, const std::vector<float>& CV, bool counterCurrent,
                        int32_t& lngErr, std::string& sErrMsg) {
    CondenserTests(false, Ti, To, Tdew, Tbub, subcooling, superheat, lowest, highest, CV, counterCurrent,
                   lngErr, sErrMsg);
}

void CheckCondenserDataNEW(double Ti, double To, double Tdew, double Tbub, double subcooling,
                           double superheat, double lowest, double highest, const std::vector<float>& CV,
                           bool counterCurrent, int32_t& lngErr, std::string& sErrMsg) {
    CondenserTests(true, Ti, To, Tdew, Tbub, subcooling, superheat, lowest, highest, CV, counterCurrent,
                   lngErr, sErrMsg);
}

void CheckDewAtDesignPressure(double Tdew, double designDew, int32_t& lngErr, std::string& sErrMsg) {
    BlockBeyond(Tdew > designDew, lngErr, sErrMsg, "W5030", Restated2(Tdew), Fixed2(designDew), 1);
}

void CheckTemperatureApproach(double Ta, double Tc, double margin, std::string& sErrMsg) {
    calc::WarnBeyond(Tc > Ta + margin, sErrMsg, "W0830", Restated2(Tc), Fixed2(Ta + margin), 1);
}

bool BlockAboveDesignPressure(double Pin, float designPressure, int32_t& lngErr, std::string& sErrMsg) {
    return BlockBeyond(Single(Pin) > designPressure, lngErr, sErrMsg, "W5606", Restated2(Pin),
                       Fixed2(designPressure), 17);
}

void CheckDesupInputData(double Ti, double To, double flow, double Tdew, double Pin, double TgasIn,
                         double TgasOut, double massFlow, double capacity, const std::vector<float>& CV,
                         int32_t& lngErr, std::string& sErrMsg) {
    if (BlockFluidNotWarmed(Ti, To, lngErr, sErrMsg)) return;
    if (BlockFlowNotPositive(flow, lngErr, sErrMsg) || BlockCapacityNotPositive(capacity, lngErr, sErrMsg))
        return;
    if (BlockAboveDesignPressure(Pin, basic::At(CV, 9), lngErr, sErrMsg)) return;
    const float maxInlet = basic::At(CV, 10);
    if (BlockBeyond(Single(TgasIn) > maxInlet, lngErr, sErrMsg, "W5021", Restated2(TgasIn), Fixed2(maxInlet),
                    1))
        return;
    // A gas not cooled leaves no enthalpy difference for the capacity: equal as written blocks too.
    if (BlockBeyond(!(TgasIn > TgasOut), lngErr, sErrMsg, "W5603", Restated2(TgasIn), Restated2(TgasOut), 1,
                    calc::AtLimit::Fails))
        return;
    if (calc::BlockGasOutletAtDew(TgasOut, Tdew, lngErr, sErrMsg)) return;
    if (calc::BlockMassFlowNotPositive(massFlow, lngErr, sErrMsg)) return;
    const float minApproach = basic::At(CV, 13);
    BlockBeyond(Single(TgasOut - To) < minApproach, lngErr, sErrMsg, "W5605", Restated2(TgasOut - To),
                Fixed2(minApproach), 0);
}

void CheckFoulingFactor(double fouling, double minimum, double maximum, int32_t& lngErr,
                        std::string& sErrMsg) {
    if (fouling < 0)
        return calc::Block(lngErr, sErrMsg, "W5017", Scientific(fouling), Scientific(minimum), 22);
    if (0.997 * minimum > fouling) {
        calc::WarnBeyond(true, sErrMsg, "W0017", Scientific(fouling), Scientific(minimum), 22);
        return;
    }
    BlockBeyond(fouling > maximum, lngErr, sErrMsg, "W5018", Scientific(fouling), Scientific(maximum), 22);
}

void CheckTubeCount(const tShell& shell, int32_t& lngErr, std::string& sErrMsg) {
    const double D = shell.DINT;
    const double fits = basic::Int(Div(D * D * kPi / 4.0, shell.VPitch * shell.HPitch));
    const double count = basic::Int(shell.NTUBES);
    BlockBeyond(fits < count, lngErr, sErrMsg, "W5013", count, fits, 18);
}

void CheckTubeReynolds(double V, double Nt, double Np, double d, double T, double rho, double mu,
                       double ReMin, int32_t& lngErr, std::string& sErrMsg) {
    if (rho < 0) {
        rho = GP(prop::RhoLiq, T, kNotGiven, 0, kTubeSide);
        mu = Viscosity(prop::MuLiq, T, kNotGiven, 0, kTubeSide);
    }
    const double Re = Div(rho * V, d * d * kPi / 4.0 * Div(Nt, Np)) * Div(d, mu);
    BlockBeyond(Re < ReMin, lngErr, sErrMsg, "W5020", calc::Fixed(Re, 1), calc::Fixed(ReMin, 1), 18);
}

double CheckTubeVelocity(double V, double Nt, const PassCounts& c, double Np, double d, double lowBlock,
                         double lowWarn, double highWarn, double highBlock, int32_t& lngErr,
                         std::string& sErrMsg) {
    const double nmin = GetNarrowestPassTubes(Nt, Np, c);
    const double nmax = GetWidestPassTubes(Nt, Np, c);
    const double area = d * d * kPi / 4.0;
    const double vmax = Div(V, area * nmin);
    const double vmin = Div(V, area * nmax);
    // Every row is tested, so that a warning of one pass never hides a blocking velocity of another.
    if (BlockBeyond(vmin < lowBlock, lngErr, sErrMsg, "W5023", Restated2(vmin), Fixed2(lowBlock), 16))
        return vmin;
    if (BlockBeyond(vmax > highBlock, lngErr, sErrMsg, "W5019", Restated2(vmax), Fixed2(highBlock), 16))
        return vmax;
    const bool slow = vmin<lowWarn, fast = vmax> highWarn;
    calc::WarnBeyond(slow, sErrMsg, "W0037", Restated2(vmin), Fixed2(lowWarn), 16);
    calc::WarnBeyond(fast, sErrMsg, "W0038", Restated2(vmax), Fixed2(highWarn), 16);
    if (slow) return vmin;
    if (fast) return vmax;
    return GetTubeVelocityMultiPass(V, Nt, nmin, nmax, Np, d, lowWarn, highWarn);
}

void CheckNozzleVelocity(double V, double D, double limit, std::string& sErrMsg) {
    const double v = Div(V, D * D * kPi / 4.0);
    calc::WarnBeyond(v > limit, sErrMsg, "W0804", Restated2(v), Fixed2(limit), 16);
}

void CheckMaxFlow(double V, double givenMax, double& maxFlow, double vmaxTube, double vmaxNozzle, double Nt,
                  const PassCounts& c, double Np, double d, double Dn, int32_t& lngErr,
                  std::string& sErrMsg) {
    maxFlow = givenMax >= 0 ? givenMax : GetMaxTubeFlow(vmaxTube, vmaxNozzle, Nt, c, Np, d, Dn);
    // The flows are written as the program reads them, 32-bit floats of seven digits.
    BlockBeyond(V > maxFlow, lngErr, sErrMsg, "W5549", Single(V), Single(maxFlow), 40);
}

bool BlockFloodedBeyondRows(double needed, double rowsTotal, int32_t& lngErr, std::string& sErrMsg) {
    return BlockBeyond(needed > rowsTotal, lngErr, sErrMsg, "W5014", calc::Fixed(needed, 1),
                       calc::Fixed(rowsTotal, 1), 18, calc::AtLimit::Fails);
}

void BlockOutletBelowSaturationTable(double Pin, double Pout, int32_t& lngErr, std::string& sErrMsg) {
    const auto held = [](float p) {
        return GPIfGiven(prop::SatTemperature, kNotGiven, p, 1, kRefrigerantSide).has_value();
    };
    const float in = basic::ToSingle(Pin), out = basic::ToSingle(Pout);
    if (!held(in)) return;
    const float lowest = calc::LastAnswered(in, out, held);
    // Below the lowest by any step blocks, both written from their own numbers, told apart where
    // they read alike.
    BlockBeyond(out < lowest, lngErr, sErrMsg, "W5031", calc::Fixed(static_cast<double>(out), 0),
                calc::Fixed(static_cast<double>(lowest), 0), calc::kind::kPressure, calc::AtLimit::Fails);
}

void WarnMissAtCrossing(bool endedByCrossing, double lastDeviation, double tolerance, std::string& sErrMsg) {
    const double missed = std::fabs(lastDeviation);
    calc::WarnBeyond(endedByCrossing && missed > tolerance, sErrMsg, "W0043", calc::Fixed2(missed),
                     calc::Fixed2(tolerance), calc::kind::kNumber);
}

}  // namespace folquin
