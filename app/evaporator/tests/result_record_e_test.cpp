// The result record of a rated evaporator or heat-pump model: margin text, LT construction, the
// status class and the warning texts, connections, the array of records.
#include "evaporator/result_record_e.h"

#include <gtest/gtest.h>

#include "calc/status.h"
#include "evaporator/evaporator_tables.h"
#include "evaporator/pressure_version.h"
#include "rating/warning_classes.h"
#include "sample_database.h"

namespace evaporator {
namespace {

frame::RecordSet ModelRecord(const QVariant& vh2o = 51.27) {
    frame::RecordSet rs(
        {"Model", "ASME", "VH2O", "VREF", "Length", "DEXT", "RCONNIN_String", "RCONNOUT_String",
         "BRINEIN_String", "BRINEOUT_String"},
        {{"YS 168-_", "U-1", vh2o, 12.34, 1799.6, 0.168, "ODS 17 mm", "ODS 32 mm", "DN55", "DN60"}});
    return rs;
}

std::vector<float> Outputs(float margin) {
    std::vector<float> out(221, calc::kUnset);
    out[60] = -4.0f;
    out[61] = 2.0f;
    out[63] = margin;
    out[119] = -3.0f;
    out[120] = 2.5f;
    out[144] = 0.017f;
    out[145] = 0.032f;
    out[146] = 0.055f;
    out[147] = 0.06f;
    return out;
}

struct Saved {
    int32_t lngErr;
    std::string sErrMsg;
    std::vector<frame::tResultRecord> results;
    frame::tResultRecord record;
};

Saved Save(bool evaporator, const std::string& series, const std::vector<float>& out, int32_t err = 0,
           std::string msg = "", float ltLimit = -10, const frame::RecordSet& rs = ModelRecord()) {
    sampledb::SampleDatabase();
    Saved s{err, std::move(msg), {}, {}};
    SaveResultNEW_E(evaporator, "HP", rs, 0, out, ltLimit, series, s.lngErr, s.sErrMsg, s.results,
                    GetCustomerWarningCodes_E({"W0001"}), 0);
    s.record = s.results.at(0);
    return s;
}

TEST(ResultRecordE, MarginTexts) {
    struct Case {
        float margin;
        float secondDew;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {12.34f, 2.5f, "+12.3", true},  {0.04f, 2.5f, "0.0", true},
        {-2.5f, 2.5f, "-2.5", true},    {calc::kUnset, 2.5f, "-999", false},
        {5.0f, -300.0f, "-999", false}, {5.0f, calc::kUnset, "-999", false},
        {5.0f, -299.9f, "+5.0", true},
    };
    for (const Case& c : cases) {
        std::vector<float> out = Outputs(c.margin);
        out[120] = c.secondDew;
        const Saved s = Save(true, "SELBAR2", out);
        EXPECT_EQ(s.record.sMargin, c.text) << c.margin << " " << c.secondDew;
        EXPECT_EQ(s.record.boMarginValid, c.valid) << c.margin << " " << c.secondDew;
    }
    // The catalogue twin looks at the margin alone.
    std::vector<float> out = Outputs(5.0f);
    out[120] = -300.0f;
    int32_t err = 0;
    std::string msg;
    std::vector<frame::tResultRecord> results;
    SaveResult_E(true, ModelRecord(), 0, out, -10, "SELBAR2", err, msg, results, {}, 0);
    EXPECT_EQ(results.at(0).sMargin, "+5.0");
    EXPECT_EQ(results.at(0).sVersion, "");
}

TEST(ResultRecordE, FieldsAndConnections) {
    const Saved evap = Save(true, "YS", Outputs(3));
    const frame::tResultRecord& r = evap.record;
    EXPECT_EQ(r.sModel, "YS 168-_");
    EXPECT_EQ(r.sSeries, "YS");
    EXPECT_EQ(r.sASME, "NA");
    EXPECT_EQ(r.sVersion, "HP");
    EXPECT_FLOAT_EQ(r.sngVolumeB, 51.3f);  // one decimal
    EXPECT_FLOAT_EQ(r.sngVolumeR, 12.3f);
    EXPECT_FLOAT_EQ(r.sngLength, 1800.0f);  // whole millimetres
    EXPECT_FLOAT_EQ(r.sngDEXT, 0.168f);
    EXPECT_EQ(r.tConn.sRefInText, "ODS 17 mm");
    EXPECT_EQ(r.tConn.sRefOutText, "ODS 32 mm");
    EXPECT_FLOAT_EQ(r.tConn.sngRefIn, 0.017f);
    EXPECT_FLOAT_EQ(r.tConn.sngBrineOut, 0.06f);
    EXPECT_EQ(r.tConn.sBrineInText, "DN55");
    EXPECT_EQ(r.sngResults, Outputs(3));
    // The heat pump's refrigerant enters through the other nozzle; the diameters stay as rated.
    const Saved hp = Save(false, "YS", Outputs(3), 0, "", 100);
    EXPECT_EQ(hp.record.tConn.sRefInText, "ODS 32 mm");
    EXPECT_EQ(hp.record.tConn.sRefOutText, "ODS 17 mm");
    EXPECT_FLOAT_EQ(hp.record.tConn.sngRefIn, 0.017f);
    EXPECT_EQ(hp.record.sConfiguration, "STD");  // no LT rule in heat-pump mode
}

// The catalogue run reads a model's fields once and saves every result of the model from them: the
// records are those saved from the model record itself, in both applications (the heat pump's
// refrigerant nozzles swapped).  A record that cannot give a field raises in the read, so that the
// run saves that model from its record, which reports the failure as before.
TEST(ResultRecordE, FieldsReadOnceSaveTheSameRecord) {
    for (const bool evaporator : {true, false}) {
        for (const int16_t productsVersion : {int16_t{0}, int16_t{1}}) {
            std::vector<frame::tResultRecord> fromRecord, fromFields;
            int32_t err1 = 0, err2 = 0;
            std::string msg1 = "W0001_1_2_18/", msg2 = msg1;
            SaveResult_E(evaporator, ModelRecord(), 0, Outputs(3), -10, "YS", err1, msg1, fromRecord, {},
                         productsVersion);
            const ModelRecordFields fields =
                ReadModelRecordFields(evaporator, ModelRecord(), productsVersion);
            SaveResult_E(evaporator, fields, 0, Outputs(3), -10, "YS", err2, msg2, fromFields, {});
            const frame::tResultRecord &a = fromRecord.at(0), &b = fromFields.at(0);
            const std::string name = std::string(evaporator ? "evaporator" : "heat pump") + " version " +
                                     std::to_string(productsVersion);
            EXPECT_EQ(b.sModel, "YS 168-_") << name;
            EXPECT_EQ(b.sASME, productsVersion == 1 ? "U-1" : "NA") << name;
            EXPECT_EQ(b.tConn.sRefInText, evaporator ? "ODS 17 mm" : "ODS 32 mm") << name;
            EXPECT_EQ(b.sModel, a.sModel) << name;
            EXPECT_EQ(b.sASME, a.sASME) << name;
            EXPECT_EQ(b.sngVolumeB, a.sngVolumeB) << name;
            EXPECT_EQ(b.sngVolumeR, a.sngVolumeR) << name;
            EXPECT_EQ(b.sngLength, a.sngLength) << name;
            EXPECT_EQ(b.sngDEXT, a.sngDEXT) << name;
            EXPECT_EQ(b.tConn.sRefInText, a.tConn.sRefInText) << name;
            EXPECT_EQ(b.tConn.sRefOutText, a.tConn.sRefOutText) << name;
            EXPECT_EQ(b.tConn.sBrineInText, a.tConn.sBrineInText) << name;
            EXPECT_EQ(b.tConn.sBrineOutText, a.tConn.sBrineOutText) << name;
            EXPECT_EQ(b.sWarnings, a.sWarnings) << name;
            EXPECT_EQ(b.iStatus, a.iStatus) << name;
        }
    }
    EXPECT_ANY_THROW(ReadModelRecordFields(true, ModelRecord(QVariant()), 0));
}

TEST(ResultRecordE, LowTemperatureConstruction) {
    struct Case {
        const char* series;
        float tdew;
        float ltLimit;
        const char* configuration;
    };
    // SELBAR and GLAVION: the lower of the dew temperature and the second block's inlet
    // (119 - 120 + 61 = -3.5 with the outputs above).
    const Case cases[] = {
        {"SELBAR3", 2.0f, -3.0f, "LT"}, {"SELBAR3", 2.0f, -3.5f, "STD"}, {"glavion", 2.0f, -3.0f, "LT"},
        {"YR", 2.0f, 5.0f, "STD"},      {"YS", 2.0f, 2.0f, "STD"},       {"YS", 1.99999f, 2.0f, "STD"},
        {"YS", 1.9999f, 2.0f, "LT"},
    };
    for (const Case& c : cases) {
        std::vector<float> out = Outputs(3);
        out[61] = c.tdew;
        EXPECT_EQ(Save(true, c.series, out, 0, "", c.ltLimit).record.sConfiguration,
                  std::string(c.configuration))
            << c.series << " " << c.tdew;
    }
    // No margin, no LT test.
    std::vector<float> out = Outputs(calc::kUnset);
    EXPECT_EQ(Save(true, "SELBAR3", out, 0, "", 100).record.sConfiguration, "STD");
}

TEST(ResultRecordE, YSLowTemperatureBlock) {
    std::vector<float> out = Outputs(3);
    out[61] = -12.0f;
    // Only the dew-temperature limit blocks: the LT construction allows it.
    const Saved allowed = Save(true, "YS", out, calc::kBlocking, "W5560_-12_-10_1", -10);
    EXPECT_EQ(allowed.record.sConfiguration, "LT");
    EXPECT_EQ(allowed.lngErr, 0);
    EXPECT_EQ(allowed.record.lngErrCode, 0);
    EXPECT_EQ(allowed.record.sErrText, "W5560_-12_-10_1/");
    EXPECT_EQ(allowed.record.iStatus, rating::status::kClean);
    // Another block stands, with its status.
    const Saved other = Save(true, "YS", out, calc::kBlocking, "W5560_-12_-10_1/W5010_-1_-999_0", -10);
    EXPECT_EQ(other.record.sConfiguration, "LT");
    EXPECT_EQ(other.lngErr, calc::kBlocking);
    EXPECT_EQ(other.record.iStatus, rating::status::kStop);
    // A block without a stop code stays listed but unprintable.
    const Saved unprintable = Save(true, "YS", out, calc::kBlocking, "W0540_1_1_18", -10);
    EXPECT_EQ(unprintable.record.iStatus, rating::status::kBlocked);
}

TEST(ResultRecordE, StatusAndWarnings) {
    const Saved clean = Save(true, "SELBAR2", Outputs(3));
    EXPECT_EQ(clean.record.sWarnings, std::vector<std::string>{""});
    EXPECT_EQ(clean.record.iStatus, rating::status::kClean);
    const Saved customer = Save(true, "SELBAR2", Outputs(3), 0, "W0650_1_1_18/");
    EXPECT_EQ(customer.record.iStatus, rating::status::kCustomer);
    EXPECT_EQ(customer.record.sErrText, "W0650_1_1_18/");  // as stored before the texts are looked up
    EXPECT_EQ(customer.sErrMsg, "W0650_1_1_18");
    const Saved blocked = Save(true, "SELBAR2", Outputs(3), calc::kBlocking, "W0540_1_1_18/W5010_-1_-999_0");
    EXPECT_EQ(blocked.record.iStatus, rating::status::kStop);
    ASSERT_EQ(blocked.record.sWarnings.size(), 2u);
    EXPECT_NE(blocked.record.sWarnings[1].find("[W5010]"), std::string::npos);
    const Saved library = Save(true, "SELBAR2", Outputs(3), 1010, "Fluid out of range");
    EXPECT_EQ(library.record.sWarnings, std::vector<std::string>{"Error 1010\r\nFluid out of range"});
    EXPECT_EQ(library.record.iStatus, rating::status::kStop);
}

TEST(ResultRecordE, ArrayOfRecords) {
    sampledb::SampleDatabase();
    std::vector<frame::tResultRecord> results;
    int32_t err = 0;
    std::string msg;
    for (int16_t i = 0; i < 3; ++i) {
        SaveResultNEW_E(true, "", ModelRecord(), i, Outputs(static_cast<float>(i)), -10, "SELBAR2", err, msg,
                        results, {}, 0);
        results[static_cast<size_t>(i)].sNC = "2";
    }
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].sMargin, "0.0");
    EXPECT_EQ(results[2].sMargin, "+2.0");
    SaveResultNEW_E(true, "", ModelRecord(), 1, Outputs(7), -10, "SELBAR2", err, msg, results, {}, 0);
    ASSERT_EQ(results.size(), 2u);  // the records above the index go
    EXPECT_EQ(results[1].sMargin, "+7.0");
    EXPECT_EQ(results[1].sNC, "2");  // the caller's fields stay
}

TEST(ResultRecordE, RecordThatCannotBeSavedStopsTheRun) {
    // A Null volume: status 2 with the error as first warning text, never a printable record.
    const Saved s = Save(true, "SELBAR2", Outputs(3), 0, "", -10, ModelRecord(QVariant()));
    EXPECT_EQ(s.record.iStatus, rating::status::kStop);
    EXPECT_EQ(s.record.sWarnings.at(0).rfind("Error 94\r\n", 0), 0u);
}

TEST(ResultRecordE, StopCodesAndCustomerCodes) {
    EXPECT_EQ(EvaporatorStopCodes().size(), 28u);
    const std::vector<std::string> codes = GetCustomerWarningCodes_E(std::vector<std::string>(21, "W0001"));
    ASSERT_EQ(codes.size(), 31u);
    EXPECT_EQ(codes[21], "W0570");
    EXPECT_EQ(codes[30], "W0802");
    EXPECT_EQ(ClassifyWarningCode_E(calc::kBlocking, "W5830_1_1_18", {}), rating::status::kStop);
    EXPECT_EQ(ClassifyWarningCode_E(calc::kBlocking, "W5001_1_1_18", {}), rating::status::kBlocked);
    // The model's own shell passes block that model only.
    EXPECT_EQ(ClassifyWarningCode_E(calc::kBlocking, "W5525_2_-1E+35_18", {}), rating::status::kBlocked);
}

}  // namespace
}  // namespace evaporator

namespace evaporator {
namespace {

TEST(ResultColumnsE, ValuesOfARecord) {
    const std::vector<rating::ResultColumnDefinition>& columns = EvaporatorResultColumns();
    ASSERT_EQ(columns.size(), 23u);
    auto column = [&](const char* title) {
        for (const auto& c : columns)
            if (std::string(c.title) == title) return c;
        ADD_FAILURE() << title;
        return columns.front();
    };
    frame::tResultRecord r;
    r.sngResults.assign(221, calc::kUnset);
    r.sngResults[124] = 2.0f;
    r.sngResults[7] = 10.0f;
    r.sngResults[171] = 3.0f;
    r.sngResults[159] = 6.0f;
    r.sngResults[218] = 4500.0f;
    r.sngLength = 1800;
    r.sngVolumeB = 51.3f;
    // Kmean = 2 x 3 / 6, Sext = 10 x 6 / 3; lengths and volumes from mm and litres, heat flux / 1000.
    EXPECT_FLOAT_EQ(column("Kmean").value(r), 1.0f);
    EXPECT_FLOAT_EQ(column("Sext").value(r), 20.0f);
    EXPECT_FLOAT_EQ(column("Ltot").value(r), 1.8f);
    EXPECT_FLOAT_EQ(column("wVol").value(r), 0.0513f);
    EXPECT_FLOAT_EQ(column("HF").value(r), 4.5f);
    EXPECT_EQ(column("wDP").value(r), calc::kUnset);  // not computed: shown as "-"
    // A model without external or internal surface per metre: no ratio, never a division by zero.
    r.sngResults[159] = 0;
    EXPECT_EQ(column("Kmean").value(r), calc::kUnset);
    EXPECT_EQ(column("Sext").value(r), calc::kUnset);
    // A record without outputs (the empty record of a cleared list).
    EXPECT_EQ(column("rTdew").value(frame::tResultRecord()), calc::kUnset);
    EXPECT_TRUE(column("NT").unconverted);
    EXPECT_EQ(std::string(column("wWMAX").pattern), "0.0");
}

}  // namespace
}  // namespace evaporator
