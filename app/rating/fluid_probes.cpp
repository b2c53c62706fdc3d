/*
 * Wraps calls on the two calculation modules in small function objects that a caller asks one
 * temperature, pressure or state at a time. A probe makes its module call with fresh local outputs
 * and reads the error number: zero means the library answers, anything else becomes false or an
 * empty optional. The objects hold the module client by reference and the codes, pressures and
 * subcooling by value, so the client must outlive them. Some are built from others: saturated
 * states from the inlet quality, the gas by pressure from the dew state and the gas check.
 */
#include "rating/fluid_probes.h"

#include <string>
#include <vector>

#include "calc/status.h"

namespace rating {

namespace {

// Slot of the freezing point among the secondary-fluid properties both modules answer.
constexpr size_t kFreezingPointSlot = 4;

// The error is tested before the list is read; five values are the fewest that reach slot 4.
std::optional<float> FreezingPointOf(const std::vector<float>& properties, int32_t lngErr) {
    if (lngErr != 0 || properties.size() <= kFreezingPointSlot) return std::nullopt;
    return properties[kFreezingPointSlot];
}

// Whether the library holds the gas of the refrigerant selected in the condensing module at the
// temperatures t1 and t2 under the pressure p (Pa): the capacity of 1 kg/s of gas from t1 to t2,
// its enthalpies at both and nothing else (the secondary fluid's code, which only tells the
// user-defined fluid apart, asks nothing of the secondary fluid here).
bool GasHeld(const frame::FolquinClient& folquin, double fluidCode, float p, float t1, float t2) {
    int16_t capacityFromGas = 2, noBrine = 0, noRefrigerant = 0, brineSide = 2, refSide = 1;
    float ro = calc::kUnset, cp = calc::kUnset, pin = p, x = 0, y = 0, z = 0, unset = calc::kUnset;
    // Temperatures and pressure go in as local copies, so the caller's values stay put whatever
    // the call does with its arguments. The figures it gives back are ignored; only lngErr
    // decides.
    float ti = t1, tu = t2, mass = 1;
    int32_t lngErr = 0;
    std::string sErrMsg;
    folquin.BalanceBrineSideDesup(capacityFromGas, noBrine, noRefrigerant, ro, cp, fluidCode, unset, unset,
                                  unset, unset, ti, tu, mass, pin, x, y, z, brineSide, refSide, lngErr,
                                  sErrMsg);
    return lngErr == 0;
}

}  // namespace

FreezingPointAt SecondaryFluidOf(const frame::MeridelClient& meridel, int16_t side) {
    return [&meridel, side](float t) {
        std::vector<float> properties;
        // The captured side is const inside the lambda, so the call gets a fresh copy at every
        // question.
        int16_t s = side;
        int32_t lngErr = 0;
        std::string sErrMsg;
        meridel.CalculateBrineProperties(t, properties, s, lngErr, sErrMsg);
        return FreezingPointOf(properties, lngErr);
    };
}

FreezingPointAt SecondaryFluidOf(const frame::FolquinClient& folquin) {
    return [&folquin](float t) {
        std::vector<float> properties;
        int32_t lngErr = 0;
        std::string sErrMsg;
        folquin.CalculateBrineProperties(t, properties, lngErr, sErrMsg);
        return FreezingPointOf(properties, lngErr);
    };
}

HeldAt VapourOf(const frame::FolquinClient& folquin, double fluidCode, float p) {
    // Passing t twice makes a step of zero width, so one temperature alone decides: t = 30 asks
    // for 30 to 30.
    return [&folquin, fluidCode, p](float t) { return GasHeld(folquin, fluidCode, p, t, t); };
}

VapourByPressure VapourPressuresOf(const frame::FolquinClient& folquin, double fluidCode) {
    // The dew temperature of a pressure, the dew pressure of a temperature; nothing where refused.
    const auto dewState = [&folquin](float t, float p) -> std::optional<float> {
        float answer = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        // The argument left at calc::kUnset marks what is asked for, so the two callers below set
        // exactly one of t and p.
        folquin.CalculateTPref(t, p, 1, answer, lngErr, sErrMsg);
        if (lngErr != 0) return std::nullopt;
        return answer;
    };
    // dewState is copied into both functions because the local ends with this call.
    return {[&folquin, fluidCode, dewState](float p) {
                const std::optional<float> dew = dewState(calc::kUnset, p);
                constexpr float kAboveTheDew = 1;
                // The dew temperature is tested before it is dereferenced; a pressure without one
                // counts as not held. A dew at 10 asks for the gas at 11.
                return dew && GasHeld(folquin, fluidCode, p, *dew + kAboveTheDew, *dew + kAboveTheDew);
            },
            [dewState](float t) { return dewState(t, calc::kUnset); }};
}

HeldAt SaturatedStatesOf(const frame::MeridelClient& meridel, int32_t refrigerantCode) {
    return [inletQuality = InletQualityIn(meridel, refrigerantCode)](float t) {
        // Only the presence of an answer counts, so a quality of 0 still means held.
        return inletQuality(t, t, 0).has_value();
    };
}

CondensingAt CondensingStatesOf(const frame::FolquinClient& folquin, float subcooling, float pmax) {
    return [&folquin, subcooling, pmax](float tdew, float tvapour) {
        std::vector<float> record;
        int32_t lngErr = 0;
        std::string sErrMsg;
        // The vapour goes in as its distance above the dew: tdew 40 and tvapour 65 hand over 25.
        folquin.CalculateCondensingFluidProperties(tdew, subcooling, tvapour - tdew, pmax, record, lngErr,
                                                   sErrMsg);
        return lngErr == 0;
    };
}

CondensingAt CondensingRecordOf(const frame::MeridelClient& meridel, int32_t refrigerantCode,
                                float subcooling, float pmax) {
    return [&meridel, refrigerantCode, subcooling, pmax](float tdew, float tvapour) {
        std::vector<float> record;
        float poly = 0;
        int32_t code = refrigerantCode;
        int32_t lngErr = 0;
        std::string sErrMsg;
        meridel.CalculateCondensingFluidProperties(tdew, subcooling, tvapour - tdew, pmax, 0, 0, poly, code,
                                                   record, lngErr, sErrMsg);
        return lngErr == 0;
    };
}

InletQualityOf InletQualityIn(const frame::MeridelClient& meridel, int32_t refrigerantCode) {
    return [&meridel, refrigerantCode](float tdew, float tc, float dtsubc) -> std::optional<float> {
        float poly = 0, xi = 0;
        int32_t code = refrigerantCode;
        int32_t lngErr = 0;
        std::string sErrMsg;
        meridel.CalculateInletQuality(tdew, tc, dtsubc, poly, code, xi, lngErr, sErrMsg);
        // xi starts at 0, which could pass for a real quality, so the error is tested before it is
        // returned.
        if (lngErr != 0) return std::nullopt;
        return xi;
    };
}

}  // namespace rating
