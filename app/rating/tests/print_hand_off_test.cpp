#include "rating/print_hand_off.h"

#include <gtest/gtest.h>

namespace rating {
namespace {

TEST(PrintHandOff, OnlyARatedResultThatIsNeitherBlockedNorFailedIsPrinted) {
    const std::string blocked = "This result can't be printed: click on the Warning button to see why!";
    struct Case {
        bool empty;
        int16_t status;
        std::string message;
    };
    for (const Case& c :
         {Case{true, 0, "You must do a calculation before printing!"}, Case{false, 1, blocked},
          Case{false, 2, blocked}, Case{false, 0, ""}, Case{false, -1, ""}})
        EXPECT_EQ(PrintRefusal(c.empty, c.status), c.message) << c.status;
}

TEST(PrintHandOff, OptionsTextOfTheSnapshot) {
    EXPECT_EQ(PrintOptionsText(1, 1, 1, 1, -1, 0), "1/1/1/1(-1)/0");
    EXPECT_EQ(PrintOptionsText(1, 1, 1, 3, 81, 0), "1/1/1/3(81)/0");
    EXPECT_EQ(PrintOptionsText(0, 1, 0, 0, 1004, 1), "0/1/0/0(1004)/1");
}

TEST(PrintHandOff, TheDialogCallIsCountedAndRunsWhatThePrintingInstalled) {
    const int before = PrintDialogCallCount();
    OpenPrintDialog();
    EXPECT_EQ(PrintDialogCallCount(), before + 1);
    int opened = 0;
    SetPrintDialogCall([&] { ++opened; });
    OpenPrintDialog();
    SetPrintDialogCall({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PrintDialogCallCount(), before + 2);
}

}  // namespace
}  // namespace rating
