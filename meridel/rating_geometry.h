// The geometry records of a rating filled from the slots of the DX evaporator layout, which every
// rating of the module with a baffled shell side shares (evap_rating_slots.h): tube, bundle,
// baffles, shell diameter and pitch, shell nozzles and the inputs of the shell-side pressure drop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ref_phys_props.h"
#include "shell_records.h"

namespace meridel {

// Fills the records from sngIN; the pitches across and along the flow and the derived fields are
// left to Get_VHpitch and Get_GeometricDataShellSide.  The baffle record carries the whole
// pass-lane width.  A slot the caller did not supply raises Subscript out of range.
void FillRatingGeometry(const std::vector<float>& sngIN, tTubeGeometry& tube, tShellGeometry& shell,
                        tBaffleGeometry& baffle, tShellPitch& pitch, tShellNozzles& nozzles,
                        tShellPressureDrop& dp);

// The exchanger's records of a rating with a baffled shell side: the tube layout of the shell-side
// method judged (W0540) into the options, the records filled (FillRatingGeometry), the pitches
// across and along the flow, and the effective tube length judged.  False when a step blocked or
// failed (the status pair set).
bool FillExchangerRecords(const std::vector<float>& sngIN, tExchangerRecords& records, int32_t& lngErr,
                          std::string& sErrMsg);

// The flow arrangement the shell and tube passes give, into the options (W5526 when they give
// none), and whether the streams then run counter-current.  False when it blocked.
bool SettleFlowArrangement(const std::vector<float>& sngIN, tCalcOptions& options, int16_t& arrangement,
                           bool& counterCurrent, int32_t& lngErr, std::string& sErrMsg);

// Before the shell-side heat transfer: the baffle record takes half the pass lane, and the shell-side
// geometry is derived for the coefficient method at `layout`.  False when it reports through the
// status pair.
bool PrepareShellHtcGeometry(const std::vector<float>& sngIN, double layout, tTubeGeometry& tube,
                             tBaffleGeometry& baffle, tShellGeometry& shell, tShellPitch& pitch,
                             int32_t& lngErr, std::string& sErrMsg);

// Before the shell-side pressure drop: the baffle record takes the whole pass lane back, the layout
// is the one the pressure-drop method may use (W0541 when a 60-degree layout is taken as 30), and
// the pitches and the shell-side geometry are derived again for that method.  False when one of
// the steps reports through the status pair.
bool PrepareShellDpGeometry(const std::vector<float>& sngIN, double& layout, tTubeGeometry& tube,
                            tBaffleGeometry& baffle, tShellGeometry& shell, tShellPitch& pitch,
                            int32_t& lngErr, std::string& sErrMsg);

// The calculation switches of a rating from sngIN: the flow-direction setting, the shell-side and
// tube-side methods, the U-tube and surface flags.  The layout and the flow arrangement are left to
// the rating.
void FillRatingOptions(const std::vector<float>& sngIN, tCalcOptions& options);

// The user-defined secondary fluid (code 9999): specific heat, conductivity, density, viscosity and
// freezing point from sngIN 3 to 7 into the liquid fields of its record.
void ReadUserFluid(const std::vector<float>& sngIN, tRefPhysProps& fluid);

// The shell-side pressure-drop block of a rating's results (sngOUT 27 to 38, shifted by `shift`):
// cross-flow velocity, Reynolds number and its correction of the method (0 Bell-Delaware, else
// Wills-Johnston), nozzle velocities and Reynolds numbers, the parts and the total.
void WriteShellDpBlock(std::vector<float>& sngOUT, int shift, double method, const tShellPressureDrop& dp,
                       const tShellNozzles& nozzles);

}  // namespace meridel
