#include "input_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "basic/tests/error_of.h"

namespace {

using basic::test::errorOf;
using meridel::CheckCondInputData;
using meridel::CheckDesuperheaterData;
using meridel::CheckEvapInputData;
using meridel::CheckFloodInputData;
using meridel::CheckMeanTemperatureLimit;
using meridel::CheckSatTemperatureLimits;
using meridel::CheckUpperLimit;

// What a caller holds before a check: a warning already in the list.
const std::string kEarlier = "W0032_1_2_18/";

// Outcome of a check: lngErr and the list it leaves.
struct Outcome {
    int32_t lngErr;
    std::string sErrMsg;
};
const Outcome kPasses{0, kEarlier};
Outcome Blocks(const std::string& item) {
    return {500000, item};
}

template <class F>
Outcome RunCheck(F check) {
    Outcome o{0, kEarlier};
    check(o.lngErr, o.sErrMsg);
    return o;
}

void ExpectOutcome(const Outcome& got, const Outcome& expected, const std::string& name) {
    EXPECT_EQ(got.lngErr, expected.lngErr) << name;
    EXPECT_EQ(got.sErrMsg, expected.sErrMsg) << name;
}

// The check, run on a list holding an earlier item, answers as expected.
template <class F>
void ExpectCheck(const Outcome& expected, const std::string& name, F check) {
    ExpectOutcome(RunCheck(check), expected, name);
}

// Check values: 8 superheat factor, 10/11 dew window, 12 smallest approach, 13 highest condenser
// inlet temperature.
std::vector<float> CheckValues() {
    std::vector<float> cv(26, 0.0f);
    cv[8] = 0.5f;
    cv[10] = -30.0f;
    cv[11] = 15.0f;
    cv[12] = 3.0f;
    cv[13] = 100.0f;
    return cv;
}

// A change of a check's base point, and what the check answers on the changed point.
template <class Point>
struct PointCase {
    const char* name;
    std::function<void(Point&)> change;
    Outcome expected;
    Point point() const {
        Point p;
        change(p);
        return p;
    }
};

struct EvapPoint {
    double Ti = 12, Tu = 7, Tdew = 2, superheating = 5, liquid = 40;
    bool counterCurrent = true;
};

TEST(CheckEvapInputData, EachLimit) {
    const PointCase<EvapPoint> cases[] = {
        // the base point has its superheat exactly on the limit 0.5 x (Ti - Tdew) = 5
        {"inside every limit", [](EvapPoint&) {}, kPasses},
        {"dew at the lowest", [](EvapPoint& p) { p.Tdew = -30; }, kPasses},
        {"dew below by less than a 32-bit step", [](EvapPoint& p) { p.Tdew = -30.0000001; }, kPasses},
        {"dew below", [](EvapPoint& p) { p.Tdew = -30.01; }, Blocks("W5560_-30.01_-30.00_1/")},
        {"dew at the highest", [](EvapPoint& p) { p.Ti = 30, p.Tu = 20, p.Tdew = 15; }, kPasses},
        {"dew above", [](EvapPoint& p) { p.Ti = 30, p.Tu = 20, p.Tdew = 15.01; },
         Blocks("W5561_15.01_15.00_1/")},
        {"brine not cooled", [](EvapPoint& p) { p.Ti = 7; }, Blocks("W5563_7_7_1/")},
        {"liquid 5 K above dew", [](EvapPoint& p) { p.liquid = 7; }, kPasses},
        {"liquid too cold", [](EvapPoint& p) { p.liquid = 6.99; }, Blocks("W5564_4.99_5.00_0/")},
        {"approach at the limit", [](EvapPoint& p) { p.Tu = 5; }, kPasses},
        {"approach too small", [](EvapPoint& p) { p.Tu = 4.99; }, Blocks("W5566_2.99_3.00_0/")},
        // the limit is 0.5 x (Tu - Tdew) = 2.5 in co-current flow
        {"superheat above", [](EvapPoint& p) { p.superheating = 5.01; }, Blocks("W5565_5.01_5.00_0/")},
        {"same superheat in co-current flow", [](EvapPoint& p) { p.counterCurrent = false; },
         Blocks("W5565_5_2.50_0/")},
        {"first failing test wins", [](EvapPoint& p) { p.Tdew = -31, p.Ti = 7; },
         Blocks("W5560_-31_-30.00_1/")},
    };
    const auto cv = CheckValues();
    for (const auto& c : cases) {
        const auto p = c.point();
        ExpectCheck(c.expected, c.name, [&](int32_t& e, std::string& m) {
            CheckEvapInputData(p.Ti, p.Tu, p.Tdew, p.superheating, p.liquid, cv, p.counterCurrent, e, m);
        });
    }
}

// With a superheat factor of 1 the limit is the whole difference between the secondary fluid at
// the vapour outlet end and the dew temperature: a superheat reaching it leaves that end no
// temperature difference and blocks as well (Ti - Tdew = 10 counter-current, Tu - Tdew = 5
// co-current); below it the checks pass.
TEST(CheckEvapInputData, SuperheatReachingTheOutletEndDifference) {
    struct Case {
        const char* name;
        double superheating;
        bool counterCurrent;
        float factor;
        Outcome expected;
    };
    const Case cases[] = {
        {"just below, counter-current", 9.99, true, 1.0f, kPasses},
        {"equal, counter-current", 10, true, 1.0f, Blocks("W5580_10_10_0/")},
        {"above, counter-current", 10.01, true, 1.0f, Blocks("W5565_10.01_10.00_0/")},
        {"equal, co-current", 5, false, 1.0f, Blocks("W5580_5_5_0/")},
        {"just below, co-current", 4.99, false, 1.0f, kPasses},
        // a factor above 1 lets a superheat beyond the difference past W5565
        {"beyond the difference within the factor", 11, true, 1.2f, Blocks("W5580_11_10_0/")},
    };
    for (const auto& c : cases) {
        std::vector<float> cv = CheckValues();
        cv[8] = c.factor;
        ExpectCheck(c.expected, c.name, [&](int32_t& e, std::string& m) {
            CheckEvapInputData(12, 7, 2, c.superheating, 40, cv, c.counterCurrent, e, m);
        });
    }
}

TEST(CheckEvapInputData, ShortCheckValueArrayIsRaised) {
    const std::vector<float> cv(10, 0.0f);
    int32_t lngErr = 0;
    std::string sErrMsg;
    EXPECT_EQ(errorOf([&] { CheckEvapInputData(12, 7, 2, 5, 40, cv, true, lngErr, sErrMsg); }), 9);
}

TEST(CheckSatTemperatureLimits, Window) {
    struct Case {
        double Tdew;
        Outcome expected;
    };
    const Case cases[] = {
        {-30, kPasses},
        {-30.01, Blocks("W5560_-30.01_-30.00_1/")},
        {15, kPasses},
        {15.01, Blocks("W5561_15.01_15.00_1/")},
    };
    for (const auto& c : cases)
        ExpectCheck(c.expected, std::to_string(c.Tdew), [&](int32_t& e, std::string& m) {
            CheckSatTemperatureLimits(c.Tdew, -30.0f, 15.0f, e, m);
        });
}

TEST(CheckFloodInputData, EachLimit) {
    struct Case {
        const char* name;
        double Ti, Tu, Tdew, liquid;
        Outcome expected;
    };
    const Case cases[] = {
        {"inside every limit", 12, 7, 2, 40, kPasses},
        {"dew below", 12, 7, -30.01, 40, Blocks("W5560_-30.01_-30.00_1/")},
        {"dew above", 30, 20, 15.01, 40, Blocks("W5561_15.01_15.00_1/")},
        {"brine not cooled", 7, 7, 2, 40, Blocks("W5563_7_7_1/")},
        {"liquid 5 K above dew", 12, 7, 2, 7, kPasses},
        {"liquid too cold", 12, 7, 2, 6.99, Blocks("W5564_4.99_5.00_0/")},
        {"approach at the limit", 12, 5, 2, 40, kPasses},
        {"approach too small", 12, 4.99, 2, 40, Blocks("W5566_2.99_3.00_0/")},
    };
    const auto cv = CheckValues();
    for (const auto& c : cases)
        ExpectCheck(c.expected, c.name, [&](int32_t& e, std::string& m) {
            CheckFloodInputData(c.Ti, c.Tu, c.Tdew, c.liquid, cv, e, m);
        });
}

TEST(CheckUpperLimit, ValueAboveLimitBlocks) {
    struct Case {
        float value, limit;
        Outcome expected;
    };
    const Case cases[] = {
        {0.02f, 0.02f, kPasses},
        {0.0201f, 0.02f, Blocks("W5550_0.0201_0.02_40/")},
        // 38.2 m³/h and one bit of a Single above it: one flow in m³/h as the program converts it
        {std::nextafter(38.2f / 3600, 1.0f), 38.2f / 3600, kPasses},
        // 38.20004 m³/h against 38.2: a millionth above, shown apart
        {38.20004f / 3600, 38.2f / 3600, Blocks("W5550_0.01061112_0.01061111_40/")},
    };
    for (const auto& c : cases)
        ExpectCheck(c.expected, std::to_string(c.value),
                    [&](int32_t& e, std::string& m) { CheckUpperLimit(c.value, c.limit, e, m); });
}

TEST(CheckDesuperheaterData, OutletAboveDew) {
    struct Case {
        double Tdew, Tout;
        Outcome expected;
    };
    const Case cases[] = {
        {40, 45, kPasses},
        {40, 44.99, Blocks("W5540_4.99_5.00_0/")},
    };
    for (const auto& c : cases) {
        Outcome o{123, kEarlier};  // lngErr is cleared on entry
        CheckDesuperheaterData(c.Tdew, c.Tout, o.lngErr, o.sErrMsg);
        ExpectOutcome(o, c.expected, std::to_string(c.Tout));
    }
}

struct CondPoint {
    double Ti = 25, Tu = 30, Tdew = 40, Tb = 39.5, superheating = 20;
    bool counterCurrent = true;
};

TEST(CheckCondInputData, EachLimit) {
    auto cv = CheckValues();
    cv[10] = 20.0f;
    cv[11] = 60.0f;
    cv[12] = 2.0f;
    const PointCase<CondPoint> cases[] = {
        {"inside every limit", [](CondPoint&) {}, kPasses},
        {"dew at the lowest", [](CondPoint& p) { p.Ti = 10, p.Tu = 15, p.Tdew = 20, p.Tb = 19.5; }, kPasses},
        {"dew below", [](CondPoint& p) { p.Ti = 10, p.Tu = 15, p.Tdew = 19.99, p.Tb = 19.5; },
         Blocks("W5015_19.99_20.00_1/")},
        {"dew at the highest", [](CondPoint& p) { p.Tdew = 60; }, kPasses},
        {"dew above", [](CondPoint& p) { p.Tdew = 60.01; }, Blocks("W5016_60.01_60.00_1/")},
        {"inlet at the highest", [](CondPoint& p) { p.superheating = 60; }, kPasses},
        {"inlet above", [](CondPoint& p) { p.superheating = 60.01; }, Blocks("W5021_100.01_100.00_1/")},
        {"water not warmed", [](CondPoint& p) { p.Tu = 25; }, Blocks("W5008_25_25_1/")},
        // counter-current: the approach tested and reported is dew - outlet
        {"approach to dew at the limit", [](CondPoint& p) { p.Tu = 38; }, kPasses},
        {"approach to dew too small", [](CondPoint& p) { p.Tu = 38.01; }, Blocks("W5011_1.99_2.00_0/")},
        // co-current: bubble - outlet
        {"approach to bubble at the limit", [](CondPoint& p) { p.Tu = 37.5, p.counterCurrent = false; },
         kPasses},
        {"approach to bubble too small", [](CondPoint& p) { p.Tu = 37.51, p.counterCurrent = false; },
         Blocks("W5570_1.99_2.00_0/")},
    };
    for (const auto& c : cases) {
        const auto p = c.point();
        ExpectCheck(c.expected, c.name, [&](int32_t& e, std::string& m) {
            CheckCondInputData(p.Ti, p.Tu, p.Tdew, p.Tb, p.superheating, cv, p.counterCurrent, e, m);
        });
    }
}

TEST(CheckMeanTemperatureLimit, MeanBelowLimitBlocks) {
    struct Case {
        double first, second;
        Outcome expected;
    };
    const Case cases[] = {
        {-2, -4, kPasses},
        {-2, -4.02, Blocks("W5576_-3.01_-3.00_1/")},
    };
    for (const auto& c : cases)
        ExpectCheck(c.expected, std::to_string(c.second), [&](int32_t& e, std::string& m) {
            CheckMeanTemperatureLimit(c.first, c.second, -3.0f, e, m);
        });
}

// Every limit the windows also test, hit at its equality as the module meets it: the value a few
// last bits or a third of the shown step off the limit (another bubble temperature, a product of
// floats).  A value its item would show equal to the limit passes, as the window lets it pass;
// the next value shown apart blocks, with an item whose two values differ.  Check values as in
// CheckValues(): dew window -30 .. 15, approach 3, superheat factor 0.5, condenser inlet 100; the
// condenser's own as in CheckCondInputData.EachLimit: dew window 20 .. 60, approach 2.
TEST(InputChecks, ValuesShownEqualToTheirLimitsPass) {
    using Check = std::function<void(int32_t&, std::string&)>;
    struct Case {
        const char* name;
        Check check;
        Outcome expected;
    };
    const auto ev = CheckValues();
    auto cond = CheckValues();
    cond[10] = 20.0f;
    cond[11] = 60.0f;
    cond[12] = 2.0f;
    // DX: Ti 12, Tu, Tdew, superheat, liquid, counter-current.
    auto dx = [&](double Tu, double Tdew, double superheat, double liquid) -> Check {
        return [=](int32_t& e, std::string& m) {
            CheckEvapInputData(12, Tu, Tdew, superheat, liquid, ev, true, e, m);
        };
    };
    // Heat-pump condenser: Ti 10, Tu, Tdew, Tb, superheat.
    auto hp = [&](double Tu, double Tdew, double Tb, double superheat, bool counterCurrent) -> Check {
        return [=](int32_t& e, std::string& m) {
            CheckCondInputData(10, Tu, Tdew, Tb, superheat, cond, counterCurrent, e, m);
        };
    };
    const Case cases[] = {
        {"W5560 dew 0.004 below the lowest", dx(7, -30.004, 5, 40), kPasses},
        {"W5560 dew 0.006 below the lowest", dx(7, -30.006, 5, 40), Blocks("W5560_-30.006_-30.00_1/")},
        {"W5561 dew 0.004 above the highest",
         [&](int32_t& e, std::string& m) { CheckEvapInputData(30, 20, 15.004, 5, 40, ev, true, e, m); },
         kPasses},
        {"W5561 dew 0.006 above the highest",
         [&](int32_t& e, std::string& m) { CheckEvapInputData(30, 20, 15.006, 5, 40, ev, true, e, m); },
         Blocks("W5561_15.006_15.00_1/")},
        {"W5564 liquid 4.996 above the dew", dx(7, 2, 5, 6.996), kPasses},
        {"W5564 liquid 4.994 above the dew", dx(7, 2, 5, 6.994), Blocks("W5564_4.994_5.00_0/")},
        // dew -18.3 and outlet -15.3 as the window's floats: their difference 2.9999990 in 32 bits
        {"W5566 approach of two floats a step below 3", dx(-15.3f, -18.3f, 1, 40), kPasses},
        {"W5566 approach 2.996", dx(4.996, 2, 1, 40), kPasses},
        {"W5566 approach 2.994", dx(4.994, 2, 1, 40), Blocks("W5566_2.994_3.00_0/")},
        // limit 0.5 x (12 - 2) = 5
        {"W5565 superheat 5.004", dx(7, 2, 5.004, 40), kPasses},
        {"W5565 superheat 5.006", dx(7, 2, 5.006, 40), Blocks("W5565_5.006_5.00_0/")},
        {"W5015 dew 0.004 below the lowest", hp(15, 19.996, 19.5, 20, true), kPasses},
        {"W5015 dew 0.006 below the lowest", hp(15, 19.994, 19.5, 20, true), Blocks("W5015_19.994_20.00_1/")},
        {"W5016 dew 0.004 above the highest", hp(30, 60.004, 59.5, 20, true), kPasses},
        {"W5016 dew 0.006 above the highest", hp(30, 60.006, 59.5, 20, true),
         Blocks("W5016_60.006_60.00_1/")},
        {"W5021 inlet 100.004", hp(30, 40, 39.5, 60.004, true), kPasses},
        {"W5021 inlet 100.006", hp(30, 40, 39.5, 60.006, true), Blocks("W5021_100.006_100.00_1/")},
        {"W5011 approach 1.996", hp(38.004, 40, 39.5, 20, true), kPasses},
        {"W5011 approach 1.994", hp(38.006, 40, 39.5, 20, true), Blocks("W5011_1.994_2.00_0/")},
        // the bubble temperature of a pure fluid a hair below the dew: 44.8 - 42.8 - 1E-6
        {"W5570 approach to a bubble a hair below the dew", hp(42.8, 44.8, 44.8 - 1e-6, 20, false), kPasses},
        {"W5570 approach 1.994", hp(42.806, 44.8, 44.8, 20, false), Blocks("W5570_1.994_2.00_0/")},
    };
    for (const auto& c : cases) ExpectOutcome(RunCheck(c.check), c.expected, c.name);

    // The desuperheater's outlet above the dew temperature and the mean temperature limit.
    const struct {
        const char* name;
        Check check;
        Outcome expected;
    } others[] = {
        {"W5540 outlet 4.996 above the dew",
         [](int32_t& e, std::string& m) {
             e = 0, m = kEarlier;
             CheckDesuperheaterData(40, 44.996, e, m);
         },
         kPasses},
        {"W5540 outlet 4.994 above the dew",
         [](int32_t& e, std::string& m) {
             e = 0, m = kEarlier;
             CheckDesuperheaterData(40, 44.994, e, m);
         },
         Blocks("W5540_4.994_5.00_0/")},
        {"W5576 mean -3.004",
         [](int32_t& e, std::string& m) { CheckMeanTemperatureLimit(-2, -4.008, -3.0f, e, m); }, kPasses},
        {"W5576 mean -3.006",
         [](int32_t& e, std::string& m) { CheckMeanTemperatureLimit(-2, -4.012, -3.0f, e, m); },
         Blocks("W5576_-3.006_-3.00_1/")},
    };
    for (const auto& c : others) ExpectOutcome(RunCheck(c.check), c.expected, c.name);
}

}  // namespace
