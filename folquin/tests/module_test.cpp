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

// PROGRAM_DIR has to end in a path separator, because the module's file name is appended to it
// directly below.
const std::string kProgram = PROGRAM_DIR;
const std::string kModule = kProgram + "libfolquin.so";

TEST(Folquin, TypeLibraryDescribesTheClass) {
    const auto& lib = automation::LoadTypeLibrary(kModule);
    // A fatal assertion inside the helper returns only from the helper; the wrapper ends this test
    // too, so classes[0] below is not read after a failed check of the library.
    ASSERT_NO_FATAL_FAILURE(module_test::ExpectOneClass(lib, "Folquin2_5", "cSTCondOutside",
                                                        "{92B72084-12CB-4020-AA47-F653582BF07D}",
                                                        "{A082C97E-5113-4B82-89F1-06F9E0EF03B8}"));
    const auto& cls = lib.classes[0];
    // The comparison below is of whole vectors, so order counts as well as spelling: a method
    // added, removed, renamed or moved in the type library fails the test until this list follows.
    const std::vector<std::string> methods{"CalculateMeanCondensingTemperature",
                                           "CheckTdrop",
                                           "CalculateBrineProperties",
                                           "CalculateTPref",
                                           "CalculateCondensingFluidProperties",
                                           "BalanceBrineSide",
                                           "BalanceBrineSideDesup",
                                           "CalculateDT",
                                           "CheckVelocityInOut",
                                           "MakeRating",
                                           "MakeRatingNEW",
                                           "MakeRatingDesuperheater",
                                           "MakeRatingDesuperheater_NTU",
                                           "CalculateDPTUBE",
                                           "Test_CAS",
                                           "SetWorkingFolder_CAS",
                                           "SetFluid_CAS",
                                           "CalculateDTML",
                                           "WriteArrayToCSV"};
    EXPECT_EQ(cls.methods, methods);
}

TEST(Folquin, CreationFailsForAnotherModulesClass) {
    // The number is 0x80040111 read as a signed 32-bit value, COM's CLASS_E_CLASSNOTAVAILABLE. The
    // module file itself is the right one; only the class name is absent from its type library.
    module_test::ExpectCreationFails(kModule, "cSTEvapInside", -2147221231,
                                     "Class not found in type library");
}

using module_test::FluidLibraryDouble;

// TEST_F takes the fixture's name as the suite name, so this test and the next are listed under
// FluidLibraryDouble, and a filter on Folquin.* leaves them out.
TEST_F(FluidLibraryDouble, SecondObjectSharesTheLibraryObjects) {
    ExpectLibraryObjectsOncePerThread(kModule, "cSTCondOutside");
}

TEST_F(FluidLibraryDouble, LibraryFailureFailsTheCreation) {
    ExpectLibraryFailureFailsTheCreation(kModule, "cSTCondOutside");
}

// Being a plain TEST, this one runs without the FluidLibraryDouble fixture around it.
TEST(Folquin, FluidLibraryFailuresComeBackAsTheStatusPair) {
    module_test::ExpectFluidLibraryFailuresAsStatusPair(kProgram, kModule, "cSTCondOutside", 1);
}

}  // namespace
