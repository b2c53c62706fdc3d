// Typed calls on the two calculation modules.  A window creates its module object
// (frame::LoadModuleObject) and keeps it; every run, tool and window calls the module through the
// client of its class, a view on that object: the module's methods with their own argument and
// result types, called by name underneath (automation::Object::call) with the same arguments a
// call by name takes, by reference where the module's parameter is a reference, by value where it
// is a value.  A failed call raises as the automation layer does; a method with a status pair
// reports in it.  The method names are written here and nowhere else.  The methods are defined in
// this header so that a call through the client compiles to the call by name it wraps: a rating
// run pays nothing for the typed layer.
//
// A fluid code goes to a module as the whole number it is (a list entry's or a record's Single):
// basic::CLng, nearest, error 6 (Overflow) outside the 32-bit range.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "automation/object.h"
#include "basic/rounding.h"

namespace frame {

// What both modules offer with the same arguments.
class ModuleClient {
  public:
    // The client lives no longer than the object it views.
    explicit ModuleClient(const automation::Object& module) : module_(module) {}

    // Where the fluid-property library finds its data.
    void SetWorkingFolder_CAS(std::string folder, int32_t& lngErr, std::string& sErrMsg) const;
    // Selects the fluid of a side (1 shell, 2 tube); -1E35 for a fluid without concentration.
    void SetFluid_CAS(double fluidCode, float concentration, int16_t side, int32_t& lngErr,
                      std::string& sErrMsg) const;
    // Saturation pressure at t or temperature at p (the other one unset), at quality x.
    void CalculateTPref(float t, float p, float x, float& value, int32_t& lngErr, std::string& sErrMsg) const;

  protected:
    // A rating method: the inputs, check values and results arrays and the status pair.
    void Rate(std::string_view method, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
              std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const;

    const automation::Object& module_;
};

// cSTEvapInside of libmeridel.so.
class MeridelClient : public ModuleClient {
  public:
    using ModuleClient::ModuleClient;

    void CalculateMeanRefTemperature(bool& evaporating, float& tdew, float& tmean, float& tx, float& poly,
                                     int32_t& code, int32_t& lngErr, std::string& sErrMsg, float& tc,
                                     float& dtsubc) const;
    void CalculateInletQuality(float& tdew, float& tc, float& dtsubc, float& poly, int32_t& code, float& xi,
                               int32_t& lngErr, std::string& sErrMsg) const;
    void CalculateTCbub(float pcond, float tliq, float& poly, int32_t& code, float& tcbub, float& dtsubc,
                        int32_t& lngErr, std::string& sErrMsg) const;
    void CalculateCondensingFluidProperties(float tdew, float dtsubc, float dtsuph, float pmax, float dpsuph,
                                            float dpcon, float& poly, int32_t& code, std::vector<float>& res,
                                            int32_t& lngErr, std::string& sErrMsg) const;
    void CalculateEvaporatingFluidProperties(float tdew, float dtsuph, float tcbub, float dtsubc, float xi,
                                             float dpvap, float dpsuph, float& poly, int32_t& code,
                                             std::vector<float>& res, int32_t& lngErr,
                                             std::string& sErrMsg) const;
    // Density, heat capacity, conductivity, viscosity and freezing point of the secondary fluid
    // of `side` at t.
    void CalculateBrineProperties(float t, std::vector<float>& res, int16_t& side, int32_t& lngErr,
                                  std::string& sErrMsg) const;
    // The missing value of the secondary fluid's balance (see the module); its result.
    double BalanceBrineSide(int16_t& iCase, float& ro, float& cp, double fluidCode, float ti, float tu,
                            float mv, float q, int16_t& side, bool& evaporating, int32_t& lngErr,
                            std::string& sErrMsg) const;
    // The ratings of one model: evaporator and heat-pump condenser, MakeEvapRating and
    // MakeCondRating the older forms (the older data sheets).
    enum class Rating { MakeEvapRating, MakeCondRating, MakeEvapRatingNEW, MakeCondRatingNEW };
    void Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
              std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const;
};

// cSTCondOutside of libfolquin.so.
class FolquinClient : public ModuleClient {
  public:
    using ModuleClient::ModuleClient;

    void CalculateMeanCondensingTemperature(float& tdew, float& pcond, float& tmean, float& tbub,
                                            int32_t& lngErr, std::string& sErrMsg) const;
    void CalculateCondensingFluidProperties(float tdew, float dtsubc, float dtsuph, float pmax,
                                            std::vector<float>& res, int32_t& lngErr,
                                            std::string& sErrMsg) const;
    void CalculateBrineProperties(float t, std::vector<float>& res, int32_t& lngErr,
                                  std::string& sErrMsg) const;
    // The missing value of the secondary fluid's balance (see the module); its result.
    double BalanceBrineSide(int16_t& iCase, float& ro, float& cp, double fluidCode, float ti, float tu,
                            float mv, float q, int16_t& side, int32_t& lngErr, std::string& sErrMsg) const;
    void BalanceBrineSideDesup(int16_t& jt, int16_t& jb, int16_t& jr, float& ro, float& cp, double fluidCode,
                               float ti, float tu, float mv, float q, float& rti, float& rtu, float& rm,
                               float& pin, float& x, float& y, float& z, int16_t& brineSide, int16_t& refSide,
                               int32_t& lngErr, std::string& sErrMsg) const;
    // The ratings of one model: condenser, desuperheater at given outlet temperatures and
    // desuperheater by effectiveness-NTU.
    enum class Rating { MakeRatingNEW, MakeRatingDesuperheater, MakeRatingDesuperheater_NTU };
    void Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
              std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const;
    // The tube-side pressure drop of one flow: the 20 inputs and the 13 results in the module's
    // order (flow, tubes, passes, temperature, ... correction factor; tube velocity, ... total).
    void CalculateDPTUBE(std::array<double, 20>& inputs, std::array<double, 13>& results, int32_t& lngErr,
                         std::string& sErrMsg) const;
};

// The definitions.  The parameters the modules take by value are const here: a const argument
// goes by value, a variable by reference (automation::argument).
inline void ModuleClient::SetWorkingFolder_CAS(std::string folder, int32_t& lngErr,
                                               std::string& sErrMsg) const {
    std::string drive;
    module_.call("SetWorkingFolder_CAS", folder, lngErr, sErrMsg, drive);
}

inline void ModuleClient::SetFluid_CAS(const double fluidCode, const float concentration, int16_t side,
                                       int32_t& lngErr, std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    module_.call("SetFluid_CAS", code, concentration, side, lngErr, sErrMsg);
}

inline void ModuleClient::CalculateTPref(const float t, const float p, const float x, float& value,
                                         int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateTPref", t, p, x, value, lngErr, sErrMsg);
}

inline void ModuleClient::Rate(std::string_view method, std::vector<float>& sngIN,
                               std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                               std::string& sErrMsg) const {
    module_.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

inline void MeridelClient::CalculateMeanRefTemperature(bool& evaporating, float& tdew, float& tmean,
                                                       float& tx, float& poly, int32_t& code, int32_t& lngErr,
                                                       std::string& sErrMsg, float& tc, float& dtsubc) const {
    module_.call("CalculateMeanRefTemperature", evaporating, tdew, tmean, tx, poly, code, lngErr, sErrMsg, tc,
                 dtsubc);
}

inline void MeridelClient::CalculateInletQuality(float& tdew, float& tc, float& dtsubc, float& poly,
                                                 int32_t& code, float& xi, int32_t& lngErr,
                                                 std::string& sErrMsg) const {
    module_.call("CalculateInletQuality", tdew, tc, dtsubc, poly, code, xi, lngErr, sErrMsg);
}

inline void MeridelClient::CalculateTCbub(const float pcond, const float tliq, float& poly, int32_t& code,
                                          float& tcbub, float& dtsubc, int32_t& lngErr,
                                          std::string& sErrMsg) const {
    module_.call("CalculateTCbub", pcond, tliq, poly, code, tcbub, dtsubc, lngErr, sErrMsg);
}

inline void MeridelClient::CalculateEvaporatingFluidProperties(const float tdew, const float dtsuph,
                                                               const float tcbub, const float dtsubc,
                                                               const float xi, const float dpvap,
                                                               const float dpsuph, float& poly, int32_t& code,
                                                               std::vector<float>& res, int32_t& lngErr,
                                                               std::string& sErrMsg) const {
    module_.call("CalculateEvaporatingFluidProperties", tdew, dtsuph, tcbub, dtsubc, xi, dpvap, dpsuph, poly,
                 code, res, lngErr, sErrMsg);
}

inline void MeridelClient::CalculateCondensingFluidProperties(const float tdew, const float dtsubc,
                                                              const float dtsuph, const float pmax,
                                                              const float dpsuph, const float dpcon,
                                                              float& poly, int32_t& code,
                                                              std::vector<float>& res, int32_t& lngErr,
                                                              std::string& sErrMsg) const {
    module_.call("CalculateCondensingFluidProperties", tdew, dtsubc, dtsuph, pmax, dpsuph, dpcon, poly, code,
                 res, lngErr, sErrMsg);
}

inline void MeridelClient::CalculateBrineProperties(const float t, std::vector<float>& res, int16_t& side,
                                                    int32_t& lngErr, std::string& sErrMsg) const {
    module_.call("CalculateBrineProperties", t, res, side, lngErr, sErrMsg);
}

inline double MeridelClient::BalanceBrineSide(int16_t& iCase, float& ro, float& cp, const double fluidCode,
                                              const float ti, const float tu, const float mv, const float q,
                                              int16_t& side, bool& evaporating, int32_t& lngErr,
                                              std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    return module_
        .call("BalanceBrineSide", iCase, ro, cp, code, ti, tu, mv, q, side, evaporating, lngErr, sErrMsg)
        .toDouble();
}

inline void MeridelClient::Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
                                std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const {
    static constexpr std::string_view kMethods[] = {"MakeEvapRating", "MakeCondRating", "MakeEvapRatingNEW",
                                                    "MakeCondRatingNEW"};
    ModuleClient::Rate(kMethods[static_cast<int>(rating)], sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

inline void FolquinClient::CalculateMeanCondensingTemperature(float& tdew, float& pcond, float& tmean,
                                                              float& tbub, int32_t& lngErr,
                                                              std::string& sErrMsg) const {
    module_.call("CalculateMeanCondensingTemperature", tdew, pcond, tmean, tbub, lngErr, sErrMsg);
}

inline void FolquinClient::CalculateCondensingFluidProperties(const float tdew, const float dtsubc,
                                                              const float dtsuph, const float pmax,
                                                              std::vector<float>& res, int32_t& lngErr,
                                                              std::string& sErrMsg) const {
    module_.call("CalculateCondensingFluidProperties", tdew, dtsubc, dtsuph, pmax, res, lngErr, sErrMsg);
}

inline void FolquinClient::CalculateBrineProperties(const float t, std::vector<float>& res, int32_t& lngErr,
                                                    std::string& sErrMsg) const {
    module_.call("CalculateBrineProperties", t, res, lngErr, sErrMsg);
}

inline double FolquinClient::BalanceBrineSide(int16_t& iCase, float& ro, float& cp, const double fluidCode,
                                              const float ti, const float tu, const float mv, const float q,
                                              int16_t& side, int32_t& lngErr, std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    return module_.call("BalanceBrineSide", iCase, ro, cp, code, ti, tu, mv, q, side, lngErr, sErrMsg)
        .toDouble();
}

inline void FolquinClient::BalanceBrineSideDesup(int16_t& jt, int16_t& jb, int16_t& jr, float& ro, float& cp,
                                                 const double fluidCode, const float ti, const float tu,
                                                 const float mv, const float q, float& rti, float& rtu,
                                                 float& rm, float& pin, float& x, float& y, float& z,
                                                 int16_t& brineSide, int16_t& refSide, int32_t& lngErr,
                                                 std::string& sErrMsg) const {
    const int32_t code = basic::CLng(fluidCode);
    module_.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, code, ti, tu, mv, q, rti, rtu, rm, pin, x, y, z,
                 brineSide, refSide, lngErr, sErrMsg);
}

inline void FolquinClient::Rate(Rating rating, std::vector<float>& sngIN, std::vector<float>& sngCheckValue,
                                std::vector<float>& sngOUT, int32_t& lngErr, std::string& sErrMsg) const {
    static constexpr std::string_view kMethods[] = {"MakeRatingNEW", "MakeRatingDesuperheater",
                                                    "MakeRatingDesuperheater_NTU"};
    ModuleClient::Rate(kMethods[static_cast<int>(rating)], sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
}

inline void FolquinClient::CalculateDPTUBE(std::array<double, 20>& inputs, std::array<double, 13>& results,
                                           int32_t& lngErr, std::string& sErrMsg) const {
    auto& i = inputs;
    auto& r = results;
    module_.call("CalculateDPTUBE", i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8], i[9], i[10], i[11],
                 i[12], i[13], i[14], i[15], i[16], i[17], i[18], i[19], r[0], r[1], r[2], r[3], r[4], r[5],
                 r[6], r[7], r[8], r[9], r[10], r[11], r[12], lngErr, sErrMsg);
}

}  // namespace frame
