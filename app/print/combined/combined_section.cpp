/*
 * Prints one section of a paired table, shell side on the left and tube side on the right, from a
 * layout that names the slots and the right-hand cells. A side is first only a description: a
 * dictionary key, functions for its value and unit, and perhaps a test. SideTexts runs these
 * against the sheet context, and PrintSection hands the resulting texts to the table row by row,
 * so the order of its calls is the order on the sheet.
 */
#include "print/combined/combined_section.h"

#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"

namespace print::combined {

namespace {

// The secondary-fluid flow converted as a flow (40) in the display format of `formatQuantity`.
SheetText FlowText(int16_t formatQuantity) {
    // The unit system is read when the cell is printed, not when the side is described; only the
    // quantity is captured, by value, as the function outlives this call.
    return [formatQuantity](const SheetContext& ctx) {
        const std::string& format = frame::g.gtUnitStrings.at(frame::g.giUnitSystem, formatQuantity).sFormat;
        return ConvertedValueText(SlotValue(ctx.rec, 5), frame::kVolumeFlowRate, format);
    };
}

// The required inlet and outlet temperatures, each with one decimal whatever the display format.
SheetText RequiredTemperaturesText() {
    return [](const SheetContext& ctx) {
        return SlotPatternText(6, frame::kTemperature, "0.0")(ctx) + " / " +
               SlotPatternText(81, frame::kTemperature, "0.0")(ctx);
    };
}

PairedSide PropertySide(const std::string& key, int slot, float frame::tOtherFluidData::*userValue,
                        int16_t quantity) {
    return {key, TextCells(PropertyText(slot, userValue, quantity), UnitText(quantity)), {}};
}

}  // namespace

PairedSide SlotSide(const std::string& key, int slot, int16_t quantity, SheetTest when) {
    return {key, SlotCells(slot, quantity), std::move(when)};
}

// A failed test gives nullopt, so the caller can leave the side out; a side without a test is
// present, and a cell without a function becomes an empty text.
std::optional<SideCells> SideTexts(const SheetContext& ctx, const PairedSide& side) {
    if (side.when && !side.when(ctx)) return std::nullopt;
    const auto cell = [&](const SheetText& text) {
        return text ? CellValue(ctx.routine, [&] { return text(ctx); }) : std::string();
    };
    return SideCells{DictText(ctx.dict, side.key), cell(side.cells.value), cell(side.cells.unit)};
}

void PrintSection(PairedTable& table, const SheetContext& ctx, const SectionLayout& layout) {
    const auto side = [&](const PairedSide& s) { return SideTexts(ctx, s); };
    // A right side the layout leaves out and one whose test fails both end as nullopt.
    const auto right = [&](const std::optional<PairedSide>& s) { return s ? side(*s) : std::nullopt; };
    using F = frame::tOtherFluidData;
    using R = frame::tResultRecord;

    table.heading(DictText(ctx.dict, layout.headingKey));

    const PairedSide required{
        "Capacity_Req", TextCells(RequiredCapacityText(62, 63), UnitText(frame::kCapacity)), {}};
    // Without a calculated capacity the required one moves to the left and the right stays empty.
    if (layout.calculatedCapacity)
        table.paired(*side(SlotSide("Capacity_Cal", 62, frame::kCapacity)), side(required));
    else
        table.paired(*side(required), std::nullopt);
    table.boldColumns(1, 3, true);

    table.paired(
        *side({"Margin", TextCells(FieldText(&R::sMargin), UnitText(frame::kPercentage)), {}}),
        side({"Temperature_Req", TextCells(RequiredTemperaturesText(), UnitText(frame::kTemperature)), {}}));
    table.boldColumns(1, 3, true);

    table.add(MakeTableRow(DictText(ctx.dict, "Configuration"), ctx.rec.sConfiguration));
    table.boldColumns(1, 3, false);

    table.add(MakeTableRow(DictText(ctx.dict, "ShellSide"), "", "", DictText(ctx.dict, "TubeSide"), "", ""));
    table.boldRow(true);

    // The order is tied to layout.right: index 4, for example, puts its right side beside the mean
    // density.
    const PairedSide left[8] = {
        SlotSide("InletTemp", 6, frame::kTemperature),
        SlotSide("OutletTemp", layout.outletSlot, frame::kTemperature),
        {"FluidFlow", TextCells(FlowText(layout.flowFormatQuantity), UnitText(frame::kVolumeFlowRate)), {}},
        SlotSide("FluidDP", layout.shellDropSlot, frame::kPressureDrop),
        PropertySide("MeanDensity", 68, &F::sngDensity, frame::kDensity),
        PropertySide("MeanSpecificHeat", 66, &F::sngSpHeat, frame::kSpecificHeat),
        PropertySide("MeanConductivity", 67, &F::sngThCond, frame::kThermalConductivity),
        PropertySide("MeanViscosity", 69, &F::sngViscosity, frame::kDynamicViscosity),
    };
    // Left sides are dereferenced unchecked, so none may carry a test that can fail; right sides
    // may.
    for (size_t i = 0; i < 8; ++i) table.paired(*side(left[i]), right(layout.right[i]));

    table.paired(*side(SlotSide("Fouling", 12, frame::kFoulingFactor)), right(layout.foulingRight));
    // An extra whose test fails adds no row at all.
    for (const PairedSide& extra : layout.afterFouling)
        if (const std::optional<SideCells> cells = side(extra)) table.rightOnly(*cells);
    table.empty();
}

}  // namespace print::combined
