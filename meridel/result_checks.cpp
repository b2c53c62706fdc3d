#include "result_checks.h"

#include "basic/checked.h"
#include "basic/rounding.h"
#include "calc/status.h"
#include "geometry_utils.h"
#include "tube_records.h"

namespace meridel {

namespace {

using calc::kind::kVelocity;

// The four tests of a velocity window, the first that holds decides.
void VelocityWindow(double v, double hardMinimum, double softMinimum, double softMaximum, double hardMaximum,
                    int32_t& lngErr, std::string& sErrMsg) {
    if (v < hardMinimum)
        calc::Block(lngErr, sErrMsg, "W5720", calc::Fixed2(v), calc::Fixed2(hardMinimum), kVelocity);
    else if (v > hardMaximum)
        calc::Block(lngErr, sErrMsg, "W5019", calc::Fixed2(v), calc::Fixed2(hardMaximum), kVelocity);
    else if (v < softMinimum)
        sErrMsg = calc::AddWarning(sErrMsg, "W0037", calc::Fixed2(v), calc::Fixed2(softMinimum), kVelocity);
    else if (v > softMaximum)
        sErrMsg = calc::AddWarning(sErrMsg, "W0038", calc::Fixed2(v), calc::Fixed2(softMaximum), kVelocity);
}

void NozzleVelocity(const char* blockCode, const char* warnCode, double v, int32_t& lngErr,
                    std::string& sErrMsg, double& softMaximum, double& hardMaximum) {
    if (!(softMaximum > 0)) softMaximum = 1.85;
    if (!(hardMaximum > 0)) hardMaximum = 999;
    if (v > hardMaximum)
        calc::Block(lngErr, sErrMsg, blockCode, calc::Fixed2(v), calc::Fixed2(hardMaximum), kVelocity);
    else if (v > softMaximum)
        sErrMsg = calc::AddWarning(sErrMsg, warnCode, calc::Fixed2(v), calc::Fixed2(softMaximum), kVelocity);
}

// The code of a velocity outside its nominal window: W0577 below, W0578 above; none inside.
const char* NominalVelocityCode(double v, double minimum, double maximum) {
    if (v < minimum) return "W0577";
    if (v > maximum) return "W0578";
    return nullptr;
}

}  // namespace

void CheckRefrigerantMassVelocity(double massVelocity, double minimum, int32_t fluidCode, int32_t& lngErr,
                                  std::string& sErrMsg) {
    calc::Guarded("CheckRefrigerantMassVelocity", lngErr, sErrMsg, [&] {
        // Ammonia evaporators run at low mass velocities by design.
        if (fluidCode == 48 || massVelocity >= minimum) return;
        sErrMsg =
            calc::AddWarning(sErrMsg, "W0555", calc::Fixed(massVelocity, 1), calc::Fixed(minimum, 1), 39);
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
        if (v < minimum || v > maximum) {
            if (counter == INT16_MAX) basic::raise(basic::err::Overflow);
            ++counter;
        }
        // Single excursions inside an iteration are tolerated.
        if (counter <= 2) return;
        if (v < minimum)
            calc::Block(lngErr, sErrMsg, low, calc::Fixed2(v), minimum, kVelocity);
        else if (v > maximum)
            calc::Block(lngErr, sErrMsg, high, calc::Fixed2(v), maximum, kVelocity);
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
        const char* code = NominalVelocityCode(velocity, minimum, maximum);
        if (!code) return;
        const double limit = velocity < minimum ? minimum : maximum;
        sErrMsg = calc::AddWarning(sErrMsg, code, calc::Fixed2(velocity), limit, kVelocity);
        warned = true;
    });
    return warned && lngErr == 0;
}

bool CheckVrefNominalConditionsNEW(double velocity, double minimum, double maximum, int32_t& lngErr,
                                   std::string& sErrMsg) {
    bool warned = false;
    calc::Guarded("CheckVrefNominalConditionsNEW", lngErr, sErrMsg, [&] {
        const char* code = NominalVelocityCode(velocity, minimum, maximum);
        if (!code) return;
        const double limit = velocity < minimum ? minimum : maximum;
        // The list restarts with this item; the caller makes it blocking.
        sErrMsg = calc::AddWarning("", code, calc::Fixed2(velocity), limit, kVelocity);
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
        if (pressureDrop < lower)
            sErrMsg =
                calc::AddWarning(sErrMsg, "W0802", calc::Fixed(pressureDrop, 1), calc::Fixed(lower, 1), 30);
        if (pressureDrop > upper)
            sErrMsg =
                calc::AddWarning(sErrMsg, "W0825", calc::Fixed(pressureDrop, 1), calc::Fixed(upper, 1), 30);
    });
}

void CheckTubeCount(double tubeCount, const tShellPitch& pitch, int32_t& lngErr, std::string& sErrMsg) {
    const double d = pitch.dblDShell;
    const double nMax = basic::Div(d * d * (kPi / 4), pitch.dblPitchN * pitch.dblPitchP);
    if (basic::Int(nMax) < basic::Int(tubeCount))
        calc::Block(lngErr, sErrMsg, "W5013", basic::Int(tubeCount), basic::Int(nMax), 18);
}

void CheckFoulingFactor(double factor, double minimum, double maximum, int32_t& lngErr, std::string& sErrMsg,
                        bool formatted) {
    const auto shown = [formatted](double v) { return formatted ? calc::Fixed(v, 1) : calc::Scientific(v); };
    const int32_t kind = formatted ? 25 : 22;
    if (factor < 0)
        calc::Block(lngErr, sErrMsg, "W5517", shown(factor),
                    formatted ? calc::Fixed(0.0, 1) : calc::WarningValue(0), kind);
    else if (minimum * 0.997 > factor)
        sErrMsg = calc::AddWarning(sErrMsg, "W0017", shown(factor), shown(minimum), kind);
    else if (factor > maximum)
        calc::Block(lngErr, sErrMsg, "W5518", shown(factor), shown(maximum), kind);
}

}  // namespace meridel
