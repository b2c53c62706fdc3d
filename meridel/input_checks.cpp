#include "input_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basic/checked.h"
#include "basic/format.h"
#include "calc/brine_table_end.h"
#include "calc/fluid_selection.h"
#include "calc/shown_limit.h"
#include "calc/status.h"
#include "property_query.h"

namespace meridel {

namespace {

using calc::Fixed2;
// The typed temperatures and the differences of them, written as the module holds them.
using calc::Restated2;

using basic::At;
using basic::Format;
using basic::ToSingle;
using calc::AtLimit;
using calc::Block;
using calc::BlockBeyond;

// Kinds of the warning items: a temperature difference, a temperature, a secondary-fluid flow.
using calc::kind::kDifference;
using calc::kind::kTemperature;
constexpr int32_t kBrineFlow = 40;

// The smallest distance of the liquid feeding the expansion valve above the dew temperature.
constexpr double kMinLiquidAboveDew = 5.0;
// The smallest distance of a desuperheater's outlet above the dew temperature.
constexpr double kMinDesuperheaterOutletAboveDew = 5.0;
// Fluid code of the user-defined secondary fluid, whose freezing point the user gives.
using calc::kUserFluid;
// Freezing points below this mean the fluid has none.
constexpr float kNoFreezingPointBelow = -275.0f;

// The window of the dew temperature, compared as 32-bit floats (tests 1 and 2 of the
// evaporator checks).  True when it blocked.
bool DewOutsideWindow(double Tdew, float minimum, float maximum, int32_t& lngErr, std::string& sErrMsg) {
    const float dew = ToSingle(Tdew);
    return BlockBeyond(dew < minimum, lngErr, sErrMsg, "W5560", Restated2(Tdew), Fixed2(minimum),
                       kTemperature) ||
           BlockBeyond(dew > maximum, lngErr, sErrMsg, "W5561", Restated2(Tdew), Fixed2(maximum),
                       kTemperature);
}

// The tests that the DX and the flooded evaporator share after the dew window: brine cooled,
// liquid warm enough, outlet approach.  True when it blocked.
bool EvaporatorTemperaturesBlocked(double Ti, double Tu, double Tdew, double liquidTemperature,
                                   const std::vector<float>& cv, int32_t& lngErr, std::string& sErrMsg) {
    // A secondary fluid leaving at its inlet temperature is not cooled at all.
    if (BlockBeyond(Ti <= Tu, lngErr, sErrMsg, "W5563", Restated2(Ti), Restated2(Tu), kTemperature,
                    AtLimit::Fails))
        return true;
    const double liquidAboveDew = liquidTemperature - Tdew;
    if (BlockBeyond(ToSingle(liquidAboveDew) < kMinLiquidAboveDew, lngErr, sErrMsg, "W5564",
                    Restated2(liquidAboveDew), Fixed2(kMinLiquidAboveDew), kDifference))
        return true;
    const double approach = Tu - Tdew;
    const float minApproach = At(cv, 12);
    return BlockBeyond(ToSingle(approach) < minApproach, lngErr, sErrMsg, "W5566", Restated2(approach),
                       Fixed2(minApproach), kDifference);
}

// Codes of the freezing-point items for one setting of the switches.
struct FreezingCodes {
    const char* below;
    bool belowBlocks;
    const char* near;  // nullptr: a temperature just above the freezing point passes
};

FreezingCodes CodesFor(bool boBlockingOnly, bool boBelowBlocks, bool boAltCodes) {
    if (boBlockingOnly) return {"W5567", true, nullptr};
    if (boBelowBlocks) return {"W5569", true, "W0572"};
    if (boAltCodes) return {"W0574", false, "W0573"};
    return {"W0571", false, "W0570"};
}

void CheckFreezingPoint(int16_t iSide, double T, int32_t lngCode, double userFreezingPoint,
                        const FreezingCodes& codes, int32_t& lngErr, std::string& sErrMsg) {
    const float F = ToSingle(lngCode == kUserFluid ? userFreezingPoint : GP(20, 0.0, kNotGiven, 0.0, iSide));
    if (F < kNoFreezingPointBelow) return;
    const float t = ToSingle(T);
    // A fluid at its freezing point is refused however it is written.
    // The temperature is one the result list shows or the user typed: restated with its Single's
    // digits, so that every unit system shows the list's very number.
    if (calc::Beyond(t <= F, Restated2(t), Fixed2(F), AtLimit::Fails)) {
        if (codes.belowBlocks)
            Block(lngErr, sErrMsg, codes.below, Restated2(t), Fixed2(F), kTemperature);
        else
            sErrMsg = calc::AddWarning(sErrMsg, codes.below, Restated2(t), Fixed2(F), kTemperature);
    } else if (codes.near) {
        calc::WarnBeyond(ToSingle(T - F) < 1.0f, sErrMsg, codes.near, Restated2(t), Fixed2(F + 1.0f),
                         kTemperature);
    }
}

}  // namespace

void CheckEvapInputData(double Ti, double Tu, double Tdew, double superheating, double liquidTemperature,
                        const std::vector<float>& sngCheckValue, bool counterCurrent, int32_t& lngErr,
                        std::string& sErrMsg) {
    const auto& cv = sngCheckValue;
    if (DewOutsideWindow(Tdew, At(cv, 10), At(cv, 11), lngErr, sErrMsg)) return;
    if (EvaporatorTemperaturesBlocked(Ti, Tu, Tdew, liquidTemperature, cv, lngErr, sErrMsg)) return;
    // The superheat is limited by the temperature difference at the refrigerant outlet end.
    const double outletEndDifference = counterCurrent ? Ti - Tdew : Tu - Tdew;
    const float limit = ToSingle(At(cv, 8) * outletEndDifference);
    if (BlockBeyond(ToSingle(superheating) > limit, lngErr, sErrMsg, "W5565", Restated2(superheating),
                    Fixed2(limit), kDifference))
        return;
    // A superheat that takes the vapour to the secondary fluid's temperature at its end leaves
    // no temperature difference there for the superheating zone.
    BlockBeyond(ToSingle(superheating) >= ToSingle(outletEndDifference), lngErr, sErrMsg, "W5580",
                Restated2(superheating), Restated2(outletEndDifference), kDifference, AtLimit::Fails);
}

void CheckSatTemperatureLimits(double Tdew, float minimum, float maximum, int32_t& lngErr,
                               std::string& sErrMsg) {
    DewOutsideWindow(Tdew, minimum, maximum, lngErr, sErrMsg);
}

void CheckFloodInputData(double Ti, double Tu, double Tdew, double liquidTemperature,
                         const std::vector<float>& sngCheckValue, int32_t& lngErr, std::string& sErrMsg) {
    const auto& cv = sngCheckValue;
    if (DewOutsideWindow(Tdew, At(cv, 10), At(cv, 11), lngErr, sErrMsg)) return;
    EvaporatorTemperaturesBlocked(Ti, Tu, Tdew, liquidTemperature, cv, lngErr, sErrMsg);
}

void CheckUpperLimit(float value, float limit, int32_t& lngErr, std::string& sErrMsg) {
    BlockBeyond(value > limit, lngErr, sErrMsg, "W5550", value, limit, kBrineFlow);
}

void CheckDesuperheaterData(double Tdew, double Tout, int32_t& lngErr, std::string& sErrMsg) {
    calc::Guarded("CheckDesuperheaterData", lngErr, sErrMsg, [&] {
        const double aboveDew = basic::Checked(Tout - Tdew);
        BlockBeyond(aboveDew < kMinDesuperheaterOutletAboveDew, lngErr, sErrMsg, "W5540", Restated2(aboveDew),
                    Fixed2(kMinDesuperheaterOutletAboveDew), kDifference);
    });
}

bool CondDewOutsideWindow(double Tdew, const std::vector<float>& sngCheckValue, int32_t& lngErr,
                          std::string& sErrMsg) {
    const float minDew = At(sngCheckValue, 10), maxDew = At(sngCheckValue, 11);
    return BlockBeyond(Tdew < minDew, lngErr, sErrMsg, "W5015", Restated2(Tdew), Fixed2(minDew),
                       kTemperature) ||
           BlockBeyond(Tdew > maxDew, lngErr, sErrMsg, "W5016", Restated2(Tdew), Fixed2(maxDew),
                       kTemperature);
}

void CheckCondInputData(double Ti, double Tu, double Tdew, double Tb, double superheating,
                        const std::vector<float>& sngCheckValue, bool counterCurrent, int32_t& lngErr,
                        std::string& sErrMsg) {
    const auto& cv = sngCheckValue;
    if (CondDewOutsideWindow(Tdew, cv, lngErr, sErrMsg)) return;
    const double inlet = Tdew + superheating;
    const float maxInlet = At(cv, 13);
    if (BlockBeyond(ToSingle(inlet) > maxInlet, lngErr, sErrMsg, "W5021", Restated2(inlet), Fixed2(maxInlet),
                    kTemperature))
        return;
    // A secondary fluid leaving at its inlet temperature is not heated at all.
    if (BlockBeyond(Tu <= Ti, lngErr, sErrMsg, "W5008", Restated2(Tu), Restated2(Ti), kTemperature,
                    AtLimit::Fails))
        return;
    // The approach of the secondary-fluid outlet: to the dew temperature in counter-current flow,
    // where the outlet meets the condensing vapour, else to the bubble temperature.
    const float minApproach = At(cv, 12);
    const double approach = counterCurrent ? Tdew - Tu : Tb - Tu;
    BlockBeyond(ToSingle(approach) < minApproach, lngErr, sErrMsg, counterCurrent ? "W5011" : "W5570",
                Restated2(approach), Fixed2(minApproach), kDifference);
}

void CheckFreezingPointShell(double T, int32_t lngCode, double userFreezingPoint, bool boBlockingOnly,
                             int32_t& lngErr, std::string& sErrMsg, bool boBelowBlocks, bool boAltCodes) {
    CheckFreezingPoint(1, T, lngCode, userFreezingPoint, CodesFor(boBlockingOnly, boBelowBlocks, boAltCodes),
                       lngErr, sErrMsg);
}

bool CheckEstimateFreezing(double T, int32_t lngCode, double userFreezingPoint, int32_t& lngErr,
                           std::string& sErrMsg) {
    int32_t status = 0;
    CheckFreezingPoint(1, T, lngCode, userFreezingPoint, {"W5569", true, nullptr}, status, sErrMsg);
    if (status == 0) return false;
    lngErr = status;
    return true;
}

void BlockFailureAtEstimateFreezing(double T, int32_t lngCode, double userFreezingPoint, int32_t& lngErr,
                                    std::string& sErrMsg) {
    if (!calc::IsFluidLibraryFailure(lngErr)) return;
    int32_t status = 0;
    std::string list;
    if (CheckEstimateFreezing(T, lngCode, userFreezingPoint, status, list)) {
        lngErr = status;
        sErrMsg = list;
    }
}

void BlockFailureAtComputedEnd(double T, double reached, int32_t lngCode, double userFreezingPoint,
                               int32_t& lngErr, std::string& sErrMsg) {
    BlockFailureAtEstimateFreezing(T, lngCode, userFreezingPoint, lngErr, sErrMsg);
    if (!calc::IsFluidLibraryFailure(lngErr) || std::isnan(reached)) return;
    // An end beyond the Single range is written as the largest Single.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const float end = static_cast<float>(std::clamp(reached, -kLargest, kLargest));
    constexpr int16_t kShellSide = 1;
    calc::BlockRefusedBalanceEnd("BlockFailureAtComputedEnd", end, SecondaryFluidOn(kShellSide),
                                 kComputedBrineEndCodes, lngErr, sErrMsg);
}

void CheckFreezingPointTube(double T, int32_t lngCode, double userFreezingPoint, bool boBlockingOnly,
                            int32_t& lngErr, std::string& sErrMsg, bool boBelowBlocks) {
    CheckFreezingPoint(2, T, lngCode, userFreezingPoint, CodesFor(boBlockingOnly, boBelowBlocks, false),
                       lngErr, sErrMsg);
}

void CheckMeanTemperatureLimit(double first, double second, float limit, int32_t& lngErr,
                               std::string& sErrMsg) {
    const double mean = (first + second) / 2;
    BlockBeyond(mean < limit, lngErr, sErrMsg, "W5576", Restated2(mean), Fixed2(limit), kTemperature);
}

}  // namespace meridel
