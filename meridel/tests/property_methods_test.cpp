// The property methods as the main program calls them: the module created by name from the
// program folder, the fluid-property library with its data in veltrop/.  Expected values are
// worked out here from the reference tables by linear interpolation of their rows, so the
// tolerances allow for the library's own (cubic) interpolation between the same rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "fluid_tables.h"
#include "module_by_name.h"
#include "negative_signs.h"

namespace {

using namespace fluid_tables;

const std::string kModule = std::string(PROGRAM_DIR) + "libmeridel.so";
constexpr float kUnset = -1e35f;
constexpr int16_t kTube = 2, kShell = 1;

class PropertyMethods : public module_test::ModuleByName {
  protected:
    PropertyMethods() : ModuleByName("libmeridel.so", "cSTEvapInside") {}

    // An in-tube coefficient by name for the refrigerant of `code`: 0 C dew, quality 0.3, 200
    // kg/(m2 s), 8 kW/m2, a smooth 8.5 mm bore.  Its one output.
    double Coefficient(const char* method, int32_t code) {
        std::vector<double> in = {81,     0, 5, 40, 5, 0.2,    0,   0, 0.3, 0,    0, 0, 0.0085,
                                  0.0085, 0, 0, 0,  0, 0.0267, 2.5, 0, 200, 8000, 0, 0};
        in[0] = code;
        std::vector<double> out(1, 0.0);
        o.call(method, in, out, lngErr, sErrMsg);
        return out[0];
    }

    // The record of R134a evaporating at 0 C from liquid at 40 C, or condensing at 40 C, by name,
    // with the superheat or the subcooling set to `value` and the other sign 5 K.
    void RecordWithSign(bool evaporating, bool superheatSet, float value, std::vector<float>& res) {
        const float superheat = superheatSet ? value : 5.0f;
        const float subcooling = superheatSet ? 5.0f : value;
        float poly = 0;
        int32_t code = R134a().code;
        sErrMsg.clear();
        try {
            if (evaporating)
                o.call("CalculateEvaporatingFluidProperties", 0.0f, superheat, 40.0f, subcooling, kUnset,
                       0.0f, 0.0f, poly, code, res, lngErr, sErrMsg);
            else
                o.call("CalculateCondensingFluidProperties", 40.0f, subcooling, superheat, 3e6f, 0.0f, 0.0f,
                       poly, code, res, lngErr, sErrMsg);
        } catch (const basic::RunError& e) {  // a number the parameter does not take, refused raised
            lngErr = e.number();
            sErrMsg = e.description();
        }
    }
};

TEST_F(PropertyMethods, SaturationPressureAndTemperature) {
    const Refrigerant& r134a = R134a();
    const Refrigerant& r407c = R407C();
    const double tc134 = r134a.number("T_crit"), pc134 = r134a.number("p_crit");
    const module_test::SaturationCase<Refrigerant> cases[] = {
        // pressure at a temperature: bubble or dew line
        {&r134a, 20.25f, kUnset, 0, r134a.pBubble(20.25), 60},
        {&r407c, 0.0f, kUnset, 0, r407c.pBubble(0), 30},
        {&r407c, 0.0f, kUnset, 1, r407c.pDew(0), 30},
        // temperature at a pressure
        {&r134a, kUnset, 4e5f, 1, r134a.TDew(4e5), 0.01},
        {&r407c, kUnset, 1.5e6f, 0, r407c.TBubble(1.5e6), 0.01},
        // at or beyond the critical point there is no saturation
        {&r134a, static_cast<float>(tc134 + 1), kUnset, 0, kUnset, 0},
        {&r134a, kUnset, static_cast<float>(pc134 + 1e5), 1, kUnset, 0},
    };
    ExpectSaturation(cases, kTube);

    // Both given: nothing is read; a value at or above 0 is beyond the limit 0.
    for (auto [given, expected] :
         {std::pair{-3.5f, -3.5f}, std::pair{0.0f, kUnset}, std::pair{7.0f, kUnset}}) {
        float value = given;
        o.call("CalculateTPref", 20.0f, 5e5f, 0.0f, value, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(value, expected);
    }
}

TEST_F(PropertyMethods, SaturationBeyondTheTablesNamesTheArgumentAndTheRangeHeld) {
    ExpectSaturationBeyondTheTablesNamed(R134a(), kTube);
}

TEST_F(PropertyMethods, InletQualityAndMeanTemperature) {
    constexpr float Tdew = -5, Tc = 40, DTsubc = 5;
    struct Case {
        const Refrigerant* fluid;
        float poly;  // > 0: the built-in routines of the listed fluids
    };
    for (const Case c : {Case{&R134a(), 0}, Case{&R134a(), 1}, Case{&R407C(), 0}, Case{&R407C(), 1}}) {
        const Refrigerant& f = *c.fluid;
        SCOPED_TRACE(f.name + " poly " + std::to_string(c.poly));
        Select(f.code, kTube);
        const double pd = f.pDew(Tdew);
        const double x = InletQuality(f, Tdew, Tc, DTsubc);

        float sngTdew = Tdew, sngTc = Tc, sngDTsubc = DTsubc, sngPoly = c.poly, sngXi = 0;
        int32_t lngCode = f.code;
        o.call("CalculateInletQuality", sngTdew, sngTc, sngDTsubc, sngPoly, lngCode, sngXi, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(sngXi, x, 2e-4);

        // Evaporator: the mixture enters below the dew temperature by the part of the glide that
        // its quality has not yet evaporated.
        bool boEvap = true;
        float sngTmean = 0, sngTx = 0;
        o.call("CalculateMeanRefTemperature", boEvap, sngTdew, sngTmean, sngTx, sngPoly, lngCode, lngErr,
               sErrMsg, sngTc, sngDTsubc);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        const double Tin = f.TTwoPhase(pd, x);
        EXPECT_NEAR(sngTx, Tin, 0.03);
        EXPECT_NEAR(sngTmean, (Tdew + Tin) / 2, 0.015);
        if (f.blend()) {
            EXPECT_LT(sngTx, Tdew - 3);  // R407C: about 7 K of glide
        } else {
            EXPECT_NEAR(sngTx, Tdew, 0.01);
        }

        // Other case: the bubble temperature at the dew pressure, the condenser's data unused.
        boEvap = false;
        o.call("CalculateMeanRefTemperature", boEvap, sngTdew, sngTmean, sngTx, sngPoly, lngCode, lngErr,
               sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(sngTx, f.TBubble(pd), 0.02);
        EXPECT_NEAR(sngTmean, (Tdew + f.TBubble(pd)) / 2, 0.01);
    }
}

// A refrigerant's code that names another fluid than the one its side holds (a selection an
// earlier call made, which the library keeps) blocks before any property is read, naming the
// argument (or the array's slot), the code and the fluid held: R407C's code against R134a selected,
// in each property, in-tube coefficient and pressure-drop method that takes the code.  The matching
// code computes (the tests above).
TEST_F(PropertyMethods, ACodeOfAnotherFluidThanTheSideHoldsBlocksNamingIt) {
    Select(R134a().code, kTube);
    const int32_t other = R407C().code;
    float poly = 0, a = 0, b = 0, c = 0;
    std::vector<float> res;
    bool evaporating = true;
    struct Call {
        const char* method;
        int position;  // of the code among the method's arguments
        std::function<void(int32_t&)> call;
    };
    const Call calls[] = {
        {"CalculateMeanRefTemperature", 5,
         [&](int32_t& code) {
             float tdew = 0, tc = 40, dtsubc = 5;
             o.call("CalculateMeanRefTemperature", evaporating, tdew, a, b, poly, code, lngErr, sErrMsg, tc,
                    dtsubc);
         }},
        {"CalculateInletQuality", 4,
         [&](int32_t& code) {
             float tdew = 0, tc = 40, dtsubc = 5;
             o.call("CalculateInletQuality", tdew, tc, dtsubc, poly, code, a, lngErr, sErrMsg);
         }},
        {"CalculateTCbub", 3,
         [&](int32_t& code) { o.call("CalculateTCbub", 1.5e6f, 30.0f, poly, code, a, b, lngErr, sErrMsg); }},
        {"CalculateEvaporatingFluidProperties", 8,
         [&](int32_t& code) {
             o.call("CalculateEvaporatingFluidProperties", 0.0f, 5.0f, 40.0f, 5.0f, kUnset, 0.0f, 0.0f, poly,
                    code, res, lngErr, sErrMsg);
         }},
        {"CalculateCondensingFluidProperties", 7,
         [&](int32_t& code) {
             o.call("CalculateCondensingFluidProperties", 40.0f, 5.0f, 5.0f, 3e6f, 0.0f, 0.0f, poly, code,
                    res, lngErr, sErrMsg);
         }},
        // The superheated vapour's pressure drop by name makes its record for the code in slot 14.
        {"CalculateDPTUBEsuph", 14,
         [&](int32_t& code) {
             std::vector<double> in(15, 0.0), out(3, 0.0);
             in[3] = 1;       // tube length, m
             in[4] = 0.0085;  // bore, m
             in[14] = code;
             o.call("CalculateDPTUBEsuph", in, out, lngErr, sErrMsg);
             a = static_cast<float>(out[0]);
         }},
        // The in-tube coefficients by name take the code in slot 0 of their array.
        {"CalculateALFAIvap", 0,
         [&](int32_t& code) { a = static_cast<float>(Coefficient("CalculateALFAIvap", code)); }},
        {"CalculateALFAIcon", 0,
         [&](int32_t& code) { a = static_cast<float>(Coefficient("CalculateALFAIcon", code)); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.method);
        int32_t code = other;
        a = b = c = 0;
        sErrMsg.clear();
        call.call(code);
        EXPECT_EQ(lngErr, 500000);
        // W5594_code_held_kind_held_position_...: the code outside the one value the side allows.
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        ASSERT_EQ(f.size(), 8u) << sErrMsg;
        EXPECT_EQ(f[0], "W5594");
        EXPECT_EQ(f[1], std::to_string(other));
        EXPECT_EQ(f[2], std::to_string(R134a().code));
        EXPECT_EQ(f[4], std::to_string(R134a().code));
        EXPECT_EQ(f[5], std::to_string(call.position));
        // Nothing computed for the other fluid.
        EXPECT_EQ(a, 0.0f);
        EXPECT_EQ(b, 0.0f);
    }
}

TEST_F(PropertyMethods, BubbleTemperatureAndSubcooling) {
    Select(1004, kTube);
    float sngPoly = 0, sngTCbub = 0, sngDTsubc = 0;
    int32_t lngCode = 1004;
    o.call("CalculateTCbub", 1.5e6f, 30.0f, sngPoly, lngCode, sngTCbub, sngDTsubc, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double Tbub = R407C().TBubble(1.5e6);
    EXPECT_NEAR(sngTCbub, Tbub, 0.01);
    EXPECT_NEAR(sngDTsubc, Tbub - 30, 0.01);
}

TEST_F(PropertyMethods, SecondaryFluidAndTestValues) {
    Select(1, kShell);
    int16_t side = kShell;
    std::vector<float> sngRes(2, 9.0f);
    o.call("CalculateBrineProperties", 10.5f, sngRes, side, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const Table water(kTables + "brines/Water.csv");
    ASSERT_EQ(sngRes.size(), 5u);
    EXPECT_NEAR(sngRes[0], water.at("T", 10.5, "rho"), 0.01);
    EXPECT_NEAR(sngRes[1], water.at("T", 10.5, "cp"), 0.1);
    EXPECT_NEAR(sngRes[2], water.at("T", 10.5, "k"), 1e-5);
    EXPECT_NEAR(sngRes[3], water.at("T", 10.5, "mu") / 1000, 1e-8);  // mPa s to Pa s
    EXPECT_NEAR(sngRes[4], water.at("T", 10.5, "T_freeze"), 1e-4);

    const Refrigerant& f = R134a();
    Select(f.code, kTube);
    side = kTube;
    float T = 20, X = 0;
    std::vector<float> sngResult;
    o.call("Test_CAS", T, X, sngResult, side, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_EQ(sngResult.size(), 3u);
    EXPECT_NEAR(sngResult[0], f.number("molar_mass"), 1e-3);
    EXPECT_NEAR(sngResult[1], f.sat.at("T", 20, "rho_liq"), 0.01);
    EXPECT_NEAR(sngResult[2], f.sat.at("T", 20, "rho_vap"), 0.001);
}

// The library test's state on the refrigerant's side, as the condenser module's; on the secondary
// fluid's side, which holds no molar mass nor saturated states, the side is named with the
// refrigerant's (each once ended in the library's failure, 1020).
TEST_F(PropertyMethods, LibraryTestStateAndSide) {
    Select(R134a().code, kTube);
    ExpectTestStateNamed(R134a(), [&](float T, float X, std::vector<float>& result) {
        int16_t side = kTube;
        o.call("Test_CAS", T, X, result, side, lngErr, sErrMsg);
    });
    Select(1, kShell);
    for (float X : {0.0f, 1.0f}) {
        float T = 20;
        int16_t side = kShell;
        std::vector<float> result;
        o.call("Test_CAS", T, X, result, side, lngErr, sErrMsg);
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, 3);
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(f[1], "1");
        EXPECT_EQ(f[2], "2");
        EXPECT_EQ(f[4], "2");
    }
}

TEST_F(PropertyMethods, EvaporatingFluidTable) {
    const Refrigerant& f = R407C();
    Select(f.code, kTube);
    constexpr float Tdew = -5, DTsuph = 6, TCbub = 40, DTsubc = 5;
    for (float poly : {0.0f, 1.0f}) {
        SCOPED_TRACE(poly);
        float sngPoly = poly;
        int32_t lngCode = f.code;
        std::vector<float> sngRes(3, 1.0f);  // re-dimensioned by the method
        sErrMsg = "W0032_1_2_18/";
        o.call("CalculateEvaporatingFluidProperties", Tdew, DTsuph, TCbub, DTsubc, kUnset, 0.0f, 0.0f,
               sngPoly, lngCode, sngRes, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
        ASSERT_EQ(sngRes.size(), 71u);

        // the arguments as passed, the unused single-phase slots, the slots not written
        const std::vector<float> echo = {DTsuph, TCbub, DTsubc, kUnset, 0, 0};
        EXPECT_EQ(std::vector<float>(sngRes.begin(), sngRes.begin() + 6), echo);
        for (int i = 53; i <= 61; ++i) EXPECT_EQ(sngRes[i], 0.0f) << i;
        for (int i = 62; i <= 70; ++i) EXPECT_EQ(sngRes[i], kUnset) << i;

        // dew and bubble points at the dew pressure
        const double pd = f.pDew(Tdew), Tbub = f.TBubble(pd);
        const double hDew = f.sat.at("T", Tdew, "h_vap"), hBub = f.liquidAtPressure(pd, "h_liq");
        EXPECT_NEAR(sngRes[17], pd, 30);
        EXPECT_EQ(sngRes[18], Tdew);
        EXPECT_NEAR(sngRes[24], Tbub, 0.02);
        EXPECT_NEAR(sngRes[6], Tdew - Tbub, 0.02);  // the glide of the record's dew and bubble points
        EXPECT_NEAR(sngRes[23], hDew, 5);
        EXPECT_NEAR(sngRes[29], hBub, 30);
        EXPECT_NEAR(sngRes[16], hDew - hBub, 30);
        EXPECT_NEAR(sngRes[19], f.sat.at("T", Tdew, "rho_vap"), 0.01);
        EXPECT_NEAR(sngRes[22], f.sat.at("T", Tdew, "mu_vap") / 1000, 1e-9);
        EXPECT_NEAR(sngRes[25], f.liquidAtPressure(pd, "rho_liq"), 0.2);
        EXPECT_NEAR(sngRes[28], f.liquidAtPressure(pd, "mu_liq") / 1000, 1e-7);
        // constants
        EXPECT_NEAR(sngRes[8], f.number("molar_mass"), 1e-3);
        EXPECT_NEAR(sngRes[9], f.number("p_crit"), 1e3);
        EXPECT_NEAR(sngRes[10], f.number("T_crit"), 0.01);
        // the inlet: liquid from the condenser throttled to the dew pressure; no pressure drops
        const double x = InletQuality(f, Tdew, TCbub, DTsubc);
        EXPECT_NEAR(sngRes[11], x, 2e-4);
        EXPECT_NEAR(sngRes[12], f.TTwoPhase(pd, x), 0.03);
        EXPECT_NEAR(sngRes[13], f.hLiquid(TCbub - DTsubc, f.pBubble(TCbub)), 5);
        EXPECT_EQ(sngRes[31], sngRes[17]);
        EXPECT_EQ(sngRes[32], sngRes[12]);
        EXPECT_EQ(sngRes[33], sngRes[11]);
        EXPECT_EQ(sngRes[14], sngRes[17]);
        EXPECT_EQ(sngRes[15], Tdew + DTsuph);
        // the superheated vapour at the outlet: above the saturated vapour, the same at both pressures
        EXPECT_GT(sngRes[47], sngRes[23]);
        EXPECT_EQ(std::vector<float>(sngRes.begin() + 43, sngRes.begin() + 48),
                  std::vector<float>(sngRes.begin() + 48, sngRes.begin() + 53));
    }
}

TEST_F(PropertyMethods, CondensingFluidTable) {
    const Refrigerant& f = R134a();
    Select(f.code, kTube);
    float sngPoly = 0;
    int32_t lngCode = f.code;
    std::vector<float> sngRes;
    constexpr float Tdew = 40, DTsubc = 5, DTsuph = 20, Pmax = 1.5e6f;
    o.call("CalculateCondensingFluidProperties", Tdew, DTsubc, DTsuph, Pmax, 0.0f, 0.0f, sngPoly, lngCode,
           sngRes, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_EQ(sngRes.size(), 51u);
    // the arguments as passed and the slots not written
    EXPECT_EQ(sngRes[7], DTsuph);
    EXPECT_EQ(sngRes[8], 0.0f);
    EXPECT_EQ(sngRes[13], Tdew);
    EXPECT_EQ(sngRes[26], 0.0f);
    EXPECT_EQ(sngRes[35], DTsubc);
    for (int i = 42; i <= 50; ++i) EXPECT_EQ(sngRes[i], kUnset) << i;

    const double pd = f.pDew(Tdew);
    EXPECT_EQ(sngRes[0], 0.0f);  // a pure fluid has no glide
    EXPECT_NEAR(sngRes[4], f.number("T_crit"), 0.01);
    EXPECT_NEAR(sngRes[6], f.TDew(Pmax), 0.01);
    EXPECT_EQ(sngRes[9], Tdew + DTsuph);
    EXPECT_NEAR(sngRes[10], pd, 50);
    EXPECT_NEAR(sngRes[14], f.sat.at("T", Tdew, "h_vap"), 5);
    EXPECT_NEAR(sngRes[19], Tdew, 0.01);
    EXPECT_NEAR(sngRes[20], f.sat.at("T", Tdew, "h_liq"), 5);
    EXPECT_NEAR(sngRes[2], f.sat.at("T", Tdew, "h_vap") - f.sat.at("T", Tdew, "h_liq"), 10);
    EXPECT_NEAR(sngRes[21], f.sat.at("T", Tdew, "rho_liq"), 0.05);
    EXPECT_NEAR(sngRes[24], f.sat.at("T", Tdew, "mu_liq") / 1000, 1e-8);
    // no condensing pressure drop: the outlet liquid is the bubble-point liquid
    EXPECT_EQ(sngRes[27], sngRes[10]);
    EXPECT_EQ(sngRes[28], sngRes[19]);
    EXPECT_EQ(sngRes[29], sngRes[20]);
    // subcooled liquid
    EXPECT_NEAR(sngRes[36], Tdew - DTsubc, 0.01);
    EXPECT_NEAR(sngRes[37], f.hLiquid(Tdew - DTsubc, pd), 5);
    // no superheat pressure drop: the gas entering is the vapour at the dew pressure, superheated
    EXPECT_GT(sngRes[11], sngRes[14]);
    EXPECT_LT(sngRes[12], sngRes[15]);

    // Condensing above the critical temperature blocks with W5830; the table stays unset.
    sErrMsg = "W0032_1_2_18/";
    const float hot = static_cast<float>(f.number("T_crit") + 1);
    o.call("CalculateCondensingFluidProperties", hot, DTsubc, DTsuph, Pmax, 0.0f, 0.0f, sngPoly, lngCode,
           sngRes, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 500000);
    EXPECT_EQ(sErrMsg, "W5830_102.06_101.06_1/");
    EXPECT_EQ(sngRes, std::vector<float>(51, kUnset));
}

// Edges of the refrigerant record met through the public methods: a step count that no loop
// uses, liquid that reaches the raised inlet pressure below its bubble point, and liquid or
// condensing temperatures above the critical point.
TEST_F(PropertyMethods, RecordEdgesByName) {
    const Refrigerant r410a(1005, "R410A"), r744(5075, "R744");
    struct Row {
        const char* what;
        const Refrigerant* fluid;
        std::function<void(std::vector<float>&)> call;
        int32_t lngErr;
        std::string list;  // the warning list; "W0506" rows are checked by value below
    };
    float poly = 0;
    int32_t code = 0;
    std::vector<float> res;
    const auto evaporating = [&](float Tdew, float TCbub, float DTsubc, float DPvap) {
        return [=, &poly, &code, this](std::vector<float>& r) {
            o.call("CalculateEvaporatingFluidProperties", Tdew, 5.0f, TCbub, DTsubc, kUnset, DPvap, 0.0f,
                   poly, code, r, lngErr, sErrMsg);
        };
    };
    // Local evaporation coefficient of R134a at 0 C and quality 0.3: 200 kg/(m2 s), 8 kW/m2,
    // smooth 8.5 mm bore; slot 19 is the step count.
    const auto local = [this](double steps) {
        return [=, this](std::vector<float>& r) {
            std::vector<double> in = {81,     0, 5, 40, 5, 0.2,    0,     0, 0.3, 0,    0, 0, 0.0085,
                                      0.0085, 0, 0, 0,  0, 0.0267, steps, 0, 200, 8000, 0, 0};
            std::vector<double> out(1, 0.0);
            o.call("CalculateALFAIvap", in, out, lngErr, sErrMsg);
            r = {static_cast<float>(out[0])};
        };
    };
    const float tc744 = static_cast<float>(r744.number("T_crit"));
    const std::string tc = std::to_string(std::lround(tc744 * 100));  // "3098"
    const Row rows[] = {
        {"local coefficient, 2.5 steps", &R134a(), local(2.5), 0, ""},
        {"R410A liquid at 10 C, inlet 3 bar above the dew pressure of 5 C", &r410a,
         evaporating(5, 15, 5, 3e5f), 0, "W0506"},
        {"R744 liquid line at 35 C", &r744, evaporating(-5, 35, 5, 0), 500000,
         "W5830_35.00_" + tc.substr(0, 2) + "." + tc.substr(2) + "_1/"},
        {"R744 condensing at 35 C", &r744,
         [&](std::vector<float>& r) {
             o.call("CalculateCondensingFluidProperties", 35.0f, 3.0f, 20.0f, 1e7f, 0.0f, 0.0f, poly, code, r,
                    lngErr, sErrMsg);
         },
         500000, "W5830_35.00_" + tc.substr(0, 2) + "." + tc.substr(2) + "_1/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Select(row.fluid->code, kTube);
        code = row.fluid->code;
        sErrMsg.clear();
        row.call(res);
        EXPECT_EQ(lngErr, row.lngErr) << sErrMsg;
        if (row.list != "W0506") {
            EXPECT_EQ(sErrMsg, row.list);
        }
    }

    // R744 condensing at its critical temperature 30.9782 C (the Single 30.9782009 carries no
    // decimal more) is refused, written equal to it, which its text "at or above" holds; a Single
    // below it is no W5830.
    Select(r744.code, kTube);
    code = r744.code;
    for (const float Tdew : {tc744, std::nextafter(tc744, 0.0f)}) {
        sErrMsg.clear();
        o.call("CalculateCondensingFluidProperties", Tdew, 3.0f, 20.0f, 1e7f, 0.0f, 0.0f, poly, code, res,
               lngErr, sErrMsg);
        if (Tdew == tc744) {
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, "W5830_30.98_30.98_1/");
        } else {
            EXPECT_EQ(sErrMsg.find("W5830"), std::string::npos) << sErrMsg;
        }
    }

    // The step count of a local value is not used: 2.5 gives the value of a whole count.
    Select(R134a().code, kTube);
    local(2.5)(res);
    const float withHalfSteps = res.at(0);
    local(10)(res);
    EXPECT_GT(withHalfSteps, 0);
    EXPECT_EQ(withHalfSteps, res.at(0));

    // The liquid enters at its bubble point at the inlet pressure; the warning names the quality
    // the balance gave there, from the tables: liquid at 10 C (15 C less 5 K) against the
    // saturated liquid and vapour 3 bar above the dew pressure of 5 C.
    Select(r410a.code, kTube);
    code = r410a.code;
    sErrMsg.clear();
    evaporating(5, 15, 5, 3e5f)(res);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    const double pin = r410a.pDew(5) + 3e5;
    const double hin = r410a.sat.at("T", 10, "h_liq");
    const double hL = r410a.liquidAtPressure(pin, "h_liq"), hV = r410a.sat.at("T", r410a.TDew(pin), "h_vap");
    const double x = (hin - hL) / (hV - hL);
    ASSERT_LT(x, -0.01);
    ASSERT_EQ(sErrMsg.substr(0, 6), "W0506_");
    ASSERT_EQ(sErrMsg.substr(sErrMsg.size() - 11), "_-1E+35_18/");
    EXPECT_NEAR(std::stod(sErrMsg.substr(6)), x, 0.002);
    EXPECT_EQ(res[33], 0.0f);                                   // quality at the inlet pressure
    EXPECT_NEAR(res[32], r410a.TBubble(pin), 0.05);             // bubble temperature there
    EXPECT_NEAR(res[11], InletQuality(r410a, 5, 15, 5), 2e-3);  // at the dew pressure unchanged
}

// The signs of the superheat and the subcooling, by name, as the ratings judge them: below 0, minus
// infinity included, the record blocks with W5010 (superheat) or W5562 (subcooling), the value
// written apart from 0, before any refrigerant state is asked; its table stays unset.  NaN and plus
// infinity end in Overflow, raised.  R134a evaporating at 0 C from liquid at 40 C, condensing at 40 C; the
// other sign 5 K.
TEST_F(PropertyMethods, NegativeSignsBlockTheRecords) {
    const Refrigerant& f = R134a();
    Select(f.code, kTube);
    struct Row {
        const char* what;
        const char* code;
        bool evaporating;
        bool superheat;
    };
    const Row rows[] = {{"evaporating superheat", "W5010", true, true},
                        {"evaporating subcooling", "W5562", true, false},
                        {"condensing superheat", "W5010", false, true},
                        {"condensing subcooling", "W5562", false, false}};
    for (const Row& row : rows) {
        std::vector<sign_cases::Negative> negatives(std::begin(sign_cases::kNegatives),
                                                    std::end(sign_cases::kNegatives));
        negatives.push_back({sign_cases::kMinusInfinity, sign_cases::kMinusInfinityItem});
        for (const auto& n : negatives) {
            SCOPED_TRACE(std::string(row.what) + " " + std::to_string(n.value));
            std::vector<float> res;
            RecordWithSign(row.evaporating, row.superheat, n.value, res);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_EQ(sErrMsg, row.code + std::string(n.item));
            ASSERT_FALSE(res.empty());
            EXPECT_EQ(res.front(), kUnset);
        }
        // NaN and plus infinity have no sign to judge: refused by name (raised), before the method runs.
        for (float value : sign_cases::kRefusedAsOverflow) {
            SCOPED_TRACE(std::string(row.what) + " " + std::to_string(value));
            std::vector<float> res;
            RecordWithSign(row.evaporating, row.superheat, value, res);
            EXPECT_EQ(lngErr, sign_cases::kOverflow) << sErrMsg;
            EXPECT_EQ(sErrMsg, "Overflow");
        }
    }
}

// The evaporator's inlet quality and mean temperature judge the liquid's subcooling sign first, as the
// evaporator rating does: below 0, however little and minus infinity included, W5562 with the value
// written apart from 0, before any library question (the quality and the mean untouched); the
// condensing mean reads no subcooling; NaN and plus infinity are refused by name (Overflow).
TEST_F(PropertyMethods, NegativeSubcoolingBlocksTheEvaporatorQueries) {
    const Refrigerant& f = R134a();
    Select(f.code, kTube);
    std::vector<sign_cases::Negative> negatives(std::begin(sign_cases::kNegatives),
                                                std::end(sign_cases::kNegatives));
    negatives.push_back({sign_cases::kMinusInfinity, sign_cases::kMinusInfinityItem});
    const auto call = [&](const char* method, bool evaporating, float subcooling, float& answer) {
        float dew = 0, liquid = 40, dtsubc = subcooling, poly = 0, tx = 7;
        int32_t code = f.code;
        sErrMsg.clear();
        try {
            if (std::string(method) == "CalculateInletQuality")
                o.call(method, dew, liquid, dtsubc, poly, code, answer, lngErr, sErrMsg);
            else
                o.call(method, evaporating, dew, answer, tx, poly, code, lngErr, sErrMsg, liquid, dtsubc);
        } catch (const basic::RunError& e) {  // a number the parameter does not take, refused raised
            lngErr = e.number();
            sErrMsg = e.description();
        }
    };
    for (const char* method : {"CalculateInletQuality", "CalculateMeanRefTemperature"}) {
        for (const auto& n : negatives) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(n.value));
            float answer = 7;
            call(method, true, n.value, answer);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_EQ(sErrMsg, "W5562" + std::string(n.item));
            EXPECT_EQ(answer, 7);
        }
        for (float value : sign_cases::kRefusedAsOverflow) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(value));
            float answer = 7;
            call(method, true, value, answer);
            EXPECT_EQ(lngErr, sign_cases::kOverflow) << sErrMsg;
        }
    }
    float mean = 7;
    call("CalculateMeanRefTemperature", false, -1, mean);
    EXPECT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NEAR(mean, 0, 0.01);  // R134a condenses at 0 C without glide
}

// The property methods reach the ratings' table ends after the sign checks, never the library's
// failure: a condensing dew above the top of R134a's vapour table (its isobar of 3,856,312.56 Pa,
// the dew pressure of 98.53 C) blocks with W5016 and that highest dew; a subcooling that takes the
// liquid below the liquid table's first row (-70 C) names the subcooling (argument 1) with its
// range, 40 - (-70) = 110 K at a dew of 40 C; a secondary-fluid temperature beyond the fluid's table
// names the temperature (argument 0) with the range the table holds (water 0 to 100 C, ethylene
// glycol 30 % from its freezing point, -14.5758 C, to 100 C), and a side of the library that is
// neither 1 nor 2 names the side (argument 2).  The states within hold.
TEST_F(PropertyMethods, TableEndsBlockBeforeTheLibraryFails) {
    const Refrigerant& r134a = R134a();
    const double highestDew = r134a.sat.at("p_dew", r134a.number("p_max_table"), "T");
    ASSERT_NEAR(highestDew, 98.53, 0.005);
    const double span = 40 - r134a.sat.rows().front()[r134a.sat.column("T")];
    ASSERT_EQ(span, 110);
    Select(r134a.code, kTube);
    struct Condensing {
        float dew, subcooling;
        const char* code;  // nullptr: the table is given
        double limit;      // the limit the item writes: the highest dew, or the subcooling's highest
    };
    const Condensing condensing[] = {
        {98.5f, 5, nullptr, 0},
        {98.6f, 5, "W5016", highestDew},
        {99, 0, "W5016", highestDew},
        {100.5f, 5, "W5016", highestDew},
        {40, 110, nullptr, 0},
        {40, 110.5f, "W5594", span},
        {40, 2147483648.0f, "W5594", span},
    };
    for (const Condensing& c : condensing) {
        SCOPED_TRACE(std::to_string(c.dew) + " " + std::to_string(c.subcooling));
        std::vector<float> res;
        float poly = 0;
        int32_t code = r134a.code;
        o.call("CalculateCondensingFluidProperties", c.dew, c.subcooling, 5.0f, 4.5e6f, 0.0f, 0.0f, poly,
               code, res, lngErr, sErrMsg);
        if (!c.code) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            continue;
        }
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        ASSERT_GE(f.size(), 4u) << sErrMsg;
        EXPECT_EQ(f[0], c.code);
        // W5016 writes the highest dew as its limit; the domain item the subcooling's range, from 0.
        const bool domain = std::string(c.code) == "W5594";
        EXPECT_NEAR(std::stod(f[domain ? 4 : 2]), c.limit, 0.01) << sErrMsg;
        EXPECT_EQ(domain ? f.at(5) : "1", "1") << sErrMsg;
    }

    // The answer of a row below: the properties given (no `start`), else the domain item the list
    // starts with, its range and the argument it names (where `argument` is given).
    const auto expectRange = [this](const char* start, double lowest, double highest, double tolerance,
                                    const char* argument) {
        if (!start) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            return;
        }
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        EXPECT_EQ(sErrMsg.rfind(start, 0), 0u) << sErrMsg;
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        if (f.at(0) == "W5835") {  // the freezing point alone, which its text writes rounded
            ASSERT_EQ(f.size(), 4u) << sErrMsg;
            EXPECT_NEAR(std::stod(f[2]), lowest, 0.005) << sErrMsg;
            return;
        }
        ASSERT_EQ(f.size(), 8u) << sErrMsg;
        EXPECT_NEAR(std::stod(f[2]), lowest, tolerance) << sErrMsg;
        EXPECT_NEAR(std::stod(f[4]), highest, tolerance) << sErrMsg;
        if (argument) {
            EXPECT_EQ(f[5], argument) << sErrMsg;
        }
    };

    // The liquid feeding the valve at its bubble temperature, as the evaporating-properties window
    // judges it: the library holds R134a's saturated liquid and vapour from the saturation table's
    // first row to its last, 100 C, short of the critical point (101.06 C).  Argument 2 names the
    // liquid temperature.
    const double firstSaturated = r134a.sat.rows().front()[r134a.sat.column("T")];
    const double lastSaturated = r134a.sat.rows().back()[r134a.sat.column("T")];
    ASSERT_EQ(lastSaturated, 100);
    struct Evaporating {
        float liquid, subcooling;
        const char* start;  // the start of the list; nullptr: the table is given
    };
    const Evaporating evaporating[] = {
        {100, 0, nullptr},
        {100.01f, 0, "W5594_100.01_"},
        {100.5f, 0, "W5594_100.5_"},
    };
    for (const Evaporating& c : evaporating) {
        SCOPED_TRACE("liquid " + std::to_string(c.liquid) + " subcooling " + std::to_string(c.subcooling));
        std::vector<float> res;
        float poly = 0;
        int32_t code = r134a.code;
        o.call("CalculateEvaporatingFluidProperties", 0.0f, 5.0f, c.liquid, c.subcooling, kUnset, 0.0f, 0.0f,
               poly, code, res, lngErr, sErrMsg);
        expectRange(c.start, firstSaturated, lastSaturated, 0.005, "2");
    }

    struct Secondary {
        int32_t code;
        float concentration, T;
        int16_t side;
        const char* start;  // the start of the list; nullptr: the properties are given
        double lowest, highest;
    };
    const double meg30Freezing = -14.5757779;
    const Secondary secondary[] = {
        {1, kUnset, 0, kShell, nullptr, 0, 0},
        {1, kUnset, 100, kShell, nullptr, 0, 0},
        // at or below the freezing point W5835 with that point, as the ratings and the condensing
        // module's property method name it
        {1, kUnset, -0.001f, kShell, "W5835_-0.001_", 0, 0},
        {1, kUnset, 100.01f, kShell, "W5594_100.01_", 0, 100},
        {14, 30, -14.57f, kShell, nullptr, 0, 0},
        {14, 30, -14.58f, kShell, "W5835_-14.58_", meg30Freezing, 0},
        {14, 30, -20, kShell, "W5835_-20_", meg30Freezing, 0},
        {1, kUnset, 20, 3, "W5594_3_1_18_2_2_", 1, 2},
        {1, kUnset, 20, 0, "W5594_0_1_18_2_2_", 1, 2},
    };
    for (const Secondary& c : secondary) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.T) + " side " + std::to_string(c.side));
        Select(c.code, kShell, c.concentration);
        std::vector<float> res;
        int16_t side = c.side;
        o.call("CalculateBrineProperties", c.T, res, side, lngErr, sErrMsg);
        expectRange(c.start, c.lowest, c.highest, 0.001, nullptr);
    }
}

TEST(PropertyMethodsWithoutFluid, FailureLeavesTheTableUnset) {
    // A thread of its own starts without a fluid selected.
    std::thread([] {
        auto o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        int32_t lngErr = 0;
        std::string sErrMsg;
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        float sngPoly = 0;
        int32_t lngCode = 81;
        std::vector<float> sngRes;
        o.call("CalculateEvaporatingFluidProperties", -5.0f, 6.0f, 40.0f, 5.0f, kUnset, 0.0f, 0.0f, sngPoly,
               lngCode, sngRes, lngErr, sErrMsg);
        // The record is not asked of a side without a fluid: the method blocks naming the side.
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, "W5595_-1E+35_-1E+35_18_-1E+35_2 (the tube side)/");
        EXPECT_EQ(sngRes, std::vector<float>(71, kUnset));
    }).join();
}

// The records by name name each argument that takes them beyond R134a's tables, with the range the
// tables hold (from the reference tables: the highest dew is the one at the top isobar; a drop ends
// where the pressure reached leaves the table), before the library fails.
TEST_F(PropertyMethods, RecordArgumentsBeyondTheTablesBlockNamingTheirRange) {
    const Refrigerant& r134a = R134a();
    Select(r134a.code, kTube);
    const double pTop = r134a.number("p_max_table");
    const double highestDew = r134a.sat.at("p_dew", pTop, "T");
    const double pDew0 = r134a.sat.at("T", 0, "p_dew"), pDew40 = r134a.sat.at("T", 40, "p_dew");
    const double pLowest = r134a.sat.rows().front()[r134a.sat.column("p_dew")];
    struct Row {
        const char* what;
        bool evaporating;
        int argument;
        float value;
        double highest;  // the range's upper end; < 0: only the item's start is checked
        const char* start;
    };
    const Row rows[] = {
        {"dew 99 C", true, 0, 99, highestDew, "W5594_99_"},
        {"inlet quality 1.5", true, 4, 1.5f, -1, "W5594_1.5_0_18_1_4_at least_at most/"},
        {"inlet 1 GPa above the dew pressure", true, 5, 1e9f, pTop - pDew0, "W5594_1E+09_0_17_"},
        {"outlet 1 MPa below the dew pressure", true, 6, 1e6f, pDew0 - pLowest, "W5594_1000000_0_17_"},
        {"vapour entering 1 MPa above the dew pressure", false, 4, 1e6f, -1, "W5594_1000000_0_17_"},
        {"liquid leaving 1 GPa below the dew pressure", false, 5, 1e9f, pDew40 - pLowest,
         "W5594_1E+09_0_17_"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        float args[7] = {0, 5, 40, 5, kUnset, 0, 0};  // evaporating at 0 C from liquid at 40 C
        if (!r.evaporating) {
            const float condensing[7] = {40, 5, 5, 4.5e6f, 0, 0, 0};  // condensing at 40 C
            std::copy(std::begin(condensing), std::end(condensing), args);
        }
        args[r.argument] = r.value;
        if (r.evaporating && r.argument == 0) {  // the liquid fed saturated at 100 C, above the dew
            args[2] = 100;
            args[3] = 0;
        }
        std::vector<float> res;
        float poly = 0;
        int32_t code = r134a.code;
        if (r.evaporating)
            o.call("CalculateEvaporatingFluidProperties", args[0], args[1], args[2], args[3], args[4],
                   args[5], args[6], poly, code, res, lngErr, sErrMsg);
        else
            o.call("CalculateCondensingFluidProperties", args[0], args[1], args[2], args[3], args[4], args[5],
                   poly, code, res, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        EXPECT_EQ(sErrMsg.rfind(r.start, 0), 0u) << sErrMsg;
        const std::vector<std::string> f = module_test::ItemFields(sErrMsg);
        ASSERT_EQ(f.size(), 8u) << sErrMsg;
        EXPECT_EQ(f[5], std::to_string(r.argument));
        if (r.highest >= 0) {
            EXPECT_NEAR(std::stod(f[4]), r.highest, 0.005 * r.highest) << sErrMsg;
        }
    }
}

}  // namespace

// The evaporator's saturation queries by name name a dew or a liquid temperature beyond the tables, and
// the bubble temperature a condensing pressure below them, with the range held (R134a: the saturation
// table from -70 C, 7981.36 Pa, to 100 C; the library answers a saturation pressure at every
// temperature above its first row, a saturation temperature under every pressure above it: the
// largest Single), where the library once failed (1020); a liquid temperature the query does not read
// (the condensing mean) is not judged.
TEST_F(PropertyMethods, EvaporatorQueriesNameATemperatureOrPressureBeyondTheTables) {
    const Refrigerant& r134a = R134a();
    Select(r134a.code, kTube);
    const double lowestT = -70, lowestP = r134a.pBubble(lowestT), hottest = r134a.sat.rows().back().at(0);
    enum Method { InletQuality, MeanEvaporating, MeanCondensing, Bubble };
    struct Case {
        const char* what;
        Method method;
        float first, second;  // dew and liquid temperatures; for the bubble, the pressure
        int slot;             // -1: answered
        double lower, upper;
    };
    const double kAny = std::nan(""), kMax = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"inlet quality, dew below", InletQuality, -80, 40, 0, lowestT, hottest},
        {"inlet quality, liquid above", InletQuality, 0, 110, 1, lowestT, hottest},
        {"evaporating mean, dew below", MeanEvaporating, -80, 40, 1, lowestT, hottest},
        {"evaporating mean, liquid above", MeanEvaporating, 0, 110, 8, lowestT, hottest},
        {"condensing mean, dew below", MeanCondensing, -80, 40, 1, lowestT, hottest},
        {"condensing mean, liquid not read", MeanCondensing, 40, 110, -1, kAny, kAny},
        {"bubble, pressure below", Bubble, 1000, 30, 0, lowestP, kMax},
        {"bubble, pressure 0", Bubble, 0, 30, 0, lowestP, kMax},
        {"bubble at the lowest pressure", Bubble, static_cast<float>(lowestP) + 0.01f, -80, -1, kAny, kAny},
        {"inlet quality at the lowest dew", InletQuality, static_cast<float>(lowestT), 40, -1, kAny, kAny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float dew = c.first, liquid = c.second, subcooling = 5, poly = 0, a = 0, b = 0;
        int32_t code = r134a.code;
        bool evaporating = c.method == MeanEvaporating;
        switch (c.method) {
            case InletQuality:
                o.call("CalculateInletQuality", dew, liquid, subcooling, poly, code, a, lngErr, sErrMsg);
                break;
            case MeanEvaporating:
            case MeanCondensing:
                o.call("CalculateMeanRefTemperature", evaporating, dew, a, b, poly, code, lngErr, sErrMsg,
                       liquid, subcooling);
                break;
            case Bubble:
                o.call("CalculateTCbub", c.first, c.second, poly, code, a, b, lngErr, sErrMsg);
                break;
        }
        if (c.slot < 0) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            continue;
        }
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, c.slot);
        ASSERT_FALSE(f.empty());
        EXPECT_NEAR(std::stod(f[2]), c.lower, std::max(1e-3, 1e-4 * std::fabs(c.lower))) << sErrMsg;
        EXPECT_NEAR(std::stod(f[4]), c.upper, 1e-6 * c.upper) << sErrMsg;
    }
}
