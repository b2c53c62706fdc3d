// The module file as a caller sees it: created by name from the program folder, called by name.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "automation/create_object.h"
#include "fluxen/fluxen.h"
#include "module_by_name.h"

namespace {

// Exercises the built module through the automation layer alone: what its type library lists,
// which errors creation gives, how it deals with its fluid library and what an unknown method
// answers. Paths are made by plain concatenation, so PROGRAM_DIR has to end with a separator. Most
// checks are helpers of module_test that take the module path and the class name.
const std::string kProgram = PROGRAM_DIR;
const std::string kModule = kProgram + "libmeridel.so";

using module_test::FluidLibraryDouble;

TEST(Meridel, TypeLibraryDescribesTheClass) {
    const auto& lib = automation::LoadTypeLibrary(kModule);
    EXPECT_EQ(lib.libid, "{2FC2520A-D148-450E-9C07-4E1AB77A40F0}");
    EXPECT_EQ(lib.description, "S&T Evaporating (inside tubes) calculation module v 2.5");
    // Stops the test on a fatal failure in the helper, before classes[0] is indexed.
    ASSERT_NO_FATAL_FAILURE(module_test::ExpectOneClass(lib, "Meridel2_5", "cSTEvapInside",
                                                        "{CABD4A57-2D63-4140-B612-FD14DD2B3BF9}",
                                                        "{0FCD0141-D30C-40BB-9ABB-885C4AAB22EE}"));
    const auto& cls = lib.classes[0];
    // An assertion, since the indexes below run up to 31; the sampled names also pin the order of
    // the methods.
    ASSERT_EQ(cls.methods.size(), 32u);
    EXPECT_EQ(cls.methods[0], "CalculateMeanRefTemperature");
    EXPECT_EQ(cls.methods[7], "MakeEvapRatingNEW");
    EXPECT_EQ(cls.methods[26], "BalanceBrineSide");
    EXPECT_EQ(cls.methods[31], "Test_CAS");
}

TEST(Meridel, CreationFailures) {
    module_test::ExpectCreationFails(kProgram + "libmeridel_old.so", "cSTEvapInside", 53,
                                     "File not found \"" + kProgram + "libmeridel_old.so\"");
    module_test::ExpectCreationFails(kModule, "cSTCondOutside", -2147221231,
                                     "Class not found in type library");
}

TEST(Meridel, CreationFailsWithoutTheMathLibraryBesideIt) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("meridel_alone_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy_file(kModule, folder / "libmeridel.so", fs::copy_options::overwrite_existing);
    fs::copy_file(kProgram + "libfluxen.so", folder / "libfluxen.so", fs::copy_options::overwrite_existing);
    // Left uncopied on purpose; the expected message names the path beside the copied module, not
    // the one in the program folder.
    const std::string quantor = (folder / "libquantor.so").string();
    // A fresh thread carries no thread-local state from earlier tests. The join comes before the
    // folder is removed and keeps the captured references valid.
    std::thread([&] {
        module_test::ExpectCreationFails((folder / "libmeridel.so").string(), "cSTEvapInside", 53,
                                         "File not found \"" + quantor + "\"");
    }).join();
    fs::remove_all(folder);
}

TEST_F(FluidLibraryDouble, LibraryObjectsOncePerThread) {
    ExpectLibraryObjectsOncePerThread(kModule, "cSTEvapInside");
}

TEST_F(FluidLibraryDouble, LibraryFailureFailsTheCreation) {
    ExpectLibraryFailureFailsTheCreation(kModule, "cSTEvapInside");
}

TEST_F(FluidLibraryDouble, UnknownMethodAnswersWithAnError) {
    OnNewThread([] {
        // Created outside the try block, so that an error of the creation cannot pass for the
        // expected one.
        auto o = automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        try {
            o.call("MakeTeaRating");
            // Reached only when the call returns without throwing.
            ADD_FAILURE();
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), 438);
        }
    });
}

TEST(Meridel, FluidLibraryFailuresComeBackAsTheStatusPair) {
    // A temperature below R134a's saturation table, which starts at -70 C, is named with the range held.
    module_test::ExpectFluidLibraryFailuresAsStatusPair(kProgram, kModule, "cSTEvapInside", 2);
}

}  // namespace
