// The value boxes of the rating windows: each box shows one physical value in the display unit
// system and keeps it, in the calculation modules' units, in a member of its window.  A box is
// described once (quantity code, number type, bounds, fouling scale); from that description come
// the entry check of its validate handler, the value its lost-focus handler stores and the text
// the unit refresh writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "frame/entry_validation.h"

namespace rating {

// A bound of a box.  An internal bound is a constant in the modules' units, converted into the
// display unit system before the check (times 10000 for a fouling box); a fixed bound is used as
// it stands in every unit system.
struct BoxBound {
    double value = 0;
    bool internal = false;
    std::string mode;  // "S" strict, "L" inclusive

    static BoxBound Fixed(double v, const char* m) { return {v, false, m}; }
    static BoxBound Internal(double v, const char* m) { return {v, true, m}; }
};

struct ValueBoxDefinition {
    int16_t quantity = -1;  // quantity code of the units table; -1: not converted
    std::string type = "single";
    std::optional<BoxBound> lower;
    std::optional<BoxBound> upper;
    bool fouling = false;  // the box shows the factor times 10000, with two decimals
};

// Where a box keeps its value in the window's record: a float member (`&Values::x`), or, for a
// record that keeps some values in arrays, a function that gives the float.
template <class Values>
using KeptFloat = float& (*)(Values&);

// A value box of a window whose kept values are the record `Values`: its definition and the
// member that keeps the value it shows (nullptr: a box kept as typed, the concentration).
template <class Values, class Member = float Values::*>
struct ValueBox {
    ValueBoxDefinition definition;
    Member member = nullptr;
    bool entered = true;   // the value typed is kept as the box is left (false: derived, only shown)
    int16_t unitTag = -1;  // the quantity whose unit label the box and its label carry
};

// The definition of a box of a quantity with its bounds and whether it shows a fouling factor.
ValueBoxDefinition DefinitionOf(int16_t quantity, std::optional<BoxBound> lower,
                                std::optional<BoxBound> upper, bool fouling = false);

// A box of a quantity (its unit tag as well) with its bounds, the value it keeps and whether it
// shows a fouling factor.
template <class Values, class Member = float Values::*>
ValueBox<Values, Member> DescribedBox(int16_t quantity, std::optional<BoxBound> lower,
                                      std::optional<BoxBound> upper, Member member, bool fouling = false) {
    ValueBox<Values, Member> box;
    box.definition = DefinitionOf(quantity, std::move(lower), std::move(upper), fouling);
    box.member = member;
    box.unitTag = quantity;
    return box;
}

// A box that only shows a value derived from the others: no bounds, never typed.
template <class Values, class Member = float Values::*>
ValueBox<Values, Member> DerivedBox(int16_t quantity, Member member) {
    ValueBox<Values, Member> box = DescribedBox<Values, Member>(quantity, std::nullopt, std::nullopt, member);
    box.entered = false;
    return box;
}

// The float a box keeps in the record.
template <class Values>
float& KeptIn(Values& values, float Values::*member) {
    return values.*member;
}
template <class Values>
float& KeptIn(Values& values, KeptFloat<Values> member) {
    return member(values);
}
// Read only: the function only names the float, it does not change the record.
template <class Values>
float KeptIn(const Values& values, float Values::*member) {
    return values.*member;
}
template <class Values>
float KeptIn(const Values& values, KeptFloat<Values> member) {
    return member(const_cast<Values&>(values));
}

// The entry check of the box in the unit system shown.
frame::EntryRules EntryRulesFor(const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError);

// The number a box shows of a kept value (modules' units) in the unit system, unrounded: the value
// converted as the box's bounds are (times 10000 for a fouling box); nothing where the conversion
// gives none (a value beyond the 32-bit range in the unit shown).  Shows no message.
std::optional<float> ShownNumber(float value, const ValueBoxDefinition& box, int16_t unitSystem);

// The entry check of a value the window keeps (or a job file brings, or computes) for the box: the
// number it shows of it judged by frame::BoundFailure against the bounds the box judges a typed
// text by; a value the unit cannot hold lies beyond the upper bound (the lower one for a box
// without an upper one).  A value any unit system of the program takes is taken in every one
// (the unit system shown is asked first, the others only when it refuses): one value, one
// verdict, whichever unit it was typed, shown or opened in.  A refusal names the bound as the
// unit system shown gives it.  The verdict's text is `text`, the box's as it is.
frame::EntryVerdict KeptValueVerdict(float value, const std::string& text, const ValueBoxDefinition& box,
                                     int16_t unitSystem, int16_t& unitError);

// The value a box text stands for, in the modules' units; nothing for an empty text or one that
// is not a number (the validate handler refuses it before the box is left).
std::optional<float> StoredValue(const std::string& text, const ValueBoxDefinition& box, int16_t unitSystem,
                                 int16_t& unitError);

// Whether two texts of a box stand for the same stored value ("200.0" and "200"); an empty text or
// one that is not a number stands for none.
bool SameValue(const std::string& text, const std::string& other, const ValueBoxDefinition& box,
               int16_t unitSystem);

// The text of a stored value in the unit system shown: its display pattern, or "0.00" times 10000
// for a fouling box; a value shown as zero has no sign ("0.00", never "-0.00").
std::string ShownText(float value, const ValueBoxDefinition& box, int16_t unitSystem, int16_t& unitError);

// The value typed into a box kept in its member as the box is left: nothing for an empty text, a
// box kept as typed or a derived one.
template <class Values, class Member>
void KeepTypedValue(const std::string& text, const ValueBox<Values, Member>& box, Values& values,
                    int16_t unitSystem, int16_t& unitError) {
    if (text.empty() || !box.member || !box.entered) return;
    if (auto value = StoredValue(text, box.definition, unitSystem, unitError))
        KeptIn(values, box.member) = *value;
}

// The display pattern of a quantity in a unit system ("" chooses by magnitude).
std::string DisplayPattern(int16_t quantity, int16_t unitSystem);
// The unit label of a quantity in a unit system.
std::string UnitLabel(int16_t quantity, int16_t unitSystem);
// The unit label of the number a box shows in a unit system: none for a box not converted or one
// that shows a fouling factor times 10000.
std::string BoxUnitLabel(const ValueBoxDefinition& box, int16_t unitSystem);

}  // namespace rating
