// The series run up to the rating: the rules that end it or skip models before MakeRatingNEW is
// reached, with the real module object.
#include "condenser/condenser_run.h"

#include <gtest/gtest.h>

#include "automation/create_object.h"
#include "calc/status.h"
#include "condenser/check_values.h"
#include "sample_database.h"

namespace condenser {
namespace {

automation::Object Module() {
    return automation::CreateObjectFromDll(PROGRAM_DIR "libfolquin.so", "cSTCondOutside");
}

CondenserInputs Inputs(const std::string& series, const std::string& refrigerant, float refCode) {
    CondenserInputs in;
    in.sCfgCode = "2P";
    in.sTubeMaterial = "CU";
    in.sSeries = series;
    in.brineCode = 1;
    in.refrigerantCode = refCode;
    in.sRefrigerant = refrigerant;
    in.sngCapacity = 300000;
    in.sngBrineTin = 30;
    in.sngBrineTout = 35;
    in.sngBrineFlow = 0.0144f;
    in.sngBrineFouling = 0.000043f;
    in.sngRefTin = 60;
    in.sngTdew = 40;
    in.sngSubcooling = 3;
    in.corrIndex = 0;
    in.sngCheckValue.assign(check::kCondenserSlots, 0);
    in.sngCheckValue[check::kPressureReduction] = 1;
    return in;
}

struct SeriesRun {
    testing::KeptNotices kept;
    std::vector<std::string> rated;
    CondenserRunResult result;
    SeriesRun(const CondenserInputs& in) {
        CondenserRunHooks hooks;
        hooks.notify = kept.sink();
        hooks.beforeRating = [this](const std::vector<float>&, const std::vector<float>&) {
            rated.push_back("x");
        };
        result = RunCondenserSeries(in, Module(), testing::SampleDatabase(), hooks);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& n : kept.notices) t.push_back(n.text);
        return t;
    }
};

const char* const kNothing = "No model has been calculated: check your input data";

TEST(CondenserRun, RefrigerantNotApprovedForTheSeries) {
    SeriesRun vqt(Inputs("VQT", "R32", 145));
    EXPECT_EQ(vqt.texts(), (std::vector<std::string>{"This series is not approved with R32!", kNothing}));
    EXPECT_TRUE(vqt.rated.empty());
    EXPECT_FALSE(vqt.result.listed);
    EXPECT_FALSE(vqt.result.calculated);
    SeriesRun other(Inputs("EF", "R410A", 1005));
    EXPECT_EQ(other.texts(), (std::vector<std::string>{"This series is not approved with R410A!", kNothing}));
    EXPECT_TRUE(other.rated.empty());
    // VQT takes R410A: the run goes on to the rating.
    EXPECT_EQ(SeriesRun(Inputs("VQT", "R410A", 1005)).rated.size(), 1u);
}

TEST(CondenserRun, CoCurrentSkipsMultiPassModels) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.flowIndex = 1;  // every two-pass model is skipped without a word
    SeriesRun run(in);
    EXPECT_EQ(run.texts(), (std::vector<std::string>{kNothing}));
    EXPECT_TRUE(run.rated.empty());
}

TEST(CondenserRun, MissingReferenceFactorsEndTheRun) {
    CondenserInputs in = Inputs("VKA", "R134a", 81);
    in.corrIndex = 3;
    in.lngCorrRefCode = 999;
    SeriesRun run(in);
    ASSERT_EQ(run.kept.notices.size(), 1u);
    EXPECT_EQ(run.kept.notices[0].style, 1);
    EXPECT_EQ(
        run.kept.notices[0].text,
        "The correction factors related with the refrigerant code 999 are missing from the database. End of "
        "calculation!");
    EXPECT_TRUE(run.result.failed);
    EXPECT_FALSE(run.result.listed);
    EXPECT_TRUE(run.rated.empty());
}

TEST(CondenserRun, InputsOfEachModel) {
    // The arrays handed to the rating: sngIN preset once, slot 27 0 then 1, the series factors,
    // the velocity limits and the largest flow per second of each model.
    CondenserInputs in = Inputs("QB", "R134a", 81);
    std::vector<std::vector<float>> inputs, checks;
    CondenserRunHooks hooks;
    testing::KeptNotices kept;
    hooks.notify = kept.sink();
    hooks.beforeRating = [&](const std::vector<float>& sngIN, const std::vector<float>& cv) {
        inputs.push_back(sngIN);
        checks.push_back(cv);
    };
    RunCondenserSeries(in, Module(), testing::SampleDatabase(), hooks);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs[0][27], 0);
    EXPECT_EQ(inputs[0][0], calc::kUnset);
    EXPECT_NEAR(checks[0][18], 30.8 / 3600, 1e-7);
    EXPECT_EQ(checks[0].size(), check::kCondenserSlots);
    EXPECT_EQ(inputs[0][101], 1);  // QB: subcooling 3 gives exactly 1
    EXPECT_EQ(inputs[0][102], 1);  // inlet 30 degrees C
}

}  // namespace
}  // namespace condenser
