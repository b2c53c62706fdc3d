// The fillers of the refrigerant record against a stand-in library whose every answer tells the
// state it was asked at, so each field shows which property it holds and where it was taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "declare.h"
#include "fluid_library_double.h"
#include "ref_props.h"

namespace {

using meridel::test::Query;

constexpr double kTdew = 40, kTbub = 37.5, kPin = 1.0e6, kPmax = 2.5e6, kTlimit = 90, kHVapSat = 400000;
constexpr double kTdewPmax = 95;  // dew temperature at the maximum pressure

bool Given(float x) {
    return x > -1e34f;
}

// Saturation and enthalpies as a condenser needs them; any other property answers
// 1000 x code + T (when given) + 0.25 (P given) + 0.5 (vapour side).
double Answer(const Query& q) {
    switch (q.property) {
        case 0:
            return kPin;
        case 1:
            return q.P == static_cast<float>(kPmax) ? kTdewPmax : q.X == 1 ? kTdew : kTbub;
        case 13:  // the vapour enthalpy rises by 10 J/kg per K and is 1 J/kg short at the dew point
            return Given(q.T) ? kHVapSat + 10 * (q.T - kTdew) - 1 : kHVapSat;
        case 18:
            return kTlimit;
    }
    return 1000.0 * q.property + (Given(q.T) ? q.T : 0) + (Given(q.P) ? 0.25 : 0) + (q.X == 1 ? 0.5 : 0);
}

// The answer of `code` at (T, P, X), as the record's field should hold it.
double At(int code, double T, double P, double X) {
    return Answer({code, static_cast<float>(T), static_cast<float>(P), static_cast<float>(X), 1});
}
constexpr double U = -1e35;  // not given

class RefrigerantRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        folquin::gCalc = std::make_shared<meridel::test::RecordingCalculator>(
            [](const Query& q, int) { return Answer(q); });
    }
    void TearDown() override { folquin::gCalc.reset(); }
    int32_t lngErr = 0;  // the fillers set the status only when they block
    std::string sErrMsg;
};

TEST_F(RefrigerantRecords, CondenserRecordFieldByField) {
    for (double superheat : {20.0, 0.0}) {
        SCOPED_TRACE("superheat " + std::to_string(superheat));
        folquin::tPhysProps r;
        const double subcooling = 4, Tin = kTdew + superheat, Tout = kTbub - subcooling;
        folquin::CalculateCondRPP(kTdew, subcooling, superheat, kPmax, r, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(r.Tdew, kTdew);
        EXPECT_EQ(r.Pin, kPin);
        EXPECT_EQ(r.Pout, kPin);
        EXPECT_EQ(r.Pcopy, kPin);
        EXPECT_EQ(r.Tbub, kTbub);
        EXPECT_EQ(r.TdewPmax, kTlimit);  // 95 capped at the upper limit
        EXPECT_EQ(r.Tlimit, kTlimit);
        const struct {
            const char* name;
            double field, expected;
        } fields[] = {
            {"Prop19", r.Prop19, At(19, U, kPin, U)},
            {"Tfreeze", r.Tfreeze, At(20, U, kPin, U)},
            {"Prop16", r.Prop16, At(16, U, kPin, U)},
            {"Plimit", r.Plimit, At(17, U, kPin, U)},
            // 1 J/kg short of the saturated vapour without superheat: 1.2 times it.
            {"hIn", r.hIn, superheat > 0 ? At(13, Tin, kPin, 1) : 1.2 * kHVapSat},
            {"hVapSat", r.hVapSat, kHVapSat},
            {"hLiqSat", r.hLiqSat, At(12, U, kPin, 0)},
            {"hOut", r.hOut, At(12, Tout, kPin, 0)},
            {"RhoIn", r.RhoIn, At(3, Tin, kPin, 1)},
            {"MuIn", r.MuIn, At(9, Tin, kPin, 1) / 1000},
            {"CpIn", r.CpIn, At(7, Tin, kPin, 1)},
            {"KIn", r.KIn, At(5, Tin, kPin, 1)},
            {"RhoVapSat", r.RhoVapSat, At(3, U, kPin, 1)},
            {"MuVapSat", r.MuVapSat, At(9, U, kPin, 1) / 1000},
            {"CpVapSat", r.CpVapSat, At(7, U, kPin, 1)},
            {"KVapSat", r.KVapSat, At(5, U, kPin, 1)},
            {"AuxValue", r.AuxValue, At(10, kTbub, U, U)},
            {"RhoLiqSat", r.RhoLiqSat, At(2, U, kPin, 0)},
            {"MuLiqSat", r.MuLiqSat, At(8, U, kPin, 0) / 1000},
            {"KLiqSat", r.KLiqSat, At(4, U, kPin, 0)},
            {"CpLiqSat", r.CpLiqSat, At(6, U, kPin, 0)},
            {"Prop11", r.Prop11, At(11, U, kPin, 0)},
            {"RhoLiqOut", r.RhoLiqOut, At(2, Tout, kPin, 0)},
            {"MuLiqOut", r.MuLiqOut, At(8, Tout, kPin, 0) / 1000},
            {"CpLiqOut", r.CpLiqOut, At(6, Tout, kPin, 0)},
            {"KLiqOut", r.KLiqOut, At(4, Tout, kPin, 0)},
        };
        for (const auto& f : fields) EXPECT_DOUBLE_EQ(f.field, f.expected) << f.name;
    }
}

TEST_F(RefrigerantRecords, UpperTemperatureLimit) {
    struct Case {
        double Tdew;
        std::string item;  // empty: passes
    };
    // The limit itself and above it by any step block, with the decimals that tell the two apart;
    // a step below passes.
    for (const Case& c : {Case{std::nextafter(kTlimit, 0.0), ""}, Case{kTlimit, "W5830_90.00_90.00_1/"},
                          Case{kTlimit + 0.00004, "W5830_90.00004_90.00000_1/"},
                          Case{kTlimit + 0.0001, "W5830_90.0001_90.0000_1/"}}) {
        folquin::tPhysProps r;
        r.hIn = -7;
        sErrMsg = "W0070_2_1_0/";
        folquin::CalculateCondRPP(c.Tdew, 4, 10, kPmax, r, lngErr, sErrMsg);
        if (c.item.empty()) {
            EXPECT_EQ(lngErr, 0) << c.Tdew;
            EXPECT_EQ(sErrMsg, "W0070_2_1_0/");
        } else {
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, c.item);
            EXPECT_EQ(r.hIn, -7);  // the later fields stay as they were
        }
    }
}

TEST_F(RefrigerantRecords, DesuperheaterRecord) {
    folquin::tPhysProps r;
    r.Tbub = -3, r.hLiqSat = -4, r.RhoLiqSat = -5;  // not written by this filler
    const double Tin = 85, Tout = 45, Pout = 0.98e6;
    folquin::CalculateDesupRPP(Tin, Tout, kPin, Pout, kPmax, r, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(r.TdewPmax, kTdewPmax);  // not capped
    EXPECT_EQ(r.Tdew, kTdew);
    EXPECT_EQ(r.Pin, kPin);
    EXPECT_EQ(r.Pout, Pout);
    EXPECT_DOUBLE_EQ(r.hIn, At(13, Tin, kPin, 1));
    EXPECT_DOUBLE_EQ(r.hOut, At(13, Tout, Pout, 1));
    EXPECT_DOUBLE_EQ(r.AuxValue, r.hIn - r.hOut);
    EXPECT_DOUBLE_EQ(r.RhoVapSat, At(3, Tout, Pout, 1));  // the outlet gas
    EXPECT_DOUBLE_EQ(r.MuIn, At(9, Tin, kPin, 1) / 1000);
    EXPECT_EQ(r.Tbub, -3);
    EXPECT_EQ(r.hLiqSat, -4);
    EXPECT_EQ(r.RhoLiqSat, -5);
    // A gas inlet below the saturated vapour (less than 0.1 K above the dew, where this library's
    // vapour is 1 J/kg short of it): 1.2 times it, after the heat of the record was taken.
    folquin::CalculateDesupRPP(40.05, 40.02, kPin, kPin, kPmax, r, lngErr, sErrMsg);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_DOUBLE_EQ(r.hIn, 1.2 * kHVapSat);
    EXPECT_DOUBLE_EQ(r.AuxValue, At(13, 40.05, kPin, 1) - At(13, 40.02, kPin, 1));
}

// A gas outlet at or below the dew temperature of the inlet pressure (40 C) blocks with W5607
// before any vapour state is asked for; an outlet a float step above it is vapour.
TEST_F(RefrigerantRecords, DesuperheaterOutletAtOrBelowTheDewBlocks) {
    struct Case {
        float Tout;
        std::string sErrMsg;
    };
    const Case cases[] = {
        {39.5f, "W5607_39.5_40_1/"},
        {39.996f, "W5607_39.996_40_1/"},
        {40.0f, "W5607_40_40_1/"},
        {std::nextafter(40.0f, 41.0f), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tout);
        auto library = std::make_shared<meridel::test::RecordingCalculator>(
            [](const Query& q, int) { return Answer(q); });
        folquin::gCalc = library;
        folquin::tPhysProps r;
        lngErr = 0;
        sErrMsg.clear();
        folquin::CalculateDesupRPP(85, c.Tout, kPin, kPin, kPmax, r, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, c.sErrMsg.empty() ? 0 : 500000);
        EXPECT_EQ(sErrMsg, c.sErrMsg);
        EXPECT_EQ(r.Tdew, kTdew);
        // Blocked, it asked for the two dew temperatures only.
        const bool onlyDew = std::all_of(library->queries.begin(), library->queries.end(),
                                         [](const Query& q) { return q.property == 1; });
        EXPECT_EQ(onlyDew, !c.sErrMsg.empty());
    }
}

}  // namespace
