/*
 * Builds the evaporator and heat-pump catalogues that tests feed to the catalogue run, and
 * supplies a scripted replacement for the rating module. Header and data lines are assembled as
 * text and then parsed with the evaporator layout. A data line can be written by hand or made by
 * rating a sample model at known factors, so that a run has a known answer to recover. The
 * replacement module keeps its behaviour and its rating count in one shared script, which is reset
 * whenever a new module object is made.
 */
#include "evap_catalogue_support.h"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "automation/server.h"
#include "calc/status.h"
#include "catalogue/evap_catalogue_inputs.h"
#include "catalogue_support.h"
#include "frame/module_clients.h"
#include "frame/program_state.h"
#include "replay_support.h"
#include "sample_database.h"

namespace evapcat {

// data/checks/echk.txt and hchk.txt, lines 0 to 19.
const std::vector<float> kEvapTable = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10, 2,  20,   0.6f, -999,
                                       -30,      15,      2,    -10,   -30,   20, 10, -999, -999, -999};
// Twenty values, slot for slot like the evaporator's table, because Construct copies either one
// into slots 0 to 19 of the check array.
const std::vector<float> kHPTable = {0.00002f, 0.0005f, 0.5f, 0.01f, 0.01f, 10,   1,    20,   -999, -999,
                                     20,       65,      2,    120,   25,    -999, -999, -999, -999, -999};

// Besides returning the database, this points the program's global state at it and restores both
// check tables, so a test that uses another database still calls it for that effect.
const frame::ProductDatabase& Products() {
    const frame::ProductDatabase& db = sampledb::SampleDatabase();
    // The deleter does nothing because the global only borrows the sample database; a normal
    // deleter would destroy an object it does not own.
    frame::g.gdbProducts = std::shared_ptr<frame::ProductDatabase>(const_cast<frame::ProductDatabase*>(&db),
                                                                   [](frame::ProductDatabase*) {});
    frame::g.gsngEvapCheckValues = kEvapTable;
    frame::g.gsngHPCheckValues = kHPTable;
    return db;
}

std::vector<std::string> Catalogue(const std::string& series, const std::string& nc, const std::string& tube,
                                   const std::string& propertySwitch, const std::vector<std::string>& data) {
    std::vector<std::string> lines = {
        "Series," + series,
        "NC," + nc,
        "Tube material," + tube,
        "Phys prop recalculation," + propertySwitch,
        "Refrigerant,1004",
        "Tdew,2",
        "Tliq,40",
        "Subcooling,3",
        "Model,Ref,Q,Tin,Tout,-,V,DP,Tliq,Subc,Tdew,Tmean,Suph,Rf,Brine,Conc,Rb"};
    lines.insert(lines.end(), data.begin(), data.end());
    return lines;
}

catalogue::CatalogueInput Parsed(const std::vector<std::string>& lines) {
    std::string header;
    // At least nine lines are required: at() throws on a shorter list. Whatever follows them is
    // passed on as data.
    for (size_t k = 0; k < 9; ++k) header += lines.at(k) + "\r\n";
    return cattest::CatalogueFile(header, std::vector<std::string>(lines.begin() + 9, lines.end()),
                                  catalogue::kEvapLayout);
}

std::string Line(const std::string& model, const std::vector<double>& fields) {
    return cattest::CatalogueLine(model, fields);
}

// Rates the model at the given factors and writes the resulting capacity and pressure drop as a
// catalogue line. A run that searches for factors on that line should come back to the two passed
// in.
ConstructedPoint Construct(bool boEvap, const std::string& model, float factor, float dpFactor) {
    frame::RecordSet row =
        sampledb::Select(QString("SELECT * FROM E_Models WHERE Model = '%1'").arg(model.c_str()));
    frame::DbError err;
    const float tin = boEvap ? 12.0f : 25.0f;
    const float tdew = boEvap ? 0.0f : 50.0f;
    const float refInlet = boEvap ? 40.0f : 70.0f;  // liquid fed, or vapour entering
    const double flowM3h = boEvap ? 20.0 : 15.0;
    std::vector<float> sngIN(102, calc::kUnset);
    sngIN[1] = 1;
    sngIN[8] = 1004;
    if (boEvap) {
        sngIN[9] = 0;
        sngIN[10] = 0.001f;
        sngIN[19] = 5;
        sngIN[20] = refInlet;
    } else {
        // The heat pump takes superheat rather than the vapour temperature: 70 entering less 50
        // dew gives 20 K.
        sngIN[19] = refInlet - tdew;
    }
    sngIN[11] = boEvap ? 50000.0f : 100000.0f;
    sngIN[12] = tin;
    sngIN[13] = boEvap ? 7.0f : 30.0f;
    sngIN[14] = static_cast<float>(flowM3h / 3600.0);
    sngIN[15] = 0.000043f;
    sngIN[16] = 0;
    sngIN[18] = tdew;
    sngIN[21] = 3;
    sngIN[23] = 0;
    sngIN[25] = 0;  // at the given dew temperature
    sngIN[26] = 1;
    sngIN[27] = 0;
    evaptest::ModelSlots(row, boEvap, sngIN);
    sngIN[99] = factor;
    sngIN[100] = dpFactor;
    // The reference factors of E_CorrFactorsRef: 0.97 for R407C in the evaporator, the general
    // 1.0 in the heat pump.
    sngIN[101] = boEvap ? 0.97f : 1.0f;
    std::vector<float> cv(26, 0.0f);
    const std::vector<float>& table = boEvap ? kEvapTable : kHPTable;
    std::copy(table.begin(), table.end(), cv.begin());
    // The model's own largest flow replaces the table's -999, converted from per hour to per
    // second: 38.2 becomes about 0.0106.
    cv[9] = static_cast<float>(row.number("WMAX", err) / 3600.0);
    cv[19] = -999;
    cv[20] = -999;
    cv[21] = 1;
    automation::Object module = evaptest::Module();
    int32_t lngErr = 0;
    std::string sErrMsg;
    int16_t brineSide = 1, refSide = 2;
    frame::MeridelClient(module).SetFluid_CAS(1, calc::kUnset, brineSide, lngErr, sErrMsg);
    frame::MeridelClient(module).SetFluid_CAS(1004, calc::kUnset, refSide, lngErr, sErrMsg);
    std::vector<float> out(221, 0.0f);
    using Rating = frame::MeridelClient::Rating;
    const Rating rating = boEvap ? Rating::MakeEvapRatingNEW : Rating::MakeCondRatingNEW;
    // Once more at the capacity and outlet temperature found, as the catalogue line will give them.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass starts from a guessed capacity and outlet, 50 kW and 7 degrees C for the
        // evaporator. Its results, slots 62 and 81, become the inputs of the second, whose outputs
        // make the line. Slot 27 set to 1 lets the second pass reuse the fluid properties.
        lngErr = 0;
        sErrMsg.clear();
        frame::MeridelClient(module).Rate(rating, sngIN, cv, out, lngErr, sErrMsg);
        sngIN[11] = out[62];
        sngIN[13] = out[81];
        sngIN[27] = 1;
    }
    ConstructedPoint p;
    p.capacity = out[62];
    p.dp = out[38];
    // W become kW and Pa become bar, so 50000 W is written as 50 and 25000 Pa as 0.25. The outlet
    // is left at -999, so the run must derive it from capacity and flow.
    p.line = Line(model, {1004, out[62] / 1000.0, tin, -999, 0, flowM3h, out[38] / 100000.0, refInlet, 3,
                          tdew, -999, boEvap ? 5.0 : 0.0, 0, 1, -999, 0.000043});
    return p;
}

namespace {

class StandInModule {
  public:
    void SetFluid_CAS(int32_t, float, int16_t&, int32_t& lngErr, std::string&) { lngErr = 0; }
    void CalculateMeanRefTemperature(bool&, float& sngTdew, float& sngTmean, float& sngTx, float&, int32_t&,
                                     int32_t& lngErr, std::string&, float&, float&) {
        sngTmean = Script().meanOf(sngTdew);
        sngTx = sngTdew;
        lngErr = 0;
    }
    // Case 2 returns the outlet, case 3 the flow and any other case the capacity, which is
    // positive when the fluid cools. With rho cp fixed at 4e6, 100000 W from 12 to 7 degrees C
    // gives 0.005 m3/s.
    double BalanceBrineSide(int16_t& iCase, float& sngRO, float&, int32_t, float sngTi, float sngTu,
                            float sngMV, float sngQ, int16_t&, bool&, int32_t& lngErr, std::string&) {
        const double cp = 4000;
        sngRO = 1000;
        lngErr = 0;
        switch (iCase) {
            case 2:
                return sngTi - sngQ / (sngMV * 1000 * cp);
            case 3:
                return sngQ / ((sngTi - sngTu) * 1000 * cp);
            default:
                return sngMV * 1000 * cp * (sngTi - sngTu);
        }
    }
    // A secondary fluid held at every temperature, without a freezing point.
    void CalculateBrineProperties(float, std::vector<float>& res, int16_t&, int32_t& lngErr, std::string&) {
        // -300 is below absolute zero in degrees C, so no real temperature falls under it.
        res = {1000, 4000, 0.6f, 0.001f, -300};
        lngErr = 0;
    }
    void Rating(std::vector<float>& sngIN, std::vector<float>&, std::vector<float>& sngOUT, int32_t& lngErr,
                std::string& sErrMsg) {
        // Counted before the callback runs, so a script can tell from the count which rating it is
        // answering.
        ++Script().ratings;
        std::fill(sngOUT.begin(), sngOUT.end(), calc::kUnset);
        lngErr = 0;
        sngOUT[131] = sngIN[99];
        sngOUT[132] = sngIN[100];
        // The callback comes last so that it can override the cleared outputs, the echoed factors
        // and the error code.
        if (Script().rate) Script().rate(sngIN, sngOUT, lngErr, sErrMsg);
    }
    static const automation::DispatchTable<StandInModule>& dispatchTable() {
        // Both rating names lead to the same method, so one script serves the evaporator and the
        // heat pump.
        static const auto t =
            automation::DispatchTable<StandInModule>()
                .method("SetFluid_CAS", &StandInModule::SetFluid_CAS)
                .method("CalculateMeanRefTemperature", &StandInModule::CalculateMeanRefTemperature, 2)
                .method("BalanceBrineSide", &StandInModule::BalanceBrineSide)
                .method("CalculateBrineProperties", &StandInModule::CalculateBrineProperties)
                .method("MakeEvapRatingNEW", &StandInModule::Rating)
                .method("MakeCondRatingNEW", &StandInModule::Rating);
        return t;
    }
    static const automation::ClassDescription& description() {
        static const automation::ClassDescription d{"cStandIn", "", true, "", "", {}};
        return d;
    }
};

}  // namespace

StandInScript& Script() {
    static StandInScript script;
    return script;
}

automation::Object NewStandIn() {
    Script() = StandInScript();
    return automation::Object::adopt(new automation::DispatchObject<StandInModule>());
}

}  // namespace evapcat
