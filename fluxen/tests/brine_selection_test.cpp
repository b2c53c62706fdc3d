// A secondary fluid's selection: the freezing point and the table's lowest temperature are worked
// out once when the fluid is set.  Every brine of the code table, at concentrations across its
// table, answers its freezing point from the table's concentration curve, refuses the liquid
// below it, and answers every state as a fresh evaluation at the same concentration does; each
// selection keeps its own freezing point however the selections alternate, by side and thread.
// Its upper temperature limit is the top of its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "brine.h"
#include "hermite.h"
#include "saturation.h"
#include "sea_water.h"
#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

using detail::BrineTables;

// The brine tables as the build packs them (sea water with its freezing point filled in).
BrineTables packedTables(const std::string& table) {
    BrineTables t = detail::readBrineText(kTables + "brines", table);
    detail::fillSeaWaterFreezingPoint(t);
    return t;
}

// The value y, given at each concentration of the table, at concentration c: the monotone cubic
// through the table's points around the interval that holds c.
double alongConcentration(const std::vector<double>& key, const std::vector<double>& y, double c) {
    const int n = static_cast<int>(key.size());
    if (n == 1) return y[0];
    const int i =
        std::clamp(static_cast<int>(std::upper_bound(key.begin(), key.end(), c) - key.begin()) - 1, 0, n - 2);
    double x[4], v[4];
    int m = 0, j0 = 0;
    for (int j = std::max(i - 1, 0); j <= std::min(i + 2, n - 1); ++j) {
        if (j == i) j0 = m;
        x[m] = key[j];
        v[m++] = y[j];
    }
    return detail::hermiteStencil(x, v, m, j0, c);
}

// What the tables say of one selection: its mass fraction, freezing point (none for the thermal
// oils), the first and last temperature of its table.
struct FromTables {
    double c = 0;
    std::optional<double> freezing;
    double lowest = 0, top = 0;
    double floor() const { return freezing ? std::min(*freezing, lowest) : lowest; }
};

FromTables fromTables(const BrineTables& t, double c) {
    const auto& k = t.curves.key;
    FromTables f;
    f.c = c;
    std::vector<double> first;
    for (std::size_t j = 0; j < k.size(); ++j) first.push_back(t.curves.T[t.curves.start[j]]);
    if (t.hasFreezingPoint) f.freezing = alongConcentration(k, t.freezing, c);
    f.lowest = alongConcentration(k, first, c);
    f.top = t.curves.T[t.curves.start[1] - 1];  // every concentration ends at the same temperature
    return f;
}

const std::vector<detail::CodeEntry>& secondaryFluids() {
    static const auto fluids = [] {
        std::vector<detail::CodeEntry> out;
        for (const auto& e : detail::readCodeTable(kTables + "CODES.md"))
            if (!e.refrigerant) out.push_back(e);
        return out;
    }();
    return fluids;
}

// The concentrations (in percent, as callers set them) a test asks: the table's ends, a row of
// it and points between its rows; one, not given, for a fluid of one composition.
std::vector<float> percents(const BrineTables& t, const detail::CodeEntry& e) {
    const auto& k = t.curves.key;
    if (e.fixedConcentration >= 0 || k.size() == 1) return {N};
    std::vector<float> p = {static_cast<float>(k.front() * 100), static_cast<float>(k.back() * 100),
                            static_cast<float>(k[k.size() / 2] * 100)};
    for (int s = 0; s < 9; ++s)
        p.push_back(static_cast<float>((k.front() + (k.back() - k.front()) * (s + 0.37) / 9) * 100));
    return p;
}

// The mass fraction the library reads a percent at.
double massFraction(const BrineTables& t, const detail::CodeEntry& e, float percent) {
    const auto& k = t.curves.key;
    if (e.fixedConcentration >= 0) return e.fixedConcentration;
    if (k.size() == 1) return k.front();
    return std::clamp(static_cast<double>(percent) / 100, k.front(), k.back());
}

// A liquid property's answer, or the error that refuses it.
struct Outcome {
    double value = 0;
    int32_t error = 0;
    bool operator==(const Outcome& o) const {
        return error == o.error && (error != 0 || std::memcmp(&value, &o.value, sizeof value) == 0);
    }
};
template <class F>
Outcome outcomeOf(F&& f) {
    Outcome o;
    o.error = errorOf([&] { o.value = f(); });
    return o;
}

// The liquid property codes and the table column each answers.
const struct {
    int32_t code;
    detail::BrineColumn column;
} kLiquidCodes[] = {
    {2, detail::kBrineRho}, {4, detail::kBrineK}, {6, detail::kBrineCp}, {8, detail::kBrineMu}};

TEST(BrineSelection, EveryBrineFromItsFreezingPointToItsTop) {
    Library lib;
    for (const auto& e : secondaryFluids()) {
        const BrineTables t = packedTables(e.data);
        const detail::Brine fresh(t, e.fixedConcentration);
        for (float percent : percents(t, e)) {
            const FromTables sel = fromTables(t, massFraction(t, e, percent));
            const std::string what = e.data + " at " + std::to_string(sel.c);
            lib.set(1, e.code, percent);
            // Bit for bit the table's concentration curve (for sea water the UNESCO formula at
            // the table's salinities); -999 where the table has none.
            EXPECT_EQ(lib.get(20, 20, N, 0, 1), sel.freezing.value_or(detail::kNoFreezingPoint)) << what;

            // Every answer and every refusal is that of a fresh evaluation at the same
            // concentration, without the selection.
            auto asked = [&](double wanted) {
                const float T = static_cast<float>(wanted);
                std::vector<Outcome> got;
                for (const auto& q : kLiquidCodes) {
                    got.push_back(outcomeOf([&] { return lib.get(q.code, T, N, 0, 1); }));
                    const Outcome direct = outcomeOf([&] { return fresh.value(q.column, sel.c, T); });
                    EXPECT_TRUE(got.back() == direct)
                        << what << " T " << T << " code " << q.code << ": " << got.back().value << " / "
                        << got.back().error << ", fresh " << direct.value << " / " << direct.error;
                }
                return got;
            };
            const double floor = sel.floor(), band = detail::kTolT;  // a query may lie band below
            // Below the freezing point (and the table's first row) the liquid is refused ...
            for (double T : {floor - 0.1, floor - band - 2e-4})
                for (const Outcome& o : asked(T))
                    EXPECT_EQ(o.error, errc::InvalidProperty) << what << " T " << T;
            // ... from there to the table's top it is answered ...
            for (double T : {floor - band + 2e-4, floor, floor + 0.2, sel.lowest, sel.lowest + 0.3,
                             (floor + sel.top) / 2, sel.top - 0.4, sel.top})
                for (const Outcome& o : asked(T)) EXPECT_EQ(o.error, 0) << what << " T " << T;
            // ... and beyond the top as a fresh evaluation.
            for (double T : {sel.top + 0.05, sel.top + 1}) asked(T);
        }
    }
}

// A secondary fluid's upper temperature limit (code 18) is the top of its table, and the liquid is
// answered up to it and the library's band beyond, refused past that: a caller that needs the end
// of the table asks for it instead of searching where the answers stop.  It has no critical
// pressure (code 17).
TEST(BrineSelection, UpperTemperatureLimitIsTheTopOfTheTable) {
    Library lib;
    for (const auto& e : secondaryFluids()) {
        const BrineTables t = packedTables(e.data);
        for (float percent : percents(t, e)) {
            const FromTables sel = fromTables(t, massFraction(t, e, percent));
            const std::string what = e.data + " at " + std::to_string(sel.c);
            lib.set(2, e.code, percent);
            EXPECT_EQ(lib.get(18, N, N, N, 2), sel.top) << what;
            EXPECT_EQ(lib.get(18, 20, 1e5f, 0, 2), sel.top) << what;  // whatever the state asked
            const double band = detail::kTolT;
            EXPECT_EQ(errorOf([&] { lib.get(2, static_cast<float>(sel.top + band - 2e-4), N, 0, 2); }), 0)
                << what;
            EXPECT_EQ(errorOf([&] { lib.get(2, static_cast<float>(sel.top + band + 2e-4), N, 0, 2); }),
                      errc::InvalidProperty)
                << what;
            EXPECT_EQ(errorOf([&] { lib.get(17, N, N, N, 2); }), errc::InvalidProperty) << what;
        }
    }
}

// Selections alternate between fluids, concentrations, sides and threads; each query answers
// the selection of its own side and thread.
TEST(BrineSelection, EachSelectionKeepsItsOwnFreezingPoint) {
    const struct {
        int32_t code;
        float percent;
        const char* table;
    } selections[] = {{14, 30, "MEG"}, {14, 10, "MEG"}, {15, 30, "MPG"}, {10001, N, "MITSW"},
                      {1, N, "Water"}, {14, 60, "MEG"}, {21, 23, "MNA"}, {14, 10.5f, "MEG"}};
    auto freezing = [](int32_t code, float percent, const char* table) {
        const BrineTables t = packedTables(table);
        const double c = code == 10001 ? 0.035 : t.curves.key.size() == 1 ? 0 : percent / 100.0;
        return *fromTables(t, c).freezing;
    };
    std::vector<double> expected;
    for (const auto& s : selections) expected.push_back(freezing(s.code, s.percent, s.table));

    std::thread([&] {
        Library lib;
        std::size_t last[2] = {0, 0};  // the selection of each side
        lib.set(1, selections[0].code, selections[0].percent);
        lib.set(2, selections[0].code, selections[0].percent);
        const std::size_t n = std::size(selections);
        // Forwards, backwards and in strides, on alternating sides.
        for (std::size_t step = 0; step < 4 * n; ++step) {
            const std::size_t k = step < n ? step : step < 2 * n ? 2 * n - 1 - step : (step * 3) % n;
            const int16_t side = static_cast<int16_t>(1 + step % 2);
            const auto& s = selections[k];
            lib.set(side, s.code, s.percent);
            last[side - 1] = k;
            const double f = expected[k];
            const std::string what = std::string(s.table) + " " + std::to_string(s.percent) + " side " +
                                     std::to_string(side) + " step " + std::to_string(step);
            EXPECT_EQ(lib.get(20, 20, N, 0, side), f) << what;
            // Just above its freezing point the liquid is answered, just below it refused.
            EXPECT_EQ(errorOf([&] { lib.get(2, static_cast<float>(f + 0.01), N, 0, side); }), 0) << what;
            EXPECT_EQ(errorOf([&] { lib.get(2, static_cast<float>(f - 0.01), N, 0, side); }),
                      errc::InvalidProperty)
                << what;
            // The other side keeps its own.
            const int16_t other = static_cast<int16_t>(3 - side);
            EXPECT_EQ(lib.get(20, 20, N, 0, other), expected[last[other - 1]]) << what;
        }

        // Another thread selecting the same fluid at another concentration leaves this thread's
        // selection as it was.
        lib.set(1, 14, 30);
        std::thread([&] {
            Library mine;
            mine.set(1, 14, 10);
            EXPECT_EQ(mine.get(20, 20, N, 0, 1), expected[1]);
        }).join();
        EXPECT_EQ(lib.get(20, 20, N, 0, 1), expected[0]);
        EXPECT_EQ(errorOf([&] { lib.get(2, static_cast<float>(expected[0] + 0.01), N, 0, 1); }), 0);
    }).join();
}

}  // namespace
}  // namespace fluxen::test
