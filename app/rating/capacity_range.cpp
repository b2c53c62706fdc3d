/*
 * Converts stored capacity ranges into display texts and refills a combo box with them. Each
 * stored text is cut into two bounds, which are converted separately and joined again with the
 * target unit's label. The combo routine builds the texts first, measures the list in every unit
 * system, then fills it for good and restores the selection by position.
 */
#include "rating/capacity_range.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "basic/run_error.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "rating/value_boxes.h"

namespace rating {

namespace {

float Bound(const std::string& text) {
    return static_cast<float>(frame::LocalNumber(text));
}

// The label decides before the column's general pattern does, which serves for units that none of
// the three tests finds.
std::string RangePattern(const std::string& label, int16_t column) {
    if (label.find("kW") != std::string::npos) return "0";
    if (label.find("kBtu/h") != std::string::npos) return "0";
    if (label.find("ton") != std::string::npos) return "0.0";
    return DisplayPattern(frame::kCapacity, column);
}

}  // namespace

std::vector<std::string> CapacityRangeItems(const std::vector<std::string>& storedRanges, int16_t fromColumn,
                                            int16_t toColumn, int16_t& unitError) {
    const std::string label = UnitLabel(frame::kCapacity, toColumn);
    const std::string pattern = RangePattern(label, toColumn);
    std::vector<std::string> items;
    for (const std::string& stored : storedRanges) {
        // "50000-100000 W" is cut at the blank to "50000-100000"; the dash at position 5 then
        // gives "50000" and "100000". A text without a blank is taken whole.
        const std::string range = stored.substr(0, stored.find(' '));
        const size_t dash = range.find('-');
        if (dash == std::string::npos) basic::raise(basic::err::TypeMismatch);
        const std::string upperText = range.substr(dash + 1);
        const float lower = frame::UnitCoversion(Bound(range.substr(0, dash)), fromColumn, toColumn,
                                                 frame::kCapacity, unitError);
        // Anything from a second dash onward is dropped from the upper bound.
        const float upper = frame::UnitCoversion(Bound(upperText.substr(0, upperText.find('-'))), fromColumn,
                                                 toColumn, frame::kCapacity, unitError);
        items.push_back(frame::FormatNumber(lower, pattern) + "-" + frame::FormatNumber(upper, pattern) +
                        " " + label);
    }
    return items;
}

void FillCapacityRangeCombo(QComboBox* combo, const std::vector<std::string>& storedRanges,
                            int16_t fromColumn, int16_t toColumn, int16_t& unitError) {
    // Built before the combo is touched, so a malformed range raises its error with the old list
    // still in place.
    const std::vector<std::string> items = CapacityRangeItems(storedRanges, fromColumn, toColumn, unitError);
    // Clearing and refilling would otherwise signal index changes to the window.
    QSignalBlocker block(combo);
    // Read before clear(), which resets the index to -1.
    const int index = combo->currentIndex();
    combo->clear();
    // The list is as wide as its ranges in the widest unit system from the start, so that a change
    // of units does not widen it and the window around it.
    for (const frame::tUnitSystem& system : frame::g.gtUnitSystems) {
        // Errors from these trial conversions stay out of the caller's unitError.
        int16_t ignored = 0;
        for (const std::string& item : CapacityRangeItems(storedRanges, fromColumn, system.iCode, ignored))
            combo->addItem(QString::fromStdString(item));
    }
    combo->setMinimumWidth(std::max(combo->minimumWidth(), combo->sizeHint().width()));
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    // A shorter list that no longer reaches the old index ends with nothing selected.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

}  // namespace rating
