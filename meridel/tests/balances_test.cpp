// Heat balances, temperature differences and the array export, called by name on the module
// file as the main program and the ratings call them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "automation/create_object.h"
#include "brine_table.h"
#include "fluid_library_double.h"
#include "fluid_tables.h"

namespace {

using meridel::test::Query;
using meridel::test::RecordingCalculator;

const std::string kModule = std::string(PROGRAM_DIR) + "libmeridel.so";
const std::string kEarlier = "W0575_7.50_8.00_16/";

// The fluid library the next object of a new thread binds: a recording double.
std::shared_ptr<RecordingCalculator> gDouble;
fluxen::LibraryObjects DoubleFactory() {
    return {gDouble, std::make_shared<meridel::test::IgnoringSetting>()};
}

// Runs f with a new object on a thread of its own, bound to the given library double (or to
// the real library when answer is empty).
template <class F>
void WithObject(RecordingCalculator::Answer answer, F f) {
    if (answer) {
        gDouble = std::make_shared<RecordingCalculator>(std::move(answer));
        fluxen::SetFactoryForTesting(&DoubleFactory);
    }
    std::thread([&] {
        automation::Object o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        f(o);
    }).join();
    fluxen::SetFactoryForTesting(nullptr);
}

RecordingCalculator::Answer NoLibraryExpected() {
    return [](const Query& q, int) {
        ADD_FAILURE() << "library asked for property " << q.property;
        return 0.0;
    };
}

TEST(CalculateDTML, LogMeanOfTheTerminalDifferences) {
    struct Case {
        double DT1, DT2;
        double expected;
        int32_t lngErr;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {10, 10, 10, 0, kEarlier},
        {10, 10.005, 10, 0, kEarlier},  // within 0.01: the first difference
        {20, 5, 15 / std::log(4.0), 0, kEarlier},
        {-4, -8, 4 / std::log(2.0), 0, kEarlier},  // 5.77, positive for two negative differences
        {5, -1, 0, 500000, "W5577_-1E+35_-1E+35_18/"},
        // differences that cross however small: their product would underflow to 0
        {-1e-200, 1e-200, 0, 500000, "W5577_-1E+35_-1E+35_18/"},
        {-4, -4.005, 4, 0, kEarlier},
        // A zero difference gives the limit of the mean, 0, as one within 0.01 of 0 does.
        {0, 5, 0, 0, kEarlier},
        {5, 0, 0, 0, kEarlier},
        {-5, 0, 0, 0, kEarlier},
        {0, 0.005, 0, 0, kEarlier},
    };
    WithObject(NoLibraryExpected(), [&](automation::Object& o) {
        for (auto c : cases) {
            int32_t lngErr = 77;
            std::string sErrMsg = kEarlier;
            const double r = o.call("CalculateDTML", c.DT1, c.DT2, lngErr, sErrMsg).toDouble();
            EXPECT_NEAR(r, c.expected, 1e-12) << c.DT1 << " " << c.DT2;
            EXPECT_EQ(lngErr, c.lngErr) << c.DT1 << " " << c.DT2;
            EXPECT_EQ(sErrMsg, c.sErrMsg) << c.DT1 << " " << c.DT2;
        }
    });
}

TEST(CalculateOHTC, DutyOverSurfaceAndDifference) {
    WithObject(NoLibraryExpected(), [](automation::Object& o) {
        // 50 kW over (3.0 - 0.1) m x 0.05 m2/m x 120 tubes = 17.4 m2 at 5 K
        double Q = 50000, dtml = 5, sPerM = 0.05, L = 3.0, DL = 0.1, N = 120;
        int32_t lngErr = 9;
        std::string sErrMsg = kEarlier;
        EXPECT_NEAR(o.call("CalculateOHTC", Q, dtml, sPerM, L, DL, N, lngErr, sErrMsg).toDouble(),
                    50000 / 87.0, 1e-9);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, kEarlier);
        // No temperature difference is outside the mean difference's domain (argument 1, above 0);
        // no tubes is no bundle at all.
        dtml = 0;
        EXPECT_EQ(o.call("CalculateOHTC", Q, dtml, sPerM, L, DL, N, lngErr, sErrMsg).toDouble(), 0);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, "W5594_0_0_0_3.40282346638529E+38_1_above_at most/");
        dtml = 5;
        N = 0;
        EXPECT_EQ(o.call("CalculateOHTC", Q, dtml, sPerM, L, DL, N, lngErr, sErrMsg).toDouble(), 0);
        EXPECT_EQ(lngErr, 5);
        EXPECT_EQ(sErrMsg, "Invalid procedure call or argument\r\nCalculateOHTC");
    });
}

// One call of BalanceBrineSide with its by-reference arguments.
struct Brine {
    int16_t iCase;
    float ro, cp;
    int32_t code;
    float Ti, Tu, MV, Q;
    int16_t iSide = 1;
    bool boEvap = true;
    int32_t lngErr = 0;
    std::string sErrMsg = kEarlier;

    double Call(automation::Object& o) {
        return o.call("BalanceBrineSide", iCase, ro, cp, code, Ti, Tu, MV, Q, iSide, boEvap, lngErr, sErrMsg)
            .toDouble();
    }
};

TEST(BalanceBrineSide, UserFluidUsesTheGivenProperties) {
    // 10 kW on 1 l/s of a fluid with rho 1000 kg/m3 and cp 4000 J/(kg K): 2.5 K
    struct Case {
        int16_t iCase;
        bool boEvap;
        float Ti, Tu, MV, Q;
        double expected;
    };
    const Case cases[] = {
        {1, true, 0, 7, 0.001f, 10000, 9.5},   // inlet of a cooled fluid
        {1, false, 0, 7, 0.001f, 10000, 4.5},  // inlet of a warmed fluid
        {2, true, 12, 0, 0.001f, 10000, 9.5},  // outlet
        {2, false, 12, 0, 0.001f, 10000, 14.5},
        {3, true, 12, 9.5, 0, 10000, 0.001},  // volume flow, whichever end is warmer
        {3, true, 9.5, 12, 0, 10000, 0.001},
        {4, false, 12, 9.5, 0.001f, 0, 10000},  // duty
        {5, true, 12, 9.5, 0.001f, 10000, 0},   // no such case
    };
    WithObject(NoLibraryExpected(), [&](automation::Object& o) {
        for (const auto& c : cases) {
            Brine b{c.iCase, 1000.0f, 4000.0f, 9999, c.Ti, c.Tu, c.MV, c.Q};
            b.boEvap = c.boEvap;
            EXPECT_NEAR(b.Call(o), c.expected, 1e-6 * std::fabs(c.expected)) << c.iCase << " " << c.boEvap;
            EXPECT_EQ(b.lngErr, 0);
            EXPECT_EQ(b.sErrMsg, kEarlier);  // never a warning
            EXPECT_EQ(b.ro, 1000.0f);
            EXPECT_EQ(b.cp, 4000.0f);
        }
    });
    EXPECT_TRUE(gDouble->queries.empty());
}

TEST(BalanceBrineSide, ZeroFlowOrSpanIsAFailure) {
    WithObject(NoLibraryExpected(), [](automation::Object& o) {
        // A flow of 0 is outside the flow's domain: it blocks before the balance divides.
        Brine inlet{1, 1000.0f, 4000.0f, 9999, 0, 7, 0, 10000};
        EXPECT_EQ(inlet.Call(o), 0);
        EXPECT_EQ(inlet.lngErr, 500000);
        EXPECT_EQ(inlet.sErrMsg, "W5601_0.0E+00_-1E+35_24/");
        // Equal ends of the flow it divides by their difference block as a fluid not cooled.
        Brine flow{3, 1000.0f, 4000.0f, 9999, 7, 7, 0, 10000};
        EXPECT_EQ(flow.Call(o), 0);
        EXPECT_EQ(flow.lngErr, 500000);
        EXPECT_EQ(flow.sErrMsg.substr(0, 6), "W5563_") << flow.sErrMsg;
    });
}

// A library fluid whose specific heat swings between 2000 and 4000 J/(kg K) from pass to pass
// (density 1000), so that the mean temperature keeps moving by 1.25 K; from pass `settlesAt` on
// it stays at the value of the pass before.
RecordingCalculator::Answer Swinging(int settlesAt) {
    return [settlesAt](const Query& q, int call) {
        const int pass = (call + 1) / 2;  // density, then specific heat, once per pass
        if (q.property == 2) return 1000.0;
        const int p = pass >= settlesAt ? settlesAt - 1 : pass;
        return p % 2 ? 2000.0 : 4000.0;
    };
}

TEST(BalanceBrineSide, UnsettledMeanTemperatureWarnsAfter51Passes) {
    WithObject(Swinging(1000), [](automation::Object& o) {
        Brine b{1, 0, 0, 14, 0, 7, 0.001f, 10000};
        // the last pass ran with cp 2000: 5 K
        EXPECT_NEAR(b.Call(o), 12.0, 1e-5);
        EXPECT_EQ(b.lngErr, 0);
        EXPECT_EQ(b.sErrMsg, kEarlier + "W0032_-1E+35_-1E+35_18/");
        EXPECT_EQ(b.ro, 1000.0f);
        EXPECT_EQ(b.cp, 2000.0f);
    });
    EXPECT_EQ(gDouble->queries.size(), 2u * 51);
}

TEST(BalanceBrineSide, SettlingInTheLastPassDoesNotWarn) {
    WithObject(Swinging(51), [](automation::Object& o) {
        Brine b{2, 0, 0, 14, 12, 0, 0.001f, 10000};
        EXPECT_NEAR(b.Call(o), 9.5, 1e-5);  // passes 50 and 51 both with cp 4000
        EXPECT_EQ(b.lngErr, 0);
        EXPECT_EQ(b.sErrMsg, kEarlier);
    });
    EXPECT_EQ(gDouble->queries.size(), 2u * 51);
}

TEST(BalanceBrineSide, PropertiesAreAskedAtTheMeanOnTheCallersSide) {
    // Constant properties: the first pass from the known end, the second at the mean, settled.
    WithObject([](const Query& q, int) { return q.property == 2 ? 1000.0 : 4000.0; },
               [](automation::Object& o) {
                   Brine b{1, 0, 0, 14, 0, 7, 0.001f, 10000};
                   b.iSide = 2;
                   EXPECT_NEAR(b.Call(o), 9.5, 1e-5);
                   Brine d{4, 0, 0, 14, 12, 8, 0.001f, 0};
                   d.iSide = 2;
                   EXPECT_NEAR(d.Call(o), 16000, 1e-2);
               });
    const auto& q = gDouble->queries;
    ASSERT_EQ(q.size(), 6u);
    const float expectedT[] = {7, 7, 8.25f, 8.25f, 10, 10};
    for (std::size_t i = 0; i < q.size(); ++i) {
        EXPECT_EQ(q[i].property, i % 2 == 0 ? 2 : 6);
        EXPECT_EQ(q[i].T, expectedT[i]);
        EXPECT_EQ(q[i].P, -1e35f);
        EXPECT_EQ(q[i].X, 0.0f);
        EXPECT_EQ(q[i].iSide, 2);
    }
}

// Water and a 30 % ethylene glycol from the fluid library: each case closes the balance
// Q = V rho cp |Ti - Tu| with rho and cp of the reference tables at the mean temperature.
TEST(BalanceBrineSide, LibraryFluidsCloseTheEnergyBalance) {
    struct Fluid {
        int32_t code;
        float concentration;
        meridel::test::BrineTable table;
        float cold;  // a temperature well inside the table
    };
    const Fluid fluids[] = {
        {1, -1e35f, {"Water", 0.0}, 7.0f},  // water has no concentration
        {14, 30.0f, {"MEG", 0.3}, -5.0f},
    };
    const float Q = 50000, MV = 0.002f;
    for (const auto& f : fluids) {
        WithObject({}, [&](automation::Object& o) {
            int32_t lngErr = 0;
            std::string sErrMsg;
            o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
            int16_t side = 1;
            o.call("SetFluid_CAS", f.code, f.concentration, side, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;

            // Each case gives both temperatures, volume flow and duty after the call.
            auto closes = [&](const Brine& b, double Ti, double Tu, double V, double duty, const char* what) {
                EXPECT_EQ(b.lngErr, 0) << f.code << " " << what << ": " << b.sErrMsg;
                EXPECT_EQ(b.sErrMsg, kEarlier) << f.code << " " << what;
                const double Tm = (Ti + Tu) / 2;
                const double rho = f.table.at(Tm, "rho"), cp = f.table.at(Tm, "cp");
                EXPECT_NEAR(V * rho * cp * std::fabs(Ti - Tu) / duty, 1.0, 1e-3) << f.code << " " << what;
                // the properties used come back to the caller
                EXPECT_NEAR(b.ro / rho, 1.0, 1e-3) << f.code << " " << what;
                EXPECT_NEAR(b.cp / cp, 1.0, 1e-3) << f.code << " " << what;
            };
            Brine inlet{1, 0, 0, f.code, 0, f.cold, MV, Q};
            const double Ti = inlet.Call(o);
            EXPECT_GT(Ti, f.cold + 4);  // a cooled fluid enters warmer
            closes(inlet, Ti, f.cold, MV, Q, "inlet");

            Brine outlet{2, 0, 0, f.code, f.cold, 0, MV, Q};
            outlet.boEvap = false;
            const double Tu = outlet.Call(o);
            EXPECT_GT(Tu, f.cold + 4);  // a warmed fluid leaves warmer
            closes(outlet, f.cold, Tu, MV, Q, "outlet");

            Brine flow{3, 0, 0, f.code, f.cold + 5, f.cold, 0, Q};
            const double V = flow.Call(o);
            closes(flow, f.cold + 5, f.cold, V, Q, "volume flow");

            Brine duty{4, 0, 0, f.code, f.cold + 5, f.cold, MV, 0};
            const double D = duty.Call(o);
            closes(duty, f.cold + 5, f.cold, MV, D, "duty");
        });
    }
}

// The fields of the one item a blocked call leaves ("code_value_..._/", split at '_').
std::vector<std::string> ItemFields(const std::string& list) {
    std::vector<std::string> fields;
    std::istringstream in(list.substr(0, list.find('/')));
    for (std::string f; std::getline(in, f, '_');) fields.push_back(f);
    return fields;
}

// What an input outside its domain blocks with: its code and, for the domain item, the argument's
// position and the ends of its range as written.
struct Refusal {
    const char* code;
    int slot = -1;
    double lowest = 0, highest = 0;
};

void ExpectRefusal(int32_t lngErr, const std::string& list, const Refusal& r) {
    EXPECT_EQ(lngErr, 500000) << list;
    const std::vector<std::string> f = ItemFields(list);
    ASSERT_GE(f.size(), 4u) << list;
    EXPECT_EQ(f[0], r.code) << list;
    EXPECT_EQ(list.find('/'), list.size() - 1) << list;  // one item: the list restarted
    if (r.slot < 0) return;
    ASSERT_EQ(f.size(), 8u) << list;
    EXPECT_EQ(f[5], std::to_string(r.slot)) << list;
    EXPECT_NEAR(std::stod(f[2]), r.lowest, 1e-4 * std::fabs(r.lowest)) << list;
    EXPECT_NEAR(std::stod(f[4]), r.highest, 1e-4 * std::fabs(r.highest)) << list;
}

// Runs f with an object whose fluid library holds water on both sides.
template <class F>
void WithWater(F f) {
    WithObject({}, [&](automation::Object& o) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        for (int16_t side : {int16_t{1}, int16_t{2}}) {
            o.call("SetFluid_CAS", int32_t{1}, -1e35f, side, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
        }
        f(o);
    });
}

// Every input a case of the balance uses, set outside its domain (at the domain's end where the end
// is left out, one step beyond it, 0 and negative), blocks before the library is asked or anything
// divides: a flow not above 0 with W5601, the user's fluid's density or specific heat and the library's side
// with the domain item naming the argument's position.  Inside its domain the same call balances: water 12 ->
// 7 C carrying 50 kW on 2 l/s, the user's fluid with rho 1000 kg/m3 and cp 4000 J/(kg K).  An input the case
// does not use is not judged; the capacity takes either sign (a negative one turns the temperature change
// round).
TEST(BalanceBrineSide, InputsOutsideTheirDomainsBlockBeforeTheBalance) {
    constexpr int32_t kWaterCode = 1, kUserCode = 9999;
    // The upper end of a range bounded below only: the largest Single.
    constexpr double kLargest = 3.4028235e38;
    struct Case {
        const char* what;
        int16_t iCase;
        bool userFluid;
        void (*change)(Brine&);
        Refusal refusal;  // code nullptr: the call balances
    };
    const Case cases[] = {
        {"inlet, flow 0", 1, false, [](Brine& b) { b.MV = 0; }, {"W5601"}},
        {"inlet, flow -0.001", 1, false, [](Brine& b) { b.MV = -0.001f; }, {"W5601"}},
        {"inlet, capacity 0", 1, false, [](Brine& b) { b.Q = 0; }, {}},
        {"outlet, flow 0", 2, false, [](Brine& b) { b.MV = 0; }, {"W5601"}},
        {"outlet, capacity -1 W: warmed", 2, false, [](Brine& b) { b.Q = -1; }, {}},
        {"outlet, capacity 0 of the user's fluid", 2, true, [](Brine& b) { b.Q = 0; }, {}},
        {"flow, capacity 0", 3, false, [](Brine& b) { b.Q = 0; }, {}},
        {"flow, the flow not used", 3, false, [](Brine& b) { b.MV = 0; }, {}},
        {"capacity, flow 0", 4, false, [](Brine& b) { b.MV = 0; }, {"W5601"}},
        {"capacity, the capacity not used", 4, false, [](Brine& b) { b.Q = -1; }, {}},
        {"user's density 0", 1, true, [](Brine& b) { b.ro = 0; }, {"W5594", 1, 0, kLargest}},
        {"user's density -1", 3, true, [](Brine& b) { b.ro = -1; }, {"W5594", 1, 0, kLargest}},
        {"user's density 1e-6", 2, true, [](Brine& b) { b.ro = 1e-6f; }, {}},
        {"user's specific heat 0", 4, true, [](Brine& b) { b.cp = 0; }, {"W5594", 2, 0, kLargest}},
        {"user's flow 1e-6 m3/s", 1, true, [](Brine& b) { b.MV = 1e-6f; }, {}},
        {"library side 0", 2, false, [](Brine& b) { b.iSide = 0; }, {"W5594", 8, 1, 2}},
        {"library side 3", 3, false, [](Brine& b) { b.iSide = 3; }, {"W5594", 8, 1, 2}},
        {"library side 2", 4, false, [](Brine& b) { b.iSide = 2; }, {}},
        {"user's fluid on side 3: no library asked", 1, true, [](Brine& b) { b.iSide = 3; }, {}},
        {"no such case", 5, false, [](Brine& b) { b.MV = b.Q = b.ro = b.cp = -1; }, {}},
    };
    WithWater([&](automation::Object& o) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Brine b{c.iCase,
                    c.userFluid ? 1000.0f : 0,
                    c.userFluid ? 4000.0f : 0,
                    c.userFluid ? kUserCode : kWaterCode,
                    12,
                    7,
                    0.002f,
                    50000};
            c.change(b);
            const double result = b.Call(o);
            if (c.refusal.code) {
                EXPECT_EQ(result, 0);
                ExpectRefusal(b.lngErr, b.sErrMsg, c.refusal);
            } else {
                EXPECT_EQ(b.lngErr, 0) << b.sErrMsg;
            }
        }
    });
}

// The balance of a library fluid beyond what the library holds, named instead of its failure: a typed
// end the case uses at or below the fluid's freezing point with W5835, above its table with the domain
// item naming the argument (4 the inlet, 5 the outlet) and the temperatures held; an end the balance
// computes from a typed one it holds, heated beyond the table's last row with W5585, cooled to the
// freezing point with W5569, a thermal oil below its table's first row with W5619; equal ends of the
// flow it computes with the code of a fluid not cooled
// (W5563) or not warmed (W5008).  The ends come from the reference tables: water freezes at 0 C, its
// table's last row is 100 C; 30 % ethylene glycol freezes at -14.5757779 C.  The balance asks the
// fluid at the mean of its ends: typed ends whose mean the library holds balance, as does a case that
// divides by nothing (the capacity from equal ends).
TEST(BalanceBrineSide, ArgumentsBeyondTheFluidsTableBlockWithItsEnds) {
    struct Case {
        const char* what;
        int32_t code;
        int16_t iCase;
        bool boEvap;
        float Ti, Tu, MV, Q;
        const char* item;  // the code and the value as written, nullptr: the call balances
        const char* limit = "";
        int slot = -1;
    };
    // 5 kW on 0.1 l/s of water: about 12 K; 12 kW: about 29 K.
    const Case cases[] = {
        {"flow from an inlet above the table", 1, 3, true, 101, 100.5f, 0, 5000, "W5594", "", 4},
        {"flow from an outlet below freezing", 1, 3, true, 0.1f, -0.5f, 0, 5000, "W5835_-0.5_", "0.00"},
        {"flow from ends about the freezing point", 1, 3, true, 0, -0.01f, 0, 5000, "W5835_-0.01_", "0.00"},
        {"outlet from an inlet above the table", 1, 2, true, 101, 0, 0.0001f, 5000, "W5594", "", 4},
        {"inlet from an outlet below freezing", 1, 1, true, 0, -1, 0.0001f, 5000, "W5835_-1_", "0.00"},
        {"capacity from an outlet above the table", 1, 4, false, 99.9f, 100.5f, 0.0001f, 0, "W5594", "", 5},
        {"outlet cooled to freezing", 1, 2, true, 10, 0, 0.0001f, 12000, "W5569", "0.00"},
        {"inlet heated beyond the table", 1, 1, true, 0, 95, 0.0001f, 5000, "W5585", "100.00"},
        {"outlet heated beyond the table", 1, 2, false, 95, 0, 0.0001f, 5000, "W5585", "100.00"},
        {"flow from equal ends, cooled", 1, 3, true, 12, 12, 0, 5000, "W5563_12_12_", "12"},
        {"flow from equal ends, warmed", 1, 3, false, 12, 12, 0, 5000, "W5008_12_12_", "12"},
        {"capacity from equal ends", 1, 4, true, 12, 12, 0.0001f, 0, nullptr},
        {"glycol outlet below freezing", 14, 3, true, -14.55f, -14.7f, 0, 5000, "W5835_-14.7_", "-14.58"},
        {"glycol ends just above freezing", 14, 3, true, -14.55f, -14.57f, 0, 5000, nullptr},
        {"glycol outlet cooled to freezing", 14, 2, true, -10, 0, 0.0001f, 5000, "W5569", "-14.58"},
        // Dowtherm Q has no freezing point; its table begins at -34 C.  100 kW on 1 l/s of it at -30 C
        // (1004.33 kg/m3, 1492.86 J/(kg K)): -30 - 100,000 / (0.001 x 1004.33 x 1492.86) = -96.70 C.
        {"thermal oil outlet cooled below its table", 31, 2, true, -30, 0, 0.001f, 100000, "W5619_-96.70_",
         "-34.00"},
    };
    for (int32_t code : {1, 14, 31}) {
        WithObject({}, [&](automation::Object& o) {
            int32_t lngErr = 0;
            std::string sErrMsg;
            o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
            int16_t side = 1;
            o.call("SetFluid_CAS", code, code == 14 ? 30.0f : -1e35f, side, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            for (const Case& c : cases) {
                if (c.code != code) continue;
                SCOPED_TRACE(c.what);
                Brine b{c.iCase, 0, 0, code, c.Ti, c.Tu, c.MV, c.Q};
                b.boEvap = c.boEvap;
                const double result = b.Call(o);
                if (!c.item) {
                    EXPECT_EQ(b.lngErr, 0) << b.sErrMsg;
                    continue;
                }
                EXPECT_EQ(b.lngErr, 500000) << b.sErrMsg;
                EXPECT_EQ(b.sErrMsg.rfind(c.item, 0), 0u) << b.sErrMsg;
                const std::vector<std::string> f = ItemFields(b.sErrMsg);
                ASSERT_GE(f.size(), 4u) << b.sErrMsg;
                if (c.slot < 0) {
                    EXPECT_EQ(f[2], c.limit) << b.sErrMsg;
                    continue;
                }
                // The temperatures water's table holds: from its freezing point to its last row, each
                // within the library's rounding band.
                EXPECT_EQ(result, 0);
                ASSERT_EQ(f.size(), 8u) << b.sErrMsg;
                EXPECT_EQ(f[5], std::to_string(c.slot)) << b.sErrMsg;
                EXPECT_NEAR(std::stod(f[2]), 0.0, 0.002) << b.sErrMsg;
                EXPECT_NEAR(std::stod(f[4]), 100.0, 0.01) << b.sErrMsg;
            }
        });
    }
}

// The mass flow condensing a duty (of either sign): the library's side 1 or 2 and the
// pressure within the refrigerant's saturation table, from its lowest row's pressure (R134a at
// -70 C, 7,981.36 Pa) to its last row's; a pressure beyond is named with that range, not answered
// with the library's failure.  Another case reads nothing.
TEST(BalanceCondSide, InputsOutsideTheirDomainsBlockBeforeTheBalance) {
    const fluid_tables::Refrigerant& r134a = fluid_tables::R134a();
    const double lowest = r134a.sat.rows().front()[r134a.sat.column("p_dew")];
    ASSERT_NEAR(lowest, 7981.36, 0.01);
    const double highest = r134a.sat.rows().back()[r134a.sat.column("p_dew")];
    const float atLowest = static_cast<float>(std::ceil(lowest * 1000) / 1000);
    struct Case {
        const char* what;
        int16_t iCase, iSide;
        float P, Q;
        Refusal refusal;
    };
    const Case cases[] = {
        {"1 MPa, 50 kW", 1, 2, 1e6f, 50000, {}},
        {"capacity -1 W", 1, 2, 1e6f, -1, {}},
        {"side 3", 1, 3, 1e6f, 50000, {"W5594", 5, 1, 2}},
        {"side 0", 1, 0, 1e6f, 50000, {"W5594", 5, 1, 2}},
        {"the table's lowest pressure", 1, 2, atLowest, 50000, {}},
        {"below it", 1, 2, static_cast<float>(0.999 * lowest), 50000, {"W5594", 2, lowest, highest}},
        {"pressure 0", 1, 2, 0, 50000, {"W5594", 2, lowest, highest}},
        {"pressure -1 Pa", 1, 2, -1, 50000, {"W5594", 2, lowest, highest}},
        {"pressure 1e9 Pa", 1, 2, 1e9f, 50000, {"W5594", 2, lowest, highest}},
        {"another case", 2, 3, -1, -1, {}},
    };
    WithObject({}, [&](automation::Object& o) {
        int32_t lngErr = 0;
        std::string sErrMsg;
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        int16_t side = 2;
        o.call("SetFluid_CAS", r134a.code, -1e35f, side, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            int16_t iCase = c.iCase, iSide = c.iSide;
            int32_t code = r134a.code;
            float P = c.P, Q = c.Q, M = 0, DH = 0;
            sErrMsg = kEarlier;
            const double m =
                o.call("BalanceCondSide", iCase, code, P, Q, M, iSide, DH, lngErr, sErrMsg).toDouble();
            if (!c.refusal.code) {
                EXPECT_EQ(lngErr, 0) << sErrMsg;
                // The duty over the latent heat it returns with; 0 for another case.
                EXPECT_NEAR(m, c.iCase == 1 ? c.Q / DH : 0.0, 1e-6 * std::fabs(m));
                continue;
            }
            EXPECT_EQ(m, 0);
            ExpectRefusal(lngErr, sErrMsg, c.refusal);
        }
    });
}

TEST(BalanceCondSide, MassFlowFromTheLatentHeat) {
    WithObject([](const Query& q, int) { return q.property == 13 ? 400000.0 : 200000.0; },
               [](automation::Object& o) {
                   int16_t iCase = 1, iSide = 2;
                   int32_t code = 81;
                   float P = 300000, Q = 50000, M = 0, DH = 0;
                   int32_t lngErr = 4;
                   std::string sErrMsg = kEarlier;
                   EXPECT_NEAR(
                       o.call("BalanceCondSide", iCase, code, P, Q, M, iSide, DH, lngErr, sErrMsg).toDouble(),
                       0.25, 1e-7);
                   EXPECT_EQ(DH, 200000.0f);
                   EXPECT_EQ(lngErr, 0);
                   EXPECT_EQ(sErrMsg, kEarlier);
                   // any other case reads nothing and leaves the latent heat alone
                   iCase = 2;
                   EXPECT_EQ(
                       o.call("BalanceCondSide", iCase, code, P, Q, M, iSide, DH, lngErr, sErrMsg).toDouble(),
                       0);
                   EXPECT_EQ(DH, 200000.0f);
               });
    const auto& q = gDouble->queries;
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].property, 13);
    EXPECT_EQ(q[0].X, 1.0f);
    EXPECT_EQ(q[1].property, 12);
    EXPECT_EQ(q[1].X, 0.0f);
    for (const auto& x : q) {
        EXPECT_EQ(x.T, -1e35f);
        EXPECT_EQ(x.P, 300000.0f);
        EXPECT_EQ(x.iSide, 2);
    }
}

TEST(WriteArrayToCSV, CalledByNameWithAndWithoutTheFilter) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("meridel_csv_" + std::to_string(::getpid()) + ".csv");
    auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    WithObject(NoLibraryExpected(), [&](automation::Object& o) {
        std::vector<float> out{-1e35f, 2.5f, 300.0f};
        std::string name = file.string(), filter = "/2/";
        int32_t lngErr = 1;
        std::string sErrMsg = kEarlier;
        o.call("WriteArrayToCSV", out, name, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(read(), "0,1,2,\r\n-1E+35,2.5,300,\r\n");
        o.call("WriteArrayToCSV", out, name, lngErr, sErrMsg, filter);
        EXPECT_EQ(read(), "0,1,2,\r\n-,-,300,\r\n");
        EXPECT_EQ(sErrMsg, kEarlier);
    });
    fs::remove(file);
}

}  // namespace
