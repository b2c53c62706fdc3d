#include "result_checks.h"

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/plain_limit.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "geometry_utils.h"
#include "tube_records.h"

namespace meridel {

namespace {

using calc::kind::kVelocity;

// The four tests of a velocity window, the first beyond its limit decides: a velocity at a hard
// limit is still judged against the soft one.
void VelocityWindow(double v, double hardMinimum, double softMinimum, double softMaximum, double hardMaximum,
                    int32_t& lngErr, std::string& sErrMsg) {
    const calc::WrittenNumber shown = calc::Restated2(v);
    if (calc::BlockBeyond(v < hardMinimum, lngErr, sErrMsg, "W5720", shown, calc::Fixed2(hardMinimum),
                          kVelocity) ||
        calc::BlockBeyond(v > hardMaximum, lngErr, sErrMsg, "W5019", shown, calc::Fixed2(hardMaximum),
                          kVelocity) ||
        calc::WarnedBeyond(v < softMinimum, sErrMsg, "W0037", shown, calc::Fixed2(softMinimum), kVelocity))
        return;
    calc::WarnBeyond(v > softMaximum, sErrMsg, "W0038", shown, calc::Fixed2(softMaximum), kVelocity);
}

void NozzleVelocity(const char* blockCode, const char* warnCode, double v, int32_t& lngErr,
                    std::string& sErrMsg, double& softMaximum, double& hardMaximum) {
    if (!(softMaximum > 0)) softMaximum = 1.85;
    if (!(hardMaximum > 0)) hardMaximum = 999;
    if (calc::BlockBeyond(v > hardMaximum, lngErr, sErrMsg, blockCode, calc::Restated2(v),
                          calc::Fixed2(hardMaximum), kVelocity))
        return;
    calc::WarnBeyond(v > softMaximum, sErrMsg, warnCode, calc::Restated2(v), calc::Fixed2(softMaximum),
                     kVelocity);
}

// A velocity outside its nominal window: W0577 below the minimum, W0578 above the maximum, each
// judged as the item writes the velocity; no code inside.
struct NominalVelocityItem {
    const char* code = nullptr;
    double limit = 0;
};

NominalVelocityItem NominalVelocity(double v, double minimum, double maximum) {
    if (BeyondPlainLimit(v < minimum, calc::Restated2(v), minimum)) return {"W0577", minimum};
    if (BeyondPlainLimit(v > maximum, calc::Restated2(v), maximum)) return {"W0578", maximum};
    return {};
}

}  // namespace

void CheckRefrigerantMassVelocity(double massVelocity, double minimum, int32_t fluidCode, int32_t& lngErr,
                                  std::string& sErrMsg) {
    calc::Guarded("CheckRefrigerantMassVelocity", lngErr, sErrMsg, [&] {
        // Ammonia evaporators run at low mass velocities by design.
        if (fluidCode == 48) return;
        calc::WarnBeyond(!(massVelocity >= minimum), sErrMsg, "W0555", calc::Restated(massVelocity, 1),
                         calc::Fixed(minimum, 1), 39);
    });
}

void CheckRefrigerantVelocity(double massFlow, double tubeCount, double passes, double diameter1,
                              double diameter2, double density, double minimum, double maximum,
                              int32_t& lngErr, std::string& sErrMsg, bool codeSet, int16_t& counter) {
    calc::Guarded("CheckRefrigerantVelocity", lngErr, sErrMsg, [&] {
        double meanDiameter = 0.0;
        const double v = basic::Div(
            GetTubeVelocity(massFlow, tubeCount, passes, diameter1, diameter2, meanDiameter), density);
        const char* low = codeSet ? "W5534" : "W5574";
        const char* high = codeSet ? "W5535" : "W5575";
        // An excursion is counted on the numbers, as the iteration goes; a block comes only where
        // the velocity is written beyond its limit (a velocity written equal to it is at it).
        if (v < minimum || v > maximum) {
            if (counter == INT16_MAX) basic::raise(basic::err::Overflow);
            ++counter;
        }
        // Single excursions inside an iteration are tolerated.
        if (counter <= 2) return;
        const bool below = BeyondPlainLimit(v < minimum, calc::Restated2(v), minimum);
        const bool above = BeyondPlainLimit(v > maximum, calc::Restated2(v), maximum);
        if (below)
            calc::Block(lngErr, sErrMsg, low, calc::Restated2(v), minimum, kVelocity);
        else if (above)
            calc::Block(lngErr, sErrMsg, high, calc::Restated2(v), maximum, kVelocity);
    });
}

void CheckFloodTubeVelocityRange(double, double velocity, double hardMinimum, double softMinimum,
                                 double softMaximum, double hardMaximum, int32_t& lngErr,
                                 std::string& sErrMsg) {
    VelocityWindow(velocity, hardMinimum, softMinimum, softMaximum, hardMaximum, lngErr, sErrMsg);
}

void CheckNozzleInVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg, double&, double&,
                           double& softMaximum, double& hardMaximum) {
    NozzleVelocity("W5820", "W0820", velocity, lngErr, sErrMsg, softMaximum, hardMaximum);
}

void CheckNozzleOutVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg, double&, double&,
                            double& softMaximum, double& hardMaximum) {
    NozzleVelocity("W5821", "W0821", velocity, lngErr, sErrMsg, softMaximum, hardMaximum);
}

void CheckShellCrossVelocity(double velocity, int32_t& lngErr, std::string& sErrMsg) {
    VelocityWindow(velocity, 0, 0.4, 1.6, 999, lngErr, sErrMsg);
}

bool CheckVrefNominalConditions(double velocity, double minimum, double maximum, int32_t& lngErr,
                                std::string& sErrMsg) {
    bool warned = false;
    calc::Guarded("CheckVrefNominalConditions", lngErr, sErrMsg, [&] {
        const NominalVelocityItem item = NominalVelocity(velocity, minimum, maximum);
        if (!item.code) return;
        sErrMsg = calc::AddWarning(sErrMsg, item.code, calc::Restated2(velocity), item.limit, kVelocity);
        warned = true;
    });
    return warned && lngErr == 0;
}

bool CheckVrefNominalConditionsNEW(double velocity, double minimum, double maximum, int32_t& lngErr,
                                   std::string& sErrMsg) {
    bool warned = false;
    calc::Guarded("CheckVrefNominalConditionsNEW", lngErr, sErrMsg, [&] {
        const NominalVelocityItem item = NominalVelocity(velocity, minimum, maximum);
        if (!item.code) return;
        // The list restarts with this item; the caller makes it blocking.
        sErrMsg = calc::AddWarning("", item.code, calc::Restated2(velocity), item.limit, kVelocity);
        warned = true;
    });
    return warned && lngErr == 0;
}

void CheckDpShell(double pressureDrop, double temperature, double passes, int32_t& lngErr,
                  std::string& sErrMsg) {
    calc::Guarded("CheckDpShell", lngErr, sErrMsg, [&] {
        double lower = 15000;
        double upper = 60000;
        // Below 0 degrees a brine is more viscous: a wider window, and a single refrigerant pass
        // must work the brine side harder.
        if (temperature < 0 && passes == 1) lower = 30000;
        if (temperature < 0) upper = 75000;
        calc::WarnBeyond(pressureDrop < lower, sErrMsg, "W0802", calc::Restated(pressureDrop, 1),
                         calc::Fixed(lower, 1), 30);
        calc::WarnBeyond(pressureDrop > upper, sErrMsg, "W0825", calc::Restated(pressureDrop, 1),
                         calc::Fixed(upper, 1), 30);
    });
}

void CheckTubeCount(double tubeCount, const tShellPitch& pitch, int32_t& lngErr, std::string& sErrMsg) {
    const double d = pitch.dblDShell;
    const double nMax = basic::Div(d * d * (kPi / 4), pitch.dblPitchN * pitch.dblPitchP);
    calc::BlockBeyond(basic::Int(nMax) < basic::Int(tubeCount), lngErr, sErrMsg, "W5013",
                      basic::Int(tubeCount), basic::Int(nMax), 18);
}

void CheckFoulingFactor(double factor, double minimum, double maximum, int32_t& lngErr, std::string& sErrMsg,
                        bool formatted) {
    const auto shown = [formatted](double v) { return formatted ? calc::Fixed(v, 1) : calc::Scientific(v); };
    const int32_t kind = formatted ? 25 : 22;
    // The item names the scientific form's limit as a plain 0; a factor is judged against 0 in its
    // own form.  A factor written as 0 is at that limit and goes on to the minimum.
    if (calc::Beyond(factor < 0, shown(factor), shown(0.0)))
        return calc::Block(lngErr, sErrMsg, "W5517", shown(factor),
                           formatted ? calc::Fixed(0.0, 1) : calc::WarningValue(0), kind);
    if (minimum * 0.997 > factor) {
        calc::WarnBeyond(true, sErrMsg, "W0017", shown(factor), shown(minimum), kind);
        return;
    }
    calc::BlockBeyond(factor > maximum, lngErr, sErrMsg, "W5518", shown(factor), shown(maximum), kind);
}

}  // namespace meridel
