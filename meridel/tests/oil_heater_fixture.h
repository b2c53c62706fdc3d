// The oil heater of the tests, rated by name: Dowtherm Q heated on the shell side by condensing
// steam or by Therminol 66 in the tubes, in the evaporator model of evap_fixture.h with tube-side
// connections for the heating fluid.  The surface rating writes its file into the folder of the
// module file, so the callers rate with a copy of the module in a folder of their own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "evap_fixture.h"
#include "meridel/hp_rating_slots.h"

namespace oil_test {

namespace fs = std::filesystem;
using namespace evap_test;
namespace oin = meridel::slots::oilh_in;
namespace oout = meridel::slots::oilh_out;
namespace hcv = meridel::slots::hp_cv;
using meridel::test::BrineTable;

inline constexpr int32_t kSteam = 46, kTherminol66 = 30, kDowthermQ = 31, kUserFluid = 9999;

// A copy of the module with its math and fluid libraries in a folder of this test process,
// removed when the process ends.
class ModuleCopy {
  public:
    static const fs::path& Folder() {
        static const ModuleCopy copy;
        return copy.folder_;
    }

  private:
    ModuleCopy() {
        std::random_device rd;
        folder_ = fs::temp_directory_path() /
                  ("oil_heater_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(folder_);
        for (const char* file : {"libmeridel.so", "libquantor.so", "libfluxen.so"})
            fs::copy_file(std::string(PROGRAM_DIR) + file, folder_ / file);
    }
    ~ModuleCopy() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// The module object of a caller rating oil heaters; the arrays are sized by the caller.
struct OilWindow : RatingWindow {
    OilWindow() : RatingWindow((ModuleCopy::Folder() / "libmeridel.so").string()) {}
    void Select(int32_t tubeFluid, int32_t oil = kDowthermQ) {
        int16_t tube = 2, shell = 1;
        o.call("SetFluid_CAS", tubeFluid, kUnset, tube, lngErr, sErrMsg);
        o.call("SetFluid_CAS", oil, kUnset, shell, lngErr, sErrMsg);
    }
};

// One oil heater duty: Dowtherm Q from 40 to 80 C, steam condensing at 150 C or Therminol 66
// cooled from 200 to 170 C, in the evaporator model of the fixture.
struct OilDuty {
    int32_t tubeFluid;
    float duty = 380000, Tsi = 40, Tso = 80, Tsat = 150, Tti = 200, Tto = 170;
};

inline double OilFlow(const OilDuty& d) {
    const BrineTable t("DowQ", 0.0);
    const double Tm = (d.Tsi + d.Tso) / 2;
    return d.duty / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tso - d.Tsi));
}
inline double TherminolFlow(const OilDuty& d) {
    const BrineTable t("T66", 0.0);
    const double Tm = (d.Tti + d.Tto) / 2;
    return d.duty / (t.at(Tm, "rho") * t.at(Tm, "cp") * (d.Tti - d.Tto));
}
inline double LatentHeat(double T) {
    const auto& steam = fluid_tables::R718();
    return steam.sat.at("T", T, "h_vap") - steam.sat.at("T", T, "h_liq");
}

// The evaporator model of the fixture with tube-side connections for the heating fluid: 80 mm
// in, 54 mm out.
inline Model OilModel() {
    Model m;
    m.refIn = 0.08f;
    m.refOut = 0.054f;
    return m;
}

// sngIN 0 to `bound` as a caller fills it: the model's geometry, the oil heater's thermal inputs,
// switches and factors; the tolerances of the effectiveness rating (0.01 K) when the array
// reaches them.
inline std::vector<float> OilInputs(const OilDuty& d, int bound = meridel::slots::oilh_bounds::kInNTU,
                                    const Model& m = OilModel()) {
    const Duty geometry{&fluid_tables::R134a(), 1, kUnset, "Water", 100000, 12, 7, 2};
    std::vector<float> s = Inputs(m, geometry);
    s.resize(bound + 1, kUnset);
    s[oin::kOilCode] = kDowthermQ;
    s[oin::kTubeFluidCode] = static_cast<float>(d.tubeFluid);
    s[oin::kEcho16] = 7;
    s[oin::kDuty] = d.duty;
    s[oin::kOilInletT] = d.Tsi;
    s[oin::kOilOutletT] = d.Tso;
    s[oin::kOilFlow] = static_cast<float>(OilFlow(d));
    s[oin::kOilFouling] = 5;  // %
    s[oin::kTubeInletP] = 500000;
    s[oin::kSteamT] = d.Tsat;
    s[oin::kTubeInletT] = d.Tti;
    s[oin::kTubeOutletT] = d.Tto;
    s[oin::kTubeFlow] =
        static_cast<float>(d.tubeFluid == kSteam ? d.duty / LatentHeat(d.Tsat) : TherminolFlow(d));
    s[oin::kTubeEvapHtcMethod] = 0;
    s[oin::kTubeTwoPhaseDpMethod] = 0;
    s[oin::kTubeVapourHtcMethod] = 0;
    s[oin::kTubeDpFactor] = 1;
    if (bound >= oin::kTubeOutletTolerance) {
        s[oin::kShellOutletTolerance] = 0.01f;
        s[oin::kTubeOutletTolerance] = 0.01f;
    }
    return s;
}
// Oil-heater check values: fouling as a percentage allowance from 0 to 20 %.
inline std::vector<float> OilCheckValues() {
    std::vector<float> c(26, 0.0f);
    c[hcv::kFoulingMin] = 0;
    c[hcv::kFoulingMax] = 20;
    c[hcv::kQualityIntervals] = 10;
    c[hcv::kWaterFlowMax] = 0.05f;
    return c;
}

}  // namespace oil_test
