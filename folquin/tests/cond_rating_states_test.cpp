// Condenser models whose own rating reaches a state the rating cannot carry on from: each blocks
// that model with a true code, in both ratings, where it once ended the series run in a run-time
// or fluid-library error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "basic/number_text.h"
#include "basic/run_error.h"
#include "brine_table.h"
#include "cond_model.h"
#include "json_cases.h"
#include "module_by_name.h"
#include "negative_signs.h"

namespace {

namespace in = cond_test::in;

class CondRatingState : public module_test::ModuleByName {
  protected:
    CondRatingState() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // The rating `method` of a fixture: its fluid selections ([side, code, concentration]), sngIN
    // (or the one given) and sngCheckValue.
    void Rate(const char* method, const json_cases::Value& c, std::vector<float> x = {}) {
        for (const auto& f : c["fluids"].items)
            Select(static_cast<int32_t>(f.items[1].number()), static_cast<int16_t>(f.items[0].number()),
                   static_cast<float>(f.items[2].number()));
        if (x.empty()) x = c["sngIN"].floats();
        std::vector<float> cv = c["sngCheckValue"].floats();
        sngOUT.assign(folquin::tCondRatingSlots::out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        o.call(method, x, cv, sngOUT, lngErr, sErrMsg);
    }

    static json_cases::Value Fixture(const std::string& name) {
        return json_cases::ReadFile(std::string(FOLQUIN_FIXTURES) + name);
    }

    std::vector<float> sngOUT;
};

constexpr const char* kRatings[] = {"MakeRatingNEW", "MakeRating"};

// The values of the only item of a blocking list "code_value_limit_kind/".
struct Item {
    std::string code, value, limit, kind;
};
Item OnlyItem(const std::string& list) {
    Item item;
    std::string* parts[] = {&item.code, &item.value, &item.limit, &item.kind};
    std::size_t at = 0;
    for (std::string* part : parts) {
        const std::size_t end = list.find(part == &item.kind ? '/' : '_', at);
        if (end == std::string::npos) return {};
        *part = list.substr(at, end - at);
        at = end + 1;
    }
    EXPECT_EQ(at, list.size()) << "one item: " << list;
    return item;
}

// R455A with propylene glycol 40.1 %: the outlet search's next estimate falls below the brine
// inlet and the duty scaled to it turns negative, and so does the refrigerant flow.  Whether the
// model treats a subcooling zone or not, that flow blocks it with W5034 before any coefficient
// meets it.
TEST_F(CondRatingState, NegativeScaledRefrigerantFlowBlocksWithOrWithoutTheSubcoolingZone) {
    const auto c = Fixture("cond-negative-flow-without-subcooling-zone.json");
    std::vector<float> x = c["sngIN"].floats();
    ASSERT_EQ(x[in::kSubcoolingTreated], 0.0f);
    for (float subcooling : {0.0f, 1.0f}) {
        x[in::kSubcoolingTreated] = subcooling;
        for (const char* method : kRatings) {
            SCOPED_TRACE(std::string(method) + " subcooling zone " + std::to_string(subcooling));
            Rate(method, c, x);
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, "W5034_-1E+35_-1E+35_18/");
            for (float v : sngOUT) ASSERT_TRUE(std::isfinite(v));
        }
    }
}

// Ethylene glycol 25 % entered 91.28 -> 99.50 C, inside its table: the rating's own first-pass
// balance heats it beyond the table's end (100 C in the reference table), and the model blocks
// with the temperature the balance was heading for, above that end, and the end itself.  (The
// older rating, which asks the tube-side coefficient at an uncapped wall temperature, meets the
// table's end at the wall before it reaches the balance.)
TEST_F(CondRatingState, BalanceBeyondTheSecondaryFluidsTableBlocksWithBothTemperatures) {
    const auto c = Fixture("cond-balance-beyond-brine-table.json");
    const std::vector<float> x = c["sngIN"].floats();
    const double end = meridel::test::BrineTable("MEG", 0.25).hottest();
    ASSERT_EQ(end, 100.0);
    ASSERT_LT(x[in::kBrineOutletT], end);
    Rate("MakeRatingNEW", c);
    EXPECT_EQ(lngErr, 500000) << sErrMsg;
    const Item item = OnlyItem(sErrMsg);
    EXPECT_EQ(item.code, "W5028");
    EXPECT_EQ(item.limit, "100.00");
    EXPECT_EQ(item.kind, "1");
    // Above the end as shown, and below the dew temperature, which the first pass's duty,
    // capped below the most the fluid can take from the condensing refrigerant, cannot reach.
    const double reached = std::stod(item.value);
    EXPECT_GT(reached, end + 0.005) << item.value;
    EXPECT_LT(reached, x[in::kTdew]) << item.value;
}

// The same model without a subcooling zone, whose first-pass balance warms the glycol from its
// inlet Ti: the fluid library holds the glycol up to the table's end (100 C), and the balance
// takes its properties at the mean of its two ends.  Lowering the inlet Single by Single (dew
// 109.125 C) finds the first inlet at which that mean passes the end, where the balance was
// heading for 2 x 100 - Ti = 109.0829 C: the item writes that temperature to the hundredth,
// 109.08, against the end.
TEST_F(CondRatingState, BalanceJustBeyondTheTableWritesTheTemperatureItReached) {
    const auto c = Fixture("cond-balance-beyond-brine-table.json");
    std::vector<float> x = c["sngIN"].floats();
    x[in::kSubcoolingTreated] = 0;
    x[in::kTdew] = 109.125f;
    const double end = meridel::test::BrineTable("MEG", 0.25).hottest();
    const auto rate = [&](float inlet) {
        x[in::kBrineInletT] = inlet;
        sErrMsg.clear();
        Rate("MakeRatingNEW", c, x);
        return OnlyItem(sErrMsg);
    };
    // Bisect the inlet between one that rates and the fixture's, which blocks.
    float rates = 89.0f, blocks = c["sngIN"].floats()[in::kBrineInletT];
    ASSERT_EQ(rate(rates).code, "") << sErrMsg;
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    ASSERT_EQ(rate(blocks).code, "W5028") << sErrMsg;
    for (float mid = std::midpoint(rates, blocks); mid != rates && mid != blocks;
         mid = std::midpoint(rates, blocks))
        (rate(mid).code == "W5028" ? blocks : rates) = mid;
    EXPECT_EQ(rate(rates).code, "") << sErrMsg;
    const Item item = rate(blocks);
    EXPECT_EQ(lngErr, 500000) << sErrMsg;
    EXPECT_EQ(item.code, "W5028");
    EXPECT_EQ(item.limit, "100.00");
    const double heading = 2 * end - blocks;
    ASSERT_NEAR(heading, 109.0829, 5e-4);
    EXPECT_EQ(item.value, "109.08") << "heading for " << heading;
}

// A liquid segment of 16.6 mm (product data) in a shell of 649.1 mm: the segment holds
// A / (pi Dtip^2 / 4) = 4.48 tubes of 25.4 mm, with the segment's area A = R^2 / 2 (b - sin b),
// b = 2 acos(1 - h / R).  The subcooling zone starts with half the lowest row of 9, 4.5 tubes,
// which do not fit: W5014 with the tubes the zone needs and those the segment holds, 4.5 and 4.48
// both written 4.5 to a tenth, told apart by the item.
TEST_F(CondRatingState, FloodedTubesBeyondTheLiquidSegmentBlockWithW5014) {
    const auto c = Fixture("cond-flooded-tubes-beyond-segment.json");
    const std::vector<float> x = c["sngIN"].floats();
    ASSERT_EQ(x[in::kFirstRow], 9.0f);
    const double R = x[in::kShellDiameter] / 2.0, h = x[in::kHL1], Dt = x[in::kDEtip];
    const double b = 2 * std::acos(1 - h / R);
    const double room = R * R / 2 * (b - std::sin(b)) / (M_PI * Dt * Dt / 4);
    ASSERT_NEAR(room, 4.48, 0.005);
    for (const char* method : kRatings) {
        SCOPED_TRACE(method);
        Rate(method, c);
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        const Item item = OnlyItem(sErrMsg);
        EXPECT_EQ(item.code, "W5014");
        EXPECT_EQ(item.value, "4.50");
        EXPECT_NEAR(std::stod(item.limit), room, 5e-5) << item.limit;
        EXPECT_LT(std::stod(item.limit), 4.495) << item.limit;
        for (float v : sngOUT) ASSERT_TRUE(std::isfinite(v));
    }
}

// The tubes a subcooling zone needs beyond the tubes of the lowest rows block, however close to
// them: the liquid stands in those rows only.  100 tubes (cond_test::ModelOf) whose six lowest rows
// hold three tubes each, 18 in all; R134a, water 30 -> 35 C (its flow from the table at 32.5 C),
// 300 kW, dew 40 C searched, subcooling 7.25 K: the zone needs 18.03 tubes, which a tenth writes 18.0
// as it writes the rows; the item tells the two apart.
TEST_F(CondRatingState, AFloodedNeedJustBeyondTheLowestRowsBlocksWithW5014) {
    cond_test::Model m = cond_test::ModelOf(100);
    m.rows.assign(6, 3);
    cond_test::Duty d;
    d.subcooling = 7.25f;
    const meridel::test::BrineTable water("Water", 0);
    d.flow = static_cast<float>(d.capacity / (water.at(32.5, "rho") * water.at(32.5, "cp") * (d.To - d.Ti)));
    Select(d.refrigerant, 1);
    Select(1, 2);
    std::vector<float> x = cond_test::Inputs(m, d), cv = cond_test::CheckValues();
    sngOUT.assign(folquin::tCondRatingSlots::out::kSurfaceMargin + 1, 0.0f);
    lngErr = -1;
    sErrMsg.clear();
    o.call("MakeRatingNEW", x, cv, sngOUT, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 500000) << sErrMsg;
    const Item item = OnlyItem(sErrMsg);
    EXPECT_EQ(item.code, "W5014");
    EXPECT_GT(std::stod(item.value), 18) << item.value;
    EXPECT_LT(std::stod(item.value), 18.05) << item.value;
    EXPECT_EQ(std::stod(item.limit), 18) << item.limit;
    for (float v : sngOUT) ASSERT_TRUE(std::isfinite(v));
}

// R410A and water 43.80 -> 45.20 C on a model far larger than its 11.3 kW: the first pass's
// capped duty heats the water to the dew temperature, and the outlet search's next guess lands on
// it, where the condensing zone has no temperature difference at the water outlet.  Both ratings
// block with W5005 and that difference, 0.00, as a guess beyond the dew temperature blocks; so do
// the nearby duties whose guess lands there too.
TEST_F(CondRatingState, OutletGuessAtTheDewTemperatureBlocksWithW5005) {
    const auto c = Fixture("cond-outlet-guess-at-dew.json");
    const std::vector<float> drawn = c["sngIN"].floats();
    // The entered approach, dew 50.5 C against the outlet 45.2 C, is well above the 0.5 K the
    // checks before the iterations ask for.
    ASSERT_GT(drawn[in::kTdew] - drawn[in::kBrineOutletT], 5.0f);
    struct Nearby {
        const char* what;
        int slot;
        float value;
    };
    const Nearby cases[] = {
        {"as drawn", in::kTdew, 50.5f},
        {"flow 0.0019 m3/s", in::kBrineFlow, 0.0019f},
        {"flow 0.002 m3/s", in::kBrineFlow, 0.002f},
        {"11 kW", in::kCapacity, 11000},
        {"12 kW", in::kCapacity, 12000},
        {"inlet 43.7 C", in::kBrineInletT, 43.7f},
    };
    for (const Nearby& k : cases) {
        std::vector<float> x = drawn;
        x[k.slot] = k.value;
        for (const char* method : kRatings) {
            SCOPED_TRACE(std::string(method) + " " + k.what);
            Rate(method, c, x);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_EQ(sErrMsg, "W5005_0.00_-1E+35_0/");
            for (float v : sngOUT) ASSERT_TRUE(std::isfinite(v));
        }
    }
}

}  // namespace

namespace {

// Model QA 273-15 (4 tube passes) with R134a, dew 40 C, and water warmed 30 -> 30.001 C at
// 10.8 m3/h (0.003 m3/s): 995.7 kg/m3 x 4178 J/kgK x 0.003 m3/s x 0.001 K = 12.5 W.  The water's
// span in the condensing zone is far below 0.0001 of its difference to the dew temperature, where
// the correction factor is 1 (its limit for every R), and the search for the dew temperature goes
// on: it meets the water inlet with the 3 K of subcooling allowed long before it reaches so small a
// duty, and the model ends with W5036, a code of its own, not a run-time error.
// The superheat and subcooling slots and the code each blocks a negative value with.
const struct {
    const char* what;
    int slot;
    const char* code;
} kSigns[] = {{"superheat", in::kSuperheat, "W5010"}, {"subcooling", in::kSubcooling, "W5562"}};

class CondRatingVanishingSpan : public module_test::ModuleByName {
  protected:
    CondRatingVanishingSpan() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    // The rating `method` of model 100 at 300 kW from 30 to 35 C (R134a, water) with one input slot
    // set; a raised error comes back as the status pair.
    void RateWithSlot(const char* method, int slot, float value, std::vector<float>& results) {
        std::vector<float> x = cond_test::Inputs(cond_test::ModelOf(100), cond_test::Duty{});
        x[in::kBrineFlow] = 0.0143f;  // 300 kW from 30 to 35 C
        x[static_cast<std::size_t>(slot)] = value;
        std::vector<float> cv = cond_test::CheckValues();
        Select(81, 1);
        Select(1, 2);
        results.assign(folquin::tCondRatingSlots::out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        sErrMsg.clear();
        try {
            o.call(method, x, cv, results, lngErr, sErrMsg);
        } catch (const basic::RunError& e) {
            lngErr = e.number();
            sErrMsg = e.description();
        }
    }
};

TEST_F(CondRatingVanishingSpan, WaterWarmedBy1mKGetsACorrectionFactorOfOne) {
    const auto c = json_cases::ReadFile(std::string(FOLQUIN_FIXTURES) + "cond-outlet-guess-at-dew.json");
    std::vector<float> x = c["sngIN"].floats();
    std::vector<float> cv = c["sngCheckValue"].floats();
    ASSERT_EQ(x[in::kTubePasses], 4.0f);
    x[in::kRefrigerantCode] = 81;
    x[in::kTdew] = 40;
    x[in::kSuperheat] = 5;
    x[in::kSubcooling] = 3;
    x[in::kBrineInletT] = 30;
    x[in::kBrineOutletT] = 30.001f;
    x[in::kBrineFlow] = 0.003f;
    x[in::kCapacity] = 12.48f;
    for (const char* method : kRatings) {
        SCOPED_TRACE(method);
        Select(81, 1, -1e35f);
        Select(1, 2, -1e35f);
        std::vector<float> out(folquin::tCondRatingSlots::out::kSurfaceMargin + 1, 0.0f);
        lngErr = -1;
        o.call(method, x, cv, out, lngErr, sErrMsg);
        // The current rating blocks with it; the older one, which appends it as a warning, rates.
        EXPECT_EQ(lngErr, std::string(method) == "MakeRatingNEW" ? 500000 : 0) << sErrMsg;
        const std::string last = "W5036_-1E+35_-1E+35_18/";
        ASSERT_GE(sErrMsg.size(), last.size());
        EXPECT_EQ(sErrMsg.substr(sErrMsg.size() - last.size()), last) << sErrMsg;
        for (float v : out) ASSERT_TRUE(std::isfinite(v));
    }
}

}  // namespace

namespace {

// The signs of the superheat and the subcooling are judged before the record asks the library for
// the vapour and the liquid: below 0, however little, they block with W5010 and W5562, the item
// writing the value apart from the limit 0 ("-0.004" where two decimals would write "0.00" or
// "-0.00"), where the library once failed on the subcooling.  At 0 and just above it the superheat
// rates and is echoed as entered, and the subcooling goes on to its own lower limit, 1 K (W5009),
// in both ratings.
TEST_F(CondRatingVanishingSpan, SignsJudgedBeforeTheRecord) {
    namespace out = folquin::tCondRatingSlots::out;
    const auto ratingAt = [&](const char* method, int slot, float value, std::vector<float>& results) {
        RateWithSlot(method, slot, value, results);
    };
    for (const char* method : kRatings)
        for (const auto& sign : kSigns) {
            SCOPED_TRACE(std::string(method) + " " + sign.what);
            for (const auto& b : sign_cases::kNegatives) {
                SCOPED_TRACE(b.value);
                std::vector<float> r;
                ratingAt(method, sign.slot, b.value, r);
                EXPECT_EQ(lngErr, 500000);
                EXPECT_EQ(sErrMsg, sign.code + std::string(b.item));
            }
            for (float passing : {0.0f, 0.004f}) {
                SCOPED_TRACE(passing);
                std::vector<float> r;
                ratingAt(method, sign.slot, passing, r);
                if (sign.slot == in::kSuperheat) {
                    ASSERT_EQ(lngErr, 0) << sErrMsg;
                    EXPECT_EQ(sErrMsg.find("W5010"), std::string::npos) << sErrMsg;
                    EXPECT_EQ(r[out::kSuperheat], passing);  // the entered value, echoed
                } else {
                    EXPECT_EQ(lngErr, 500000);
                    EXPECT_EQ(sErrMsg, "W5009_" + basic::SingleTextReadBack(passing) + "_1_0/");
                }
            }
        }
}

// By name, minus infinity in the superheat or the subcooling reaches the rating and blocks with the
// sign's item before anything takes it: the results stay unset (no echo of it); NaN and plus
// infinity are refused before the rating runs, with Overflow under the rating's name.
TEST_F(CondRatingVanishingSpan, MinusInfinityBlocksOtherNonFiniteNumbersOverflow) {
    for (const char* method : kRatings)
        for (const auto& sign : kSigns) {
            SCOPED_TRACE(std::string(method) + " " + sign.what);
            std::vector<float> r;
            RateWithSlot(method, sign.slot, sign_cases::kMinusInfinity, r);
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            EXPECT_EQ(sErrMsg, sign.code + std::string(sign_cases::kMinusInfinityItem));
            for (float v : r) ASSERT_EQ(v, cond_test::kUnset);
            for (float value : sign_cases::kRefusedAsOverflow) {
                SCOPED_TRACE(value);
                RateWithSlot(method, sign.slot, value, r);
                EXPECT_EQ(lngErr, sign_cases::kOverflow) << sErrMsg;
                EXPECT_EQ(sErrMsg, "Overflow\r\n" + std::string(method));
            }
        }
}

// folquin/tests/fixtures/cond-first-pass-cools-brine-to-freezing.json with one and two tubes: the
// first pass's condensing duty is negative, and the older rating's balance took the glycol down
// past its freezing point, where the library refuses it (1020).  It blocks as the other balances
// judge an end they computed beyond the table: W5835, the temperature it reached against the
// glycol's freezing point (about -14.9 C for 29.3 % by its table, between the rows of 29 and 30 %).
// The current rating, whose first pass caps the duty otherwise, stays above it and blocks on its own
// terms; neither ends in a library failure.
TEST_F(CondRatingState, FirstPassBalanceBelowTheFreezingPointBlocks) {
    const auto c = Fixture("cond-first-pass-cools-brine-to-freezing.json");
    const double freezing = meridel::test::PropertyBetween("MEG", 0.293, 20.0, "T_freeze");
    for (const float tubes : {1.0f, 2.0f}) {
        SCOPED_TRACE(std::to_string(tubes) + " tubes");
        std::vector<float> x = c["sngIN"].floats();
        x[in::kTubeCount] = tubes;
        Rate("MakeRatingNEW", c, x);
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        sErrMsg.clear();
        Rate("MakeRating", c, x);
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        const Item item = OnlyItem(sErrMsg);
        EXPECT_EQ(item.code, "W5835") << sErrMsg;
        EXPECT_NEAR(std::stod(item.limit), freezing, 0.006) << sErrMsg;
        EXPECT_LT(std::stod(item.value), freezing) << sErrMsg;
    }
}

}  // namespace
