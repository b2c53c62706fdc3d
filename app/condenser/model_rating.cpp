/*
 * Makes one rating of a condenser model through the module, and tells whether a shell exceeds the
 * high-pressure limit.
 */
#include "condenser/model_rating.h"

#include "calc/fluid_selection.h"
#include "condenser/condenser_queries.h"
#include "frame/module_clients.h"

namespace condenser {

bool IsLargeHPShell(double dext, const std::string& version) {
    // The limit itself still passes: 0.458 m is not large.
    return dext > kLargestHPShell && version == "HP";
}

void RateCondenserModel(const automation::Object& module, std::vector<float>& sngIN,
                        std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                        std::string& sErrMsg, float brineCode) {
    frame::FolquinClient(module).Rate(frame::FolquinClient::Rating::MakeRatingNEW, sngIN, sngCheckValue,
                                      sngOUT, lngErr, sErrMsg);
    // Without this the results would name water; sngOUT must hold two elements by now.
    if (brineCode == calc::kSeaWater) sngOUT[1] = calc::kSeaWater;
}

}  // namespace condenser
