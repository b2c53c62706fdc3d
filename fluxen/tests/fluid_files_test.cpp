// Fluid files the library is not to trust: a loaded fluid keeps its numbers when its file is
// truncated or rewritten afterwards, and files with a valid checksum but an inconsistent
// structure, another fluid's file under a code, and damaged index files are refused as
// unreadable data (1000) naming the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "fluid_file.h"
#include "refrigerant.h"
#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

namespace fs = std::filesystem;
using namespace detail;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A folder of its own for one case, removed afterwards.  The library keeps what it read from a
// folder for the process, so no two cases share a folder name.
struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name) {
        static int serial = 0;
        dir = fs::temp_directory_path() /
              ("fluxen_files_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
    std::string path(const std::string& file = "") const { return (dir / file).string(); }
    void write(const std::string& file, const std::string& content) const {
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << content;
    }
    std::string read(const std::string& file) const {
        std::ifstream in(dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Runs f in a thread of its own with the library reading from folder.
void inFolder(const Folder& folder, const std::function<void(Library&)>& f) {
    std::thread([&] {
        Library lib;
        lib.objects.setting->SetPhysPropWorkingFolder(folder.path());
        f(lib);
    }).join();
}

TEST(FluidFiles, LoadedFluidNoLongerDependsOnItsFile) {
    const Folder folder("outlive");
    for (const char* f : {"fluids.idx", "r134a.flx", "r22.flx"})
        fs::copy_file(kDataFolder + f, folder.path(f));
    inFolder(folder, [&](Library& lib) {
        lib.set(2, 81);
        auto numbers = [&] {
            return std::vector<double>{lib.get(0, 0, N, 0), lib.get(13, 40, 5e5f, 1),
                                       lib.get(2, 10, 1e6f, 0)};
        };
        const auto before = numbers();
        // Truncated in place, then rewritten in place with another fluid's file.
        fs::resize_file(folder.path("r134a.flx"), 100);
        EXPECT_EQ(numbers(), before);
        folder.write("r134a.flx", folder.read("r22.flx"));
        EXPECT_EQ(numbers(), before);
        lib.set(2, 81);  // selected again: the fluid already loaded
        EXPECT_EQ(numbers(), before);
    });
}

// The description of the error a selection raises in folder, or "" when it succeeds.
std::pair<int32_t, std::string> selectIn(const Folder& folder, int32_t code) {
    std::pair<int32_t, std::string> result{0, ""};
    inFolder(folder, [&](Library& lib) {
        try {
            lib.set(2, code);
            lib.get(0, 0, N, 0);
        } catch (const basic::RunError& e) {
            result = {e.number(), e.description()};
        }
    });
    return result;
}

const RefrigerantTables& r134aTables() {
    static const auto t = readRefrigerantText(kTables + "refrigerants", "R134a");
    return t;
}

std::vector<double> copyOf(std::span<const double> s) {
    return {s.begin(), s.end()};
}

// A R134a file compiled from the tables with one change, written under its name with the index
// of code 81.
TEST(FluidFiles, CraftedFilesAreRefused) {
    const std::uint32_t sat = Refrigerant::kTagSaturation + Saturation::kTagScalars;
    const std::uint32_t vap = Refrigerant::kTagVapour;
    auto satCount = [&](double count) {
        return [=](DataSet& d) {
            auto s = copyOf(d.f64(sat));
            s[2] = count;
            d.put(sat, s);
        };
    };
    auto vapColumns = [&](double count) {
        return [=](DataSet& d) {
            auto s = copyOf(d.f64(vap + CurveFamily::kTagScalars));
            s[5] = count;
            d.put(vap + CurveFamily::kTagScalars, s);
        };
    };
    const struct {
        const char* what;
        std::function<void(DataSet&)> change;
    } cases[] = {
        {"saturation rows NaN", satCount(kNaN)},
        {"saturation rows infinite", satCount(kInf)},
        {"saturation rows negative", satCount(-5)},
        {"saturation rows beyond the file", satCount(1e9)},
        {"saturation rows not whole", satCount(400.5)},
        {"vapour grid columns NaN", vapColumns(kNaN)},
        {"vapour grid columns infinite", vapColumns(-kInf)},
        {"vapour grid declares fewer columns than read", vapColumns(3)},
        {"vapour grid columns beyond any", vapColumns(1e20)},
        {"vapour grid column missing",
         [&](DataSet& d) { d.put(vap + CurveFamily::kTagValues + 4, std::string("no numbers")); }},
        {"vapour grid rows beyond the file",
         [&](DataSet& d) {
             auto start = d.u32(vap + CurveFamily::kTagStart);
             std::vector<std::uint32_t> s(start.begin(), start.end());
             s[s.size() / 2] = 4000000000u;
             d.put(vap + CurveFamily::kTagStart, s);
         }},
        {"NaN among the saturation values",
         [&](DataSet& d) {
             auto s = copyOf(d.f64(sat + 1));
             s[7] = kNaN;
             d.put(sat + 1, s);
         }},
        {"another fluid's name", [](DataSet& d) { d.put(Refrigerant::kTagName, std::string("R22")); }},
    };
    for (const auto& c : cases) {
        const Folder folder("crafted");
        DataSet d;
        Refrigerant::compile(r134aTables(), d);
        c.change(d);
        d.write(folder.path("r134a.flx"), FileKind::Refrigerant);
        folder.write("fluids.idx",
                     "fluxen fluids " + std::to_string(kFormatVersion) + "\n81 R r134a.flx - R134a\n");
        const auto [number, description] = selectIn(folder, 81);
        EXPECT_EQ(number, errc::DataNotReadable) << c.what << ": " << description;
        EXPECT_NE(description.find(folder.path("r134a.flx")), std::string::npos)
            << c.what << ": " << description;
    }
}

// An array whose count reaches beyond the end of the file, the checksum made valid again.
TEST(FluidFiles, ArrayCountBeyondTheFileIsRefused) {
    const Folder folder("count");
    fs::copy_file(kDataFolder + std::string("r134a.flx"), folder.path("r134a.flx"));
    std::string file = folder.read("r134a.flx");
    constexpr std::size_t kHeader = 40, kChecksumAt = 24;
    const std::uint64_t huge = 1ull << 40;
    std::memcpy(&file[kHeader + 8], &huge, 8);  // the first array's count
    const std::uint64_t sum = payloadChecksum(file.data() + kHeader, file.size() - kHeader);
    std::memcpy(&file[kChecksumAt], &sum, 8);
    folder.write("r134a.flx", file);
    folder.write("fluids.idx",
                 "fluxen fluids " + std::to_string(kFormatVersion) + "\n81 R r134a.flx - R134a\n");
    const auto [number, description] = selectIn(folder, 81);
    EXPECT_EQ(number, errc::DataNotReadable) << description;
    EXPECT_NE(description.find("beyond the end of the file"), std::string::npos) << description;
}

TEST(FluidFiles, IndexFiles) {
    const std::string header = "fluxen fluids " + std::to_string(kFormatVersion);
    const struct {
        const char* what;
        std::string index;
        int32_t number;
    } cases[] = {
        {"CR LF line ends", header + "\r\n81 R r134a.flx - R134a\r\n79 R r22.flx - R22\r\n", 0},
        {"a code listed twice", header + "\n81 R r134a.flx - R134a\n81 R r22.flx - R22\n",
         errc::DataNotReadable},
        {"code pointing at another fluid's file", header + "\n81 R r22.flx - R134a\n", errc::DataNotReadable},
        {"fixed concentration not a number", header + "\n81 R r134a.flx nan R134a\n", errc::DataNotReadable},
    };
    for (const auto& c : cases) {
        const Folder folder("index");
        for (const char* f : {"r134a.flx", "r22.flx"}) fs::copy_file(kDataFolder + f, folder.path(f));
        folder.write("fluids.idx", c.index);
        const auto [number, description] = selectIn(folder, 81);
        EXPECT_EQ(number, c.number) << c.what << ": " << description;
        if (c.number != 0) {
            EXPECT_NE(description.find(folder.path()), std::string::npos) << c.what << ": " << description;
        }
    }
    // CR LF: the fluid answers its own numbers.
    const Folder folder("crlf");
    for (const char* f : {"r134a.flx", "r22.flx"}) fs::copy_file(kDataFolder + f, folder.path(f));
    folder.write("fluids.idx", header + "\r\n81 R r134a.flx - R134a\r\n");
    inFolder(folder, [](Library& lib) {
        lib.set(2, 81);
        const auto sat = readCsv(kTables + "refrigerants/R134a.sat.csv");
        EXPECT_NEAR(lib.get(0, 0, N, 0) / sat.column("p_bubble")[140], 1, 1e-12);
    });
}

}  // namespace
}  // namespace fluxen::test
