#include "sea_water.h"

#include <cmath>

namespace fluxen::detail {

double seaWaterFreezingPoint(double S, double p) {
    // UNESCO (1983) freezing point of sea water, Millero and Leung (1976) as given by Fofonoff
    // and Millard (1983), UNESCO Technical Papers in Marine Science 44: fitted for practical
    // salinities 4 to 40; it is 0 C for fresh water and falls smoothly beyond 40.
    return (-0.0575 + 1.710523e-3 * std::sqrt(S) - 2.154996e-4 * S) * S - 7.53e-4 * p;
}

double practicalSalinity(double w) {
    // Sea water of standard composition: 35.16504 g/kg of salt at practical salinity 35
    // (Millero, Feistel, Wright and McDougall 2008, the reference-composition salinity).
    return w * 1000 * 35.0 / 35.16504;
}

bool fillSeaWaterFreezingPoint(BrineTables& t) {
    if (t.name != kSeaWaterTable || t.hasFreezingPoint) return false;
    for (std::size_t i = 0; i < t.curves.curves(); ++i)
        t.freezing[i] = seaWaterFreezingPoint(practicalSalinity(t.curves.key[i]), 0);
    t.hasFreezingPoint = true;
    return true;
}

}  // namespace fluxen::detail
