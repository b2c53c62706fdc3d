// The end of the dry zone of an in-tube condenser: the refrigerant temperature T between the dew
// temperature Td and the vapour inlet Tin at which the water's balance temperature Tb (the water
// that has taken up the vapour's cooling from Tin to T) meets the wall condition Tw (the wall at the
// dew temperature).  Tb - Tw rises with T: below the end the water has taken up too much, above it
// too little.
//
// The halving of [Td, Tin] stops being a search once |Tb - Tw| falls below the acceptance
// tolerance; the end is then narrowed within the halving's bracket until a step moves it by less
// than kEndWidth, by the secant of the last two estimates (by the slope `slope` of Tb - Tw in T from
// the first one alone; a halving where the secant leaves the bracket).  So the end temperature, and
// the zone's duty and length with it, follow the inputs continuously: an end taken at the first
// estimate within the acceptance would lie anywhere within several kelvin of the balance, and move
// by as much where the number of halvings changes.
#pragma once

#include <cmath>
#include <optional>

namespace meridel {

struct DryZoneEnd {
    double T = 0;   // refrigerant temperature at the end
    double Tb = 0;  // water balance temperature there
    double Tw = 0;  // wall condition there
};

namespace dry_zone {
// The halving's acceptance of an end (K between Tb and Tw), the width to which the end is then
// narrowed (K of T), the nearest an estimate may come to the dew temperature (K), and the most
// estimates.
inline constexpr double kAcceptance = 0.15;
inline constexpr double kEndWidth = 0.01;
inline constexpr double kClosestToDew = 1.0;
inline constexpr int kMaxEstimates = 200;
}  // namespace dry_zone

// The dry zone's end between Td and Tin; `balance(T, Tb, Tw)` works out both temperatures at T.
// Nothing when an estimate comes within kClosestToDew of Td (the caller blocks: the vapour would
// reach its dew point in the dry zone).  After kMaxEstimates the last estimate stands.
template <class Balance>
std::optional<DryZoneEnd> FindDryZoneEnd(double Td, double Tin, double slope, Balance&& balance) {
    using namespace dry_zone;
    double lo = Td, hi = Tin, T = (Tin + Td) / 2;
    bool accepted = false;
    double previousT = 0, previousF = 0;
    bool hasPrevious = false;
    DryZoneEnd end;
    for (int step = 1; step <= kMaxEstimates; ++step) {
        balance(T, end.Tb, end.Tw);
        end.T = T;
        const double f = end.Tb - end.Tw;
        accepted = accepted || std::fabs(f) < kAcceptance;
        (f > 0 ? hi : lo) = T;
        double next = (lo + hi) / 2;
        if (accepted) {
            const double s = hasPrevious && T != previousT ? (f - previousF) / (T - previousT) : slope;
            const double secant = s > 0 ? T - f / s : next;
            if (secant > lo && secant < hi) next = secant;
            if (std::fabs(next - T) < kEndWidth || hi - lo < kEndWidth) break;
        }
        previousT = T;
        previousF = f;
        hasPrevious = true;
        T = next;
        if (T - Td <= kClosestToDew) return std::nullopt;
    }
    return end;
}

}  // namespace meridel
