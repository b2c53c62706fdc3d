// The engine of the two desuperheater ratings of cSTCondOutside.  Superheated refrigerant gas
// crosses a baffled bundle of finned tubes on the shell side and leaves still superheated; water
// or brine flows in the tubes.  Both ratings share the set-up (geometry, records, the refrigerant
// gas record, the input and fouling checks), the shell-side pressure drop, the film balance that
// gives the overall coefficient, the tube-side checks and pressure drop, and the results.
//
// - Effectiveness (MakeRatingDesuperheater_NTU, the desuperheater window): from the inlet states
//   and flows, outer passes on both outlet temperatures, each with an iteration on the gas outlet
//   pressure, give the capacity and its deviation from the required one.
// - Mean temperature difference (MakeRatingDesuperheater, the validation run): at the outlet
//   temperatures given, the surface the required capacity needs and the margin of the model's
//   surface over it.  The refrigerant record is the module's, reused when asked for and computed
//   from the same state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/rating_arrays.h"
#include "geometry.h"
#include "phys_props.h"
#include "records.h"

namespace folquin {

enum class DesupMethod { Effectiveness, MeanTemperatureDifference };

class DesupRatingEngine : calc::RatingArrays {
  public:
    DesupRatingEngine(DesupMethod method, const std::vector<float>& sngIN,
                      const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                      std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg),
          ntu_(method == DesupMethod::Effectiveness) {}

    // The whole rating under the method's error handler.
    void Run();

  private:
    static constexpr int kMaxOuterPasses = 25;     // a 26th pass may run
    static constexpr int kMaxPressurePasses = 10;  // an 11th
    static constexpr int kMaxFilmPasses = 25;      // a 26th

    bool SetUp();
    bool GasRecord();
    bool InputChecks();
    bool FlowChecks();
    bool ShellPressureDrop();
    bool PressureIteration();
    void WarnHighShellDrop();
    bool MeanDifference(double Tbo, double Tro);
    bool FilmBalance();
    double BrineTableEnd();
    bool TubeSide();
    bool OuterPasses();
    bool OuterPass(bool& done);
    void Warn(const char* code);
    void WriteResults();

    const bool ntu_;

    // Records.
    tOptions options_;
    tTube tube_;
    tShell shell_;
    tNozzles refNozzles_, brineNozzles_;
    tShellDP shellDp_;
    tTubeDP tubeDp_;
    tPhysProps gas_;    // refrigerant gas, inlet and outlet state
    tPhysProps brine_;  // user-defined fluid, and the density and viscosity of the tube-side routines

    // Check values and tolerances.
    double reMin_ = 0, vMinBlock_ = 0, vMinWarn_ = 0, vMaxWarn_ = 0, vMaxBlock_ = 0;
    double foulingMin_ = 0, foulingMax_ = 0, designP_ = 0, filmTolerance_ = 0, nozzleVMax_ = 0;
    double refTolerance_ = 0, brineTolerance_ = 0;

    // Inputs and set-up values.
    int32_t brineCode_ = 0, refCode_ = 0;
    double capacity_ = 0, TbIn_ = 0, TbOutGiven_ = 0, flow_ = 0, foulingUsed_ = 0;
    double massFlow_ = 0, TgIn_ = 0, TgOutGiven_ = 0, Pin_ = 0, refFouling_ = 0;
    double nozzleFactor_ = 1, areaRatio_ = 0, area_ = 0;
    int16_t arrangement_ = 0;
    bool cc_ = false;
    PassCounts tubesPerPass_{};

    // State of the passes.
    double P_ = 0, P0_ = 0;
    double Tro_ = 0, Tbo_ = 0, Tbm_ = 0;
    double LMTD_ = 0, F_ = 0, EMTD_ = 0;
    double dTe_ = 0, dTi_ = 0, alphaE_ = 0, alphaI_ = 0, K_ = 0;
    double velocity_ = 0, Re_ = 0;
    double Cb_ = 0, Cr_ = 0, Cmin_ = 0, Cmax_ = 0, C_ = 0, NTU_ = 0, eff_ = 0;
    int outer_ = 0;
    bool brineConverged_ = false, refConverged_ = false, lastPassMissed_ = false;
    double result_ = 0, margin_ = 0;  // capacity and deviation, or required surface and margin
    std::optional<double> brineEnd_;  // the hot end of the secondary fluid's table, once asked
};

}  // namespace folquin
