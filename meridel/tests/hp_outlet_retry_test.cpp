// Heat-pump condenser models of the recorded table rated at other water flows (0.68 to 1.80 times
// their own).  At these flows the water's outlet iteration, started from a first pass sized at the
// required capacity that the flow does not carry, did not settle and the model blocked with W5555
// between flows that rate; it is made again from that pass made again at the capacity its balance
// carries, and rates.  Model m3, whose iteration settles at every flow from 1.48 to 1.80, rates
// there still.  The water carries the capacity rated from its inlet to the outlet written, by the
// water table.
//
// Further models rated by name over a range of their secondary fluid's flow.  At some
// flows between flows that rate, the water's outlet iteration ended without settling (W5555): after
// its first pass was made again it still kept interpolating towards a bracket whose residual no
// longer belonged to its passes, or it closed on an outlet at which the model's capacity jumps (the
// dry zone's own iteration settles on one side or the other of its tolerance).  Every flow of each
// range rates, the capacity rises with the flow, and the secondary fluid carries the capacity from
// its inlet to the outlet written, by the fluid's table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brine_table.h"
#include "hp_fixture.h"
#include "rated_cases.h"

namespace {

using namespace hp_test;

// A case of a fixture rated at `percent` of its secondary fluid's flow rates without a block item,
// and in its first block, at the entered dew temperature, where the fluid's outlet is the
// iteration's, the fluid carries the capacity rated, Q, from its inlet to the outlet written:
// Q = V * rho * cp * (Tout - Tin), rho and cp at the mean by `property`, within `share` of Q.
template <class Property>
void RatesWithItsBalance(const json_cases::Value& c, int percent, Property property, double share,
                         double& Q) {
    std::vector<float> sngIN = c["sngIN"].floats();
    sngIN[hin::kWaterFlow] = static_cast<float>(double{sngIN[hin::kWaterFlow]} * percent / 100);
    const rated_cases::Rated r = rated_cases::RateCase(c["method"].text.c_str(), c, sngIN);
    ASSERT_EQ(r.lngErr, 0) << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg.find("W55"), std::string::npos) << r.sErrMsg;
    const double Tin = sngIN[hin::kWaterInletT];
    const double Tout = r.out[hout::kWaterOutletT];
    Q = r.out[hout::kCalculatedQ];
    const double Tm = (Tin + Tout) / 2;
    EXPECT_NEAR(sngIN[hin::kWaterFlow] * property(Tm, "rho") * property(Tm, "cp") * (Tout - Tin), Q,
                share * Q);
}

// The water's balance against the table at its mean: the outlet tolerance (0.01 K) twice over the
// smallest span of these cases (some 4 K) and the table's interpolation.
constexpr double kWaterShare = 0.006;

struct Case {
    const char* model;
    std::vector<int> percents;  // of the model's water flow
};

const Case kCases[] = {
    {"f2", {132, 156, 180}}, {"m9", {152, 170}},
    {"f4", {144, 164}},      {"f26", {142, 158}},
    {"m31", {78, 140}},      {"m21", {68, 70}},
    {"m25", {106}},          {"m29", {106}},
    {"m17", {142, 146}},     {"m3", {148, 150, 152, 160, 170, 180}},
};

TEST(HpRatingOutletRetry, ModelsRateAtFlowsWhereTheIterationDidNotSettle) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-rated-models.json");
    const meridel::test::BrineTable water("Water", 0);
    for (const Case& k : kCases) {
        for (const std::string& name : {std::string(k.model), std::string(k.model) + "-earlier"}) {
            const json_cases::Value& c = root["cases"][name];
            for (const int percent : k.percents) {
                SCOPED_TRACE(name + " at " + std::to_string(percent) + " %");
                double Q = 0;
                RatesWithItsBalance(
                    c, percent, [&](double T, const char* y) { return water.at(T, y); }, kWaterShare, Q);
            }
        }
    }
}

// The balance against the table at the fluid's mean: half the outlet tolerance (0.01 K) over the
// smallest span of these cases (some 0.9 K) and the table's interpolation.
constexpr double kFluidShare = 0.006;

struct ScanCase {
    const char* name;
    const char* table;     // the secondary fluid's table
    double concentration;  // mass fraction as the table lists it
    int from, to;          // % of the case's own flow, in steps of 10
};

// The ranges hold the flows that ended unsettled and their rated neighbours; outside them the
// models' capacity falls where the dry zone changes its state, or a flow blocks for a cause of its
// own (a dry zone as long as the tubes, W5530).
const ScanCase kScanCases[] = {
    {"ys273-r513a-sea-water", "MITSW", 0.035, 70, 100}, {"selbar3-320-r449a-cacl2", "MCA", 0.218, 60, 180},
    {"selbar3-420-r449a-cacl2", "MCA", 0.218, 60, 180}, {"selbar2-200-water", "Water", 0, 80, 130},
    {"glavion130-r513a-meg", "MEG", 0, 60, 180},        {"glavion90-ethanol", "MEA", 0.318, 70, 180},
};

// A property of the case's fluid at T.
double Property(const ScanCase& k, double T, const char* y) {
    return meridel::test::PropertyBetween(k.table, k.concentration, T, y);
}

TEST(HpRatingFlowScan, EveryFlowBetweenRatedOnesRatesWithItsBalance) {
    const auto root = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + "hp-cond-flow-scans.json");
    for (const ScanCase& k : kScanCases) {
        const json_cases::Value& c = root["cases"][k.name];
        double previous = 0;
        for (int percent = k.from; percent <= k.to; percent += 10) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(percent) + " %");
            double Q = 0;
            RatesWithItsBalance(
                c, percent, [&](double T, const char* y) { return Property(k, T, y); }, kFluidShare, Q);
            EXPECT_GT(Q, previous);
            previous = Q;
        }
    }
}

}  // namespace
