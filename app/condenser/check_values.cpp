/*
 * Works out which version of a series an operating point needs by comparing its temperature and
 * pressure with design limits read from the product database. The check-value array is the shared
 * state: it supplies the reduction factor and receives the limits of the version chosen. The order
 * therefore matters. AssignCheckValues_C comes first, CheckHPVersion_C then settles the version
 * from the refrigerant side, and CheckVersionConflict_C tests the secondary fluid against that
 * result. The version functions index the array directly, so it must already hold at least 20
 * values.
 */
#include "condenser/check_values.h"

#include <algorithm>

#include "basic/rounding.h"
#include "calc/shown_limit.h"
#include "calc/status.h"

namespace condenser {

namespace {
const char* const kHPMessage = "It is needed the High Pressure version with the selected refrigerant!";
// Carries no closing punctuation because each use adds its own ending or, in one case, none.
const char* const kNotApproved = "This series is not approved at the required input conditions";
}  // namespace

// With a limit of 90, a value of 90.004 is still within, since both show as 90.00; 90.02 is
// beyond.
bool WithinLimit(float value, float limit) {
    return !calc::Beyond(value > limit, calc::Fixed2(static_cast<double>(value)),
                         calc::Fixed2(static_cast<double>(limit)));
}

bool AssignCheckValues_C(const std::vector<float>& stored, std::vector<float>& sngCheckValue,
                         std::string& message) {
    message.clear();
    // The copy below does not grow the array, so a longer list would write past its end. A shorter
    // list is accepted and leaves the later slots as they were.
    if (stored.size() > sngCheckValue.size()) {
        message = "The stored condenser check values hold " + std::to_string(stored.size()) +
                  " values; at most " + std::to_string(sngCheckValue.size()) +
                  " are allowed. Please check the condenser check values!";
        return false;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    // A list of 15 values or fewer does not reach slot 15, and the array keeps its own factor.
    if (stored.size() > check::kPressureReduction && !(stored[check::kPressureReduction] > 0)) {
        message =
            "The reduction factor of the design pressure in the condenser check values must be "
            "above 0. Please check the condenser check values!";
        return false;
    }
    std::copy(stored.begin(), stored.end(), sngCheckValue.begin());
    return true;
}

// Temperature picks the branch and pressure the version within it. With a shell limit of 90
// degrees, a design pressure of 2800000 and a high pressure of 4000000, a point at 80 degrees and
// 3000000 Pa becomes "HP" and slot 9 ends at 4000000.
void DecideHPVersion(const tDesignLimits& limits, std::vector<float>& cv, float t, float p,
                     std::string& version, std::string& message) {
    version.clear();
    message.clear();
    // The standard limits go in first, so the branches below overwrite only what their version
    // changes, and an early return leaves a complete set.
    cv[check::kMaxDewTemperature] = limits.sngDesignTempShell;
    cv[check::kDesignPressure] = limits.sngDesignPressure;
    cv[check::kMaxVapourInlet] = limits.sngDesignTempShell;
    cv[check::kTubeDesignTemperature] = limits.sngDesignTempTubes;
    auto highPressure = [&] {
        version = "HP";
        message = kHPMessage;
        cv[check::kDesignPressure] = limits.sngHPPressure;
    };
    if (WithinLimit(t, limits.sngDesignTempShell)) {
        if (WithinLimit(p, limits.sngDesignPressure)) return;
        if (WithinLimit(p, limits.sngHPPressure)) {
            highPressure();
        } else {
            version = "N/A";
            message = std::string(kNotApproved) + " with ";  // the window adds the refrigerant
        }
        return;
    }
    // From here the temperature is above the standard shell limit.
    if (!WithinLimit(t, limits.sngHTTempShell)) {
        version = "N/A";
        message = kNotApproved;
        return;
    }
    if (WithinLimit(p, limits.sngHTPressure)) {
        version = "T";
        message = "It is needed the High Temperature version with the required input conditions!";
        cv[check::kMaxDewTemperature] = limits.sngHTTempShell;
        cv[check::kDesignPressure] = limits.sngHTPressure;
        cv[check::kMaxVapourInlet] = limits.sngHTTempShell;
        cv[check::kTubeDesignTemperature] = limits.sngHTTempTubes;
    } else {
        highPressure();
    }
}

void CheckHPVersion_C(const frame::ProductDatabase& db, std::vector<float>& cv, const std::string& series,
                      float t, float p, std::string& version, std::string& message,
                      const rating::NoticeSink& sink) {
    tDesignLimits limits;
    // If the read fails or the series has no record, the temperature limits stay at zero, and a
    // temperature clearly above 0 degrees then ends as "N/A".
    GetMaxPressure_C(db, series, cv[check::kPressureReduction], limits, sink);
    DecideHPVersion(limits, cv, t, p, version, message);
}

bool CheckHTVersionTubeSide_C(const frame::ProductDatabase& db, std::vector<float>& cv,
                              const std::string& series, float t, float p, std::string& version,
                              std::string& message, const rating::NoticeSink& sink) {
    // Only the standard version, an empty text, can be turned into "T" here; a version already
    // settled is left alone together with its message.
    if (!version.empty()) return false;
    tDesignLimits limits;
    GetMaxPressure_C(db, series, cv[check::kPressureReduction], limits, sink);
    if (!WithinLimit(t, limits.sngHTTempTubes)) {
        message = std::string(kNotApproved) + "!";
        version = "N/A";
        return false;
    }
    // The tubes of the high temperature version would take the temperature, but that version must
    // also hold the refrigerant pressure.
    if (!WithinLimit(p, limits.sngHTPressure)) {
        message = std::string(kNotApproved) +
                  "!\r\nPlease, reduce the tube side temperatures or the condensing temperature.";
        version = "N/A";
        return false;
    }
    message = "It is needed the High Temperature version with the required tube side input conditions!";
    cv[check::kDesignPressure] = limits.sngHTPressure;
    cv[check::kMaxVapourInlet] = limits.sngHTTempShell;
    cv[check::kTubeDesignTemperature] = limits.sngHTTempTubes;
    version = "T";
    return true;
}

bool CheckVersionConflict_C(const frame::ProductDatabase& db, std::vector<float>& cv,
                            const std::string& series, float t, float p, std::string& version,
                            std::string& message, const rating::NoticeSink& sink) {
    // The refrigerant side has already refused the point, so its message must not be replaced by
    // one about the secondary fluid.
    if (version == "N/A") return true;
    std::string conflict;
    if (version == "T") {
        conflict = std::string(kNotApproved) + " (secondary fluid temperatures too high)!";
    } else if (version == "HP") {
        conflict = std::string(kNotApproved) + "! " +
                   "The selected refrigerant requires the High Pressure version but " +
                   "the secondary fluid temperatures require the High Temperature version.";
    }
    // Slot 19 holds the tube limit of the version settled so far, which is why the refrigerant
    // check has to run before this one. After "T" it is already the higher limit.
    if (WithinLimit(t, cv[check::kTubeDesignTemperature])) return true;
    if (version == "T" || version == "HP") {
        version = "N/A";
        message = conflict;
        return false;
    }
    // Of the four versions only the standard one gets this far, and it may still move up to "T".
    std::string tubeMessage;
    const bool ok = CheckHTVersionTubeSide_C(db, cv, series, t, p, version, tubeMessage, sink);
    message = tubeMessage;
    if (!ok) version = "N/A";
    return ok;
}

void HourlyToSecond(float& destination, float source) {
    // An entry of 90 per hour becomes 0.025 per second. Zero, a negative value and NaN all give
    // the unset marker.
    destination = source > 0 ? source / 3600.0f : calc::kUnset;
}

}  // namespace condenser
