// The gas temperature of an enthalpy at a pressure, against stand-in fluids whose vapour enthalpy
// the test chooses: a linear one that false position solves at once, and steep ones on which it
// creeps and runs out of evaluations.  The expected temperatures are the false-position steps
// written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "basic/run_error.h"
#include "declare.h"
#include "fluid_library_double.h"
#include "fluxen/fluxen.h"
#include "ref_props.h"

namespace {

using Enthalpy = std::function<double(double)>;

constexpr double kP = 1.2e6, kTdew = 45, kUnset = -1e35;
const std::string kRanOut = "W0041_-1E+35_-1E+35_18/";

// The search and false position written out, with the temperatures narrowed to 32-bit floats as
// the library receives them.  converged tells whether an evaluation came within 0.1 %.
double FalsePosition(const Enthalpy& h, double T1, double h1, double T2, double h2, bool& converged) {
    const auto at = [&](double T) { return h(static_cast<float>(T)); };
    double target, TA, hA, TB, hB;
    if (T2 == kUnset) {
        target = h2, TA = T1, hA = h1, TB = kTdew, hB = at(kTdew);
    } else {
        target = h1, TB = T2, hB = h2, TA = T2 + 50;
        for (int n = 1; n <= 21; ++n) {
            hA = at(TA);
            if (n == 21 || hA > target) break;
            TA += 25;
        }
    }
    double T = 0;
    for (int n = 1; n <= 21; ++n) {
        const double slope = (TA - TB) / (hA - hB);
        T = TA + (target - hA) * slope;
        const double hT = at(T);
        converged = std::fabs(hT - target) / std::fabs(target) < 0.001;
        if (converged) break;
        (hT >= target ? TA : TB) = T;
        (hT >= target ? hA : hB) = hT;
    }
    return T;
}

TEST(CalculateTfromHandP, BeyondTheSearchAndWithoutConvergence) {
    const Enthalpy linear = [](double T) { return 400000 + 1000 * (T - 50); };
    const Enthalpy steep = [](double T) { return 300000 + 1e6 * std::pow(std::max(T, 0.0) / 100, 20); };
    const Enthalpy exponential = [](double T) { return 300000 + 1e6 * std::exp((T - 560) / 5); };
    struct Case {
        const char* what;
        const Enthalpy* h;
        double T1, T2;  // the sought one unset; the target is the enthalpy of this temperature
        double targetT;
        bool converges;
        std::string expected;
    };
    const Case cases[] = {
        {"inlet 100 K above the outlet", &linear, kUnset, 50, 150, true, ""},
        // The upper bracket is searched up to T2 + 550: a target beyond T2 + 525 is found at the
        // 21st evaluation, which also ends the search with its warning.
        {"inlet 540 K above the outlet", &linear, kUnset, 50, 590, true, kRanOut},
        {"inlet 700 K above the outlet, never bracketed", &linear, kUnset, 50, 750, true, kRanOut},
        {"steep enthalpy: false position creeps", &steep, kUnset, 0, 90, false, kRanOut},
        {"beyond the search and creeping", &exponential, kUnset, 0, 540, false, kRanOut},
        {"outlet sought between the inlet and the dew point", &linear, 120, kUnset, 60, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Enthalpy& h = *c.h;
        folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>([&](const auto& q, int) {
            EXPECT_EQ(q.P, static_cast<float>(kP));
            EXPECT_EQ(q.X, 1.0f);
            EXPECT_EQ(q.iSide, 1);
            if (q.property == 1) return kTdew;
            EXPECT_EQ(q.property, 13);
            return h(q.T < -1e34f ? kTdew : q.T);
        });
        const bool outletSought = c.T2 == kUnset;
        const double T1 = outletSought ? c.T1 : kUnset, T2 = c.T2;
        const double h1 = outletSought ? h(c.T1) : h(c.targetT), h2 = outletSought ? h(c.targetT) : h(c.T2);
        bool converged = false;
        const double expected = FalsePosition(h, T1, h1, T2, h2, converged);
        ASSERT_EQ(converged, c.converges);
        int32_t lngErr = -1;
        std::string sErrMsg;
        const double T = folquin::CalculateTfromHandP(kP, h1, h2, T1, T2, 1, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, c.expected);
        EXPECT_NEAR(T, expected, 1e-9 * std::fabs(expected));
        if (c.converges) {
            EXPECT_NEAR(T, c.targetT, 0.001 * c.targetT);
        } else {
            EXPECT_GT(std::fabs(T - c.targetT), 0.01);  // the last estimate, not 0
            EXPECT_GT(T, 0);
        }
    }
    folquin::gCalc.reset();
}

// A gas table that ends: the stand-in library refuses the enthalpy above Tend as the library
// refuses a state beyond its table.  The enthalpy is linear, 1000 J/kg per K, so that false
// position from any bracket finds the target at once; the inlet is sought from the outlet at 50 C,
// the search stepping to 100, 125, 150 ... C.
TEST(CalculateTfromHandP, TheSearchStopsAtTheTablesEnd) {
    const auto h = [](double T) { return 400000 + 1000 * (T - 50); };
    const std::string refused = "[FLUXEN.DLL] You try to get an invalid property!\r\nCalculateTfromHandP";
    struct Case {
        const char* what;
        double Tend;     // the hottest gas held
        double targetT;  // the inlet whose enthalpy is sought
        bool found;
    };
    const Case cases[] = {
        {"between the last step held (100) and the end", 120, 110, true},
        {"just below the end", 120, 119.99, true},
        {"at the end itself", 120, 120, true},
        {"the end below the first step", 60, 55, true},
        {"the end on a step", 100, 100, true},
        {"beyond the end", 120, 121, false},
        {"beyond an end on a step", 100, 101, false},
        {"beyond an outlet at the end", 50, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>([&](const auto& q, int) {
            EXPECT_EQ(q.property, 13);
            if (q.T > static_cast<float>(c.Tend))
                throw basic::RunError(fluxen::errc::InvalidProperty, "beyond the table");
            return h(q.T);
        });
        int32_t lngErr = -1;
        std::string sErrMsg;
        const double T =
            folquin::CalculateTfromHandP(kP, h(c.targetT), h(50), kUnset, 50, 1, lngErr, sErrMsg);
        if (c.found) {
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, "");
            EXPECT_NEAR(T, c.targetT, 1e-4);
        } else {
            EXPECT_EQ(lngErr, 1020);
            EXPECT_EQ(sErrMsg, refused);
            EXPECT_EQ(T, 0);
        }
    }
    folquin::gCalc.reset();
}

}  // namespace
