// Every slot a caller fills is judged before the rating asks the fluid library or computes: a slot
// outside its domain (a count below 1, a flow or duty not above 0, a quality beyond its range, a
// temperature or pressure beyond the fluid's tables, a method flag that does not fit the tube)
// blocks with its own check's code where the module has one, else with W5594 naming the slot, its
// value and its range; never with a library text or a run-time error.  At the edge of each domain
// the rating goes on.  Each method is called by name on its own tests' fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calc/slot_domain.h"
#include "evap_fixture.h"
#include "flood_fixture.h"
#include "hp_fixture.h"
#include "oil_heater_fixture.h"

namespace {

using namespace evap_test;
using namespace hp_test;
using fluid_tables::R134a;
using fluid_tables::R407C;
using fluid_tables::R744;
namespace dx = meridel::slots::evap_in;
namespace fl = meridel::slots::flood_in;
namespace oil = meridel::slots::oilh_in;
namespace hp = meridel::slots::hp_in;
namespace ds = meridel::slots::desup_in;

using Arrays = std::function<void(std::vector<float>& sngIN, std::vector<float>& cv)>;

// What a rating ended in.
struct Outcome {
    int32_t lngErr = -1;
    std::string sErrMsg;
};

// A case: the change of the fixture's inputs and the start of the list it must block with; an
// empty start marks a value at the edge of its domain, which the domain lets through: the rating
// rates, or blocks with a later check of the operating point, never with W5594 or a failure.
struct Case {
    const char* what;
    Arrays change;
    std::string start;
};

void Expect(const Case& c, const Outcome& o) {
    SCOPED_TRACE(c.what);
    if (c.start.empty()) {
        EXPECT_TRUE(o.lngErr == 0 || o.lngErr == calc::kBlocking) << o.lngErr << " " << o.sErrMsg;
        EXPECT_EQ(o.sErrMsg.find(calc::kOutsideDomain), std::string::npos) << o.sErrMsg;
    } else {
        EXPECT_EQ(o.lngErr, calc::kBlocking) << o.sErrMsg;
        EXPECT_EQ(o.sErrMsg.substr(0, c.start.size()), c.start) << o.sErrMsg;
    }
}

// The DX evaporator duty of the evaporator tests: R407C, water 12 -> 7 C, 100 kW, dew 2 C.
const Duty kDx{&R407C(), 1, kUnset, "Water", 100000, 12, 7, 2, 5, 40, 5, 1};

// A rating by name in a window whose fluids are selected, of the fixture's arrays with one change.
Outcome RateChanged(RatingWindow& w, const char* method, std::vector<float> s, std::vector<float> c,
                    const Arrays& change) {
    change(s, c);
    w.Rate(method, s, c);
    return {w.lngErr, w.sErrMsg};
}

Outcome RateDx(const char* method, const Duty& d, const Arrays& change) {
    EvapWindow w;
    w.Select(d);
    return RateChanged(w, method, Inputs(Model{}, d), CheckValues(), change);
}

}  // namespace

namespace {

// The bundle and flow slots the DX evaporator and the heat pump read alike: each at the end of its
// domain, one step beyond and at 0 or below.
const Case kInTubeBundleCases[] = {
    {"secondary-fluid code 0", [](auto& s, auto&) { s[dx::kBrineCode] = 0; },
     "W5594_0_1_18_3.40282346638529E+38_1_"},
    {"secondary-fluid code -1", [](auto& s, auto&) { s[dx::kBrineCode] = -1; }, "W5594_-1_1_18_"},
    {"tubes 1", [](auto& s, auto&) { s[dx::kTubeCount] = 1; }, ""},
    {"tubes 0", [](auto& s, auto&) { s[dx::kTubeCount] = 0; }, "W5594_0_1_18_3.40282346638529E+38_90_"},
    {"tubes 0.999", [](auto& s, auto&) { s[dx::kTubeCount] = 0.999f; }, "W5594_0.999_1_18_"},
    {"refrigerant passes 0", [](auto& s, auto&) { s[dx::kRefPasses] = 0; }, "W5594_0_1_18_"},
    {"circuits 1", [](auto& s, auto&) { s[dx::kRefCircuits] = 1; }, ""},
    {"circuits 0", [](auto& s, auto&) { s[dx::kRefCircuits] = 0; }, "W5594_0_1_18_3.40282346638529E+38_93_"},
    {"baffles 0", [](auto& s, auto&) { s[dx::kNBaffle] = 0; }, ""},
    {"baffles -1", [](auto& s, auto&) { s[dx::kNBaffle] = -1; }, "W5594_-1_0_18_3.40282346638529E+38_81_"},
    {"flow 0", [](auto& s, auto&) { s[dx::kBrineFlow] = 0; }, "W5594_0_0_40_3.40282346638529E+38_14_"},
    {"flow -0.001", [](auto& s, auto&) { s[dx::kBrineFlow] = -0.001f; }, "W5594_-0.001_0_40_"},
    {"tube fouling 0", [](auto& s, auto&) { s[dx::kTubeFouling] = 0; }, ""},
    {"tube fouling -0.001", [](auto& s, auto&) { s[dx::kTubeFouling] = -0.001f; },
     "W5594_-0.001_0_22_3.40282346638529E+38_23_"},
};

}  // namespace

TEST(InputDomain, DxBundleAndFlow) {
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : kInTubeBundleCases) Expect(c, RateDx(method, kDx, c.change));
    }
}

TEST(InputDomain, DxEvaporator) {
    const Case cases[] = {
        {"refrigerant passes 1", [](auto& s, auto&) { s[dx::kRefPasses] = 1; }, ""},
        {"refrigerant passes 0", [](auto& s, auto&) { s[dx::kRefPasses] = 0; }, "W5594_0_1_18_"},
        {"water inlet at 100 C", [](auto& s, auto&) { s[dx::kBrineInletT] = 100; }, ""},
        {"water inlet 100.01 C", [](auto& s, auto&) { s[dx::kBrineInletT] = 100.01f; }, "W5594_100.01_"},
        {"dew -63 C below the lowest -40 C", [](auto& s, auto&) { s[dx::kTdew] = -63; }, "W5560_"},
        {"dew -69.9 C", [](auto& s, auto&) { s[dx::kTdew] = -69.9f; }, "W5560_"},
        {"evaporation flag 1 for a smooth tube", [](auto& s, auto&) { s[dx::kTubeEvapHtcMethod] = 1; },
         "W5594_1_0_18_0_30_"},
        {"two-phase drop flag 1 for a smooth tube", [](auto& s, auto&) { s[dx::kTubeTwoPhaseDpMethod] = 1; },
         "W5594_1_0_18_0_31_"},
        {"vapour coefficient flag 1 (Gnielinski) for a smooth tube",
         [](auto& s, auto&) { s[dx::kTubeVapourHtcMethod] = 1; }, ""},
        {"vapour coefficient flag 2 (ribbed tube) for a smooth tube",
         [](auto& s, auto&) { s[dx::kTubeVapourHtcMethod] = 2; }, "W5594_2_0_18_1_32_"},
        {"inlet quality 0 given", [](auto& s, auto&) { s[dx::kInletQuality] = 0; }, ""},
        {"inlet quality 0.2 given", [](auto& s, auto&) { s[dx::kInletQuality] = 0.2f; }, ""},
        {"inlet quality 1", [](auto& s, auto&) { s[dx::kInletQuality] = 1; },
         "W5594_1_0_18_1_22_at least_below/"},
        {"inlet quality 1.0001", [](auto& s, auto&) { s[dx::kInletQuality] = 1.0001f; },
         "W5594_1.0001_0_18_1_22_"},
        {"inlet quality 2.0001", [](auto& s, auto&) { s[dx::kInletQuality] = 2.0001f; },
         "W5594_2.0001_0_18_1_22_"},
    };
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : cases) Expect(c, RateDx(method, kDx, c.change));
    }
}

// R134a below the lowest dew of the series (check value 10) and below its table's lowest row
// (-70 C): the dew window blocks before the record asks the library.
TEST(InputDomain, DxDewBelowTheTable) {
    const Duty r134a{&R134a(), 1, kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 1};
    const Case c{"R134a dew -70.01 C", [](auto& s, auto&) { s[dx::kTdew] = -70.01f; }, "W5560_-70.01_"};
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        Expect(c, RateDx(method, r134a, c.change));
    }
}

// R407C's saturation table starts at -70 C; its vapour table runs on each isobar from 0.5 K to
// 149.5 K above the isobar's dew temperature (2 C at the fixture's dew pressure).  A liquid feeding
// the valve or a vapour leaving beyond them is named with the range the tables hold, once the record
// has been refused.
TEST(InputDomain, DxRecordBeyondTheTables) {
    const Case cases[] = {
        {"liquid bubble -70 C", [](auto& s, auto&) { s[dx::kLiquidTbub] = -70; }, ""},
        {"liquid bubble -70.01 C", [](auto& s, auto&) { s[dx::kLiquidTbub] = -70.01f; },
         "W5594_-70.01_-70_1_"},
        {"superheat 149 K", [](auto& s, auto&) { s[dx::kSuperheat] = 149; }, ""},
        {"superheat 150 K", [](auto& s, auto&) { s[dx::kSuperheat] = 150; }, "W5594_150_0_0_149.5"},
    };
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : cases) Expect(c, RateDx(method, kDx, c.change));
    }
}

// A rating within the secondary fluid's table keeps that table's range for the next one: a later
// rating of the same fluid is judged against it, of another concentration against its own table.
// The library holds ethylene glycol down to its freezing point, -14.5758 C at 30 % and -7.9488 C at
// 20 %, and water down to 0 C.
TEST(InputDomain, DxInletJudgedAfterAKeptRange) {
    const Duty meg30{&R407C(), 14, 30, "MEG", 70000, -2, -6, -20, 5, 40, 5, 1};
    const Duty meg20{&R407C(), 14, 20, "MEG", 70000, -2, -6, -20, 5, 40, 5, 1};
    const auto inletAt = [](float T) { return [T](auto& s, auto&) { s[dx::kBrineInletT] = T; }; };
    struct Step {
        const Duty& duty;
        Case c;
    };
    const Step steps[] = {
        {kDx, {"water inlet 12 C", inletAt(12), ""}},
        {kDx, {"water inlet -0.01 C after 12 C", inletAt(-0.01f), "W5594_-0.01_0_"}},
        {kDx, {"water inlet 100.01 C after 12 C", inletAt(100.01f), "W5594_100.01_"}},
        {meg30, {"30 % glycol inlet -10 C", inletAt(-10), ""}},
        {meg20, {"20 % glycol inlet -10 C after 30 %", inletAt(-10), "W5594_-10_-7.94"}},
        {meg30, {"30 % glycol inlet -10 C after 20 %", inletAt(-10), ""}},
        {meg30, {"30 % glycol inlet -14.5 C after -10 C", inletAt(-14.5f), ""}},
        {meg30, {"30 % glycol inlet -14.6 C after -14.5 C", inletAt(-14.6f), "W5594_-14.6_-14.57"}},
    };
    for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
        SCOPED_TRACE(method);
        for (const Step& step : steps) Expect(step.c, RateDx(method, step.duty, step.c.change));
    }
}

namespace {

// The flooded evaporator of its tests (water in the tubes, two tube passes) with one change.
class FloodCase : public flood_test::FloodRating {
  public:
    void TestBody() override {}
};
Outcome RateFlooded(const Arrays& change) {
    FloodCase f;
    f.SetUp();
    change(f.IN, f.CV);
    f.Rate();
    return {f.lngErr, f.sErrMsg};
}

}  // namespace

// Water's table starts at its freezing point, 0 C.
TEST(InputDomain, FloodedEvaporator) {
    const Case cases[] = {
        {"tube passes 1", [](auto& s, auto&) { s[fl::kTubePasses] = 1; }, ""},
        {"tube passes 0", [](auto& s, auto&) { s[fl::kTubePasses] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_39_"},
        {"inlet quality 0.2 given", [](auto& s, auto&) { s[fl::kInletQuality] = 0.2f; }, ""},
        {"inlet quality 0 given", [](auto& s, auto&) { s[fl::kInletQuality] = 0; }, ""},
        {"inlet quality 1", [](auto& s, auto&) { s[fl::kInletQuality] = 1; },
         "W5594_1_0_18_1_19_at least_below/"},
        {"tubes 1", [](auto& s, auto&) { s[fl::kTubeCount] = 1; }, ""},
        {"tubes 0", [](auto& s, auto&) { s[fl::kTubeCount] = 0; }, "W5594_0_1_18_3.40282346638529E+38_85_"},
        {"feed nozzles 1", [](auto& s, auto&) { s[fl::kFeedCount1] = 1; }, ""},
        {"feed nozzles 0", [](auto& s, auto&) { s[fl::kFeedCount1] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_28_"},
        {"suction nozzles 1", [](auto& s, auto&) { s[fl::kSuctionCount] = 1; }, ""},
        {"suction nozzles 0", [](auto& s, auto&) { s[fl::kSuctionCount] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_32_"},
        {"suction nozzles -1", [](auto& s, auto&) { s[fl::kSuctionCount] = -1; }, "W5594_-1_1_18_"},
        {"distributor holes 1", [](auto& s, auto&) { s[fl::kDistributorHoles] = 1; }, ""},
        {"distributor holes 0", [](auto& s, auto&) { s[fl::kDistributorHoles] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_90_"},
        {"suction holes 1", [](auto& s, auto&) { s[fl::kSuctionHoles] = 1; }, ""},
        {"suction holes 0", [](auto& s, auto&) { s[fl::kSuctionHoles] = 0; },
         "W5594_0_1_18_3.40282346638529E+38_94_"},
        {"inlet quality 1.0001", [](auto& s, auto&) { s[fl::kInletQuality] = 1.0001f; }, "W5594_1.0001_"},
        {"inlet quality 1.5", [](auto& s, auto&) { s[fl::kInletQuality] = 1.5f; }, "W5594_1.5_"},
        {"reference temperature 0 C", [](auto& s, auto&) { s[fl::kDpLawTRef] = 0; }, ""},
        {"reference temperature -0.001 C", [](auto& s, auto&) { s[fl::kDpLawTRef] = -0.001f; },
         "W5594_-0.001_0_1_100_115_at least_at most/"},
    };
    for (const Case& c : cases) Expect(c, RateFlooded(c.change));
}

namespace {

Outcome RateOilHeater(const char* method, int32_t tubeFluid, const Arrays& change) {
    using namespace oil_test;
    OilWindow w;
    w.Select(tubeFluid);
    return RateChanged(w, method, OilInputs(OilDuty{tubeFluid}), OilCheckValues(), change);
}

}  // namespace

// Dowtherm Q's table starts at -34 C and ends at 360 C.  Water's saturation table runs from 1.01 to
// 372.51 C, its vapour table up to 20.9608 MPa: the dew pressure 20.9205 MPa at 369.51 C and
// 21.0461 MPa at 370.01 C put that end at 369.67 C.
TEST(InputDomain, OilHeaters) {
    const Case cases[] = {
        {"duty 0", [](auto& s, auto&) { s[oil::kDuty] = 0; }, "W5594_0_0_41_"},
        {"oil flow 0", [](auto& s, auto&) { s[oil::kOilFlow] = 0; }, "W5594_0_0_40_"},
        {"steam flow -0.001", [](auto& s, auto&) { s[oil::kTubeFlow] = -0.001f; }, "W5594_-0.001_0_6_"},
        {"steam at 372.51 C", [](auto& s, auto&) { s[oil::kSteamT] = 372.51f; }, "W5594_372.51_1.01_1_369.6"},
        {"steam at 369.8 C", [](auto& s, auto&) { s[oil::kSteamT] = 369.8f; }, "W5594_369.8_1.01_1_369.6"},
        {"steam at 369.5 C", [](auto& s, auto&) { s[oil::kSteamT] = 369.5f; }, ""},
        {"oil inlet -34 C", [](auto& s, auto&) { s[oil::kOilInletT] = -34; }, ""},
        {"oil inlet -34.01 C", [](auto& s, auto&) { s[oil::kOilInletT] = -34.01f; },
         "W5594_-34.01_-34_1_360_12_at least_at most/"},
    };
    for (const char* method : {"MakeOilHeaterRating_NTU", "MakeOilHeaterRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : cases) Expect(c, RateOilHeater(method, oil_test::kSteam, c.change));
    }
}

namespace {

// The in-tube desuperheater of its tests: R134a at 1.016593 MPa cooled from 90 to 50 C, water from 30 C.
Outcome RateDesup(const Arrays& change) {
    EvapWindow w;
    SelectHp(w, R134a());
    return RateChanged(w, "MakeDesupRating", DesupInputs(), HpCheckValues(), change);
}

}  // namespace

// R134a's saturation table starts at 7,981.36 Pa (-70 C).
TEST(InputDomain, InTubeDesuperheater) {
    const Case cases[] = {
        {"shell passes 0", [](auto& s, auto&) { s[ds::kBrinePasses] = 0; }, "W5526_"},
        {"refrigerant passes 0", [](auto& s, auto&) { s[ds::kRefPasses] = 0; }, "W5594_0_1_18_"},
        {"water flow 0", [](auto& s, auto&) { s[ds::kBrineFlow] = 0; }, "W5594_0_0_40_"},
        {"inlet pressure 7,973.38 Pa", [](auto& s, auto&) { s[ds::kRefInletP] = 7973.38f; },
         "W5594_7973.38_"},
        {"inlet pressure -0.001 Pa", [](auto& s, auto&) { s[ds::kRefInletP] = -0.001f; }, "W5594_-0.001_"},
    };
    for (const Case& c : cases) Expect(c, RateDesup(c.change));
}

namespace {

Outcome RateHeatPump(const char* method, const Arrays& change) {
    const HpDuty d{&R134a(), 30000, 30, 40, 40, 10};
    EvapWindow w;
    SelectHp(w, R134a());
    return RateChanged(w, method, HpInputs(Model{}, d), HpCheckValues(), change);
}

}  // namespace

// R134a's table spans -70 C up to its critical temperature 101.06 C: no liquid is subcooled further
// than 171.06 K, which the heat pump judges before the record.  The liquid leaves at its bubble
// temperature, 40 C at the fixture's dew, less the subcooling, so no liquid is subcooled further than
// 110 K there: the library refuses the record, and the refusal is named.
TEST(InputDomain, HeatPumpSubcooling) {
    const auto subcooling = [](float v) { return [v](auto& s, auto&) { s[hp::kCondSubcooling] = v; }; };
    const Case cases[] = {
        {"subcooling 3 K", subcooling(3), ""},
        {"subcooling 2^31 K", subcooling(2147483648.0f), "W5594_2.147484E+09_0_0_171.06"},
        {"subcooling 3.4028235E+38 K", subcooling(3.4028235e38f), "W5594_3.402823E+38_0_0_171.06"},
        {"subcooling 110 K", subcooling(110), ""},
        {"subcooling 110.01 K", subcooling(110.01f), "W5594_110.01_0_0_110_"},
        {"subcooling 171.05 K", subcooling(171.05f), "W5594_171.05_0_0_110_"},
    };
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : cases) Expect(c, RateHeatPump(method, c.change));
    }
}

// R744's vapour table tops at 0.95 of its critical pressure, 7,008,433 Pa, whose dew temperature
// lies between the saturation rows 28.442 C (6,961,691 Pa) and 28.942 C (7,041,564 Pa): about 28.74 C.  A
// dew above it, though below the saturation table's end (29.942 C), blocks with W5016.
TEST(InputDomain, HeatPumpDewBeyondTheVapourTable) {
    const auto rate = [](const char* method, float Tdew) {
        const HpDuty d{&R744(), 30000, 15, 25, Tdew, 10};
        EvapWindow w;
        SelectHp(w, R744());
        return RateChanged(w, method, HpInputs(Model{}, d), HpCheckValues(), [](auto&, auto&) {});
    };
    const Case atTheEnd{"dew 28.7 C", [](auto&, auto&) {}, ""};
    const Case beyond{"dew 29.94 C", [](auto&, auto&) {}, "W5016_29.94_28.7"};
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        Expect(atTheEnd, rate(method, 28.7f));
        Expect(beyond, rate(method, 29.94f));
    }
}

// The heat pump reads the DX evaporator's bundle and flow slots; its condensation pressure-drop flag
// asks for a ribbed-tube correlation that the model's smooth tube does not take.
TEST(InputDomain, HeatPumpBundleFlowAndFlag) {
    std::vector<Case> cases(std::begin(kInTubeBundleCases), std::end(kInTubeBundleCases));
    cases.push_back({"pressure-drop flag 0", [](auto& s, auto&) { s[hp::kTubeCondDpMethod] = 0; }, ""});
    cases.push_back({"pressure-drop flag 1 for a smooth tube",
                     [](auto& s, auto&) { s[hp::kTubeCondDpMethod] = 1; }, "W5594_1_0_18_0_31_"});
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        for (const Case& c : cases) Expect(c, RateHeatPump(method, c.change));
    }
}

// A bundle of two tubes in the fixture's shell, whose baffle windows hold 30: the shell-side
// correction factors turn the water's coefficient negative, which at a small water flow would leave
// a film pass a negative film difference that the condensation correlation cannot take (a run-time
// error); the rating blocks naming the coefficient, at that flow and at the fixture's.  The
// fixture's bundle at that flow rates or blocks later.
TEST(InputDomain, HeatPumpTooFewTubesForTheShell) {
    const auto rate = [](const char* method, float tubes, float flowShare) {
        const HpDuty d{&R134a(), 300, 16, 20, 32, 50};
        EvapWindow w;
        SelectHp(w, R134a());
        return RateChanged(w, method, HpInputs(Model{}, d), HpCheckValues(), [=](auto& s, auto&) {
            if (tubes > 0) s[hp::kTubeCount] = tubes;
            s[hp::kWaterFlow] *= flowShare;
        });
    };
    const Case twoTubesLowFlow{"2 tubes, 3 % of the water flow", {}, "W5611_-"};
    const Case twoTubes{"2 tubes", {}, "W5611_-"};
    const Case fixtureTubesLowFlow{"the fixture's tubes, 3 % of the water flow", {}, ""};
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        Expect(twoTubesLowFlow, rate(method, 2, 0.03f));
        Expect(twoTubes, rate(method, 2, 1));
        Expect(fixtureTubesLowFlow, rate(method, 0, 0.03f));
    }
}
