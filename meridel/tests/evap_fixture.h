// Test fixture of the direct-expansion evaporator ratings: a model record of realistic size (a
// 100 kW class evaporator with 160 plain copper tubes of 12.7 mm in a 260 mm shell, four refrigerant
// passes, Bell-Delaware shell side), the check values of an evaporator series, the operating points
// the evaporator window rates, the window's sequence of calls on the module object, and the
// refrigerant and secondary-fluid states worked out from the reference tables.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation/create_object.h"
#include "brine_table.h"
#include "fluid_tables.h"
#include "meridel/evap_rating_slots.h"

namespace evap_test {

namespace in = meridel::slots::evap_in;
namespace cv = meridel::slots::evap_cv;
namespace out = meridel::slots::evap_out;
namespace bounds = meridel::slots::evap_bounds;

constexpr float kUnset = -1e35f;
constexpr float kPi = 3.1415926f;

// One model of the series as the product database describes it.
struct Model {
    float refPasses = 4, brinePasses = 1, shellDiameter = 0.26f, tubePitch = 0.015875f, layout = 1;
    float tubeCount = 160, tubeLength = 2.0f, deadLength = 0.05f;
    float dOut = 0.0127f, dIn = 0.0111f, conductivity = 380;
    float dBaffle = 0.257f, dHole = 0.0131f, windowHeight = 0.065f, baffles = 9;
    float l1 = 0.2f, l2 = 0.05f, l3 = 0.175f, l4 = 0.2f, l5 = 0.05f, passLane = 0.016f,
          baffleThickness = 0.005f;
    float dotl = 0.245f, tubesInWindow = 30, sealingStrips = 1, circuits = 1, passLanes = 1;
    float refIn = 0.028f, refOut = 0.054f, refRatio = 0.5f, brineIn = 0.08f, brineOut = 0.08f;
    float shellHtcMethod = 0, shellDpMethod = 0;
};

// One operating point of the window.
struct Duty {
    const fluid_tables::Refrigerant* refrigerant;
    int32_t brineCode;
    float concentration;     // % as the window shows it; unset for water
    const char* brineTable;  // file of the reference tables
    float capacity, Tin, Tout, Tdew;
    float superheat = 5, Tc = 40, subcooling = 5;
    float search = 0;  // sngIN(25)
    std::string name() const {
        return refrigerant->name + " " + brineTable + " " +
               std::to_string(static_cast<int>(capacity / 1000)) + "kW";
    }
};

// The evaporator check values of a series.
inline std::vector<float> CheckValues() {
    std::vector<float> c(bounds::kCheckValue + 1, 0.0f);
    c[cv::kFoulingMin] = 0.000044f;
    c[cv::kFoulingMax] = 0.00035f;
    c[cv::kCapacityTolerance] = 1.0f;  // %
    c[cv::kOutletTTolerance] = 0.05f;
    c[cv::kWallDTTolerance] = 0.05f;
    c[cv::kQualityIntervals] = 10;
    c[cv::kRefVelocityMin] = 2.0f;
    c[cv::kRefVelocityMax] = 15.0f;
    c[cv::kSuperheatFactor] = 0.8f;
    c[cv::kBrineFlowMax] = 0.05f;
    c[cv::kTdewMin] = -40;
    c[cv::kTdewMax] = 20;
    c[cv::kApproachMin] = 2;
    c[cv::kMeanTMin] = -30;
    c[cv::kSizeCorrection] = 0;     // off
    c[cv::kLowTempCorrection] = 0;  // off
    c[cv::kCorrectionChoice] = 0;
    return c;
}

// Secondary-fluid volume flow that carries the capacity from Tin to Tout (mean-temperature
// properties from the reference tables).
inline float BrineFlow(const Duty& d) {
    const double c = d.concentration == kUnset ? 0.0 : d.concentration / 100.0;
    const meridel::test::BrineTable t(d.brineTable, c);
    const double Tm = (d.Tin + d.Tout) / 2;
    return static_cast<float>(d.capacity / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tin - d.Tout)));
}

// sngIN as the evaporator window fills it: preset to the unset marker, the thermal inputs, the
// switches and the model geometry.
inline std::vector<float> Inputs(const Model& m, const Duty& d) {
    std::vector<float> s(bounds::kIn + 1, kUnset);
    s[in::kBrineCode] = static_cast<float>(d.brineCode);
    s[in::kBrineConcentration] = d.concentration;
    s[in::kRefrigerantCode] = static_cast<float>(d.refrigerant->code);
    s[in::kCapacity] = d.capacity;
    s[in::kBrineInletT] = d.Tin;
    s[in::kBrineOutletT] = d.Tout;
    s[in::kBrineFlow] = BrineFlow(d);
    s[in::kShellFouling] = 0.000044f;
    s[in::kPolynomialSwitch] = 0;
    s[in::kTdew] = d.Tdew;
    s[in::kSuperheat] = d.superheat;
    s[in::kLiquidTbub] = d.Tc;
    s[in::kSubcooling] = d.subcooling;
    s[in::kTubeFouling] = 0;
    s[in::kSearchTdew] = d.search;
    s[in::kFlowDirection] = 1;
    s[in::kReuseProperties] = 0;
    s[in::kShellHtcMethod] = m.shellHtcMethod;
    s[in::kShellDpMethod] = m.shellDpMethod;
    s[in::kTubeEvapHtcMethod] = 0;
    s[in::kTubeTwoPhaseDpMethod] = 0;
    s[in::kTubeVapourHtcMethod] = 1;
    s[in::kTubeVapourDpMethod] = 0;
    s[in::kPropertyCase] = 0;
    s[in::kRefInletDiameter] = m.refIn;
    s[in::kRefOutletDiameter] = m.refOut;
    s[in::kBrineInletNozzle] = m.brineIn;
    s[in::kBrineOutletNozzle] = m.brineOut;
    s[in::kRefNozzleAreaRatio] = m.refRatio;
    s[in::kRefPasses] = m.refPasses;
    s[in::kBrinePasses] = m.brinePasses;
    s[in::kShellDiameter] = m.shellDiameter;
    s[in::kTubePitch] = m.tubePitch;
    s[in::kTubeLayout] = m.layout;
    s[in::kUTube] = 0;
    s[in::kWallConductivity] = m.conductivity;
    s[in::kTubeLength] = m.tubeLength;
    s[in::kTubeDeadLength] = m.deadLength;
    s[in::kDEend] = m.dOut;
    s[in::kSextM] = kPi * m.dOut;
    const float outer[9] = {m.dOut, m.dOut, 0, 0, 0, 0, 0, 0, 0};
    const float inner[9] = {m.dIn, m.dIn, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        s[in::kDEbase + i] = outer[i];
        s[in::kDIbase + i] = inner[i];
    }
    s[in::kExtSurfaceFlag] = 0;
    s[in::kDIend] = m.dIn;
    s[in::kSintM] = kPi * m.dIn;
    s[in::kIntSurfaceFlag] = 0;
    const float bundle[] = {m.dBaffle,
                            m.dHole,
                            m.windowHeight,
                            m.baffles,
                            m.l1,
                            m.l2,
                            m.l3,
                            m.l4,
                            m.l5,
                            m.passLane,
                            m.baffleThickness,
                            m.dotl,
                            m.tubeCount,
                            m.tubesInWindow,
                            m.sealingStrips,
                            m.circuits,
                            m.passLanes};
    for (int i = 0; i < 17; ++i) s[in::kDBaffle + i] = bundle[i];
    s[in::kTubeFrictionCF] = 1;
    s[in::kShellFrictionCF] = 1;
    s[in::kKTurn] = 3.0f;
    s[in::kKBend] = 1.5f;
    s[in::kCapacityFactor] = 1;
    s[in::kBrineDpFactor] = 1;
    return s;
}

// The evaporator module object of a window, with the arrays and the answer of its last rating.
class RatingWindow {
  public:
    // The module's object from the library file, the fluid library's working folder set.
    explicit RatingWindow(const std::string& library) {
        o = automation::CreateObjectFromDll(library, "cSTEvapInside");
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        if (lngErr != 0) throw std::runtime_error(sErrMsg);
    }

    // One rating by name; the output array has the slots 0 to outBound.
    void Rate(const char* method, std::vector<float> inputs, std::vector<float> checks,
              int outBound = bounds::kOut) {
        sngIN = std::move(inputs);
        sngCheckValue = std::move(checks);
        sngOUT.assign(outBound + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
    }

    automation::Object o;
    std::vector<float> sngIN, sngCheckValue, sngOUT;
    int32_t lngErr = -1;
    std::string sErrMsg;
};

// The module object of an evaporator window: created from the program folder, the fluid
// library's working folder set, the fluids selected and the window's property calls made.
class EvapWindow : public RatingWindow {
  public:
    EvapWindow() : RatingWindow(std::string(PROGRAM_DIR) + "libmeridel.so") {}

    // Fluid selection and the window's property calls for a duty; the inlet quality the window
    // shows is kept for comparison.
    void Select(const Duty& d) {
        int16_t tube = 2, shell = 1;
        o.call("SetFluid_CAS", d.refrigerant->code, kUnset, tube, lngErr, sErrMsg);
        Expect("SetFluid_CAS refrigerant");
        o.call("SetFluid_CAS", d.brineCode, d.concentration, shell, lngErr, sErrMsg);
        Expect("SetFluid_CAS brine");
        float pdew = 0;
        o.call("CalculateTPref", d.Tdew, kUnset, 1.0f, pdew, lngErr, sErrMsg);
        Expect("CalculateTPref");
        float Tdew = d.Tdew, Tc = d.Tc, subc = d.subcooling, poly = 0, Tmean = 0, Tx = 0;
        int32_t code = d.refrigerant->code;
        o.call("CalculateInletQuality", Tdew, Tc, subc, poly, code, windowQuality, lngErr, sErrMsg);
        Expect("CalculateInletQuality");
        bool evap = true;
        o.call("CalculateMeanRefTemperature", evap, Tdew, Tmean, Tx, poly, code, lngErr, sErrMsg, Tc, subc);
        Expect("CalculateMeanRefTemperature");
    }

    float windowQuality = 0;

  private:
    void Expect(const char* what) {
        if (lngErr != 0) throw std::runtime_error(std::string(what) + ": " + sErrMsg);
    }
};

// Enthalpy of the superheated vapour at p and T from the vapour table: linear in T along the two
// isobars that bracket p, then linear in p.
inline double VapourEnthalpy(const fluid_tables::Refrigerant& f, double p, double T) {
    const fluid_tables::Table vap(fluid_tables::kTables + "refrigerants/" + f.name + ".vap.csv");
    const std::size_t cp = vap.column("p"), cT = vap.column("T"), ch = vap.column("h");
    std::vector<std::pair<double, double>> isobars;  // (p, h at T)
    const auto& rows = vap.rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto &a = rows[i - 1], &b = rows[i];
        if (a[cp] == b[cp] && T >= a[cT] && T <= b[cT])
            isobars.emplace_back(a[cp], a[ch] + (b[ch] - a[ch]) * (T - a[cT]) / (b[cT] - a[cT]));
    }
    for (std::size_t i = 1; i < isobars.size(); ++i) {
        const auto [p0, h0] = isobars[i - 1];
        const auto [p1, h1] = isobars[i];
        if (p >= p0 && p <= p1) return h0 + (h1 - h0) * (p - p0) / (p1 - p0);
    }
    throw std::runtime_error("vapour state outside the table");
}

}  // namespace evap_test
