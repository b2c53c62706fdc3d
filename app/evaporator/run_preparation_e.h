// What the evaporator window does between the Calculate click and the series run, without
// widgets: the check values of the run with the correction exclusions, the series' own check
// values, the refrigerant selected in the module, the inlet quality of the typed refrigerant
// temperatures, and the mean temperatures of the refrigerant boxes.  Each step answers whether
// the run goes on; messages leave through the notice sink or, for module errors, as the
// window's module calls show them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "rating/notice.h"

namespace evaporator {

// The check values of a run (slots 0 to 25): those of the mode, with the correction exclusions
// chosen (R&D mode only) in their slots.  The catalogue run starts from the same values.
std::vector<float> RunCheckValues(bool boEvaporator, bool rndMode, bool excludeSize, bool excludeLowT);

// The series with check values of their own (GLAVION, YR): the superheating factor (slot 8) and
// the approach (slot 12) from the product database.
void AssignSeriesCheckValues(const frame::ProductDatabase& db, const std::string& series,
                             std::vector<float>& sngCheckValue, const rating::NoticeSink& notify);

// The refrigerant selected on its side of the module: its module code, or nothing after the
// module error has been shown.
std::optional<int32_t> SelectRunRefrigerant(const automation::Object& module, float refrigerantCode,
                                            int32_t& lngErr, std::string& sErrMsg);

// The refrigerant boxes 0 to 2 as the window keeps them, in the modules' units: the condensing
// temperature of the liquid (heat pump: the vapour inlet temperature), the subcooling and the dew
// temperature; nothing for an empty box.  The probes judge these, never the texts the boxes show.
using KeptRefValues = std::array<std::optional<float>, 3>;

// The kept refrigerant temperatures before the run.  Evaporator mode: the inlet quality after the
// expansion of the liquid at the condensing temperature ([0]) less the subcooling ([1]) to the dew
// temperature ([2]); a quality above the suggested maximum and up to 1 is a notice, one outside 0
// to 1 is refused in the words of the refrigerant boxes.  Heat-pump mode: the refrigerant's record
// of the rating at the dew temperature ([2]) and vapour inlet temperature ([0]), each state of it
// asked as the rating asks it.  False after the window's refusal of temperatures whose states the
// fluid library does not hold, or after another module error has been shown; true without a probe
// when a value it needs is missing (the completeness check refuses that).
bool CheckTypedRefrigerantStates(const automation::Object& module, bool boEvaporator, int32_t refrigerantCode,
                                 const KeptRefValues& kept, int16_t unitSystem, int32_t& lngErr,
                                 std::string& sErrMsg, const rating::NoticeSink& notify);

// The start and mean temperatures of the refrigerant (modules' units) for the kept refrigerant
// values (as for CheckTypedRefrigerantStates; in heat-pump mode only the dew temperature counts).
// Missing when a value it needs is; failed after the window's refusal of temperatures beyond the
// refrigerant's saturation table or of an inlet that is not a two-phase mixture, or after another
// module error (shown).
struct MeanRefTemperatures {
    enum Outcome { Failed, Missing, Computed } outcome = Failed;
    float tstart = 0;
    float tmean = 0;
};
MeanRefTemperatures CalculateMeanRefTemperatures(const automation::Object& module, bool boEvaporator,
                                                 float refrigerantCode, const KeptRefValues& kept,
                                                 int16_t unitSystem, int32_t& lngErr, std::string& sErrMsg);

}  // namespace evaporator
