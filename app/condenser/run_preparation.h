// What the condenser window does between the Calculate click and the model loop, without
// widgets: the selection rules (a model to rate, tube material and refrigerant, the series made
// for R134a), the design temperature and its approval pressure, the check values of the run with
// the series' pressure version and the sea-water derating, the checks of the entered values, the
// heat balance of the secondary fluid, and the version conflict.  Each step answers a verdict:
// whether the run goes on, the box that gets the focus, and the values it settled.  Messages leave
// through the notice sink in the order the user sees them; module errors are shown as the
// window's module calls show them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automation/object.h"
#include "condenser/condenser_inputs.h"
#include "database/product_database.h"
#include "rating/notice.h"

namespace condenser {

// What the steps read of the window besides its inputs record.
struct RunRequest {
    CondenserInputs inputs;  // choices, kept values, check values and version as the window keeps them
    std::string sVersionMsg;
    int modelCount = 0;         // entries of the model list
    std::string sBrine;         // the text of the secondary-fluid list
    bool resultTicked = false;  // "Find Tdew to get the entered capacity" ticked (not grey)
    int selectedOption = -1;    // the option of the computed secondary-fluid quantity
    // The twelve value boxes as shown (txtBrine(0) .. (5), txtRef(0) .. (5)) and whether each
    // must hold a value (enabled and visible).  The steps read of a text only whether the box holds
    // a value: the values they judge are the kept ones of the inputs.
    std::array<std::string, 12> texts;
    std::array<bool, 12> required{};
    std::vector<float> storedCheckValues;  // the condenser check values of the program
    int16_t unitSystem = 0;
};

struct RunVerdict {
    bool ok = true;
    int focusBox = -1;  // the box of a refusal (index as in RunRequest::texts)
    // Settled so far (as the request held them where the step did not reach).
    float p = 0;  // the approval pressure, Pa
    std::vector<float> sngCheckValue;
    std::string sVersion;
    std::string sVersionMsg;
    // The heat balance: the option whose quantity was computed, and its value (modules' units).
    int balancedOption = -1;
    float balancedValue = 0;
};

// The refrigerant of the inputs selected in the module (fluid side 1), with its log line.
void SelectRefrigerant(const automation::Object& module, float refrigerantCode, int32_t& lngErr,
                       std::string& sErrMsg);
// The refrigerant's saturation pressure at the temperature and quality through the module; a
// module error is shown and answers the unset marker with the status pair kept.
float GetAppPresRef(const automation::Object& module, float refrigerantCode, float temperature, float quality,
                    int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& notify);

// The bubble and mean condensing temperatures at the dew temperature kept (degrees C; nothing for
// an empty dew box), through the module: Computed with both, NoDew for an empty dew box, Failed
// after a module error (shown).
struct MeanTemperatures {
    enum Outcome { Failed, NoDew, Computed } outcome = Failed;
    float bubble = 0;
    float mean = 0;
};
MeanTemperatures CalculateMeanTemperatures(const automation::Object& module, float refrigerantCode,
                                           std::optional<float> dew, const rating::NoticeSink& notify);

// The checks of the entered values with the vapour-inlet limits given (fouling advice first).
RunVerdict CheckEnteredValues(const RunRequest& request, const frame::ProductDatabase& db,
                              float maxVapourInlet, float maxVapourInletSecond,
                              const rating::NoticeSink& notify);

// Up to the checks of the entered values: the selection rules, the design temperature and its
// approval pressure, the check values and version, the sea-water derating, the capacity search
// ticked, the entered values against the run's limits.
RunVerdict CheckBeforeBalance(const RunRequest& request, const automation::Object& module,
                              const frame::ProductDatabase& db, const rating::NoticeSink& notify);

// The heat balance of the secondary fluid: the quantity of the selected option computed through
// the module (its value in the verdict).  Typed temperatures the fluid library holds no
// properties for, and equal temperatures where the flow is computed, get the window's refusal.
RunVerdict BalanceSecondaryFluid(const RunRequest& request, const automation::Object& module,
                                 const rating::NoticeSink& notify);

// After the balance (the request holding the balanced value): the balanced temperatures, the
// refrigerant selected in the module, the version conflict of the secondary-fluid outlet at the
// approval pressure p.
RunVerdict CheckAfterBalance(const RunRequest& request, float p, const automation::Object& module,
                             const frame::ProductDatabase& db, const rating::NoticeSink& notify);

}  // namespace condenser
