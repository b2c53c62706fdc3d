// The one way two numbers shown alike are told apart: both are written again with one more decimal
// at a time until their texts read as two numbers.  The calculation modules write their warning
// items this way in SI, the windows the same values in the user's units.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace basic {

// Two texts and the decimals added to write them.
struct TextsWidened {
    std::array<std::string, 2> texts;
    int extra = 0;       // the decimals added
    bool apart = false;  // whether the texts read apart
};

// The texts write(0) gives, or write(extra) with the fewest extra decimals, from 1 to `most`, that
// no longer read alike; write(most) where none does.  write(extra) gives the two texts,
// alike(texts) whether they read as one number.
template <class Write, class Alike>
TextsWidened WidenedUntilApart(Write write, Alike alike, int most) {
    TextsWidened w{write(0), 0, false};
    while (!(w.apart = !alike(w.texts)) && w.extra < most) w.texts = write(++w.extra);
    return w;
}

// True when two texts read as two different numbers, seen without reading them: two plain
// decimals ("-12.50": an optional "-", an integer part without leading zeros, an optional `point`
// with decimals) of at most `digits` significant digits each that differ but for the zeros ending
// their decimals are two different numbers, a "-0.00" aside.  False where that cannot be seen (the texts
// may still read apart).
bool ReadApartAtSight(std::string_view a, std::string_view b, int digits, char point);

}  // namespace basic
