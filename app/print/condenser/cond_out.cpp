// The older condenser data sheet (application code 1, which no window sets: reached by a record
// that carries that code).
#include "folquin/cond_rating_slots.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "print/condenser/condenser_sheets.h"
#include "print/condenser/sheet_common.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_generator.h"
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"
#include "print/value_texts.h"

namespace print::cond_sheets {

namespace {

namespace in = folquin::tCondRatingSlots::in;
namespace out = folquin::tCondRatingSlots::out;
using R = frame::tResultRecord;

// The rating repeats its geometry inputs in a block of result slots, in input order, so the
// distance from kRefPasses gives the place inside that block. The tube-pass count comes out at
// slot 153, where the PDF test looks for it.
constexpr int kTubePassesEcho = out::kGeometryEcho + in::kTubePasses - in::kRefPasses;

}  // namespace

// Builds the table without a record: the cells hold functions that take the record from the
// context when the sheet is written. The values come from the first-pass slots, such as mass flow
// 49 and shell pressure drop 57, where the sheet for code 8 reads 115 and 123.
std::vector<SheetRow> CondOutRows() {
    const SheetText model = [](const SheetContext& ctx) {
        return WithAsmeApproval(GetQuantityText(ctx.rec.sModel, 1), ctx.rec);
    };
    const SheetText passes = [](const SheetContext& ctx) {
        return GetPassesText(ctx.rec.sConfiguration, ctx.dict);
    };
    std::vector<SheetRow> rows{
        Row("Series", TextCells(FieldText(&R::sSeries))),
        Row("Model", TextCells(model)).Bold(),
        Row("Configuration", TextCells(passes)).Bold(),
        Row("NPshell", TextCells(SlotCountText(kTubePassesEcho))),
        Row("TubeMaterial", TextCells(FieldText(&R::sTubeMaterial))).Bold(),
        Spacer(),
        RequiredCapacityRow(out::kCalculatedCapacity, out::kCapacityDeviation),
        Row("Temperature_Req",
            TextCells(SlotPairText(out::kBrineInletT, out::kRequiredBrineOutletT, frame::kTemperature, " / "),
                      UnitText(frame::kTemperature))),
        Row("Capacity_Cal", SlotCells(out::kCalculatedCapacity, frame::kCapacity)).Bold(),
        Row("Margin", TextCells(FieldText(&R::sMargin), FixedText("%"))).Bold(),
    };
    AppendRows(rows, ApprovalRows());
    AppendRows(rows, {Row("Surface", SlotCells(out::kArea, frame::kSurface)), Spacer()});
    // The fluid block shows the outlet temperature in slot 22, while Temperature_Req above pairs
    // the same inlet with the required outlet in slot 88, so the two rows can print different
    // outlets.
    AppendRows(rows, SecondaryFluidRows(DirectTubeSide(out::kBrineOutletT)));
    AppendRows(rows, ShellSideHeading());
    AppendRows(rows, CondenserInletRows());
    AppendRows(rows, {
                         Row("BubT", SlotCells(out::kTbub, frame::kTemperature)),
                         Row("DTsubc", SlotCells(out::kSubcooling, frame::kTemperatureDifference)),
                         Row("FluidFlow", SlotCells(out::kMassFlow, frame::kMassFlowRate)),
                         Row("FluidDP", SlotCells(out::kShellDp, frame::kQuantity36)),
                         NewDewTemperatureRow(),
                         Spacer(),
                     });
    AppendRows(rows, ModelBuildRows(false));
    return rows;
}

// The braces fill the sheet's description by position, so its values must stay in this order. The
// rows are rebuilt on each call and the customer warnings are taken from the program state at that
// moment.
bool GenerateDoc_CondOut(const ReportCall& call) {
    return GenerateRowSheet(call, {kCondRoutine, "CondOut", "<+1.5cm|<+7 cm|<+5 cm|<+3 cm", CondOutRows(),
                                   VersionNoteWalk::Any, frame::g.gsCondCustomerWarnings, false});
}

}  // namespace print::cond_sheets
