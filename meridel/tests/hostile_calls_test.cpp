// Calls a hostile caller makes, through the module by name: numbers that are not finite in
// arguments and array slots, arithmetic that leaves the range, a tube geometry without an
// effective length.  Each ends in the error or block named, never in a success that carries a
// non-finite number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "basic/run_error.h"
#include "evap_fixture.h"
#include "flood_fixture.h"
#include "tube_test_support.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What a call ended in: the status pair, or the error it raised.
struct Outcome {
    bool raised = false;
    int32_t number = 0;
    std::string text;  // sErrMsg, or the raised description
    bool finiteResults = true;
};

bool AllFinite(const std::vector<float>& v) {
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

Outcome Dtml(double dt1, double dt2) {
    Outcome o;
    automation::Object calc = automation::CreateObjectFromDll(flood_test::kModule, "cSTEvapInside");
    const double r = calc.call("CalculateDTML", dt1, dt2, o.number, o.text).toDouble();
    o.finiteResults = std::isfinite(r);
    return o;
}

// A two-phase friction drop of R134a at 0 C in a smooth tube of the given length, or a vapour
// friction drop in a tube of the given diameter.
Outcome TubeDrop(const char* method, double length, double diameter) {
    Outcome o;
    tube_test::WithModule(tube_test::kR134a_0, [&](automation::Object& calc) {
        std::vector<double> in =
            std::string(method) == "CalculateDPTUBE2ph"
                ? std::vector<double>{0, 1, 0, length, 200, 0, 5, 40, 5, 0.2, 1.0, 0, 0, 5, diameter, 0, 0, 1}
                : std::vector<double>{0, 0, 0, length, diameter, diameter, 0, 5, 40, 5, 0.2, 0, 0, 20, 81};
        const tube_test::Call c = tube_test::CallByName(calc, method, in, 3);
        o.number = c.lngErr;
        o.text = c.sErrMsg;
        for (double x : c.out) o.finiteResults = o.finiteResults && std::isfinite(x);
    });
    return o;
}

// The DX rating of the fixture's model (R134a, water 12 -> 7 C, 80 kW) with one input changed.
Outcome DxRating(int slot, float value) {
    using namespace evap_test;
    const Duty duty{&fluid_tables::R134a(), 1, kUnset, "Water", 80000, 12, 7, 2, 5, 40, 5, 0};
    EvapWindow w;
    w.Select(duty);
    std::vector<float> inputs = Inputs(Model{}, duty);
    inputs.at(slot) = value;
    w.Rate("MakeEvapRatingNEW", inputs, CheckValues());
    return {false, w.lngErr, w.sErrMsg, AllFinite(w.sngOUT)};
}

// The flooded rating of the fixture's model (200 tubes of 3 m) with one input changed.
class FloodCase : public flood_test::FloodRating {
  public:
    void TestBody() override {}
};
Outcome Flooded(int slot, float value) {
    FloodCase f;
    f.SetUp();
    f.IN.at(slot) = value;
    f.Rate();
    return {false, f.lngErr, f.sErrMsg, AllFinite(f.OUT)};
}

// A creation from a copy of the module cut after its first 4 KiB.
Outcome TruncatedModule() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("libtruncated_" + std::to_string(::getpid()) + ".so");
    std::ifstream in(flood_test::kModule, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(file, std::ios::binary) << head;
    Outcome o;
    o.raised = true;
    try {
        automation::CreateObjectFromDll(file.string(), "cSTEvapInside");
    } catch (const basic::RunError& e) {
        o = {true, e.number(), e.description()};
        const std::string path = "\"" + file.string() + "\"";
        o.text.replace(o.text.find(path), path.size(), "<file>");
    }
    std::filesystem::remove(file);
    return o;
}

TEST(HostileCalls, NeverASuccessWithANonFiniteNumber) {
    namespace dx = meridel::slots::evap_in;
    namespace fl = meridel::slots::flood_in;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string overflow = "Overflow";
    struct Row {
        const char* what;
        std::function<Outcome()> call;
        Outcome expected;
    };
    const Row rows[] = {
        // a NaN or infinity is refused before the method runs, through the status pair
        {"CalculateDTML(NaN, 2)", [] { return Dtml(kNaN, 2); }, {false, 6, "Overflow\r\nCalculateDTML"}},
        {"CalculateDTML(2, NaN)", [] { return Dtml(2, kNaN); }, {false, 6, "Overflow\r\nCalculateDTML"}},
        {"CalculateDTML(Inf, Inf)", [] { return Dtml(kInf, kInf); }, {false, 6, "Overflow\r\nCalculateDTML"}},
        {"CalculateDPTUBE2ph tube length Inf",
         [] { return TubeDrop("CalculateDPTUBE2ph", kInf, 0.0085); },
         {false, 6, "Overflow\r\nCalculateDPTUBE2ph"}},
        {"CalculateDPTUBE2ph tube length NaN",
         [] { return TubeDrop("CalculateDPTUBE2ph", kNaN, 0.0085); },
         {false, 6, "Overflow\r\nCalculateDPTUBE2ph"}},
        // a finite argument whose result leaves the range
        {"CalculateDPTUBE2ph tube length 1.7E308",
         [] { return TubeDrop("CalculateDPTUBE2ph", 1.7e308, 0.0085); },
         {false, 6, "Overflow\r\nCalculateDPTUBE2ph"}},
        {"CalculateDPTUBEsuph diameter 1E-300",
         [] { return TubeDrop("CalculateDPTUBEsuph", 3, 1e-300); },
         {false, 6, "Overflow\r\nCalculateDPTUBEsuph"}},
        // the ratings arm no handler: the refusal is raised
        {"MakeEvapRatingNEW echoed slot Inf", [=] { return DxRating(dx::kL1, inf); }, {true, 6, overflow}},
        {"MakeEvapRatingNEW echoed slot NaN",
         [=] { return DxRating(dx::kDBaffle, nan); },
         {true, 6, overflow}},
        {"MakeFloodRating echoed slot Inf", [=] { return Flooded(fl::kHeight1, -inf); }, {true, 6, overflow}},
        {"MakeFloodRating concentration NaN",
         [=] { return Flooded(fl::kBrineConcentration, nan); },
         {true, 6, overflow}},
        // a dead length longer than the tube leaves no exchange surface
        {"MakeEvapRatingNEW dead length 3 m, tube 2 m",
         [] { return DxRating(dx::kTubeDeadLength, 3.0f); },
         {false, 500000, "W5510_3_2_14/"}},
        {"MakeFloodRating dead length 3.5 m, tube 3 m",
         [] { return Flooded(fl::kTubeDeadLength, 3.5f); },
         {false, 500000, "W5510_3.5_3_14/"}},
        // a damaged module file is refused before the system loader maps it
        {"CreateObjectFromDll of libmeridel.so cut after 4 KiB",
         TruncatedModule,
         {true, -2147312566,
          "Error loading type library/DLL. <file>: the file is shorter than its program headers say"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Outcome got;
        try {
            got = row.call();
        } catch (const basic::RunError& e) {
            got = {true, e.number(), e.description(), true};
        }
        EXPECT_EQ(got.raised, row.expected.raised);
        EXPECT_EQ(got.number, row.expected.number);
        EXPECT_EQ(got.text, row.expected.text);
        if (got.number == 0) {
            EXPECT_TRUE(got.finiteResults);
        }
    }
}

}  // namespace
