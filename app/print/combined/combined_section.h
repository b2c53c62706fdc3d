// One section of the combined sheets' data table: the rating of one record (the kept evaporator
// result, or the heat-pump result) as heading, design point, side headings, eight paired rows of
// the secondary fluid (left) and the refrigerant (right), fouling, the rows that follow it and a
// closing empty row.  The two sheets and their two sections differ only in what the layout
// gives: the slots of the left side, the right-hand cells, the calculated capacity and the rows
// after fouling.  Cells are the shared sheet cells (sheet_rows.h) computed on the section's record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/combined/paired_table.h"
#include "print/sheet_rows.h"

namespace print::combined {

// The routine every message of the combined sheets names.
inline constexpr const char* kRoutine = "GenerateDoc_Evap_HP";

// One side of a paired row: the label of `key`, its value and unit cells, printed only when
// `when` holds (empty: always).
struct PairedSide {
    std::string key;
    SheetCells cells;
    SheetTest when;
};
// A result slot in the user's units and display format of its quantity, beside its unit.
PairedSide SlotSide(const std::string& key, int slot, int16_t quantity, SheetTest when = {});

struct SectionLayout {
    std::string headingKey;
    bool calculatedCapacity = false;  // "Capacity_Cal" and its value before the required capacity
    // Left side: the outlet temperature, the pressure drop and the display format of the flow.
    int outletSlot = 81;
    int shellDropSlot = 97;
    int16_t flowFormatQuantity = 24;
    // Right sides of the eight paired rows (none: a row of three cells).
    std::array<std::optional<PairedSide>, 8> right;
    // Right side of the fouling row.
    std::optional<PairedSide> foulingRight;
    // Rows after the fouling row, right side only, in order.
    std::vector<PairedSide> afterFouling;
};

// The section's rows for the record of `ctx`, appended to `table` (the heading starts the table
// when it is its first row).  A cell whose value fails with a type mismatch prints "-"; any other
// failure raises.
void PrintSection(PairedTable& table, const SheetContext& ctx, const SectionLayout& layout);

// The cells of a side on the record of `ctx`, or nothing when its condition fails.
std::optional<SideCells> SideTexts(const SheetContext& ctx, const PairedSide& side);

}  // namespace print::combined
