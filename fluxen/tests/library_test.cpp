// The library's interface: selection per side and per thread, the working folder, the
// constants of a fluid, brine concentrations, values at table rows, and the error numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>

#include <unistd.h>

#include "test_support.h"
#include "text_tables.h"

namespace fluxen::test {
namespace {

namespace fs = std::filesystem;

// Runs f in a thread of its own: a thread starts with no fluid set and no folder chosen.
void inFreshThread(const std::function<void()>& f) {
    std::thread(f).join();
}

double infoValue(const char* table, const char* key) {
    return std::stod(detail::readInfo(kTables + "refrigerants/" + table + ".info").at(key));
}

// A copy of the data folder whose files a test may damage.
struct FolderCopy {
    fs::path dir;
    explicit FolderCopy(const std::string& name) {
        dir = fs::temp_directory_path() / ("fluxen_test_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* f : {"fluids.idx", "r134a.flx", "meg.flx"}) fs::copy_file(kDataFolder + f, dir / f);
    }
    ~FolderCopy() { fs::remove_all(dir); }
    std::string folder() const { return dir.string() + "/"; }
    void write(const char* file, const std::string& content) const {
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << content;
    }
    std::string read(const char* file) const {
        std::ifstream in(dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(Library, ErrorNumbers) {
    const FolderCopy broken("broken");
    std::string flx = broken.read("r134a.flx");
    flx[flx.size() / 2] ^= 0x5a;
    broken.write("r134a.flx", flx);
    broken.write("meg.flx", broken.read("meg.flx").substr(0, 1000));
    const FolderCopy noFile("nofile");
    fs::remove(noFile.dir / "r134a.flx");
    const FolderCopy badIndex("badindex");
    badIndex.write("fluids.idx", "not an index\n");

    struct Case {
        const char* what;
        std::function<void(Library&)> call;
        int32_t number;
    };
    const Case cases[] = {
        {"fluid not set", [](Library& l) { l.get(2, 0, N, 0); }, errc::FluidNotSet},
        {"side 3", [](Library& l) { l.set(3, 81); }, errc::FluidNotSet},
        {"query on side 0", [](Library& l) { l.get(2, 0, N, 0, 0); }, errc::FluidNotSet},
        {"unknown fluid code", [](Library& l) { l.set(2, 1234); }, errc::FluidNotSet},
        {"user-defined fluid", [](Library& l) { l.set(1, 9999, 0); }, errc::FluidNotSet},
        {"property code 14", [](Library& l) { l.set(2, 81), l.get(14, 0, N, 0); }, errc::InvalidProperty},
        {"property code 15", [](Library& l) { l.set(2, 81), l.get(15, 0, N, 0); }, errc::InvalidProperty},
        {"property code 21", [](Library& l) { l.set(2, 81), l.get(21, 0, N, 0); }, errc::InvalidProperty},
        {"property code -1", [](Library& l) { l.set(2, 81), l.get(-1, 0, N, 0); }, errc::InvalidProperty},
        {"below the saturation table", [](Library& l) { l.set(2, 81), l.get(0, -80, N, 0); },
         errc::InvalidProperty},
        {"saturated property above the table", [](Library& l) { l.set(2, 81), l.get(2, 100.5f, N, 0); },
         errc::InvalidProperty},
        {"vapour above the grid", [](Library& l) { l.set(2, 81), l.get(13, 120, 4e6f, 1); },
         errc::InvalidProperty},
        {"vapour below the dew point", [](Library& l) { l.set(2, 81), l.get(13, 0, 1e6f, 1); },
         errc::InvalidProperty},
        {"liquid above the dew point", [](Library& l) { l.set(2, 81), l.get(12, 60, 1e6f, 0); },
         errc::InvalidProperty},
        {"two-phase state without quality", [](Library& l) { l.set(2, 1004), l.get(2, 21.5f, 1e6f, N); },
         errc::InvalidProperty},
        {"quality above 1", [](Library& l) { l.set(2, 81), l.get(0, 0, N, 1.5f); }, errc::InvalidProperty},
        {"saturation pressure without T", [](Library& l) { l.set(2, 81), l.get(0, N, 1e6f, 0); },
         errc::InvalidProperty},
        {"blend without quality", [](Library& l) { l.set(2, 1004), l.get(1, N, 1e6f, N); },
         errc::InvalidProperty},
        {"glide of a blend without T and P", [](Library& l) { l.set(2, 1004), l.get(19, N, N, N); },
         errc::InvalidProperty},
        {"brine above its concentrations", [](Library& l) { l.set(1, 14, 70); }, errc::InvalidProperty},
        {"brine without concentration", [](Library& l) { l.set(1, 14, N); }, errc::InvalidProperty},
        {"brine below its freezing end", [](Library& l) { l.set(1, 14, 30), l.get(2, -20, N, 0, 1); },
         errc::InvalidProperty},
        {"brine above its table", [](Library& l) { l.set(1, 18, 20), l.get(2, 60, N, 0, 1); },
         errc::InvalidProperty},
        {"brine enthalpy", [](Library& l) { l.set(1, 14, 30), l.get(12, 20, N, 0, 1); },
         errc::InvalidProperty},
        {"brine without T", [](Library& l) { l.set(1, 14, 30), l.get(2, N, 1e5f, 0, 1); },
         errc::InvalidProperty},
        {"missing folder",
         [](Library& l) { l.objects.setting->SetPhysPropWorkingFolder("/no/such/folder/"), l.set(2, 81); },
         errc::DataNotOpenable},
        {"missing fluid file",
         [&](Library& l) { l.objects.setting->SetPhysPropWorkingFolder(noFile.folder()), l.set(2, 81); },
         errc::DataNotOpenable},
        {"damaged fluid file",
         [&](Library& l) { l.objects.setting->SetPhysPropWorkingFolder(broken.folder()), l.set(2, 81); },
         errc::DataNotReadable},
        {"truncated fluid file",
         [&](Library& l) { l.objects.setting->SetPhysPropWorkingFolder(broken.folder()), l.set(1, 14, 30); },
         errc::DataNotReadable},
        {"damaged index",
         [&](Library& l) { l.objects.setting->SetPhysPropWorkingFolder(badIndex.folder()), l.set(2, 81); },
         errc::DataNotReadable},
    };
    for (const auto& c : cases) {
        inFreshThread([&] {
            Library lib;
            std::string description;
            int32_t number = 0;
            try {
                c.call(lib);
            } catch (const basic::RunError& e) {
                number = e.number();
                description = e.description();
            }
            EXPECT_EQ(number, c.number) << c.what << ": " << description;
            EXPECT_FALSE(description.empty()) << c.what;
        });
    }
}

TEST(Library, DescriptionsSayWhatFailed) {
    inFreshThread([] {
        Library lib;
        auto description = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const basic::RunError& e) {
                return e.description();
            }
            return std::string();
        };
        EXPECT_EQ(description([&] { lib.get(2, 0, N, 0); }), "Fluid not set on side 2");
        lib.set(2, 1004);
        const std::string outside = description([&] { lib.get(0, -80, N, 0); });
        EXPECT_NE(outside.find("R407C"), std::string::npos) << outside;
        EXPECT_NE(outside.find("T = -80"), std::string::npos) << outside;
    });
}

TEST(Library, FailedSelectionLeavesTheSideUnset) {
    inFreshThread([] {
        Library lib;
        lib.set(2, 81);
        EXPECT_EQ(errorOf([&] { lib.set(2, 1234); }), errc::FluidNotSet);
        EXPECT_EQ(errorOf([&] { lib.get(2, 0, N, 0); }), errc::FluidNotSet);
    });
}

// What the library tells of a side's selection is what its queries find: none before a selection,
// one after it, none again after a refused one (never the fluid before), each side apart; a side
// other than 1 and 2 holds none.
TEST(Library, TellsWhetherASideHoldsAFluid) {
    inFreshThread([] {
        Library lib;
        const auto selected = [&](int16_t side) { return lib.objects.setting->PhysPropFluidSelected(side); };
        EXPECT_FALSE(selected(1));
        EXPECT_FALSE(selected(2));
        lib.set(2, 81);
        lib.set(1, 14, 30);
        EXPECT_TRUE(selected(1));
        EXPECT_TRUE(selected(2));
        EXPECT_EQ(errorOf([&] { lib.set(2, 1234); }), errc::FluidNotSet);
        EXPECT_FALSE(selected(2));
        EXPECT_TRUE(selected(1));
        EXPECT_EQ(errorOf([&] { lib.get(2, 0, N, 0); }), errc::FluidNotSet);
        EXPECT_FALSE(selected(0));
        EXPECT_FALSE(selected(3));
    });
}

// The code a side holds is the one its last accepted selection named (sea water's own code, not
// water's), shared by the thread's objects; none before a selection, after a refused one or on a side
// other than 1 and 2.
TEST(Library, TellsTheCodeASideHolds) {
    inFreshThread([] {
        Library lib, other;
        const auto code = [&](int16_t side) { return other.objects.setting->PhysPropFluidCode(side); };
        EXPECT_EQ(code(1), std::nullopt);
        lib.set(2, 81);
        lib.set(1, 10001);
        EXPECT_EQ(code(2), 81);
        EXPECT_EQ(code(1), 10001);
        lib.set(1, 19, 25);
        EXPECT_EQ(code(1), 19);
        EXPECT_EQ(errorOf([&] { lib.set(2, 1234); }), errc::FluidNotSet);
        EXPECT_EQ(code(2), std::nullopt);
        EXPECT_EQ(code(1), 19);
        EXPECT_EQ(code(3), std::nullopt);
    });
}

TEST(Library, SelectionBelongsToTheThreadAndIsSharedByItsObjects) {
    inFreshThread([] {
        Library a, b;
        a.set(2, 81);
        a.set(1, 14, 30);
        EXPECT_EQ(b.get(18, N, N, N), infoValue("R134a", "T_crit"));  // b sees what a selected
        std::thread([] {
            Library other;
            EXPECT_EQ(errorOf([&] { other.get(18, N, N, N); }), errc::FluidNotSet);
            other.set(2, 48);
        }).join();
        EXPECT_EQ(a.get(18, N, N, N), infoValue("R134a", "T_crit"));  // untouched by the other thread
        EXPECT_EQ(b.get(20, 0, N, 0, 1), a.get(20, 0, N, 0, 1));
    });
}

TEST(Library, WorkingFolder) {
    std::string folder = kDataFolder;
    folder.pop_back();  // without the trailing slash
    const std::size_t cut = folder.find('/', 1);
    const struct {
        const char* what;
        std::string drive, folder;
    } cases[] = {
        {"beside the library (nothing set)", "", ""},
        {"folder", "", kDataFolder},
        {"folder without trailing slash", "", folder},
        {"drive letter ignored", "C:", folder},
        {"drive as the leading folder", folder.substr(0, cut), folder.substr(cut + 1)},
    };
    for (const auto& c : cases) {
        inFreshThread([&] {
            Library lib;
            if (!c.drive.empty()) lib.objects.setting->SetPhysPropWorkingDrive(c.drive);
            if (!c.folder.empty()) lib.objects.setting->SetPhysPropWorkingFolder(c.folder);
            EXPECT_EQ(errorOf([&] { lib.set(2, 81); }), 0) << c.what;
        });
    }
}

TEST(Library, ConstantsOfTheFluid) {
    Library lib;
    const struct {
        int32_t code;
        const char* table;
    } refrigerants[] = {{81, "R134a"}, {1004, "R407C"}, {5145, "R454B"}, {46, "R718"}};
    for (const auto& r : refrigerants) {
        lib.set(2, r.code);
        // Given T and X, or P, or nothing: the same constants.
        for (auto [T, P, X] : {std::tuple{0.0f, N, 0.0f}, std::tuple{N, 1e5f, N}, std::tuple{N, N, N}}) {
            EXPECT_EQ(lib.get(16, T, P, X), infoValue(r.table, "molar_mass")) << r.table;
            EXPECT_EQ(lib.get(17, T, P, X), infoValue(r.table, "p_crit")) << r.table;
            EXPECT_EQ(lib.get(18, T, P, X), infoValue(r.table, "T_crit")) << r.table;
            EXPECT_LT(lib.get(20, T, P, X), -275) << r.table;  // no freezing point
        }
    }
    // Freezing points of the brines: the table's at that concentration; none (below -275) for
    // the thermal oils, whose tables have none (sea water's has its own test).
    auto tableFreezing = [](const char* table, double c) {
        const auto t = detail::readCsv(kTables + "brines/" + table + ".csv");
        for (std::size_t r = 0; r < t.rows(); ++r)
            if (std::fabs(t.column("concentration")[r] - c) < 1e-9) return t.column("T_freeze")[r];
        return double(NAN);
    };
    const struct {
        int32_t code;
        float concentration;
        const char* table;
        double c;
    } brines[] = {{1, N, "Water", 0},
                  {14, 30, "MEG", 0.3},
                  {15, 60, "MPG", 0.6},
                  {30, N, nullptr, 0},
                  {31, 0, nullptr, 0}};
    for (const auto& b : brines) {
        lib.set(1, b.code, b.concentration);
        const double f = lib.get(20, 20, N, 0, 1);
        if (!b.table)
            EXPECT_LT(f, -275) << b.code;
        else
            EXPECT_NEAR(f, tableFreezing(b.table, b.c), 1e-9) << b.code;
    }
}

// At a row of a table the library answers the tabulated value.
TEST(Library, TabulatedValuesAtRows) {
    Library lib;
    lib.set(2, 81);
    const auto sat = detail::readCsv(kTables + "refrigerants/R134a.sat.csv");
    const auto& T = sat.column("T");
    const struct {
        int32_t code;
        const char* column;
        float X;
    } columns[] = {{0, "p_bubble", 0}, {2, "rho_liq", 0}, {3, "rho_vap", 1}, {6, "cp_liq", 0},
                   {9, "mu_vap", 1},   {11, "sigma", 0},  {12, "h_liq", 0},  {13, "h_vap", 1}};
    for (std::size_t i = 0; i < T.size(); i += 37)
        for (const auto& c : columns)
            EXPECT_NEAR(lib.get(c.code, static_cast<float>(T[i]), N, c.X) / sat.column(c.column)[i], 1, 1e-12)
                << c.column << " at " << T[i];

    const auto vap = detail::readCsv(kTables + "refrigerants/R134a.vap.csv");
    for (std::size_t r = 5; r < vap.rows(); r += 997) {
        const float Tr = static_cast<float>(vap.column("T")[r]), p = static_cast<float>(vap.column("p")[r]);
        // The table's T and p narrowed to 32-bit floats: within their rounding.
        EXPECT_NEAR(lib.get(13, Tr, p, 1) / vap.column("h")[r], 1, 1e-6) << "h at row " << r;
        EXPECT_NEAR(lib.get(3, Tr, p, 1) / vap.column("rho")[r], 1, 1e-6) << "rho at row " << r;
    }
}

TEST(Library, BrineConcentration) {
    Library lib;
    const auto meg = detail::readCsv(kTables + "brines/MEG.csv");
    const auto sea = detail::readCsv(kTables + "brines/MITSW.csv");
    auto tableValue = [](const detail::CsvColumns& t, double c, double T, const char* col) {
        for (std::size_t r = 0; r < t.rows(); ++r)
            if (std::fabs(t.column("concentration")[r] - c) < 1e-9 && t.column("T")[r] == T)
                return t.column(col)[r];
        return double(NAN);
    };
    auto freezing = [](const detail::CsvColumns& t, double c) {
        for (std::size_t r = 0; r < t.rows(); ++r)
            if (std::fabs(t.column("concentration")[r] - c) < 1e-9) return t.column("T_freeze")[r];
        return double(NAN);
    };
    // Concentrations are in percent, also at and below 1 %: 1 % of ethylene glycol is not
    // 100 % (refused), 0.5 % is not 50 %.
    for (const auto& [percent, fraction] : {std::pair{30.0f, 0.3}, {1.0f, 0.01}, {60.0f, 0.6}}) {
        lib.set(1, 14, percent);
        EXPECT_NEAR(lib.get(20, 20, N, 0, 1), freezing(meg, fraction), 1e-9) << percent;
    }
    lib.set(1, 14, 0.5f);
    const double f05 = lib.get(20, 20, N, 0, 1);
    EXPECT_LT(f05, freezing(meg, 0));
    EXPECT_GT(f05, freezing(meg, 0.01));
    lib.set(1, 14, 30);
    EXPECT_NEAR(lib.get(2, 20.9242221f, N, 0, 1), tableValue(meg, 0.3, 20.9242221, "rho"), 1e-4);
    // Sea water is read at its salinity of 3.5 %, whatever the caller passes.
    for (float c : {0.0f, 5.0f, N}) {
        lib.set(1, 10001, c);
        EXPECT_NEAR(lib.get(2, 10, N, 0, 1), tableValue(sea, 0.035, 10, "rho"), 1e-9) << c;
        EXPECT_NEAR(lib.get(8, 10, N, 0, 1), tableValue(sea, 0.035, 10, "mu"), 1e-12) << c;
    }
    // Codes 2, 4, 6, 8 at X = 0 with P not given, as the callers ask; P is ignored.
    lib.set(1, 14, 30);
    EXPECT_EQ(lib.get(6, 20, N, 0, 1), lib.get(6, 20, 3e5f, 0, 1));
    EXPECT_EQ(lib.get(4, 20, N, 0, 1), lib.get(4, 20, N, N, 1));
}

// A secondary fluid has one phase: the vapour codes answer the liquid values.  Between the
// freezing point and the first row of the table (half a kelvin above it; sea water's table starts
// at 0 C, about 1.9 K above) the liquid continues along the slope of the table's first kelvin;
// below the freezing point there is no answer.
TEST(Library, BrineOnePhaseDownToItsFreezingPoint) {
    const struct {
        int32_t code;
        const char* table;
        double c;         // concentration of the table's rows
        float freezing;   // the fluid's freezing point (sea water: the UNESCO formula at 3.5 %)
        float inside[2];  // temperatures between the freezing point and the table's first row
    } fluids[] = {{1, "Water", 0, 0.0f, {0.2f, 0.0f}}, {10001, "MITSW", 0.035, -1.912874f, {-1.0f, -1.9f}}};
    for (const auto& f : fluids) {
        Library lib;
        const auto table = detail::readCsv(kTables + "brines/" + f.table + ".csv");
        std::vector<std::size_t> rows;
        for (std::size_t r = 0; r < table.rows(); ++r)
            if (std::fabs(table.column("concentration")[r] - f.c) < 1e-9) rows.push_back(r);
        ASSERT_GE(rows.size(), 2u) << f.table;
        const double T0 = table.column("T")[rows[0]], T1 = table.column("T")[rows[1]];
        lib.set(1, f.code);
        EXPECT_NEAR(lib.get(20, 20, N, 0, 1), f.freezing, 1e-5) << f.table;
        for (int code : {2, 4, 6, 8})
            EXPECT_EQ(lib.get(code + 1, 20, N, 1, 1), lib.get(code, 20, N, 0, 1)) << code;
        const struct {
            int code;
            const char* column;
        } columns[] = {{2, "rho"}, {4, "k"}, {6, "cp"}, {8, "mu"}};
        for (const auto& c : columns) {
            const double v0 = table.column(c.column)[rows[0]], v1 = table.column(c.column)[rows[1]];
            for (float T : f.inside) {
                const double expected = v0 + (v1 - v0) / (T1 - T0) * (T - T0);
                EXPECT_NEAR(lib.get(c.code, T, N, 0, 1) / expected, 1, 2e-3)
                    << f.table << " " << c.column << " " << T;
            }
            // At the table's first row: the tabulated value.
            EXPECT_NEAR(lib.get(c.code, static_cast<float>(T0), N, 0, 1) / v0, 1, 1e-6)
                << f.table << " " << c.column;
        }
        try {
            lib.get(2, f.freezing - 0.1f, N, 0, 1);
            ADD_FAILURE() << f.table << " below its freezing point";
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), errc::InvalidProperty) << f.table;
        }
    }
}

TEST(Library, Get2phDataFillsTheCodesInOrder) {
    Library lib;
    lib.set(2, 1004);
    const std::vector<int32_t> codes = {2, 8, 4, 6, 11, 3, 9, 5, 7};
    const double p = lib.get(0, -10, N, 1);
    const double X = 0.25;
    const double T = lib.get(1, N, static_cast<float>(p), static_cast<float>(X));
    std::vector<double> values;
    lib.objects.calculator->Get2phData(T, p, X, 2, codes, values);
    ASSERT_EQ(values.size(), codes.size());
    for (std::size_t k = 0; k < codes.size(); ++k)
        EXPECT_NEAR(values[k],
                    lib.get(codes[k], static_cast<float>(T), static_cast<float>(p), static_cast<float>(X)),
                    1e-6 * std::fabs(values[k]))
            << codes[k];
    // Between bubble and dew point: the liquid at the bubble point, the vapour at the dew point.
    EXPECT_NEAR(values[0] / lib.get(2, N, static_cast<float>(p), 0), 1, 1e-6);
    EXPECT_NEAR(values[5] / lib.get(3, N, static_cast<float>(p), 1), 1, 1e-6);
}

LibraryObjects emptyObjects() {
    return {nullptr, nullptr};
}

TEST(Library, FactoryForTesting) {
    SetFactoryForTesting(emptyObjects);
    EXPECT_EQ(CreateLibraryObjects().calculator, nullptr);
    SetFactoryForTesting(nullptr);
    const LibraryObjects real = CreateLibraryObjects();
    EXPECT_NE(real.calculator, nullptr);
    EXPECT_NE(real.setting, nullptr);
}

}  // namespace
}  // namespace fluxen::test
