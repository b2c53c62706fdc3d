// Shell-side pressure drop of the refrigerant from the inlet to the outlet nozzle.  Each routine
// clears lngErr, reports a failure under its own name and leaves the pressure-drop record as it
// was after a failure or a blocking result.
#pragma once

#include <cstdint>
#include <string>

#include "phys_props.h"
#include "records.h"

namespace folquin {

// Condenser (properties of gtRefProps): baffle windows, two-phase friction along the tubes
// (Chisholm at a quality of 0.6), the vapour path at the inlet, the momentum of condensation
// (negative) and the two nozzles.  Dt the fin-tip diameter, Aseg the flooded section of the last
// subcooling pass (0 without one).
void Get_DPSHELL(double massFlow, double Dt, const tShell& shell, double LTUBE, double DLTUBE,
                 double extSurfaceFlag, double refNozzleCfg, double Aseg, tNozzles& nozzles, tShellDP& dp,
                 int32_t& lngErr, std::string& sErrMsg);

// Desuperheater (properties of the record given): the bundle by Kern (method FlagDPE 1, else
// W5101) and the two nozzles, each limited to 35 m/s (W5608 outlet, W5609 inlet; blocking).
void Get_DPSHELL_1PH(double massFlow, double Dt, double Db, const tShell& shell, tNozzles& nozzles,
                     tShellDP& dp, const tPhysProps& props, double layout, double flagDPE, int32_t& lngErr,
                     std::string& sErrMsg);

}  // namespace folquin
