// Test fixture of the desuperheater ratings: a small desuperheater model, the check values of the
// desuperheater window, an operating point with its flows from the reference tables, and the gas
// enthalpy on one isobar of the vapour table.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation/create_object.h"
#include "brine_table.h"
#include "fluid_tables.h"
#include "folquin/desup_rating_slots.h"

namespace desup_test {

namespace I = folquin::tDesupRatingSlots::in;
namespace CV = folquin::tDesupRatingSlots::cv;
namespace O = folquin::tDesupRatingSlots::out;
namespace bounds = folquin::tDesupRatingSlots::bounds;
using fluid_tables::kTables;
using fluid_tables::Table;

inline constexpr float kUnset = -1e35f;
inline constexpr int32_t kUserFluid = 9999;

// Enthalpy of the superheated gas on one isobar of the vapour table, linear in temperature
// between its rows.
class GasIsobar {
  public:
    // The isobar of the table nearest to p.
    GasIsobar(const std::string& refrigerant, double p) {
        const Table vap(kTables + "refrigerants/" + refrigerant + ".vap.csv");
        const std::size_t cp = vap.column("p"), cT = vap.column("T"), ch = vap.column("h");
        double best = 1e300;
        for (const auto& row : vap.rows())
            if (std::fabs(row[cp] - p) < std::fabs(best - p)) best = row[cp];
        p_ = best;
        for (const auto& row : vap.rows())
            if (row[cp] == best) rows_.push_back({row[cT], row[ch]});
    }
    double p() const { return p_; }
    double h(double T) const {
        for (std::size_t i = 1; i < rows_.size(); ++i) {
            const auto [T0, h0] = rows_[i - 1];
            const auto [T1, h1] = rows_[i];
            if (T >= T0 && T <= T1) return h0 + (h1 - h0) * (T - T0) / (T1 - T0);
        }
        throw std::runtime_error("T outside the isobar");
    }

  private:
    double p_ = 0;
    std::vector<std::pair<double, double>> rows_;
};

// A desuperheater of 12 finned tubes of 19 mm, 1 m long, in a 140 mm shell with four baffles; gas
// connections of 54 mm, water connections of 2".
struct Model {
    float refPasses = 1, tubePasses = 2, tubes = 12, length = 1.0f, flowDirection = 1;
    float refInletNozzle = 0.054f, refOutletNozzle = 0.054f, shellDpMethod = 1;
    float shellDiameter = 0.14f, brineNozzle = 0.0508f;
};

// One operating point: gas from TgIn to TgOut at the pressure of a vapour-table isobar near p,
// water (or another secondary fluid) from TbIn to TbOut.
struct Point {
    const char* name;
    int32_t refCode;
    const char* refrigerant;
    double p;
    float capacity, TgIn, TgOut, TbIn, TbOut;
    int32_t brineCode = 1;
    const char* brine = "Water";
    float concentration = kUnset;
};

inline std::vector<float> CheckValues() {
    std::vector<float> c(bounds::kCheckValue + 1, kUnset);
    c[CV::kReynoldsMin] = 3000;
    c[CV::kVelocityMinBlock] = 0.5f;
    c[CV::kVelocityMinWarn] = 1.2f;
    c[CV::kVelocityMaxWarn] = 2;
    c[CV::kVelocityMaxBlock] = 2.5f;
    c[CV::kFoulingMin] = 0.00002f;
    c[CV::kFoulingMax] = 0.0005f;
    c[CV::kDesignPressure] = 2.5e6f;
    c[CV::kRefInletTMax] = 140;
    c[CV::kApproachMin] = 5;
    c[CV::kFilmTolerance] = 0.01f;
    c[CV::kNozzleSpare] = 3;
    c[CV::kNozzleVelocityMax] = 3.5f;
    c[CV::kBrineFlowMax] = -1;
    return c;
}

// sngIN as the desuperheater window fills it: the flows from the heat balance of the point.
inline std::vector<float> Inputs(const Model& m, const Point& pt, const GasIsobar& gas) {
    std::vector<float> in(bounds::kIn + 1, kUnset);
    const meridel::test::BrineTable brine(pt.brine, pt.concentration < 0 ? 0.0 : pt.concentration / 100.0);
    const double Tm = (pt.TbIn + pt.TbOut) / 2;
    in[I::kBrineCode] = static_cast<float>(pt.brineCode);
    in[I::kBrineConcentration] = pt.concentration;
    in[I::kRefrigerantCode] = static_cast<float>(pt.refCode);
    in[I::kCapacity] = pt.capacity;
    in[I::kBrineInletT] = pt.TbIn;
    in[I::kBrineOutletT] = pt.TbOut;
    in[I::kBrineFlow] =
        static_cast<float>(pt.capacity / (brine.at(Tm, "rho") * brine.at(Tm, "cp") * (pt.TbOut - pt.TbIn)));
    in[I::kBrineFouling] = 0.00004f;
    in[I::kRefMassFlow] = static_cast<float>(pt.capacity / (gas.h(pt.TgIn) - gas.h(pt.TgOut)));
    in[I::kRefInletT] = pt.TgIn;
    in[I::kRefOutletT] = pt.TgOut;
    in[I::kRefInletP] = static_cast<float>(gas.p());
    in[I::kRefFouling] = 0;
    in[I::kFlowDirection] = m.flowDirection;
    in[I::kReuseProperties] = 0;
    in[I::kTubeDpMethod] = 0;
    in[I::kShellDpMethod] = m.shellDpMethod;
    in[I::kTubeHtcMethod] = 0;
    in[I::kShellHtcMethod] = 1;
    in[I::kRefPasses] = m.refPasses;
    in[I::kTubePasses] = m.tubePasses;
    in[I::kTubeCount] = m.tubes;
    in[I::kTubesAligned] = 4;
    in[I::kTubeLength] = m.length;
    in[I::kTubeDeadLength] = 0.06f;
    in[I::kShellDiameter] = m.shellDiameter;
    in[I::kRefNozzleCfg] = 1;
    in[I::kFAreaBaffle] = 0.25f;
    in[I::kBaffleCount] = 4;
    in[I::kWallConductivity] = 380;
    in[I::kRefInletNozzle] = m.refInletNozzle;
    in[I::kRefOutletNozzle] = m.refOutletNozzle;
    in[I::kBrineInletNozzle] = m.brineNozzle;
    in[I::kBrineOutletNozzle] = m.brineNozzle;
    in[I::kBrineNozzleRatio] = 1;
    in[I::kTubePitch] = 0.022f;
    in[I::kTubeLayout] = 1;
    in[I::kSextM] = 0.19f;
    in[I::kDEbase] = 0.0159f;
    in[I::kDEtip] = 0.01905f;
    in[I::kFinHE] = 0.0016f;
    in[I::kFinThE] = 0.0003f;
    in[I::kFinAngle] = 10;
    in[I::kFinPitch] = 0.000977f;
    in[I::kExtSurfaceFlag] = 1;
    in[I::kSintM] = 0.043f;
    in[I::kDIbase] = 0.0137f;
    in[I::kDItip] = 0.0137f;
    in[I::kNStart] = 0;
    in[I::kFinHI] = 0;
    in[I::kHelixAngle] = 0;
    in[I::kIntSurfaceFlag] = 0;
    in[I::kFrictionFactor] = 1;
    in[I::kBendLoss] = 1.5f;
    in[I::kKFactor] = 1;
    in[I::kTubeDpFactor] = 1;
    in[I::kSpareFactor] = 1;
    in[I::kRefOutletTTolerance] = 0.01f;
    in[I::kBrineOutletTTolerance] = 0.01f;
    return in;
}

// Gas at about 10 bar (dew point 40 C) cooled from 85 to 55 C, water warmed from 30 to 35 C.
inline const Point kR134a{"R134a_water", 81, "R134a", 1.02e6, 30000, 85, 55, 30, 35};

// The desuperheater window's module object: fluids selected for a point, one rating by name with
// the window's array bounds.
class DesupWindow {
  public:
    DesupWindow() {
        o = automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libfolquin.so", "cSTCondOutside");
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        Expect("SetWorkingFolder_CAS");
    }
    void Select(const Point& pt) {
        int16_t refrigerant = 1, brine = 2;
        o.call("SetFluid_CAS", pt.refCode, kUnset, refrigerant, lngErr, sErrMsg);
        Expect("SetFluid_CAS refrigerant");
        if (pt.brineCode == kUserFluid) return;
        o.call("SetFluid_CAS", pt.brineCode, pt.concentration, brine, lngErr, sErrMsg);
        Expect("SetFluid_CAS secondary fluid");
    }
    void Rate(const char* method, std::vector<float>& in, std::vector<float> cv) {
        sngOUT.assign(bounds::kOut + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, in, cv, sngOUT, lngErr, sErrMsg);
    }

    automation::Object o;
    std::vector<float> sngOUT;
    int32_t lngErr = 0;
    std::string sErrMsg;

  private:
    void Expect(const char* what) {
        if (lngErr != 0) throw std::runtime_error(std::string(what) + ": " + sErrMsg);
    }
};

}  // namespace desup_test
