// The approval stops of a rating run, shared by the condenser and desuperheater windows: the
// saturation pressure at the design temperature above the fluid's range, and the version of the
// series that the operating point needs.  Each answers whether a message is shown (style 0,
// "Warning!"), its text and whether the run stops; outside R&D mode a stop ends the run, in R&D mode
// the run goes on after the message.
#pragma once

#include <string>

namespace condenser {

struct ApprovalStop {
    bool show = false;  // the message is shown
    std::string message;
    bool stop = false;  // the run ends here
};

// P, the refrigerant's saturation pressure at the design temperature, below 0 (above the fluid's
// upper pressure limit): the series is not approved there.
ApprovalStop ApprovalPressureStop(float p, const std::string& series, const std::string& refrigerant,
                                  bool rnd);

// The verdict of CheckVersionConflict_C (noConflict, with the version and message it settled):
// a conflict shows its message; a version message shows as it stands for the "HP" and "T"
// versions (the run goes on), for any other version followed by the refrigerant and "!".
ApprovalStop VersionConflictStop(bool noConflict, const std::string& version, const std::string& versionMsg,
                                 const std::string& refrigerant, bool rnd);

}  // namespace condenser
