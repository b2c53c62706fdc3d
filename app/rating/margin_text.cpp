/*
 * Formats a margin, then takes its sign from the rounded text: 0.04 stays "0.0", without a plus.
 */
#include "rating/margin_text.h"

#include "frame/number_format.h"

namespace rating {

std::string MarginText(float margin) {
    std::string text = frame::FormatNumber(margin, "0.0");
    double shown = 0;
    if (frame::ParseLocalNumber(text, shown) && shown > 0) text.insert(text.begin(), '+');
    return text;
}

}  // namespace rating
