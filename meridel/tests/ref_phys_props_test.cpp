// The refrigerant property records, driven with a fluid library that answers fixed numbers and
// writes down every query: which fields each routine and case fills, how many queries it makes,
// at which states, and how it stops.
#include "ref_phys_props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "declare.h"
#include "fluid_tables.h"
#include "property_query.h"

namespace {

using namespace meridel;

struct Query {
    int32_t code;
    float T, P, X;
    int16_t side;
};

// Answers 1000 + code to every query (two-phase data: 2000 + code), except the saturation
// temperature, the critical temperature and the glide, which the test sets; writes every query
// down and fails on one code when told.
struct FakeLibrary : fluxen::PhysPropCalculator {
    std::vector<Query> queries;
    std::vector<int16_t> twoPhaseSides;
    std::map<int32_t, double> answer{{1, 30.0}, {18, 100.0}, {19, 0.0}};
    int32_t failOn = -1;

    double GetPhysProp(int32_t code, float T, float P, float X, int16_t side, std::string&) override {
        queries.push_back({code, T, P, X, side});
        if (code == failOn) basic::raise(fluxen::errc::InvalidProperty, "invalid property");
        auto it = answer.find(code);
        return it != answer.end() ? it->second : 1000.0 + code;
    }
    void Get2phData(double, double, double, int16_t side, const std::vector<int32_t>& codes,
                    std::vector<double>& values) override {
        twoPhaseSides.push_back(side);
        for (std::size_t k = 0; k < codes.size(); ++k) values[k] = 2000.0 + codes[k];
    }
    int count() const { return static_cast<int>(queries.size() + twoPhaseSides.size()); }
    bool asked(int32_t code, float T, float P, float X) const {
        return std::any_of(queries.begin(), queries.end(), [&](const Query& q) {
            return q.code == code && q.T == T && q.P == P && q.X == X;
        });
    }
};

class Records : public ::testing::Test {
  protected:
    void SetUp() override {
        lib = std::make_shared<FakeLibrary>();
        gCalc = lib;
        gboUseFluidLib = true;
    }
    void TearDown() override { gCalc.reset(); }

    std::shared_ptr<FakeLibrary> lib;
    int32_t lngErr = -1;
    std::string sErrMsg = "W0032_1_2_18/";
};

const float U = static_cast<float>(kNotGiven);

// Every 64-bit field of the record by name.
#define FIELD(f) \
    { #f, &tRefPhysProps::dbl##f }
const std::map<std::string, double tRefPhysProps::*> kFields = {
    FIELD(Glide),      FIELD(TFreeze),    FIELD(MolWeight),   FIELD(Pcrit),    FIELD(Tcrit),
    FIELD(TdewPmax),   FIELD(Tdew),       FIELD(RhoDew),      FIELD(CpDew),    FIELD(LambdaDew),
    FIELD(MuDew),      FIELD(HDew),       FIELD(TBub),        FIELD(RhoBub),   FIELD(CpBub),
    FIELD(LambdaBub),  FIELD(MuBub),      FIELD(HBub),        FIELD(SigmaBub), FIELD(PdewCond),
    FIELD(PGasIn),     FIELD(Pdew),       FIELD(Xin),         FIELD(Pin),      FIELD(HLiqRef),
    FIELD(Tin),        FIELD(XinP),       FIELD(Hin),         FIELD(TInlet),   FIELD(POutlet),
    FIELD(TOutlet),    FIELD(RhoVapIn),   FIELD(MuVapIn),     FIELD(CpVapIn),  FIELD(LambdaVapIn),
    FIELD(HVapIn),     FIELD(RhoLiqIn),   FIELD(MuLiqIn),     FIELD(CpLiqIn),  FIELD(LambdaLiqIn),
    FIELD(SigmaLiqIn), FIELD(RhoGas1),    FIELD(MuGas1),      FIELD(CpGas1),   FIELD(LambdaGas1),
    FIELD(HGas1),      FIELD(RhoGas2),    FIELD(MuGas2),      FIELD(CpGas2),   FIELD(LambdaGas2),
    FIELD(HGas2),      FIELD(TBubOut),    FIELD(RhoBubOut),   FIELD(CpBubOut), FIELD(LambdaBubOut),
    FIELD(MuBubOut),   FIELD(HBubOut),    FIELD(SigmaBubOut), FIELD(TSubc),    FIELD(RhoSubc),
    FIELD(CpSubc),     FIELD(LambdaSubc), FIELD(MuSubc),      FIELD(HSubc),    FIELD(SigmaSubc),
    FIELD(DH),         FIELD(RhoLiq),     FIELD(MuLiq),       FIELD(CpLiq),    FIELD(LambdaLiq),
    FIELD(RhoVap),     FIELD(MuVap),      FIELD(CpVap),       FIELD(LambdaVap)};
#undef FIELD

// A record whose every field holds a value no routine writes.
constexpr double kSentinel = -7777.0;
tRefPhysProps Marked(int32_t code = 81) {
    tRefPhysProps r;
    r.lngCode = code;
    for (const auto& [name, field] : kFields) r.*field = kSentinel;
    return r;
}
std::set<std::string> Written(const tRefPhysProps& r) {
    std::set<std::string> names;
    for (const auto& [name, field] : kFields)
        if (r.*field != kSentinel) names.insert(name);
    return names;
}
std::set<std::string> Names(const std::string& list) {
    std::istringstream in(list);
    std::set<std::string> names;
    for (std::string n; in >> n;) names.insert(n);
    return names;
}

// The routines with one argument list: a, b, c, d, e, f are the routine's arguments in order.
enum class Routine { R, Flood, CO, DESUP, MONO };
void FillRecord(Routine routine, int16_t iCase, tRefPhysProps& r, int32_t& lngErr, std::string& sErrMsg,
                double a, double b, double c, double d, double e, double f, double g) {
    switch (routine) {
        case Routine::R:
            return CalculateRPP(a, b, c, d, e, f, g, r, lngErr, sErrMsg, iCase);
        case Routine::Flood:
            return CalculateRPP_Flood(a, b, c, d, e, f, g, r, lngErr, sErrMsg, iCase);
        case Routine::CO:
            return CalculateRPP_CO(a, b, c, d, e, f, r, lngErr, sErrMsg, iCase);
        case Routine::DESUP:
            return CalculateRPP_DESUP(a, b, c, d, r, lngErr, sErrMsg, iCase);
        case Routine::MONO:
            return CalculateRPP_MONOPHASE(a, b, r, lngErr, sErrMsg, iCase);
    }
}

const char* const kDewAndBubble = "Tdew Pdew TBub HDew HBub DH RhoDew MuDew CpDew LambdaDew ";
const char* const kInlet = "Xin TInlet Pin Tin XinP POutlet TOutlet ";
const char* const kFullEvaporation =
    "Glide TFreeze Pcrit Tcrit MolWeight HLiqRef Hin RhoBub MuBub LambdaBub CpBub SigmaBub "
    "RhoLiqIn MuLiqIn LambdaLiqIn CpLiqIn SigmaLiqIn RhoVapIn MuVapIn LambdaVapIn CpVapIn ";
const char* const kGas1 = "RhoGas1 MuGas1 LambdaGas1 CpGas1 HGas1 ";
const char* const kGas2 = "RhoGas2 MuGas2 LambdaGas2 CpGas2 HGas2 ";
const char* const kCondensing =
    "Tdew PdewCond TBub HDew HBub DH RhoDew MuDew CpDew LambdaDew POutlet TdewPmax "
    "TInlet PGasIn ";
const char* const kFullCondensing =
    "Glide TFreeze Pcrit Tcrit MolWeight RhoBub MuBub LambdaBub CpBub SigmaBub TBubOut RhoBubOut MuBubOut "
    "LambdaBubOut CpBubOut HBubOut SigmaBubOut TSubc HSubc RhoSubc MuSubc LambdaSubc CpSubc SigmaSubc "
    "RhoVapIn MuVapIn LambdaVapIn CpVapIn HVapIn ";
const char* const kDesup = "TInlet TOutlet PGasIn POutlet Tdew DH ";

TEST_F(Records, FieldsAndQueriesOfEachRoutineAndCase) {
    struct Case {
        const char* what;
        Routine routine;
        int16_t iCase;
        double a, b, c, d, e, f, g;  // the routine's arguments
        std::string fields;          // the fields it writes
        int queries;                 // library calls (one two-phase call counts one)
        int16_t side;
    };
    const std::string dx = std::string(kDewAndBubble) + kInlet + kGas1;
    const Case cases[] = {
        // Tdew, DTsuph, TCbub, DTsubc, Xi, DPvap, DPsuph
        {"DX full", Routine::R, 1, -5, 6, 40, 5, -1, 0, 0, dx + kFullEvaporation + kGas2, 30, 2},
        {"DX full, quality given", Routine::R, 1, -5, 6, 40, 5, 0.2, 0, 0, dx + kFullEvaporation + kGas2, 32,
         2},
        {"DX full, two-phase drop", Routine::R, 1, -5, 6, 40, 5, -1, 500, 0, dx + kFullEvaporation + kGas2,
         33, 2},
        {"DX full, superheat drop", Routine::R, 1, -5, 6, 40, 5, -1, 0, 800, dx + kFullEvaporation + kGas2,
         35, 2},
        {"DX full, all", Routine::R, 1, -5, 6, 40, 5, 0.2, 500, 800, dx + kFullEvaporation + kGas2, 40, 2},
        {"DX update", Routine::R, 0, -5, 6, 40, 5, -1, 0, 800, dx, 14, 2},
        {"DX update, quality given", Routine::R, 2, -5, 6, 40, 5, 0.2, 500, 800, dx + "Hin", 19, 2},
        {"flooded full", Routine::Flood, 1, -5, 6, 40, 5, -1, 0, 800,
         std::string(kDewAndBubble) + kInlet + kFullEvaporation, 33, 1},
        {"flooded full, all", Routine::Flood, 1, -5, 6, 40, 5, 0.2, 500, 0,
         std::string(kDewAndBubble) + kInlet + kFullEvaporation, 38, 1},
        {"flooded update", Routine::Flood, 0, -5, 6, 40, 5, -1, 0, 0, std::string(kDewAndBubble) + kInlet, 9,
         1},
        // Tdew, DTsuph, DTsubc, Pmax, DPsuph, DPcon
        {"condensing full", Routine::CO, 1, 40, 20, 3, 2e6, 0, 0, 0,
         std::string(kCondensing) + kFullCondensing + kGas1, 30, 2},
        {"condensing full, drops", Routine::CO, 1, 40, 20, 3, 2e6, 100, 200, 0,
         std::string(kCondensing) + kFullCondensing + kGas1, 42, 2},
        {"condensing update", Routine::CO, 0, 40, 20, 3, 2e6, 100, 200, 0, kCondensing, 9, 2},
        // TGasIn, TGasOut, PGas, DPgas
        {"desuperheating full", Routine::DESUP, 1, 90, 50, 1.5e6, 0, 0, 0, 0,
         std::string(kDesup) + kGas1 + kGas2 + "Glide TFreeze Pcrit Tcrit MolWeight", 16, 2},
        {"desuperheating update", Routine::DESUP, 0, 90, 50, 1.5e6, 0, 0, 0, 0,
         std::string(kDesup) + kGas1 + kGas2, 11, 2},
        // T1, T2; the case number is the side
        {"single phase", Routine::MONO, 2, 60, 40, 0, 0, 0, 0, 0,
         "TInlet TOutlet TFreeze RhoLiq MuLiq LambdaLiq CpLiq RhoVap MuVap LambdaVap CpVap", 9, 2},
        {"single phase, shell side", Routine::MONO, 1, 60, 40, 0, 0, 0, 0, 0,
         "TInlet TOutlet TFreeze RhoLiq MuLiq LambdaLiq CpLiq RhoVap MuVap LambdaVap CpVap", 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        tRefPhysProps r = Marked();
        // An update keeps the inlet enthalpy a full call left, here the mark: the saturated liquid
        // and vapour around it make the inlet a mixture, as a full call's record does.
        if ((c.routine == Routine::R || c.routine == Routine::Flood) && c.iCase != 1) {
            lib->answer[12] = kSentinel - 1;
            lib->answer[13] = kSentinel + 1;
        }
        FillRecord(c.routine, c.iCase, r, lngErr, sErrMsg, c.a, c.b, c.c, c.d, c.e, c.f, c.g);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
        EXPECT_EQ(Written(r), Names(c.fields));
        EXPECT_EQ(lib->count(), c.queries);
        for (const Query& q : lib->queries) EXPECT_EQ(q.side, c.side) << "code " << q.code;
        for (int16_t s : lib->twoPhaseSides) EXPECT_EQ(s, c.side);
    }
}

TEST_F(Records, EvaporatingRecordTakesEachPropertyFromItsCode) {
    tRefPhysProps r{};
    CalculateRPP(-5, 6, 40, 5, -1, 500, 800, r, lngErr, sErrMsg, 1);
    ASSERT_EQ(lngErr, 0);
    // saturated states at the dew pressure; viscosities from mPa s to Pa s
    EXPECT_EQ(r.dblPdew, 1000);
    EXPECT_EQ(r.dblTBub, 30);
    EXPECT_EQ(r.dblHDew, 1013);
    EXPECT_EQ(r.dblHBub, 1012);
    EXPECT_EQ(r.dblDH, 1);
    EXPECT_EQ(r.dblRhoDew, 1003);
    EXPECT_DOUBLE_EQ(r.dblMuDew, 1.009);
    EXPECT_EQ(r.dblCpDew, 1007);
    EXPECT_EQ(r.dblLambdaDew, 1005);
    EXPECT_EQ(r.dblRhoBub, 1002);
    EXPECT_DOUBLE_EQ(r.dblMuBub, 1.008);
    EXPECT_EQ(r.dblLambdaBub, 1004);
    EXPECT_EQ(r.dblCpBub, 1006);
    EXPECT_EQ(r.dblSigmaBub, 1011);
    EXPECT_EQ(r.dblTFreeze, 1020);
    EXPECT_EQ(r.dblPcrit, 1017);
    EXPECT_EQ(r.dblTcrit, 100);
    EXPECT_EQ(r.dblMolWeight, 1016);
    // the liquid entering the valve at TCbub - DTsubc and the condensing pressure
    EXPECT_TRUE(lib->asked(12, 35, 1000, 0));
    EXPECT_EQ(r.dblHin, 1012);
    EXPECT_EQ(r.dblXin, 0);
    // inlet above the dew pressure, outlet below it
    EXPECT_EQ(r.dblPin, 1500);
    EXPECT_EQ(r.dblPOutlet, 200);
    EXPECT_EQ(r.dblTOutlet, 1);
    // the two-phase inlet in one call
    EXPECT_EQ(r.dblRhoLiqIn, 2002);
    EXPECT_DOUBLE_EQ(r.dblMuLiqIn, 2.008);
    EXPECT_EQ(r.dblLambdaLiqIn, 2004);
    EXPECT_EQ(r.dblCpLiqIn, 2006);
    EXPECT_EQ(r.dblSigmaLiqIn, 2011);
    EXPECT_EQ(r.dblRhoVapIn, 2003);
    EXPECT_DOUBLE_EQ(r.dblMuVapIn, 2.009);
    EXPECT_EQ(r.dblLambdaVapIn, 2005);
    EXPECT_EQ(r.dblCpVapIn, 2007);
    // superheated vapour at the outlet temperature, at the dew and at the outlet pressure
    EXPECT_TRUE(lib->asked(3, 1, 1000, 1));
    EXPECT_TRUE(lib->asked(13, 1, 200, 1));
    EXPECT_EQ(r.dblRhoGas1, 1003);
    EXPECT_DOUBLE_EQ(r.dblMuGas1, 1.009);
    EXPECT_EQ(r.dblLambdaGas1, 1005);
    EXPECT_EQ(r.dblCpGas1, 1007);
    EXPECT_EQ(r.dblHGas1, 1013);
    EXPECT_EQ(r.dblRhoGas2, 1003);
    EXPECT_DOUBLE_EQ(r.dblMuGas2, 1.009);
    EXPECT_EQ(r.dblLambdaGas2, 1005);
    EXPECT_EQ(r.dblCpGas2, 1007);
    EXPECT_EQ(r.dblHGas2, 1013);
}

TEST_F(Records, InletQualityAndItsReuse) {
    // Given as 0: the mixture branch asks the liquid at quality 0 and sets the inlet enthalpy.
    lib->answer[12] = 150000;
    lib->answer[13] = 350000;
    tRefPhysProps r{};
    CalculateRPP(-5, 6, 40, 5, 0, 0, 0, r, lngErr, sErrMsg, 1);
    EXPECT_EQ(r.dblXin, 0);
    EXPECT_EQ(r.dblHin, 150000);
    // No two-phase drop: the inlet is the state at the dew pressure.
    EXPECT_EQ(r.dblPin, r.dblPdew);
    EXPECT_EQ(r.dblTin, r.dblTInlet);
    EXPECT_EQ(r.dblXinP, r.dblXin);
    // No superheat drop: the second superheated state is the first.
    EXPECT_EQ(r.dblHGas2, r.dblHGas1);

    // Not given, and an update: the quality follows from the enthalpy the record still holds.
    r.dblHin = 200000;
    CalculateRPP(-4, 6, 40, 5, -1, 0, 0, r, lngErr, sErrMsg, 0);
    EXPECT_EQ(lngErr, 0);
    EXPECT_DOUBLE_EQ(r.dblXin, 0.25);
    EXPECT_TRUE(lib->asked(1, U, 1000, 0.25f));  // inlet temperature at that quality

    // With a two-phase drop the quality at the inlet pressure comes from the same enthalpy.
    lib->answer[12] = 100000;
    CalculateRPP(-4, 6, 40, 5, -1, 300, 0, r, lngErr, sErrMsg, 0);
    EXPECT_DOUBLE_EQ(r.dblXinP, 0.4);
    EXPECT_TRUE(lib->asked(12, U, 1300, 0));
    EXPECT_TRUE(lib->asked(1, U, 1300, 0.4f));
}

TEST_F(Records, ReferenceStateBelowTheCriticalTemperature) {
    struct Case {
        Routine routine;
        double Tcrit;
        float Tref;
    };
    const Case cases[] = {
        {Routine::R, 100, 35},     {Routine::R, 35, 35},     {Routine::R, 31, 21},
        {Routine::Flood, 100, 35}, {Routine::Flood, 31, 21},  // the flooded record follows the same rule
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tcrit);
        SetUp();
        lib->answer[18] = c.Tcrit;
        lib->answer[1] = 20;  // condensing below the critical point
        tRefPhysProps r{};
        FillRecord(c.routine, 1, r, lngErr, sErrMsg, -5, 6, 20, 5, -1, 0, 0);
        ASSERT_EQ(lngErr, 0);
        EXPECT_TRUE(lib->asked(0, c.Tref, U, 0));
        EXPECT_EQ(c.Tref == 35, lib->asked(0, 35, U, 0));
        EXPECT_EQ(r.dblHLiqRef, 1012);
    }
}

TEST_F(Records, CondensingAboveTheCriticalTemperatureBlocks) {
    struct Case {
        Routine routine;
        int16_t iCase;
        double T;  // condensing dew temperature: from the library for the evaporators, the argument otherwise
        std::string item;  // empty: passes
    };
    // At the critical temperature (the library holds no saturation there) and above it by any step
    // blocks, each value with the decimals that tell the two apart; a step below passes.
    const std::string above4 = "W5830_80.00004_80.00000_1/", above6 = "W5830_80.00006_80.0000_1/";
    const std::string at = "W5830_80.00_80.00_1/";
    const double below = std::nextafter(80.0, 0.0);
    const Case cases[] = {
        {Routine::R, 1, below, ""},
        {Routine::R, 1, 80, at},
        {Routine::R, 1, 80.00004, above4},
        {Routine::R, 1, 80.00006, above6},
        {Routine::Flood, 1, 80, at},
        {Routine::Flood, 1, 80.00006, above6},
        {Routine::CO, 1, below, ""},
        {Routine::CO, 1, 80, at},
        {Routine::CO, 1, 80.00004, above4},
        {Routine::CO, 1, 80.00006, above6},
        {Routine::CO, 0, 95, ""},  // an update does not check
        {Routine::R, 0, 95, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.T);
        SetUp();
        lib->answer[18] = 80;
        tRefPhysProps r{};
        r.dblTcrit = 80;    // as a full call left it
        r.dblHin = 1012.5;  // a mixture between the saturated liquid and vapour the library answers
        sErrMsg = "W0032_1_2_18/";
        if (c.routine == Routine::CO) {
            FillRecord(c.routine, c.iCase, r, lngErr, sErrMsg, c.T, 20, 3, 2e6, 0, 0, 0);
        } else {
            lib->answer[1] = c.T;
            FillRecord(c.routine, c.iCase, r, lngErr, sErrMsg, -5, 6, 40, 5, -1, 0, 0);
        }
        if (!c.item.empty()) {
            EXPECT_EQ(lngErr, 500000);
            EXPECT_EQ(sErrMsg, c.item);  // earlier warnings gone
            EXPECT_EQ(r.dblRhoBub, 0);   // nothing after the check is written
            EXPECT_EQ(r.dblHLiqRef, 0);
        } else {
            EXPECT_EQ(lngErr, 0);
            EXPECT_EQ(sErrMsg, "W0032_1_2_18/");
        }
    }
}

TEST_F(Records, CondensingRecordStates) {
    struct Case {
        double DPcon;
        float POutlet;  // PdewCond is 1000
        bool outletAsked;
    };
    for (const Case c : {Case{200, 800, true}, Case{0, 1000, false}, Case{-50, 1050, false}}) {
        SCOPED_TRACE(c.DPcon);
        SetUp();
        tRefPhysProps r{};
        CalculateRPP_CO(40, 20, 3, 2e6, 0, c.DPcon, r, lngErr, sErrMsg, 1);
        ASSERT_EQ(lngErr, 0);
        EXPECT_EQ(r.dblPOutlet, c.POutlet);
        // the liquid at the outlet pressure is asked only below the dew pressure; else it is the
        // bubble-point liquid
        EXPECT_EQ(lib->count(), c.outletAsked ? 37 : 30);
        EXPECT_EQ(r.dblRhoBubOut, r.dblRhoBub);
        EXPECT_EQ(r.dblTBubOut, r.dblTBub);
        // subcooled liquid below the outlet bubble temperature, at the outlet pressure
        EXPECT_EQ(r.dblTSubc, 27);
        EXPECT_TRUE(lib->asked(12, 27, c.POutlet, 0));
        // no superheat drop: the gas entering is the vapour at the dew pressure
        EXPECT_TRUE(lib->asked(13, 60, 1000, 1));
        EXPECT_EQ(r.dblHGas1, r.dblHVapIn);
        EXPECT_EQ(r.dblTdewPmax, 30);
        EXPECT_TRUE(lib->asked(1, U, 2e6f, 1));
        // each property from its code, viscosities in Pa s
        EXPECT_EQ(r.dblHSubc, 1012);
        EXPECT_EQ(r.dblRhoSubc, 1002);
        EXPECT_DOUBLE_EQ(r.dblMuSubc, 1.008);
        EXPECT_EQ(r.dblLambdaSubc, 1004);
        EXPECT_EQ(r.dblCpSubc, 1006);
        EXPECT_EQ(r.dblSigmaSubc, 1011);
        EXPECT_DOUBLE_EQ(r.dblMuBubOut, 1.008);
        EXPECT_EQ(r.dblHBubOut, 1012);
        EXPECT_EQ(r.dblSigmaBubOut, 1011);
        EXPECT_EQ(r.dblRhoVapIn, 1003);
        EXPECT_DOUBLE_EQ(r.dblMuVapIn, 1.009);
        EXPECT_EQ(r.dblLambdaVapIn, 1005);
        EXPECT_EQ(r.dblCpVapIn, 1007);
        EXPECT_EQ(r.dblHVapIn, 1013);
    }
}

TEST_F(Records, SteamSurfaceTensionFollowsALinearLaw) {
    tRefPhysProps r{};
    r.lngCode = 46;
    CalculateRPP_CO(40, 20, 3, 2e6, 0, 0, r, lngErr, sErrMsg, 0);
    ASSERT_EQ(lngErr, 0);
    EXPECT_DOUBLE_EQ(r.dblSigmaBub, 0.073);  // 0.081 - 0.0002 * 40, in an update too
    EXPECT_DOUBLE_EQ(r.dblSigmaBubOut, 0.073);
}

TEST_F(Records, DesuperheatingAndSinglePhase) {
    lib->answer[13] = 0;
    tRefPhysProps r{};
    CalculateRPP_DESUP(90, 50, 1.5e6, 0, r, lngErr, sErrMsg, 1);
    EXPECT_TRUE(lib->asked(3, 90, 1.5e6f, 1));
    EXPECT_TRUE(lib->asked(3, 50, 1.5e6f, 1));  // no drop: the outlet gas at the inlet pressure
    EXPECT_TRUE(lib->asked(19, 30, U, U));      // constants at the dew temperature of the inlet pressure

    // The mean temperature of the single-phase fluid, on the side given.
    lib->queries.clear();
    CalculateRPP_MONOPHASE(60, 41, r, lngErr, sErrMsg, 1);
    EXPECT_TRUE(lib->asked(2, 50.5f, U, 0));
    EXPECT_TRUE(lib->asked(3, 50.5f, U, 1));
    EXPECT_DOUBLE_EQ(r.dblMuLiq, 1.008);
    EXPECT_DOUBLE_EQ(r.dblMuVap, 1.009);

    // The user-defined fluid is the caller's.
    tRefPhysProps user = Marked(9999);
    lib->queries.clear();
    CalculateRPP_MONOPHASE(60, 41, user, lngErr, sErrMsg, 2);
    EXPECT_EQ(lngErr, 0);
    EXPECT_TRUE(Written(user).empty());
    EXPECT_EQ(lib->count(), 0);
}

TEST(FluidList, SwitchesOnlyForListedFluids) {
    struct Case {
        float poly;
        int32_t code;
        bool outside;
    };
    const Case cases[] = {{0, 81, true},    {0, 5130, true}, {-1, 48, true},      {1, 81, false},
                          {1, 5130, false}, {1, 48, false},  {0.5f, 1004, false}, {1, 1, true},
                          {1, 8, true},     {1, 100, true},  {1, 9999, true},     {1, 10, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsFluidOutsideList(c.poly, c.code), c.outside) << c.poly << " " << c.code;
}

TEST_F(Records, BuiltInRoutinesAnswerFromTheLibrary) {
    struct Case {
        const char* name;
        double (*routine)(int32_t, double, int32_t&, std::string&, int16_t);
        int32_t code;
        float T, P, X;
    };
    const Case cases[] = {
        {"HLIQ_P", &HLIQ_P, 12, U, 3e5f, 0}, {"HLIQ_T", &HLIQ_T, 12, 3e5f, U, 0},
        {"HVAP_P", &HVAP_P, 13, U, 3e5f, 1}, {"TDEW_P", &TDEW_P, 1, U, 3e5f, 1},
        {"TBUB_P", &TBUB_P, 1, U, 3e5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t side : {1, 2}) {
            SetUp();
            EXPECT_EQ(c.routine(81, 3e5, lngErr, sErrMsg, side), c.code == 1 ? 30.0 : 1000.0 + c.code);
            EXPECT_EQ(lngErr, 0);
            ASSERT_EQ(lib->queries.size(), 1u);
            EXPECT_TRUE(lib->asked(c.code, c.T, c.P, c.X));
            EXPECT_EQ(lib->queries[0].side, side);
        }
        lib->failOn = c.code;
        EXPECT_EQ(c.routine(81, 3e5, lngErr, sErrMsg, 2), 0.0);
        EXPECT_EQ(lngErr, 1020);
        EXPECT_EQ(sErrMsg, std::string("[FLUXEN.DLL] You try to get an invalid property!\r\n") + c.name);
    }
}

TEST_F(Records, WithTheBuiltInRoutinesAPureFluidBubblesAtItsDewTemperature) {
    gboUseFluidLib = false;
    for (double glide : {0.0, 0.5}) {
        SetUp();
        gboUseFluidLib = false;
        lib->answer[19] = glide;
        tRefPhysProps r{};
        CalculateRPP(-5, 6, 40, 5, -1, 0, 0, r, lngErr, sErrMsg, 1);
        ASSERT_EQ(lngErr, 0);
        if (glide > 0) {
            EXPECT_EQ(r.dblTBub, 30);    // the bubble temperature of the pressure
            EXPECT_EQ(r.dblGlide, -35);  // a glide is the difference of the record's dew and bubble points
            EXPECT_EQ(lib->count(), 30);
        } else {
            EXPECT_EQ(r.dblTBub, -5);
            EXPECT_EQ(r.dblGlide, 0);
            EXPECT_EQ(lib->count(), 29);  // no bubble-temperature query
        }
    }
}

TEST_F(Records, FailuresEndTheRoutineUnderItsName) {
    struct Case {
        Routine routine;
        bool library;  // false: through the built-in routines
        int32_t failOn;
        int queries;  // made before the routine stopped
        const char* label;
    };
    const Case cases[] = {
        {Routine::R, true, 13, 4, "CalculateRPP"},
        {Routine::Flood, true, 13, 4, "CalculateRPP"},
        {Routine::R, false, 13, 3, "HVAP_P"},           // pure fluid: no bubble-temperature query
        {Routine::CO, true, 7, 11, "CalculateRPP_CO"},  // the four fluid constants come first
        {Routine::CO, false, 12, 8, "HLIQ_P"},
        {Routine::DESUP, true, 1, 1, "CalculateRPP_DESUP"},
        {Routine::MONO, true, 20, 1, "CalculateRPP_MONOPHASE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        gboUseFluidLib = c.library;
        lib->failOn = c.failOn;
        tRefPhysProps r{};
        r.lngCode = 81;
        FillRecord(c.routine, 1, r, lngErr, sErrMsg, -5, 6, 40, 5, -1, 0, 0);
        EXPECT_EQ(lngErr, 1020);
        EXPECT_EQ(sErrMsg, std::string("[FLUXEN.DLL] You try to get an invalid property!\r\n") + c.label);
        EXPECT_EQ(lib->count(), c.queries);
    }

    // Equal saturated enthalpies: the quality is a division by zero.
    SetUp();
    lib->answer[13] = 1012;
    tRefPhysProps r{};
    r.dblHin = 5000;
    CalculateRPP(-5, 6, 40, 5, -1, 0, 0, r, lngErr, sErrMsg, 0);
    EXPECT_EQ(lngErr, 11);
    EXPECT_EQ(sErrMsg, "Division by zero\r\nCalculateRPP");

    // The flooded evaporator's inlet quality is 0 after a failure.
    lib->failOn = 0;
    EXPECT_EQ(Get_Xi_Theo_EF(-5, 40, 5, lngErr, sErrMsg), 0.0);
    EXPECT_EQ(lngErr, 1020);
    EXPECT_EQ(sErrMsg, "[FLUXEN.DLL] You try to get an invalid property!\r\nGet_Xi_Theo_EF");
}

TEST_F(Records, AboveTheCriticalTemperatureNoSaturationStateIsAsked) {
    // A liquid line (evaporators) or a condensing temperature above the critical one blocks
    // before the library is asked for a saturation pressure there.
    struct Case {
        Routine routine;
        double a, b, c, d;  // the first four arguments
        float T;            // the temperature that must not reach the library
        const char* list;
    };
    const Case cases[] = {
        {Routine::R, -5, 6, 80.5, 5, 80.5f, "W5830_80.50_80.00_1/"},
        {Routine::Flood, -5, 6, 80.5, 5, 80.5f, "W5830_80.50_80.00_1/"},
        {Routine::CO, 80.5, 20, 3, 2e6, 80.5f, "W5830_80.50_80.00_1/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        SetUp();
        lib->answer[18] = 80;
        tRefPhysProps r{};
        FillRecord(c.routine, 1, r, lngErr, sErrMsg, c.a, c.b, c.c, c.d, -1, 0, 0);
        EXPECT_EQ(lngErr, 500000);
        EXPECT_EQ(sErrMsg, c.list);
        for (float X : {0.0f, 1.0f}) EXPECT_FALSE(lib->asked(0, c.T, U, X));
    }
}

TEST_F(Records, InletBelowTheBubblePointAtTheInletPressure) {
    // Liquid entering the valve with the enthalpy 1012, saturated liquid 1000 at the dew pressure
    // (1000 Pa) and 1100 at the inlet pressure 500 Pa above it, saturated vapour 1300: quality
    // 0.04 at the dew pressure, (1012 - 1100) / (1300 - 1100) = -0.44 at the inlet, taken as 0.
    struct InletFake : FakeLibrary {
        double GetPhysProp(int32_t code, float T, float P, float X, int16_t side, std::string& m) override {
            const double v = FakeLibrary::GetPhysProp(code, T, P, X, side, m);
            if (code != 12) return v;
            return T != U ? 1012 : (P == 1500 ? 1100 : 1000);
        }
    };
    auto fake = std::make_shared<InletFake>();
    fake->answer[13] = 1300;
    gCalc = fake;
    tRefPhysProps r = Marked();
    CalculateRPP(-5, 6, 40, 5, -1, 500, 0, r, lngErr, sErrMsg, 1);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "W0032_1_2_18/W0506_-0.440_-1E+35_18/");
    EXPECT_NEAR(r.dblXin, 0.04, 1e-12);
    EXPECT_EQ(r.dblXinP, 0);
    EXPECT_TRUE(fake->asked(1, U, 1500, 0));  // the inlet temperature: bubble point at the inlet
}

TEST_F(Records, FloodedInletQualityOnTheShellSide) {
    lib->answer[12] = 100000;
    lib->answer[13] = 300000;
    const double x = Get_Xi_Theo_EF(-5, 40, 5, lngErr, sErrMsg);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(x, 0);  // the fake's liquid enthalpy does not depend on the state
    EXPECT_EQ(lib->count(), 5);
    EXPECT_TRUE(lib->asked(0, -5, U, 1));
    EXPECT_TRUE(lib->asked(0, 40, U, 0));
    EXPECT_TRUE(lib->asked(12, 35, 1000, 0));
    for (const Query& q : lib->queries) EXPECT_EQ(q.side, 1);
}

// The routines with the fluid-property library and its data, against values worked out from
// the reference tables.
class RecordsWithTheLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        const fluxen::LibraryObjects objects = fluxen::CreateLibraryObjects();
        gCalc = objects.calculator;
        gSet = objects.setting;
        gSet->SetPhysPropWorkingFolder(std::string(PROGRAM_DIR) + "veltrop/");
        gboUseFluidLib = true;
    }
    void TearDown() override {
        gCalc.reset();
        gSet.reset();
    }
    int32_t lngErr = -1;
    std::string sErrMsg;
};

TEST_F(RecordsWithTheLibrary, FloodedEvaporatorOnTheShellSide) {
    const fluid_tables::Refrigerant& f = fluid_tables::R134a();
    gSet->SetPhysPropFluid(1, f.code, calc::kUnset);
    const double x = fluid_tables::InletQuality(f, -5, 40, 5);
    EXPECT_NEAR(Get_Xi_Theo_EF(-5, 40, 5, lngErr, sErrMsg), x, 2e-4);
    EXPECT_EQ(lngErr, 0) << sErrMsg;

    // Liquid from a condenser at 40 C with 5 K of subcooling, entering 0.2 bar above the dew
    // pressure of -5 C.
    tRefPhysProps r{};
    r.lngCode = f.code;
    CalculateRPP_Flood(-5, 0, 40, 5, -1, 20000, 0, r, lngErr, sErrMsg, 1);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NEAR(r.dblPdew, f.pDew(-5), 30);
    EXPECT_NEAR(r.dblDH, f.sat.at("T", -5, "h_vap") - f.sat.at("T", -5, "h_liq"), 10);
    EXPECT_NEAR(r.dblXin, x, 2e-4);
    EXPECT_NEAR(r.dblHLiqRef, f.sat.at("T", 35, "h_liq"), 5);
    const double Tin = f.TDew(r.dblPin);
    const double hL = f.sat.at("T", Tin, "h_liq"), hV = f.sat.at("T", Tin, "h_vap");
    EXPECT_NEAR(r.dblTin, Tin, 0.01);
    EXPECT_NEAR(r.dblXinP, (r.dblHin - hL) / (hV - hL), 2e-4);
    EXPECT_LT(r.dblXinP, r.dblXin);  // less vapour at the higher pressure
    EXPECT_NEAR(r.dblRhoLiqIn, f.sat.at("T", Tin, "rho_liq"), 0.1);
    EXPECT_NEAR(r.dblMuVapIn, f.sat.at("T", Tin, "mu_vap") / 1000, 1e-9);
}

TEST_F(RecordsWithTheLibrary, GasCooledWithoutCondensing) {
    const fluid_tables::Refrigerant& f = fluid_tables::R134a();
    gSet->SetPhysPropFluid(2, f.code, calc::kUnset);
    tRefPhysProps r{};
    r.lngCode = f.code;
    CalculateRPP_DESUP(95, 65, 1.5e6, 0, r, lngErr, sErrMsg, 1);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_NEAR(r.dblTdew, f.TDew(1.5e6), 0.01);
    EXPECT_NEAR(r.dblTcrit, f.number("T_crit"), 0.01);
    // the heat given off by the gas: positive, and about the mean specific heat times 30 K
    EXPECT_GT(r.dblDH, 0);
    EXPECT_NEAR(r.dblDH, (r.dblCpGas1 + r.dblCpGas2) / 2 * 30, 0.03 * r.dblDH);
    EXPECT_LT(r.dblRhoGas1, r.dblRhoGas2);
}

TEST_F(RecordsWithTheLibrary, SinglePhaseFieldsAtTheMeanTemperature) {
    // Asked at the mean temperature with quality 0 and 1: for a refrigerant, the saturated
    // liquid and vapour there.
    const fluid_tables::Refrigerant& f = fluid_tables::R134a();
    gSet->SetPhysPropFluid(1, f.code, calc::kUnset);
    tRefPhysProps r{};
    r.lngCode = f.code;
    CalculateRPP_MONOPHASE(10, 11, r, lngErr, sErrMsg, 1);
    ASSERT_EQ(lngErr, 0) << sErrMsg;
    EXPECT_EQ(r.dblTInlet, 10);
    EXPECT_EQ(r.dblTOutlet, 11);
    EXPECT_NEAR(r.dblRhoLiq, f.sat.at("T", 10.5, "rho_liq"), 0.01);
    EXPECT_NEAR(r.dblCpLiq, f.sat.at("T", 10.5, "cp_liq"), 0.1);
    EXPECT_NEAR(r.dblLambdaLiq, f.sat.at("T", 10.5, "k_liq"), 1e-5);
    EXPECT_NEAR(r.dblMuLiq, f.sat.at("T", 10.5, "mu_liq") / 1000, 1e-8);
    EXPECT_NEAR(r.dblRhoVap, f.sat.at("T", 10.5, "rho_vap"), 1e-3);
    EXPECT_NEAR(r.dblCpVap, f.sat.at("T", 10.5, "cp_vap"), 0.1);
    EXPECT_NEAR(r.dblLambdaVap, f.sat.at("T", 10.5, "k_vap"), 1e-6);
    EXPECT_NEAR(r.dblMuVap, f.sat.at("T", 10.5, "mu_vap") / 1000, 1e-10);
}

}  // namespace
