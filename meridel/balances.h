// The secondary fluid's heat balance of the ratings and the inversion of the log-mean temperature
// difference for the evaporator ratings' next estimate of the refrigerant temperature.
#pragma once

#include <cstdint>
#include <string>

namespace meridel {

// The missing one of the secondary fluid's inlet temperature (iCase 1), outlet temperature (2),
// volume flow (3) or duty (4) of cSTEvapInside::BalanceBrineSide, 0 for another case, without
// judging its inputs: the ratings' own balances.  boEvap: the fluid is cooled.  sngRO and sngCP
// return the density and specific heat used (inputs for the user-defined fluid 9999).  `reached`
// returns the last end a temperature case (1, 2) computed, NaN before it computed one.
double BalanceBrineSide(int16_t iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi, float sngTu,
                        float sngMV, float sngQ, int16_t iSide, bool boEvap, float& reached, int32_t& lngErr,
                        std::string& sErrMsg);
inline double BalanceBrineSide(int16_t iCase, float& sngRO, float& sngCP, int32_t lngCode, float sngTi,
                               float sngTu, float sngMV, float sngQ, int16_t iSide, bool boEvap,
                               int32_t& lngErr, std::string& sErrMsg) {
    float reached = 0;
    return BalanceBrineSide(iCase, sngRO, sngCP, lngCode, sngTi, sngTu, sngMV, sngQ, iSide, boEvap, reached,
                            lngErr, sErrMsg);
}

// The refrigerant temperature TR must take, with the difference TR - TS kept, for the log-mean
// temperature difference between a secondary fluid cooled from Ti to Tu and the refrigerant to
// equal A / B.  In counter-current flow TR faces the secondary-fluid inlet, otherwise its
// outlet.  With equal terminal differences (the exponential factor 1) the answer is the
// secondary-fluid temperature at that end less A / B.  Never below -50.  No error handler: a
// zero B or an overflow is raised to the calling rating.
double GetOutletTempExp(double A, double B, double Ti, double Tu, double TR, double TS, bool counterCurrent);

}  // namespace meridel
