#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

// Where the parts of an ELF module end, read from its own headers: the program header table,
// the file data of the last segment, the section header table.
struct ElfExtents {
    uint64_t programHeadersEnd = 0, segmentsEnd = 0, sectionHeadersEnd = 0;
};

ElfExtents ExtentsOf(const std::string& file) {
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    ElfExtents e;
    e.programHeadersEnd = header.e_phoff + uint64_t{header.e_phnum} * header.e_phentsize;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, file.data() + header.e_phoff + uint64_t(i) * header.e_phentsize,
                    sizeof segment);
        e.segmentsEnd = std::max(e.segmentsEnd, segment.p_offset + segment.p_filesz);
    }
    e.sectionHeadersEnd = header.e_shoff + uint64_t{header.e_shnum} * header.e_shentsize;
    return e;
}

// A module cut short anywhere is refused with the part it lacks, whatever the build put into the
// file (with or without debug information): the cut points come from the file's own headers.
TEST(CreateObjectFromDll, DamagedModuleFilesAreRefusedBeforeLoading) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("damaged_modules_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ifstream in(std::string(PROGRAM_DIR) + "libmeridel.so", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), sizeof(Elf64_Ehdr));
    const ElfExtents e = ExtentsOf(whole);
    // The layout the cuts rely on: program headers, then segment data, then the section headers
    // at the end of the file.
    ASSERT_LT(sizeof(Elf64_Ehdr), e.programHeadersEnd);
    ASSERT_LT(e.programHeadersEnd, e.segmentsEnd);
    ASSERT_LT(e.segmentsEnd, e.sectionHeadersEnd);
    ASSERT_EQ(e.sectionHeadersEnd, whole.size());
    struct Case {
        std::string content;
        std::string reason;
    };
    const std::string shortHeaders = "the file is shorter than its program headers say";
    const std::string shortSections = "the file is shorter than its section headers say";
    const Case cases[] = {
        {"", "the file is no ELF module"},
        {"not a module at all, only text", "the file is no ELF module"},
        {whole.substr(0, sizeof(Elf64_Ehdr) - 1), "the file is no ELF module"},  // a header cut short
        {whole.substr(0, e.programHeadersEnd - 1), shortHeaders},                // program headers cut
        {whole.substr(0, e.programHeadersEnd), shortHeaders},                    // the first segment cut
        {whole.substr(0, e.segmentsEnd - 1), shortHeaders},                      // the last segment cut
        {whole.substr(0, e.segmentsEnd), shortSections},                         // segments whole
        {whole.substr(0, whole.size() - 1), shortSections},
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
