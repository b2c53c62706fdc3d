// The data the build packs: every code of the code table answers, a fluid file holds exactly
// the compiled tables, the surface-tension estimate, and the memory all fluids take.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "brine.h"
#include "fluid_file.h"
#include "refrigerant.h"
#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

namespace fs = std::filesystem;
using namespace detail;

const std::vector<CodeEntry>& codeTable() {
    static const auto codes = readCodeTable(kTables + "CODES.md");
    return codes;
}

TEST(DataFiles, CodeTable) {
    const auto& codes = codeTable();
    auto find = [&](int32_t code) -> const CodeEntry* {
        for (const auto& e : codes)
            if (e.code == code) return &e;
        return nullptr;
    };
    ASSERT_NE(find(5145), nullptr);
    EXPECT_EQ(find(5145)->data, "R454B");  // trade name on the data of another code
    ASSERT_NE(find(10001), nullptr);
    EXPECT_FALSE(find(10001)->refrigerant);
    EXPECT_DOUBLE_EQ(find(10001)->fixedConcentration, 0.035);
    ASSERT_NE(find(31), nullptr);
    EXPECT_EQ(find(31)->data, "DowQ");
    EXPECT_EQ(find(9999), nullptr);  // typed in by the user, never asked of the library
}

// Every code of the table can be selected and answers from its own data.
TEST(DataFiles, EveryCodeAnswers) {
    Library lib;
    for (const auto& e : codeTable()) {
        if (e.refrigerant) {
            lib.set(2, e.code);
            const auto info = readInfo(kTables + "refrigerants/" + e.data + ".info");
            EXPECT_EQ(lib.get(18, N, N, N), std::stod(info.at("T_crit"))) << e.code;
            EXPECT_GT(lib.get(0, 20, N, 1), 0) << e.code;
        } else {
            lib.set(1, e.code, 10);
            EXPECT_GT(lib.get(2, 20, N, 0, 1), 700) << e.code;
        }
    }
}

// A fluid read from its file answers exactly as the same tables compiled in memory.
TEST(DataFiles, FileHoldsTheCompiledTables) {
    const fs::path dir = fs::temp_directory_path() / ("fluxen_files_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FileKind kind;

    const auto r = readRefrigerantText(kTables + "refrigerants", "R407C");
    DataSet compiled;
    Refrigerant::compile(r, compiled);
    compiled.write((dir / "r.flx").string(), FileKind::Refrigerant);
    const Refrigerant fromFile(DataSet::read((dir / "r.flx").string(), kind));
    EXPECT_EQ(kind, FileKind::Refrigerant);
    const Refrigerant inMemory(r);
    EXPECT_EQ(fromFile.name(), "R407C");
    EXPECT_EQ(fromFile.molarMass(), r.molarMass);
    for (double T = -60; T < 80; T += 3.7) {
        const double p = inMemory.saturation().pressure(T, false);
        EXPECT_EQ(fromFile.saturation().pressure(T, false), p);
        EXPECT_EQ(fromFile.saturation().value(kHVap, T), inMemory.saturation().value(kHVap, T));
        EXPECT_EQ(fromFile.saturation().twoPhaseTemperature(p, 0.3),
                  inMemory.saturation().twoPhaseTemperature(p, 0.3));
        EXPECT_EQ(fromFile.vapour(kH, T + 80, p), inMemory.vapour(kH, T + 80, p));
        EXPECT_EQ(fromFile.liquid(kRho, T - 5, p), inMemory.liquid(kRho, T - 5, p));
    }

    const auto b = readBrineText(kTables + "brines", "MEG");
    DataSet brine;
    Brine::compile(b, brine);
    brine.write((dir / "b.flx").string(), FileKind::Brine);
    const Brine brineFromFile(DataSet::read((dir / "b.flx").string(), kind), -1);
    EXPECT_EQ(kind, FileKind::Brine);
    const Brine brineInMemory(b, -1);
    for (double c : {0.1, 0.33, 0.6})
        for (double T = 0; T < 100; T += 9.3)
            EXPECT_EQ(brineFromFile.value(kBrineMu, c, T), brineInMemory.value(kBrineMu, c, T));
    fs::remove_all(dir);
}

// The table without surface tension gets the Brock-Bird estimate; on fluids whose tables have
// it, the estimate stays within 15 % from -40 to 60 C.
TEST(DataFiles, SurfaceTensionEstimate) {
    for (const char* name : {"R134a", "R1234ze(E)", "R245fa"}) {
        auto t = readRefrigerantText(kTables + "refrigerants", name);
        const auto measured = t.sat[kSigma];
        for (double& s : t.sat[kSigma]) s = NAN;
        ASSERT_TRUE(fillMissingSurfaceTension(t));
        for (std::size_t i = 0; i < t.satT.size(); ++i) {
            if (t.satT[i] < -40 || t.satT[i] > 60) continue;
            EXPECT_NEAR(t.sat[kSigma][i] / measured[i], 1, 0.15) << name << " at " << t.satT[i];
        }
    }
    auto t = readRefrigerantText(kTables + "refrigerants", "R1233zd(E)");
    ASSERT_TRUE(fillMissingSurfaceTension(t));
    EXPECT_GT(t.sat[kSigma].front(), t.sat[kSigma].back());
    EXPECT_FALSE(fillMissingSurfaceTension(t));
}

long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// All fluids loaded together in a fresh process (this test program started again for this
// test alone, so that nothing else the tests hold counts): resident memory under 100 MB.
constexpr const char* kLoadAllVariable = "FLUXEN_TEST_LOAD_ALL";

TEST(DataFiles, AllFluidsFitIn100MB) {
    if (std::getenv(kLoadAllVariable)) {
        Library lib;
        for (const auto& e : codeTable()) {
            lib.set(e.refrigerant ? 2 : 1, e.code, 10);
            lib.get(e.refrigerant ? 18 : 2, 20, N, 0, e.refrigerant ? 2 : 1);
        }
        std::printf("VmRSS %ld\n", residentKiB());
        return;
    }
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string(kLoadAllVariable) + "=1 '" + self + "' --gtest_filter=DataFiles.AllFluidsFitIn100MB 2>&1";
    std::FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    long kib = -1;
    char line[512];
    while (std::fgets(line, sizeof line, child)) std::sscanf(line, "VmRSS %ld", &kib);
    EXPECT_EQ(pclose(child), 0);
    ASSERT_GT(kib, 0) << "loading all fluids failed";
    std::printf("resident memory with all fluids loaded: %.1f MB\n", kib / 1024.0);
    EXPECT_LT(kib, 100 * 1024);
}

}  // namespace
}  // namespace fluxen::test
