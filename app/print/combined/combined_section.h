// One section of the combined sheets' data table: the rating of one record (the kept evaporator
// result, or the heat-pump result) as heading, design point, side headings, eight paired rows of
// the secondary fluid (left) and the refrigerant (right), fouling, the rows that follow it and a
// closing empty row.  The two sheets and their two sections differ only in what the layout
// gives: the slots of the left side, the right-hand cells, the calculated capacity and the rows
// after fouling.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combined/paired_table.h"
#include "frame/types.h"
#include "frame/warning_texts.h"

namespace print::combined {

// The routine every message of the combined sheets names.
inline constexpr const char* kRoutine = "GenerateDoc_Evap_HP";

// A result slot on one side of a row: the label of `key`, the slot in the user's units of
// `quantity` with its display format, the unit of the quantity.
struct SlotCell {
    SlotCell(const char* key, int slot, int16_t quantity, int addedSlot = -1,
             std::optional<float> shownAbove = std::nullopt)
        : key(key), slot(slot), quantity(quantity), addedSlot(addedSlot), shownAbove(shownAbove) {}
    const char* key;
    int slot;
    int16_t quantity;
    int addedSlot;                    // added to the slot in single precision before conversion
    std::optional<float> shownAbove;  // the cell is there only when the slot is above this value
};

// The right half of a row whose left half is empty, or nothing for no row.
using ExtraRow = std::function<std::optional<SideCells>(const frame::tResultRecord&)>;

struct SectionLayout {
    const char* headingKey = "";
    bool calculatedCapacity = false;  // "Capacity_Cal" and its value before the required capacity
    // Left side: the outlet temperature, the pressure drop and the display format of the flow.
    int outletSlot = 81;
    int shellDropSlot = 97;
    int16_t flowFormatQuantity = 24;
    // Right sides of the eight paired rows (none: a row of three cells).
    std::array<std::optional<SlotCell>, 8> right;
    // Right side of the fouling row.
    std::optional<SlotCell> foulingRight;
    // Rows after the fouling row, in order.
    std::vector<ExtraRow> afterFouling;
};

// The section's rows, appended to `table` (the heading starts the table when it is its first
// row).  A cell whose value fails with a type mismatch prints "-"; any other failure raises.
void PrintSection(PairedTable& table, const frame::TranslationDictionary& dict,
                  const frame::tResultRecord& rec, const SectionLayout& layout);

// The cells of a slot (empty when its shownAbove test fails).
std::optional<SideCells> SlotSide(const frame::TranslationDictionary& dict, const frame::tResultRecord& rec,
                                  const SlotCell& cell);
// A right-only row of a slot cell.
ExtraRow SlotRow(const frame::TranslationDictionary& dict, const SlotCell& cell);

// Slot 62 / (slot 63 / 100 + 1) in single precision: the capacity the margin was computed for.
std::string RequiredCapacityText(const frame::tResultRecord& rec);

}  // namespace print::combined
