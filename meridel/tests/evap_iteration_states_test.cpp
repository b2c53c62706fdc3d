// States a DX rating's own iteration reaches from inputs each within its domain, which no
// correlation or fluid table can take: an outlet estimate above the secondary-fluid inlet (the pass
// carries no duty, so the next one has no refrigerant flow), a secondary-fluid flow so small that
// the superheating zone's balance puts the fluid far beyond its table, and a bundle of two tubes
// whose shell-side correction factors turn the secondary fluid's coefficient negative.  Each
// blocks with the item of the state it found, or rates, never with a run-time error or a library
// text.  The arrays are the rating sweep's, called by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "evap_fixture.h"
#include "rated_cases.h"

namespace {

namespace dx = meridel::slots::evap_in;

// What the item's value must be: any, above a bound, or below 0.
enum class Value { Any, Above, Negative };

struct Row {
    const char* what;
    const char* fixture;
    std::vector<std::pair<int, float>> changes;  // slot, value
    // The start of the item the rating blocks with ("" : it rates), its value and its limit's text.
    std::string start;
    Value value = Value::Any;
    double bound = 0;
    std::string limit;
    // The earlier rating MakeEvapRating's start where it differs.
    const char* earlier = nullptr;
};

// The fields of the first item of a list: code_value_limit_kind/.
std::vector<std::string> Fields(const std::string& list) {
    std::vector<std::string> fields;
    const std::string item = list.substr(0, list.find('/'));
    size_t start = 0;
    for (size_t end; (end = item.find('_', start)) != std::string::npos; start = end + 1)
        fields.push_back(item.substr(start, end - start));
    fields.push_back(item.substr(start));
    return fields;
}

// The hottest row of potassium formate's table at every concentration (../shared/fluids, MKF.csv).
constexpr double kMkfHottestRow = 40;

const Row kRows[] = {
    {"ribbed bore, ribbed-tube vapour coefficient, given dew: the outlet estimate reaches the inlet",
     "dx-ribbed-outlet-beyond-inlet.json",
     {{dx::kSearchTdew, 0}},
     "W5537_",
     Value::Any,
     0,
     "",
     nullptr},
    // The first pass of the search gives way: the current rating's search then leaves the allowed
    // dew temperatures, the earlier rating's rates.
    {"ribbed bore, ribbed-tube vapour coefficient, dew search: the search goes on from that pass",
     "dx-ribbed-outlet-beyond-inlet.json",
     {},
     "W5584_",
     Value::Any,
     0,
     "",
     ""},
    {"secondary-fluid flow 1.69E-08 m3/s: the superheating zone heats the fluid beyond its table",
     "dx-flow-heats-beyond-table.json",
     {},
     "W5585_",
     Value::Above,
     kMkfHottestRow,
     "40.00",
     nullptr},
    {"two tubes, Gnielinski's vapour coefficient: a superheating zone of negative length",
     "dx-two-tubes-in-shell.json",
     {},
     "W5611_",
     Value::Negative,
     0,
     "",
     nullptr},
    {"two tubes, Dittus-Boelter's vapour coefficient: an evaporating zone of negative duty",
     "dx-two-tubes-in-shell.json",
     {{dx::kTubeVapourHtcMethod, 0}},
     "W5611_",
     Value::Negative,
     0,
     "",
     nullptr},
};

// One rating of a row: the block it must give, its value and its limit.
void ExpectRow(const Row& row, const char* method, const rated_cases::Rated& r) {
    const std::string start =
        row.earlier && std::string(method) == "MakeEvapRating" ? row.earlier : row.start;
    if (start.empty()) {
        EXPECT_EQ(r.lngErr, 0) << r.sErrMsg;
        return;
    }
    ASSERT_EQ(r.lngErr, 500000) << r.sErrMsg;
    EXPECT_EQ(r.sErrMsg.substr(0, start.size()), start) << r.sErrMsg;
    const std::vector<std::string> f = Fields(r.sErrMsg);
    ASSERT_GE(f.size(), 4u) << r.sErrMsg;
    const double value = std::strtod(f[1].c_str(), nullptr);
    if (row.value == Value::Above) {
        EXPECT_GT(value, row.bound) << r.sErrMsg;
    }
    if (row.value == Value::Negative) {
        EXPECT_LT(value, 0.0) << r.sErrMsg;
    }
    if (!row.limit.empty()) {
        EXPECT_EQ(f[2], row.limit) << r.sErrMsg;
    }
}

}  // namespace

TEST(EvapIterationStates, BlockWithTheStateTheyFound) {
    for (const Row& row : kRows) {
        const auto c = json_cases::ReadFile(std::string(MERIDEL_FIXTURES) + row.fixture);
        std::vector<float> in = c["sngIN"].floats();
        for (const auto& [slot, value] : row.changes) in.at(static_cast<size_t>(slot)) = value;
        for (const char* method : {"MakeEvapRatingNEW", "MakeEvapRating"}) {
            SCOPED_TRACE(std::string(row.what) + " " + method);
            ExpectRow(row, method, rated_cases::RateCase(method, c, in));
        }
    }
}
