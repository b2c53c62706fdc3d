// Heat balances and temperature differences, called by name as the main program calls them, and
// the rating aids among them called directly.  Expected values are worked out from the reference
// tables or written from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <thread>

#include "automation/create_object.h"
#include "balances.h"
#include "brine_table.h"
#include "calc/balance_stop.h"
#include "fluid_library_double.h"
#include "fluid_tables.h"
#include "module_by_name.h"
#include "refrigerant_states.h"

namespace {

using namespace fluid_tables;
using meridel::test::BrineTable;

constexpr float kUnset = -1e35f;
constexpr int16_t kRefSide = 1, kBrineSide = 2;
const std::string kEarlier = "W0575_7.50_8.00_16/";

class Balances : public module_test::ModuleByName {
  protected:
    Balances() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // One call of BalanceBrineSide; ro and cp return what it used.
    double Brine(int16_t iCase, int32_t code, float Ti, float Tu, float MV, float Q, float& ro, float& cp) {
        int16_t side = kBrineSide;
        return o.call("BalanceBrineSide", iCase, ro, cp, code, Ti, Tu, MV, Q, side, lngErr, sErrMsg)
            .toDouble();
    }
};

// Each case leaves one of the four values to the balance; V rho cp dT with the table's properties
// at the mean temperature then closes on the duty to 0.1 %.
TEST_F(Balances, BrineSideClosesTheBalanceWithTableProperties) {
    struct Case {
        const char* table;
        int32_t code;
        float concentration;  // percent, as the windows give it
        double tableConcentration;
        int16_t iCase;
        float Ti, Tu, MV, Q;
    };
    const Case cases[] = {
        {"Water", 1, kUnset, 0, 1, kUnset, 35, 0.0143f, 300000},
        {"Water", 1, kUnset, 0, 2, 30, kUnset, 0.0048f, 100000},
        {"Water", 1, kUnset, 0, 3, 30, 35, kUnset, 500000},
        {"Water", 1, kUnset, 0, 4, 30, 35, 0.01f, kUnset},
        {"MEG", 14, 30, 0.3, 1, kUnset, 40, 0.01f, 150000},
        {"MEG", 14, 30, 0.3, 2, 25, kUnset, 0.02f, 300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " case " + std::to_string(c.iCase));
        Select(c.code, kBrineSide, c.concentration);
        float ro = 0, cp = 0;
        sErrMsg = kEarlier;
        const double r = Brine(c.iCase, c.code, c.Ti, c.Tu, c.MV, c.Q, ro, cp);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, kEarlier);
        double Ti = c.Ti, Tu = c.Tu, MV = c.MV, Q = c.Q;
        (c.iCase == 1 ? Ti : c.iCase == 2 ? Tu : c.iCase == 3 ? MV : Q) = r;
        const BrineTable brine(c.table, c.tableConcentration);
        const double mean = (Ti + Tu) / 2;
        EXPECT_NEAR(MV * brine.at(mean, "rho") * brine.at(mean, "cp") * (Tu - Ti), Q, 1e-3 * Q);
        EXPECT_NEAR(ro, brine.at(mean, "rho"), 1e-3 * ro);
        EXPECT_NEAR(cp, brine.at(mean, "cp"), 1e-3 * cp);
    }
}

TEST_F(Balances, BrineSideOfTheUserFluidAndOtherCases) {
    // 10 kW on 1 l/s of a fluid with rho 1000 kg/m3 and cp 4000 J/(kg K): 2.5 K
    struct Case {
        int16_t iCase;
        float Ti, Tu, MV, Q;
        double expected;
    };
    const Case cases[] = {
        {1, kUnset, 32.5f, 0.001f, 10000, 30}, {2, 30, kUnset, 0.001f, 10000, 32.5},
        {3, 30, 32.5f, kUnset, 10000, 0.001},  {4, 30, 32.5f, 0.001f, kUnset, 10000},
        {2, 30, kUnset, 0.001f, -10000, 27.5},  // a negative duty cools
        {5, 30, 32.5f, 0.001f, 10000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iCase);
        float ro = 1000, cp = 4000;
        const double r = Brine(c.iCase, 9999, c.Ti, c.Tu, c.MV, c.Q, ro, cp);
        EXPECT_EQ(lngErr, 0);
        EXPECT_NEAR(r, c.expected, 1e-6 * std::fabs(c.expected) + 1e-9);
        EXPECT_EQ(ro, 1000);
        EXPECT_EQ(cp, 4000);
    }
    // Case 5 asks nothing of a library fluid either.
    Select(1, kBrineSide);
    float ro = 7, cp = 8;
    EXPECT_EQ(Brine(5, 1, 30, 35, 0.01f, 1e5f, ro, cp), 0);
    EXPECT_EQ(ro, 7);
    EXPECT_EQ(cp, 8);
    // A zero flow lies outside the flow's domain: it blocks before the balance divides by it.
    ro = 1000, cp = 4000;
    sErrMsg = kEarlier;
    EXPECT_EQ(Brine(1, 9999, kUnset, 35, 0, 1e5f, ro, cp), 0);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5601_0.0E+00_-1E+35_24/");
}

// The fields of the one item a blocked call leaves ("code_value_..._/", split at '_').
std::vector<std::string> ItemFields(const std::string& list) {
    std::vector<std::string> fields;
    std::istringstream in(list.substr(0, list.find('/')));
    for (std::string f; std::getline(in, f, '_');) fields.push_back(f);
    return fields;
}

// What a balance beyond the fluid library's tables blocks with: the item's start (its code and the
// value as written), then either the limit as written or the argument's position and the range held
// (each end within `tolerance` of the reference value).
struct TableEndBlock {
    const char* item;  // nullptr: the call balances
    const char* limit = "";
    int slot = -1;
    double lowest = 0, highest = 0, tolerance = 0;
};

void ExpectTableEndBlock(int32_t lngErr, const std::string& list, const TableEndBlock& b) {
    if (!b.item) {
        EXPECT_EQ(lngErr, 0) << list;
        return;
    }
    EXPECT_EQ(lngErr, 500000) << list;
    EXPECT_EQ(list.rfind(b.item, 0), 0u) << list;
    EXPECT_EQ(list.find('/'), list.size() - 1) << list;  // one item: the list restarted
    const std::vector<std::string> f = ItemFields(list);
    ASSERT_GE(f.size(), 4u) << list;
    if (b.slot < 0) {
        EXPECT_EQ(f[2], b.limit) << list;
        return;
    }
    ASSERT_EQ(f.size(), 8u) << list;
    EXPECT_EQ(f[5], std::to_string(b.slot)) << list;
    EXPECT_NEAR(std::stod(f[2]), b.lowest, b.tolerance) << list;
    EXPECT_NEAR(std::stod(f[4]), b.highest, b.tolerance) << list;
}

// The secondary fluid's balance beyond what the library holds of water (its reference table: frozen at
// 0 C, last row 100 C), named instead of the library's failure: a typed end the case uses at or below
// the freezing point W5835, above the table the domain item naming the argument (4 inlet, 5 outlet)
// with the temperatures held; an end computed from a held one heated beyond the last row W5028, cooled
// to the freezing point W5835; equal ends of the flow it computes W5008 (a fluid not warmed).  The
// balance asks the fluid at the mean of its ends: a case whose mean the library holds balances.
TEST_F(Balances, BrineSideBeyondTheFluidsTableBlocksWithItsEnds) {
    struct Case {
        const char* what;
        int16_t iCase;
        float Ti, Tu, MV, Q;
        TableEndBlock block;
    };
    // 5 kW on 0.1 l/s of water: about 12 K; 12 kW: about 29 K.
    const Case cases[] = {
        {"flow from an inlet above the table", 3, 101, 100.5f, kUnset, 5000, {"W5594", "", 4, 0, 100, 0.01}},
        {"flow from an outlet above the table",
         3,
         99.9f,
         100.5f,
         kUnset,
         5000,
         {"W5594", "", 5, 0, 100, 0.01}},
        {"flow from an inlet below freezing", 3, -0.5f, 0.1f, kUnset, 5000, {"W5835_-0.5_", "0.00"}},
        {"flow whose mean is held", 3, -0.5f, 5, kUnset, 5000, {}},
        {"outlet from an inlet above the table",
         2,
         101,
         kUnset,
         0.0001f,
         5000,
         {"W5594", "", 4, 0, 100, 0.01}},
        {"outlet heated beyond the table", 2, 95, kUnset, 0.0001f, 5000, {"W5028", "100.00"}},
        {"inlet cooled to freezing", 1, kUnset, 10, 0.0001f, 12000, {"W5835", "0.00"}},
        {"capacity from an outlet below freezing", 4, 0.1f, -1, 0.0001f, kUnset, {"W5835_-1_", "0.00"}},
        {"flow from equal ends", 3, 30, 30, kUnset, 5000, {"W5008_30_30_", "30"}},
        {"capacity from equal ends", 4, 30, 30, 0.0001f, kUnset, {}},
    };
    Select(1, kBrineSide);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float ro = 0, cp = 0;
        sErrMsg = kEarlier;
        Brine(c.iCase, 1, c.Ti, c.Tu, c.MV, c.Q, ro, cp);
        ExpectTableEndBlock(lngErr, sErrMsg, c.block);
    }
    // Dowtherm Q has no freezing point; its table begins at -34 C.  The inlet that 100 kW on 1 l/s of it
    // leaves from an outlet of -30 C (1004.33 kg/m3, 1492.86 J/(kg K) there): -30 - 100,000 / (0.001 x
    // 1004.33 x 1492.86) = -96.70 C, named with the table's first row (the library's failure before).
    Select(31, kBrineSide);
    float ro = 0, cp = 0;
    Brine(1, 31, kUnset, -30, 0.001f, 100000, ro, cp);
    ExpectTableEndBlock(lngErr, sErrMsg, {"W5619_-96.70_", "-34.00"});
}

// The refrigerant gas of a desuperheater on the 1.02 MPa isobar of the R134a tables, at
// temperatures of the table's grid; water on the other side.
class DesuperheaterBalance : public Balances {
  protected:
    static constexpr float P = 1019957.61f;
    static constexpr float T50 = 50.6232547f, T70 = 70.6232547f;
    void SetUp() override {
        Balances::SetUp();
        Select(R134a().code, kRefSide);
        Select(1, kBrineSide);
    }
    double h(double T) const { return Vapour(R134a(), P, T, "h"); }

    struct Call {
        int16_t JT, JB, JR;
        float Ti, Tu, MV, Q, RTi, RTu, RM;
    };
    struct Result {
        float ro = 0, cp = 0, X = 0, Y = 0, Z = 0;
    };
    Result Run(Call c) {
        Result r;
        int16_t sideB = kBrineSide, sideR = kRefSide;
        float Pin = P;
        int32_t code = 1;
        o.call("BalanceBrineSideDesup", c.JT, c.JB, c.JR, r.ro, r.cp, code, c.Ti, c.Tu, c.MV, c.Q, c.RTi,
               c.RTu, c.RM, Pin, r.X, r.Y, r.Z, sideB, sideR, lngErr, sErrMsg);
        return r;
    }
};

TEST_F(DesuperheaterBalance, RefrigerantSideAgainstTableEnthalpies) {
    const double dh = h(T70) - h(T50);  // about 21.2 kJ/kg
    const float Q = static_cast<float>(dh * 0.8);
    sErrMsg = kEarlier;

    // JR 4: the mass flow that carries the duty between the two temperatures.
    Result r = Run({0, 0, 4, kUnset, kUnset, kUnset, Q, T70, T50, kUnset});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(r.X, kUnset);
    EXPECT_EQ(r.Y, kUnset);
    EXPECT_NEAR(r.Z, 0.8, 0.8 * 2e-3);

    // JR 2: the inlet temperature whose enthalpy carries the duty above the outlet.
    r = Run({0, 0, 2, kUnset, kUnset, kUnset, Q, kUnset, T50, 0.8f});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NEAR(h(r.Z), h(T70), 1e-3 * h(T70));
    EXPECT_NEAR(r.Z, T70, 0.5);

    // JR 3: the outlet temperature below the inlet.
    r = Run({0, 0, 3, kUnset, kUnset, kUnset, Q, T70, kUnset, 0.8f});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NEAR(h(r.Z), h(T50), 1e-3 * h(T50));
    EXPECT_NEAR(r.Z, T50, 0.5);
    EXPECT_EQ(sErrMsg, kEarlier);

    // JR 3 with more duty than the gas holds above its dew point blocks: the outlet it finds is no
    // superheated vapour (W5610; the inlet given is gas).
    r = Run({0, 0, 3, kUnset, kUnset, kUnset, 2 * Q, T70, kUnset, 0.8f});
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5610_-1E+35_-1E+35_18/");
    EXPECT_EQ(r.Z, kUnset);
}

TEST_F(DesuperheaterBalance, DutyFromOneSideFindsTheOther) {
    // JT 2, JB 4: the gas duty warms the water; V rho cp dT at the mean closes on it.
    Result r = Run({2, 4, 0, 30, kUnset, 0.001f, kUnset, T70, T50, 0.5f});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double Q = (h(T70) - h(T50)) * 0.5;
    EXPECT_NEAR(r.X, Q, 1e-3 * Q);
    const BrineTable water("Water", 0);
    const double mean = (30 + r.Y) / 2;
    EXPECT_NEAR(0.001 * water.at(mean, "rho") * water.at(mean, "cp") * (r.Y - 30), Q, 1e-3 * Q);
    EXPECT_EQ(r.Z, kUnset);

    // JT 1, JB 2, JR 4: the water duty, the flow that carries it, and the gas flow.
    r = Run({1, 2, 4, 30, 35, 0.002f, kUnset, T70, T50, kUnset});
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double Qw = 0.002 * water.at(32.5, "rho") * water.at(32.5, "cp") * 5;
    EXPECT_NEAR(r.X, Qw, 1e-3 * Qw);
    EXPECT_NEAR(r.Y, 0.002, 0.002 * 1e-5);
    EXPECT_NEAR(r.Z, Qw / (h(T70) - h(T50)), 2e-3 * r.Z);
}

// The desuperheater's balance beyond the library's tables, named instead of its failure, in the order
// it asks them: the secondary fluid's typed ends (6 inlet, 7 outlet) as its own balance names them
// (water: frozen at 0 C, last row 100 C), the end it computes heated beyond the table (W5028); an
// inlet pressure at which the library holds no vapour of R134a (13, the range of its vapour table:
// 7,981.36 Pa, the dew pressure of its lowest row, to 3,856,312.56 Pa, 0.95 of the critical), a typed
// gas temperature beyond the vapour the library holds on the 1.02 MPa isobar (10 inlet, 11 outlet: its
// dew point 40.12 C, its rows from 40.62 to 181.62 C); equal ends of the flow (W5008) or the mass flow
// (W5603) it computes.
TEST_F(DesuperheaterBalance, ArgumentsBeyondTheTablesBlockWithTheirEnds) {
    constexpr double kLowestP = 7981.36246, kHighestP = 3856312.56;
    // Where the isobar's vapour starts (between its dew point and first row) and ends.
    constexpr double kFirstGas = (40.1232547 + 40.6232547) / 2, kLastGas = 181.623255;
    struct Case {
        const char* what;
        Call call;
        float Pin;
        TableEndBlock block;
    };
    const float Q = 5000;
    const Case cases[] = {
        {"water outlet above the table",
         {1, 0, 4, 99.9f, 100.5f, 0.001f, kUnset, T70, T50, kUnset},
         P,
         {"W5594", "", 7, 0, 100, 0.01}},
        {"water inlet below freezing",
         {1, 0, 4, -0.5f, 0.1f, 0.001f, kUnset, T70, T50, kUnset},
         P,
         {"W5835_-0.5_", "0.00"}},
        {"water outlet computed beyond the table",
         {0, 4, 0, 95, kUnset, 0.0001f, Q, kUnset, kUnset, kUnset},
         P,
         {"W5028", "100.00"}},
        {"inlet pressure 0",
         {1, 0, 4, 30, 35, 0.001f, kUnset, T70, T50, kUnset},
         0,
         {"W5594", "", 13, kLowestP, kHighestP, 1e-3 * kHighestP}},
        {"inlet pressure below the vapour table",
         {0, 0, 4, kUnset, kUnset, kUnset, Q, T70, T50, kUnset},
         static_cast<float>(0.999 * kLowestP),
         {"W5594", "", 13, kLowestP, kHighestP, 1e-3 * kHighestP}},
        {"gas outlet below its dew point",
         {1, 0, 4, 30, 35, 0.001f, kUnset, T70, 0, kUnset},
         P,
         {"W5594", "", 11, kFirstGas, kLastGas, 0.26}},
        {"gas inlet above the vapour table",
         {2, 4, 0, 30, kUnset, 0.001f, kUnset, 300, T50, 0.5f},
         P,
         {"W5594", "", 10, kFirstGas, kLastGas, 0.26}},
        {"water flow from equal ends",
         {0, 2, 0, 30, 30, kUnset, Q, kUnset, kUnset, kUnset},
         P,
         {"W5008_30_30_", "30"}},
        {"gas mass flow from equal ends",
         {0, 0, 4, kUnset, kUnset, kUnset, Q, T70, T70, kUnset},
         P,
         {"W5603", "70.62325"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sErrMsg = kEarlier;
        Result r;
        int16_t sideB = kBrineSide, sideR = kRefSide;
        float Pin = c.Pin;
        int32_t code = 1;
        Call a = c.call;
        o.call("BalanceBrineSideDesup", a.JT, a.JB, a.JR, r.ro, r.cp, code, a.Ti, a.Tu, a.MV, a.Q, a.RTi,
               a.RTu, a.RM, Pin, r.X, r.Y, r.Z, sideB, sideR, lngErr, sErrMsg);
        ExpectTableEndBlock(lngErr, sErrMsg, c.block);
    }
}

// A typed gas end at or below its dew point under the inlet pressure is no gas, though the library
// answers a blend's saturated vapour anywhere between its bubble and dew points: two such ends carried
// no heat between them (JR 4 divided by zero, JR 2 took the saturated vapour as the outlet's).  The
// domain item names the end and the gas held under the pressure, from just above the dew point to the
// isobar's last row: R407C's 1,982,479.79 Pa isobar (dew point 49.8922 C, 0.5 K below its first row,
// bubble point about 45.2 C; last row 181.392 C), its top isobar 4,407,339.28 Pa (84.4416 C, last row
// 181.942 C); above the top isobar, the pressures held (14,200.95 to 4,407,339.28 Pa).  R134a on its
// 1,019,957.61 Pa isobar (dew 40.1232547 C, last row 181.623 C): an inlet at its dew point.
TEST_F(Balances, DesuperheaterGasAtOrBelowItsDewPointBlocks) {
    constexpr float kMid = 1982479.79f, kTop = 4407339.28f, kR134a = 1019957.61f;
    struct Gas {
        int16_t JT, JB, JR;
        float RTi, RTu, RM;
    };
    struct Case {
        const char* what;
        int32_t code;
        float Pin;
        Gas gas;
        TableEndBlock block;
    };
    const int32_t r407c = R407C().code, r134a = R134a().code;
    // The gas held under each pressure: argument 10 the inlet, 11 the outlet, 13 the pressure.
    const auto midGas = [](int16_t argument) {
        return TableEndBlock{"W5594", "", argument, 49.8922, 181.392, 0.002};
    };
    const TableEndBlock topGas{"W5594", "", 10, 84.4416, 181.942, 0.002},
        heldPressures{"W5594", "", 13, 14200.9512, 4407339.28, 5},
        r134aGas{"W5594", "", 10, 40.1232547, 181.623255, 0.002};
    const Case cases[] = {
        {"mass flow, both ends in the glide", r407c, kMid, {0, 0, 4, 49, 48, kUnset}, midGas(10)},
        {"inlet, the outlet in the glide", r407c, kMid, {0, 0, 2, kUnset, 48, 0.058f}, midGas(11)},
        {"outlet, the inlet in the glide", r407c, kMid, {0, 0, 3, 49.5f, kUnset, 0.058f}, midGas(10)},
        {"duty from the gas, its outlet in the glide", r407c, kMid, {2, 4, 0, 70, 49, 0.058f}, midGas(11)},
        {"mass flow under the top isobar", r407c, kTop, {0, 0, 4, 84.4f, 84.2f, kUnset}, topGas},
        {"mass flow above the top isobar",
         r407c,
         1.001f * kTop,
         {0, 0, 4, 84.4f, 84.2f, kUnset},
         heldPressures},
        {"mass flow, an inlet at its dew point",
         r134a,
         kR134a,
         {0, 0, 4, 40.1232547f, 40.1227547f, kUnset},
         r134aGas},
        {"mass flow of the gas", r407c, kMid, {0, 0, 4, 70, 55, kUnset}, {nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.code, kRefSide);
        Select(1, kBrineSide);
        Gas g = c.gas;
        float ro = 0, cp = 0, x = 0, y = 0, z = 0, Pin = c.Pin;
        int16_t sideB = kBrineSide, sideR = kRefSide;
        int32_t code = 1;
        sErrMsg = kEarlier;
        o.call("BalanceBrineSideDesup", g.JT, g.JB, g.JR, ro, cp, code, 30.0f, kUnset, 0.001f, 60.0f, g.RTi,
               g.RTu, g.RM, Pin, x, y, z, sideB, sideR, lngErr, sErrMsg);
        ExpectTableEndBlock(lngErr, sErrMsg, c.block);
        if (!c.block.item) {
            const double dh = Vapour(R407C(), kMid, 70, "h") - Vapour(R407C(), kMid, 55, "h");
            EXPECT_NEAR(z, 60 / dh, 2e-3 * z);
        }
    }
}

// A gas inlet the balance computes (JR 2) beyond the hottest gas the library holds on the 1.02 MPa
// isobar (its last row 181.623 C, where the gas holds h(181.623) - h(50.62) above the outlet): the
// block names that temperature as a table's end does (W5618, the list restarted), in place of the
// library's refusal.  An inlet within the table balances (RefrigerantSideAgainstTableEnthalpies).
TEST_F(DesuperheaterBalance, AGasInletComputedBeyondTheTableNamesItsEnd) {
    constexpr double kLastGas = 181.623255;
    const double held = h(kLastGas) - h(T50);
    sErrMsg = kEarlier;
    for (double share : {1.01, 10.0}) {
        SCOPED_TRACE(share);
        const Result r =
            Run({0, 0, 2, kUnset, kUnset, kUnset, static_cast<float>(share * held * 0.5), kUnset, T50, 0.5f});
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        EXPECT_EQ(sErrMsg.rfind("W5618_181.62_", 0), 0u) << sErrMsg;
        EXPECT_EQ(sErrMsg.find('/'), sErrMsg.size() - 1) << sErrMsg;
        EXPECT_EQ(r.Z, kUnset);
        EXPECT_EQ(calc::BalanceStopOf(lngErr, sErrMsg), calc::BalanceStop::TableEnd);
    }
}

// R1234ze(E) at 8.3 bar leaving at 51.3 C takes the duty of 41.375 m3/h of water warmed from
// 33.2 to 36.53 C at 2.002 kg/s; the inlet is sought.  By hand from the tables: water at the mean
// 34.865 C (994.078 kg/m3, 4179.27 J/(kg K)) carries 159.00 kW; the vapour table's isobars of
// 796534 and 864159 Pa, linear in pressure, give h(51.3 C) = 420.34 kJ/kg and the inlet enthalpy
// 420.34 + 159.00 / 2.002 = 499.76 kJ/kg, reached at 126.70 C: below the isobars' ends (145.92 and
// 145.98 C), where the search's steps from 101.3 C reach 151.3 C.  The balance ends within 0.1 % of
// that enthalpy, 0.47 K at the gas's 1.07 kJ/(kg K).
TEST_F(Balances, DesuperheaterInletBelowTheGasTablesEndIsFound) {
    const Refrigerant r1234ze(5130, "R1234ze(E)");
    Select(r1234ze.code, kRefSide);
    Select(1, kBrineSide);
    const float P = 830000;
    const double hOut = Vapour(r1234ze, P, 51.3, "h");
    EXPECT_NEAR(hOut, 420335, 1);
    const BrineTable water("Water", 0);
    const double Q = 41.375 / 3600 * water.at(34.865, "rho") * water.at(34.865, "cp") * 3.33;
    EXPECT_NEAR(Q, 159001, 2);
    const double hIn = hOut + Q / 2.002;
    float ro = 0, cp = 0, x = 0, y = 0, z = 0, Pin = P;
    int16_t JT = 1, JB = 0, JR = 2, sideB = kBrineSide, sideR = kRefSide;
    int32_t code = 1;
    sErrMsg.clear();
    o.call("BalanceBrineSideDesup", JT, JB, JR, ro, cp, code, 33.2f, 36.53f, 41.375f / 3600, kUnset, kUnset,
           51.3f, 2.002f, Pin, x, y, z, sideB, sideR, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(sErrMsg, "");
    EXPECT_NEAR(x, Q, Q * 1e-3);
    EXPECT_NEAR(z, 126.70, 0.47);
    EXPECT_NEAR(Vapour(r1234ze, P, z, "h"), hIn, hIn * 1e-3);
}

// A library double whose density jumps between two values never lets the mean settle.
std::shared_ptr<meridel::test::RecordingCalculator> gDouble;
fluxen::LibraryObjects DoubleFactory() {
    return {gDouble, std::make_shared<meridel::test::IgnoringSetting>()};
}
template <class F>
void WithDouble(meridel::test::RecordingCalculator::Answer answer, F f) {
    gDouble = std::make_shared<meridel::test::RecordingCalculator>(std::move(answer));
    fluxen::SetFactoryForTesting(&DoubleFactory);
    std::thread([&] {
        automation::Object o =
            automation::CreateObjectFromDll(std::string(PROGRAM_DIR) + "libfolquin.so", "cSTCondOutside");
        f(o);
    }).join();
    fluxen::SetFactoryForTesting(nullptr);
}

double JumpingDensity(const meridel::test::Query& q, int call) {
    if (q.property == 2) return call % 4 == 1 ? 500 : 2000;
    return 4000;
}
double SteadyWater(const meridel::test::Query& q, int) {
    return q.property == 2 ? 1000 : 4000;
}

// BalanceBrineSide by name for the case on water of 0.001 m3/s and 10 kW between the inlet and
// the outlet temperature (one of them unset), the list holding an earlier item before it.
struct BrineSideBalance {
    double result;
    int32_t lngErr;
    std::string sErrMsg;
};
BrineSideBalance BalanceBrineSide(automation::Object& o, int16_t iCase, float tIn, float tOut) {
    int16_t side = 2;
    float ro = 0, cp = 0;
    int32_t lngErr = 0;
    std::string sErrMsg = kEarlier;
    const double result =
        o.call("BalanceBrineSide", iCase, ro, cp, 1, tIn, tOut, 0.001f, 10000.0f, side, lngErr, sErrMsg)
            .toDouble();
    return {result, lngErr, sErrMsg};
}

TEST(BalanceIterations, PropertyTemperatureFollowsTheMean) {
    // Case 1 with a positive duty: the properties at the outlet first, then at the mean, which
    // no longer moves: two passes.
    WithDouble(SteadyWater, [](automation::Object& o) {
        const BrineSideBalance b = BalanceBrineSide(o, 1, kUnset, 35.0f);
        EXPECT_NEAR(b.result, 32.5, 1e-5);
        ASSERT_EQ(gDouble->queries.size(), 4u);
        EXPECT_EQ(gDouble->queries[0].T, 35);
        EXPECT_EQ(gDouble->queries[2].T, 33.75f);
        EXPECT_EQ(b.sErrMsg, kEarlier);
    });
}

TEST(BalanceIterations, UnsettledMeanWarnsAfter51Passes) {
    WithDouble(JumpingDensity, [](automation::Object& o) {
        const BrineSideBalance b = BalanceBrineSide(o, 2, 30.0f, kUnset);
        EXPECT_EQ(b.lngErr, 0);
        EXPECT_EQ(b.sErrMsg, kEarlier + "W0032_-1E+35_-1E+35_18/");
        EXPECT_EQ(gDouble->queries.size(), 102u);
    });
    WithDouble(JumpingDensity, [](automation::Object& o) {
        int16_t JT = 0, JB = 3, JR = 0, sideB = 2, sideR = 1;
        float ro = 0, cp = 0, u = kUnset, Pin = 1e6f, X = 0, Y = 0, Z = 0;
        int32_t lngErr = 0;
        std::string sErrMsg;
        o.call("BalanceBrineSideDesup", JT, JB, JR, ro, cp, 1, kUnset, 35.0f, 0.001f, 10000.0f, u, u, u, Pin,
               X, Y, Z, sideB, sideR, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, "W0040_-1E+35_-1E+35_18/");
        EXPECT_EQ(gDouble->queries.size(), 102u);
    });
}

TEST(TemperatureDifferences, TerminalDifferencesByName) {
    struct Case {
        bool counterCurrent;
        double Tdew, Tu, Tbub, Ti;
        double DT1, DT2;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {true, 40, 35, 38, 30, 5, 8, 0, kEarlier},    // dew against the outlet
        {false, 40, 35, 38, 30, 10, 3, 0, kEarlier},  // dew against the inlet
        {true, 40, 40, 38, 30, 0, 8, 0, kEarlier},    // a zero difference does not cross
        {true, 34, 35, 38, 30, -1, 8, 500000, "W5004_-1.00_-1E+35_0/"},
        {false, 40, 38.5, 38, 30, 10, -0.5, 500000, "W5005_-0.50_-1E+35_0/"},
        // a cross however small: 1E-200 K either way, whose product would underflow to 0
        {true, 1e-200, 0, 0, 1e-200, 1e-200, -1e-200, 500000, "W5005_0.00_-1E+35_0/"},
    };
    WithDouble(SteadyWater, [&](automation::Object& o) {
        for (auto c : cases) {
            SCOPED_TRACE(c.sErrMsg);
            double DT1 = 99, DT2 = 99;
            int32_t lngErr = 7;
            std::string sErrMsg = kEarlier;
            o.call("CalculateDT", c.counterCurrent, c.Tdew, c.Tu, c.Tbub, c.Ti, DT1, DT2, lngErr, sErrMsg);
            EXPECT_DOUBLE_EQ(DT1, c.DT1);
            EXPECT_DOUBLE_EQ(DT2, c.DT2);
            EXPECT_EQ(lngErr, c.lngErr);
            EXPECT_EQ(sErrMsg, c.sErrMsg);
        }
        EXPECT_TRUE(gDouble->queries.empty());
    });
}

// The log mean of two terminal differences by name: the heat flows from the refrigerant at both
// ends, so a difference not above 0 (a zero, a pair of negatives, a pair that crosses, one within
// 0.01 of the other included) has no mean and blocks with the code that names it.
TEST(TemperatureDifferences, LogMeanByName) {
    struct Case {
        double DT1, DT2, expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {5, 5.005, 5, 0, kEarlier},  // within 0.01: no logarithm
        {5, 5, 5, 0, kEarlier},
        {20, 5, 15 / std::log(4.0), 0, kEarlier},
        {5, 20, 15 / std::log(4.0), 0, kEarlier},
        {0.001, 10, 9.999 / std::log(10000.0), 0, kEarlier},
        {-1, 5, 0, 500000, "W5004_-1.00_-1E+35_0/"},
        {5, -2, 0, 500000, "W5005_-2.00_-1E+35_0/"},
        {0, 5, 0, 500000, "W5004_0.00_-1E+35_0/"},
        {5, 0, 0, 500000, "W5005_0.00_-1E+35_0/"},
        {0, 0, 0, 500000, "W5004_0.00_-1E+35_0/"},
        {0.004, 0, 0, 500000, "W5005_0.00_-1E+35_0/"},  // within 0.01 of each other
        {-4, -8, 0, 500000, "W5004_-4.00_-1E+35_0/"},
        {-4, -4, 0, 500000, "W5004_-4.00_-1E+35_0/"},  // two equal negatives
        {-4, -4.005, 0, 500000, "W5004_-4.00_-1E+35_0/"},
        {std::nan(""), 5, 0, 6, "Overflow\r\nCalculateDTML"},
        {5, -INFINITY, 0, 6, "Overflow\r\nCalculateDTML"},
    };
    WithDouble(SteadyWater, [&](automation::Object& o) {
        for (auto c : cases) {
            SCOPED_TRACE(std::to_string(c.DT1) + " " + std::to_string(c.DT2));
            int32_t lngErr = 7;
            std::string sErrMsg = kEarlier;
            // The rating's direct call and the call by name are one function.
            EXPECT_NEAR(folquin::CalculateDTML(c.DT1, c.DT2, lngErr, sErrMsg), c.expected, 1e-12);
            EXPECT_EQ(lngErr, c.lngErr);
            EXPECT_EQ(sErrMsg, c.sErrMsg);
            if (!std::isfinite(c.DT1) || !std::isfinite(c.DT2)) continue;  // refused before a call by name
            lngErr = 7;
            sErrMsg = kEarlier;
            EXPECT_NEAR(o.call("CalculateDTML", c.DT1, c.DT2, lngErr, sErrMsg).toDouble(), c.expected, 1e-12);
            EXPECT_EQ(lngErr, c.lngErr);
            EXPECT_EQ(sErrMsg, c.sErrMsg);
        }
    });
}

TEST(TemperatureDifferences, EffectiveMeanOfTwoZones) {
    struct Case {
        double DT1, DT2, q1, q2, expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {10, 10.005, 1, 3, 10, 0, ""},                   // within 0.1 % of DT1
        {4, 12, 5, 5, 2 / (1 / 4.0 + 1 / 12.0), 0, ""},  // equal duties: the harmonic mean
        {4, 12, 1, 3, 4 / (1 / 4.0 + 3 / 12.0), 0, ""},
        {0, 6, 2, 3, 0, 0, ""},  // a zone without a difference but with a duty: the limit 0
        {0, 6, 0, 3, 6, 0, ""},  // ... without a duty: the other zone's difference
        {6, 0, 2, 3, 0, 0, ""},
        {6, 0, 2, 0, 6, 0, ""},
        {-2, 6, 2, 3, 0, 500000, "W5004_-2.00_-1E+35_0/"},
        {6, -2, 2, 3, 0, 500000, "W5005_-2.00_-1E+35_0/"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.DT1) + " " + std::to_string(c.DT2));
        int32_t lngErr = 7;
        std::string sErrMsg;
        EXPECT_NEAR(folquin::CalculateEMTD(c.DT1, c.DT2, c.q1, c.q2, lngErr, sErrMsg), c.expected, 1e-12);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
    }
}

TEST(NozzleVelocities, LimitsAreExclusive) {
    struct Case {
        double in, out;
        std::string added;
    };
    const Case cases[] = {
        {35, 10, ""},
        {35.5, 10, "W0050_35.5_-1E+35_16/"},
        {35, 10.25, "W0051_10.25_-1E+35_16/"},
        {40, 12, "W0050_40_-1E+35_16/W0051_12_-1E+35_16/"},
    };
    WithDouble(SteadyWater, [&](automation::Object& o) {
        for (auto c : cases) {
            SCOPED_TRACE(c.added);
            std::string sWin = "W0050", sWout = "W0051", sErrMsg = kEarlier;
            int32_t lngErr = 7;
            o.call("CheckVelocityInOut", c.in, c.out, sWin, sWout, lngErr, sErrMsg);
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, kEarlier + c.added);
        }
    });
}

// Each item writes the velocity the list shows, as its Single: 127.24635 needs eight digits to be
// given back (seven read "127.2464", another Single); the outlet's double is written as its Single.
TEST(NozzleVelocities, ItemsWriteTheListsSingles) {
    WithDouble(SteadyWater, [](automation::Object& o) {
        std::string sWin = "W0050", sWout = "W0051", sErrMsg;
        int32_t lngErr = 0;
        o.call("CheckVelocityInOut", 127.24635, 60.123456789, sWin, sWout, lngErr, sErrMsg);
        EXPECT_EQ(sErrMsg, "W0050_127.24635_-1E+35_16/W0051_60.123455_-1E+35_16/");
    });
}

// Counter-current: bubble 38 against the inlet 30, factor 0.5: 4 K allowed; co-current against the
// outlet 35: 1.5 K.  The dew search stops on the numbers (a subcooling at the limit leaves the
// subcooling zone no temperature difference); the item is written where the rule finds the two
// apart: 4.004 K ("4.00") stops the search without an item, 4.006 K ("4.01") with one.
TEST(SubcoolingLimit, FactorTimesTheLiquidEndDifference) {
    struct Case {
        bool counterCurrent;
        double subcooling;
        bool stops;
        std::string item;
    };
    for (const Case& c : {Case{true, 4, false, ""}, Case{true, 4.004, true, ""},
                          Case{true, 4.006, true, "W0039_4.01_4.00_0/"},
                          Case{false, 2, true, "W0039_2.00_1.50_0/"}, Case{false, 1.504, true, ""}}) {
        std::string sErrMsg;
        EXPECT_EQ(folquin::CheckMaxCapacity(c.counterCurrent, 38, 30, 35, c.subcooling, 0.5, sErrMsg),
                  c.stops)
            << c.subcooling;
        EXPECT_EQ(sErrMsg, c.item) << c.subcooling;
    }
}

}  // namespace
