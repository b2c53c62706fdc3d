// The windows' refusals of fluid states beyond the library's tables, for a value that is not a
// finite number (a computed one may be): every helper (the condensing states and the ends of a
// balance among them) returns, names the table's own end on the
// side of an infinite value and no limit for a NaN, never asks the library a temperature that is
// not finite, and puts up no box, in SI and US.
#include "rating/fluid_limit_refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/status.h"
#include "frame/ui_sink.h"
#include "unit_table_fixture.h"

namespace rating {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kDivisionByZero = 11;

// A search the library is asked more than this many questions in does not end.
struct Endless {};

// The module's answers, faked: a secondary fluid held from its freezing point 0 C to 100 C, a gas
// held from 40 to 150 C, a saturation table from -70 to 100 C, a condensing record, an inlet
// quality `quality`.  Every
// question is counted, and one of a temperature that is not finite is noted.
struct Library {
    int asked = 0;
    bool askedNonFinite = false;
    float quality = 0.2f;

    bool Holds(float T, float from, float to) {
        if (++asked > 1000) throw Endless{};
        askedNonFinite = askedNonFinite || !std::isfinite(T);
        return T >= from && T <= to;
    }
    FreezingPointAt Brine() {
        return [this](float T) { return Holds(T, 0, 100) ? std::optional<float>(0) : std::nullopt; };
    }
    HeldAt Gas() {
        return [this](float T) { return Holds(T, 40, 150); };
    }
    HeldAt Saturation() {
        return [this](float T) { return Holds(T, -70, 100); };
    }
    // A condensing record held from a dew of -70 to 100 C, with the vapour from the dew to 150 C.
    CondensingAt Condensing() {
        return
            [this](float tdew, float tvapour) { return Holds(tdew, -70, 100) && Holds(tvapour, tdew, 150); };
    }
    InletQualityOf InletQuality() {
        return [this](float tdew, float tc, float dtsubc) -> std::optional<float> {
            ++asked;
            askedNonFinite = askedNonFinite || !std::isfinite(tdew + tc + dtsubc);
            return quality;
        };
    }
};

// Boxes put up while a helper runs (a unit conversion's error box).
class Boxes : public frame::UiSink {
  public:
    Boxes() { frame::SetUiSink(this); }
    ~Boxes() override { frame::SetUiSink(nullptr); }
    int shown = 0;
    int messageBox(const frame::BoxRequest&) override { return ++shown, frame::answer::OK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void beep() override {}
    int execDialog(QDialog&) override { return 0; }
};

// Texts as the helpers write them in a unit system: a temperature, a difference.
struct Units {
    int16_t system;
    std::function<std::string(const std::string&)> t, d;
};

class FluidLimitRefusal : public ratingtest::UnitTableTest {};

TEST_F(FluidLimitRefusal, ValuesThatAreNotFiniteGetASoundRefusal) {
    const std::string change = ": change the input data!";
    const Units units[] = {
        {0, [](const std::string& v) { return v + " °C"; }, [](const std::string& v) { return v + " K"; }},
        {1, [](const std::string& v) { return v + " °F"; }, [](const std::string& v) { return v + " °F"; }},
    };
    // The table ends in each system.
    auto end = [](const Units& u, double c) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", u.system == 0 ? c : c * 1.8 + 32);
        return u.t(text);
    };
    // A lower end as the refusal names it: the shown value the library holds, which in degrees F is a
    // last decimal above the end (104.00 F reads back a few bits below 40 C).
    auto heldLowEnd = [](const Units& u, double c) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", u.system == 0 ? c : c * 1.8 + 32 + 0.01);
        return u.t(text);
    };
    struct Case {
        const char* what;
        float value;
        std::function<std::string(Library&, float, int16_t)> call;
        std::function<std::string(const Units&)> expected;
    };
    auto brineOutlet = [](Library& l, float v, int16_t s) {
        return SecondaryFluidRefusal(calc::kPropertyNotHeld, {"brine inlet temperature", 20, true},
                                     {"brine outlet temperature", v, true}, "", l.Brine(), s);
    };
    auto brineInletOfTheBalance = [](Library& l, float v, int16_t s) {
        return BalanceRefusal(calc::kPropertyNotHeld, 2, v, 0, 0, l.Brine(), s);
    };
    auto vapourInlet = [](Library& l, float v, int16_t s) {
        return VapourRefusal(calc::kPropertyNotHeld, {"vapour inlet temperature", v, true},
                             {"vapour outlet temperature", 60, true}, 45, l.Gas(), s);
    };
    auto dew = [](Library& l, float v, int16_t s) {
        return RefrigerantRefusal(calc::kPropertyNotHeld, {v, 0, 0, false}, l.Saturation(), l.InletQuality(),
                                  s);
    };
    auto liquid = [](Library& l, float v, int16_t s) {
        return RefrigerantRefusal(calc::kPropertyNotHeld, {5, v, 3, true}, l.Saturation(), l.InletQuality(),
                                  s);
    };
    const std::string secondary = "the highest temperature the fluid library holds for the secondary fluid, ";
    const std::string gas = "the refrigerant's vapour under the inlet pressure entered";
    // The secondary fluid's refusals of a temperature `name`: NaN, above the table.
    auto brineNaN = [&](const std::string& name) {
        return [&, name](const Units& u) {
            return "The fluid library holds no properties of the secondary fluid at the " + name + " " +
                   u.t("1.#QNAN") + change;
        };
    };
    auto brineAbove = [&](const std::string& name) {
        return [&, name](const Units& u) {
            return "The " + name + " " + u.t("1.#INF") + " is above " + secondary + end(u, 100) + change;
        };
    };
    auto belowSaturation = [&](const std::string& name) {
        return [&, name](const Units& u) {
            return "The " + name + " " + u.t("-1.#INF") +
                   " is below the lowest temperature at which the fluid library holds the saturated liquid "
                   "and vapour of the refrigerant, " +
                   heldLowEnd(u, -70) + change;
        };
    };
    auto condensingDew = [](Library& l, float v, int16_t s) {
        return CondensingRefusal({v, 90}, l.Condensing(), s).text;
    };
    auto condensingVapour = [](Library& l, float v, int16_t s) {
        return CondensingRefusal({40, v}, l.Condensing(), s).text;
    };
    auto dewLimit = [](const std::string& which) {
        return "the " + which +
               " dew temperature at which the fluid library holds the saturated liquid and vapour of the "
               "refrigerant and its vapour at the dew pressure, ";
    };
    auto vapourLimit = [](const std::string& which) {
        return "the " + which +
               " temperature at which the fluid library holds the refrigerant's vapour at the dew pressure, ";
    };
    // The inlet quality the library gives (`quality`) of the liquid at 40 C less `subcooling` (the
    // value tried where it is NaN) evaporating at 5 C, and the refusal of a quality outside 0 to 1
    // with the subcooling and the quality as written.
    auto inletQuality = [](float subcooling, float quality) {
        return [=](Library& l, float v, int16_t s) {
            l.quality = std::isnan(quality) ? v : quality;
            return RefrigerantRefusal(calc::kPropertyNotHeld,
                                      {5, 40, std::isnan(subcooling) ? v : subcooling, true}, l.Saturation(),
                                      l.InletQuality(), s);
        };
    };
    auto qualityRefused = [&](const char* siSubcooling, const char* usSubcooling, const char* quality) {
        return [=, &end](const Units& u) {
            return "The liquid temperature " + end(u, 40) + " less the subcooling " +
                   u.d(u.system == 0 ? siSubcooling : usSubcooling) + " gives the inlet quality " + quality +
                   " at the dew temperature " + end(u, 5) +
                   ": the refrigerant must enter the evaporator as a mixture of liquid and vapour (quality "
                   "from 0 to 1)" +
                   change;
        };
    };
    // The typed `what` temperature written `shown` beyond the limit the words name, held at `at` C
    // (the highest above it, the lowest below it).
    auto beyondLimit = [&](const std::string& what, const char* shown, const std::string& words, double at) {
        const bool above = shown[0] != '-';
        return [=, &end, &heldLowEnd](const Units& u) {
            return "The " + what + " temperature " + u.t(shown) + (above ? " is above " : " is below ") +
                   words + (above ? end(u, at) : heldLowEnd(u, at)) + change;
        };
    };
    // The balance's end `computed` from the typed one `from` at 20 C, beyond the table of 0 to 100 C.
    auto computedBeyond = [&](const Units& u, const std::string& computed, const std::string& from) {
        return "The fluid library holds the secondary fluid's properties from " + end(u, 0) + " to " +
               end(u, 100) + " only: the brine " + computed + " temperature that the brine " + from +
               " temperature " + end(u, 20) + " and the other entered values give lies beyond" + change;
    };
    const Case cases[] = {
        {"brine outlet", kNaN, brineOutlet, brineNaN("brine outlet temperature")},
        {"brine outlet", kInf, brineOutlet, brineAbove("brine outlet temperature")},
        {"brine outlet", -kInf, brineOutlet,
         [&](const Units& u) {
             return "The brine outlet temperature " + u.t("-1.#INF") +
                    " is below the secondary fluid's freezing point " + end(u, 0) + change;
         }},
        {"brine inlet of the balance", kNaN, brineInletOfTheBalance, brineNaN("brine inlet temperature")},
        {"brine inlet of the balance", kInf, brineInletOfTheBalance, brineAbove("brine inlet temperature")},
        {"vapour inlet", kNaN, vapourInlet,
         [&](const Units& u) {
             return "The fluid library holds no properties of " + gas + " at the vapour inlet temperature " +
                    u.t("1.#QNAN") + change;
         }},
        {"vapour inlet", kInf, vapourInlet,
         [&](const Units& u) {
             return "The vapour inlet temperature " + u.t("1.#INF") +
                    " is above the highest temperature the fluid library holds for " + gas + ", " +
                    end(u, 150) + change;
         }},
        {"vapour inlet", -kInf, vapourInlet,
         [&](const Units& u) {
             return "The vapour inlet temperature " + u.t("-1.#INF") +
                    " is below the lowest temperature the fluid library holds for " + gas + ", " +
                    heldLowEnd(u, 40) + change;
         }},
        // A dew temperature the balance does not ask: every typed vapour temperature is held.
        {"dew of the vapour", kNaN,
         [](Library& l, float v, int16_t s) {
             return VapourRefusal(calc::kPropertyNotHeld, {"vapour inlet temperature", 90, true},
                                  {"vapour outlet temperature", 60, true}, v, l.Gas(), s);
         },
         [](const Units&) { return std::string(); }},
        {"dew", kNaN, dew,
         [&](const Units& u) {
             return "The fluid library holds no saturation state of the refrigerant at the dew temperature " +
                    u.t("1.#QNAN") + change;
         }},
        {"dew", kInf, dew,
         [&](const Units& u) {
             return "The dew temperature " + u.t("1.#INF") +
                    " is above the highest temperature at which the fluid library holds the saturated liquid "
                    "and vapour of the refrigerant, " +
                    end(u, 100) + change;
         }},
        {"dew", -kInf, dew, belowSaturation("dew temperature")},
        {"liquid", -kInf, liquid, belowSaturation("liquid temperature")},
        // A subcooling that is not finite leaves no liquid to work the inlet from: not asked.
        {"subcooling", kInf,
         [](Library& l, float v, int16_t s) {
             return RefrigerantRefusal(calc::kPropertyNotHeld, {5, 40, v, true}, l.Saturation(),
                                       l.InletQuality(), s);
         },
         [&](const Units& u) {
             return "The fluid library holds no liquid state of the refrigerant at the liquid temperature " +
                    end(u, 40) + " less the subcooling " + u.d("1.#INF") +
                    ", from which the evaporator's inlet state is worked out" + change;
         }},
        {"inlet quality", kNaN, inletQuality(3, kNaN), qualityRefused("3.00", "5.40", "1.#QNAN")},
        // A subcooling a little below 0 is written apart from zero, never as "-0.00".
        {"inlet quality of a negative subcooling", -0.004f, inletQuality(kNaN, 1.2f),
         qualityRefused("-0.004", "-0.01", "1.20")},
        {"condensing dew", kNaN, condensingDew,
         [&](const Units& u) {
             return "The fluid library holds no saturation state of the refrigerant at the dew temperature " +
                    u.t("1.#QNAN") + change;
         }},
        {"condensing dew", kInf, condensingDew, beyondLimit("dew", "1.#INF", dewLimit("highest"), 100)},
        {"condensing dew", -kInf, condensingDew, beyondLimit("dew", "-1.#INF", dewLimit("lowest"), -70)},
        {"condensing vapour", kNaN, condensingVapour,
         [&](const Units& u) {
             return "The fluid library holds no properties of the refrigerant's vapour at the dew pressure "
                    "at the "
                    "vapour inlet temperature " +
                    u.t("1.#QNAN") + change;
         }},
        {"condensing vapour", kInf, condensingVapour,
         beyondLimit("vapour inlet", "1.#INF", vapourLimit("highest"), 150)},
        {"condensing vapour", -kInf, condensingVapour,
         beyondLimit("vapour inlet", "-1.#INF", vapourLimit("lowest"), 40)},
        // The ends of a balance that succeeded: a computed end that is no number lies beyond every
        // table, a typed one beyond the table is named.
        {"computed outlet of the balance", kNaN,
         [](Library& l, float v, int16_t s) {
             return BalanceRefusal(0, 2, 20, calc::kUnset, v, l.Brine(), s);
         },
         [&](const Units& u) { return computedBeyond(u, "outlet", "inlet"); }},
        {"computed inlet of the balance", kNaN,
         [](Library& l, float v, int16_t s) {
             return BalanceRefusal(0, 1, calc::kUnset, 20, v, l.Brine(), s);
         },
         [&](const Units& u) { return computedBeyond(u, "inlet", "outlet"); }},
        {"computed inlet of the balance", -kInf,
         [](Library& l, float v, int16_t s) {
             return BalanceRefusal(0, 1, calc::kUnset, 20, v, l.Brine(), s);
         },
         [&](const Units& u) { return computedBeyond(u, "inlet", "outlet"); }},
        {"typed outlet of a balance of the flow", kInf,
         [](Library& l, float v, int16_t s) { return BalanceRefusal(0, 3, 20, v, 0, l.Brine(), s); },
         brineAbove("brine outlet temperature")},
        {"typed inlet of a balance of the capacity", kNaN,
         [](Library& l, float v, int16_t s) { return BalanceRefusal(0, 4, v, 20, 0, l.Brine(), s); },
         brineNaN("brine inlet temperature")},
        // Equal ends that are not numbers are not equal: nothing to say.
        {"equal ends", kNaN,
         [](Library&, float v, int16_t s) {
             return EqualEndsRefusal(kDivisionByZero, "brine", {"brine inlet temperature", v, true},
                                     {"brine outlet temperature", v, true}, "flow", s);
         },
         [](const Units&) { return std::string(); }},
        // The gas the balance computes from an outlet that is not a number: not asked.
        {"computed vapour", kNaN,
         [](Library& l, float v, int16_t s) {
             return ComputedVapourRefusal(calc::kPropertyNotHeld, {"vapour outlet temperature", v, true},
                                          "vapour inlet temperature", l.Gas(), s);
         },
         [](const Units&) { return std::string(); }},
    };
    for (const Units& u : units)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value) + " in system " +
                         std::to_string(u.system));
            Library library;
            Boxes boxes;
            std::string said;
            try {
                said = c.call(library, c.value, u.system);
            } catch (Endless) {
                ADD_FAILURE() << "the refusal does not end";
                continue;
            }
            EXPECT_EQ(said, c.expected(u));
            EXPECT_FALSE(library.askedNonFinite);
            EXPECT_EQ(boxes.shown, 0);
        }
}

// The end a balance that succeeded computed beyond the secondary fluid's table (held from its
// freezing point 0 C to 100 C) is named with its value and the limit it passes, both in the unit
// system shown: 80 C is 176 F, 101.64 C 214.952 F, 100 C 212 F, 20 C 68 F, -3.5 C 25.7 F, 0 C
// 32 F.  A computed end the balance left unset (a balance that failed) names the table's range.
TEST_F(FluidLimitRefusal, ComputedEndIsNamedWithTheLimitItPasses) {
    const std::string change = ": change the input data!";
    struct Case {
        const char* what;
        int16_t iCase;
        float ti, tu, result;
        int16_t system;
        const char* expected;
    };
    const Case cases[] = {
        {"outlet above the table", 2, 80, calc::kUnset, 101.64f, 0,
         "The brine inlet temperature 80.00 °C and the other entered values give the brine outlet "
         "temperature "
         "101.64 °C, above the highest temperature the fluid library holds for the secondary fluid, 100.00 "
         "°C"},
        {"outlet above the table", 2, 80, calc::kUnset, 101.64f, 1,
         "The brine inlet temperature 176.00 °F and the other entered values give the brine outlet "
         "temperature "
         "214.95 °F, above the highest temperature the fluid library holds for the secondary fluid, 212.00 "
         "°F"},
        {"inlet below the freezing point", 1, calc::kUnset, 20, -3.5f, 0,
         "The brine outlet temperature 20.00 °C and the other entered values give the brine inlet "
         "temperature "
         "-3.50 °C, below the secondary fluid's freezing point 0.00 °C"},
        {"inlet below the freezing point", 1, calc::kUnset, 20, -3.5f, 1,
         "The brine outlet temperature 68.00 °F and the other entered values give the brine inlet "
         "temperature "
         "25.70 °F, below the secondary fluid's freezing point 32.00 °F"},
        {"a balance that failed", 2, 80, calc::kUnset, 0, 0,
         "The fluid library holds the secondary fluid's properties from 0.00 °C to 100.00 °C only: the brine "
         "outlet temperature that the brine inlet temperature 80.00 °C and the other entered values give "
         "lies "
         "beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in system " + std::to_string(c.system));
        Library library;
        Boxes boxes;
        const int32_t status = std::string(c.what) == "a balance that failed" ? calc::kPropertyNotHeld : 0;
        EXPECT_EQ(BalanceRefusal(status, c.iCase, c.ti, c.tu, c.result, library.Brine(), c.system),
                  c.expected + change);
        EXPECT_EQ(boxes.shown, 0);
    }
}

// A balance called by name blocks where the library holds no state (the freezing point W5835 and
// W5569, a computed end heated beyond the table W5585, the domain item of a temperature or pressure
// whose range a table bounds) and at equal ends it divides by (W5563, W5008, W5603): the refusal of
// each block is the one of the failure it stands for, the library's (1020) or the division's (11).
// Another block, the domain item of an outlet below its inlet (a range bounded on one side) or a
// flow not above 0, explains nothing: no refusal.
TEST_F(FluidLimitRefusal, ModuleBlocksReadAsTheFailuresTheyName) {
    struct Case {
        const char* list;
        int16_t iCase;
        float ti, tu;
        int32_t standsFor;  // 0: no refusal
    };
    const Case cases[] = {
        {"W5835_-0.5_0.00_1/", 3, 5, -0.5f, calc::kPropertyNotHeld},
        {"W5594_101_0_1_100.004_4_at least_at most/", 2, 101, calc::kUnset, calc::kPropertyNotHeld},
        {"W5569_-18.61_0.00_1/", 2, 10, calc::kUnset, calc::kPropertyNotHeld},
        {"W5585_106.92_100.00_1/", 1, calc::kUnset, 95, calc::kPropertyNotHeld},
        {"W5563_12_12_1/", 3, 12, 12, kDivisionByZero},
        {"W5008_12_12_1/", 3, 12, 12, kDivisionByZero},
        {"W5594_5_7_1_3.402823E+38_7_at least_at most/", 3, 7, 5, 0},
        {"W5601_0.0E+00_-1E+35_24/", 3, 101, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Library library;
        Boxes boxes;
        const std::string refusal =
            BalanceRefusal({calc::kBlocking, c.list}, c.iCase, c.ti, c.tu, 0, library.Brine(), 0);
        if (c.standsFor == 0) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal, "");
        EXPECT_EQ(refusal, BalanceRefusal(c.standsFor, c.iCase, c.ti, c.tu, 0, library.Brine(), 0));
        EXPECT_EQ(boxes.shown, 0);
    }
    // The gas's pressure beyond the vapour table and equal vapour ends, as the desuperheater names them.
    const VapourByPressure vapour{[](float p) { return p >= 8000 && p <= 3.8e6f; },
                                  [](float) { return std::optional<float>(1e6f); }};
    const std::string pressure = "W5594_0_7981.363_17_3856312_13_at least_at most/";
    EXPECT_NE(InletPressureRefusal({calc::kBlocking, pressure}, 0, vapour, 0), "");
    EXPECT_EQ(InletPressureRefusal({calc::kBlocking, pressure}, 0, vapour, 0),
              InletPressureRefusal(calc::kPropertyNotHeld, 0, vapour, 0));
    const BalanceTemperature in{"vapour inlet temperature", 70, true},
        out{"vapour outlet temperature", 70, true};
    EXPECT_NE(EqualEndsRefusal({calc::kBlocking, "W5603_70_70_1/"}, "vapour", in, out, "mass flow", 0), "");
}

// A query's block naming its temperature or pressure argument with the range the library holds (from
// its lowest value held, "at least") reads as the library's refusal; another argument, or a domain
// from an open lower end ("above", a sign), does not.
TEST(QueryFailure, ABlockNamingTheArgumentWithTheRangeHeldReadsAsTheLibrarysRefusal) {
    const std::string named = "W5594_5000_7981.355_17_3.40282346638529E+38_0_at least_at most/";
    EXPECT_EQ(QueryFailure(calc::kBlocking, named, {0}), calc::kPropertyNotHeld);
    EXPECT_EQ(QueryFailure(calc::kBlocking, named, {1}), calc::kBlocking);
    // A domain from an open lower end ("above") is no range the library holds.
    EXPECT_EQ(QueryFailure(calc::kBlocking, "W5594_-5_0_17_3.40282346638529E+38_0_above_at most/", {0}),
              calc::kBlocking);
}

}  // namespace
}  // namespace rating
