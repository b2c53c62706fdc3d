#include "calc/positive_amounts.h"

#include "calc/status.h"

namespace calc {

namespace {
// Kinds of the flows' items: a volume flow (m3/s) and a mass flow (kg/s).
constexpr int32_t kVolumeFlowKind = 24, kMassFlowKind = 6;
}  // namespace

void BlockCapacity(double capacity, int32_t& lngErr, std::string& sErrMsg) {
    Block(lngErr, sErrMsg, "W5602", Restated2(capacity), kUnset, kind::kCapacity);
}

void BlockFlow(double flow, int32_t& lngErr, std::string& sErrMsg) {
    Block(lngErr, sErrMsg, "W5601", Scientific(flow), kUnset, kVolumeFlowKind);
}

void BlockMassFlow(double massFlow, int32_t& lngErr, std::string& sErrMsg) {
    Block(lngErr, sErrMsg, "W5604", Scientific(massFlow), kUnset, kMassFlowKind);
}

}  // namespace calc
