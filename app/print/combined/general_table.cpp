/*
 * Writes the exchanger's description as one table, each row given as a label key with functions
 * that compute its cells on the context's record. The model text is the exception: it works on the
 * modifiable record passed beside the context.
 */
#include "print/combined/general_table.h"

#include "frame/quantity_codes.h"
#include "print/combined/combined_section.h"
#include "print/evaporator_rows.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_volume_rows.h"

namespace print::combined {

void PrintGeneralTable(ReportDocument& doc, const SheetContext& ctx, frame::tResultRecord& rec, bool legacy) {
    using R = frame::tResultRecord;
    // Captured by reference, so what the designation writes lands in the caller's record and not
    // in a copy.
    const SheetText model = [&rec, legacy](const SheetContext&) {
        return legacy ? LegacyEvapDesignation(kRoutine, rec) : EvapModelDesignation(kRoutine, rec, "");
    };
    // One function serves both the cell and the row's condition, so an empty text drops the whole
    // row: -15.25 prints, -300 gives no row.
    const SheetText freezing = [](const SheetContext& c) { return FreezingPointText(c.rec, 70); };
    SheetTable table(doc, ctx, "<+1.5cm|<+7.17 cm|<+4.75 cm|<+4.25 cm");
    table.start();
    table.add({Row("Series", TextCells(FieldText(&R::sSeries))), Row("Model", TextCells(model)).Bold(),
               Row("NCircuit", TextCells(FieldText(&R::sNC))),
               Row("TubeMaterial", TextCells(FieldText(&R::sTubeMaterial))).Bold()});
    table.add(ApprovalRows());
    table.add({
        Row("ShellSideFluid", TextCells([](const SheetContext& c) { return FluidText(c, 1, 2); })).Bold(),
        Row("FreezingPoint", TextCells(freezing, UnitText(frame::kTemperature)))
            .When([freezing](const SheetContext& c) { return !freezing(c).empty(); }),
        Row("TubeSideFluid", TextCells(FieldText(&R::sRefrigerant))).Bold(),
        Row("Surface", TextCells([](const SheetContext& c) { return OuterSurfaceText(c.rec, 7); },
                                 UnitText(frame::kSurface))),
        DimensionsRow(" x "),
    });
    if (legacy) table.add(JoinedLabelRow({"NTubes", "LTubes"}, TubesCells()).When(InternalDetails));
    table.end();
}

}  // namespace print::combined
