/*
 * Supplies the cells and rows for flow limits, volumes, dimensions and connections. The cell
 * functions come first and the row functions wrap them with a label and, for measured values, a
 * unit, so tables of another shape can use the cells alone. Fields are named by member pointers
 * and read from the context's record when the cell is computed. Values held in thousandths all
 * pass through ThousandthsValueText, which keeps the unset test and the division in one place.
 */
#include "print/sheet_volume_rows.h"

#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "print/report_blocks.h"

namespace print {

SheetText FlowLimitText(int slot) {
    return SlotPatternText(slot, frame::kVolumeFlowRate, "0.0");
}

namespace {

// A value held in thousandths, converted and formatted; an unset value is "-".  The unset test
// comes before the division: the marker divided by 1000 would pass it.
std::string ThousandthsValueText(float thousandths, int16_t quantity) {
    if (thousandths <= frame::kUnsetThreshold) return "-";
    // A field of 2500 enters the conversion as 2.5.
    return ConvertedValueText(thousandths / 1000.0f, quantity);
}

}  // namespace

SheetText ThousandthsText(float frame::tResultRecord::*field, int16_t quantity) {
    return [=](const SheetContext& ctx) { return ThousandthsValueText(ctx.rec.*field, quantity); };
}

SheetText DimensionsText(const std::string& separator) {
    return [separator](const SheetContext& ctx) {
        // Only the length is held in thousandths: sngLength 3000 is converted as 3, while sngDEXT
        // goes in undivided. Dividing both, or neither, would put the two sides of the separator
        // on different scales.
        return ConvertedValueText(ctx.rec.sngDEXT, frame::kLength) + separator +
               ThousandthsValueText(ctx.rec.sngLength, frame::kLength);
    };
}

SheetText ConnectionText(std::string frame::tConnections::*in, const std::string& separator,
                         std::string frame::tConnections::*out) {
    // The texts are not tested, so the separator is printed even when one or both are empty.
    return [=](const SheetContext& ctx) { return ctx.rec.tConn.*in + separator + ctx.rec.tConn.*out; };
}

SheetText ConnectionText(std::string frame::tConnections::*field) {
    return [field](const SheetContext& ctx) { return ctx.rec.tConn.*field; };
}

SheetRow FlowLimitRow(const std::string& labelKey, int slot) {
    return Row(labelKey, TextCells(FlowLimitText(slot), UnitText(frame::kVolumeFlowRate)));
}

std::vector<SheetRow> VolumeRows(bool withReserve) {
    using R = frame::tResultRecord;
    // Value and unit must name the same quantity, or the number would stand beside the wrong unit.
    // Refrigerant and brine have separate volume quantities, so their rows may show different
    // units.
    std::vector<SheetRow> rows{
        Row("RefVolume", TextCells(ThousandthsText(&R::sngVolumeR, frame::kRefrigerantVolume),
                                   UnitText(frame::kRefrigerantVolume))),
        Row("BrineVolume", TextCells(ThousandthsText(&R::sngVolumeB, frame::kSecondaryVolume),
                                     UnitText(frame::kSecondaryVolume)))};
    if (withReserve)
        rows.push_back(
            Row("RefReserve", TextCells(ThousandthsText(&R::sngReserveR, frame::kRefrigerantVolume),
                                        UnitText(frame::kRefrigerantVolume))));
    return rows;
}

SheetRow DimensionsRow(const std::string& separator) {
    return Row("Dimensions", TextCells(DimensionsText(separator), UnitText(frame::kLength)));
}

SheetRow ConnectionRow(const std::string& labelKey, std::string frame::tConnections::*in,
                       const std::string& separator, std::string frame::tConnections::*out) {
    // No unit function is given, which leaves the unit cell out.
    return Row(labelKey, TextCells(ConnectionText(in, separator, out)));
}

SheetRow BrineConnectionRow(const std::string& separator) {
    using C = frame::tConnections;
    return ConnectionRow("BrineConn", &C::sBrineInText, separator, &C::sBrineOutText);
}

SheetRow RefConnectionRow(const std::string& separator) {
    using C = frame::tConnections;
    return ConnectionRow("RefConn", &C::sRefInText, separator, &C::sRefOutText);
}

std::vector<SheetRow> RefConnectionInOutRows() {
    using C = frame::tConnections;
    return {Row("RefConnIn", TextCells(ConnectionText(&C::sRefInText))),
            Row("RefConnOut", TextCells(ConnectionText(&C::sRefOutText)))};
}

}  // namespace print
