// The domain of every input slot of the module's ratings, judged before a rating asks for its
// refrigerant record or computes: one table per method (calc::SlotDomain), its rows in the order
// the slots are judged.  A slot outside its domain blocks with the module's own check where one
// judges it (the dew window, W5560 / W5561), else with calc::kOutsideDomain naming the slot, its
// value and its range.  Values that are no finite number are left to the rating's arithmetic.
// Each function returns true when it blocked or failed: a failure of the fluid library asked for a
// table's end becomes the status pair (procedure "CheckInputDomains"); an array too short for a
// slot raises as the rating would.  lngErr is 0 on entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace meridel {

// DX evaporator (both generations): the tube, pass and circuit counts at least 1, baffles not below
// 0, a secondary-fluid flow above 0, a tube-side fouling not below 0, a given inlet quality below 1;
// the dew window of check values 10 and 11, the secondary-fluid inlet within its table, method
// flags that fit the tube's bore.
bool BlockDxOutsideDomains(const std::vector<float>& in, const std::vector<float>& cv, int32_t& lngErr,
                           std::string& sErrMsg);

// DX evaporator, once the fluid library has refused its refrigerant record: a bubble temperature of
// the liquid feeding the valve beyond the saturation table, else a superheat that takes the outlet
// vapour beyond the vapour table under the dew pressure, blocks with the range the library holds.
// False (nothing set) when the refusal is neither.
bool BlockDxRecordBeyondTables(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// A condensing record of the refrigerant in the tubes that the fluid library refused: a dew
// temperature beyond the vapour table (W5016), else a subcooling (argument or slot
// `subcoolingSlot`) that takes the outlet liquid beyond the liquid table, blocks with the limit the
// tables hold (calc::BlockCondensingBeyondTables).  False (nothing set) when the refusal is neither.
bool BlockCondensingRecordBeyondTables(double Tdew, double subcooling, int16_t subcoolingSlot,
                                       int32_t& lngErr, std::string& sErrMsg);

// Flooded evaporator: a given inlet quality from 0 to below 1; tube passes, tubes, feed and suction
// nozzles, distributor and suction holes at least 1; the pressure-drop law's reference temperature
// within the secondary fluid's table.
bool BlockFloodOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// In-tube desuperheater: shell passes 1 or 2 (W5526, as the evaporators), a water flow above 0, the
// inlet pressure within the refrigerant's saturation table, refrigerant passes at least 1.
bool BlockDesupOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// A temperature of the refrigerant of `side` (the argument or slot `slot` names it) at which `held`
// answers false: the block with the range at which it answers, found by halving from half the
// critical temperature, a saturation state every table holds.
bool BlockRefrigerantTemperatureNotHeld(float T, int16_t slot, int16_t side,
                                        const std::function<bool(float)>& held, int32_t& lngErr,
                                        std::string& sErrMsg);

// A pressure of the refrigerant of `side` at which the library gives the saturated vapour's and
// liquid's enthalpies (the argument or slot `slot` names it): outside, the range at which it gives
// them, found by asking the library.
bool BlockPressureOutsideLatentHeatTable(float P, int16_t slot, int16_t side, int32_t& lngErr,
                                         std::string& sErrMsg);

// Oil heaters (both methods): a duty above 0, the oil inlet within the oil's table, steam condensing
// below the end of its saturation table, oil and tube-side flows above 0.
bool BlockOilHeaterOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// Heat-pump condenser (both generations): the DX evaporator's counts, baffles, flow and fouling; a
// condensation pressure-drop flag that fits the tube's bore; a subcooling that leaves the liquid
// within the refrigerant's table, at most the table's span below the critical temperature.
bool BlockHeatPumpOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

}  // namespace meridel
