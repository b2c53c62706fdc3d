#include "combined/combined_section.h"

#include <cmath>

#include "basic/checked.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/value_texts.h"

namespace print::combined {

namespace {

float Slot(const frame::tResultRecord& rec, int slot) {
    return basic::At(rec.sngResults, slot);
}

bool Unset(float value) {
    return value <= frame::kUnsetThreshold;
}

// A value converted as `quantity` and written in the display format of `formatQuantity`.
std::string ValueText(float value, int16_t quantity, int16_t formatQuantity) {
    if (Unset(value)) return "-";
    const int16_t system = frame::g.giUnitSystem;
    return frame::FormatNumber(frame::UnitCoversion(value, -1, system, quantity),
                               frame::g.gtUnitStrings.at(system, formatQuantity).sFormat);
}

// A temperature slot with one decimal, whatever the unit's display format.
std::string FixedTemperature(const frame::tResultRecord& rec, int slot) {
    const float value = Slot(rec, slot);
    if (Unset(value)) return "-";
    return frame::FormatNumber(frame::UnitCoversion(value, -1, frame::g.giUnitSystem, 1), "0.0");
}

std::string Cell(const std::function<std::string()>& compute) {
    return CellValue(kRoutine, compute);
}

SideCells Side(const frame::TranslationDictionary& dict, const char* key, std::string value,
               int16_t quantity) {
    return {DictText(dict, key), std::move(value), UnitLabel(quantity)};
}

// A mean property of the secondary fluid: the user's value for a user-defined fluid.
SideCells PropertySide(const frame::TranslationDictionary& dict, const frame::tResultRecord& rec,
                       const char* key, float userValue, int slot, int16_t quantity) {
    return Side(dict, key, Cell([&] {
                    return FormatPropertyValue(rec.tOtherFluid.boOK, userValue, Slot(rec, slot), quantity);
                }),
                quantity);
}

}  // namespace

std::string RequiredCapacityText(const frame::tResultRecord& rec) {
    const float capacity = Slot(rec, 62);
    const float margin = Slot(rec, 63);
    if (Unset(capacity) || Unset(margin)) return "-";
    const float divisor = margin / 100.0f + 1.0f;
    return ValueText(basic::Div(capacity, divisor), 41, 41);
}

std::optional<SideCells> SlotSide(const frame::TranslationDictionary& dict, const frame::tResultRecord& rec,
                                  const SlotCell& cell) {
    if (cell.shownAbove && !(Slot(rec, cell.slot) > *cell.shownAbove)) return std::nullopt;
    return Side(dict, cell.key, Cell([&] {
                    float value = Slot(rec, cell.slot);
                    if (cell.addedSlot >= 0) {
                        const float added = Slot(rec, cell.addedSlot);
                        if (Unset(value) || Unset(added)) return std::string("-");
                        value = basic::ToSingle(static_cast<double>(value) + added);
                    }
                    return ValueText(value, cell.quantity, cell.quantity);
                }),
                cell.quantity);
}

ExtraRow SlotRow(const frame::TranslationDictionary& dict, const SlotCell& cell) {
    return [&dict, cell](const frame::tResultRecord& rec) { return SlotSide(dict, rec, cell); };
}

void PrintSection(PairedTable& table, const frame::TranslationDictionary& dict,
                  const frame::tResultRecord& rec, const SectionLayout& layout) {
    const auto d = [&](const char* key) { return DictText(dict, key); };
    const auto slotSide = [&](const SlotCell& cell) { return SlotSide(dict, rec, cell); };
    const auto right = [&](const std::optional<SlotCell>& cell) {
        return cell ? slotSide(*cell) : std::nullopt;
    };

    table.heading(d(layout.headingKey));

    const SideCells required =
        Side(dict, "Capacity_Req", Cell([&] { return RequiredCapacityText(rec); }), 41);
    if (layout.calculatedCapacity)
        table.paired(*slotSide({"Capacity_Cal", 62, 41}), required);
    else
        table.paired(required, std::nullopt);
    table.boldColumns(1, 3, true);

    const std::string temperatures =
        Cell([&] { return FixedTemperature(rec, 6) + " / " + FixedTemperature(rec, 81); });
    table.paired({d("Margin"), rec.sMargin, UnitLabel(25)},
                 SideCells{d("Temperature_Req"), temperatures, UnitLabel(1)});
    table.boldColumns(1, 3, true);

    table.add(MakeTableRow(d("Configuration"), rec.sConfiguration));
    table.boldColumns(1, 3, false);

    table.add(MakeTableRow(d("ShellSide"), "", "", d("TubeSide"), "", ""));
    table.boldRow(true);

    const SideCells flow = Side(
        dict, "FluidFlow", Cell([&] { return ValueText(Slot(rec, 5), 40, layout.flowFormatQuantity); }), 40);
    const frame::tOtherFluidData& user = rec.tOtherFluid;
    const SideCells left[8] = {
        *slotSide({"InletTemp", 6, 1}),
        *slotSide({"OutletTemp", layout.outletSlot, 1}),
        flow,
        *slotSide({"FluidDP", layout.shellDropSlot, 30}),
        PropertySide(dict, rec, "MeanDensity", user.sngDensity, 68, 2),
        PropertySide(dict, rec, "MeanSpecificHeat", user.sngSpHeat, 66, 3),
        PropertySide(dict, rec, "MeanConductivity", user.sngThCond, 67, 4),
        PropertySide(dict, rec, "MeanViscosity", user.sngViscosity, 69, 5),
    };
    for (size_t i = 0; i < 8; ++i) table.paired(left[i], right(layout.right[i]));

    table.paired(*slotSide({"Fouling", 12, 22}), right(layout.foulingRight));
    for (const ExtraRow& extra : layout.afterFouling)
        if (const std::optional<SideCells> cells = extra(rec)) table.rightOnly(*cells);
    table.empty();
}

}  // namespace print::combined
