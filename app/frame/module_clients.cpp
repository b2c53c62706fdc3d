// The parameters the modules take by value are const here: a const argument goes by value, a
// variable by reference (automation::argument).
#include "frame/module_clients.h"

#include "basic/rounding.h"

namespace frame {

// folder is a non-const copy, so it goes to the module by reference, and a change made there stays
// within this call.
void ModuleClient::SetWorkingFolder_CAS(std::string folder, int32_t& lngErr, std::string& sErrMsg) const {
    // Fills the module's fourth parameter; whatever is written to it is discarded on return.
    std::string drive;
    module_.call("SetWorkingFolder_CAS", folder, lngErr, sErrMsg, drive);
}

// The const on fluidCode and concentration is not part of the function's type, so the definition
// still matches the plain declaration; it does decide how an argument is handed over. side is a
// non-const copy, passed by reference without reaching the caller's variable.
void ModuleClient::SetFluid_CAS(const double fluidCode, const float concentration, int16_t side,
                                int32_t& lngErr, std::string& sErrMsg) const {
    // Converted before the call: a code outside the 32-bit range raises here, with the module not
    // called and the status pair unchanged. Being const, the result goes by value.
    const int32_t code = basic::CLng(fluidCode);
    module_.call("SetFluid_CAS", code, concentration, side, lngErr, sErrMsg);
}

// Only value and the status pair can be written by the module. Dropping const from t, p or x would
// turn them into reference arguments and change the call.
void ModuleClient::CalculateTPref(const float t, const float p, const float x, float& value, int32_t& lngErr,
                                  std::string& sErrMsg) const {
    module_.call("CalculateTPref", t, p, x, value, lngErr, sErrMsg);
}

// Common end of both clients' Rate methods, which supply the method name. The three arrays are
// passed by reference, so the module works on the caller's vectors.
void ModuleClient::Rate(std::string_view method, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
                        std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const {
    module_.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

// All arguments are variables and go by reference. The status pair stands before tc and dtsubc
// here, not at the end; the call is positional, so this order has to be kept.
void MeridelClient::CalculateMeanRefTemperature(bool& evaporating, float& tdew, float& tmean, float& tx,
                                                float& poly, int32_t& code, int32_t& lngErr,
                                                std::string& sErrMsg, float& tc, float& dtsubc) const {
    module_.call("CalculateMeanRefTemperature", evaporating, tdew, tmean, tx, poly, code, lngErr, sErrMsg, tc,
                 dtsubc);
}

// Passes tdew, tc, dtsubc and poly in a different order from CalculateMeanRefTemperature, although
// the names are shared; compare the positions, not just the names, when changing either.
void MeridelClient::CalculateInletQuality(float& tdew, float& tc, float& dtsubc, float& poly, int32_t& code,
                                          float& xi, int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateInletQuality", tdew, tc, dtsubc, poly, code, xi, lngErr, sErrMsg);
}

// pcond and tliq go by value, the rest by reference, so poly and code are the caller's own
// variables during the call.
void MeridelClient::CalculateTCbub(const float pcond, const float tliq, float& poly, int32_t& code,
                                   float& tcbub, float& dtsubc, int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateTCbub", pcond, tliq, poly, code, tcbub, dtsubc, lngErr, sErrMsg);
}

// The seven const floats go by value. poly, code, res and the status pair are references, and res
// is the caller's vector itself, not a copy.
void MeridelClient::CalculateEvaporatingFluidProperties(const float tdew, const float dtsuph,
                                                        const float tcbub, const float dtsubc, const float xi,
                                                        const float dpvap, const float dpsuph, float& poly,
                                                        int32_t& code, std::vector<float>& res,
                                                        int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateEvaporatingFluidProperties", tdew, dtsuph, tcbub, dtsubc, xi, dpvap, dpsuph, poly,
                 code, res, lngErr, sErrMsg);
}

// The result comes back as the return value, apart from the status pair. iCase, ro, cp, side and
// evaporating are references the module may change, while the temperatures, mv and q go by value.
double MeridelClient::BalanceBrineSide(int16_t& iCase, float& ro, float& cp, const double fluidCode,
                                       const float ti, const float tu, const float mv, const float q,
                                       int16_t& side, bool& evaporating, int32_t& lngErr,
                                       std::string& sErrMsg) const {
    // An overflow raises before the module is reached, so it arrives as an exception and not in
    // lngErr.
    const int32_t code = basic::CLng(fluidCode);
    return module_
        .call("BalanceBrineSide", iCase, ro, cp, code, ti, tu, mv, q, side, evaporating, lngErr, sErrMsg)
        .toDouble();
}

void MeridelClient::Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
                         std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const {
    // Indexed by the numeric value of Rating, so the names must stay in the order of the enum:
    // MakeEvapRatingNEW is 2 and picks the third entry. A new enumerator needs its name at the
    // same place.
    static constexpr std::string_view kMethods[] = {"MakeEvapRating", "MakeCondRating", "MakeEvapRatingNEW",
                                                    "MakeCondRatingNEW"};
    // The qualification is needed: this class's own Rate hides the inherited one.
    ModuleClient::Rate(kMethods[static_cast<int>(rating)], sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

// pcond goes by reference here, unlike in MeridelClient::CalculateTCbub, so the module may change
// the caller's variable.
void FolquinClient::CalculateMeanCondensingTemperature(float& tdew, float& pcond, float& tmean, float& tbub,
                                                       int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateMeanCondensingTemperature", tdew, pcond, tmean, tbub, lngErr, sErrMsg);
}

// Takes four values and no poly or code, so its argument list is not interchangeable with that of
// the MeridelClient method of the same name.
void FolquinClient::CalculateCondensingFluidProperties(const float tdew, const float dtsubc,
                                                       const float dtsuph, const float pmax,
                                                       std::vector<float>& res, int32_t& lngErr,
                                                       std::string& sErrMsg) const {
    module_.call("CalculateCondensingFluidProperties", tdew, dtsubc, dtsuph, pmax, res, lngErr, sErrMsg);
}

// Has no side argument, unlike the MeridelClient method of the same name; t goes by value and res
// by reference.
void FolquinClient::CalculateBrineProperties(const float t, std::vector<float>& res, int32_t& lngErr,
                                             std::string& sErrMsg) const {
    module_.call("CalculateBrineProperties", t, res, lngErr, sErrMsg);
}

// Same sequence as MeridelClient::BalanceBrineSide but without evaporating between side and the
// status pair.
double FolquinClient::BalanceBrineSide(int16_t& iCase, float& ro, float& cp, const double fluidCode,
                                       const float ti, const float tu, const float mv, const float q,
                                       int16_t& side, int32_t& lngErr, std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    return module_.call("BalanceBrineSide", iCase, ro, cp, code, ti, tu, mv, q, side, lngErr, sErrMsg)
        .toDouble();
}

// ti, tu, mv and q go by value; everything from rti to refSide goes by reference, as do jt, jb,
// jr, ro and cp. Nothing is returned, so results can reach the caller only through those
// references.
void FolquinClient::BalanceBrineSideDesup(int16_t& jt, int16_t& jb, int16_t& jr, float& ro, float& cp,
                                          const double fluidCode, const float ti, const float tu,
                                          const float mv, const float q, float& rti, float& rtu, float& rm,
                                          float& pin, float& x, float& y, float& z, int16_t& brineSide,
                                          int16_t& refSide, int32_t& lngErr, std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    module_.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, code, ti, tu, mv, q, rti, rtu, rm, pin, x, y, z,
                 brineSide, refSide, lngErr, sErrMsg);
}

void FolquinClient::Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
                         std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const {
    // Three names in the order of this class's own Rating; a value of MeridelClient::Rating is a
    // different type and does not compile here.
    static constexpr std::string_view kMethods[] = {"MakeRatingNEW", "MakeRatingDesuperheater",
                                                    "MakeRatingDesuperheater_NTU"};
    ModuleClient::Rate(kMethods[static_cast<int>(rating)], sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

// Spreads the two arrays over 33 separate arguments, followed by the status pair. The fixed array
// sizes let the compiler reject a caller with the wrong number of values.
void FolquinClient::CalculateDPTUBE(std::array<double, 20>& inputs, std::array<double, 13>& results,
                                    int32_t& lngErr, std::string& sErrMsg) const {
    // References, not copies: the elements are non-const doubles passed by reference, so results
    // land directly in the caller's array, and a change to an input would show there too.
    auto& i = inputs;
    auto& r = results;
    module_.call("CalculateDPTUBE", i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8], i[9], i[10], i[11],
                 i[12], i[13], i[14], i[15], i[16], i[17], i[18], i[19], r[0], r[1], r[2], r[3], r[4], r[5],
                 r[6], r[7], r[8], r[9], r[10], r[11], r[12], lngErr, sErrMsg);
}

}  // namespace frame
