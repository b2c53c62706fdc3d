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
#include <span>
#include <string>
#include <vector>

#include "calc/slot_domain.h"
#include "meridel/evap_rating_slots.h"

namespace meridel {

// DX evaporator (both generations): the tube, pass and circuit counts at least 1, baffles not below
// 0, a secondary-fluid flow above 0, a tube-side fouling not below 0, a given inlet quality below 1;
// the dew window of check values 10 and 11, the secondary-fluid inlet within its table, method
// flags that fit the tube's bore.
bool BlockDxOutsideDomains(const std::vector<float>& in, const std::vector<float>& cv, int32_t& lngErr,
                           std::string& sErrMsg);

// An inlet quality the caller gives in slot `slot` (one below 0 asks for it from the liquid feeding
// the valve): from 0 up to, not including, 1, the saturated vapour, where it enters an evaporator; a
// record by name (`vapourHeld` End::Closed) also takes the saturated vapour.  Judged only where given.
bool BlockGivenQuality(int16_t slot, const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg,
                       calc::End vapourHeld = calc::End::Open);

// The slots of an array that hold the arguments of an evaporating record (the pressure drops -1
// where the array holds none).
struct EvaporatingRecordSlots {
    int16_t dew = 0, superheat = 0, liquid = 0, inletDrop = -1, outletDrop = -1;
};

// An evaporating record the fluid library has refused: a dew temperature at which it holds no
// saturated liquid and vapour, else a bubble temperature of the liquid feeding the valve beyond the
// saturation table, else a superheat that takes the outlet vapour beyond the vapour table under the
// dew pressure, else a pressure drop that takes the inlet or the outlet pressure beyond the
// saturation table, blocks with the range the library holds.  False (nothing set) when the refusal
// is none of these.
// `code` is the refrigerant's.
bool BlockEvaporatingRecordBeyondTables(const EvaporatingRecordSlots& at, const std::vector<float>& in,
                                        int32_t code, int32_t& lngErr, std::string& sErrMsg);

// The DX evaporator's record arguments in its input array.
inline constexpr EvaporatingRecordSlots kDxRecordSlots{slots::evap_in::kTdew, slots::evap_in::kSuperheat,
                                                       slots::evap_in::kLiquidTbub};

// A condensing record of the refrigerant in the tubes that the fluid library refused: a dew
// temperature beyond the vapour table (W5016), else a subcooling (argument or slot
// `subcoolingSlot`) that takes the outlet liquid beyond the liquid table, blocks with the limit the
// tables hold (calc::BlockCondensingBeyondTables).  False (nothing set) when the refusal is neither.
bool BlockCondensingRecordBeyondTables(double Tdew, double subcooling, int16_t subcoolingSlot,
                                       int32_t& lngErr, std::string& sErrMsg);

// The slot of a record's subcooling where the method takes none.
inline constexpr int16_t kNoSubcoolingSlot = -1;

// The slots of an array that hold the dew, the superheat and the pressure drops of a condensing record
// (-1 where the array holds none).
struct CondensingRecordSlots {
    int16_t dew = 0, superheat = -1, gasDrop = -1, outletDrop = -1;
};

// A condensing record of refrigerant `code` refused by the fluid library whose dew it holds: a
// pressure drop that takes the liquid's outlet below the dew pressure beyond the saturation table,
// else the superheated vapour's inlet above it beyond the vapour table, blocks with the widest drop
// the tables hold.  False (nothing set) otherwise.
bool BlockCondensingDropsBeyondTables(const CondensingRecordSlots& at, const std::vector<float>& in,
                                      int32_t code, int32_t& lngErr, std::string& sErrMsg);

// The two-phase and the superheated vapour's friction drops in the tubes by name
// (CalculateDPTUBE2ph's and CalculateDPTUBEsuph's arrays), before the refrigerant's record: where the
// call makes the record, a superheat and a subcooling not below 0 (W5010 / W5562) and a given inlet
// quality from 0 to 1; a mass flux above 0; the
// two-phase drop's outlet quality from 0 to 1, its friction factor's constant above 0, and the
// fin's helix angle from 0 to below 90 degrees where the enhanced tube's correlation reads it.
bool BlockTwoPhaseDropOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);
bool BlockVapourDropOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);

// The saturated vapour's coefficient in the tubes by name (CalculateALFAIsuph's array): a mass flux
// above 0, an inner surface per metre not below 0 (0 refers the coefficient to the nominal surface),
// and the saturated vapour at the temperature of slot 1 held by the library.
bool BlockVapourCoefficientOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);

// The dry-out qualities in the tubes by name (CalculateDryoutQuality's array): a mass flux and a heat
// flux above 0, and the saturated liquid and vapour at the dew temperature of slot 1 held by the
// library.
bool BlockDryoutQualityOutsideDomains(std::span<const double> in, int32_t& lngErr, std::string& sErrMsg);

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

// The same for a pressure, found by halving from the saturation pressure at half the critical
// temperature.
bool BlockRefrigerantPressureNotHeld(float P, int16_t slot, int16_t side,
                                     const std::function<bool(float)>& held, int32_t& lngErr,
                                     std::string& sErrMsg);

// Half the critical temperature of the refrigerant of `side` (in C): a saturation state every table
// holds, from which its ends are found.
float HeldSaturationTemperature(int16_t side);

// A pressure of the refrigerant of `side` at which the library gives the saturated vapour's and
// liquid's enthalpies (the argument or slot `slot` names it): outside, the range at which it gives
// them, found by asking the library.
bool BlockPressureOutsideLatentHeatTable(float P, int16_t slot, int16_t side, int32_t& lngErr,
                                         std::string& sErrMsg);

// A temperature of the shell side's fluid (slot `slot`) at which the library holds its liquid, else
// the block the ratings give a secondary-fluid temperature beyond its table (calc::BlockBrineBeyondTable:
// at or below its freezing point W5835, else the range it holds).
bool BlockShellFluidTemperatureNotHeld(float T, int16_t slot, int32_t& lngErr, std::string& sErrMsg);

// Oil heaters (both methods): a duty above 0, the oil inlet within the oil's table, steam condensing
// below the end of its saturation table, oil and tube-side flows above 0.
bool BlockOilHeaterOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// Heat-pump condenser (both generations): the DX evaporator's counts, baffles, flow and fouling; a
// condensation pressure-drop flag that fits the tube's bore; a subcooling that leaves the liquid
// within the refrigerant's table, at most the table's span below the critical temperature.
bool BlockHeatPumpOutsideDomains(const std::vector<float>& in, int32_t& lngErr, std::string& sErrMsg);

// The evaporation coefficient inside the tubes by name (CalculateALFAIvap's array), before the refrigerant's
// record: a superheat and a subcooling not below 0, a mass flux and a heat flux above 0, an oil share from 0
// to below 100 % and, with oil, its viscosity above 0 (W5590, the mixture's own check), a given inlet quality
// from 0 to 1, a local quality above 0 and below 1, method flags that fit the tube's bore, and the
// fin's helix angle from 0 to below 90 degrees and apex angle from 0 to below a right angle where the
// micro-fin correlation reads them.
bool BlockEvaporationCoefficientOutsideDomains(std::span<const double> in, int32_t& lngErr,
                                               std::string& sErrMsg);

// The condensation coefficient inside the tubes by name (CalculateALFAIcon's array), before the refrigerant's
// record: a wall below the dew, a mass flux above 0, a local quality above 0 and below 1, else the mean's
// qualities from 0 up to 1 with the vapour's end above the liquid's, and where the micro-fin correlation is
// asked for, the fin's angles and a surface type its model fits (W5532, the correlation's own check).
bool BlockCondensationCoefficientOutsideDomains(std::span<const double> in, int32_t& lngErr,
                                                std::string& sErrMsg);

}  // namespace meridel
