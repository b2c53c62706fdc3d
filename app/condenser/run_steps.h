// Steps of a rating run that the condenser and desuperheater windows share: the refusal of
// choices that leave nothing to rate, the check values derated for sea water, and the secondary
// fluid selected for the heat balance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/status.h"
#include "frame/module_clients.h"
#include "frame/types.h"
#include "rating/notice.h"
#include "rating/product_choices.h"

namespace condenser {

// The refusal of a run with no model listed, or with a refrigerant the chosen tube material does
// not take; "" when the run may go on.
std::string ProductChoiceRefusal(int modelCount, const rating::ProductChoices& choices);

// Sea water (the text of the secondary-fluid list): the secondary-fluid velocity limits of the
// nozzles and of the maximum flow derated.
void DerateForSeaWater(const std::string& brine, std::vector<float>& checkValues);

// The secondary fluid a heat balance is asked for: the user-defined fluid with its density and
// specific heat, or a listed fluid (density and specific heat unset: the module's own).
struct BalanceFluid {
    float code = 0;
    float ro = calc::kUnset;
    float cp = calc::kUnset;
};

// The secondary fluid of the balance: the user-defined fluid when `user` holds one, else the
// listed fluid `brineCode` selected on the module's side `side` at the concentration `concentration`
// as shown ("" none).  False when the module refused the selection (its error shown to `notify`);
// the status pair holds what the selection left.
bool SelectBalanceFluid(const frame::FolquinClient& folquin, const frame::tOtherFluidData& user,
                        float brineCode, const std::string& concentration, int16_t side, BalanceFluid& fluid,
                        int32_t& lngErr, std::string& sErrMsg, const rating::NoticeSink& notify);

}  // namespace condenser
