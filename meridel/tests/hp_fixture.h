// Test fixture of the in-tube condenser ratings: the evaporator model of evap_fixture.h used as the
// condenser of a heat pump, the heat-pump check values, the operating points the evaporator window
// rates in its heat-pump mode, and the refrigerant-side duty worked out from the reference tables.
#pragma once

#include <string>
#include <vector>

#include "evap_fixture.h"
#include "meridel/hp_rating_slots.h"

namespace hp_test {

using namespace evap_test;
namespace hin = meridel::slots::hp_in;
namespace hcv = meridel::slots::hp_cv;
namespace hout = meridel::slots::hp_out;

// One heat-pump operating point: water warmed from Tin to Tout, vapour entering at Tdew +
// superheat, liquid leaving subcooled.
struct HpDuty {
    const fluid_tables::Refrigerant* refrigerant;
    float capacity, Tin, Tout, Tdew, superheat, subcooling = 3, find = 1;
    bool dryZone = true;  // the case has a dry zone
    std::string name() const {
        return refrigerant->name + "_" + std::to_string(static_cast<int>(capacity / 1000)) + "kW_dew" +
               std::to_string(static_cast<int>(Tdew * 10)) + "_sh" +
               std::to_string(static_cast<int>(superheat * 10)) + (find != 0 ? "_find" : "_fixed");
    }
};

// The heat-pump check values of a series.
inline std::vector<float> HpCheckValues() {
    std::vector<float> c(bounds::kCheckValue + 1, 0.0f);
    c[hcv::kFoulingMin] = 0.000044f;
    c[hcv::kFoulingMax] = 0.00035f;
    c[hcv::kCapacityTolerance] = 0.3f;  // %
    c[hcv::kOutletTTolerance] = 0.01f;
    c[hcv::kFilmDTTolerance] = 0.01f;
    c[hcv::kQualityIntervals] = 10;
    c[hcv::kVapourVelocityMin] = 0.3f;
    c[hcv::kVapourVelocityMax] = 40.0f;
    c[hcv::kWaterFlowMax] = 0.05f;
    c[hcv::kTdewMin] = 5;
    c[hcv::kTdewMax] = 65;
    c[hcv::kApproachMax] = 0.5f;
    c[hcv::kInletTMax] = 130;
    return c;
}

// Water volume flow that carries the capacity from Tin to Tout.
inline float WaterFlow(const HpDuty& d) {
    const meridel::test::BrineTable t("Water", 0.0);
    const double Tm = (d.Tin + d.Tout) / 2;
    return static_cast<float>(d.capacity / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tout - d.Tin)));
}

// sngIN as the evaporator window fills it in its heat-pump mode.
inline std::vector<float> HpInputs(const Model& m, const HpDuty& d) {
    Duty e{d.refrigerant, 1, kUnset, "Water", d.capacity, d.Tin, d.Tout, d.Tdew};
    std::vector<float> s = Inputs(m, e);
    s[hin::kWaterFlow] = WaterFlow(d);
    s[hin::kInletSuperheat] = d.superheat;
    s[hin::kCondSubcooling] = d.subcooling;
    s[hin::kLiquidTbub] = kUnset;
    s[hin::kInletQuality] = kUnset;
    s[hin::kFindTdew] = d.find;
    s[hin::kTubeCondHtcMethod] = 0;
    s[hin::kTubeCondDpMethod] = 0;
    s[hin::kTubeVapourHtcMethod] = 0;
    s[hin::kPropertyCase] = 1;
    return s;
}

// The window's fluid selection for a heat-pump duty.
inline void SelectHp(EvapWindow& w, const fluid_tables::Refrigerant& r, int32_t water = 1) {
    int16_t tube = 2, shell = 1;
    w.o.call("SetFluid_CAS", r.code, kUnset, tube, w.lngErr, w.sErrMsg);
    w.o.call("SetFluid_CAS", water, kUnset, shell, w.lngErr, w.sErrMsg);
}

// Inputs with the water flow scaled to `percent` of its value, the rest as they are.
inline std::vector<float> AtWaterFlowPercent(std::vector<float> in, int percent) {
    in[hin::kWaterFlow] = static_cast<float>(double{in[hin::kWaterFlow]} * percent / 100);
    return in;
}

// Water duty V rho cp (Tout - Tin) at the mean temperature, from the water tables.
inline double WaterDuty(float flow, double Tin, double Tout) {
    const meridel::test::BrineTable t("Water", 0.0);
    const double Tm = (Tin + Tout) / 2;
    return flow * t.at(Tm, "rho") * t.at(Tm, "cp") * (Tout - Tin);
}

// Refrigerant duty: vapour at Tdew + superheat and the dew pressure in, liquid subcooled below
// the bubble temperature at the outlet pressure out (the saturated-liquid enthalpy at the outlet
// temperature: the pressure moves a liquid's enthalpy by far less than the tolerance).
inline double RefrigerantDuty(const fluid_tables::Refrigerant& f, double massFlow, double Tdew,
                              double superheat, double TbubOut, double subcooling) {
    const double hIn = VapourEnthalpy(f, f.pDew(Tdew), Tdew + superheat);
    const double hOut = f.sat.at("T", TbubOut - subcooling, "h_liq");
    return massFlow * (hIn - hOut);
}

// The in-tube desuperheater of the tests: R134a vapour at its dew pressure of 40 C (the table's
// 1.016593 MPa) cooled from 90 C to Tout, water warmed from 30 to 40 C, in a small bundle of 60 tubes
// of 1 m in two passes.
inline constexpr float kDesupInletP = 1016593.0f;

inline Model DesupModel() {
    Model m;
    m.tubeCount = 60;
    m.tubeLength = 1.0f;
    m.refPasses = 2;
    return m;
}

inline std::vector<float> DesupInputs(float Tout = 50, const Model& m = DesupModel()) {
    namespace din = meridel::slots::desup_in;
    const HpDuty d{&fluid_tables::R134a(), 30000, 30, 40, 40, 50, 3, 0, false};
    std::vector<float> s = HpInputs(m, d);
    s[din::kRefInletT] = 90;
    s[din::kRefOutletT] = Tout;
    s[din::kRefInletP] = kDesupInletP;
    return s;
}

}  // namespace hp_test
