/*
 * Rates fixture models through the module and turns the outcome into result records ready for
 * printing. Both rating functions take the fixture's inputs, change a few slots, run the rating,
 * then reset the record and fill it with the results, the status and fixed catalogue data. The
 * application code is read from the global program state, so PrepareFloodedProgram has to run
 * first.
 */
#include "flooded_records.h"

#include <exception>

#include "flood_model.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "oil_heater_fixture.h"
#include "rating/warning_classes.h"

namespace sheettest {

namespace {

// What every rating window copies beside the results: the warning list and its status.
void SetStatus(frame::tResultRecord& record, int32_t lngErr, const std::string& sErrMsg) {
    record.lngErrCode = lngErr;
    record.sErrText = sErrMsg;
    record.sWarnings = {""};
    record.iStatus = rating::ClassifyWarningCode(lngErr, sErrMsg, {}, {});
}

}  // namespace

bool RateFlooded(const FloodedCase& c, frame::tResultRecord& record, std::string& message) {
    namespace in = flood_test::in;
    flood_test::FloodModule module;
    if (!module.Open()) {
        message = module.sErrMsg;
        return false;
    }
    std::vector<float> IN = flood_test::FloodInputs();
    IN[in::kBrineOutletT] = 7;
    // Water at about 1000 kg/m3 and 4.19 kJ/(kg K): 0.01432 x 1000 x 4.19 x 5 gives about 300 kW.
    IN[in::kBrineFlow] = 0.01432f;  // 300 kW over 5 K of water
    IN[in::kFeedCount2] = c.secondFeeds;
    IN[in::kFeedDiameter2] = c.secondFeedDiameter;
    // Applied last, so a case can override any slot set above; each slot must be an index the
    // fixture's inputs already have.
    for (auto [slot, value] : c.inputs) IN[static_cast<size_t>(slot)] = value;
    std::vector<float> CV = flood_test::FloodCheckValues();
    flood_test::Catalogue catalogue = flood_test::FloodCatalogue();
    std::vector<float> OUT;
    int32_t lngErr = -1;
    module.Rate(IN, CV, catalogue, OUT, lngErr, message);

    // Clears what an earlier rating left in the record. When the module does not open, the record
    // stays as it was.
    record = {};
    record.sngResults = OUT;
    SetStatus(record, lngErr, message);
    record.iApplicationCode = frame::g.giApplicationCode[5];
    record.sSeries = c.series;
    record.sModel = c.model;
    record.sNC = c.nc;
    record.sConfiguration = "2P";
    record.sTubeMaterial = "CU";
    record.sRefrigerant = "R134a";
    record.sBrine = "Water";
    record.sngDEXT = 0.6f;
    record.sngLength = 3400;  // mm
    record.sngVolumeR = 420;  // dm3
    record.sngVolumeB = 160;
    record.sMargin = "-999";
    record.tConn.sBrineInText = "DN 100";
    record.tConn.sBrineOutText = "DN 80";
    record.tConn.sngFloodSize1 = 42.4f;
    record.tConn.sngFloodSize2 = 42;
    record.tConn.sngFloodSize3 = 33.7f;
    record.tConn.sngFloodSize4 = 35;
    record.tConn.sngFloodSize5 = 60.3f;
    record.tConn.sngFloodSize6 = 54;
    // True means that the rating ran, not that it succeeded: an error code or message from the
    // module goes into the record's status.
    return true;
}

bool RateOilHeater(int32_t tubeFluid, OilRating rating, frame::tResultRecord& record, std::string& message) {
    using namespace oil_test;
    try {
        const OilDuty duty{tubeFluid};
        OilWindow w;
        w.Select(tubeFluid);
        // Selects both the input layout and the routine's name below; the two must stay paired.
        const bool ntu = rating == OilRating::Effectiveness;
        std::vector<float> sngIN =
            OilInputs(duty, ntu ? meridel::slots::oilh_bounds::kInNTU : meridel::slots::oilh_bounds::kIn);
        sngIN[oin::kEcho16] = kShellPressure;
        sngIN[oin::kTubeInletP] = kTubePressure;
        w.Rate(ntu ? "MakeOilHeaterRating_NTU" : "MakeOilHeaterRating", sngIN, OilCheckValues());
        message = w.sErrMsg;

        record = {};
        record.sngResults = w.sngOUT;
        SetStatus(record, w.lngErr, w.sErrMsg);
        record.iApplicationCode = frame::g.giApplicationCode[4];
        record.sSeries = "OH";
        record.sModel = "OH 260-2000";
        record.sNC = "1";
        record.sTubeMaterial = "CS";
        record.sRefrigerant = tubeFluid == kSteam ? "Steam" : "Therminol 66";
        record.sBrine = "Dowtherm Q";
        record.sngDEXT = 0.273f;
        record.sngLength = 2350;
        record.sngVolumeR = 31.5f;
        record.sngVolumeB = 74.2f;
        // at() throws when the results are too short, which ends in the catch below with the
        // record already partly filled.
        const float margin = w.sngOUT.at(oout::kMargin);
        // Only a margin above zero gets a "+": 3.2 gives "+3.2", while a negative one brings its
        // own sign.
        record.sMargin = (margin > 0 ? "+" : "") + frame::FormatNumber(margin, "0.0");
        record.tConn.sRefInText = "DN 80";
        record.tConn.sBrineInText = "DN 65";
        return true;
    } catch (const std::exception& e) {
        message = e.what();
        return false;
    }
}

OilGeometry OilHeaterGeometry() {
    const evap_test::Model m = oil_test::OilModel();
    // Filled by position and all of type double, so the order must follow the members of
    // OilGeometry; a swap would still compile.
    return {m.tubeLength, m.deadLength, m.tubeCount, m.dOut, m.dIn};
}

}  // namespace sheettest
