// What the desuperheater window does between the Calculate click and the model loop, without
// widgets: the selection rules, the design temperature and its approval pressure, the check values
// of the run with the series' pressure version and the sea-water derating, the checks of the
// entered values, the heat balance of both sides, the checks of the balanced values and the
// version conflict; and the dew temperature at the inlet pressure the window keeps.  Each step
// answers a verdict: whether the run goes on, the box that gets the focus, and the values it
// settled.  Messages leave through the notice sink in the order the user sees them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "database/product_database.h"
#include "desuperheater/desup_inputs.h"
#include "desuperheater/input_checks_d.h"
#include "rating/notice.h"

namespace desuperheater {

// What the steps read of the window besides its inputs record.
struct DesupRunRequest {
    DesupInputs inputs;        // choices, kept values and settings as the window keeps them
    std::string sRefrigerant;  // the text of the refrigerant list
    std::string sBrine;        // the text of the secondary-fluid list
    int modelCount = 0;        // entries of the model list
    // The twelve value boxes as shown (txtBrine(0) .. (5), txtRef(0) .. (5)).
    std::array<std::string, 12> texts;
    bool concentrationEnabled = false;     // txtBrine(1) takes a value
    bool refFoulingShown = false;          // txtRef(5) can be seen (R&D mode)
    std::vector<float> storedCheckValues;  // the desuperheater check values of the program
    int16_t unitSystem = 0;
};

struct DesupRunVerdict {
    bool ok = true;
    int focusBox = -1;  // the box of a refusal (index as in DesupRunRequest::texts)
    float p = 0;        // the approval pressure, Pa
    std::vector<float> sngCheckValue;
    std::string sApprovalVersion;
    std::string sApprovalMessage;
    BalanceCase balance;  // what the heat balance computed
    DesupValues values;   // the kept values with the balanced ones
};

// Up to the checks of the entered values: a model to rate, tube material and refrigerant, the
// inlet pressure given, the design temperature and its approval pressure, the check values and
// version, the sea-water derating, the entered values against the run's limits.
DesupRunVerdict CheckBeforeBalance_D(const DesupRunRequest& request, const automation::Object& module,
                                     const frame::ProductDatabase& db, const rating::NoticeSink& notify);

// The heat balance: the one missing quantity of each side (and the capacity when it is not given)
// computed through the module.  A failure answers no: the window's refusal of typed values the
// balance cannot hold (equal temperatures at both ends of a computed flow, a secondary-fluid or
// vapour temperature beyond what the fluid library holds), else the module error shown as the module
// reports it, an unexpected one as "Error ..." of the routine.
DesupRunVerdict CalculateThermalBalance_D(const DesupRunRequest& request, const automation::Object& module,
                                          const rating::NoticeSink& notify);

// After the balance (the request holding the balanced values, the verdict the settled ones,
// `balanced` what the balance computed): the balanced values, the version of a vapour inlet the
// balance computed (decided before the balance on the inlet typed only), and the version conflict of
// the secondary-fluid outlet at the approval pressure.
DesupRunVerdict CheckAfterBalance_D(const DesupRunRequest& request, DesupRunVerdict settled,
                                    const BalanceCase& balanced, const frame::ProductDatabase& db,
                                    const rating::NoticeSink& notify);

// The dew temperature at the inlet pressure the window keeps (Pa; nothing for an empty box),
// through the module: Computed with its value, NoPressure without a pressure, Failed after a
// module error (shown; a pressure beyond the refrigerant's tables with the window's refusal in the
// unit system given, rating::InletPressureRefusal).  The kept pressure, not its box's text: one dew whatever
// unit system the pressure is shown in.
struct DewTemperature {
    enum Outcome { Failed, NoPressure, Computed } outcome = Failed;
    float value = 0;
};
DewTemperature UpdateDewTemperature_D(const automation::Object& module, float refrigerantCode,
                                      std::optional<float> pressure, int16_t unitSystem,
                                      const rating::NoticeSink& notify);

}  // namespace desuperheater
