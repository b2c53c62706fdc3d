// Input and limit checks of the ratings.  Each check tests in a fixed order and either returns
// quietly, appends a W0 warning, or blocks: lngErr becomes 500000 and the list restarts with its
// W5 item, and the check returns.  They arm no handler: a failure (a library error, a division by
// zero) is raised to the calling rating.  CV is the rating's check-value array.  A value is above
// or below its limit as its item writes the two (calc::Beyond): one written equal to its limit
// passes, except where a check says that equal blocks as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/positive_amounts.h"
#include "geometry.h"
#include "records.h"

namespace folquin {

// The secondary fluid at T against its freezing point (the user's for code 9999, else the
// library's, slot 2); nothing when the switch is 0 or the fluid has none (below -275): W5835 at
// or below it, and, where `warnNear` is set, W0835 less than 1 K above it.
void CheckBrineFreezing(double T, int32_t code, double userFreezingPoint, int16_t enabled, int32_t& lngErr,
                        std::string& sErrMsg, bool warnNear = true);

// A temperature of the secondary fluid (slot 2) that the library refused, judged once it has: at or
// below the fluid's freezing point W5835 (CheckBrineFreezing), else outside the temperatures its
// table holds, the domain item of slot or argument `slot` with that range.  False when the library
// holds T after all or holds no temperature at the table's top: the refusal is the library's.
[[gnu::cold]] bool BlockBrineBeyondTable(float T, int16_t slot, int32_t& lngErr, std::string& sErrMsg);

// W5606: a gas inlet pressure above the design pressure (check value 9).  True when it blocked.
bool BlockAboveDesignPressure(double Pin, float designPressure, int32_t& lngErr, std::string& sErrMsg);

// A required capacity and a secondary-fluid flow not above 0 block (W5602, W5601), as in every
// balance of both modules.
using calc::BlockCapacityNotPositive;
using calc::BlockFlowNotPositive;

// Before the iterations of the condenser ratings: the dew temperature within its window (W5015,
// W5016), the vapour inlet against CV(10) (W5021), a subcooling of at least 1 K (W5009; outside
// 3 .. 5 K the warning W0070 is appended and the tests go on), a secondary fluid that is not
// warmed (W5008), the approach of the outlet (W5011 counter-current: Tdew - To; W5012 co-current:
// Tbub - subcooling - To; below 0.5 K) and the subcooling against CV(11) times the difference
// between Tbub and the secondary fluid (W5022).  The signs of the superheat and the subcooling
// are judged before, ahead of the refrigerant record (calc::BlockNegativeSuperheat,
// calc::BlockNegativeSubcooling).
void CheckCondenserData(double Ti, double To, double Tdew, double Tbub, double subcooling, double superheat,
                        double lowest, double highest, const std::vector<float>& CV, bool counterCurrent,
                        int32_t& lngErr, std::string& sErrMsg);
// The first tests of CheckCondenserData, the dew temperature within its window (W5015, W5016):
// true when it blocked.
bool CheckCondenserDew(double Tdew, double lowest, double highest, int32_t& lngErr, std::string& sErrMsg);
// After the iterations, with the final dew temperature: W5804 and W5805 for the window, W5029 for
// the subcooling limit, no W0070 and no W5008.
void CheckCondenserDataNEW(double Ti, double To, double Tdew, double Tbub, double subcooling,
                           double superheat, double lowest, double highest, const std::vector<float>& CV,
                           bool counterCurrent, int32_t& lngErr, std::string& sErrMsg);

// After the checks of the entered conditions (CheckCondenserData, the freezing point, the fouling
// factor), when the model's design pressure gives the highest dew temperature (its dew
// temperature there below the check value's): a dew temperature above it blocks with W5030,
// which names that limit as the model's own.
void CheckDewAtDesignPressure(double Tdew, double designDew, int32_t& lngErr, std::string& sErrMsg);

// Tc above Ta + margin appends W0830; the status is not changed.
void CheckTemperatureApproach(double Ta, double Tc, double margin, std::string& sErrMsg);

// Both desuperheater ratings; every item blocks (W5008, W5601 .. W5607, W5021; a gas outlet at or
// below the dew temperature by calc::BlockGasOutletAtDew).  A secondary fluid not warmed (W5008)
// and a gas not cooled (W5603) block also where both ends are written equal.
void CheckDesupInputData(double Ti, double To, double flow, double Tdew, double Pin, double TgasIn,
                         double TgasOut, double massFlow, double capacity, const std::vector<float>& CV,
                         int32_t& lngErr, std::string& sErrMsg);

// Fouling factor: negative blocks (W5017), below 0.997 times the minimum warns (W0017) and ends
// the check, above the maximum blocks (W5018).
void CheckFoulingFactor(double fouling, double minimum, double maximum, int32_t& lngErr,
                        std::string& sErrMsg);

// More whole tubes than whole tubes fit in the shell blocks with W5013.
void CheckTubeCount(const tShell& shell, int32_t& lngErr, std::string& sErrMsg);

// The tube Reynolds number below the minimum blocks with W5020; a density below 0 makes the check
// take density and viscosity from the library at T.
void CheckTubeReynolds(double V, double Nt, double Np, double d, double T, double rho, double mu,
                       double ReMin, int32_t& lngErr, std::string& sErrMsg);

// Velocities of the widest (lowest velocity) and the narrowest pass against the limits: below the
// lower blocking velocity W5023, above the upper blocking velocity W5019 (both block, with their
// velocity as the result); otherwise W0037 below the lower and W0038 above the upper warning
// velocity are appended, and the result is the velocity of the first of them, else the velocity
// shown for the flow.
double CheckTubeVelocity(double V, double Nt, const PassCounts& c, double Np, double d, double lowBlock,
                         double lowWarn, double highWarn, double highBlock, int32_t& lngErr,
                         std::string& sErrMsg);

// The nozzle velocity above its limit appends W0804.
void CheckNozzleVelocity(double V, double D, double limit, std::string& sErrMsg);

// The flow above the maximum blocks with W5549; the maximum is the given one when it is not
// negative, else the flow that the tube and nozzle velocity limits allow (returned in maxFlow).
void CheckMaxFlow(double V, double givenMax, double& maxFlow, double vmaxTube, double vmaxNozzle, double Nt,
                  const PassCounts& c, double Np, double d, double Dn, int32_t& lngErr, std::string& sErrMsg);

// The tubes a subcooling zone needs beyond the tubes of the lowest rows block with W5014, however
// close to them: the liquid level stands in the rows only.  Both counts are written to a tenth and
// told apart where they read alike.  True when it blocked.
bool BlockFloodedBeyondRows(double needed, double rowsTotal, int32_t& lngErr, std::string& sErrMsg);

// The outlet pressure Pout a shell-side drop leaves from Pin, after the library refused its dew
// temperature: below the lowest pressure of the refrigerant's saturation table the model blocks
// with W5031 and both pressures.  The outlet is judged as the library takes it, a Single, against
// the lowest Single the library holds, found between the inlet (which it holds) and the outlet;
// both are asked only after the refusal, so a rating that passes asks nothing more.  An inlet the
// library does not hold leaves the refusal as it is.
[[gnu::cold]] void BlockOutletBelowSaturationTable(double Pin, double Pout, int32_t& lngErr,
                                                   std::string& sErrMsg);

// A dew search that ended where the fluids would cross rates at its last estimate, which misses the
// capacity by the last pass's deviation (in %, either sign): W0043 names that miss in size beside
// the tolerance, when it is larger than the tolerance.
void WarnMissAtCrossing(bool endedByCrossing, double lastDeviation, double tolerance, std::string& sErrMsg);

}  // namespace folquin
