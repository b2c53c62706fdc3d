/*
 * Builds the secondary-fluid block as rows whose cells are functions: the slots are fixed when the
 * list is made, and the values are read once a SheetContext is passed in. FluidText and
 * PropertyText both turn on tOtherFluid.boOK, which puts the user fluid's name and properties in
 * place of the fluid code and the calculated slots. SecondaryFluidRows sets these cells beside
 * plain slot rows.
 */
#include "print/sheet_fluid_rows.h"

#include "basic/rounding.h"
#include "frame/quantity_codes.h"
#include "print/value_texts.h"

namespace print {

namespace {

SheetRow PropertyRow(const std::string& key, int slot, float frame::tOtherFluidData::*userValue,
                     int16_t quantity) {
    return Row(key, TextCells(PropertyText(slot, userValue, quantity), UnitText(quantity)));
}

}  // namespace

SheetText PropertyText(int slot, float frame::tOtherFluidData::*userValue, int16_t quantity) {
    return [=](const SheetContext& ctx) {
        const frame::tOtherFluidData& fluid = ctx.rec.tOtherFluid;
        // The slot is read even when the user's value wins, so it must lie within the results in
        // either case.
        return FormatPropertyValue(fluid.boOK, fluid.*userValue, SlotValue(ctx.rec, slot), quantity);
    };
}

std::string FluidText(const SheetContext& ctx, int codeSlot, int concentrationSlot) {
    const frame::tOtherFluidData& fluid = ctx.rec.tOtherFluid;
    if (fluid.boOK) return fluid.sName;
    // Tested before the conversion so that the unset marker never reaches CInt. The concentration
    // gets no such test and is passed on as stored.
    if (SlotUnset(ctx.rec, codeSlot)) return "-";
    const int16_t code = basic::CInt(SlotValue(ctx.rec, codeSlot));
    return GetFluidDescription(code, SlotValue(ctx.rec, concentrationSlot), fluid, ctx.dict);
}

std::vector<SheetRow> SecondaryFluidRows(const SecondaryFluidSlots& s) {
    std::vector<SheetRow> rows;
    rows.push_back(Heading(s.headingKey));
    // Copied out so that the row's function holds two numbers rather than a copy of the whole slot
    // structure.
    const int code = s.fluidCode, concentration = s.concentration;
    rows.push_back(
        Row("Fluid", TextCells([=](const SheetContext& ctx) { return FluidText(ctx, code, concentration); }))
            .Bold());
    // The inlet slot alone decides on this row, so a sheet that gives it must give the outlet too.
    // Slot 0 counts as given.
    if (s.inletTemperature >= 0)
        rows.push_back(Row(s.temperatureKey, TextCells(SlotPairText(s.inletTemperature, s.outletTemperature,
                                                                    frame::kTemperature, " / "),
                                                       UnitText(frame::kTemperature))));
    if (s.flow >= 0) rows.push_back(Row("FluidFlow", SlotCells(s.flow, frame::kVolumeFlowRate)));
    if (s.pressureDrop >= 0) rows.push_back(Row("FluidDP", SlotCells(s.pressureDrop, frame::kPressureDrop)));
    if (s.velocity >= 0) rows.push_back(Row("VelocityTube", SlotCells(s.velocity, frame::kVelocity)));
    if (s.fouling >= 0) rows.push_back(Row("Fouling", SlotCells(s.fouling, frame::kFoulingFactor)));
    using F = frame::tOtherFluidData;
    if (s.density >= 0)
        rows.push_back(PropertyRow("MeanDensity", s.density, &F::sngDensity, frame::kDensity));
    if (s.specificHeat >= 0)
        rows.push_back(PropertyRow("MeanSpecificHeat", s.specificHeat, &F::sngSpHeat, frame::kSpecificHeat));
    if (s.conductivity >= 0)
        rows.push_back(
            PropertyRow("MeanConductivity", s.conductivity, &F::sngThCond, frame::kThermalConductivity));
    if (s.viscosity >= 0)
        rows.push_back(PropertyRow("MeanViscosity", s.viscosity, &F::sngViscosity, frame::kDynamicViscosity));
    return rows;
}

}  // namespace print
