// The LMTD correction factor of a DX evaporator's evaporating zone and its reachability check.
// A zone whose secondary fluid hardly changes temperature (its span below 0.0001 of the zone's
// inlet difference, where P counts as 0) has F = 1 whatever R: the closed form would divide
// 0 by 0 there, and an equal inlet and outlet would make R a division by zero.  Every other
// zone gets calc::Get_TFactor and calc::CheckTFactor as they stand.
#pragma once

#include <cstdint>
#include <string>

namespace meridel {

// True when the first fluid's span T2 - T1 vanishes against the difference T3 - T1.
bool VanishingSpan(double T1, double T2, double T3);

// F of the zone (T1, T2 the secondary fluid, T3, T4 the refrigerant); 1 for a vanishing span.
double ZoneTFactor(int16_t type, double T1, double T2, double T3, double T4, int32_t& lngErr,
                   std::string& sErrMsg);

// The reachability check of the zone; a vanishing span has nothing to reach.
void CheckZoneTFactor(int16_t severity, int16_t type, double T1, double T2, double T3, double T4,
                      int32_t& lngErr, std::string& sErrMsg);

}  // namespace meridel
