/*
 * Two separate checks that return either an empty stop or one with its message; the last flag is
 * the inverse of rnd except for versions HP and T.
 */
#include "condenser/approval_stops.h"

namespace condenser {

ApprovalStop ApprovalPressureStop(float p, const std::string& series, const std::string& refrigerant,
                                  bool rnd) {
    // Zero passes; a negative p or a NaN gives the stop.
    if (p >= 0) return {};
    return {true,
            "Please, contact HALVORN for checking the approval limits of the series " + series + " with " +
                refrigerant + " in the required Application conditions!",
            !rnd};
}

ApprovalStop VersionConflictStop(bool noConflict, const std::string& version, const std::string& versionMsg,
                                 const std::string& refrigerant, bool rnd) {
    if (!noConflict) return {true, versionMsg, !rnd};
    if (versionMsg.empty()) return {};
    if (version == "HP" || version == "T") return {true, versionMsg, false};
    return {true, versionMsg + refrigerant + "!", !rnd};
}

}  // namespace condenser
