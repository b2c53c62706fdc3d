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

const std::string kProgram = PROGRAM_DIR;
const std::string kModule = kProgram + "libfolquin.so";

TEST(Folquin, TypeLibraryDescribesTheClass) {
    const auto& lib = automation::LoadTypeLibrary(kModule);
    EXPECT_EQ(lib.name, "Folquin2_5");
    EXPECT_EQ(lib.version, "1.0");
    ASSERT_EQ(lib.classes.size(), 1u);
    const auto& cls = lib.classes[0];
    EXPECT_EQ(cls.name, "cSTCondOutside");
    EXPECT_EQ(cls.clsid, "{92B72084-12CB-4020-AA47-F653582BF07D}");
    EXPECT_EQ(cls.interfaceName, "_cSTCondOutside");
    EXPECT_EQ(cls.iid, "{A082C97E-5113-4B82-89F1-06F9E0EF03B8}");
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
    try {
        automation::CreateObjectFromDll(kModule, "cSTEvapInside");
        ADD_FAILURE();
    } catch (const basic::RunError& e) {
        EXPECT_EQ(e.number(), -2147221231);
        EXPECT_EQ(e.description(), "Class not found in type library");
    }
}

using module_test::FluidLibraryDouble;
using module_test::gCreated;
using module_test::gFail;

TEST_F(FluidLibraryDouble, SecondObjectSharesTheLibraryObjects) {
    std::thread([] {
        auto a = automation::CreateObjectFromDll(kModule, "cSTCondOutside");
        auto b = automation::CreateObjectFromDll(kModule, "cSTCondOutside");
    }).join();
    EXPECT_EQ(gCreated, 1);
    std::thread([] { automation::CreateObjectFromDll(kModule, "cSTCondOutside"); }).join();
    EXPECT_EQ(gCreated, 2);  // a new thread creates its own
}

TEST_F(FluidLibraryDouble, LibraryFailureFailsTheCreation) {
    gFail = true;
    std::thread([] {
        try {
            automation::CreateObjectFromDll(kModule, "cSTCondOutside");
            ADD_FAILURE();
        } catch (const basic::RunError& e) {
            EXPECT_EQ(e.number(), 429);
            EXPECT_EQ(e.description(), "ActiveX component can't create object");
        }
    }).join();
}

TEST(Folquin, FluidLibraryFailuresComeBackAsTheStatusPair) {
    module_test::ExpectFluidLibraryFailuresAsStatusPair(kProgram, kModule, "cSTCondOutside", 1);
}

}  // namespace
