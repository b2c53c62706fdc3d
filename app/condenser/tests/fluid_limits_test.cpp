// Typed secondary-fluid states the fluid-property library holds no properties for, through the
// condenser window's heat-balance step with the real module: the window's refusal in the unit
// system it shows, never the library's error.  The limits are the fluid tables' own numbers
// (fluxen/data/brines): water freezes at 0 C and its table ends at 100 C, ethylene glycol 30 %
// freezes at -14.5757779 C.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "built_module.h"
#include "calc/status.h"
#include "condenser/input_checks.h"
#include "condenser/run_preparation.h"
#include "frame/module_clients.h"
#include "sample_database.h"
#include "unit_table_fixture.h"

namespace condenser {
namespace {

constexpr int16_t kSI = 0, kUS = 1;

struct Case {
    const char* what;
    float brineCode;
    const char* concentration;
    int option;  // 0 capacity, 2 flow
    float tin, tout, capacity, flow;
    std::array<const char*, 2> refusal;  // SI, US
};

class CondenserFluidLimits : public ratingtest::UnitTableTest {};

TEST_F(CondenserFluidLimits, BalanceBeyondTheSecondaryFluidsTableIsRefusedByTheWindow) {
    const Case cases[] = {
        // Water from -10 to -0.4 C: neither typed temperature is held, the inlet is named.
        // -10 C = 14 F, 0 C = 32 F.
        {"water below its freezing point",
         1,
         "",
         2,
         -10,
         -0.4f,
         8,
         0,
         {"The brine inlet temperature -10.00 °C is below the secondary fluid's freezing point "
          "0.00 °C: change the input data!",
          "The brine inlet temperature 14.00 °F is below the secondary fluid's freezing point "
          "32.00 °F: change the input data!"}},
        // Water warmed from 95 to 110 C (mean 102.5 C); the table ends at 100 C = 212 F.
        {"water above the table's end",
         1,
         "",
         2,
         95,
         110,
         200000,
         0,
         {"The brine outlet temperature 110.00 °C is above the highest temperature the fluid "
          "library holds for the secondary fluid, 100.00 °C: change the input data!",
          "The brine outlet temperature 230.00 °F is above the highest temperature the fluid "
          "library holds for the secondary fluid, 212.00 °F: change the input data!"}},
        // Ethylene glycol 30 % from -20 to -10 C, the capacity computed at the mean -15 C.
        // -20 C = -4 F, -14.5757779 C = 5.7636 F.
        {"glycol inlet below its freezing point",
         14,
         "30",
         0,
         -20,
         -10,
         0,
         0.01f,
         {"The brine inlet temperature -20.00 °C is below the secondary fluid's freezing point "
          "-14.58 °C: change the input data!",
          "The brine inlet temperature -4.00 °F is below the secondary fluid's freezing point 5.76 "
          "°F: change the input data!"}},
        {"equal temperatures where the flow is computed",
         1,
         "",
         2,
         30,
         30,
         200000,
         0,
         {"The brine inlet and outlet temperatures are equal (30.00 °C): the flow cannot be "
          "computed without a temperature change: change the input data!",
          "The brine inlet and outlet temperatures are equal (86.00 °F): the flow cannot be "
          "computed without a temperature change: change the input data!"}},
    };
    const automation::Object module = testprogram::BuiltModule("libfolquin.so", "cSTCondOutside");
    for (const Case& c : cases)
        for (int16_t units : {kSI, kUS}) {
            SCOPED_TRACE(std::string(c.what) + (units == kSI ? " (SI)" : " (US)"));
            RunRequest request;
            CondenserInputs& in = request.inputs;
            in.brineCode = c.brineCode;
            in.sngBrineTin = c.tin;
            in.sngBrineTout = c.tout;
            in.sngCapacity = c.capacity;
            in.sngBrineFlow = c.flow;
            request.texts[kBrineBox + 1] = c.concentration;
            request.selectedOption = c.option;
            request.unitSystem = units;
            sampledb::KeptNotices kept;
            const RunVerdict v = BalanceSecondaryFluid(request, module, kept.sink());
            EXPECT_FALSE(v.ok);
            EXPECT_EQ(v.balancedOption, -1);
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].text, c.refusal[units == kSI ? 0 : 1]);
            EXPECT_EQ(kept.notices[0].style, 0);
        }
}

}  // namespace
}  // namespace condenser
