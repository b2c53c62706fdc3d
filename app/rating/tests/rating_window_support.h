// What the tests of the rating windows (condenser, desuperheater, evaporator) share: the program
// they open in, the user's gestures on them, and the tabbing-through check of their value boxes.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "rating/rating_window.h"
#include "test_program.h"
#include "test_support.h"
#include "user_gestures.h"

namespace windowtest {

using frametest::Program;

// The user's gestures of the shared test support, for the tests of the windows the program opens.
using frametest::Box;
using frametest::Choose;
using frametest::Click;
using frametest::Combo;
using frametest::Empty;
using frametest::LastBox;
using frametest::Maximise;
using frametest::Type;

// The rows of a rating window's result list.
int ListedRows(QWidget* w);

// A value box of a rating window left after a run: its name, the text it shows, the text leaving
// it writes back, and a text of another value that still rates.
struct LeftBox {
    const char* name;
    QString shown;
    QString left;
    QString changed;
};

// The window (active, its inputs ready to rate) rates; then tabbing through each box keeps the
// listed results and the computed box's text, a text written back for the same value ("200.0" as
// "200") included; typing another value and Tab clear them, and the window rates again before the
// next box.
void CheckTabbingThrough(rating::RatingWindow* w, const std::vector<LeftBox>& boxes, const char* computedBox);

}  // namespace windowtest
