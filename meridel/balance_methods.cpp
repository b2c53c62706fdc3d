// The heat balances cSTEvapInside offers by name: each judges its caller's inputs before it asks
// the fluid library or divides (calc/balance_domains.h), then balances.  Where the library refuses
// the secondary fluid, the temperature beyond its table is named (calc/brine_table_end.h).
#include "balances.h"
#include "basic/checked.h"
#include "calc/balance_domains.h"
#include "calc/brine_table_end.h"
#include "calc/fluid_selection.h"
#include "calc/status.h"
#include "declare.h"
#include "input_domains.h"
#include "property_query.h"
#include "st_evap_inside.h"

using basic::Div;
using basic::ToSingle;

namespace {
// The positions of BalanceCondSide's arguments the refusals name: the pressure and the side.
constexpr int16_t kCondBalancePressure = 2, kCondBalanceSide = 5;

}  // namespace

using namespace meridel;

double cSTEvapInside::BalanceBrineSide(int16_t& iCase, float& sngRO, float& sngCP, int32_t lngCode,
                                       float sngTi, float sngTu, float sngMV, float sngQ, int16_t& iSide,
                                       bool& boEvap, int32_t& lngErr, std::string& sErrMsg) {
    // A caller's inputs are judged before the balance asks or divides; the ratings' own balances
    // pass values they have judged.
    lngErr = 0;
    if (calc::BlockBrineBalanceOutsideDomains(iCase, lngCode == calc::kUserFluid, sngRO, sngCP, sngMV, iSide,
                                              lngErr, sErrMsg) ||
        (iCase >= 1 && iCase <= 4 &&
         calc::BlockWithoutFluids(gSet.get(), {{iSide, lngCode, calc::brine_balance_arg::kCode}}, lngErr,
                                  sErrMsg)) ||
        calc::BlockEqualBrineEnds(iCase, boEvap, sngTi, sngTu, lngErr, sErrMsg))
        return 0.0;
    float reached = 0;
    const double result = meridel::BalanceBrineSide(iCase, sngRO, sngCP, lngCode, sngTi, sngTu, sngMV, sngQ,
                                                    iSide, boEvap, reached, lngErr, sErrMsg);
    if (calc::IsFluidLibraryFailure(lngErr)) [[unlikely]]
        calc::BlockBrineBalanceBeyondTable(iCase, sngTi, sngTu, reached, SecondaryFluidOn(iSide),
                                           kComputedBrineEndCodes, lngErr, sErrMsg);
    return result;
}

double cSTEvapInside::BalanceCondSide(int16_t& iCase, int32_t /*lngCode*/, float sngP, float sngQ,
                                      float /*sngM*/, int16_t& iSide, float& sngDH, int32_t& lngErr,
                                      std::string& sErrMsg) {
    double result = 0.0;
    calc::Guarded("BalanceCondSide", lngErr, sErrMsg, [&] {
        if (iCase != 1) return;
        // The refrigerant's side of the library judged first; the pressure within the table of
        // the saturated states once the library has refused it (or one not above 0).  The duty
        // takes either sign, as the secondary fluid's balance takes it.
        if (calc::BlockSideOutsideDomain(iSide, kCondBalanceSide, lngErr, sErrMsg) ||
            calc::BlockWithoutFluid(gSet.get(), iSide, lngErr, sErrMsg))
            return;
        const auto pressureBeyondTable = [&] {
            return BlockPressureOutsideLatentHeatTable(sngP, kCondBalancePressure, iSide, lngErr, sErrMsg);
        };
        if (!(sngP > 0) && pressureBeyondTable()) return;
        try {
            // Latent heat at the pressure: saturated vapour less saturated liquid.
            sngDH = ToSingle(GP(13, kNotGiven, sngP, 1.0, iSide) - GP(12, kNotGiven, sngP, 0.0, iSide));
        } catch (const basic::RunError& e) {
            if (!calc::IsFluidLibraryFailure(e) || !pressureBeyondTable()) throw;
            return;
        }
        result = Div(sngQ, sngDH);
    });
    return result;
}
