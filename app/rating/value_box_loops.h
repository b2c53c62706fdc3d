// What the rating windows do alike over a group of their value boxes (a control array and the
// boxes' descriptions in the same order): leave one of them, show a kept value, show every kept
// value again in another unit system.
#pragma once

#include <QLineEdit>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "frame/qt_text.h"
#include "rating/value_boxes.h"

namespace rating {

// Leaving `box` when it is one of the group: its validate handler, then for an accepted entry its
// lost-focus handler (both called with the box's index); true when accepted.  Nothing when the
// box is not one of the group.
template <class Validate, class LostFocus>
std::optional<bool> LeaveBoxOfGroup(const QLineEdit* box, std::span<QLineEdit* const> group,
                                    Validate validate, LostFocus lostFocus) {
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i] != box) continue;
        if (!validate(static_cast<int>(i))) return false;
        lostFocus(static_cast<int>(i));
        return true;
    }
    return std::nullopt;
}

// The box shows its kept value in the unit system; a box without a kept value keeps its text.
template <class Values, class Member>
void ShowKeptValue(QLineEdit* box, const ValueBox<Values, Member>& described, Values& values,
                   int16_t unitSystem, int16_t& unitError) {
    if (!described.member) return;
    box->setText(
        frame::Q(ShownText(KeptIn(values, described.member), described.definition, unitSystem, unitError)));
}

// Every box of the group that is not empty shows its kept value again in the unit system, so that
// a unit change never alters a value; `describe(i)` gives the description of box i.
template <class Describe, class Values>
void ShowKeptValues(std::span<QLineEdit* const> group, Describe describe, Values& values, int16_t unitSystem,
                    int16_t& unitError) {
    for (size_t i = 0; i < group.size(); ++i)
        if (!group[i]->text().isEmpty())
            ShowKeptValue(group[i], describe(static_cast<int>(i)), values, unitSystem, unitError);
}

}  // namespace rating
