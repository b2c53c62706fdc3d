// The property methods as the main program calls them: the module created by name from the
// program folder, the fluid-property library with its data in veltrop/.  Expected values are
// taken from the reference tables (linear between their rows where a state lies between them).
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <utility>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "fluid_library_double.h"
#include "fluid_tables.h"
#include "module_by_name.h"
#include "negative_signs.h"
#include "refrigerant_states.h"

namespace {

using namespace fluid_tables;

const std::string kModule = std::string(PROGRAM_DIR) + "libfolquin.so";
constexpr float kUnset = -1e35f;
constexpr int16_t kRefSide = 1, kBrineSide = 2;

class PropertyMethods : public module_test::ModuleByName {
  protected:
    PropertyMethods() : ModuleByName("libfolquin.so", "cSTCondOutside") {}
};

TEST_F(PropertyMethods, SaturationPressureAndTemperature) {
    const Refrigerant& r134a = R134a();
    const Refrigerant& r407c = R407C();
    const module_test::SaturationCase<Refrigerant> cases[] = {
        {&r134a, 40, kUnset, 1, r134a.pDew(40), 1},
        {&r134a, 25.25f, kUnset, 0, r134a.pBubble(25.25), 60},
        {&r407c, 40, kUnset, 0, r407c.pBubble(40), 1},
        {&r407c, 40, kUnset, 1, r407c.pDew(40), 1},
        {&r134a, kUnset, 1016593.02f, 1, 40, 0.001},
        {&r407c, kUnset, 1.5e6f, 0, r407c.TBubble(1.5e6), 0.01},
        {&r407c, kUnset, 1.5e6f, 1, r407c.TDew(1.5e6), 0.01},
    };
    ExpectSaturation(cases, kRefSide);
    // Both given: nothing is asked and the value stays.
    float value = -3.5f;
    o.call("CalculateTPref", 20.0f, 5e5f, 0.0f, value, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(value, -3.5f);
}

TEST_F(PropertyMethods, SaturationBeyondTheTablesNamesTheArgumentAndTheRangeHeld) {
    ExpectSaturationBeyondTheTablesNamed(R134a(), kRefSide);
}

TEST_F(PropertyMethods, MeanCondensingTemperature) {
    struct Case {
        const Refrigerant* fluid;
        float Tdew, P;  // one of the two given
        double expectedTdew, expectedP, expectedTbub;
    };
    const Refrigerant& r134a = R134a();
    const Refrigerant& r407c = R407C();
    const double p407 = r407c.pDew(40);
    const Case cases[] = {
        {&r134a, 40, kUnset, 40, r134a.pDew(40), 40},
        {&r407c, 40, kUnset, 40, p407, r407c.TBubble(p407)},
        {&r407c, -300.01f, static_cast<float>(p407), 40, p407, r407c.TBubble(p407)},
        {&r134a, kUnset, 1016593.02f, 40, 1016593.02, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fluid->name + " " + std::to_string(c.Tdew));
        Select(c.fluid->code, kRefSide);
        float Tdew = c.Tdew, P = c.P, Tmean = 0, Tbub = 0;
        o.call("CalculateMeanCondensingTemperature", Tdew, P, Tmean, Tbub, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(Tdew, c.expectedTdew, 0.001);
        EXPECT_NEAR(P, c.expectedP, 2);
        EXPECT_NEAR(Tbub, c.expectedTbub, 0.01);
        EXPECT_NEAR(Tmean, (c.expectedTdew + c.expectedTbub) / 2, 0.01);
    }
    EXPECT_GT(40 - r407c.TBubble(p407), 4.5);  // R407C condenses with a glide of about 5 K here
}

TEST_F(PropertyMethods, MeanCondensingTemperatureBeyondTheLimits) {
    Select(81, kRefSide);
    const std::string start = "W0032_1_2_18/";
    struct Case {
        float Tdew, P;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        // above the critical temperature 101.061967 (as a Single 101.061966)
        {101.07f, kUnset, 500000, "W5830_101.07_101.06_1/"},
        // a step above it: 101.062006 (as a Single 101.062004) and 101.061966 have one seven-digit
        // text, 101.062; written from their exact values, five decimals tell them apart
        {101.062006f, kUnset, 500000, "W5830_101.06200_101.06197_1/"},
        // the critical temperature itself is refused: the library holds no saturation there
        {101.061967f, kUnset, 500000, "W5830_101.06_101.06_1/"},
        // above the critical pressure 4059276.37 (as a Single 4059276.25, written with 7 digits)
        {kUnset, 4.1e6f, 500000, "W5831_4100000.00_4059276.00_17/"},
        // the pressure limit itself, and half a pascal above it (4059276.75, whose seven digits
        // write it 4059277)
        {kUnset, 4059276.37f, 500000, "W5831_4059276.00_4059276.00_17/"},
        {kUnset, 4059276.75f, 500000, "W5831_4059277.00_4059276.00_17/"},
        // -300 is a dew temperature, below R134a's saturation table (-70 C, 7981.355 Pa; the library
        // answers a saturation at every temperature and pressure above that row): named with the range
        // held, as a pressure below the table, a dew below -300 C with no pressure given, and neither
        // given, where the library once failed (1020)
        {-300.0f, 1e6f, 500000, "W5594_-300_-70_1_3.40282346638529E+38_0_at least_at most/"},
        {-400.0f, 1000.0f, 500000, "W5594_1000_7981.355_17_3.40282346638529E+38_1_at least_at most/"},
        {-400.0f, kUnset, 500000, "W5594_-400_-70_1_3.40282346638529E+38_0_at least_at most/"},
        {kUnset, kUnset, 500000, "W5594_-1E+35_-70_1_3.40282346638529E+38_0_at least_at most/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sErrMsg);
        float Tdew = c.Tdew, P = c.P, Tmean = 7, Tbub = 8;
        sErrMsg = start;
        o.call("CalculateMeanCondensingTemperature", Tdew, P, Tmean, Tbub, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.lngErr);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
        EXPECT_EQ(Tmean, 7);
        EXPECT_EQ(Tbub, 8);
    }
    // A Single below either limit is no W5830 or W5831 (whatever the library then makes of it).
    for (const auto& [Tdew, P] : {std::pair{std::nextafter(101.061967f, 0.0f), kUnset},
                                  std::pair{kUnset, std::nextafter(4059276.37f, 0.0f)}}) {
        float t = Tdew, p = P, Tmean = 7, Tbub = 8;
        sErrMsg = start;
        o.call("CalculateMeanCondensingTemperature", t, p, Tmean, Tbub, lngErr, sErrMsg);
        EXPECT_EQ(sErrMsg.find("W583"), std::string::npos) << Tdew << " " << P << ": " << sErrMsg;
    }
}

// A dew temperature beyond the critical temperature by any step blocks with W5830 before the
// library is asked for the saturation there: R134a's critical temperature 101.061967 C, as a Single
// 101.06197, and the Singles one and two steps above it (7.6e-6 K apart), which two decimals write
// alike.  The dew and pressure are left as given.
TEST_F(PropertyMethods, MeanCondensingTemperatureOneStepBeyondTheCriticalPointBlocks) {
    Select(81, kRefSide);
    const float critical = static_cast<float>(101.061967);
    const float beyond[] = {std::nextafter(critical, 200.0f),
                            std::nextafter(std::nextafter(critical, 200.0f), 200.0f)};
    for (const float dew : beyond) {
        SCOPED_TRACE(dew - critical);
        float Tdew = dew, P = kUnset, Tmean = 7, Tbub = 8;
        sErrMsg.clear();
        lngErr = 0;
        o.call("CalculateMeanCondensingTemperature", Tdew, P, Tmean, Tbub, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        EXPECT_EQ(sErrMsg.rfind("W5830_", 0), 0u) << sErrMsg;
        EXPECT_EQ(sErrMsg.find("FLUXEN"), std::string::npos) << sErrMsg;
        EXPECT_EQ(Tdew, dew);
        EXPECT_EQ(P, kUnset);
    }
}

TEST_F(PropertyMethods, BrineProperties) {
    struct Case {
        int32_t code;
        float concentration;
        std::string table;
        double tableConcentration;
        float T;
    };
    const Case cases[] = {
        {1, kUnset, "Water", 0, 30.5f}, {1, kUnset, "Water", 0, 12.0f}, {14, 30, "MEG", 0.3, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table + " " + std::to_string(c.T));
        Select(c.code, kBrineSide, c.concentration);
        // Rows of the table at the concentration, linear between the two temperatures around T.
        const Table brine(kTables + "brines/" + c.table + ".csv");
        const auto col = [&](const char* name) { return brine.column(name); };
        std::vector<double> below, above;
        for (const auto& row : brine.rows()) {
            if (std::fabs(row[col("concentration")] - c.tableConcentration) > 1e-9) continue;
            if (row[col("T")] <= c.T) below = row;
            if (row[col("T")] >= c.T && above.empty()) above = row;
        }
        ASSERT_FALSE(below.empty() || above.empty());
        const double w = above[col("T")] == below[col("T")]
                             ? 0
                             : (c.T - below[col("T")]) / (above[col("T")] - below[col("T")]);
        const auto at = [&](const char* name) {
            return below[col(name)] + w * (above[col(name)] - below[col(name)]);
        };
        std::vector<float> sngRes(2, 9.0f);
        o.call("CalculateBrineProperties", c.T, sngRes, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        ASSERT_EQ(sngRes.size(), 5u);
        EXPECT_NEAR(sngRes[0], at("rho"), 0.02);
        EXPECT_NEAR(sngRes[1], at("cp"), 0.2);
        EXPECT_NEAR(sngRes[2], at("k"), 2e-5);
        EXPECT_NEAR(sngRes[3], at("mu") / 1000, 2e-3 * at("mu") / 1000);
        EXPECT_NEAR(sngRes[4], at("T_freeze"), 0.01);
    }
}

TEST_F(PropertyMethods, TestValues) {
    const Refrigerant& f = R134a();
    Select(f.code, kRefSide);
    float T = 20, X = 0;
    std::vector<float> sngResult;
    o.call("Test_CAS", T, X, sngResult, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_EQ(sngResult.size(), 3u);
    EXPECT_NEAR(sngResult[0], f.number("molar_mass"), 1e-3);
    EXPECT_NEAR(sngResult[1], f.sat.at("T", 20, "rho_liq"), 0.01);
    EXPECT_NEAR(sngResult[2], f.sat.at("T", 20, "rho_vap"), 0.001);
}

TEST_F(PropertyMethods, CondensingFluidTable) {
    const Refrigerant& f = R134a();
    Select(f.code, kRefSide);
    constexpr float Tdew = 40, subc = 5, suph = 10, Pmax = 1.6e6f;
    std::vector<float> sngRes(3, 1.0f);
    sErrMsg = "W0032_1_2_18/";
    o.call("CalculateCondensingFluidProperties", Tdew, subc, suph, Pmax, sngRes, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
    ASSERT_EQ(sngRes.size(), 35u);
    const double p = f.pDew(40);
    const auto sat = [&](const char* column, double T = 40) { return f.sat.at("T", T, column); };
    struct Slot {
        int index;
        double expected, tolerance;
    };
    const Slot slots[] = {
        {0, subc, 0},
        {1, suph, 0},
        {2, p, 1},
        {3, 0, 0},
        {4, -999, 0},  // the library's answer for a fluid without freezing point
        {5, sat("h_vap") - sat("h_liq"), 2},
        {6, sat("sigma"), 1e-7},
        {7, 50, 0},
        {8, Vapour(f, p, 50, "h"), 50},
        {9, Vapour(f, p, 50, "rho"), 0.02},
        {10, Vapour(f, p, 50, "cp"), 2},
        {11, Vapour(f, p, 50, "k"), 2e-5},
        {12, Vapour(f, p, 50, "mu") / 1000, 2e-8},
        {13, Tdew, 0},
        {14, sat("h_vap"), 1},
        {15, sat("rho_vap"), 0.005},
        {16, sat("cp_vap"), 0.5},
        {17, sat("k_vap"), 1e-6},
        {18, sat("mu_vap") / 1000, 1e-9},
        {19, 40, 0.001},
        {20, sat("h_liq"), 1},
        {21, sat("rho_liq"), 0.01},
        {22, sat("cp_liq"), 0.5},
        {23, sat("k_liq"), 1e-6},
        {24, sat("mu_liq") / 1000, 1e-8},
        {25, 35, 0.001},
        {26, Liquid(f, p, 35, "h"), 20},
        {27, Liquid(f, p, 35, "rho"), 0.05},
        {28, Liquid(f, p, 35, "cp"), 0.5},
        {29, Liquid(f, p, 35, "k"), 2e-6},
        {30, Liquid(f, p, 35, "mu") / 1000, 2e-9},
        {31, f.TDew(1.6e6), 0.01},
        {32, f.number("molar_mass"), 1e-3},
        {33, f.number("T_crit"), 1e-4},
        {34, f.number("p_crit"), 1},
    };
    for (const auto& s : slots) EXPECT_NEAR(sngRes[s.index], s.expected, s.tolerance) << "slot " << s.index;

    // Above the upper temperature limit nothing is filled.
    o.call("CalculateCondensingFluidProperties", 102.0f, subc, suph, Pmax, sngRes, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5830_102.00_101.06_1/");
    EXPECT_EQ(sngRes, std::vector<float>(35, kUnset));
}

// A vapour entering at its dew temperature (no superheat) is the saturated vapour: the entering
// column of the table reads as the dew column, both the saturation table's row within the
// Singles' rounding, up to the top of the tables (R134a to 98 C, its vapour table ending at 38.56
// bar; R407C to 84 C), and the entering enthalpy is never below the dew state's.
TEST_F(PropertyMethods, CondensingFluidTableWithoutSuperheat) {
    const struct {
        const Refrigerant& fluid;
        float Tdew;
    } cases[] = {{R134a(), 40}, {R134a(), 70},  {R134a(), 96},   {R134a(), 97}, {R134a(), 98},
                 {R407C(), 40}, {R407C(), 70},  {R407C(), 81},   {R407C(), 82}, {R407C(), 83},
                 {R407C(), 84}, {R407C(), -20}, {R134a(), -45.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fluid.name + " dew " + std::to_string(c.Tdew));
        Select(c.fluid.code, kRefSide);
        std::vector<float> sngRes;
        lngErr = -1;
        sErrMsg.clear();
        o.call("CalculateCondensingFluidProperties", c.Tdew, 5.0f, 0.0f, 1.6e6f, sngRes, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        ASSERT_EQ(sngRes.size(), 35u);
        const auto sat = [&](const char* column) { return c.fluid.sat.at("T", c.Tdew, column); };
        // Entering (slots 8 to 12) and dew (14 to 18) columns: h, rho, cp, k, mu.
        const std::pair<const char*, double> columns[] = {
            {"h_vap", 1}, {"rho_vap", 1}, {"cp_vap", 1}, {"k_vap", 1}, {"mu_vap", 1e-3}};
        for (int k = 0; k < 5; ++k) {
            const auto [column, scale] = columns[k];
            EXPECT_NEAR(sngRes[8 + k] / (sat(column) * scale), 1, 1e-5) << column;
            EXPECT_NEAR(sngRes[14 + k] / (sat(column) * scale), 1, 1e-5) << column;
        }
        // The entering vapour's enthalpy is not below the dew state's.
        EXPECT_GE(sngRes[8], sngRes[14]);
        EXPECT_EQ(sngRes[7], c.Tdew);
    }
}

// The signs of the superheat and the subcooling, by name, as the condenser ratings judge them: below
// 0, minus infinity included, the record blocks with W5010 (superheat) or W5562 (subcooling), the
// value written apart from 0, before any refrigerant state is asked; its table stays unset.  NaN and
// plus infinity end in Overflow, raised.  R134a condensing at 40 C, the other sign 5 K.
TEST_F(PropertyMethods, NegativeSignsBlockTheCondensingRecord) {
    const Refrigerant& f = R134a();
    Select(f.code, kRefSide);
    const auto record = [&](bool superheat, float value, std::vector<float>& res) {
        sErrMsg.clear();
        try {
            o.call("CalculateCondensingFluidProperties", 40.0f, superheat ? 5.0f : value,
                   superheat ? value : 5.0f, 3e6f, res, lngErr, sErrMsg);
        } catch (const basic::RunError& e) {  // a number the parameter does not take, refused raised
            lngErr = e.number();
            sErrMsg = e.description();
        }
    };
    std::vector<sign_cases::Negative> negatives(std::begin(sign_cases::kNegatives),
                                                std::end(sign_cases::kNegatives));
    negatives.push_back({sign_cases::kMinusInfinity, sign_cases::kMinusInfinityItem});
    for (bool superheat : {true, false}) {
        for (const auto& n : negatives) {
            SCOPED_TRACE(std::string(superheat ? "superheat " : "subcooling ") + std::to_string(n.value));
            std::vector<float> res;
            record(superheat, n.value, res);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_EQ(sErrMsg, (superheat ? "W5010" : "W5562") + std::string(n.item));
            ASSERT_EQ(res.size(), 35u);
            EXPECT_EQ(res.front(), kUnset);
        }
        for (float value : sign_cases::kRefusedAsOverflow) {
            SCOPED_TRACE(std::string(superheat ? "superheat " : "subcooling ") + std::to_string(value));
            std::vector<float> res;
            record(superheat, value, res);
            EXPECT_EQ(lngErr, sign_cases::kOverflow) << sErrMsg;
            EXPECT_EQ(sErrMsg, "Overflow");
        }
    }
}

// The dew-temperature drop against a library whose dew temperatures the test chooses.
TEST(CheckTdrop, WarnsAboveOneKelvinOnly) {
    using meridel::test::Query;
    static thread_local double tDrop = 0;
    fluxen::SetFactoryForTesting([]() -> fluxen::LibraryObjects {
        auto answer = [](const Query& q, int) -> double {
            // a pressure limit of 4E6, above both pressures asked; dew temperature 40 at the inlet
            // pressure 1E6, 40 - drop at any other
            if (q.property == 17) return 4e6;
            return q.P == 1e6f ? 40.0 : 40.0 - tDrop;
        };
        return {std::make_shared<meridel::test::RecordingCalculator>(answer),
                std::make_shared<meridel::test::IgnoringSetting>()};
    });
    std::thread([] {
        auto o = automation::CreateObjectFromDll(kModule, "cSTCondOutside");
        struct Case {
            double drop;
            std::string start, expected;
        };
        const Case cases[] = {
            {1.0, "", ""},
            {1.25, "", "W0039_1.25_-1E+35_0/"},
            {1.25, "W0039_9_9_0/", "W0039_9_9_0/"},  // a code is never added twice
        };
        for (const auto& c : cases) {
            tDrop = c.drop;
            double Pin = 1e6, Pout = 0.9e6;
            std::string sWar = "W0039", sErrMsg = c.start;
            int32_t lngErr = -1;
            o.call("CheckTdrop", Pin, Pout, sWar, lngErr, sErrMsg);
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, c.expected) << c.drop;
        }
    }).join();
    fluxen::SetFactoryForTesting(nullptr);
}

}  // namespace
