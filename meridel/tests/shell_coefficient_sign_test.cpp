// A bundle whose shell-side corrections leave the secondary fluid's coefficient not above 0 (more
// tubes in a baffle window than in the whole bundle turn the baffle-cut factor Jc negative) blocks
// every rating that would use it, with W5611 naming the coefficient, by name: the heat pump's
// condenser, the DX evaporator, the in-tube desuperheater and the two oil heaters.  Where the
// first shell-side coefficient is taken at temperatures the inputs give, it is worked out by hand
// (Bell-Delaware, shell_fixture.h) from the fluid tables and compared with the item's value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/status.h"
#include "hp_fixture.h"
#include "oil_heater_fixture.h"
#include "shell_fixture.h"

namespace {

using namespace hp_test;
using fluid_tables::R134a;
using fluid_tables::R407C;
using meridel::test::BrineTable;
namespace ds = meridel::slots::desup_in;
namespace oin = meridel::slots::oilh_in;

// What a rating by name ended in, with the inputs it was given.
struct Rated {
    int32_t lngErr = -1;
    std::string sErrMsg;
    std::vector<float> sngIN, sngOUT;
};

Rated From(const RatingWindow& w) {
    return {w.lngErr, w.sErrMsg, w.sngIN, w.sngOUT};
}

// The first shell-side coefficient by hand: the Bell-Delaware coefficient of the bundle the inputs
// describe, the fluid at `tBulk` with the viscosity correction (mu / mu wall)^0.14 of the wall at
// `tWall`, both states read from the fluid's table.
shell_test::CoefficientBD HandCoefficient(const std::vector<float>& s, int flowSlot, const char* table,
                                          double tBulk, double tWall) {
    shell_test::Bundle b;
    b.ds = s[in::kShellDiameter];
    b.pitch = s[in::kTubePitch];
    b.layout = s[in::kTubeLayout];
    b.dotl = s[in::kDOTL];
    b.nt = s[in::kTubeCount];
    b.ntw = s[in::kNTW];
    b.nss = s[in::kNSS];
    b.db = s[in::kDBaffle];
    b.dhole = s[in::kDHole];
    b.hw = s[in::kHW];
    b.nb = s[in::kNBaffle];
    b.l1 = s[in::kL1];
    b.l2 = s[in::kL2];
    b.l3 = s[in::kL3];
    b.l4 = s[in::kL4];
    b.l5 = s[in::kL5];
    b.halfLane = double{s[in::kLPassLane]} / 2;  // the heat transfer sees half the pass lane
    b.dBase = s[in::kDEbase];
    b.dTip = s[in::kDEtip];
    b.sextM = s[in::kSextM];
    const BrineTable t(table, 0.0);
    const auto state = [&](double T) {
        return shell_test::State{T, t.at(T, "rho"), t.at(T, "cp"), t.at(T, "k"), t.at(T, "mu")};
    };
    const shell_test::Fluid fluid{0, t.at(tBulk, "T_freeze"), {state(tBulk), state(tWall)}};
    const shell_test::Duty duty{s[flowSlot], &fluid, tBulk, tWall, 1, s[in::kBrinePasses]};
    return shell_test::HandCoefficientBD(b, static_cast<int>(b.layout), duty);
}

// The value the item W5611 names, read from the start of the list.
double NamedCoefficient(const std::string& sErrMsg) {
    const std::size_t first = sErrMsg.find('_'), second = sErrMsg.find('_', first + 1);
    return std::stod(sErrMsg.substr(first + 1, second - first - 1));
}

// A rating whose bundle leaves no shell-side coefficient above 0, and where its first coefficient is
// taken: the fluid's table and the bulk and wall temperatures (none where they come from the
// rating's own iteration).
struct Case {
    const char* what;
    std::function<Rated()> rate;
    int flowSlot;
    const char* table = nullptr;
    double tBulk = 0, tWall = 0;
};

// The heat pump's R134a duty of its tests: water 40 -> 45 C, so that the first pass takes the water
// at 42.5 C, a row of the water table, on both sides of the wall.  The vapour-velocity limit is
// lifted so that one or two tubes reach the shell side.
const HpDuty kHp{&R134a(), 45000, 40, 45, 46, 45, 3, 0, true};

Rated RateHp(const char* method, const Model& m, const HpDuty& d) {
    EvapWindow w;
    SelectHp(w, R134a());
    auto c = HpCheckValues();
    c[hcv::kVapourVelocityMax] = 1000;
    w.Rate(method, HpInputs(m, d), c);
    return From(w);
}
Model Tubes(float n) {
    Model m;
    m.tubeCount = n;
    return m;
}
// Two tubes a pass in eight passes of 3.5 m, at 150 kW: the fixture's window count of 30 tubes
// against a bundle of 16.
Rated RateHpSixteenTubes(const char* method) {
    Model m;
    m.refPasses = 8;
    m.tubeCount = 16;
    m.tubeLength = 3.5f;
    HpDuty d = kHp;
    d.capacity = 150000;
    return RateHp(method, m, d);
}

// The DX evaporator of the evaporator tests (R407C, water 12 -> 7 C): its wall temperature comes
// from the rating's own split of the temperature difference.
Rated RateDx(const char* method, float tubes) {
    const Duty d{&R407C(), 1, kUnset, "Water", 100000, 12, 7, 2, 5, 40, 5, 1};
    EvapWindow w;
    w.Select(d);
    auto c = CheckValues();
    c[cv::kRefVelocityMax] = 10000;
    w.Rate(method, Inputs(Tubes(tubes), d), c);
    return From(w);
}

// The in-tube desuperheater of its tests (R134a cooled from 90 to 50 C, water from 30 to 40 C):
// the water at 35 C, the wall at the mean of both means, 52.5 C.
Rated RateDesup(float tubes) {
    Model m = DesupModel();
    m.tubeCount = tubes;
    EvapWindow w;
    SelectHp(w, R134a());
    w.Rate("MakeDesupRating", DesupInputs(50, m), HpCheckValues());
    return From(w);
}

// The oil heater of its tests, steam condensing at 150 C: the surface rating takes Dowtherm Q at
// the mean of its ends, 60 C, and the wall at the mean of both fluids, 105 C; the effectiveness
// rating's first oil outlet is its own estimate.
Rated RateOilHeater(const char* method, float tubes) {
    using namespace oil_test;
    const bool surface = std::string(method) == "MakeOilHeaterRating";
    auto s = OilInputs(OilDuty{kSteam},
                       surface ? meridel::slots::oilh_bounds::kIn : meridel::slots::oilh_bounds::kInNTU);
    s[in::kTubeCount] = tubes;
    OilWindow w;
    w.Select(kSteam);
    w.Rate(method, s, OilCheckValues());
    return From(w);
}

void ExpectBlocked(const Case& c) {
    SCOPED_TRACE(c.what);
    const Rated r = c.rate();
    ASSERT_EQ(r.lngErr, calc::kBlocking) << r.sErrMsg;
    // The only item: the coefficient, below 0, in the unit of a heat-transfer coefficient (kind 10).
    ASSERT_EQ(r.sErrMsg.rfind("W5611_-", 0), 0u) << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg.substr(r.sErrMsg.find('_', 7)), "_-1E+35_10/") << r.sErrMsg;
    const double named = NamedCoefficient(r.sErrMsg);
    EXPECT_LT(named, 0);
    if (c.table == nullptr) return;
    const shell_test::CoefficientBD hand = HandCoefficient(r.sngIN, c.flowSlot, c.table, c.tBulk, c.tWall);
    // The cause: the window holds more tubes than the bundle.
    EXPECT_LT(hand.jc, 0);
    // The item writes two decimals; between two rows of a table the library's properties stray
    // from the linear interpolation by some 1e-5.
    EXPECT_NEAR(named, hand.alfa, 0.006 + 1e-4 * std::fabs(hand.alfa));
}

TEST(ShellSideCoefficient, HeatPumpBlocksWhereTheBundleLeavesItNotAbove0) {
    for (const char* method : {"MakeCondRatingNEW", "MakeCondRating"}) {
        SCOPED_TRACE(method);
        const Case cases[] = {
            {"1 tube", [=] { return RateHp(method, Tubes(1), kHp); }, hin::kWaterFlow, "Water", 42.5, 42.5},
            {"2 tubes", [=] { return RateHp(method, Tubes(2), kHp); }, hin::kWaterFlow, "Water", 42.5, 42.5},
            {"16 tubes in eight passes", [=] { return RateHpSixteenTubes(method); }, hin::kWaterFlow, "Water",
             42.5, 42.5},
        };
        for (const Case& c : cases) ExpectBlocked(c);
    }
}

TEST(ShellSideCoefficient, EveryRatingOfTheBundleBlocks) {
    const Case cases[] = {
        {"DX, 2 tubes", [] { return RateDx("MakeEvapRatingNEW", 2); }, in::kBrineFlow},
        {"earlier DX, 2 tubes", [] { return RateDx("MakeEvapRating", 2); }, in::kBrineFlow},
        {"in-tube desuperheater, 2 tubes", [] { return RateDesup(2); }, ds::kBrineFlow, "Water", 35, 52.5},
        {"in-tube desuperheater, 16 tubes", [] { return RateDesup(16); }, ds::kBrineFlow, "Water", 35, 52.5},
        {"oil heater, 2 tubes", [] { return RateOilHeater("MakeOilHeaterRating", 2); }, oin::kOilFlow, "DowQ",
         60, 105},
        {"oil heater by effectiveness, 2 tubes", [] { return RateOilHeater("MakeOilHeaterRating_NTU", 2); },
         oin::kOilFlow},
    };
    for (const Case& c : cases) ExpectBlocked(c);
}

}  // namespace
