#include "evaporator/evaporator_tables.h"

namespace evaporator {

const std::vector<std::string>& EvaporatorStopCodes() {
    static const std::vector<std::string> codes = {
        "W5500", "W5501", "W5505", "W5506", "W5507", "W5508", "W5517", "W5518", "W5524", "W5525",
        "W5532", "W5542", "W5010", "W5560", "W5561", "W5562", "W5563", "W5564", "W5565", "W5566",
        "W5567", "W5015", "W5016", "W5021", "W5008", "W5011", "W5570", "W5576", "W5830"};
    return codes;
}

const std::vector<std::string>& EvaporatorShownVersionCodes() {
    static const std::vector<std::string> codes = {"W0046", "W0045"};
    return codes;
}

}  // namespace evaporator
