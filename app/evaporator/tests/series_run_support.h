// What the tests of the evaporator and heat-pump series runs share: the sample database as the
// program's connection, the window's record of a water case with the flow from the module's heat
// balance, and a run whose notices, rated arrays and visited models are kept.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "automation/object.h"
#include "evaporator/evaporator_run.h"
#include "evaporator/thermal_balance_e.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "sample_database.h"
#include "unit_table_fixture.h"

namespace evaptest {

// The sample database, also as the program's connection (message texts, PED groups), which
// other tests of this program may have reset.
inline const frame::ProductDatabase& Products() {
    const frame::ProductDatabase& db = sampledb::SampleDatabase();
    frame::g.gdbProducts = std::shared_ptr<frame::ProductDatabase>(const_cast<frame::ProductDatabase*>(&db),
                                                                   [](frame::ProductDatabase*) {});
    return db;
}

// The program's check-value files (data/checks/echk.txt and hchk.txt), lines 0 to 19.
inline const std::vector<float> kEvapTable = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,  2,
                                              20,       0.6f,    -999, -30,   15,    2,   -10,
                                              -30,      20,      10,   -999,  -999,  -999};
inline const std::vector<float> kHPTable = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,  1,
                                            20,       -999,    -999, 20,    65,    2,   120,
                                            25,       -999,    -999, -999,  -999,  -999};

// Units for the program where it has none: the window judges the value its heat balance
// computes as the value's box shows it, in the program's units.
inline void WindowUnits() {
    if (!frame::g.gtUnitStrings.has(frame::g.giUnitSystem, frame::kVolumeFlowRate))
        ratingtest::InstallUnitTable();
}

// Water as the window's record holds it, the flow computed by the module's heat balance.
inline evaporator::EvaporatorInputs Inputs(bool evaporator, const automation::Object& module) {
    evaporator::EvaporatorInputs in;
    in.boEvaporator = evaporator;
    in.sSeries = "SELBAR-E";
    in.sNC = "1";
    in.sTubeMaterial = "CU";
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.sRefrigerant = "R407C";
    in.sngCapacity = 100000;
    in.sngBrineFouling = 0.000043f;
    if (evaporator) {
        in.sngBrineTin = 12;
        in.sngBrineTout = 7;
        in.sngRefValue = {40, 3, 2, 0, 0, 5, 0};
    } else {
        in.sngBrineTin = 40;
        in.sngBrineTout = 45;
        in.sngRefValue = {70, 0, 50, 0, 0, 0, 0};
    }
    in.sngCheckValue.assign(26, 0.0f);
    const std::vector<float>& table = evaporator ? kEvapTable : kHPTable;
    std::copy(table.begin(), table.end(), in.sngCheckValue.begin());
    in.sngCheckValue[19] = -999;
    in.sngCheckValue[20] = -999;
    in.rndMode = true;
    int32_t lngErr = 0;
    std::string sErrMsg;
    WindowUnits();
    EXPECT_TRUE(evaporator::CalculateThermalBalance(module, 2, in, in.sngBrineDensity, lngErr, sErrMsg))
        << sErrMsg;
    return in;
}

// The conditions a user types into the window (choices, capacity, secondary-fluid temperatures
// and fouling, the refrigerant boxes 0 to 2 and the superheat), from a test's case with members of
// these names.
template <class Case>
void TypedConditions(const Case& c, evaporator::EvaporatorInputs& in) {
    in.sSeries = c.series;
    in.sNC = c.circuits;
    in.sNPref = c.passes;
    in.brineCode = c.brineCode;
    in.sConcentration = c.concentration;
    in.refrigerantCode = c.refrigerantCode;
    in.sRefrigerant = c.refrigerant;
    in.sngCapacity = c.capacity;
    in.sngBrineTin = c.tin;
    in.sngBrineTout = c.tout;
    in.sngBrineFouling = c.fouling;
    in.sngRefValue = {c.liquid, c.subcooling, c.tdew, 0, 0, c.superheat, 0};
}

// One series run: the notices, the arrays handed to each rating and the models in the order the
// run came to them.
struct SeriesRun {
    sampledb::KeptNotices kept;
    std::vector<std::vector<float>> inputs, checks;
    std::vector<std::string> visited;
    evaporator::EvaporatorRunResult result;
    SeriesRun(const evaporator::EvaporatorInputs& in, const automation::Object& module) {
        evaporator::EvaporatorRunHooks hooks;
        hooks.notify = kept.sink();
        hooks.progress = [this](const std::string& model) { visited.push_back(model); };
        hooks.beforeRating = [this](const std::vector<float>& i, const std::vector<float>& c) {
            inputs.push_back(i);
            checks.push_back(c);
        };
        result = evaporator::RunEvaporatorSeries(in, module, Products(), hooks);
    }
    std::vector<std::string> texts() const { return kept.texts(); }
};

}  // namespace evaptest
