// The vapour at and just above its dew line, row by row of every refrigerant's saturation table
// from its first row to the last one whose dew pressure the vapour table holds, against the text
// tables themselves (dew_line.h says what each read is judged against).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dew_line.h"
#include "test_support.h"

namespace fluxen::test {
namespace {

TEST(DewLine, EveryRefrigerantsVapourAtItsDewPointAndJustAbove) {
    Library lib;
    const auto codes = dewline::Refrigerants(kTables);
    ASSERT_GE(codes.size(), 30u);
    for (const auto& e : codes) {
        const dewline::DewLine line = dewline::ReadDewLine(lib.objects, kTables, e);
        EXPECT_EQ(line.atDew.count, 0u) << e.data << " at the dew state:" << line.atDew.first;
        EXPECT_EQ(line.asModulesAsk.count, 0u) << e.data << " asked in Singles:" << line.asModulesAsk.first;
        EXPECT_EQ(line.above.count, 0u) << e.data << " superheated:" << line.above.first;
        EXPECT_EQ(line.refused.count, 0u) << e.data << " refused:" << line.refused.first;
        // From the first row up to the vapour table's top isobar; the Singles' rounding puts the
        // dew point on either side of the row's temperature.
        EXPECT_GT(line.rowsChecked, 100u) << e.data;
        EXPECT_GT(line.atOrBelowDew, line.rowsChecked) << e.data;
        EXPECT_GT(line.aboveDew, line.rowsChecked) << e.data;
    }
}

// The library's answers passed on, except the superheated vapour's enthalpy asked in doubles above
// 90 C, which is read 0.1 % high: the reading a dew line near the top of its table went wrong by.
class HighEnthalpyNearTheTop : public PhysPropCalculator {
  public:
    explicit HighEnthalpyNearTheTop(std::shared_ptr<PhysPropCalculator> real) : real_(std::move(real)) {}
    double GetPhysProp(int32_t code, float T, float P, float X, int16_t side, std::string& msg) override {
        return real_->GetPhysProp(code, T, P, X, side, msg);
    }
    void Get2phData(double T, double P, double X, int16_t side, const std::vector<int32_t>& codes,
                    std::vector<double>& values) override {
        real_->Get2phData(T, P, X, side, codes, values);
        if (T > 90 && codes.at(0) == 13) values.at(0) *= 1.001;
    }

  private:
    std::shared_ptr<PhysPropCalculator> real_;
};

// A wrong reading is counted along the rows it touches, and a faithful one is not: R134a read
// through the real library has no mismatch; with its enthalpy 0.1 % high above 90 C (about 0.4
// kJ/kg against the table's nine digits) every row read above 90 C is one at the dew state: the rows
// every 0.5 K from 90.5 C to 98.5 C, the last whose dew pressure (38.54 bar) the vapour table's top
// isobar (38.56 bar) holds.
TEST(DewLine, AWrongReadingIsCountedAtTheRowsItTouches) {
    Library lib;
    const auto codes = dewline::Refrigerants(kTables);
    const auto r134a = std::find_if(codes.begin(), codes.end(), [](const auto& e) { return e.code == 81; });
    ASSERT_NE(r134a, codes.end());
    EXPECT_EQ(dewline::ReadDewLine(lib.objects, kTables, *r134a).mismatches(), 0u);
    LibraryObjects scripted = lib.objects;
    scripted.calculator = std::make_shared<HighEnthalpyNearTheTop>(lib.objects.calculator);
    const dewline::DewLine line = dewline::ReadDewLine(scripted, kTables, *r134a);
    EXPECT_EQ(line.atDew.count, 17u) << line.atDew.first;
    EXPECT_GE(line.above.count, 17u);
    EXPECT_EQ(line.asModulesAsk.count, 0u);
}

}  // namespace
}  // namespace fluxen::test
