// The engine of the two condenser ratings of cSTCondOutside: MakeRatingNEW, which the condenser
// windows call once per model, and the older MakeRating run the same set-up, dew-temperature
// passes, brine-outlet passes, coefficient loop and evaluations.  The older one differs in a few
// rules, each taken where it applies (current_ false): fewer checks, uniform passes, no series
// correction factors, a warning list that only grows, a subcooling zone frozen after the second
// pass when the record is reused, and early ends of the search that finish without the final
// evaluation instead of blocking.
//
// The iteration: passes on the dew temperature (pass 1 rates at the given one; with the search,
// later passes hold the brine outlet at its required value and move the dew temperature until
// the capacity meets the required one), brine-outlet passes splitting the bundle into the
// subcooling zone in the flooded bottom rows and the condensing zone, and film passes of the
// condensing-zone coefficients.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/bracket_search.h"
#include "calc/first_pass_remake.h"
#include "calc/rating_arrays.h"
#include "geometry.h"
#include "phys_props.h"
#include "records.h"

class cSTCondOutside;

namespace folquin {

enum class CondRatingKind { Current, Older };

class CondRatingEngine : calc::RatingArrays {
  public:
    CondRatingEngine(cSTCondOutside& self, CondRatingKind kind, const std::vector<float>& sngIN,
                     const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                     std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg),
          self_(self),
          current_(kind == CondRatingKind::Current) {}

    // The whole rating under the method's error handler.
    void Run();

  private:
    // Pass limits, tested after the pass: N lets N + 1 passes run.
    static constexpr int kMaxDewPasses = 41;
    static constexpr int kMaxOutletPasses = 41;
    static constexpr int kMaxFilmPass = 25;
    // The flooded-tube count settles well within this many halvings.
    static constexpr int kMaxFloodPasses = 100;

    // Set-up and checks before the iterations.
    bool SetUp();
    bool ReadInputs();
    bool ChecksBeforeIterations();
    // The inputs each within its domain, judged slot by slot before any fluid is asked.
    bool InputsWithinDomain();
    [[gnu::cold]] bool BlockRecordBeyondTables();
    bool RefrigerantRecord(bool reuse, double Tdew,
                           const std::function<bool(const tPhysProps&)>& beforeStates = {});
    // The highest dew temperature: the check value's, or the one at the model's design pressure
    // when that is lower (TdewMax_).  The current rating, which the series runs call, checks the
    // entered conditions first, against limits every model shares, and the model's own limit after
    // them with its own code (modelsOwnLimit_), so that a run goes on to the models of a higher
    // design pressure.  EnteredDewLimit() is the limit of the entered conditions' check.
    void SetDewLimits(double TdewPmax);
    double EnteredDewLimit() const;
    bool SearchRecord();
    // The dew-temperature passes and their end.
    bool DewPasses();
    bool NextDewEstimate();
    bool EndOfSearch();
    // One dew-temperature pass: the brine-outlet passes and the zones of one of them.
    bool OutletPasses();
    // One attempt of the brine-outlet passes; `first` keeps its first pass.
    bool OutletPassesFrom(calc::FirstPassRemake& first);
    void BlockBeyondBrineTable(float reached);
    [[gnu::cold]] bool BlockWhereBulkBeyondBrineTable(double Tbulk);
    bool SubcoolingZone();
    void BlockFloodedBeyondSegment();
    bool CondensingZone();
    bool CoefficientLoop();
    double OverallCoefficient(double alfaI, double alfaE) const;
    // Results.
    bool FirstPassEvaluation();
    bool FinalEvaluation();
    bool ShellSidePressureDrop(const char* dropWarning, const char* inWarning, const char* outWarning);
    bool CheckTFactor(int16_t severity);
    void WriteSubcoolingBlock(int shift);
    void WritePassBlock(int shift, double Tdew);
    bool WholeExchanger(int shift, double Tdew, double To);
    bool SurfaceMargin();
    bool TubeSidePressureDrops();
    bool TubeSidePressureDrop(int shift);
    void WriteTubeSideBlock(int shift, double velocity, double reynolds);
    void EchoInputs();

    double Area(double tubes) const;
    bool Blocked() const { return lngErr > 0; }

    cSTCondOutside& self_;
    const bool current_;

    // Records.
    tOptions options_;
    tTube tube_;
    tShell shell_;
    tNozzles refNozzles_, brineNozzles_;
    tTubeDP tubeDp_;
    tShellDP shellDp_;
    tPhysProps brine_;
    PassCounts tubesPerPass_{};
    std::vector<double> rows_;

    // Set-up values.
    int32_t brineCode_ = 0, refCode_ = 0;
    bool cc_ = false, onePass_ = false, stop_ = false, superheatOn_ = false, subcOn_ = false;
    int16_t arrangement_ = 0;
    double reuse_ = 0;
    double Qreq_ = 0, Ti_ = 0, ToReq_ = 0, V_ = 0, TdewIn_ = 0, superheat_ = 0, subcooling_ = 0;
    double brineFouling_ = 0, refFouling_ = 0, areaRatio_ = 0, wall_ = 0, nozzleFactor_ = 1;
    double seriesFactor_ = 1, Leff_ = 0;
    double nozzleWarn_ = 0, nozzleMax_ = 0;
    double tolQ_ = 0, tolT_ = 0, tolFilm_ = 0;
    double desupFactor_ = 1, TdewMax_ = 0, TbubStart_ = 0;
    bool modelsOwnLimit_ = false;
    double rowsTotal_ = 0;
    double angle0_ = 0, area0_ = 0;
    std::string saved_;
    int32_t keptStatus_ = 0;

    // The dew-temperature pass.
    int k_ = 0;
    double Tdew_ = 0, TdewFound_ = 0, Tin_ = 0, Pin_ = 0, hIn_ = 0, Tbub_ = 0, Tout_ = 0, hOut_ = 0;
    double massFlow_ = 0, Pout_ = 0;
    double lastDeviation_ = 0;  // % of the last pass that ran its brine-outlet passes
    bool doneByCrossing_ = false;

    // The brine-outlet passes.
    int n_ = 0;
    double rho_ = 0, cp_ = 0, guess_ = 0, Tcalc_ = 0;
    // Subcooling zone.
    double Qsub_ = 0, Usub_ = 0, alfaEsub_ = 0, alfaIsub_ = 0, lmtdSub_ = 0, boundary_ = 0, TmeanSub_ = 0;
    double liquidHeight_ = 0, flooded_ = 0, Asub_ = 0, vLiquid_ = 0, angle_ = 0, area_ = 0;
    // Condensing zone.
    double condTubes_ = 0, Acond_ = 0, lmtd_ = 0, F_ = 1, Qmax_ = 0, dTm_ = 0, dTshell_ = 0, dTtube_ = 0,
           TmeanZone_ = 0;
    double alfaE_ = 0, alfaI_ = 0, U_ = 0, rowFactor_ = 0, Rgl_ = 0, vTube_ = 0;
    double Qzone_ = 0, Qcond_ = 0, Qtotal_ = 0;

    // Histories, element k for pass k (0 unused): brine-outlet passes and dew-temperature passes.
    calc::PassHistory hQ_, hDev_, hRes_, hGuess_, hCalc_, hTdew_, hDewDev_;
};

}  // namespace folquin
