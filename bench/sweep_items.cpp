#include "sweep_items.h"

#include <cmath>
#include <exception>

#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "frame/warning_texts.h"
#include "rating/result_rows.h"
#include "sweep_typing.h"
#include "sweep_verdicts.h"

namespace sweep {

namespace {

constexpr size_t kValueField = 1;  // an item's fields: code, value, limit, quantity
constexpr size_t kKindField = 3;

// The decimals of a number text: the digits after its decimal mark; none for a text with an
// exponent (-1).
int DecimalsOf(const std::string& text) {
    if (text.find_first_of("Ee") != std::string::npos) return -1;
    const size_t mark = text.find_first_of(".,");
    if (mark == std::string::npos) return 0;
    size_t end = mark + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return static_cast<int>(end - mark - 1);
}

// The number at the start of a shown text ("24.31 ft/s"), with its decimals; false when it is none.
bool ShownNumber(const std::string& text, double& value, int& decimals) {
    const std::string number = text.substr(0, text.find(' '));
    decimals = DecimalsOf(number);
    return decimals >= 0 && frame::ParseLocalNumber(number, value);
}

bool SameAt(double a, double b, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::llround(a * scale) == std::llround(b * scale);
}

// Whether two shown numbers can stand for one value: with as many decimals, they are the same
// number; otherwise each stands for the values within half a unit of its last decimal, and the two
// ranges meet (an item widened to tell its value from its limit, "2.175 psi" for 2.1752 psi,
// beside the list's "2.18").
bool ShownAlike(double a, int aDecimals, double b, int bDecimals) {
    if (aDecimals == bDecimals) return SameAt(a, b, aDecimals);
    const double halfUnits = 0.5 * std::pow(10.0, -aDecimals) + 0.5 * std::pow(10.0, -bDecimals);
    return std::fabs(a - b) <= halfUnits * (1 + 1e-9);
}

// Whether a list value is the one an item writes: the item's number is the value's Single, or the
// value written with the item's decimals, two or more, gives the item's number (a velocity written
// "7.41" for 7.406912 m/s).  A text of fewer decimals restates only the very value it is: the
// modules write such texts for values they hold (a typed subcooling of 6.9 K is no 6.87 K mean
// difference of the list, which one decimal writes alike).
bool Restates(float listed, double written, int decimals) {
    constexpr int kFewestRoundedDecimals = 2;
    return static_cast<float>(written) == listed ||
           (decimals >= kFewestRoundedDecimals && SameAt(listed, written, decimals));
}

}  // namespace

std::vector<std::string> ItemsShownOtherwise(const frame::tResultRecord& record,
                                             const std::vector<rating::ResultColumnDefinition>& columns,
                                             int64_t& compared) {
    std::vector<std::string> otherwise;
    if (record.sModel.empty() || !(record.iStatus == -1 || record.iStatus == 0)) return otherwise;
    for (const std::string& item : frame::SplitText(record.sErrText, '/')) {
        const std::vector<std::string> fields = frame::SplitText(item, '_');
        if (fields.size() <= kKindField) continue;
        double written = 0, kind = 0;
        const int decimals = DecimalsOf(fields[kValueField]);
        if (decimals < 0 || !frame::ParseLocalNumber(fields[kValueField], written) ||
            !frame::ParseLocalNumber(fields[kKindField], kind))
            continue;
        // The one value column of the item's quantity whose value the item writes.
        const rating::ResultColumnDefinition* restated = nullptr;
        int matches = 0;
        for (const rating::ResultColumnDefinition& c : columns) {
            if (c.source != rating::ResultSource::Value || c.unconverted || c.quantity < 0 ||
                c.quantity != static_cast<int16_t>(kind))
                continue;
            const float v = c.value(record);
            if (v <= frame::kUnsetThreshold || !Restates(v, written, decimals)) continue;
            restated = &c;
            ++matches;
        }
        if (matches != 1) continue;
        std::string shownItem;
        try {
            shownItem = frame::FillMessageValues("%V", fields);
        } catch (const std::exception&) {
            continue;  // a field the window cannot read: judged where the texts are shown
        }
        shownItem = shownItem.substr(shownItem.find(']') + 1);
        const std::string cell =
            frame::ShownCellValue(restated->value(record), rating::ListColumnOf(*restated, true));
        double itemNumber = 0, cellNumber = 0;
        int itemDecimals = 0, cellDecimals = 0;
        if (!ShownNumber(shownItem, itemNumber, itemDecimals) || !ShownNumber(cell, cellNumber, cellDecimals))
            continue;
        ++compared;
        if (ShownAlike(itemNumber, itemDecimals, cellNumber, cellDecimals)) continue;
        otherwise.push_back(record.sModel + " " + item + " shows " + shownItem + ", the list " + cell + " (" +
                            restated->title + ")");
    }
    return otherwise;
}

void JudgeItemsAgainstList(const std::vector<frame::tResultRecord>& records,
                           const std::vector<rating::ResultColumnDefinition>& columns, Tally& tally,
                           const std::string& inputs) {
    const int16_t program = frame::g.giUnitSystem;
    for (int16_t unitSystem : UnitSystems()) {
        frame::g.giUnitSystem = unitSystem;
        for (const frame::tResultRecord& r : records)
            for (const std::string& line : ItemsShownOtherwise(r, columns, tally.itemsCompared)) {
                ++tally.itemsOtherwise;
                tally.itemsOtherwiseInputs.push_back(inputs + " in " + UnitSystemName(unitSystem) + ": " +
                                                     line);
            }
    }
    frame::g.giUnitSystem = program;
}

}  // namespace sweep
