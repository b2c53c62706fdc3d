// Shell-side coefficients of the refrigerant in one phase: the superheated gas of a desuperheater
// crossing a baffled bundle (Kern, with a bundle-size factor), and the subcooled condensate that
// floods the lowest tubes of a condenser and flows along them (longitudinal flow along finned
// tubes, with the geometric factors of Briggs and Young).  Each routine clears lngErr and reports a
// failure under its own name.
#pragma once

#include <cstdint>
#include <string>

#include "phys_props.h"
#include "records.h"

namespace folquin {

// The gas coefficient on the external surface SextM; options.FlagALFAE must be 1 (else W5007).
// -1E35 when not computed.
double CalculateALFAEdesup(const tOptions& options, const tPhysProps& props, double massFlow,
                           const tTube& tube, const tShell& shell, int32_t& lngErr, std::string& sErrMsg);

// Kern's coefficient on the envelope pi D (D = Dt, written), with the mean of the inlet and outlet
// gas properties of the record; W0100 below Re 2000, W0101 above Re 1000000.  -1E35 when not
// computed.
double Get_ALFAEdesup_KERN(double LTUBE, const tOptions& options, const tShell& shell, double massFlow,
                           const tPhysProps& props, double Dt, double& D, int32_t& lngErr,
                           std::string& sErrMsg);

// The cross-section the liquid of a bottom segment of area Aseg leaves beside Nl flooded tubes of
// tip diameter Dtip; below 0 when the tubes do not fit in the segment.
double LiquidSection(double Aseg, double Nl, double Dtip);

// The coefficient of the subcooled liquid (gtRefProps) flowing along the Nl flooded tubes in the
// bottom segment of central angle beta and area Aseg; vl returns the liquid velocity.  0 after a
// failure.
double CalculateALFAEsubc(double massFlow, double beta, double Aseg, double Nl, const tFin& fin,
                          const tShell& shell, double& vl, int32_t& lngErr, std::string& sErrMsg);

}  // namespace folquin
