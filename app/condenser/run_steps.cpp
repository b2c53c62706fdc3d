/*
 * Carries out three steps of a rating run: refusing choices that cannot be rated, lowering two
 * velocity limits for sea water, and settling the secondary fluid of the heat balance. The steps
 * share no state and work only on their caller's arguments.
 */
#include "condenser/run_steps.h"

#include <QString>

#include "calc/fluid_selection.h"
#include "condenser/check_values.h"
#include "condenser/model_inputs.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "rating/call_status.h"

namespace condenser {

namespace {

// The share of those limits sea water keeps.
constexpr float kSeaWaterShare = 0.8f;

}  // namespace

std::string ProductChoiceRefusal(int modelCount, const rating::ProductChoices& choices) {
    if (modelCount == 0) return "No model is available! Select a series or check the database.";
    if (!frame::IsTubeMaterialAllowed(choices.sTubeMaterial, choices.refrigerantCode))
        return "The selected refrigerant is not compatible with the selected tube material: change your "
               "input "
               "data!";
    return {};
}

void DerateForSeaWater(const std::string& brine, std::vector<float>& checkValues) {
    if (QString::fromStdString(brine).toUpper() != QStringLiteral("SEA WATER")) return;
    // Scaled in place, so a second call on the same array derates again: 3 becomes 2.4, then 1.92.
    checkValues[check::kNozzleVelocityWarn] *= kSeaWaterShare;
    checkValues[check::kNozzleVelocityMax] *= kSeaWaterShare;
}

bool SelectBalanceFluid(const frame::FolquinClient& folquin, const frame::tOtherFluidData& user,
                        float brineCode, const std::string& concentration, int16_t side, BalanceFluid& fluid,
                        int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& notify) {
    // A user-defined fluid is not selected on the module here, and the status pair stays as the
    // caller left it.
    if (user.boOK) {
        fluid = {static_cast<float>(calc::kUserFluid), user.sngDensity, user.sngSpHeat};
        return true;
    }
    fluid.code = GetBrineCode_C({brineCode}, 0);
    // An empty text goes to the module as unset, not as a concentration of 0.
    const float shown =
        concentration.empty() ? calc::kUnset : static_cast<float>(frame::LocalNumber(concentration));
    folquin.SetFluid_CAS(fluid.code, shown, side, lngErr, sErrMsg);
    return !rating::CalcErrorShown(lngErr, sErrMsg, notify);
}

}  // namespace condenser
