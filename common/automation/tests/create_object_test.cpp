#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "automation/create_object.h"
#include "test_support.h"

namespace {

const std::string kFixtures = FIXTURE_DIR;

TEST(CreateObjectFromDll, CreatesAClassOfAModuleFile) {
    auto o = automation::CreateObjectFromDll(kFixtures + "libsample_module.so", "cSample");
    EXPECT_EQ(o.className(), "cSample");
    EXPECT_EQ(o.call("Divide", 9.0, 4.0).toDouble(), 2.25);
    EXPECT_TRUE(automation::IsModuleLoaded(kFixtures + "libsample_module.so"));
    // A second object comes from the module already loaded.
    auto again = automation::CreateObjectFromDll(kFixtures + "libsample_module.so", "csample");
    EXPECT_EQ(again.call("Echo", "x").toString(), "x");
}

TEST(CreateObjectFromDll, Failures) {
    struct Case {
        std::string file, className;
        int32_t number;
        std::string description;
    };
    const Case cases[] = {
        {"libmissing.so", "cSample", 53, "File not found \"" + kFixtures + "libmissing.so\""},
        {"libsample_module.so", "cOther", -2147221231, "Class not found in type library"},
        {"libno_entry_module.so", "cAbstract", -2147221231, "Class not found in type library"},
        {"libno_entry_module.so", "cSample", 453,
         "Can't find dll entry point DllGetClasesObject in \"" + kFixtures + "libno_entry_module.so\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.className);
        ExpectRunError([&] { automation::CreateObjectFromDll(kFixtures + c.file, c.className); }, c.number,
                       c.description);
    }
    // The module that only a failing call loaded is freed again.
    EXPECT_FALSE(automation::IsModuleLoaded(kFixtures + "libno_entry_module.so"));
}

TEST(CreateObjectFromDll, AFileThatIsNoModule) {
    // A test program is a file, but no module with a type library.
    const std::string self = kFixtures + "../automation_tests";
    try {
        automation::CreateObjectFromDll(self, "cSample");
        ADD_FAILURE() << "created an object from a program file";
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), -2147312566);
    }
}

TEST(CreateObjectFromDll, TheRealModuleUnloadsAfterAFailedCreation) {
    const std::string module = std::string(PROGRAM_DIR) + "libmeridel.so";
    ASSERT_FALSE(automation::IsModuleLoaded(module));
    ExpectRunError([&] { automation::CreateObjectFromDll(module, "cNoSuchClass"); }, -2147221231,
                   "Class not found in type library");
    EXPECT_FALSE(automation::IsModuleLoaded(module));
}

TEST(CreateObjectFromDll, DamagedModuleFilesAreRefusedBeforeLoading) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("damaged_modules_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ifstream in(std::string(PROGRAM_DIR) + "libmeridel.so", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        std::string content;
        std::string reason;
    };
    const std::string shortHeaders = "the file is shorter than its program headers say";
    const Case cases[] = {
        {"", "the file is no ELF module"},
        {"not a module at all, only text", "the file is no ELF module"},
        {whole.substr(0, 63), "the file is no ELF module"},  // a header cut short
        {whole.substr(0, 100), shortHeaders},                // program headers cut
        {whole.substr(0, 4096), shortHeaders},               // segments cut
        {whole.substr(0, whole.size() / 2), "the file is shorter than its section headers say"},
        {whole.substr(0, whole.size() - 1), "the file is shorter than its section headers say"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path file = folder / ("libdamaged" + std::to_string(n++) + ".so");
        std::ofstream(file, std::ios::binary) << c.content;
        SCOPED_TRACE(std::to_string(c.content.size()) + " bytes");
        ExpectRunError([&] { automation::CreateObjectFromDll(file.string(), "cSTEvapInside"); }, -2147312566,
                       "Error loading type library/DLL. \"" + file.string() + "\": " + c.reason);
        EXPECT_FALSE(automation::IsModuleLoaded(file.string()));
    }
    fs::remove_all(folder);
}

}  // namespace
