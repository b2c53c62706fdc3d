// The condenser check values (limits the rating reads from sngCheckValue) and the pressure and
// temperature version of a series that an operating point needs: the standard version (empty
// text), "HP" (High Pressure), "T" (High Temperature) or "N/A" (not approved).
#pragma once

#include <string>
#include <vector>

#include "condenser/condenser_queries.h"

namespace condenser {

// Slots of sngCheckValue that the condenser application writes or reads.
namespace check {
inline constexpr size_t kMaxDewTemperature = 8;
inline constexpr size_t kDesignPressure = 9;
inline constexpr size_t kMaxVapourInlet = 10;
inline constexpr size_t kPressureReduction = 15;
inline constexpr size_t kNozzleVelocityWarn = 16;  // the secondary fluid's nozzles
inline constexpr size_t kNozzleVelocityMax = 17;
inline constexpr size_t kMaxFlow = 18;
inline constexpr size_t kTubeDesignTemperature = 19;
inline constexpr size_t kCondenserSlots = 26;  // the condenser window's array, 0 to 25
}  // namespace check

// A value within a design limit (degrees C, Pa) as the version rules and the window's limit checks
// judge it: by the modules' one rule (calc::Beyond) at two decimals, as their items show a
// temperature, so that a value the items show equal to the limit is at the limit.
bool WithinLimit(float value, float limit);

// Copies the stored check values into the first slots.  A stored list longer than the array,
// or a reduction factor (slot 15) not above 0, would rate with wrong limits: the routine then
// answers false with the message for the user and leaves the array as it was.
bool AssignCheckValues_C(const std::vector<float>& stored, std::vector<float>& sngCheckValue,
                         std::string& message);

// The version the refrigerant side needs at the vapour temperature T (degrees C) and the
// saturation pressure P (Pa absolute); sets check values 8, 9, 10 and 19 from the series limits.
void CheckHPVersion_C(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue,
                      const std::string& series, float t, float p, std::string& version, std::string& message,
                      const rating::NoticeSink& sink);
// The same decision on given limits.
void DecideHPVersion(const tDesignLimits& limits, std::vector<float>& sngCheckValue, float t, float p,
                     std::string& version, std::string& message);

// The secondary-fluid side at its outlet temperature T: true when it raises no objection (the
// standard version may become "T"); false with version "N/A" and the reason.
bool CheckVersionConflict_C(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue,
                            const std::string& series, float t, float p, std::string& version,
                            std::string& message, const rating::NoticeSink& sink);
bool CheckHTVersionTubeSide_C(const frame::ProductDatabase& db, std::vector<float>& sngCheckValue,
                              const std::string& series, float t, float p, std::string& version,
                              std::string& message, const rating::NoticeSink& sink);

// Destination = source / 3600 for a positive source, else the unset marker.
void HourlyToSecond(float& destination, float source);

}  // namespace condenser
