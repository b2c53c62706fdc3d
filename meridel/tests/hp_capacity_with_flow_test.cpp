// Heat-pump condensers rated by name over a range of their water flow, as the evaporator window
// rates them in its heat-pump mode: every flow between flows that rate rates too, the capacity
// rises with the flow, and the water and the refrigerant carry the capacity rated by their tables.
// The dry zone's end is found to its balance, so the capacity follows the flow without the jumps
// by which the dew-temperature search or the outlet iteration ended unsettled, or settled on a
// balance with the dry zone switched off between flows that keep it.
//
// Beside them, DX evaporator models whose outlet iteration settles next to the secondary fluid's
// inlet, at a duty near zero: the earlier rating blocks there as the current one does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hp_fixture.h"
#include "meridel/evap_rating_slots.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;
using fluid_tables::R134a;

const char* const kHpMethods[] = {"MakeCondRatingNEW", "MakeCondRating"};

// R134a at 45 kW warming water from 40 to 45 C, the vapour entering 45 K above the dew
// temperature the search starts from, 48 C, with capacity and water flow scaled together to
// `percent`, as the window scales them with the capacity asked for.
HpDuty Scaled(int percent) {
    HpDuty d{&R134a(), 45000, 40, 45, 48, 45, 3, 1, true};
    d.capacity = d.capacity * static_cast<float>(percent) / 100;
    return d;
}

// A heat-pump duty rated by `method` on a fresh window.
void RateDuty(EvapWindow& w, const char* method, const HpDuty& d) {
    SelectHp(w, R134a());
    w.Rate(method, HpInputs(Model{}, d), HpCheckValues());
}

// The base duty scaled from 0.66 to 1.02 times in steps of 0.02 (above them the dew temperature
// found lies more than 2 K above the water's outlet, and no dry zone is left).  The flows 0.76 and 0.92 ended
// with W5554 while their neighbours rated.
TEST(HpRatingCapacityWithFlow, TheSearchRatesEveryFlowAndTheCapacityRises) {
    for (const char* method : kHpMethods) {
        double previous = 0;
        for (int percent = 66; percent <= 102; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const HpDuty d = Scaled(percent);
            EvapWindow w;
            RateDuty(w, method, d);
            ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
            const auto& o = w.sngOUT;
            const double Q = o[hout::Final(hout::kCalculatedQ)];
            // The search meets the capacity asked for within twice its tolerance (0.3 %), where it
            // may end at its last cycle, and the water carries that capacity from 40 to 45 C by its
            // table at the flow the window works out.
            EXPECT_NEAR(Q, d.capacity, 0.006 * d.capacity);
            EXPECT_NEAR(WaterDuty(w.sngIN[hin::kWaterFlow], d.Tin, o[hout::Final(hout::kWaterOutletT)]), Q,
                        0.005 * Q);
            // The refrigerant's m (h_in - h_out) by the R134a tables, at the dew temperature found.
            EXPECT_NEAR(
                RefrigerantDuty(R134a(), o[hout::Final(hout::kRefMassFlow)], o[hout::Final(hout::kTdew)],
                                d.superheat, o[hout::Final(hout::kTbubOutlet)], d.subcooling),
                Q, 0.01 * Q);
            EXPECT_GT(o[hout::Final(hout::kDesupLength)], 0.0f);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

// The same base from 0.54 to 0.66 times, where the dew temperature found lies a few tenths of a
// kelvin above the water's outlet.  The capacity at a given dew temperature rises smoothly through
// the capacity asked for, but the search's estimates approached it from one side only, each a
// little closer, and its cycles ran out beyond twice the tolerance (W5554) at 0.56 to 0.64 while
// 0.66 rated.  From 0.56 on every flow rates at the capacity asked for within the tolerance (twice
// it where W0544 says the last cycle stands), the water carrying it by its table, and the dew
// temperature found rises with the flow: each lies between its neighbours'.  At 0.54 the capacity
// asked for lies below what the exchanger gives with the dew at the water's outlet: the search
// reaches a dew temperature below it and blocks there (W5503), no longer W5554.
TEST(HpRatingCapacityWithFlow, TheSearchReachesTheCapacityWhereItApproachesFromOneSide) {
    const double tolerance = HpCheckValues()[hcv::kCapacityTolerance] / 100;
    for (const char* method : kHpMethods) {
        double previousDew = 0;
        for (int percent = 54; percent <= 66; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const HpDuty d = Scaled(percent);
            EvapWindow w;
            RateDuty(w, method, d);
            if (percent == 54) {
                EXPECT_EQ(w.lngErr, 500000);
                EXPECT_EQ(w.sErrMsg.rfind("W5503_-0.05_", 0), 0u) << w.sErrMsg;
                continue;
            }
            ASSERT_EQ(w.lngErr, 0) << w.sErrMsg;
            EXPECT_EQ(w.sErrMsg.find("W55"), std::string::npos) << w.sErrMsg;
            const auto& o = w.sngOUT;
            const double Q = o[hout::Final(hout::kCalculatedQ)];
            const bool lastCycleStands = w.sErrMsg.find("W0544") != std::string::npos;
            EXPECT_NEAR(Q, d.capacity, (lastCycleStands ? 2 : 1) * tolerance * d.capacity);
            EXPECT_NEAR(WaterDuty(w.sngIN[hin::kWaterFlow], d.Tin, o[hout::Final(hout::kWaterOutletT)]), Q,
                        0.005 * Q);
            // The dew temperature above the water's outlet, and above the neighbour's below.
            const double dew = o[hout::Final(hout::kTdew)];
            EXPECT_GT(dew, d.Tout);
            EXPECT_GT(dew, previousDew);
            previousDew = dew;
        }
    }
}

// meridel/tests/fixtures/hp-cond-outlet-below-inlet.json at its given dew temperature, 1.04 to
// 1.46 times its water flow: the water's outlet has two balances, one with the dry zone (the
// water leaving within 2 K of the dew temperature) and one without it, some 2 K lower and 17 %
// less capacity.  The outlet iteration and its retry by halving settle on the one their passes
// led to, with the dry zone, at every flow: the capacity rises with the flow, and the water
// carries it from its inlet to the outlet written, V rho cp (t2 - t1) by the water table.  The
// flows 1.04 to 1.14 blocked (W5530, W5531, W5551 at an estimate of the iteration), and 1.18,
// 1.20, 1.26, 1.36, 1.38, 1.44 and 1.46 rated the balance without the dry zone.
TEST(HpRatingOutlet, GivenDewKeepsTheBalanceWithTheDryZone) {
    const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-outlet-below-inlet.json");
    const std::vector<float> base = c["sngIN"].floats();
    for (const char* method : kHpMethods) {
        double previous = 0;
        for (int percent = 104; percent <= 146; percent += 2) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const std::vector<float> in = AtWaterFlowPercent(base, percent);
            const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
            ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
            const double Q = r.out[hout::kCalculatedQ], Tout = r.out[hout::kWaterOutletT];
            EXPECT_GT(r.out[hout::kDesupLength], 0.0f);
            EXPECT_LT(in[hin::kTdewCond] - Tout, 2.0);
            EXPECT_NEAR(WaterDuty(in[hin::kWaterFlow], in[hin::kWaterInletT], Tout), Q, 0.01 * Q);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

namespace eout = meridel::slots::evap_out;

struct NearZeroDuty {
    const char* model;
    int flowPercent;    // of the model's secondary-fluid flow
    bool withCapacity;  // the capacity scaled with the flow, as the window does
    const char* block;  // the list both ratings block with
};

constexpr const char* kUnsettled = "W5537_-1E+35_-1E+35_18/";
constexpr const char* kNoBalance = "W5616_-1E+35_-1E+35_18/";

// Flows at which the outlet iteration crept towards the secondary fluid's inlet and took a state
// next to it as settled: a few kW or less of some 30 to 290 kW asked for, the residual within its
// 0.05 K only because the outlet's whole span had shrunk to some 0.1 K or less (the balance carried
// 40 to 75 % of the duty at the assumed outlet).  The current rating then blocked with W0577 and
// W5545 on the velocity of that state; the earlier one returned the near-zero duty as a rating
// (M18 at 1.68 times its flow: 2,978.6 W, 1.64 times rating 215,770 W).  No state there is carried
// by its balance: both ratings block, with no duty.  Where every pass kept one residual sign, the
// outlet's whole range is rated at steps: some keep that sign over it (W5616, no outlet balances),
// the others meet a sign change that the halving closes on as on a jump (W5537).
const NearZeroDuty kNearZeroDuties[] = {
    {"M00", 122, false, kUnsettled}, {"M00", 132, false, kNoBalance}, {"M01", 94, false, kUnsettled},
    {"M01", 110, false, kNoBalance}, {"M01", 106, true, kNoBalance},  {"M01", 110, true, kNoBalance},
    {"M18", 90, false, kUnsettled},  {"M18", 102, false, kUnsettled}, {"M18", 120, false, kUnsettled},
    {"M18", 168, false, kNoBalance}, {"M18", 66, true, kUnsettled},   {"M18", 104, true, kUnsettled},
    {"M18", 132, true, kUnsettled},
};

TEST(DxRatingNearZeroDuty, BothRatingsBlockAnOutletNextToTheInlet) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "dx-outlet-next-to-inlet.json");
    for (const NearZeroDuty& k : kNearZeroDuties) {
        const json_cases::Value& c = root["cases"][k.model];
        std::vector<float> in = c["sngIN"].floats();
        in[14] = static_cast<float>(double{in[14]} * k.flowPercent / 100);
        if (k.withCapacity) in[11] = static_cast<float>(double{in[11]} * k.flowPercent / 100);
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
            SCOPED_TRACE(std::string(k.model) + " " + method + " at " + std::to_string(k.flowPercent) + " %" +
                         (k.withCapacity ? " with the capacity" : ""));
            const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
            EXPECT_EQ(r.lngErr, 500000);
            EXPECT_EQ(r.sErrMsg, k.block);
            EXPECT_EQ(r.out[eout::kCalculatedQ], -1e35f);
        }
    }
}

}  // namespace

namespace {

// meridel/tests/fixtures/hp-cond-search-meets-water-outlet.json with its capacity and water flow
// 1.56 and 1.58 times its own: the dew-temperature search's bracket interpolation kept proposing
// the dew temperature it had just rated (its residual hardly changes on that side) until the cycles
// ran out (W5554); it halves the bracket of its latest guesses on either side instead, and rates
// near the capacity asked for.
TEST(HpRatingSearch, AGuessAlreadyRatedHalvesTheBracket) {
    const auto c =
        json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-search-meets-water-outlet.json");
    const std::vector<float> base = c["sngIN"].floats();
    for (const int percent : {156, 158}) {
        std::vector<float> in = base;
        in[hin::kWaterFlow] = static_cast<float>(double{base[hin::kWaterFlow]} * percent / 100);
        in[hin::kCapacity] = static_cast<float>(double{base[hin::kCapacity]} * percent / 100);
        for (const char* method : kHpMethods) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(percent) + " %");
            const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
            ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
            EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
            // The capacity found within 1 % of the one asked for.
            EXPECT_NEAR(r.out[hout::Final(hout::kCalculatedQ)], in[hin::kCapacity],
                        0.01 * in[hin::kCapacity]);
        }
    }
}

// meridel/tests/fixtures/hp-search-halving-bracket.json: capacity and water flow scaled together
// around the flows at which the search's cycles ran out.  Inside the bracket the halving works in,
// the capacity does not rise with the dew temperature everywhere: a half-way guess farther from the
// capacity asked for than the bracket's end on its side left the best bracket as it was, and the
// halving rated that guess again to its last cycle (W5554).  The halving narrows the bracket its
// latest cycles leave, and every flow rates within twice the search's tolerance (0.5 %).
TEST(HpRatingSearch, TheHalvingNarrowsTheBracketOfItsLatestCycles) {
    const auto file = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-search-halving-bracket.json");
    const struct {
        const char* name;
        int first, last;  // percent of the case's flow and capacity
    } scans[] = {{"R1233zdE-glycol", 122, 130}, {"R1233zdE-water", 136, 144}};
    for (const auto& scan : scans) {
        const json_cases::Value& c = file["cases"][scan.name];
        const std::vector<float> base = c["sngIN"].floats();
        for (int percent = scan.first; percent <= scan.last; percent += 2) {
            std::vector<float> in = base;
            in[hin::kWaterFlow] = static_cast<float>(double{base[hin::kWaterFlow]} * percent / 100);
            in[hin::kCapacity] = static_cast<float>(double{base[hin::kCapacity]} * percent / 100);
            for (const char* method : kHpMethods) {
                SCOPED_TRACE(std::string(scan.name) + " " + method + " at " + std::to_string(percent) + " %");
                const rated_cases::Rated r = rated_cases::RateCase(method, c, in);
                ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
                EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
                EXPECT_NEAR(r.out[hout::Final(hout::kCalculatedQ)], in[hin::kCapacity],
                            0.01 * in[hin::kCapacity]);
            }
        }
    }
}

}  // namespace
