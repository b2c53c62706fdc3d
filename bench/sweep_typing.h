// What a user of the rating sweep types into a window's value box: the number in the unit the box
// shows (the unit system's unit, a fouling factor times 10000) with the draw's decimals (given for
// the SI unit; in another unit system as many as make a step no coarser), and the
// value the box keeps from that text in the modules' units, as the window's lost-focus handler
// keeps it; the box's own entry check on the text, its refusal shown as the window shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rating/value_boxes.h"

namespace sweep {

class Draws;

// A text typed into a box and the value the box keeps from it (modules' units).
struct Typed {
    std::string text;
    float kept = 0;
};

// The number a box shows for a value in the modules' units: in the unit of the unit system shown,
// a fouling factor times 10000.
double ShownNumber(double value, const rating::ValueBoxDefinition& box, int16_t unitSystem);

// The value (modules' units) of a number a box shows: the inverse of ShownNumber.
double ModuleNumber(double shown, const rating::ValueBoxDefinition& box, int16_t unitSystem);

// The decimals typed in the unit the box shows for `siDecimals` decimals of its SI unit: as many as
// make a step no coarser than the SI one (a capacity to the watt: kW to 0.001, Btu/h to 1).
int ShownDecimals(const rating::ValueBoxDefinition& box, int siDecimals, int16_t unitSystem);

// A value (modules' units) typed into the box with the decimals of the unit the box shows for
// `decimals` decimals of its SI unit.
Typed TypeInto(const rating::ValueBoxDefinition& box, double value, int decimals, int16_t unitSystem);

// A number in the unit the box shows typed with `decimals` decimals of that unit.
Typed TypeShownNumber(const rating::ValueBoxDefinition& box, double shown, int decimals, int16_t unitSystem);

// The largest value typed with the decimals (as TypeInto) whose kept value is not above `limit`
// (modules' units, as the checks compare it in 32-bit floats): a value at a check's limit exactly.
Typed TypeAtMost(const rating::ValueBoxDefinition& box, float limit, int decimals, int16_t unitSystem);

// The decimals a box shows for a value it keeps in the unit system (its display pattern's, a
// fouling factor times 10000 with two).
int DisplayDecimals(const rating::ValueBoxDefinition& box, float kept, int16_t unitSystem);

// A value typed near `target` (modules' units), as a user types a box within a display step of
// another box or of a limit: in the unit the box shows, up to `steps` display steps of the box
// (DisplayDecimals) either side of the target's shown number, typed with one or two decimals more
// than the box shows (`draws` gives the offset and the decimals).
Typed TypeNear(const rating::ValueBoxDefinition& box, double target, double steps, Draws& draws,
               int16_t unitSystem);

// The text a box shows for a value it keeps: a derived box, or a value the heat balance computed.
std::string ShownText(const rating::ValueBoxDefinition& box, float kept, int16_t unitSystem);

// The text a box shows in `unitSystem` for the value it keeps, as a job's kept values opened under
// that unit system show: none where the box was left empty (`text`, the box's text in the draw).
std::string ReshownText(const rating::ValueBoxDefinition& box, float kept, const std::string& text,
                        int16_t unitSystem);

// A value the window computed and showed in the box, typed back as shown: the box's text and the
// value it keeps from it.
Typed TypeAsShown(const rating::ValueBoxDefinition& box, float computed, int16_t unitSystem);

// A fouling factor (m2 K/W) typed as its box shows it: times 10000 with two decimals.
Typed TypeFouling(const rating::ValueBoxDefinition& box, double factor, int16_t unitSystem);

// The name of a unit system of the program ("SI", "Metric-technical", "US").
std::string UnitSystemName(int16_t unitSystem);

// The boxes' texts of a draw on one line with the unit system they are typed in, for the inputs of
// a text the window showed.
std::string TypedTexts(std::span<const std::string> texts, int16_t unitSystem);

// The fouling advice the windows give with the fouling typed in its box: as the secondary fluid's
// outlet box is left (a hot outlet) and as the fluid is chosen.  Its message is shown (and so among
// the texts shown); the drawn fouling is then typed again.
void AskFoulingAdvice(float brineCode, const std::string& outletText, const std::string& foulingText,
                      int16_t unitSystem);

// Whether the box's entry check refuses its text as the window judges it when the box is left
// (rating::BoxVerdict): a text written from the kept value `kept` on that value, a typed one
// (`kept` empty) as typed; its range message is shown (and so among the texts shown).
bool BoxRefuses(const rating::ValueBoxDefinition& box, const std::string& text, int16_t unitSystem,
                std::optional<float> kept = std::nullopt);

// A box of a shown job as it is left: its number in the window's box order, its description, the
// text it shows and the kept value that text was written from (nothing for a text kept as typed).
struct ShownBox {
    size_t index = 0;
    rating::ValueBoxDefinition definition;
    std::string text;
    std::optional<float> kept;
};

// The value a box keeps in `values`, from which the window writes its text; nothing for a box
// kept as typed.
template <class Values, class Member>
std::optional<float> WrittenFrom(const rating::ValueBox<Values, Member>& box, const Values& values) {
    if (!box.member) return std::nullopt;
    return rating::KeptIn(values, box.member);
}

// Every box of a shown job that shows a text left as a user tabs through the window, touched or
// not: the window's entry check as its leave handler asks it (BoxRefuses), in the unit system
// shown.  Each box that refuses as "box N 'text': the range message".
std::vector<std::string> LeftRefusals(std::span<const ShownBox> boxes, int16_t unitSystem);

}  // namespace sweep
