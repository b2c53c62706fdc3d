/*
 * Checks how a model record of the sample catalogue becomes the numbered input slots of a rating.
 * ModelRecord reads a record and replaces chosen fields, and Rate passes it to
 * AssignGeometricInputData_C with a prefilled vector. The tests then compare slots, error code,
 * message and kept notices for the plain record, for edge values and for faults. The last test
 * covers the helpers for brine code, flow area and passes.
 */
#include "condenser/model_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "sample_database.h"

namespace condenser {
namespace {

using sampledb::KeptNotices;

const std::array<float, 2> kCalcParameters = {11000.0f, 1.5f};

// A model record of the sample catalogue with some fields replaced.
frame::RecordSet ModelRecord(const std::vector<std::pair<QString, QVariant>>& changes) {
    KeptNotices kept;
    frame::RecordSet rs;
    EXPECT_TRUE(GetModelData_C(sampledb::SampleDatabase(), "VKA", "VKA417-3", "2P", "CU", rs, kept.sink()));
    return sampledb::WithFields(rs, changes);
}

std::vector<float> Rate(const frame::RecordSet& rs, int32_t& lngErr, std::string& sErrMsg,
                        KeptNotices& kept) {
    // The 7 marks a slot that was not written. It differs from the kUnset put into list slots
    // without an item, so the tests can tell untouched from cleared.
    std::vector<float> sngIN(in::kCondenserSlots, 7.0f);
    AssignGeometricInputData_C(rs, sngIN, lngErr, sErrMsg, kCalcParameters, kept.sink());
    return sngIN;
}

TEST(AssignGeometricInputData, CopiesTheModelRecord) {
    frame::RecordSet rs = ModelRecord({});
    // The expected values come from a query of their own, so a fault in GetModelData_C cannot hide
    // on both sides of the comparison.
    frame::RecordSet own = sampledb::Select(
        "SELECT * FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P' AND TubeMaterial = 'CU'");
    KeptNotices kept;
    // A good record must set the code to 0, hence the -1, yet leave the message text as it was.
    int32_t lngErr = -1;
    std::string sErrMsg = "kept";
    const std::vector<float> sngIN = Rate(rs, lngErr, sErrMsg, kept);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(sErrMsg, "kept");
    frame::DbError err;
    auto f = [&](const char* name) { return static_cast<float>(own.number(name, err)); };
    EXPECT_EQ(sngIN[35], f("NPRef"));
    EXPECT_EQ(sngIN[37], f("NTUBES"));
    EXPECT_EQ(sngIN[41], static_cast<float>(own.number("DEXT", err) - 2 * own.number("Thickness", err)));
    EXPECT_EQ(sngIN[43], f("FAreaBaffleM"));
    EXPECT_EQ(sngIN[46], 2 * f("DistanceROP"));  // nozzle configuration 2
    EXPECT_EQ(sngIN[47], f("refin"));
    EXPECT_EQ(sngIN[53], f("TubeDisposition"));
    EXPECT_EQ(sngIN[54], 7.0f);  // not written
    EXPECT_EQ(sngIN[63], f("ExtSurfaceFlag"));
    EXPECT_EQ(sngIN[76], f("IntSurfaceFlag"));
    EXPECT_EQ(sngIN[81], 11000.0f);
    EXPECT_EQ(sngIN[83], 1.5f);
    EXPECT_EQ(sngIN[84], 1.0f);
    EXPECT_EQ(sngIN[85], 1.0f);
    EXPECT_EQ(sngIN[86], 0.0f);
    EXPECT_EQ(sngIN[91], f("HL1"));
    // NTTxP of this record holds two items, each half of NTUBES, so slots 105 and 106 are filled
    // and 107 is kUnset.
    const int half = static_cast<int>(own.number("NTUBES", err)) / 2;
    EXPECT_EQ(sngIN[105], static_cast<float>(half));
    EXPECT_EQ(sngIN[106], static_cast<float>(half));
    EXPECT_EQ(sngIN[107], calc::kUnset);
    EXPECT_EQ(sngIN[95], calc::kUnset);
    EXPECT_EQ(sngIN[101], 7.0f);
    EXPECT_TRUE(kept.notices.empty());
}

TEST(AssignGeometricInputData, EdgesOfTheRecord) {
    struct Case {
        std::vector<std::pair<QString, QVariant>> changes;
        size_t slot;
        float expected;
    };
    // RefNozzleCfg counts as 2 within a small tolerance: 2.004 doubles 0.20 to 0.40, while 2.01
    // and 1 give 0.15 + 0.20 = 0.35. FAreaBaffle stands in when FAreaBaffleM is null. NTLINE fills
    // from slot 92, so the third item of 10/12/14 lands in 94 and 95 is kUnset.
    const Case cases[] = {
        {{{"RefNozzleCfg", 2.004}}, 46, static_cast<float>(2 * 0.20)},
        {{{"RefNozzleCfg", 2.01}}, 46, static_cast<float>(0.15 + 0.20)},
        {{{"RefNozzleCfg", 1}}, 46, static_cast<float>(0.15 + 0.20)},
        {{{"FAreaBaffleM", QVariant()}, {"FAreaBaffle", 0.012}}, 43, 0.012f},
        {{{"FAreaBaffleM", 0.010}, {"FAreaBaffle", 0.5}}, 43, 0.010f},
        {{{"DEXT", 0.016}, {"Thickness", 0.001}}, 41, static_cast<float>(0.016 - 2 * 0.001)},
        {{{"NTLINE", "10/12/14"}}, 94, 14.0f},
        {{{"NTLINE", "10/12/14"}}, 95, calc::kUnset},
        {{{"NTLINE", "1/2/3/4/5/6"}}, 97, 6.0f},
        {{{"NTTxP", QVariant()}}, 105, calc::kUnset},
        {{{"NTTxP", "40"}}, 105, 40.0f},
        {{{"NTTxP", "40"}}, 106, calc::kUnset},
        {{{"NTTxP", ""}}, 105, calc::kUnset},
    };
    for (const Case& c : cases) {
        KeptNotices kept;
        int32_t lngErr = -1;
        std::string sErrMsg;
        const std::vector<float> sngIN = Rate(ModelRecord(c.changes), lngErr, sErrMsg, kept);
        EXPECT_EQ(lngErr, 0) << c.changes[0].first.toStdString();
        EXPECT_EQ(sngIN[c.slot], c.expected) << c.changes[0].first.toStdString() << " slot " << c.slot;
    }
}

TEST(AssignGeometricInputData, FaultsOfTheRecordEndTheRoutine) {
    struct Case {
        std::vector<std::pair<QString, QVariant>> changes;
        int32_t lngErr;
    };
    // NTLINE has the six slots 92 to 97 and NTTxP the four slots 105 to 108, so a seventh or fifth
    // item raises Subscript. A null NTLINE ends with error 94, unlike a null NTTxP, which gives
    // kUnset without an error.
    const Case cases[] = {
        {{{"NTLINE", "1/2/3/4/5/6/7"}}, basic::err::Subscript},  // would spill into slot 98
        {{{"NTTxP", "10/10/10/10/10"}}, basic::err::Subscript},  // would spill into slot 109
        {{{"NTLINE", "10/x/14"}}, basic::err::TypeMismatch},
        {{{"HL1", QVariant()}}, 94},
        {{{"NTLINE", QVariant()}}, 94},
    };
    for (const Case& c : cases) {
        KeptNotices kept;
        int32_t lngErr = 0;
        std::string sErrMsg;
        const std::vector<float> sngIN = Rate(ModelRecord(c.changes), lngErr, sErrMsg, kept);
        EXPECT_EQ(lngErr, c.lngErr) << c.changes[0].first.toStdString();
        EXPECT_FALSE(sErrMsg.empty());
        // The slot just past each list must still hold its 7, so the bound has to be checked
        // before the write.
        EXPECT_EQ(sngIN[98], 7.0f);
        EXPECT_EQ(sngIN[109], 7.0f);
        EXPECT_EQ(sngIN[35], 1.0f);  // written before the failure
        ASSERT_EQ(kept.notices.size(), 1u);
        EXPECT_EQ(kept.notices[0].style, 1);
        EXPECT_EQ(kept.notices[0].routine, "AssignGeometricInputData_C");
        EXPECT_EQ(kept.notices[0].text, "Error " + std::to_string(c.lngErr) + "\r\n" + sErrMsg);
    }
}

TEST(ModelInputs, BrineCodeFlowAreaAndPasses) {
    // 10001 comes back as 1 and 9999 unchanged; index 4 lies one past the last of the four codes
    // and throws.
    const std::vector<float> codes = {1, 10001, 9999, 2};
    EXPECT_EQ(GetBrineCode_C(codes, 0), 1.0f);
    EXPECT_EQ(GetBrineCode_C(codes, 1), 1.0f);
    EXPECT_EQ(GetBrineCode_C(codes, 2), 9999.0f);
    EXPECT_THROW(GetBrineCode_C(codes, 4), basic::RunError);
    // Half the flow area of 100 tubes of 14 mm.
    EXPECT_FLOAT_EQ(CalculateFlowArea(100, 0.014f, 1, 2),
                    static_cast<float>(0.7853981 * 0.014 * 0.014 * 100 / 2));
    // A divisor of 0 raises an error instead of returning an infinite area.
    EXPECT_THROW(CalculateFlowArea(100, 0.014f, 1, 0), basic::RunError);
    EXPECT_EQ(PassesItems(), (std::vector<std::string>{"1", "2", "4"}));
}

}  // namespace
}  // namespace condenser
