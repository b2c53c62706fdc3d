// What the tests of both calculation modules need to call a module by name: a fluid library
// that counts its creations, the checks of a creation that fails and of the library objects a
// thread shares, the saturation states both modules give, and the check that each library failure
// comes back as the status pair.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "automation/create_object.h"
#include "basic/run_error.h"
#include "calc/slot_domain.h"
#include "calc/status.h"
#include "fluxen/fluxen.h"

namespace module_test {

// A fluid library that counts how often its objects are created and can be told to fail.
struct NullCalculator : fluxen::PhysPropCalculator {
    double GetPhysProp(int32_t, float, float, float, int16_t, std::string&) override { return 0.0; }
    void Get2phData(double, double, double, int16_t, const std::vector<int32_t>&,
                    std::vector<double>&) override {}
};
struct NullSetting : fluxen::PhysPropGlobalSetting {
    void SetPhysPropFluid(int16_t, int32_t, float) override {}
    void SetPhysPropWorkingDrive(const std::string&) override {}
    void SetPhysPropWorkingFolder(const std::string&) override {}
};
inline std::atomic<int> gCreated{0};
inline std::atomic<bool> gFail{false};
inline fluxen::LibraryObjects CountingFactory() {
    if (gFail) basic::raise(429, "ActiveX component can't create object");
    ++gCreated;
    return {std::make_shared<NullCalculator>(), std::make_shared<NullSetting>()};
}

// The type library of a module, version 1.0, describing its one class: the class name, the
// interface named "_" and the class name, and their identifiers.
inline void ExpectOneClass(const automation::TypeLibrary& lib, const std::string& library,
                           const std::string& name, const std::string& clsid, const std::string& iid) {
    EXPECT_EQ(lib.name, library);
    EXPECT_EQ(lib.version, "1.0");
    ASSERT_EQ(lib.classes.size(), 1u);
    const automation::ClassDescription& cls = lib.classes[0];
    EXPECT_EQ(cls.name, name);
    EXPECT_EQ(cls.clsid, clsid);
    EXPECT_EQ(cls.interfaceName, "_" + name);
    EXPECT_EQ(cls.iid, iid);
}

// Creating the class className of the module file raises that error.
inline void ExpectCreationFails(const std::string& module, const std::string& className, int32_t number,
                                const std::string& description) {
    try {
        automation::CreateObjectFromDll(module, className);
        ADD_FAILURE() << "created " << className << " of " << module;
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), number);
        EXPECT_EQ(e.description(), description);
    }
}

// A test whose module objects get the counting library.
class FluidLibraryDouble : public ::testing::Test {
  protected:
    void SetUp() override {
        gCreated = 0;
        gFail = false;
        fluxen::SetFactoryForTesting(&CountingFactory);
    }
    void TearDown() override { fluxen::SetFactoryForTesting(nullptr); }

    // Runs f on a thread of its own, which starts without library objects.
    template <class F>
    static void OnNewThread(F f) {
        std::thread t(f);
        t.join();
    }

    // The second object of a class on a thread reuses the library objects of the first; a new
    // thread creates its own.
    static void ExpectLibraryObjectsOncePerThread(const std::string& module, const std::string& className) {
        OnNewThread([&] {
            auto a = automation::CreateObjectFromDll(module, className);
            auto b = automation::CreateObjectFromDll(module, className);
        });
        EXPECT_EQ(gCreated, 1);
        OnNewThread([&] { automation::CreateObjectFromDll(module, className); });
        EXPECT_EQ(gCreated, 2);
    }

    // A failing library fails the creation of the class with 429.
    static void ExpectLibraryFailureFailsTheCreation(const std::string& module,
                                                     const std::string& className) {
        gFail = true;
        OnNewThread(
            [&] { ExpectCreationFails(module, className, 429, "ActiveX component can't create object"); });
    }
};

// The fields of the one item of a blocked call's list ("code_value_..._/", split at '_').
inline std::vector<std::string> ItemFields(const std::string& list) {
    std::vector<std::string> fields;
    std::istringstream in(list.substr(0, list.find('/')));
    for (std::string f; std::getline(in, f, '_');) fields.push_back(f);
    return fields;
}

// The fields of a blocked call's one item, the slot domain's (calc::kOutsideDomain) naming slot `slot`:
// empty, with a failure, where the call did not block so.
inline std::vector<std::string> OutsideDomainFields(int32_t lngErr, const std::string& sErrMsg, int slot) {
    std::vector<std::string> f = ItemFields(sErrMsg);
    const bool named = lngErr == calc::kBlocking && f.size() == 8 && f[0] == calc::kOutsideDomain &&
                       f[5] == std::to_string(slot);
    EXPECT_TRUE(named) << "expected W5594 naming slot " << slot << ": " << lngErr << " " << sErrMsg;
    if (!named) f.clear();
    return f;
}

// A saturation state asked of CalculateTPref: the pressure at T or the temperature at P (the
// other -1E35) at quality X, of a fluid of the reference tables (Fluid: with its name and code);
// expected -1E35 where there is no saturation.
template <class Fluid>
struct SaturationCase {
    const Fluid* fluid;
    float T, P, X;
    double expected;
    double tolerance;
};

// A module object created by name from the program folder, with the fluid library's data in
// veltrop/ beside it.
class ModuleByName : public ::testing::Test {
  protected:
    ModuleByName(std::string module, std::string className)
        : module_(std::string(PROGRAM_DIR) + module), className_(std::move(className)) {}
    void SetUp() override {
        o = automation::CreateObjectFromDll(module_, className_);
        o.call("SetWorkingFolder_CAS", std::string(PROGRAM_DIR) + "veltrop/", lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
    }
    void Select(int32_t code, int16_t side, float concentration = -1e35f) {
        o.call("SetFluid_CAS", code, concentration, side, lngErr, sErrMsg);
        ASSERT_EQ(lngErr, 0) << sErrMsg;
    }
    // Each case's fluid selected on `side`, then its saturation state asked.
    template <class Fluid, size_t N>
    void ExpectSaturation(const SaturationCase<Fluid> (&cases)[N], int16_t side) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fluid->name + " " + std::to_string(c.T) + " " + std::to_string(c.P));
            Select(c.fluid->code, side);
            float value = 0;
            o.call("CalculateTPref", c.T, c.P, c.X, value, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0) << sErrMsg;
            if (c.expected == -1e35f)
                EXPECT_EQ(value, -1e35f);
            else
                EXPECT_NEAR(value, c.expected, c.tolerance);
        }
    }

    // The saturation state asked beyond the refrigerant's tables (r134a: R134a of the reference tables,
    // selected on `side`), or with a quality outside 0 to 1, or with neither temperature nor pressure:
    // each blocks naming its argument with the range held, from the tables' first row (-70 C); the
    // library answers a saturation at every temperature and pressure above it (the largest Single).
    // At the lower ends found the method answers the table's values.
    template <class Refrigerant>
    void ExpectSaturationBeyondTheTablesNamed(const Refrigerant& r134a, int16_t side) {
        constexpr float kUnset = -1e35f;
        const double lowestT = -70, lowestP = r134a.pDew(lowestT), kMax = std::numeric_limits<float>::max();
        Select(r134a.code, side);
        struct Case {
            const char* what;
            float t, P, X;
            int slot;
            double lower, upper;  // the range's ends, from the tables
        };
        const Case cases[] = {
            {"quality 1.5", 0.0f, kUnset, 1.5f, 2, 0, 1},
            {"quality -0.001", kUnset, 4e5f, -0.001f, 2, 0, 1},
            {"a temperature below the table", -100.0f, kUnset, 1, 0, lowestT, kMax},
            {"a pressure below the table", kUnset, 1000.0f, 1, 1, lowestP, kMax},
            {"a pressure of 0", kUnset, 0.0f, 0, 1, lowestP, kMax},
            {"neither given", kUnset, kUnset, 1, 0, lowestT, kMax},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            float value = 7;
            o.call("CalculateTPref", c.t, c.P, c.X, value, lngErr, sErrMsg);
            const std::vector<std::string> f = OutsideDomainFields(lngErr, sErrMsg, c.slot);
            ASSERT_FALSE(f.empty());
            EXPECT_NEAR(std::stod(f[2]), c.lower, std::max(1e-3, 1e-4 * c.lower)) << sErrMsg;
            EXPECT_NEAR(std::stod(f[4]), c.upper, 1e-6 * c.upper) << sErrMsg;
            EXPECT_EQ(value, 7);
        }
        float value = 0;
        o.call("CalculateTPref", static_cast<float>(lowestT), kUnset, 1.0f, value, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(value, lowestP, 1);
        o.call("CalculateTPref", kUnset, static_cast<float>(lowestP) + 0.01f, 1.0f, value, lngErr, sErrMsg);
        EXPECT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_NEAR(value, lowestT, 0.01);
    }

    // The library test's state (Test_CAS, asked through test(T, X, result) of R134a selected on its
    // side): a quality from 0 to 1 where given, a temperature within the saturation table (-70 C to its
    // last row, 100 C), a temperature not given named with that range; each once ended in the library's
    // failure (1020).
    template <class Refrigerant, class Test>
    void ExpectTestStateNamed(const Refrigerant& r134a, Test test) {
        const double coldest = r134a.number("T_min_table");
        const double hottest = r134a.sat.rows().back().at(0);
        constexpr int kRated = -1;
        struct Case {
            float T, X;
            int slot;
            double value, lower, upper;
        };
        const Case cases[] = {
            {20, 0, kRated, 0, 0, 0},           {20, 1, kRated, 0, 0, 0},
            {20, -1e35f, kRated, 0, 0, 0},      {20, -0.1f, 1, -0.1f, 0, 1},
            {20, 1.5f, 1, 1.5f, 0, 1},          {-80, 0, 0, -80, coldest, hottest},
            {101, 0, 0, 101, coldest, hottest}, {-1e35f, 0, 0, -1e35f, coldest, hottest},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.T) + " " + std::to_string(c.X));
            std::vector<float> result;
            test(c.T, c.X, result);
            if (c.slot == kRated) {
                EXPECT_EQ(lngErr, 0) << sErrMsg;
                ASSERT_EQ(result.size(), 3u);
                EXPECT_NEAR(result[0], r134a.number("molar_mass"), 1e-3);
                continue;
            }
            const std::vector<std::string> f = OutsideDomainFields(lngErr, sErrMsg, c.slot);
            ASSERT_FALSE(f.empty());
            EXPECT_NEAR(std::stod(f[1]), c.value, std::fabs(c.value) * 1e-6);
            EXPECT_NEAR(std::stod(f[2]), c.lower, 0.01);
            EXPECT_NEAR(std::stod(f[4]), c.upper, c.upper * 1e-6 + 0.01);
        }
    }

    automation::Object o;
    int32_t lngErr = -1;
    std::string sErrMsg;

  private:
    std::string module_, className_;
};

// The item of a method blocked on a side of the library without a fluid (W5595), written from its
// layout: no value set, the side as text.
inline std::string NoFluidItem(int16_t side) {
    return "W5595_-1E+35_-1E+35_18_-1E+35_" + std::to_string(side) +
           (side == 1 ? " (the shell side)/" : " (the tube side)/");
}

// A method's answer: blocked with exactly the list `item`, or for "" rated with no domain item.
inline void ExpectBlockedWith(int32_t lngErr, const std::string& sErrMsg, const std::string& item) {
    if (item.empty()) {
        EXPECT_EQ(lngErr, 0) << sErrMsg;
        EXPECT_EQ(sErrMsg.find("W5594"), std::string::npos) << sErrMsg;
    } else {
        EXPECT_EQ(lngErr, calc::kBlocking) << sErrMsg;
        EXPECT_EQ(sErrMsg, item);
    }
}

// The status pair `call` ends in (anything with lngErr and sErrMsg), run on a thread of its own,
// whose fluid selection starts empty and ends with it; an error it raises as its number and
// description.
template <class Call>
std::pair<int32_t, std::string> StatusOnOwnThread(const Call& call) {
    std::pair<int32_t, std::string> r{-1, ""};
    std::thread([&] {
        try {
            const auto outcome = call();
            r = {outcome.lngErr, outcome.sErrMsg};
        } catch (const basic::RunError& e) {
            r = {e.number(), e.description()};
        }
    }).join();
    return r;
}

// The test name of a parameter with a member `name`: every character but letters and digits as "_".
struct NameOfCase {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

// Each failure of the fluid library reaches the caller of a method as the status pair: the
// library's number mapped to 1000 .. 1030, the fixed text, CR LF and the name of the method.  A
// method called with no fluid selected on its side asks the library nothing and blocks (W5595).

// program: the program folder (with veltrop/); the refrigerant is selected on side refSide.
// A saturation state asked below the refrigerant's tables is named with the range they hold (R134a:
// from -70 C, its first row; the saturation pressure is answered at every temperature above it).
inline void ExpectFluidLibraryFailuresAsStatusPair(const std::string& program, const std::string& module,
                                                   const std::string& className, int16_t refSide) {
    namespace fs = std::filesystem;
    const std::string veltrop = program + "veltrop/";
    const fs::path damaged =
        fs::temp_directory_path() / (className + "_damaged_" + std::to_string(::getpid()));
    fs::remove_all(damaged);
    fs::create_directories(damaged);
    fs::copy_file(veltrop + "fluids.idx", damaged / "fluids.idx");
    {
        std::ifstream in(veltrop + "r134a.flx", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        bytes[bytes.size() / 2] ^= 0x5a;
        std::ofstream(damaged / "r134a.flx", std::ios::binary) << bytes;
    }
    struct Case {
        const char* what;
        std::string folder;
        int32_t fluid;  // 0: none selected
        float T;
        const char* method;  // the method that fails
        int32_t lngErr;
        std::string text;
    };
    const Case cases[] = {
        {"damaged data", damaged.string() + "/", 81, 0, "SetFluid_CAS", 1000,
         "[FLUXEN.DLL] Data could not be read from file Fl_data.bnr!"},
        {"missing folder", "/no/such/folder/", 81, 0, "SetFluid_CAS", 1010,
         "[FLUXEN.DLL] Fl_data.bnr could not be opened!"},
        {"state below the tables", veltrop, 81, -150, "CalculateTPref", 500000,
         "W5594_-150_-70_1_3.40282346638529E+38_0_at least_at most/"},
        // no fluid selected: the method blocks naming the side before it asks the library
        {"no fluid selected", veltrop, 0, 0, "CalculateTPref", 500000, NoFluidItem(refSide)},
        {"unknown fluid code", veltrop, 4711, 0, "SetFluid_CAS", 1030, "[FLUXEN.DLL] Fluid not set!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::thread([&] {
            auto o = automation::CreateObjectFromDll(module, className);
            int32_t lngErr = -1;
            std::string sErrMsg = "W0032_1_2_18/";
            o.call("SetWorkingFolder_CAS", c.folder, lngErr, sErrMsg);
            ASSERT_EQ(lngErr, 0);
            int16_t side = refSide;
            if (c.fluid != 0) o.call("SetFluid_CAS", c.fluid, -1e35f, side, lngErr, sErrMsg);
            if (std::string(c.method) == "CalculateTPref") {
                ASSERT_EQ(lngErr, 0) << sErrMsg;
                float value = 0;
                o.call("CalculateTPref", c.T, -1e35f, 0.0f, value, lngErr, sErrMsg);
            }
            EXPECT_EQ(lngErr, c.lngErr);
            // A failure names the method after its text; a block is its item alone.
            EXPECT_EQ(sErrMsg, c.lngErr == 500000 ? c.text : c.text + "\r\n" + c.method);
        }).join();
    }
    fs::remove_all(damaged);
}

}  // namespace module_test
