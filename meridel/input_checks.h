// Checks of a rating's operating point before it iterates.  Each check does nothing, appends a
// W0 warning to sErrMsg, or blocks: lngErr becomes 500000 and sErrMsg a new list holding only
// its W5 item.  Except CheckDesuperheaterData they arm no error handler: a failure (a fluid
// library error, an overflow, a check-value array that is too short) is raised to the calling
// rating's handler, and lngErr and sErrMsg stay untouched when nothing is reported.
//
// Temperatures in degrees C.  Check values read by the checks themselves (sngCheckValue):
// 8 superheat factor, 10 and 11 lowest and highest dew temperature, 12 smallest approach of
// the secondary-fluid outlet, 13 highest refrigerant inlet temperature of a condenser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace meridel {

// DX evaporator: the dew temperature against the window of check values 10 and 11 (W5560,
// W5561), a secondary fluid that is not cooled (W5563), liquid less than 5 K above the dew temperature
// (W5564), an outlet approach below check value 12 (W5566), and a superheat beyond check value 8 times the
// difference between the dew temperature and the secondary fluid at the refrigerant outlet end: the inlet in
// counter-current flow, else the outlet (W5565), or a superheat that reaches that difference itself, which
// leaves the superheating zone no temperature difference (W5580).  Every result blocks.  The signs of the
// subcooling and the superheat are judged before, ahead of the refrigerant record
// (calc::BlockNegativeSubcooling, calc::BlockNegativeSuperheat).
void CheckEvapInputData(double Ti, double Tu, double Tdew, double superheating, double liquidTemperature,
                        const std::vector<float>& sngCheckValue, bool counterCurrent, int32_t& lngErr,
                        std::string& sErrMsg);

// A dew temperature found by a rating against its window (W5560, W5561; blocking).
void CheckSatTemperatureLimits(double Tdew, float minimum, float maximum, int32_t& lngErr,
                               std::string& sErrMsg);

// Flooded evaporator: the tests of CheckEvapInputData without those of the superheat.
void CheckFloodInputData(double Ti, double Tu, double Tdew, double liquidTemperature,
                         const std::vector<float>& sngCheckValue, int32_t& lngErr, std::string& sErrMsg);

// A value above its limit blocks with W5550 (kind 40: the secondary-fluid flow), both numbers
// in their plain text.
void CheckUpperLimit(float value, float limit, int32_t& lngErr, std::string& sErrMsg);

// Desuperheater: an outlet less than 5 K above the dew temperature blocks with W5540.  Clears
// lngErr first and reports a failure under its own name.
void CheckDesuperheaterData(double Tdew, double Tout, int32_t& lngErr, std::string& sErrMsg);

// In-tube condenser: the dew temperature against check values 10 and 11 (W5015, W5016; blocking),
// the first tests of CheckCondInputData.  True when it blocked.
bool CondDewOutsideWindow(double Tdew, const std::vector<float>& sngCheckValue, int32_t& lngErr,
                          std::string& sErrMsg);

// In-tube condenser: the dew temperature against check values 10 and 11 (W5015, W5016), the
// refrigerant inlet against check value 13 (W5021), a secondary fluid that is not warmed
// (W5008), and the approach of the secondary-fluid outlet to the refrigerant below check value
// 12: to the dew temperature in counter-current flow (W5011), else to the bubble temperature Tb
// (W5570).  Every result blocks.  The signs of the superheat and the subcooling are judged
// before, ahead of the refrigerant record (calc::BlockNegativeSuperheat,
// calc::BlockNegativeSubcooling).
void CheckCondInputData(double Ti, double Tu, double Tdew, double Tb, double superheating,
                        const std::vector<float>& sngCheckValue, bool counterCurrent, int32_t& lngErr,
                        std::string& sErrMsg);

// A temperature at or near the freezing point of the secondary fluid on the shell side (fluid
// side 1).  The freezing point is userFreezingPoint for the user-defined fluid (code 9999),
// otherwise the library's; a fluid without one (below -275) is never reported.  At or below
// the freezing point: with boBlockingOnly W5567 blocks; else with boBelowBlocks W5569 blocks;
// else W0574 (boAltCodes) or W0571 is appended.  Less than 1 K above it: nothing with
// boBlockingOnly, else W0572 (boBelowBlocks), W0573 (boAltCodes) or W0570 is appended.
void CheckFreezingPointShell(double T, int32_t lngCode, double userFreezingPoint, bool boBlockingOnly,
                             int32_t& lngErr, std::string& sErrMsg, bool boBelowBlocks, bool boAltCodes);

// A secondary-fluid temperature that a rating's own balance estimates (shell side): at or below
// the freezing point, where the fluid has no properties, it blocks with W5569 (with the
// temperature and the freezing point).  True when it blocked; otherwise nothing changes.
bool CheckEstimateFreezing(double T, int32_t lngCode, double userFreezingPoint, int32_t& lngErr,
                           std::string& sErrMsg);

// After a fluid-library failure (calc::IsFluidLibraryFailure) reading the secondary fluid at `T`, an estimate
// of the rating's own: at or below the freezing point the failure becomes that block (CheckEstimateFreezing);
// any other status stays as it is.
void BlockFailureAtEstimateFreezing(double T, int32_t lngCode, double userFreezingPoint, int32_t& lngErr,
                                    std::string& sErrMsg);

// After a fluid-library failure reading the shell-side secondary fluid at `T`, the mean of a zone
// whose far end `reached` the rating's own balance computed (a small flow takes it far from the
// entered temperatures): the estimate at or below the freezing point blocks as
// BlockFailureAtEstimateFreezing does; an end heated beyond the table's hottest row blocks with
// W5585 naming it and that row.  Any other status stays as it is.
void BlockFailureAtComputedEnd(double T, double reached, int32_t lngCode, double userFreezingPoint,
                               int32_t& lngErr, std::string& sErrMsg);

// The same for the fluid in the tubes (fluid side 2), without the alternative codes.
void CheckFreezingPointTube(double T, int32_t lngCode, double userFreezingPoint, bool boBlockingOnly,
                            int32_t& lngErr, std::string& sErrMsg, bool boBelowBlocks);

// The mean of two temperatures below the limit blocks with W5576.
void CheckMeanTemperatureLimit(double first, double second, float limit, int32_t& lngErr,
                               std::string& sErrMsg);

}  // namespace meridel
