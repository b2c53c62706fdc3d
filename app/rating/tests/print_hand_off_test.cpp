/*
 * Checks the steps between a selected rating result and its printing: the refusal message, the
 * options text, the snapshot and the dialog call. The snapshot and the installed dialog call are
 * shared program state, so the tests that change them put them back before they end.
 */
#include "rating/print_hand_off.h"

#include <gtest/gtest.h>

#include "frame/program_state.h"

namespace rating {
namespace {

TEST(PrintHandOff, OnlyARatedResultThatIsNeitherBlockedNorFailedIsPrinted) {
    const std::string blocked = "This result can't be printed: click on the Warning button to see why!";
    struct Case {
        bool empty;
        int16_t status;
        std::string message;
    };
    // Status 1 and 2 both give the blocked text, while 0 and -1 give an empty string, which means
    // printing may go on.
    for (const Case& c :
         {Case{true, 0, "You must do a calculation before printing!"}, Case{false, 1, blocked},
          Case{false, 2, blocked}, Case{false, 0, ""}, Case{false, -1, ""}})
        EXPECT_EQ(PrintRefusal(c.empty, c.status), c.message) << c.status;
}

TEST(PrintHandOff, OptionsTextOfTheSnapshot) {
    // The fifth number stands in brackets straight after the fourth, without a slash.
    EXPECT_EQ(PrintOptionsText(1, 1, 1, 1, -1, 0), "1/1/1/1(-1)/0");
    EXPECT_EQ(PrintOptionsText(1, 1, 1, 3, 81, 0), "1/1/1/3(81)/0");
    EXPECT_EQ(PrintOptionsText(0, 1, 0, 0, 1004, 1), "0/1/0/0(1004)/1");
}

TEST(PrintHandOff, TheSnapshotIsAWholeCopyWithTheWindowsChoicesOverIt) {
    frame::ResetProgramState();
    // Set to true beforehand so that the last check shows SetPrintData clears it.
    frame::g.gboCombinedEvapHP = true;
    frame::tResultRecord selected;
    selected.sModel = "QA 323-20";
    selected.sRefrigerant = "R22";
    selected.sngResults = {1, 2, 3};
    selected.sWarnings = {"W0045"};
    PrintChoices choices;
    // Differs from the record's R22, so the check below proves that the choice wins.
    choices.sRefrigerant = "R134a";
    choices.sBrine = "Other fluid";
    choices.tOtherFluid.sName = "Thermal oil";
    choices.tOtherFluid.boOK = true;
    choices.sTubeMaterial = "CU";
    choices.iApplicationCode = 8;
    choices.sOptions = PrintOptionsText(1, 1, 1, 1, -1, 0);
    SetPrintData(selected, choices);
    const frame::tResultRecord& p = frame::g.gtPrintResult;
    EXPECT_EQ(p.sModel, "QA 323-20");
    EXPECT_EQ(p.sngResults, selected.sngResults);
    EXPECT_EQ(p.sWarnings, selected.sWarnings);
    EXPECT_EQ(p.sRefrigerant, "R134a");
    EXPECT_EQ(p.sBrine, "Other fluid");
    EXPECT_EQ(p.tOtherFluid.sName, "Thermal oil");
    EXPECT_TRUE(p.tOtherFluid.boOK);
    EXPECT_EQ(p.sTubeMaterial, "CU");
    EXPECT_EQ(p.iApplicationCode, 8);
    EXPECT_EQ(p.sOptions, "1/1/1/1(-1)/0");
    EXPECT_FALSE(frame::g.gboCombinedEvapHP);
    frame::ResetProgramState();
}

TEST(PrintHandOff, TheDialogCallIsCountedAndRunsWhatThePrintingInstalled) {
    // The count runs on across calls, so only its growth is checked.
    const int before = PrintDialogCallCount();
    OpenPrintDialog();
    EXPECT_EQ(PrintDialogCallCount(), before + 1);
    int opened = 0;
    SetPrintDialogCall([&] { ++opened; });
    OpenPrintDialog();
    // The installed lambda refers to the local `opened`, so it must be removed before the test
    // returns.
    SetPrintDialogCall({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PrintDialogCallCount(), before + 2);
}

}  // namespace
}  // namespace rating
