// A vapour entering hotter than the fluid library's vapour table holds under its pressure, called
// by name at the table's end in the condenser and desuperheater ratings: each blocks with W5021,
// writing the inlet and the hottest vapour held there, before the rating asks the library for the
// vapour, never with the library's invalid-property failure; one step inside the end passes that
// check.  The ends are read from the reference vapour table, and the check values' own largest
// inlet temperature is set above every table, so that the table's end is what the inlet meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/status.h"
#include "cond_model.h"
#include "desup_fixture.h"
#include "fluid_tables.h"
#include "limit_item_support.h"
#include "module_by_name.h"

namespace {

using meridel::test::ItemNumber;
using meridel::test::ItemOf;

constexpr int32_t kBlocked = 500000;
constexpr float kAboveEveryTable = 400;

struct Rated {
    int32_t lngErr;
    std::string sErrMsg;
};

// The vapour inlet's verdict: W5021 with the inlet and a hottest vapour between `low` and `high`,
// or (`beyond` false) no W5021 at all; never the library's failure.
void ExpectInletVerdict(const Rated& r, bool beyond, double inlet, double low, double high) {
    EXPECT_NE(r.lngErr, calc::kPropertyNotHeld) << r.sErrMsg;
    const std::string item = ItemOf(r.sErrMsg, "W5021");
    if (!beyond) {
        EXPECT_EQ(item, "") << r.sErrMsg;
        return;
    }
    EXPECT_EQ(r.lngErr, kBlocked) << r.sErrMsg;
    ASSERT_FALSE(item.empty()) << r.sErrMsg;
    EXPECT_NEAR(ItemNumber(item, 1), inlet, 0.005);
    EXPECT_GE(ItemNumber(item, 2), low - 0.006);
    EXPECT_LE(ItemNumber(item, 2), high + 0.006);
}

class CondenserInlet : public module_test::ModuleByName {
  protected:
    CondenserInlet() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // R134a condensing at 40 C in the 100-tube model, water 30 -> 35 C, with the superheat given.
    Rated Rate(const char* method, float superheat) {
        Select(81, 1);
        Select(1, 2);
        cond_test::Duty d;
        d.superheat = superheat;
        d.find = false;
        const meridel::test::BrineTable water("Water", 0);
        d.flow =
            static_cast<float>(d.capacity / (water.at(32.5, "rho") * water.at(32.5, "cp") * (d.To - d.Ti)));
        std::vector<float> x = cond_test::Inputs(cond_test::ModelOf(100), d);
        std::vector<float> c = cond_test::CheckValues();
        c[cond_test::cv::kInletTMax] = kAboveEveryTable;
        std::vector<float> out(folquin::tCondRatingSlots::out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        sErrMsg.clear();
        o.call(method, x, c, out, lngErr, sErrMsg);
        return {lngErr, sErrMsg};
    }
};

TEST_F(CondenserInlet, VapourBeyondTheVapourTableBlocksWithTheHottestVapourHeld) {
    const auto& f = fluid_tables::R134a();
    constexpr float dew = 40;
    const auto [low, high] = f.hottestVapourAround(f.pDew(dew));
    ASSERT_GT(low, dew + 100);
    for (const char* method : {"MakeRatingNEW", "MakeRating"}) {
        SCOPED_TRACE(method);
        const float beyond = static_cast<float>(high) - dew + 0.01f;
        ExpectInletVerdict(Rate(method, beyond), true, dew + beyond, low, high);
        const float inside = static_cast<float>(low) - dew - 0.01f;
        ExpectInletVerdict(Rate(method, inside), false, dew + inside, low, high);
    }
}

// The R134a desuperheater of desup_fixture.h on an isobar of the vapour table, whose hottest row
// is the end: the gas entering a written step beyond it, and a step inside.
TEST(DesuperheaterInlet, VapourBeyondTheVapourTableBlocksWithTheHottestVapourHeld) {
    using namespace desup_test;
    const GasIsobar gas("R134a", kR134a.p);
    const auto& f = fluid_tables::R134a();
    const auto [low, high] = f.hottestVapourAround(gas.p() * 1.0000001);
    // On the isobar itself the end is that isobar's hottest row, one of the two.
    const fluid_tables::Table vap(fluid_tables::kTables + "refrigerants/R134a.vap.csv");
    double end = 0;
    for (const auto& row : vap.rows())
        if (row[vap.column("p")] == gas.p()) end = std::max(end, row[vap.column("T")]);
    ASSERT_TRUE(end == low || end == high);
    for (const char* method : {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"})
        for (const double inlet : {end + 0.01, end - 0.01}) {
            SCOPED_TRACE(std::string(method) + " at " + std::to_string(inlet));
            DesupWindow w;
            w.Select(kR134a);
            std::vector<float> in = Inputs(Model{}, kR134a, gas);
            in[I::kRefInletT] = static_cast<float>(inlet);
            std::vector<float> cv = CheckValues();
            cv[CV::kRefInletTMax] = kAboveEveryTable;
            w.Rate(method, in, cv);
            ExpectInletVerdict({w.lngErr, w.sErrMsg}, inlet > end, inlet, end, end);
        }
}

}  // namespace
