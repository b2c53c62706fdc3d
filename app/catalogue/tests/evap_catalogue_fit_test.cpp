// The ratings of one model and the run's rulings through a scripted stand-in module, where the
// real module cannot reach a case: pass caps, the flow clamp, failures inside the fit, zero
// divisors, unset values and lines that cannot be rated.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/status.h"
#include "catalogue/evap_catalogue_run.h"
#include "evap_catalogue_support.h"
#include "rating/result_status.h"
#include "rating/warning_classes.h"
#include "sample_database.h"

namespace catalogue {
namespace {

using evapcat::Catalogue;
using evapcat::Line;
using evapcat::Script;

// 100 kW of water from 12 to 7 degrees C in SELBAR-E 90, 0.2 bar in the catalogue, dew
// temperature 2 degrees C as given (field 11 not given).
std::string PointLine(double dpBar = 0.2, double tmean = -999, double q = 100, double tu = 7) {
    return Line("SELBAR-E 90", {1004, q, 12, tu, 0, -999, dpBar, 40, 3, 2, tmean, 5, 0, 1, -999, 0.000043});
}

struct Fit {
    sampledb::KeptNotices kept;
    std::vector<std::string> fatal;
    std::vector<std::vector<float>> inputs;
    CatalogueRun result;
    Fit(EvapCatalogueInputs in, const automation::Object& module) {
        EvapCatalogueHooks hooks;
        hooks.notify = kept.sink();
        hooks.fatal = [this](const std::string& text) { fatal.push_back(text); };
        hooks.beforeRating = [this](const std::vector<float>& i, const std::vector<float>&) {
            inputs.push_back(i);
        };
        result = RunEvapCatalogue(in, module, evapcat::Products(), hooks);
    }
};

EvapCatalogueInputs Options(bool find, bool match, std::vector<std::string> data = {PointLine()}) {
    EvapCatalogueInputs in;
    in.input = evapcat::Parsed(Catalogue("SELBAR-E", "1", "CU", "0", data));
    in.findFactors = find;
    in.matchInputTemp = match;
    return in;
}

// A rating whose capacity deviates by `dev` % from the required one and whose pressure drop by
// `dpDev` % from the catalogue's 20 000 Pa, whatever the factors.
void FixedAnswer(float dev, float dpDev) {
    Script().rate = [=](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
        o[62] = i[11] * (1 + dev / 100);
        o[63] = dev;
        o[38] = 20000 + 200 * dpDev;
        o[14] = 0;
    };
}

// A model that answers with the capacity and pressure drop proportional to its factors, reaching
// the catalogue at 1.06 and 0.92.
void ProportionalAnswer() {
    Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
        o[62] = 100000 * i[99] / 1.06f;
        o[63] = (o[62] - i[11]) * 100 / i[11];
        o[38] = 20000 * i[100] / 0.92f;
    };
}

TEST(EvapCatalogueFit, RatingsPerModelByOption) {
    struct Case {
        const char* what;
        bool find, match;
        float dev, dpDev;  // %
        int ratings;
    };
    const Case cases[] = {
        {"rating", false, false, -50, 100, 1},
        {"match: first deviation within 0.05 %", false, true, 0.05f, 100, 1},
        {"match never met: 22 passes", false, true, -10, 0, 1 + 22},
        {"find: first rating within both tolerances", true, false, 0.05f, -0.05f, 1},
        {"find: both deviations equal to the tolerances", true, false, 0.1f, -0.1f, 1},
        {"find: the pressure drop just outside", true, false, 0.1f, 0.1001f, 1 + 32 + 1},
        {"find never met: 32 passes and the final rating", true, false, -50, 100, 1 + 32 + 1},
    };
    for (const Case& c : cases) {
        automation::Object module = evapcat::NewStandIn();
        FixedAnswer(c.dev, c.dpDev);
        Fit fit(Options(c.find, c.match), module);
        EXPECT_EQ(Script().ratings, c.ratings) << c.what;
        ASSERT_EQ(fit.result.records.size(), 1u) << c.what;
        const frame::tResultRecord& r = fit.result.records[0];
        const bool valuesSet = r.sngCatalogueValues[0] != -999.0f;
        EXPECT_EQ(valuesSet, c.find) << c.what;
        if (c.ratings == 1 && c.find) {
            EXPECT_EQ(r.sngResults[131], 1.0f) << c.what;
            EXPECT_EQ(r.sngResults[132], 1.0f) << c.what;
        }
    }
}

// A model's record part of the inputs is assembled once in a run: the same model on a later line
// (another capacity, inlet temperature, fouling and dew temperature) is rated with exactly the inputs
// a run of that line alone gives it, in both applications.
TEST(EvapCatalogueFit, ALaterLineOfAModelRatesAsAFreshRun) {
    const std::string other =
        Line("SELBAR-E 90", {1004, 90, 13, 8, 0, -999, 0.2, 41, 2, 1, -999, 4, 0.00001, 1, -999, 0.00005});
    for (bool boEvap : {true, false}) {
        FixedAnswer(0, 0);
        auto inputsOf = [&](std::vector<std::string> lines) {
            automation::Object module = evapcat::NewStandIn();
            EvapCatalogueInputs in = Options(true, false, std::move(lines));
            in.boEvap = boEvap;
            Fit fit(in, module);
            EXPECT_TRUE(fit.result.completed) << fit.result.message;
            return fit.inputs;
        };
        const auto both = inputsOf({other, PointLine()});
        const auto first = inputsOf({other});
        const auto alone = inputsOf({PointLine()});
        ASSERT_FALSE(first.empty() || alone.empty()) << boEvap;
        ASSERT_EQ(both.size(), first.size() + alone.size()) << boEvap;
        EXPECT_EQ(both[0], first[0]) << boEvap;
        EXPECT_NE(both[first.size()], first[0]) << boEvap;
        EXPECT_EQ(both[first.size()], alone[0]) << boEvap;
    }
}

TEST(EvapCatalogueFit, FitConvergesOnAProportionalModel) {
    automation::Object module = evapcat::NewStandIn();
    ProportionalAnswer();
    EvapCatalogueInputs in = Options(true, false);
    in.sngTolQ = 0.05f;
    in.sngTolDP = 0.01f;
    Fit fit(in, module);
    const frame::tResultRecord& r = fit.result.records.at(0);
    EXPECT_NEAR(r.sngResults[131], 1.06, 1e-4);
    EXPECT_NEAR(r.sngResults[132], 0.92, 1e-4);
    EXPECT_EQ(Script().ratings, 3);  // first, one pass, final
    // Catalogue values of the first rating, at factors 1: capacity 100000 / 1.06, its deviation,
    // the drop 20000 / 0.92 and its deviation from 20000.
    EXPECT_FLOAT_EQ(r.sngCatalogueValues[0], 100000 / 1.06f);
    EXPECT_NEAR(r.sngCatalogueValues[1], (1 / 1.06 - 1) * 100, 1e-3);
    EXPECT_FLOAT_EQ(r.sngCatalogueValues[2], 20000 / 0.92f);
    EXPECT_NEAR(r.sngCatalogueValues[3], (1 / 0.92 - 1) * 100, 1e-3);
}

TEST(EvapCatalogueFit, MatchClampsTheFlow) {
    automation::Object module = evapcat::NewStandIn();
    FixedAnswer(100, 0);  // every rating gives twice the required capacity
    Fit fit(Options(false, true), module);
    ASSERT_GE(fit.inputs.size(), 2u);
    const float maxFlow = static_cast<float>(38.2 / 3600);  // WMAX of SELBAR-E 90, water
    const std::vector<float>& first = fit.inputs[0];
    const std::vector<float>& second = fit.inputs[1];
    // Step 2 (deviation 100 %): Q = Q0 + 2 (2 Q0 - Q0) = 3 Q0 and the flow 3 times, above the
    // largest; both are cut to 0.9999 of the largest flow.
    const float q = first[11] * 3;
    const float v = first[14] * 3;
    ASSERT_GT(v, maxFlow);
    EXPECT_FLOAT_EQ(second[14], maxFlow * 0.9999f);
    EXPECT_NEAR(second[11], q * 0.9999f * maxFlow / v, q * 1e-6);
}

TEST(EvapCatalogueFit, Rulings) {
    struct Case {
        const char* what;
        std::function<void()> script;
        std::vector<std::string> data;
        int32_t lngErr;  // of the first record
        int ratings;     // of the whole run
        size_t records;
        std::string warning;  // beginning of the first record's first warning
    };
    const Case cases[] = {
        {"a failing fitting pass ends the fit with its status",
         [] {
             Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t& lngErr,
                                std::string& m) {
                 o[62] = i[11] / 2;
                 o[63] = -50;
                 o[38] = 10000;
                 if (Script().ratings == 2) {
                     lngErr = 1012;
                     m = "no convergence";
                 }
             };
         },
         {PointLine()},
         1012,
         2,
         1,
         "Error 1012\r\nno convergence"},
        {"superheating duty equal to the capacity: division by zero",
         [] {
             Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
                 o[62] = 5000;
                 o[14] = 5000;
                 o[63] = (o[62] - i[11]) * 100 / i[11];
                 o[38] = 10000;
             };
         },
         {PointLine()},
         11,
         1,
         1,
         "Error 11\r\nDivision by zero"},
        {"zero pressure drop: division by zero",
         [] {
             Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
                 o[62] = i[11] / 2;
                 o[63] = -50;
                 o[38] = 0;
             };
         },
         {PointLine()},
         11,
         1,
         1,
         "Error 11\r\nDivision by zero"},
        {"dew search without convergence: a failed record, the next line rated",
         [] {
             FixedAnswer(0, 0);
             Script().meanOf = [](float t) { return 2 * t + 1; };  // 5, -1, 5, -1 ...
         },
         {PointLine(0.2, 5), PointLine()},
         5,
         1,
         2,
         "Error 5\r\nLine 10: the dew temperature of the mean refrigerant temperature 5 was not found in 101 "
         "passes"},
        {"no capacity and no outlet temperature: a failed record",
         [] { FixedAnswer(0, 0); },
         {PointLine(0.2, -999, -999, -999), PointLine()},
         5,
         1,
         2,
         "Error 5\r\nLine 10: neither the capacity nor the secondary-fluid outlet temperature is given, or "
         "no "
         "secondary-fluid flow"},
    };
    for (const Case& c : cases) {
        automation::Object module = evapcat::NewStandIn();
        c.script();
        Fit fit(Options(true, false, c.data), module);
        EXPECT_TRUE(fit.result.completed) << c.what << ": " << fit.result.message;
        EXPECT_EQ(Script().ratings, c.ratings) << c.what;
        ASSERT_EQ(fit.result.records.size(), c.records) << c.what;
        const frame::tResultRecord& r = fit.result.records[0];
        EXPECT_EQ(r.lngErrCode, c.lngErr) << c.what;
        EXPECT_EQ(r.iStatus, rating::status::kStop) << c.what;
        EXPECT_EQ(r.sWarnings.at(0), c.warning) << c.what;
        // The report hears of it during the run; the run goes on.
        ASSERT_FALSE(fit.fatal.empty()) << c.what;
        EXPECT_EQ(fit.fatal[0], c.warning + "\r\nEnd of calculation") << c.what;
        EXPECT_EQ(fit.result.ratings, c.ratings) << c.what;
        if (c.records == 2) {
            EXPECT_EQ(fit.result.records[1].lngErrCode, 0) << c.what;
        }
    }
}

TEST(EvapCatalogueFit, TheRecordKeepsTheWarningsOfItsLastRating) {
    automation::Object module = evapcat::NewStandIn();
    // A module that adds its warning to the list it is given, with the number of the rating.
    Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string& m) {
        o[62] = 100000 * i[99] / 1.06f;
        o[63] = (o[62] - i[11]) * 100 / i[11];
        o[38] = 20000 * i[100] / 0.92f;
        m += "W0575_" + std::to_string(Script().ratings) + "_8_16/";
    };
    Fit fit(Options(true, false), module);
    ASSERT_EQ(Script().ratings, 3);
    EXPECT_EQ(fit.result.records.at(0).sErrText, "W0575_3_8_16");
}

TEST(EvapCatalogueFit, DewSearchStopsAfter101Passes) {
    automation::Object module = evapcat::NewStandIn();
    FixedAnswer(0, 0);
    int calls = 0;
    Script().meanOf = [&](float t) {
        ++calls;
        return 2 * t + 1;
    };
    Fit fit(Options(true, false, {PointLine(0.2, 5)}), module);
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(Script().ratings, 0);  // never rated at 0 degrees C
}

TEST(EvapCatalogueFit, UnsetValues) {
    // Superheating duty unset: counted as 0, so the new factor is Q0 / capacity.
    {
        automation::Object module = evapcat::NewStandIn();
        Script().rate = [](std::vector<float>& i, std::vector<float>& o, int32_t&, std::string&) {
            o[62] = 80000;
            o[63] = (o[62] - i[11]) * 100 / i[11];
            o[38] = 20000;
        };
        Fit fit(Options(true, false), module);
        ASSERT_GE(fit.inputs.size(), 2u);
        EXPECT_FLOAT_EQ(fit.inputs[1][99], fit.inputs[0][11] / 80000);
        EXPECT_EQ(fit.inputs[1][100], 1.0f);  // the drop met the catalogue's
    }
    // A catalogue pressure drop not given, or 0: not fitted, the capacity alone decides.
    for (double dp : {-999.0, 0.0}) {
        automation::Object module = evapcat::NewStandIn();
        ProportionalAnswer();
        Fit fit(Options(true, false, {PointLine(dp)}), module);
        const frame::tResultRecord& r = fit.result.records.at(0);
        EXPECT_NEAR(r.sngResults[131], 1.06, 1e-4) << dp;
        EXPECT_EQ(r.sngResults[132], 1.0f) << dp;
        EXPECT_EQ(r.sngCatalogueValues[3], -999.0f) << dp;
        EXPECT_EQ(r.lngErrCode, 0) << dp;
    }
}

TEST(EvapCatalogueFit, EarlyEndsNameTheLine) {
    automation::Object module = evapcat::NewStandIn();
    FixedAnswer(0, 0);
    Fit fit(Options(true, false,
                    {PointLine(), Line("NO SUCH MODEL",
                                       {1004, 100, 12, 7, 0, -999, 0.2, 40, 3, 2, -999, 5, 0, 1, -999, 0})}),
            module);
    EXPECT_FALSE(fit.result.completed);
    EXPECT_EQ(fit.result.records.size(), 1u);  // the records made so far stay
    EXPECT_EQ(fit.result.message, "Line 11: no model of the series SELBAR-E matches NO SUCH MODEL.");
    EXPECT_EQ(fit.result.routine, "cmdCalculate");
}

}  // namespace
}  // namespace catalogue
