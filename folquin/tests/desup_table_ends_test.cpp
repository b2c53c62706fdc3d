// The desuperheater ratings by name with a typed value beyond the fluid's tables: the gas inlet
// pressure above the refrigerant's vapour table and the secondary fluid entering at or below its
// freezing point block with their own items, never with the library's failure.  The limits are read
// from the reference tables.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc/status.h"
#include "desup_fixture.h"
#include "fluid_tables.h"
#include "module_by_name.h"

namespace {

using namespace desup_test;

constexpr const char* kMethods[] = {"MakeRatingDesuperheater_NTU", "MakeRatingDesuperheater"};

class DesupTableEnds : public module_test::ModuleByName {
  protected:
    DesupTableEnds() : ModuleByName("libfolquin.so", "cSTCondOutside") {}

    void Rate(const char* method, std::vector<float> in, const Point& pt, float designPressure) {
        Select(pt.refCode, 1);
        if (pt.brineCode != kUserFluid) Select(pt.brineCode, 2, pt.concentration);
        std::vector<float> cv = CheckValues();
        cv[CV::kDesignPressure] = designPressure;
        std::vector<float> out(bounds::kOut + 1, 0.0f);
        sErrMsg.clear();
        o.call(method, in, cv, out, lngErr, sErrMsg);
    }
};

// The fields of the first item of a list: code_value_limit_kind_... .
std::vector<std::string> FirstItem(const std::string& list) {
    std::vector<std::string> fields;
    std::stringstream item(list.substr(0, list.find('/')));
    for (std::string f; std::getline(item, f, '_');) fields.push_back(f);
    return fields;
}

// The highest and the lowest pressure of a refrigerant's vapour table (Pa).
std::pair<double, double> VapourTablePressures(const std::string& refrigerant) {
    const fluid_tables::Table vap(kTables + "refrigerants/" + refrigerant + ".vap.csv");
    const std::size_t cp = vap.column("p");
    return {vap.rows().front()[cp], vap.rows().back()[cp]};
}

// R134a gas well above its dew at the top of the vapour table (3,856,312.56 Pa, dew about 99.4 C).
const Point kHotR134a{"R134a_hot", 81, "R134a", 3.8e6, 30000, 170, 150, 30, 35};

// Above the top isobar of the vapour table the library holds no gas: the inlet pressure blocks
// with its domain item, the lowest and highest pressure of the table as its range; above the design
// pressure with W5606.  The top isobar itself reaches no library failure.
TEST_F(DesupTableEnds, InletPressureAboveTheVapourTable) {
    const GasIsobar gas(kHotR134a.refrigerant, kHotR134a.p);
    const auto [lowest, highest] = VapourTablePressures("R134a");
    const double critical = 4059276.37;  // R134a.info
    struct Case {
        double P;
        float designPressure;
        const char* code;  // nullptr: no library failure and no item of the inlet pressure
    };
    const Case cases[] = {
        {highest, 4.5e6f, nullptr},          {highest * 1.001, 4.5e6f, "W5594"}, {critical, 4.5e6f, "W5594"},
        {critical * 1.001, 4.5e6f, "W5594"}, {critical, 4.0e6f, "W5606"},
    };
    for (const char* method : kMethods)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(c.P));
            std::vector<float> in = Inputs(Model{}, kHotR134a, gas);
            in[I::kRefInletP] = static_cast<float>(c.P);
            Rate(method, in, kHotR134a, c.designPressure);
            EXPECT_FALSE(calc::IsFluidLibraryFailure(lngErr)) << sErrMsg;
            const std::vector<std::string> item = FirstItem(sErrMsg);
            if (c.code == nullptr) {
                EXPECT_FALSE(!item.empty() && (item[0] == "W5594" || item[0] == "W5606")) << sErrMsg;
                continue;
            }
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            ASSERT_FALSE(item.empty()) << sErrMsg;
            EXPECT_EQ(item[0], c.code) << sErrMsg;
            if (item[0] != "W5594") continue;
            ASSERT_GE(item.size(), 6u) << sErrMsg;
            EXPECT_NEAR(std::stod(item[2]), lowest, 0.01) << sErrMsg;
            // The library takes the pressure as a Single and holds the top isobar within a few of its steps.
            EXPECT_NEAR(std::stod(item[4]), highest, 5) << sErrMsg;
            EXPECT_EQ(item[5], "22") << sErrMsg;
        }
}

// Carbon dioxide's vapour table starts at its triple point + 1 K, 540,861.265 Pa (R744.info): the
// effectiveness rating asks the gas leaving at the inlet pressure less the shell side's drop, which
// at an inlet pressure on or just above that isobar lies below it.  The rating blocks with the inlet
// pressure's domain item, its lowest end the table's lowest pressure raised by the drop (a few hundred
// Pa here), its highest the table's top isobar; the rating by the mean difference asks the gas at the
// inlet pressure only and goes on to its own checks, as both do a little higher.
TEST_F(DesupTableEnds, OutletPressureBelowTheVapourTable) {
    const Point co2{"R744", 5075, "R744", 3485000, 4354.246f, 56.4f, 5, -5.7f, -4.7f, 15, "MPG", 22};
    const GasIsobar gas(co2.refrigerant, co2.p);
    const auto [lowest, highest] = VapourTablePressures("R744");
    const struct {
        double P;
        const char* method;
        bool blocks;
    } cases[] = {
        {lowest, kMethods[0], true},         {lowest + 100, kMethods[0], true},
        {lowest, kMethods[1], false},        {lowest * 1.01, kMethods[0], false},
        {lowest * 1.01, kMethods[1], false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.P));
        std::vector<float> in = Inputs(Model{}, co2, gas);
        in[I::kRefInletP] = static_cast<float>(c.P);
        Rate(c.method, in, co2, CheckValues()[CV::kDesignPressure]);
        EXPECT_FALSE(calc::IsFluidLibraryFailure(lngErr)) << sErrMsg;
        const std::vector<std::string> item = FirstItem(sErrMsg);
        if (!c.blocks) {
            EXPECT_FALSE(item.size() >= 6 && item[0] == "W5594" && item[5] == "22") << sErrMsg;
            continue;
        }
        EXPECT_EQ(lngErr, 500000) << sErrMsg;
        ASSERT_GE(item.size(), 6u) << sErrMsg;
        EXPECT_EQ(item[0], "W5594") << sErrMsg;
        EXPECT_EQ(item[5], "22") << sErrMsg;
        EXPECT_NEAR(std::stod(item[1]), c.P, 0.1) << sErrMsg;
        EXPECT_GT(std::stod(item[2]), c.P) << sErrMsg;
        EXPECT_LT(std::stod(item[2]), lowest * 1.01) << sErrMsg;
        EXPECT_NEAR(std::stod(item[4]), highest, 10) << sErrMsg;
    }
}

// Ethylene glycol 20 % freezes at -7.95 C (MEG.csv) and its table starts 0.5 K above: an inlet
// at or below it blocks with W5835 and that freezing point in both ratings, however far below the
// table it lies, and where the rating asks the fluid only at a mean temperature the table holds.
TEST_F(DesupTableEnds, SecondaryInletAtOrBelowFreezing) {
    Point glycol = kR134a;
    glycol.brineCode = 14;
    glycol.brine = "MEG";
    glycol.concentration = 20;
    const GasIsobar gas(glycol.refrigerant, glycol.p);
    const double freezing = -7.94878277;
    for (const char* method : kMethods)
        for (double T : {-7.95, -12.0, -20.0, -60.0, -70.0}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(T));
            std::vector<float> in = Inputs(Model{}, glycol, gas);
            in[I::kBrineInletT] = static_cast<float>(T);
            Rate(method, in, glycol, CheckValues()[CV::kDesignPressure]);
            EXPECT_FALSE(calc::IsFluidLibraryFailure(lngErr)) << sErrMsg;
            EXPECT_EQ(lngErr, 500000) << sErrMsg;
            // Every case is judged: a short list fails its own row, not the rest of the table.
            const std::vector<std::string> item = FirstItem(sErrMsg);
            EXPECT_EQ(item.empty() ? "" : item[0], "W5835") << sErrMsg;
            EXPECT_NEAR(item.size() >= 3 ? std::stod(item[2]) : std::nan(""), freezing, 0.006) << sErrMsg;
        }
}

}  // namespace
