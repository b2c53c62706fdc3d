// The inputs of the condenser and desuperheater ratings judged before the ratings compute, by
// name: a slot outside its domain blocks with the code that names its rule, or with the item that
// names the slot, its value and its range, never with a library failure or a run-time error; a
// value at the domain's edge passes that judgement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "brine_table.h"
#include "cond_model.h"
#include "desup_fixture.h"
#include "fluid_tables.h"
#include "json_cases.h"
#include "module_by_name.h"

namespace {

namespace out = folquin::tCondRatingSlots::out;
namespace in = cond_test::in;
namespace cv = cond_test::cv;

constexpr int32_t kBlocked = 500000;
constexpr int32_t kR134a = 81;
constexpr int32_t kWater = 1;
constexpr const char* kCondenserRatings[] = {"MakeRatingNEW", "MakeRating"};
constexpr const char* kDesupRatings[] = {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"};

// The fields of a one-item list "code_value_lowest_kind_highest_slot_lowerword_upperword/" (the
// domain item) or "code_value_limit_kind/" (any other).
std::vector<std::string> Fields(const std::string& list) {
    std::vector<std::string> fields;
    if (list.empty() || list.back() != '/' || list.find('/') != list.size() - 1) return fields;
    std::istringstream s(list.substr(0, list.size() - 1));
    for (std::string f; std::getline(s, f, '_');) fields.push_back(f);
    return fields;
}

// What a case expects: a code, and for the domain item the slot and its range's ends.
struct Verdict {
    const char* code;
    int slot = -1;
    double lowest = 0;
    std::optional<double> highest{};
};

// The verdict `list` gives: its code, and for the domain item the slot and both ends written.
void ExpectVerdict(int32_t lngErr, const std::string& list, const Verdict& v, double value) {
    ASSERT_EQ(lngErr, kBlocked) << list;
    const std::vector<std::string> f = Fields(list);
    ASSERT_GE(f.size(), 4u) << list;
    EXPECT_EQ(f[0], v.code) << list;
    EXPECT_NEAR(std::stod(f[1]), value, std::fabs(value) * 1e-3 + 0.006) << list;
    if (v.slot < 0) return;
    ASSERT_EQ(f.size(), 8u) << list;
    EXPECT_EQ(std::stoi(f[5]), v.slot) << list;
    EXPECT_NEAR(std::stod(f[2]), v.lowest, std::fabs(v.lowest) * 1e-4) << list;
    if (v.highest) {
        EXPECT_NEAR(std::stod(f[4]), *v.highest, std::fabs(*v.highest) * 1e-4) << list;
    }
}

// A list that holds no domain item and no code of `rule`, with a status that is no failure.
void ExpectPassed(int32_t lngErr, const std::string& list, const char* rule) {
    EXPECT_TRUE(lngErr == 0 || lngErr == kBlocked) << lngErr << " " << list;
    EXPECT_EQ(list.find("W5594"), std::string::npos) << list;
    EXPECT_EQ(list.find(rule), std::string::npos) << list;
}

// The lowest pressure of a refrigerant's saturation table: the dew pressure of its first row.
double LowestTablePressure(const std::string& refrigerant) {
    const fluid_tables::Table sat(fluid_tables::kTables + "refrigerants/" + refrigerant + ".sat.csv");
    return sat.rows().front()[sat.column("p_dew")];
}

class InputDomain : public module_test::ModuleByName {
  protected:
    InputDomain() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    void Call(const char* method, std::vector<float> x, std::vector<float> c, int outSlots) {
        std::vector<float> sngOUT(static_cast<std::size_t>(outSlots) + 1, 0.0f);
        lngErr = -1;
        sErrMsg.clear();
        o.call(method, x, c, sngOUT, lngErr, sErrMsg);
    }
    // R134a on the refrigerant side, water on the other; `outSlots` the rating's last output slot.
    void Rate(const char* method, const std::vector<float>& x, const std::vector<float>& c, int outSlots) {
        Select(kR134a, 1);
        Select(kWater, 2);
        Call(method, x, c, outSlots);
    }
    void RateCondenser(const char* method, const std::vector<float>& x, const std::vector<float>& c) {
        Rate(method, x, c, out::kSurfaceMargin);
    }

    // Each case's slot set beyond its domain blocks every rating of `methods` with the case's
    // verdict; set at the domain's edge, it passes that judgement.
    template <class Model, class Cases, class Methods>
    void ExpectEachSlotJudged(const Cases& cases, const Methods& methods, int outSlots) {
        for (const auto& k : cases) {
            for (const char* method : methods) {
                SCOPED_TRACE(std::string(method) + ", " + k.name);
                Model m;
                std::vector<float>& slots = k.checkValue ? m.c : m.x;
                slots[static_cast<std::size_t>(k.slot)] = k.beyond;
                Rate(method, m.x, m.c, outSlots);
                ExpectVerdict(lngErr, sErrMsg, k.verdict, k.beyond);
                slots[static_cast<std::size_t>(k.slot)] = k.edge;
                Rate(method, m.x, m.c, outSlots);
                ExpectPassed(lngErr, sErrMsg, k.verdict.code);
            }
        }
    }
};

// R134a condensing at 40 C (dew searched) in 100 tubes of the condenser test model, water 30 -> 35 C
// carrying 300 kW (its flow from the water table at 32.5 C).
struct Condenser {
    std::vector<float> x, c = cond_test::CheckValues();
    Condenser() {
        cond_test::Duty d;
        const meridel::test::BrineTable water("Water", 0);
        d.flow =
            static_cast<float>(d.capacity / (water.at(32.5, "rho") * water.at(32.5, "cp") * (d.To - d.Ti)));
        x = cond_test::Inputs(cond_test::ModelOf(100), d);
    }
};

// One slot of sngIN (checkValue false) or sngCheckValue set to a value outside its domain, and the
// verdict; and a value at the domain's edge, which passes that judgement.
struct SlotCase {
    const char* name;
    bool checkValue;
    int slot;
    float beyond;
    Verdict verdict;
    float edge;
};

const double kR134aLowest = LowestTablePressure("R134a");

// A count (passes, tubes) of 0, where at least 1 is needed.
SlotCase NoneOf(const char* name, int slot) {
    return {name, false, slot, 0.0f, {"W5594", slot, 1}, 1.0f};
}

// The design pressure (check value `slot`) set to `beyond`, below the lowest its domain takes; `edge`
// one that passes.
SlotCase DesignPressure(const char* name, int slot, double beyond, double lowest, double edge) {
    return {name, true, slot, static_cast<float>(beyond), {"W5594", slot, lowest}, static_cast<float>(edge)};
}

// The design pressure a thousandth below the lowest pressure of R134a's saturation table.
SlotCase DesignPressureBelowTheTable(int slot) {
    return DesignPressure("design pressure below the saturation table", slot, 0.999 * kR134aLowest,
                          kR134aLowest, kR134aLowest);
}

const SlotCase kCondenserCases[] = {
    {"capacity 0", false, in::kCapacity, 0.0f, {"W5602"}, 1.0f},
    {"capacity -0.001 W", false, in::kCapacity, -0.001f, {"W5602"}, 1.0f},
    {"flow 0", false, in::kBrineFlow, 0.0f, {"W5601"}, 1e-6f},
    NoneOf("refrigerant passes 0", in::kRefPasses),
    NoneOf("tube passes 0", in::kTubePasses),
    {"tube passes 0.999", false, in::kTubePasses, 0.999f, {"W5594", in::kTubePasses, 1}, 1.0f},
    NoneOf("tubes 0", in::kTubeCount),
    NoneOf("tubes in a vertical row 0", in::kTubesAligned),
    {"tubes in a vertical row -1", false, in::kTubesAligned, -1.0f, {"W5594", in::kTubesAligned, 1}, 1.0f},
    {"refrigerant fouling -0.001", false, in::kRefFouling, -0.001f, {"W5594", in::kRefFouling, 0}, 0.0f},
    DesignPressure("design pressure -0.001 Pa", cv::kDesignPressure, -0.001f, 0, 2.8e6f),
    DesignPressure("design pressure 0", cv::kDesignPressure, 0, 0, 2.8e6f),
    DesignPressureBelowTheTable(cv::kDesignPressure),
};

TEST_F(InputDomain, CondenserSlotsOutsideTheirDomainsBlockBeforeTheRatingComputes) {
    ExpectEachSlotJudged<Condenser>(kCondenserCases, kCondenserRatings, out::kSurfaceMargin);
}

// The desuperheater test model with R134a gas at the 10.2 bar isobar cooled from 85 to 55 C, water
// warmed from 30 to 35 C (desup_fixture.h).
struct Desuperheater {
    std::vector<float> x, c = desup_test::CheckValues();
    Desuperheater() {
        x = desup_test::Inputs(desup_test::Model{}, desup_test::kR134a,
                               desup_test::GasIsobar("R134a", desup_test::kR134a.p));
    }
};

namespace DI = desup_test::I;
namespace DCV = desup_test::CV;

const SlotCase kDesupCases[] = {
    NoneOf("refrigerant passes 0", DI::kRefPasses),
    NoneOf("tube passes 0", DI::kTubePasses),
    NoneOf("tubes 0", DI::kTubeCount),
    NoneOf("tubes in a vertical row 0", DI::kTubesAligned),
    {"refrigerant fouling -0.001", false, DI::kRefFouling, -0.001f, {"W5594", DI::kRefFouling, 0}, 0.0f},
    {"baffles -1", false, DI::kBaffleCount, -1.0f, {"W5594", DI::kBaffleCount, 0}, 0.0f},
    DesignPressure("design pressure -0.001 Pa", DCV::kDesignPressure, -0.001f, 0, 2.5e6f),
    DesignPressureBelowTheTable(DCV::kDesignPressure),
    {"inlet pressure -0.001 Pa",
     false,
     DI::kRefInletP,
     -0.001f,
     {"W5594", DI::kRefInletP, kR134aLowest, 2.5e6},
     1.02e6f},
    {"inlet pressure 0.999 x the lowest of the table",
     false,
     DI::kRefInletP,
     static_cast<float>(0.999 * kR134aLowest),
     {"W5594", DI::kRefInletP, kR134aLowest, 2.5e6},
     static_cast<float>(kR134aLowest)},
};

TEST_F(InputDomain, DesuperheaterSlotsOutsideTheirDomainsBlockBeforeTheRatingComputes) {
    ExpectEachSlotJudged<Desuperheater>(kDesupCases, kDesupRatings, desup_test::bounds::kOut);
}

// The helically ribbed tube's friction (slot 28) or coefficient (slot 30) chosen for the smooth
// tube of the model: the rib starts, the rib height and the helix angle it scales with block in
// turn, each until it is given; with all three the method rates the tube.
TEST_F(InputDomain, TheRibbedMethodOfASmoothTubeBlocksOnEachRibDimension) {
    struct Step {
        int slot;  // the slot the step blocks on, then sets
        double lowest;
        float given;
    };
    const Step steps[] = {{in::kNStart, 1, 30}, {in::kFinHI, 0, 0.0003f}, {in::kHelixAngle, 0, 45}};
    for (const int flag : {in::kFlagDPI, in::kFlagALFAI}) {
        for (const char* method : kCondenserRatings) {
            SCOPED_TRACE(std::string(method) + ", method slot " + std::to_string(flag));
            Condenser m;
            ASSERT_EQ(m.x[in::kFinHI], 0.0f);
            m.x[static_cast<std::size_t>(flag)] = 1;
            for (const Step& step : steps) {
                const float held = m.x[static_cast<std::size_t>(step.slot)];
                RateCondenser(method, m.x, m.c);
                ExpectVerdict(lngErr, sErrMsg, {"W5594", step.slot, step.lowest}, held);
                m.x[static_cast<std::size_t>(step.slot)] = step.given;
            }
            RateCondenser(method, m.x, m.c);
            EXPECT_EQ(lngErr, 0) << sErrMsg;
        }
    }
}

// Water entering at or below its freezing point (0 C in the water table) blocks both condenser
// ratings with W5835 before the water is asked for; just above it the rule passes.
TEST_F(InputDomain, WaterAtOrBelowItsFreezingPointBlocksBothCondenserRatings) {
    const meridel::test::BrineTable water("Water", 0);
    ASSERT_EQ(water.at(0.5, "T_freeze"), 0.0);
    for (const char* method : kCondenserRatings) {
        for (const float inlet : {-0.001f, 0.0f}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(inlet));
            Condenser m;
            m.x[in::kBrineInletT] = inlet;
            RateCondenser(method, m.x, m.c);
            ExpectVerdict(lngErr, sErrMsg, {"W5835"}, inlet);
        }
        Condenser m;
        m.x[in::kBrineInletT] = 0.6f;
        RateCondenser(method, m.x, m.c);
        ExpectPassed(lngErr, sErrMsg, "W5835");
    }
}

// A dew temperature between the top of R134a's vapour table (p_max_table, 0.95 of the critical
// pressure) and the critical point, which the check values let through: the tables hold no vapour
// there, and both ratings block with W5016 against the dew temperature at that top pressure, found
// in the saturation table between its rows.  Below it the rule passes.
TEST_F(InputDomain, ADewAboveTheVapourTablesTopBlocksWithTheHighestDewTheTablesHold) {
    const fluid_tables::Refrigerant r134a(kR134a, "R134a");
    const double top = r134a.number("p_max_table");
    ASSERT_NEAR(top, 3856312.56, 0.01);
    const double highest = r134a.sat.at("p_dew", top, "T");
    ASSERT_NEAR(highest, 98.53, 0.005);
    for (const char* method : kCondenserRatings) {
        for (const float dew : {98.6f, 99.0f, 100.5f}) {
            SCOPED_TRACE(std::string(method) + " dew " + std::to_string(dew));
            Condenser m;
            m.x[in::kTdew] = dew;
            m.x[in::kFindTdew] = 0;
            m.c[cv::kTdewMax] = 110;
            m.c[cv::kInletTMax] = 200;
            m.c[cv::kDesignPressure] = 4.5e6f;
            RateCondenser(method, m.x, m.c);
            ASSERT_EQ(lngErr, kBlocked) << sErrMsg;
            const std::vector<std::string> f = Fields(sErrMsg);
            ASSERT_EQ(f.size(), 4u) << sErrMsg;
            EXPECT_EQ(f[0], "W5016");
            EXPECT_NEAR(std::stod(f[1]), dew, 0.005);
            EXPECT_NEAR(std::stod(f[2]), highest, 0.01);
            m.x[in::kTdew] = 98.5f;
            RateCondenser(method, m.x, m.c);
            ExpectPassed(lngErr, sErrMsg, "W5016");
        }
    }
}

// A subcooling of 2^31 K: the outlet liquid lies far below R134a's liquid table (from -70 C).  With
// the window's subcooling factor 0.8 the limit of the entered conditions, 0.8 (Tbub - Ti) =
// 0.8 (40 - 30) = 8 K, blocks (W5022); with no such limit the subcooling's range ends at the
// table, Tbub - (-70 C) = 110 K, and the slot blocks with it.  110 K itself passes the rule.
TEST_F(InputDomain, ASubcoolingBeyondTheLiquidTableBlocksByItsLimitOrItsRange) {
    const fluid_tables::Table liq(fluid_tables::kTables + "refrigerants/R134a.liq.csv");
    double coldest = 1e9;
    for (const auto& row : liq.rows()) coldest = std::min(coldest, row[liq.column("T")]);
    ASSERT_EQ(coldest, -70);
    const double Tbub = 40, Ti = 30;
    const float huge = 2147483648.0f;
    for (const char* method : kCondenserRatings) {
        SCOPED_TRACE(method);
        Condenser m;
        m.x[in::kTdew] = static_cast<float>(Tbub);
        m.x[in::kFindTdew] = 0;
        m.x[in::kSubcooling] = huge;
        RateCondenser(method, m.x, m.c);
        ASSERT_EQ(lngErr, kBlocked) << sErrMsg;
        std::vector<std::string> f = Fields(sErrMsg);
        ASSERT_EQ(f.size(), 4u) << sErrMsg;
        EXPECT_EQ(f[0], "W5022");
        EXPECT_NEAR(std::stod(f[2]), m.c[cv::kSubcoolingFactor] * (Tbub - Ti), 1e-4);
        m.c[cv::kSubcoolingFactor] = 1e30f;
        RateCondenser(method, m.x, m.c);
        ExpectVerdict(lngErr, sErrMsg, {"W5594", in::kSubcooling, 0, Tbub - coldest}, huge);
        m.x[in::kSubcooling] = static_cast<float>(Tbub - coldest);
        RateCondenser(method, m.x, m.c);
        ExpectPassed(lngErr, sErrMsg, "W5594");
    }
}

// The ribbed-tube condenser of the fixture (ethylene glycol 25 %, whose table ends at 100 C) at one
// tube pass, co-current: the subcooling zone's brine mean passes the table's end at the outlet the
// passes try, and both ratings block with W5028 against that end, as the first pass's balance does
// at more passes; two and three passes rate.
TEST_F(InputDomain, OneTubePassBeyondTheBrineTableBlocksWithW5028) {
    const auto c =
        json_cases::ReadFile(std::string(FOLQUIN_FIXTURES) + "cond-balance-beyond-brine-table.json");
    const double end = meridel::test::BrineTable("MEG", 0.25).hottest();
    ASSERT_EQ(end, 100.0);
    for (const char* method : kCondenserRatings) {
        for (const float passes : {1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(std::string(method) + " passes " + std::to_string(passes));
            for (const auto& f : c["fluids"].items)
                Select(static_cast<int32_t>(f.items[1].number()), static_cast<int16_t>(f.items[0].number()),
                       static_cast<float>(f.items[2].number()));
            std::vector<float> x = c["sngIN"].floats();
            x[in::kTubePasses] = passes;
            Call(method, x, c["sngCheckValue"].floats(), out::kSurfaceMargin);
            if (passes > 1) {
                EXPECT_EQ(lngErr, 0) << sErrMsg;
                continue;
            }
            ASSERT_EQ(lngErr, kBlocked) << sErrMsg;
            const std::vector<std::string> f = Fields(sErrMsg);
            ASSERT_EQ(f.size(), 4u) << sErrMsg;
            EXPECT_EQ(f[0], "W5028");
            EXPECT_GT(std::stod(f[1]), end);
            EXPECT_EQ(f[2], "100.00");
        }
    }
}

// The desuperheater balance with the gas inlet worked out (JR 2) from the duty the water gives (JT
// 1) when the water leaves colder than it enters: R134a at 10.2 bar leaving at 55 C, 0.5 kg/s, water
// 35 -> 30 C at 2 l/s.  By the tables the duty is 2 l/s x rho cp x -5 K = -41.6 kW, and the inlet
// enthalpy h(55 C) + Q / m lies below the saturated vapour's: no gas state, W5600, where the
// temperature search once asked the library below the dew.  Water warmed by the same 5 K gives a
// gas inlet above the outlet.
TEST_F(InputDomain, TheDesuperheaterBalanceBlocksAGasInletBelowTheSaturatedVapour) {
    const desup_test::GasIsobar gas("R134a", desup_test::kR134a.p);
    const fluid_tables::Refrigerant r134a(kR134a, "R134a");
    const meridel::test::BrineTable water("Water", 0);
    const float flow = 0.002f, massFlow = 0.5f, Tout = 55;
    const double Q = flow * water.at(32.5, "rho") * water.at(32.5, "cp") * -5.0;
    ASSERT_NEAR(Q, -41.6e3, 0.2e3);
    const double hInlet = gas.h(Tout) + Q / massFlow;
    ASSERT_LT(hInlet, r134a.sat.at("p_dew", gas.p(), "h_vap"));
    Select(kR134a, 1);
    Select(kWater, 2);
    for (const float waterOut : {30.0f, 40.0f}) {
        SCOPED_TRACE(waterOut);
        int16_t jt = 1, jb = 0, jr = 2, brineSide = 2, gasSide = 1;
        float ro = 0, cp = 0, rti = desup_test::kR134a.TgIn, rtu = Tout, rm = massFlow,
              pin = static_cast<float>(gas.p());
        float x = 0, y = 0, z = 0;
        sErrMsg.clear();
        o.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, kWater, 35.0f, waterOut, flow, 0.0f, rti, rtu, rm,
               pin, x, y, z, brineSide, gasSide, lngErr, sErrMsg);
        if (waterOut < 35) {
            EXPECT_EQ(lngErr, kBlocked) << sErrMsg;
            EXPECT_EQ(sErrMsg, "W5600_-1E+35_-1E+35_18/");
        } else {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_GT(z, Tout);
        }
    }
}

}  // namespace
