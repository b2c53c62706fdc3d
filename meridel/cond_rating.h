// The engine of the two in-tube condenser ratings of cSTEvapInside: the heat-pump condenser
// rating MakeCondRatingNEW and the earlier MakeCondRating run the same set-up, cycles and
// pressure-drop steps; the earlier one differs in a few rules (the Generation switch), each taken
// where it applies: no high-pressure warning, one warning list throughout, a parallel-flow or
// pass-limit end that finishes like the fixed mode, no shell-side pressure-drop check and four
// result slots less.
//
// The iteration: cycles on the dew temperature (cycle 1 rates at the given one; in the find mode
// later cycles hold the water outlet at its given value and move the dew temperature until the
// capacity meets the required one), water-outlet passes (cycle 1 only) and wall-film passes on the
// condensation coefficient.  The refrigerant zones of a pass come from Calculate_Desuperheating.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/status.h"
#include "dp_tube.h"
#include "evap_rating.h"
#include "in_tube_zones.h"
#include "iteration_aids.h"
#include "outlet_bisection.h"
#include "rating_arrays.h"
#include "ref_phys_props.h"
#include "shell_records.h"
#include "tube_records.h"

class cSTEvapInside;

namespace meridel {

class CondRatingEngine : RatingArrays, tExchangerRecords {
  public:
    CondRatingEngine(cSTEvapInside& self, Generation generation, const std::vector<float>& sngIN,
                     const std::vector<float>& sngCheckValue, std::vector<float>& sngOUT, int32_t& lngErr,
                     std::string& sErrMsg)
        : RatingArrays(sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg),
          self_(self),
          current_(generation == Generation::Current) {}

    // The whole rating under the method's error handler.
    void Run();

  private:
    static constexpr int kMaxCycles = 11;
    // Cycles a search may add after kMaxCycles when it ends beyond twice its tolerance with every
    // deviation on one side of the capacity asked for.
    static constexpr int kMaxExtraCycles = 6;
    // Cycles a search may add when it ends so inside a bracket, halving it: twelve halvings narrow it
    // some four thousand times (six left a capacity that rises steeply with the dew temperature
    // unmet, 5 % below the one asked for).
    static constexpr int kMaxHalvingCycles = 12;
    static constexpr int kMaxSearchCycles = kMaxCycles + std::max(kMaxExtraCycles, kMaxHalvingCycles);
    static constexpr int kMaxWaterPasses = 51;
    static constexpr int kMaxFilmPasses = 11;

    bool SetUp();
    bool Cycles();
    bool Cycle(int k);
    bool WaterPasses(int k);
    // One attempt of the water's outlet iteration of cycle k; its first pass stands as it is.
    bool WaterPassesFrom(int k);
    // The water's balance of the pass just rated at outlet Tbo_ for its capacity Q_ (Tbal_), and
    // whether `sized`, the capacity that sized its refrigerant side, is the one that balance carries
    // there.  False when the balance left the fluid's tables (the rating blocks).
    bool WaterBalance(double sized, bool& carried);
    // A parallel-flow balance at or above the liquid leaving (`Tbub`) held below it.
    void BalanceBelowLiquid(double Tbub);
    // After both attempts of a given dew's outlet iteration ended on a pass the model blocks (their
    // halving pressed against outlets it refuses: the dry zone at the tube's length, a temperature
    // cross), the outlet's range from its top to the water's inlet rated at equal steps, each step
    // rated until its residual settles (what a pass hands to the next belongs to it); between the
    // first pair of steps whose residuals change sign, the balance of the largest duty, the outlet is
    // halved.  Where none changes sign, the dry zone's switch between two steps is looked for, the
    // residual jumping there, and the outlets between the highest step rated and the lowest one the
    // model blocked above it are halved towards the latter: a sign change on the way is halved; where
    // the switch closes with none, no outlet balances (`closedOnSwitch`).  `settled` where a pass
    // settled; else the block stands.  False when a routine failed.
    bool SettleOverWaterRange(bool& settled, bool& closedOnSwitch);
    // The balance of the latest pass rated, from which the next outlet's first rating is sized.
    struct WaterCarry {
        double Q, balance;
    };
    // An outlet of the range, the residual of its last rating and whether it had a dry zone.
    struct WaterStep {
        double t, residual;
        bool dry;
    };
    // Outlet `t` rated until its residual changes by less than the tolerance from one rating to the
    // next (`rated`; empty where the model blocked there, the status and list set back); `settled`
    // where a steady rating settled.  False when a routine failed.
    bool RateWaterOutletSettled(double t, WaterCarry& carry, std::optional<WaterStep>& rated, bool& settled);
    bool ZonesAndCoefficient();
    // The Reynolds numbers of the liquid and the vapour flowing alone at the zones' mass flux.
    AloneReynolds AloneReynoldsOfPass() const;
    // Whether the halving closed between passes (of the first `last`) that lie on the two sides of
    // the laminar-turbulent switch of a phase flowing alone, or both at it: no outlet balances where
    // the capacity jumps there.
    bool ClosedAcrossFrictionSwitch(const OutletBisection& halving, int last) const;
    bool WriteBlock(bool final);
    bool NextGuess(int k, bool& stop);
    // The current rating's block where the search's guess put the liquid leaving in parallel flow at
    // or below the water's outlet and no higher dew temperature of its range rates: W0543 with that
    // guess's liquid and the outlet, then W5614, the search's range ending there.  False.
    bool BlockAtLiquidLimit();
    // `list` with W0543: the liquid of the dew temperature `guess` less the subcooling leaving at or
    // below the water's outlet in parallel flow.
    std::string WithLiquidLimit(const std::string& list, double guess) const;
    bool PressureDrops();
    bool ShellSideBlock(double tBulk, double tWall, bool final);
    void CheckTFactor(int16_t severity);
    // A state of this model's own iteration that the fluid's tables do not hold (the library's
    // refusal) blocks the model with `code`; any other failure stays as it is.  False either way.
    bool BlockOutsideTables(const char* code, const calc::WarningValue& value,
                            const calc::WarningValue& limit, int32_t kind);
    // After a library refusal of the secondary fluid's balance or coefficient at the mean of the
    // entered inlet and an outlet estimate `reached`: the mean beyond the fluid's tables blocks
    // with W5585 (the temperature reached and the tables' end); an entered inlet the library
    // refuses, at or below the freezing point, with W5569; any other failure stays as it is.
    bool BlockBrineBeyondTables(double reached);

    cSTEvapInside& self_;
    const bool current_;

    // Records.
    tRefPhysProps refProps_;
    tRefPhysProps water_;
    tRefSideState state_;
    tRefConnections connections_;
    tCondZoneInputs zoneInputs_;
    std::vector<double> zone_ = std::vector<double>(hpzone::kSize, 0.0);

    // Set-up values.
    int32_t waterCode_ = 0;
    int16_t arrangement_ = 0;
    int16_t laterCase_ = 1;
    bool cc_ = false, find_ = false, finned_ = false;
    double foulingUsed_ = 0, areaRatio_ = 0;
    double Qreq_ = 0, Twi_ = 0, Two_ = 0;
    std::string saved_;

    // The current cycle.
    int k_ = 0;
    double guess_ = 0, Q_ = 0, Tbo_ = 0, Tbal_ = 0, Q1_ = 0;
    double alfaE_ = 0, outer_ = 0, lmtd_ = 0, F_ = 1, dTm_ = 0, film_ = 0, alfaC_ = 0, U_ = 0, Qc_ = 0;
    // Ends of the search: W0543 in parallel flow or the pass limit (earlier rating), and the
    // blocking status the earlier rating keeps aside through its pressure-drop steps.
    bool searchGivenUp_ = false;
    // The latest cycle's estimate put the liquid at or below the water's outlet (parallel flow), and
    // that estimate.
    bool atLiquidLimit_ = false;
    double limitGuess_ = 0;
    // The guess of the next cycle was raised off the liquid's limit.
    bool raisedOffLimit_ = false;
    // The search's last cycle: kMaxCycles, or later where it continues by extrapolation.
    int lastCycle_ = kMaxCycles;
    // The search's cycles beyond kMaxCycles halve its best bracket, then its latest one.
    bool halveBracket_ = false;
    // The water's outlet iteration: halved from its first step on (its last attempt), and ended
    // without settling on an attempt that another follows.
    bool halveFromStart_ = false, unsettled_ = false;
    // The last attempt of a given dew's outlet iteration ended on a pass the model blocks.
    bool pressedOnBlock_ = false;
    int32_t keptStatus_ = 0;

    // Histories, element k for pass or cycle k (0 unused).
    std::vector<double> hTbo_, hTbal_, hQ_, hDev_, hRes_, hTd_;
    // The Reynolds numbers of the phases flowing alone of each water pass.
    std::vector<AloneReynolds> hAlone_;
    // The dry zone's area of each cycle of the search (0 where the cycle has none).
    std::vector<double> hDryArea_;

    // The search ends beyond twice its tolerance: it blocks naming the liquid's limit where its
    // last cycles were pressed against it, the dry zone's switch where its latest bracket has
    // closed on it, and otherwise an iteration that did not converge.
    bool BlockUnclosedSearch(int k, bool ratedOffLimit);
};

}  // namespace meridel
