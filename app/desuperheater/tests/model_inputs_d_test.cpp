/*
 * Checks how the inputs of a desuperheater rating and a catalogue record become the numbered slots
 * of the calculation's input vector. The tests take a model record from the sample database,
 * replace single fields, and run the assignment over a vector prefilled with 7, so a slot that was
 * not written can be told from one set to calc::kUnset. AssignInputData_D also brings in the
 * geometry step, which other tests call directly. Errors are checked twice: as the returned code
 * and as the notices collected by KeptNotices. The last test covers the choice of passes.
 */
#include "desuperheater/model_inputs_d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "basic/run_error.h"
#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "desup_duty.h"
#include "sample_database.h"

namespace desuperheater {
namespace {

using sampledb::KeptNotices;
namespace I = desup_slots::in;

// A model record of the sample catalogue with some fields replaced.
frame::RecordSet ModelRecord(const std::vector<std::pair<QString, QVariant>>& changes) {
    KeptNotices kept;
    frame::RecordSet rs;
    // The record is the same catalogue row that later tests select straight from C_Models, so
    // their expected values can be read from the table instead of being typed here.
    EXPECT_TRUE(condenser::GetModelData_C(sampledb::SampleDatabase(), "VKA", "VKA417-3", "2P", "CU", rs,
                                          kept.sink()));
    return sampledb::WithFields(rs, changes);
}

// The balanced duty of R407C at 20 bar abs with the usual fouling of the water.
DesupInputs Thermal() {
    DesupInputs in;
    // Assigns only the DesupValues part of the inputs; the remaining members keep their defaults
    // until they are set below or by the test.
    static_cast<DesupValues&>(in) = test::BalancedDuty();
    in.brineCode = 1;
    in.refrigerantCode = 1004;
    in.sngBrineFouling = 0.000043f;
    in.sngInletPressure = 2000000;
    return in;
}

// Runs the whole assignment. The error code and the notices go back to the caller, while the
// message string is dropped because the notices carry the text that the tests compare.
std::vector<float> Assign(const DesupInputs& in, const frame::RecordSet& rs, int32_t& lngErr,
                          KeptNotices& kept) {
    std::vector<float> sngIN(kInSlots, 7.0f);
    std::string sErrMsg;
    AssignInputData_D(in, rs, sngIN, lngErr, sErrMsg, kept.sink());
    return sngIN;
}

// The count goes in steps: 3 below 0.85, 4 from 0.85 and 6 from 2.4. The values just under and
// exactly on each limit guard the side on which equality falls.
TEST(AssignGeometricInputData_D, BafflesFromTheTubeLength) {
    // Limits compared as 32-bit floats: 0.85 itself gives 4, 2.4 itself gives 6.
    const std::pair<double, float> cases[] = {{0.5, 3},   {0.849, 3}, {0.85, 4}, {1.5, 4},
                                              {2.399, 4}, {2.4, 6},   {4.0, 6}};
    // The length has to be narrowed before it is compared. As a float 0.85 is about 0.85000002, so
    // the double 0.85 held against a float limit would count as smaller and give 3 instead of 4.
    for (const auto& [length, baffles] : cases) {
        KeptNotices kept;
        // Starts at -1 so that the 0 expected below proves the routine set the code itself.
        int32_t lngErr = -1;
        std::string sErrMsg;
        std::vector<float> sngIN(kInSlots, 7.0f);
        AssignGeometricInputData_D(ModelRecord({{"LTUBE", length}}), sngIN, lngErr, sErrMsg, 1.5f,
                                   kept.sink());
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(sngIN[I::kBaffleCount], baffles) << length;
        EXPECT_EQ(sngIN[I::kTubeLength], static_cast<float>(length));
    }
}

// The counts are separated by slashes and go to slots 105 onwards. The first four slots are set to
// unset before the counts are filled in, so "40" gives 40 and three unset values; slots 109 and
// 110 change only when a fifth and sixth count exist.
TEST(AssignGeometricInputData_D, TubesPerPassList) {
    struct Case {
        QVariant list;
        std::vector<float> slots105to110;  // 7: not written
        int32_t lngErr;
    };
    const float u = calc::kUnset;
    const Case cases[] = {
        {QVariant(), {u, u, u, u, 7, 7}, 0},
        {QString("40"), {40, u, u, u, 7, 7}, 0},
        {QString("10/11/12/13"), {10, 11, 12, 13, 7, 7}, 0},
        {QString("1/2/3/4/5/6"), {1, 2, 3, 4, 5, 6}, 0},
        // A seventh count does not fit the array: the first six are written, then the fault.
        {QString("1/2/3/4/5/6/7"), {1, 2, 3, 4, 5, 6}, basic::err::Subscript},
        {QString("10/x"), {10, u, u, u, 7, 7}, basic::err::TypeMismatch},
    };
    for (const Case& c : cases) {
        KeptNotices kept;
        int32_t lngErr = -1;
        std::string sErrMsg;
        std::vector<float> sngIN(kInSlots, 7.0f);
        AssignGeometricInputData_D(ModelRecord({{"NTTxP", c.list}}), sngIN, lngErr, sErrMsg, 1.5f,
                                   kept.sink());
        const std::string what = c.list.isNull() ? "Null" : c.list.toString().toStdString();
        EXPECT_EQ(lngErr, c.lngErr) << what;
        // Comparing up to the end of the vector also fixes its size: six values from slot 105 mean
        // that slot 110 is the last one.
        EXPECT_EQ(std::vector<float>(sngIN.begin() + 105, sngIN.end()), c.slots105to110) << what;
        // A faulty list gives one notice under the geometry routine's own name, and the counts
        // read before the fault stay in their slots.
        if (c.lngErr != 0) {
            ASSERT_EQ(kept.notices.size(), 1u);
            EXPECT_EQ(kept.notices[0].style, 1);
            EXPECT_EQ(kept.notices[0].routine, "AssignGeometricInputData_D");
        }
    }
}

TEST(AssignInputData_D, ThermalValuesFlagsAndConstants) {
    // The unchanged row serves as the reference, while the record under test has two of its flags
    // set to 0.
    frame::RecordSet own = sampledb::Select(
        "SELECT * FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P' AND TubeMaterial = 'CU'");
    frame::DbError err;
    auto f = [&](const char* name) { return static_cast<float>(own.number(name, err)); };
    KeptNotices kept;
    int32_t lngErr = -1;
    DesupInputs in = Thermal();
    const std::vector<float> s = Assign(in, ModelRecord({{"FlagDPE", 0}, {"FlagALFAE", 0}}), lngErr, kept);
    EXPECT_EQ(lngErr, 0);
    EXPECT_EQ(s[I::kBrineCode], 1.0f);
    EXPECT_EQ(s[I::kBrineConcentration], calc::kUnset);  // empty box: unset, not 0
    // With a fluid that is not user-defined, the user fluid's slots are cleared to unset instead
    // of keeping the old 7.
    for (size_t slot = 3; slot <= 7; ++slot) EXPECT_EQ(s[slot], calc::kUnset);
    EXPECT_EQ(s[I::kRefrigerantCode], 1004.0f);
    EXPECT_EQ(s[I::kCapacity], 20000.0f);
    EXPECT_EQ(s[I::kBrineFlow], 0.00096f);
    EXPECT_EQ(s[I::kRefMassFlow], 0.4f);
    EXPECT_EQ(s[I::kRefInletP], 2000000.0f);
    EXPECT_EQ(s[I::kFlowDirection], 1.0f);
    EXPECT_EQ(s[I::kShellDpMethod], 1.0f);  // whatever the record's flags hold
    EXPECT_EQ(s[I::kShellHtcMethod], 1.0f);
    // Unlike the two shell methods above, the tube method does follow the flag in the record.
    EXPECT_EQ(s[I::kTubeDpMethod], f("FlagDPI"));
    // Outer diameter less two wall thicknesses. The subtraction is done in double and narrowed
    // once at the end; narrowing each term first could change the last digit and fail this exact
    // comparison.
    EXPECT_EQ(s[I::kShellDiameter],
              static_cast<float>(own.number("DEXT", err) - 2 * own.number("Thickness", err)));
    EXPECT_EQ(s[I::kRefInletNozzle], f("refin"));
    EXPECT_EQ(s[I::kRefOutletNozzle], f("refout"));
    EXPECT_EQ(s[I::kBendLoss], 1.5f);
    EXPECT_EQ(s[I::kKFactor], 1.0f);
    EXPECT_EQ(s[I::kTubeDpFactor], 1.0f);
    EXPECT_EQ(s[I::kSpareFactor], 1.0f);
    EXPECT_EQ(s[I::kRefOutletTTolerance], 0.01f);
    EXPECT_EQ(s[I::kBrineOutletTTolerance], 0.01f);
    // Slots neither step writes keep what they held.
    for (size_t slot : {0, 9, 10, 16, 24, 27, 46, 54, 62, 64, 77, 87, 101}) EXPECT_EQ(s[slot], 7.0f) << slot;
    EXPECT_TRUE(kept.notices.empty());
}

// Checks the translation of fluid codes, the typed concentration and the flow choice. The flow
// index is turned round on its way to slot 26: index 0 gives 1 and index 1 gives 0.
TEST(AssignInputData_D, FluidsAndFlow) {
    struct Case {
        float brineCode;
        std::string concentration;
        bool userFluid;
        int flowIndex;
        float slot1, slot2, slot5, slot26;
    };
    const Case cases[] = {
        {10001, "", false, 0, 1, calc::kUnset, calc::kUnset, 1},  // sea water rated as water
        {14, "30", false, 1, 14, 30, calc::kUnset, 0},
        {9999, "", true, 0, 9999, calc::kUnset, 1020, 1},
    };
    for (const Case& c : cases) {
        DesupInputs in = Thermal();
        in.brineCode = c.brineCode;
        in.sConcentration = c.concentration;
        in.flowIndex = c.flowIndex;
        // Filled by position: name, validity flag, density, heat capacity, conductivity,
        // viscosity, freezing point. Reordering the members of the struct would shift these values
        // without a compile error wherever the types still fit.
        in.tUserFluid = {"Oil", c.userFluid, 1020, 3900, 0.55f, 0.0012f, -12};
        KeptNotices kept;
        int32_t lngErr = -1;
        const std::vector<float> s = Assign(in, ModelRecord({}), lngErr, kept);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(s[I::kBrineCode], c.slot1) << c.brineCode;
        EXPECT_EQ(s[I::kBrineConcentration], c.slot2) << c.brineCode;
        EXPECT_EQ(s[I::kUserRho], c.slot5) << c.brineCode;
        EXPECT_EQ(s[I::kFlowDirection], c.slot26) << c.brineCode;
        if (c.userFluid) {
            EXPECT_EQ(s[I::kUserCp], 3900.0f);
            EXPECT_EQ(s[I::kUserLambda], 0.55f);
            EXPECT_EQ(s[I::kUserMu], 0.0012f);
            EXPECT_EQ(s[I::kUserTFreeze], -12.0f);
        }
    }
}

// Typed diameters are in millimetres and the slots in metres. Several outlet connections become
// one diameter of equal area, d * sqrt(n): 50 mm with two connections gives 50 * 1.4142 / 1000 =
// 0.0707. Inlet and outlet are decided separately, so an empty inlet box keeps the catalogue's
// refin while the typed outlet is still used.
TEST(AssignInputData_D, TypedNozzlesOnlyForOneModelInRnDMode) {
    frame::RecordSet own = sampledb::Select(
        "SELECT refin, refout FROM C_Models WHERE Model = 'VKA417-3' AND CFG = '2P' AND TubeMaterial = 'CU'");
    frame::DbError err;
    const float refin = static_cast<float>(own.number("refin", err));
    const float refout = static_cast<float>(own.number("refout", err));
    struct Case {
        int modelIndex;
        bool rnd;
        std::string din, dout, nconn;
        float slot47, slot48;
    };
    const Case cases[] = {
        {2, true, "42", "50", "2", 0.042f, static_cast<float>(50 * std::sqrt(2.0) / 1000)},
        {2, true, "", "50", "1", refin, 0.05f},
        {0, true, "42", "50", "2", refin, refout},   // every model: the catalogue's nozzles
        {2, false, "42", "50", "2", refin, refout},  // customers never type nozzles
    };
    for (const Case& c : cases) {
        DesupInputs in = Thermal();
        in.modelIndex = c.modelIndex;
        in.rndMode = c.rnd;
        in.sDin = c.din;
        in.sDout = c.dout;
        in.sNConn = c.nconn;
        KeptNotices kept;
        int32_t lngErr = -1;
        const std::vector<float> s = Assign(in, ModelRecord({}), lngErr, kept);
        EXPECT_EQ(lngErr, 0);
        EXPECT_EQ(s[I::kRefInletNozzle], c.slot47) << c.modelIndex << c.rnd << c.din;
        EXPECT_EQ(s[I::kRefOutletNozzle], c.slot48) << c.modelIndex << c.rnd << c.din;
    }
}

TEST(AssignInputData_D, Failures) {
    // An outlet diameter without its connection count, and a concentration that is not a number:
    // the routine's own message.
    for (const auto& [conc, nconn] : {std::pair<std::string, std::string>{"", ""}, {"3x", "2"}}) {
        DesupInputs in = Thermal();
        // A single model and R&D mode are both needed here; otherwise the typed nozzles are
        // ignored and the missing connection count would not matter.
        in.modelIndex = 1;
        in.rndMode = true;
        in.sDout = "50";
        in.sNConn = nconn;
        in.sConcentration = conc;
        KeptNotices kept;
        int32_t lngErr = 0;
        std::vector<float> s = Assign(in, ModelRecord({}), lngErr, kept);
        EXPECT_EQ(lngErr, basic::err::TypeMismatch);
        ASSERT_EQ(kept.notices.size(), 1u);
        // The notice names the routine without the _D ending, unlike the geometry notice further
        // down.
        EXPECT_EQ(kept.notices[0].routine, "AssignInputData");
        EXPECT_EQ(s[I::kRefOutletTTolerance], 7.0f);  // ended before the tolerances
    }
    // A fault of the geometry is shown by the geometry and once more as the call's status.
    KeptNotices kept;
    int32_t lngErr = 0;
    // A Null SextM makes the geometry step fail. The caller then stops too, so the tolerance slots
    // still hold the prefilled 7.
    const std::vector<float> s = Assign(Thermal(), ModelRecord({{"SextM", QVariant()}}), lngErr, kept);
    EXPECT_NE(lngErr, 0);
    ASSERT_EQ(kept.notices.size(), 2u);
    EXPECT_EQ(kept.notices[0].routine, "AssignGeometricInputData_D");
    EXPECT_EQ(kept.notices[1].style, 1);
    // Both notices carry the same text: the first comes from the step that failed, the second from
    // the caller passing on the returned status.
    EXPECT_EQ(kept.notices[1].text, kept.notices[0].text);
    EXPECT_EQ(s[I::kRefOutletTTolerance], 7.0f);
}

// The code belongs to the position in the list, not to the number of passes: 0 gives "2P" and 1
// gives "4P". The order of the calls matters, because -1 must leave the earlier text alone and the
// final 0 must replace a "4P".
TEST(ModelInputs_D, PassesAndTheirCodes) {
    EXPECT_EQ(PassesItems_D(), (std::vector<std::string>{"2", "4"}));
    std::string code = "kept";
    // -1 is the index of a list with nothing selected.
    GetPassesCode_D(-1, code);
    EXPECT_EQ(code, "kept");
    GetPassesCode_D(1, code);
    EXPECT_EQ(code, "4P");
    GetPassesCode_D(2, code);
    EXPECT_EQ(code, "4P");
    GetPassesCode_D(0, code);
    EXPECT_EQ(code, "2P");
}

}  // namespace
}  // namespace desuperheater
