#include "condenser/model_rating.h"

#include "condenser/condenser_queries.h"

namespace condenser {

bool IsLargeHPShell(double dext, const std::string& version) {
    return dext > kLargestHPShell && version == "HP";
}

void RateCondenserModel(const automation::Object& module, std::vector<float>& sngIN,
                        std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                        std::string& sErrMsg, float brineCode) {
    module.call("MakeRatingNEW", sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
    if (brineCode == kSeaWaterCode) sngOUT[1] = kSeaWaterCode;
}

}  // namespace condenser
