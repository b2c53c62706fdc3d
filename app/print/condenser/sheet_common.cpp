/*
 * Builds the row groups and slot lists that the condenser and desuperheater sheets append to their
 * tables. The functions return rows that hold slot numbers and cell functions, and the values are
 * read when a sheet is written with its record. Slot numbers come from the condenser rating's
 * table, so a desuperheater record fits only where both ratings agree.
 */
#include "print/condenser/sheet_common.h"

#include "folquin/cond_rating_slots.h"
#include "frame/quantity_codes.h"
#include "print/model_designation.h"
#include "print/report_blocks.h"
#include "print/sheet_volume_rows.h"

namespace print::cond_sheets {

std::string CondDesignation(const frame::tResultRecord& rec, const std::string& typeLetters) {
    std::string stdMarker = rec.sStdMarker;
    std::string modelSuffix = rec.sModelSuffix;
    return BuildCondModelCode(rec.sModel, rec.sRefrigerant, rec.sBrine, typeLetters, rec.sVersion, stdMarker,
                              modelSuffix, rec.sNC, rec.sConfiguration);
}

// The outlet is a parameter because it is the one slot of this block that differs: the older
// condenser sheet passes 22, the desuperheater 10.
SecondaryFluidSlots DirectTubeSide(int outletTemperature) {
    namespace out = folquin::tCondRatingSlots::out;
    SecondaryFluidSlots tube;
    tube.inletTemperature = out::kBrineInletT;
    tube.outletTemperature = outletTemperature;
    tube.flow = out::kBrineFlow;
    tube.pressureDrop = out::kTubeDp;
    tube.velocity = out::kTubeVelocity;
    tube.fouling = out::kBrineFouling;
    tube.density = out::kBrineRho;
    tube.specificHeat = out::kBrineCp;
    tube.conductivity = out::kBrineLambda;
    tube.viscosity = out::kBrineMu;
    return tube;
}

std::vector<SheetRow> ShellSideHeading() {
    return {Spacer(), Heading("ShellSide"),
            Row("Fluid", TextCells(FieldText(&frame::tResultRecord::sRefrigerant))).Bold()};
}

std::vector<SheetRow> CondenserInletRows() {
    namespace out = folquin::tCondRatingSlots::out;
    return {Row("InVapT", SlotCells(out::kRefInletT, frame::kTemperature)),
            Row("DTsuph", SlotCells(out::kSuperheat, frame::kTemperatureDifference)),
            Row("DewCondT", SlotCells(out::kTdew, frame::kTemperature)),
            Row("DewCondP", SlotCells(out::kRefInletP, frame::kPressure))};
}

std::vector<SheetRow> ModelBuildRows(bool refInOut) {
    std::vector<SheetRow> rows = VolumeRows(true);
    rows.push_back(DimensionsRow());
    rows.push_back(BrineConnectionRow(" - "));
    if (refInOut)
        AppendRows(rows, RefConnectionInOutRows());
    else
        rows.push_back(RefConnectionRow(" - "));
    return rows;
}

SheetRow NewDewTemperatureRow() {
    // Being a compile-time constant, the slot can be used in the lambda below without a capture.
    constexpr int slot = folquin::tCondRatingSlots::out::kFinalTdew;
    const SheetText value = [](const SheetContext& ctx) {
        // The limit itself counts as not found: -300 prints "-", while -299.9 prints as a
        // temperature.
        return SlotAbove(slot, -300)(ctx) ? ResultValueText(ctx.rec, slot, frame::kTemperature)
                                          : std::string("-");
    };
    return Row("DewCondTNew", TextCells(value, UnitText(frame::kTemperature)));
}

}  // namespace print::cond_sheets
