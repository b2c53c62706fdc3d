// The engine of the two oil-heater ratings of cSTEvapInside: an oil heated across the baffled
// shell side by steam condensing in the tubes (tube fluid 46) or by a single-phase heating fluid
// in them.  MakeOilHeaterRating rates the given duty and four terminal temperatures in one pass
// and reports the required surface and its margin; MakeOilHeaterRating_NTU (the Effectiveness
// switch) finds the outlet temperatures and the duty by effectiveness-NTU and reports the capacity
// margin.  Both share the set-up, the shell side, the tube side and the pressure-drop steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "in_tube_zones.h"
#include "oil_heater_tube.h"
#include "rating_arrays.h"
#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

class cSTEvapInside;

namespace meridel {

enum class OilHeaterMethod { SurfaceMargin, Effectiveness };

class OilHeaterEngine : RatingArrays, tExchangerRecords {
  public:
    OilHeaterEngine(cSTEvapInside& self, OilHeaterMethod method, const std::vector<float>& sngIN,
                    const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                    std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg),
          self_(self),
          ntu_(method == OilHeaterMethod::Effectiveness) {}

    // The whole rating under the method's error handler.
    void Run();

  private:
    static constexpr int kMaxPasses = 21;

    bool SetUp();
    void FillUserTubeFluid();
    bool TubeProperties();
    bool Checks();
    bool ShellSide(double Tsm, double Twall);
    bool TemperatureDifference(double Tso, double Tto);
    bool TubeSide(double filmDT);
    void OverallCoefficient();
    bool Effectiveness();
    bool PressureDrop(double Tso, double Tto);
    void WriteResults();
    // The dump of the surface-margin rating: sngIN and sngOUT side by side in the module's folder.
    void WriteDump();

    cSTEvapInside& self_;
    const bool ntu_;

    // Records.
    tRefPhysProps oil_, tubeProps_;
    tOilHeaterTubeInputs tubeInputs_;
    std::vector<double> tubeRes_ = std::vector<double>(steamtube::kSize, 0.0);

    // Set-up values.
    int32_t oilCode_ = 0, tubeCode_ = 0;
    bool steam_ = false, cc_ = false, finned_ = false;
    double tolShell_ = 0, tolTube_ = 0;  // effectiveness passes: outlet tolerances (K)
    int16_t arrangement_ = 0;
    double Tsi_ = 0, Tso_ = 0, Tti_ = 0, Tto_ = 0;
    double A_ = 0, areaRatio_ = 0, foulingExcess_ = 0, Rwall_ = 0;

    // One pass.
    double lmtd_ = 0, F_ = 1, cmtd_ = 0, alfaE_ = 0, alfaI_ = 0, G_ = 0, U_ = 0, Twall_ = 0;
    // Effectiveness-NTU: capacity rates, NTU, effectiveness and the duty.
    double Cs_ = 0, Ct_ = 0, Cmin_ = 0, Cmax_ = 0, Cr_ = 0, NTU_ = 0, eps_ = 0, Q_ = 0;
};

}  // namespace meridel
