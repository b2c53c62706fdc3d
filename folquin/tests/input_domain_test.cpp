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

// The desuperheater balance with the duty the water gives (JT 1) when the water leaves colder than
// it enters: R134a at 10.2 bar, 0.5 kg/s, water 35 -> 30 C at 2 l/s.  By the tables the duty is
// 2 l/s x rho cp x -5 K = -41.6 kW: the gas inlet worked out from its outlet (JR 2) would lie below
// the saturated vapour, where the temperature search once asked the library below the dew, and the
// gas outlet worked out from its inlet (JR 3) below the saturated vapour too (W5600).  Both block
// alike before the library is asked: the water's outlet lies below its inlet, the lowest end of
// its range.  Water warmed by the same 5 K gives a gas inlet above the outlet and an outlet below
// the inlet.  A duty given so large that the gas outlet falls below the saturated vapour blocks
// with W5610, which names the outlet.
TEST_F(InputDomain, TheDesuperheaterBalanceBlocksAGasInletBelowTheSaturatedVapour) {
    const desup_test::GasIsobar gas("R134a", desup_test::kR134a.p);
    const fluid_tables::Refrigerant r134a(kR134a, "R134a");
    const meridel::test::BrineTable water("Water", 0);
    const float flow = 0.002f, massFlow = 0.5f, Tout = 55, Tin = desup_test::kR134a.TgIn;
    const double Q = flow * water.at(32.5, "rho") * water.at(32.5, "cp") * -5.0;
    ASSERT_NEAR(Q, -41.6e3, 0.2e3);
    const double hSat = r134a.sat.at("p_dew", gas.p(), "h_vap");
    ASSERT_LT(gas.h(Tout) + Q / massFlow, hSat);
    // The duty that takes the gas from its inlet to below the saturated vapour.
    const float beyondDew = static_cast<float>((gas.h(Tin) - hSat) * massFlow * 1.01);
    Select(kR134a, 1);
    Select(kWater, 2);
    struct Case {
        int16_t jt, jr;
        float waterOut, capacity, massFlow;
        const char* refusal;  // the start of the list; nullptr: balanced
    };
    // 2 kg/s of gas carry the warmed water's 41.6 kW from 85 C within the gas table.
    const Case cases[] = {
        {1, 2, 30, 0, massFlow, "W5594_30_35_1_"}, {1, 3, 30, 0, massFlow, "W5594_30_35_1_"},
        {1, 2, 40, 0, massFlow, nullptr},          {1, 3, 40, 0, 2, nullptr},
        {0, 3, 0, beyondDew, massFlow, "W5610_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jt) + " " + std::to_string(c.jr) + " " + std::to_string(c.waterOut));
        int16_t jt = c.jt, jb = 0, jr = c.jr, brineSide = 2, gasSide = 1;
        float ro = 0, cp = 0, rti = c.jr == 2 ? desup_test::kUnset : Tin,
              rtu = c.jr == 3 ? desup_test::kUnset : Tout, rm = c.massFlow, pin = static_cast<float>(gas.p());
        float x = 0, y = 0, z = 0;
        sErrMsg.clear();
        o.call("BalanceBrineSideDesup", jt, jb, jr, ro, cp, kWater, 35.0f, c.waterOut, flow, c.capacity, rti,
               rtu, rm, pin, x, y, z, brineSide, gasSide, lngErr, sErrMsg);
        if (c.refusal) {
            EXPECT_EQ(lngErr, kBlocked) << sErrMsg;
            EXPECT_EQ(sErrMsg.rfind(c.refusal, 0), 0u) << sErrMsg;
        } else {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            // The gas inlet found above the outlet (JR 2), the outlet below the inlet (JR 3).
            EXPECT_TRUE(c.jr == 2 ? z > Tout : z < Tin) << z;
        }
    }
}

// One call of BalanceBrineSideDesup: water 30 -> 35 C at 2 l/s (41.8 kW by the water table) and
// R134a gas 85 -> 55 C at 1.4 kg/s under 10.2 bar, both sides of the library, a duty of 40 kW given.
struct DesupBalance {
    int16_t jt = 0, jb = 0, jr = 0;
    float ro = 0, cp = 0;
    int32_t code = kWater;
    float ti = 30, tu = 35, mv = 0.002f, q = 40000, rti = 85, rtu = 55, rm = 1.4f, pin = 1.02e6f;
    int16_t sideB = 2, sideR = 1;
};

// Every input a case of the desuperheater balance uses, set outside its domain (0, negative, one
// step beyond a range's end), blocks before the library is asked or anything divides: the water's
// flow with W5601, the duty given below 0 with W5602, the gas's mass flow with W5604, and with the domain
// item naming the argument's position: the user's fluid's density and specific heat (above 0), the
// water's outlet where its capacity or flow follows from its two ends (at least its inlet: it takes
// up the gas's heat), the gas's outlet where the capacity or its mass flow does (at most its
// inlet), the library's sides (1 or 2).  Inside every domain the call balances; an input the case
// does not use is not judged (the probe of the windows asks the gas at one temperature, JT 2).
TEST_F(InputDomain, DesuperheaterBalanceInputsOutsideTheirDomainsBlockBeforeTheBalance) {
    struct Case {
        const char* what;
        void (*change)(DesupBalance&);
        const char* refusal;  // the start of the list; nullptr: balanced
    };
    const Case cases[] = {
        {"duty from the water, gas inlet computed", [](DesupBalance& b) { b.jt = 1, b.jr = 2; }, nullptr},
        {"water flow 0", [](DesupBalance& b) { b.jt = 1, b.mv = 0; }, "W5601_"},
        {"water flow -0.001, its outlet computed", [](DesupBalance& b) { b.jb = 4, b.mv = -0.001f; },
         "W5601_"},
        {"water outlet at its inlet", [](DesupBalance& b) { b.jt = 1, b.tu = 30; }, nullptr},
        {"water outlet a step below its inlet", [](DesupBalance& b) { b.jt = 1, b.tu = 29.99f; },
         "W5594_29.99_30_1_"},
        {"water outlet below, its flow computed", [](DesupBalance& b) { b.jb = 2, b.tu = 25; },
         "W5594_25_30_1_"},
        {"duty -1 W, water outlet computed", [](DesupBalance& b) { b.jb = 4, b.q = -1; }, "W5602_"},
        {"duty -1 W, gas outlet computed", [](DesupBalance& b) { b.jr = 3, b.q = -1; }, "W5602_"},
        {"duty 0, gas outlet computed", [](DesupBalance& b) { b.jr = 3, b.q = 0; }, nullptr},
        {"duty not used", [](DesupBalance& b) { b.jt = 1, b.q = -1; }, nullptr},
        {"gas outlet at its inlet, duty from the gas", [](DesupBalance& b) { b.jt = 2, b.rtu = 85; },
         nullptr},
        {"gas outlet a step above its inlet", [](DesupBalance& b) { b.jt = 2, b.rtu = 85.01f; },
         "W5594_85.01_"},
        {"gas outlet above, mass flow computed", [](DesupBalance& b) { b.jr = 4, b.rtu = 90; }, "W5594_90_"},
        {"gas mass flow 0", [](DesupBalance& b) { b.jt = 2, b.rm = 0; }, "W5604_"},
        {"gas mass flow -1, its inlet computed", [](DesupBalance& b) { b.jr = 2, b.rm = -1; }, "W5604_"},
        {"gas mass flow not used", [](DesupBalance& b) { b.jr = 4, b.rm = -1; }, nullptr},
        {"user's density 0", [](DesupBalance& b) { b.jb = 4, b.code = 9999, b.ro = 0, b.cp = 4000; },
         "W5594_0_0_2_"},
        {"user's specific heat -1", [](DesupBalance& b) { b.jt = 1, b.code = 9999, b.ro = 1000, b.cp = -1; },
         "W5594_-1_0_3_"},
        {"user's fluid", [](DesupBalance& b) { b.jt = 1, b.code = 9999, b.ro = 1000, b.cp = 4000; }, nullptr},
        {"water on side 3", [](DesupBalance& b) { b.jb = 3, b.sideB = 3; }, "W5594_3_1_18_2_17_"},
        {"gas on side 0", [](DesupBalance& b) { b.jt = 2, b.sideR = 0; }, "W5594_0_1_18_2_18_"},
        {"the windows' probe of the gas at 60 C",
         [](DesupBalance& b) {
             b = {};
             b.jt = 2, b.ti = b.tu = b.mv = b.q = -1e35f, b.rti = b.rtu = 60, b.rm = 1;
         },
         nullptr},
        {"nothing computed", [](DesupBalance& b) { b.mv = b.q = b.rm = -1, b.sideB = b.sideR = 0; }, nullptr},
    };
    Select(kR134a, 1);
    Select(kWater, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesupBalance b;
        c.change(b);
        float x = 1, y = 1, z = 1;
        sErrMsg.clear();
        o.call("BalanceBrineSideDesup", b.jt, b.jb, b.jr, b.ro, b.cp, b.code, b.ti, b.tu, b.mv, b.q, b.rti,
               b.rtu, b.rm, b.pin, x, y, z, b.sideB, b.sideR, lngErr, sErrMsg);
        if (c.refusal) {
            EXPECT_EQ(lngErr, kBlocked) << sErrMsg;
            EXPECT_EQ(sErrMsg.rfind(c.refusal, 0), 0u) << sErrMsg;
            EXPECT_EQ(sErrMsg.find('/'), sErrMsg.size() - 1) << sErrMsg;
            EXPECT_TRUE(x == -1e35f && y == -1e35f && z == -1e35f);
        } else {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
        }
    }
}

// The condenser's balance of the secondary fluid by name: a flow not above 0 where an end or the
// duty follows from it (W5601), the user's fluid's density (argument 1) above 0 and the library's
// side (argument 8) 1 or 2; water 30 -> 35 C at 2 l/s carrying 40 kW balances, and a duty of either
// sign (a negative one cools the water).
TEST_F(InputDomain, CondenserBalanceInputsOutsideTheirDomainsBlockBeforeTheBalance) {
    struct Case {
        int16_t iCase;
        int32_t code;
        float ro, mv, q;
        int16_t side;
        const char* refusal;
    };
    const Case cases[] = {
        {2, kWater, 0, 0.002f, 40000, 2, nullptr},
        {2, kWater, 0, 0, 40000, 2, "W5601_"},
        {1, kWater, 0, -1, 40000, 2, "W5601_"},
        {4, kWater, 0, 0, 40000, 2, "W5601_"},
        {3, kWater, 0, 0, 40000, 2, nullptr},
        {3, kWater, 0, 0.002f, 0, 2, nullptr},
        {1, kWater, 0, 0.002f, -1, 2, nullptr},
        {4, kWater, 0, 0.002f, 0, 2, nullptr},
        {2, 9999, 0, 0.002f, 40000, 2, "W5594_0_0_2_"},
        {2, 9999, 1000, 0.002f, 40000, 3, nullptr},
        {2, kWater, 0, 0.002f, 40000, 3, "W5594_3_1_18_2_8_"},
        {2, kWater, 0, 0.002f, 40000, 0, "W5594_0_1_18_2_8_"},
        {5, kWater, 0, 0, 0, 0, nullptr},
    };
    Select(kWater, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iCase) + " " + std::to_string(c.code) + " " + std::to_string(c.mv) +
                     " " + std::to_string(c.q) + " " + std::to_string(c.side));
        int16_t iCase = c.iCase, side = c.side;
        float ro = c.ro, cp = 4000, ti = 30, tu = 35;
        sErrMsg.clear();
        const double r =
            o.call("BalanceBrineSide", iCase, ro, cp, c.code, ti, tu, c.mv, c.q, side, lngErr, sErrMsg)
                .toDouble();
        if (c.refusal) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(lngErr, kBlocked) << sErrMsg;
            EXPECT_EQ(sErrMsg.rfind(c.refusal, 0), 0u) << sErrMsg;
        } else {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
        }
    }
}

// The condensing property method reaches the condenser ratings' table ends: R134a's vapour table
// ends at the isobar of 3,856,312.56 Pa, the dew pressure of 98.53 C, so that a dew above it blocks
// with W5016 and that highest dew (not the library's failure); 98.5 C gives the table.  A
// subcooling of 2^31 K takes the liquid below the liquid table's first row (-70 C): the subcooling's
// range, Tbub - (-70 C) = 110 K at 40 C, is named with the argument's position (1); 110 K itself
// gives the table.
TEST_F(InputDomain, TheCondensingPropertyMethodBlocksAtTheRatingsTableEnds) {
    const fluid_tables::Refrigerant r134a(kR134a, "R134a");
    const double highest = r134a.sat.at("p_dew", r134a.number("p_max_table"), "T");
    ASSERT_NEAR(highest, 98.53, 0.005);
    struct Case {
        float dew, subcooling;
        Verdict verdict;  // code nullptr: the table is given
    };
    const Case cases[] = {
        {98.5f, 5, {nullptr}},
        {98.6f, 5, {"W5016"}},
        {99, 5, {"W5016"}},
        {100.5f, 0, {"W5016"}},
        {40, 110, {nullptr}},
        {40, 2147483648.0f, {"W5594", 1, 0, 110}},
        {40, 110.5f, {"W5594", 1, 0, 110}},
    };
    Select(kR134a, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dew) + " " + std::to_string(c.subcooling));
        std::vector<float> res;
        sErrMsg.clear();
        o.call("CalculateCondensingFluidProperties", c.dew, c.subcooling, 5.0f, 4.5e6f, res, lngErr, sErrMsg);
        if (!c.verdict.code) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            continue;
        }
        ExpectVerdict(lngErr, sErrMsg, c.verdict, c.verdict.slot < 0 ? c.dew : c.subcooling);
        // The highest dew the tables hold, or the subcooling range's lowest end.
        EXPECT_NEAR(std::stod(Fields(sErrMsg).at(2)), c.verdict.slot < 0 ? highest : 0.0, 0.01) << sErrMsg;
        ASSERT_EQ(res.size(), 35u);
        for (float v : res) EXPECT_EQ(v, -1e35f);
    }
}

// The tube-side fluid's property method reaches the condenser ratings' table ends: a temperature at
// or below the fluid's freezing point blocks with W5835 and that point (water 0 C; ethylene glycol
// 30 %, -14.5758 C by its table), one above the table's last row (100 C) with the domain item naming
// the temperature (argument 0) and the range the table holds; within, the properties are given.
TEST_F(InputDomain, TheBrinePropertyMethodBlocksAtTheRatingsTableEnds) {
    const double meg30Freezing = -14.5757779;
    struct Case {
        int32_t code;
        float concentration, T;
        const char* code5;  // the item's code; nullptr: the properties are given
        double limit;       // W5835's freezing point, the domain item's highest
    };
    const Case cases[] = {
        {kWater, -1e35f, 0.001f, nullptr, 0},      {kWater, -1e35f, 100, nullptr, 0},
        {kWater, -1e35f, -0.001f, "W5835", 0},     {kWater, -1e35f, -5, "W5835", 0},
        {kWater, -1e35f, 100.01f, "W5594", 100},   {14, 30, -14.57f, nullptr, 0},
        {14, 30, -14.58f, "W5835", meg30Freezing}, {14, 30, 100.01f, "W5594", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.T));
        Select(c.code, 2, c.concentration);
        std::vector<float> res;
        sErrMsg.clear();
        o.call("CalculateBrineProperties", c.T, res, lngErr, sErrMsg);
        if (!c.code5) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            continue;
        }
        EXPECT_EQ(lngErr, kBlocked) << sErrMsg;
        const std::vector<std::string> f = Fields(sErrMsg);
        ASSERT_GE(f.size(), 4u) << sErrMsg;
        EXPECT_EQ(f[0], c.code5);
        EXPECT_NEAR(std::stod(f[1]), c.T, 0.0006) << sErrMsg;
        const bool domain = std::string(c.code5) == "W5594";
        EXPECT_NEAR(std::stod(f[domain ? 4 : 2]), c.limit, 0.001) << sErrMsg;
        EXPECT_EQ(domain ? f.at(5) : "0", "0") << sErrMsg;
    }
}

}  // namespace

namespace {

// R455A's saturation table ends at 84.5 C (its last row), below the dew of its vapour table's top
// isobar (4,371,809 Pa, about 84.53 C): a dew between the two blocks both ratings with W5016 and
// the saturation table's end, never with the library's failure; the end itself passes the rule.
TEST_F(InputDomain, ADewBeyondABlendsSaturationTableBlocksWithItsLastRow) {
    const fluid_tables::Table sat(fluid_tables::kTables + "refrigerants/R455A.sat.csv");
    const double last = sat.rows().back()[sat.column("T")];
    ASSERT_NEAR(last, 84.5, 1e-9);
    const fluid_tables::Refrigerant r455a(5158, "R455A");
    ASSERT_LT(sat.rows().back()[sat.column("p_dew")], r455a.number("p_max_table"));
    for (const char* method : kCondenserRatings)
        for (const float find : {0.0f, 1.0f})
            for (const float dew : {84.51f, 84.6f, 85.0f, 84.5f}) {
                SCOPED_TRACE(std::string(method) + " dew " + std::to_string(dew) + " search " +
                             std::to_string(find));
                Condenser m;
                m.x[in::kTdew] = dew;
                m.x[in::kRefrigerantCode] = 5158;
                m.x[in::kFindTdew] = find;
                m.c[cv::kTdewMax] = 110;
                m.c[cv::kInletTMax] = 200;
                m.c[cv::kDesignPressure] = 4.5e6f;
                Select(5158, 1);
                Select(kWater, 2);
                Call(method, m.x, m.c, out::kSurfaceMargin);
                if (dew <= last) {
                    ExpectPassed(lngErr, sErrMsg, "W5016");
                    continue;
                }
                ASSERT_EQ(lngErr, kBlocked) << sErrMsg;
                const std::vector<std::string> f = Fields(sErrMsg);
                ASSERT_EQ(f.size(), 4u) << sErrMsg;
                EXPECT_EQ(f[0], "W5016");
                EXPECT_NEAR(std::stod(f[1]), dew, 0.005);
                EXPECT_NEAR(std::stod(f[2]), last, 0.005);
            }
}

}  // namespace
