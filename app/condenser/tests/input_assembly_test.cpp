// The window's layer of the rating inputs on model records of the sample database.
#include "condenser/input_assembly.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/status.h"
#include "condenser/condenser_queries.h"
#include "sample_database.h"

namespace condenser {
namespace {

// Reads one record afresh from the sample database. The check is an EXPECT because gtest's ASSERT
// macros need a function returning void, so after a failed read the record set is still returned
// and the calling test goes on with it.
frame::RecordSet Model(const std::string& series, const std::string& model) {
    sampledb::KeptNotices kept;
    frame::RecordSet rs;
    EXPECT_TRUE(GetModelData_C(sampledb::SampleDatabase(), series, model, "2P", "CU", rs, kept.sink()));
    return rs;
}

// The common starting point, which each test changes in its own copy. The flow index and the
// option ticks keep their defaults, and the 1s expected in slots 25, 26, 33 and 34 rest on those.
// The model index must not be 0, which stands for every model and would leave typed nozzles
// unused.
CondenserInputs Inputs() {
    CondenserInputs in;
    in.brineCode = 1;
    in.refrigerantCode = 81;
    in.sngCapacity = 300000;
    in.sngBrineTin = 30;
    in.sngBrineTout = 35;
    in.sngBrineFlow = 0.0144f;
    in.sngBrineFouling = 0.000043f;
    in.sngRefTin = 40;
    in.sngTdew = 35;
    in.sngSubcooling = 3;
    in.modelIndex = 3;
    in.sModel = "VKA417-3";
    return in;
}

// Receives everything one assembly gives back. Every slot starts as kUnset, so a slot that was
// never written can be told from one set to 0. Use a new one for each call, or values of an
// earlier call could pass for results.
struct Assembled {
    std::vector<float> sngIN = std::vector<float>(111, calc::kUnset);
    int32_t lngErr = 0;
    std::string sErrMsg, marker;
    bool custom = false;
    sampledb::KeptNotices kept;
};

void Assemble(const CondenserInputs& in, const frame::RecordSet& rs, Assembled& a) {
    AssignInputData(in, rs, a.sngIN, a.lngErr, a.sErrMsg, a.marker, a.custom, a.kept.sink());
}

TEST(InputAssembly, ThermalSlotsAndFlags) {
    const frame::RecordSet rs = Model("VKA", "VKA417-3");
    Assembled a;
    Assemble(Inputs(), rs, a);
    // Stops here on an error, since the slots checked below would then tell nothing.
    ASSERT_EQ(a.lngErr, 0) << a.sErrMsg;
    EXPECT_EQ(a.sngIN[1], 1);
    EXPECT_EQ(a.sngIN[2], calc::kUnset);
    // These five slots carry the properties of a user-defined fluid and stay unset for brine code
    // 1.
    for (size_t slot = 3; slot <= 7; ++slot) EXPECT_EQ(a.sngIN[slot], calc::kUnset);
    EXPECT_EQ(a.sngIN[8], 81);
    EXPECT_EQ(a.sngIN[11], 300000);
    EXPECT_EQ(a.sngIN[12], 30);
    EXPECT_EQ(a.sngIN[13], 35);
    EXPECT_EQ(a.sngIN[14], 0.0144f);
    EXPECT_EQ(a.sngIN[20], 35);
    EXPECT_EQ(a.sngIN[21], 5);  // vapour inlet 40 less dew 35
    EXPECT_EQ(a.sngIN[22], 3);
    EXPECT_EQ(a.sngIN[25], 1);
    EXPECT_EQ(a.sngIN[26], 1);
    EXPECT_EQ(a.sngIN[33], 1);
    EXPECT_EQ(a.sngIN[34], 1);
    for (size_t slot : {0u, 9u, 10u, 16u, 17u, 18u, 19u, 24u, 27u})
        EXPECT_EQ(a.sngIN[slot], calc::kUnset) << slot;
    frame::DbError err;
    // The record's numbers are narrowed to float like the slots, so that an exact comparison can
    // hold.
    EXPECT_EQ(a.sngIN[28], static_cast<float>(rs.number("FlagDPI", err)));
    EXPECT_EQ(a.sngIN[47], static_cast<float>(rs.number("refin", err)));  // the geometry follows
    EXPECT_EQ(a.marker, "");

    // Co-current, no find-Tdew, options unticked.
    CondenserInputs in = Inputs();
    // The four inputs change together, so a failing slot below does not by itself tell which input
    // drives it.
    in.flowIndex = 1;
    in.chkResult = false;
    in.chkSubc = false;
    in.chkSuph = false;
    Assembled b;
    Assemble(in, rs, b);
    EXPECT_EQ(b.sngIN[25], 0);
    EXPECT_EQ(b.sngIN[26], 0);
    EXPECT_EQ(b.sngIN[33], 0);
    EXPECT_EQ(b.sngIN[34], 0);
}

TEST(InputAssembly, FluidsAndConcentration) {
    const frame::RecordSet rs = Model("VKA", "VKA417-3");
    CondenserInputs in = Inputs();
    in.brineCode = 10001;  // sea water is rated as water
    // Typed as text, expected as the number 20 in slot 2, which stayed unset in the test above
    // where no concentration was given.
    in.sConcentration = "20";
    Assembled a;
    Assemble(in, rs, a);
    EXPECT_EQ(a.sngIN[1], 1);
    EXPECT_EQ(a.sngIN[2], 20);
    in.brineCode = 9999;
    // The numbers stand here as density, cp, k, mu, Tf, but the slots take cp first: 1900 goes to
    // slot 3 and the density 870 to slot 5.
    in.tOtherFluid = {"Oil", true, 870, 1900, 0.13f, 0.004f, -30};
    Assembled b;
    Assemble(in, rs, b);
    EXPECT_EQ(b.sngIN[1], 9999);
    EXPECT_EQ((std::vector<float>(b.sngIN.begin() + 3, b.sngIN.begin() + 8)),
              (std::vector<float>{1900, 0.13f, 870, 0.004f, -30}));  // cp, k, rho, mu, Tf
}

TEST(InputAssembly, MarkerAndCustomisedNozzles) {
    const frame::RecordSet standard = Model("VKA", "VKA417-3");
    // Only ID_STD differs from the standard record, so the nozzle sizes expected below can be read
    // from the standard one for both.
    const frame::RecordSet special = sampledb::WithFields(standard, {{"ID_STD", -1}});
    struct Case {
        const char* what;
        const frame::RecordSet* rs;
        bool rnd;
        int modelIndex;
        bool ticked;
        std::string marker;
        bool custom;
        bool nozzleTyped;
    };
    // Typed nozzles count only with R&D mode, a single model and the tick together. The third row
    // has all three, and later rows drop one at a time to show the record's nozzles coming back.
    const Case cases[] = {
        {"standard record", &standard, false, 3, false, "", false, false},
        {"ID_STD below 0", &special, false, 3, false, "S", false, false},
        {"typed nozzles, R&D, one model", &standard, true, 3, true, "S", true, true},
        // Unticked keeps the record's own marker.
        {"unticked, record not standard", &special, true, 3, false, "S", false, false},
        {"unticked, standard record", &standard, true, 3, false, "", false, false},
        {"outside R&D the record's nozzles", &standard, false, 3, true, "", false, false},
        {"every model: the record's nozzles", &standard, true, 0, true, "", false, false},
    };
    frame::DbError err;
    const float refin = static_cast<float>(standard.number("refin", err));
    for (const Case& c : cases) {
        CondenserInputs in = Inputs();
        in.rndMode = c.rnd;
        in.modelIndex = c.modelIndex;
        in.chkRefNoz = c.ticked;
        // The inlet has both diameter and count. The outlet has a count but no diameter, so the
        // record's outlet size must survive even where the inlet is replaced.
        in.sDin = "25";
        in.sNConnIn = "2";
        in.sDout = "";
        in.sNConnOut = "1";
        Assembled a;
        Assemble(in, *c.rs, a);
        ASSERT_EQ(a.lngErr, 0) << c.what;
        EXPECT_EQ(a.marker, c.marker) << c.what;
        EXPECT_EQ(a.custom, c.custom) << c.what;
        // Two 25 mm connections count as one of equal flow area: 25 * sqrt(2) = 35.36 mm, or
        // 0.03536 m in the slot.
        EXPECT_EQ(a.sngIN[47], c.nozzleTyped ? static_cast<float>(25 * std::sqrt(2.0) / 1000) : refin)
            << c.what;
        EXPECT_EQ(a.sngIN[48], static_cast<float>(standard.number("refout", err)))
            << c.what;  // its box is empty
    }
}

TEST(InputAssembly, AFailureIsReportedAndTheModelNotRated) {
    const frame::RecordSet rs = Model("VKA", "VKA417-3");
    CondenserInputs in = Inputs();
    in.rndMode = true;
    in.chkRefNoz = true;
    in.sDin = "25";
    // An empty diameter falls back on the record, but a diameter with an empty count is an error.
    // R&D mode and the tick are set above because the typed texts are not used without them.
    in.sNConnIn = "";  // no number of connections
    Assembled a;
    Assemble(in, rs, a);
    EXPECT_EQ(a.lngErr, 13);
    // Must stop the test when it fails, because the lines below index the first notice.
    ASSERT_EQ(a.kept.notices.size(), 1u);
    EXPECT_EQ(a.kept.notices[0].style, 0);
    EXPECT_EQ(a.kept.notices[0].routine, "AssignInputData");
    // rfind from position 0 tests for a prefix: the notice must open with the same number as
    // lngErr, while the wording after it is left free.
    EXPECT_EQ(a.kept.notices[0].text.rfind("Error 13\r\n", 0), 0u);
}

}  // namespace
}  // namespace condenser
