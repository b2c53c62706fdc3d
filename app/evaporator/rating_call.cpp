/*
 * Runs the evaporator or condenser rating on the caller's arrays and turns a thrown std::exception
 * into lngErr and sErrMsg, so callers test the number instead of catching. Creating the client is
 * covered by the same try block.
 */
#include "evaporator/rating_call.h"

#include "basic/run_error.h"
#include "frame/module_clients.h"

namespace evaporator {

void CallRating(const automation::Object& module, bool boEvaporator, std::vector<float>& sngIN,
                std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                std::string& sErrMsg) {
    try {
        using Rating = frame::MeridelClient::Rating;
        frame::MeridelClient(module).Rate(
            boEvaporator ? Rating::MakeEvapRatingNEW : Rating::MakeCondRatingNEW, sngIN, sngCheckValue,
            sngOUT, lngErr, sErrMsg);
    } catch (const std::exception& e) {
        const basic::ErrorInfo info = basic::errorInfoOf(e);
        lngErr = info.number;
        sErrMsg = info.description;
    }
}

}  // namespace evaporator
