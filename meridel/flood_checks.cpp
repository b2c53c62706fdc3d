#include "flood_checks.h"

#include "calc/shown_limit.h"
#include "calc/status.h"

namespace meridel {

namespace {

using calc::kUnset;

// Kinds of the warning items.
using calc::kind::kDifference;
using calc::kind::kNumber;
using calc::kind::kVelocity;
constexpr int32_t kEntrainmentRatio = 45;

// One member of the common shape: its codes (an empty follow-up means none), value decimals and
// kind.
struct LimitCheck {
    const char* error;
    const char* errorFollowUp;
    const char* warning;
    const char* warningFollowUp;
    int decimals;
    int32_t kind;
};

constexpr LimitCheck kVelVert{"W5704", "W5718", "W0702", "W0712", 2, kVelocity};
constexpr LimitCheck kVelHBSP{"W5705", "W5718", "W0703", "W0712", 2, kVelocity};
constexpr LimitCheck kVelAve{"W5711", "W5718", "W0709", "W0712", 2, kVelocity};
constexpr LimitCheck kEntrainment{"W5707", "W5718", "W0705", "W0712", 3, kEntrainmentRatio};
constexpr LimitCheck kVelSH{"W5708", "W5718", "W0706", "W0712", 2, kVelocity};
constexpr LimitCheck kVelHASP{"W5709", "W5718", "W0707", "W0712", 2, kVelocity};
constexpr LimitCheck kVelDH{"W5710", "W5719", "W0708", "", 2, kVelocity};
constexpr LimitCheck kNozzleIn{"W5712", "", "W0710", "", 2, kVelocity};
constexpr LimitCheck kNozzleOut{"W5713", "", "W0711", "", 2, kVelocity};

// A follow-up item carries no values of its own.
std::string FollowUp(const std::string& list, const char* code) {
    if (*code == '\0') return list;
    return calc::AddWarning(list, code, kUnset, kUnset, kNumber);
}

// A value at the hard limit as its item writes it is still judged against the soft one.
void Check(const LimitCheck& c, double value, double soft, double hard, int32_t& lngErr,
           std::string& sErrMsg) {
    // The values are formatted only for an item; the value is a result the sheet shows.
    const calc::WrittenNumber shown = calc::Restated(value, c.decimals);
    if (calc::BlockBeyond(value > hard, lngErr, sErrMsg, c.error, shown, calc::Fixed(hard, c.decimals),
                          c.kind))
        sErrMsg = FollowUp(sErrMsg, c.errorFollowUp);
    else if (calc::WarnedBeyond(value > soft, sErrMsg, c.warning, shown, calc::Fixed(soft, c.decimals),
                                c.kind))
        sErrMsg = FollowUp(sErrMsg, c.warningFollowUp);
}

}  // namespace

void CheckFloodVelVert(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelVert, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodVelHBSP(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelHBSP, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodVelAve(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelAve, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodEntrainment(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kEntrainment, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodVelSH(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelSH, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodVelHASP(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelHASP, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodVelDH(double value, double soft, double hard, int32_t& lngErr, std::string& sErrMsg) {
    Check(kVelDH, value, soft, hard, lngErr, sErrMsg);
}

void CheckFloodNozzleInVelocity(double velocity, const NozzleLimits& limits, int32_t& lngErr,
                                std::string& sErrMsg) {
    Check(kNozzleIn, velocity, limits[0], limits[1], lngErr, sErrMsg);
}

void CheckFloodNozzleOutVelocity(double velocity, const NozzleLimits& limits, int32_t& lngErr,
                                 std::string& sErrMsg) {
    Check(kNozzleOut, velocity, limits[0], limits[1], lngErr, sErrMsg);
}

void CheckFloodApproach(double first, double second, double minimum, int32_t& lngErr, std::string& sErrMsg) {
    const double d = first - second;
    if (calc::BlockBeyond(!(d >= minimum), lngErr, sErrMsg, "W5721", calc::Restated2(d),
                          calc::Fixed(minimum, 2), kDifference))
        sErrMsg = FollowUp(sErrMsg, "W5722");
}

void CheckFloodVelHBDP(double value, double comparison, std::string& sErrMsg) {
    // A code of its own: sharing W0709 with the mean velocity would drop this warning whenever
    // the mean velocity has warned first.
    calc::WarnBeyond(value > comparison, sErrMsg, "W0713", calc::Restated2(value), calc::Fixed(comparison, 2),
                     kVelocity);
}

}  // namespace meridel
