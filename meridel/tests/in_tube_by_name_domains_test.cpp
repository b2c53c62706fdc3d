// The in-tube coefficients and friction drops called by name judge every slot of their arrays before
// they compute: a
// slot outside its domain blocks with the module's own check where it has one (W5010 a negative
// superheat, W5590 oil without a viscosity, W5532 a micro-fin surface without a fit, W5016 a dew
// above the vapour table), else with W5594 naming the slot and its range; a temperature, superheat
// or pressure drop that takes the refrigerant's record beyond the library's tables names the range
// the library holds, and the edge of that range rates.  Never a library text or a run-time error.
// R134a from the library's tables, called as the main program would call the module.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/slot_domain.h"
#include "calc/status.h"
#include "fluid_tables.h"
#include "module_by_name.h"

namespace {

using Array = std::vector<double>;

// R134a evaporating at 0 C from liquid at 40 C subcooled 5 K, inlet quality 0.2, 200 kg/(m2 s),
// 8 kW/m2: the local coefficient at quality 0.3 in a smooth 8.5 mm bore, and the mean over the
// evaporation in a micro-fin tube of surface type 1 with 2 % oil.
const Array kSmoothLocal = {81,     0, 5, 40, 5, 0.2,    0,   0, 0.3, 0,    0, 0, 0.0085,
                            0.0085, 0, 0, 0,  0, 0.0267, 2.5, 0, 200, 8000, 0, 0};
const Array kMicroFinMean = {81,     0,  5,      40, 5,    0.2,   0, 0, -1,  1,    1, 1,   0.0095,
                             0.0089, 18, 0.0002, 60, 0.35, 0.045, 4, 0, 200, 8000, 2, 0.03};
// R134a condensing at 40 C on a wall at 35 C, 200 kg/(m2 s) in a smooth 8.5 mm bore: the local
// coefficient at quality 0.5 (the mean from 0.9 down to 0.1 where slot 3 is below 0).
const Array kCondensing = {81,     40,     35, 0.5, 0, 0.9, 0.1,    0,  0, 0,   0, 0,
                           0.0085, 0.0085, 0,  0,   0, 0,   0.0267, 10, 0, 200, 0};
// The evaporation's two-phase friction drop over 2 m from quality 0.2 to 1 in 10 steps, in the
// enhanced tube (slot 2 the method, 14 to 16 the tip diameter, fin height and helix angle, 17 the
// friction constant); and the superheated vapour's drop over 2 m in the smooth bore (slot 13 the
// mass flux, 14 the refrigerant's code).
const Array kTwoPhaseDrop = {0, 1, 1, 2, 200, 0, 5, 40, 5, 0.2, 1, 0, 0, 10, 0.0089, 0.0002, 18, 1.1};
// R134a's saturated vapour at 0 C, 300 kg/(m2 s), Dittus-Boelter in the 8.5 mm bore referred to
// 0.03 m2/m (slot 6); the dry-out qualities at 0 C, 200 kg/(m2 s), 8 kW/m2 in the smooth bore.
const Array kVapourCoefficient = {0, 0, 300, 0, 0.0095, 0.0085, 0.030, 0};
const Array kDryout = {0, 0, 200, 8000, 0, 0.0095, 0.0085};
const Array kVapourDrop = {0, 0, 0, 2, 0.0085, 0.0085, 0, 5, 40, 5, 0.2, 0, 0, 200, 81};

struct Case {
    const char* what;
    const Array* base;
    std::function<void(Array&)> change;
    std::string start;  // of the list it blocks with; empty: the value lies at the edge and rates
};

class InTubeByNameDomains : public module_test::ModuleByName {
  protected:
    InTubeByNameDomains() : ModuleByName("libmeridel.so", "cSTEvapInside") {}
    void SetUp() override {
        ModuleByName::SetUp();
        Select(fluid_tables::R134a().code, 2);
    }
    // The call's first output; the coefficients take the refrigerant's code in slot 0, the vapour's
    // drop in slot 14.
    double Call(const std::string& method, Array in) {
        if (method == "CalculateALFAIvap" || method == "CalculateALFAIcon")
            in[0] = fluid_tables::R134a().code;
        if (method == "CalculateDPTUBEsuph") in[14] = fluid_tables::R134a().code;
        Array out(6, -7.0);
        lngErr = 0;
        sErrMsg.clear();
        o.call(method, in, out, lngErr, sErrMsg);
        return out[0];
    }
    void Expect(const char* method, const Case& c) {
        SCOPED_TRACE(std::string(method) + ": " + c.what);
        Array in = *c.base;
        c.change(in);
        const double alpha = Call(method, in);
        if (c.start.empty()) {
            EXPECT_EQ(lngErr, 0) << sErrMsg;
            EXPECT_GT(alpha, 0);
        } else {
            EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
            EXPECT_EQ(sErrMsg.substr(0, c.start.size()), c.start) << sErrMsg;
            EXPECT_EQ(alpha, -7.0);
        }
    }
    // A slot beyond the tables blocks with W5594 naming it and a range the value lies outside;
    // set at the range's nearer end, the coefficient rates.
    void ExpectHeldRange(const char* method, const Array& base, int slot, double value) {
        SCOPED_TRACE(std::string(method) + " slot " + std::to_string(slot) + " at " + std::to_string(value));
        Array in = base;
        in[slot] = value;
        Call(method, in);
        const std::vector<std::string> f = module_test::OutsideDomainFields(lngErr, sErrMsg, slot);
        ASSERT_FALSE(f.empty());
        const double lower = std::stod(f[2]), upper = std::stod(f[4]);
        ASSERT_TRUE(value < lower || value > upper) << sErrMsg;
        in[slot] = value > upper ? upper : lower;
        const double alpha = Call(method, in);
        EXPECT_EQ(lngErr, 0) << "at " << in[slot] << ": " << sErrMsg;
        EXPECT_GT(alpha, 0);
    }
};

TEST_F(InTubeByNameDomains, EvaporationSlotsOutsideTheirDomainsBlockBeforeTheRecord) {
    const Case cases[] = {
        {"the smooth local coefficient", &kSmoothLocal, [](Array&) {}, ""},
        {"the micro-fin mean", &kMicroFinMean, [](Array&) {}, ""},
        {"superheat -0.5", &kSmoothLocal, [](Array& a) { a[2] = -0.5; }, "W5010_-0.50_0.00_"},
        {"mass flux 0", &kSmoothLocal, [](Array& a) { a[21] = 0; },
         "W5594_0_0_39_3.40282346638529E+38_21_above_at most/"},
        {"heat flux -1", &kSmoothLocal, [](Array& a) { a[22] = -1; }, "W5594_-1_0_18_"},
        {"oil 100 %", &kMicroFinMean, [](Array& a) { a[23] = 100; }, "W5594_100_0_18_100_23_at least_below/"},
        {"oil -1 %", &kSmoothLocal, [](Array& a) { a[23] = -1; }, "W5594_-1_0_18_100_23_"},
        {"oil 2 % of no viscosity", &kSmoothLocal,
         [](Array& a) {
             a[23] = 2;
             a[24] = 0;
         },
         "W5590_0_"},
        {"given inlet quality 1.5", &kSmoothLocal, [](Array& a) { a[5] = 1.5; },
         "W5594_1.5_0_18_1_5_at least_at most/"},
        {"given inlet quality 1, the saturated vapour", &kSmoothLocal, [](Array& a) { a[5] = 1; }, ""},
        {"local quality 1", &kSmoothLocal, [](Array& a) { a[8] = 1; }, "W5594_1_0_18_1_8_above_below/"},
        {"local quality 0", &kSmoothLocal, [](Array& a) { a[8] = 0; }, "W5594_0_0_18_1_8_"},
        {"local quality 0.999", &kSmoothLocal, [](Array& a) { a[8] = 0.999; }, ""},
        {"Cavallini's micro-fin method in a smooth bore", &kSmoothLocal, [](Array& a) { a[10] = 1; },
         "W5594_1_0_18_0_10_"},
        {"the ribbed vapour method in a smooth bore", &kSmoothLocal, [](Array& a) { a[9] = 2; },
         "W5594_2_0_18_1_9_"},
        {"helix angle 90 degrees", &kMicroFinMean, [](Array& a) { a[14] = 90; }, "W5594_90_0_37_90_14_"},
        {"helix angle -1 degree", &kMicroFinMean, [](Array& a) { a[14] = -1; }, "W5594_-1_0_37_90_14_"},
        {"apex angle 1.6 rad", &kMicroFinMean, [](Array& a) { a[17] = 1.6; }, "W5594_1.6_0_18_1.57"},
        // The fin is read only by the micro-fin correlation.
        {"a smooth bore's helix angle 90 degrees", &kSmoothLocal, [](Array& a) { a[14] = 90; }, ""},
    };
    for (const Case& c : cases) Expect("CalculateALFAIvap", c);
}

TEST_F(InTubeByNameDomains, EvaporationRecordBeyondTheTablesNamesTheRangeHeld) {
    ExpectHeldRange("CalculateALFAIvap", kSmoothLocal, 1, 100);   // dew near the critical point
    ExpectHeldRange("CalculateALFAIvap", kSmoothLocal, 1, -300);  // dew below the tables
    ExpectHeldRange("CalculateALFAIvap", kSmoothLocal, 2, 200);   // superheat beyond the vapour table
    // The liquid below the tables, at the coldest one held not subcooled.
    Array saturatedLiquid = kSmoothLocal;
    saturatedLiquid[4] = 0;
    ExpectHeldRange("CalculateALFAIvap", saturatedLiquid, 3, -100);
    ExpectHeldRange("CalculateALFAIvap", kSmoothLocal, 6, 1e9);  // inlet drop beyond the critical pressure
    ExpectHeldRange("CalculateALFAIvap", kSmoothLocal, 7, 1e6);  // outlet drop below the lowest isobar
}

TEST_F(InTubeByNameDomains, CondensationSlotsOutsideTheirDomainsBlockBeforeTheRecord) {
    const auto mean = [](Array& a) { a[3] = -1; };
    const Case cases[] = {
        {"the local coefficient", &kCondensing, [](Array&) {}, ""},
        {"the mean", &kCondensing, mean, ""},
        {"wall at the dew", &kCondensing, [](Array& a) { a[2] = 40; },
         "W5594_40_-273.15_1_40_2_at least_below/"},
        // A wall above the dew by less than a Single's step is named as given, apart from the dew.
        {"wall 1E-8 K above the dew", &kCondensing,
         [](Array& a) {
             a[1] = 40.00000001;
             a[2] = 40.00000002;
         },
         "W5594_40.00000002_-273.15_1_40.00000001_2_at least_below/"},
        {"mass flux -1", &kCondensing, [](Array& a) { a[21] = -1; }, "W5594_-1_0_39_"},
        {"local quality 1", &kCondensing, [](Array& a) { a[3] = 1; }, "W5594_1_0_18_1_3_above_below/"},
        {"mean to a liquid end of 1", &kCondensing,
         [&](Array& a) {
             mean(a);
             a[6] = 1;
         },
         "W5594_1_0_18_1_6_at least_below/"},
        {"mean from the liquid's end", &kCondensing,
         [&](Array& a) {
             mean(a);
             a[5] = 0.1;
         },
         "W5594_0.1_0.1_18_1_5_above_at most/"},
        {"mean from 1.5", &kCondensing,
         [&](Array& a) {
             mean(a);
             a[5] = 1.5;
         },
         "W5594_1.5_0.1_18_1_5_"},
        {"mean from 1 down to 0", &kCondensing,
         [&](Array& a) {
             mean(a);
             a[5] = 1;
             a[6] = 0;
         },
         ""},
        {"Cavallini's micro-fin model of a smooth surface", &kCondensing,
         [](Array& a) {
             a[10] = 2;
             a[14] = 18;
             a[15] = 0.0002;
             a[16] = 60;
             a[17] = 0.35;
         },
         "W5532_0_"},
        {"dew 100 C, above the vapour table", &kCondensing,
         [](Array& a) {
             a[1] = 100;
             a[2] = 95;
         },
         "W5016_100_"},
    };
    for (const Case& c : cases) Expect("CalculateALFAIcon", c);
    // The drop that takes the outlet below the lowest isobar.
    ExpectHeldRange("CalculateALFAIcon", kCondensing, 4, 1e9);
}

TEST_F(InTubeByNameDomains, FrictionDropSlotsOutsideTheirDomainsBlockBeforeTheRecord) {
    const Case twoPhase[] = {
        {"the enhanced tube's drop", &kTwoPhaseDrop, [](Array&) {}, ""},
        // The record's signs, as the coefficient's and the evaporator rating's.
        {"superheat -0.5 K", &kTwoPhaseDrop, [](Array& a) { a[6] = -0.5; }, "W5010_-0.50_0.00_"},
        {"subcooling -1 K", &kTwoPhaseDrop, [](Array& a) { a[8] = -1; }, "W5562_-1.00_0.00_"},
        {"mass flux 0", &kTwoPhaseDrop, [](Array& a) { a[4] = 0; }, "W5594_0_0_39_3.40282346638529E+38_4_"},
        {"given inlet quality -0.5 asks it of the liquid", &kTwoPhaseDrop, [](Array& a) { a[9] = -0.5; }, ""},
        {"given inlet quality 1.01", &kTwoPhaseDrop, [](Array& a) { a[9] = 1.01; }, "W5594_1.01_0_18_1_9_"},
        {"outlet quality 1.5", &kTwoPhaseDrop, [](Array& a) { a[10] = 1.5; },
         "W5594_1.5_0_18_1_10_at least_at most/"},
        {"outlet quality 0", &kTwoPhaseDrop, [](Array& a) { a[10] = 0; }, ""},
        {"friction constant 0", &kTwoPhaseDrop, [](Array& a) { a[17] = 0; }, "W5594_0_0_18_"},
        {"helix angle 90 degrees", &kTwoPhaseDrop, [](Array& a) { a[16] = 90; }, "W5594_90_0_37_90_16_"},
    };
    for (const Case& c : twoPhase) Expect("CalculateDPTUBE2ph", c);
    ExpectHeldRange("CalculateDPTUBE2ph", kTwoPhaseDrop, 5, 100);  // dew near the critical point
    ExpectHeldRange("CalculateDPTUBE2ph", kTwoPhaseDrop, 6, 200);  // superheat beyond the vapour table
    const Case vapour[] = {
        {"the smooth bore's drop", &kVapourDrop, [](Array&) {}, ""},
        {"superheat -0.5 K", &kVapourDrop, [](Array& a) { a[7] = -0.5; }, "W5010_-0.50_0.00_"},
        {"subcooling -1 K", &kVapourDrop, [](Array& a) { a[9] = -1; }, "W5562_-1.00_0.00_"},
        {"mass flux -1", &kVapourDrop, [](Array& a) { a[13] = -1; }, "W5594_-1_0_39_"},
        {"given inlet quality 1.5", &kVapourDrop, [](Array& a) { a[10] = 1.5; }, "W5594_1.5_0_18_1_10_"},
        // The module's record taken as it stands: the quality is not read.
        {"the module's record", &kVapourDrop,
         [](Array& a) {
             a[0] = 1;
             a[10] = 1.5;
         },
         ""},
    };
    for (const Case& c : vapour) Expect("CalculateDPTUBEsuph", c);
    Array saturatedFeed = kVapourDrop;  // the liquid below the tables, at the coldest held not subcooled
    saturatedFeed[9] = 0;
    ExpectHeldRange("CalculateDPTUBEsuph", saturatedFeed, 8, -100);
    ExpectHeldRange("CalculateDPTUBEsuph", kVapourDrop, 12, 1e6);  // outlet drop below the lowest isobar
}

TEST_F(InTubeByNameDomains, SaturatedVapourAndDryoutSlotsOutsideTheirDomainsBlockBeforeAnyQuestion) {
    const Case vapour[] = {
        {"the vapour's coefficient", &kVapourCoefficient, [](Array&) {}, ""},
        {"on the nominal surface", &kVapourCoefficient, [](Array& a) { a[6] = 0; }, ""},
        {"mass flux 0", &kVapourCoefficient, [](Array& a) { a[2] = 0; },
         "W5594_0_0_39_3.40282346638529E+38_2_"},
        {"inner surface -0.03 m2/m", &kVapourCoefficient, [](Array& a) { a[6] = -0.03; },
         "W5594_-0.03_0_14_3.40282346638529E+38_6_at least_at most/"},
    };
    for (const Case& c : vapour) Expect("CalculateALFAIsuph", c);
    ExpectHeldRange("CalculateALFAIsuph", kVapourCoefficient, 1, 101.5);  // above the critical point
    ExpectHeldRange("CalculateALFAIsuph", kVapourCoefficient, 1, -300);
    const Case dryout[] = {
        {"the dry-out qualities", &kDryout, [](Array&) {}, ""},
        {"heat flux 0", &kDryout, [](Array& a) { a[3] = 0; }, "W5594_0_0_18_3.40282346638529E+38_3_"},
    };
    for (const Case& c : dryout) Expect("CalculateDryoutQuality", c);
    ExpectHeldRange("CalculateDryoutQuality", kDryout, 1, 101.5);
}

}  // namespace
