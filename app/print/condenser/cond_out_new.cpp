// The condenser data sheet of the condenser window (application code 8).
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

namespace print::cond_sheets {

namespace {

namespace in = folquin::tCondRatingSlots::in;
namespace out = folquin::tCondRatingSlots::out;
using R = frame::tResultRecord;

// The result slot that echoes a geometry input (35 to 45).
constexpr int GeometryEcho(int inputSlot) {
    // Works as an offset from the first echoed input: kTubePasses gives slot 153. An input number
    // below kRefPasses would fall in front of the echo block and print an unrelated result.
    return out::kGeometryEcho + inputSlot - in::kRefPasses;
}

}  // namespace

// Rows appear in the order they are appended. Those marked InternalDetails stay in the list with
// their condition, so whether they print is settled when the sheet is written and not here.
std::vector<SheetRow> CondOutNEWRows() {
    // The type letters come from the record itself, where the desuperheater sheet passes a fixed
    // letter. The approval mark is added to the finished designation.
    const SheetText model = [](const SheetContext& ctx) {
        return WithAsmeApproval(CondDesignation(ctx.rec, ctx.rec.sDesignLetter), ctx.rec);
    };
    std::vector<SheetRow> rows{
        Row("Series", TextCells(FieldText(&R::sSeries))),
        Row("Model", TextCells(model)).Bold(),
        Row("NPshell", TextCells(SlotCountText(GeometryEcho(in::kTubePasses)))),
        Row("TubeMaterial", TextCells(FieldText(&R::sTubeMaterial))).Bold(),
        Row("NTubes", TextCells(SlotCountText(GeometryEcho(in::kTubeCount)))).When(InternalDetails),
        Row("LTubes", SlotCells(GeometryEcho(in::kTubeLength), frame::kLength)).When(InternalDetails),
        Spacer(),
        RequiredCapacityRow(out::kCalculatedCapacity, out::kCapacityDeviation),
        Row("Temperature_Req",
            TextCells(SlotPairText(out::kBrineInletT, out::kRequiredBrineOutletT, frame::kTemperature, " / "),
                      UnitText(frame::kTemperature))),
        Row("Margin", TextCells(FieldText(&R::sMargin), FixedText("%"))).Bold(),
    };
    AppendRows(rows, ApprovalRows());
    // out::Final turns a first-pass slot into its counterpart of the final pass, 66 slots further
    // on: mass flow 49 becomes 115 and tube pressure drop 40 becomes 106.
    AppendRows(rows, {
                         Row("Kglobal", SlotCells(out::Final(out::kMeanU), frame::kHeatTransferCoefficient))
                             .When(InternalDetails),
                         Row("DTML", SlotCells(out::Final(out::kMeanDT), frame::kTemperatureDifference))
                             .When(InternalDetails),
                         Row("Surface", SlotCells(out::kArea, frame::kSurface)),
                         Spacer(),
                     });
    // DirectTubeSide would supply first-pass values, so the slots are set one by one. Flow, inlet
    // temperature and fouling stay at 5, 6 and 190; pressure drop, velocity and the mean
    // properties come from 106, 94 and 137 to 140.
    SecondaryFluidSlots tube;
    tube.inletTemperature = out::kBrineInletT;
    // The required outlet, slot 88, is shown here, not the first-pass outlet in slot 22 that the
    // older sheet uses.
    tube.outletTemperature = out::kRequiredBrineOutletT;
    tube.flow = out::kBrineFlow;
    tube.pressureDrop = out::Final(out::kTubeDp);
    tube.velocity = out::kVelocityCheck;
    tube.fouling = out::kBrineFouling;
    tube.density = out::Final(out::kBrineRho);
    tube.specificHeat = out::Final(out::kBrineCp);
    tube.conductivity = out::Final(out::kBrineLambda);
    tube.viscosity = out::Final(out::kBrineMu);
    AppendRows(rows, SecondaryFluidRows(tube));
    AppendRows(rows, ShellSideHeading());
    AppendRows(rows, CondenserInletRows());
    AppendRows(rows,
               {
                   Row("DTsubc", SlotCells(out::kSubcooling, frame::kTemperatureDifference)),
                   Row("FluidFlow", SlotCells(out::Final(out::kMassFlow), frame::kMassFlowRate)),
                   Row("FluidDP", SlotCells(out::Final(out::kShellDp), frame::kQuantity36)),
                   Row("Fouling", SlotCells(out::kRefFouling, frame::kFoulingFactor)).When(InternalDetails),
                   NewDewTemperatureRow(),
                   Spacer(),
                   FlowLimitRow("BrineMaxFlowRate", out::kMaxBrineFlow),
                   FlowLimitRow("BrineMinFlowRate", out::kFlowAtMinVelocity),
                   Spacer(),
               });
    // Passing true gives the refrigerant inlet and outlet connections a row apiece instead of one
    // joined row.
    AppendRows(rows, ModelBuildRows(true));
    return rows;
}

// The routine name is the one the older condenser sheet also passes, so a message that carries it
// does not tell which of the two sheets was running.
bool GenerateDoc_CondOutNEW(const ReportCall& call) {
    return GenerateRowSheet(call,
                            {kCondRoutine, "CondOut", "<+1.5cm|<+6.5 cm|<+5.5 cm|<+3 cm", CondOutNEWRows(),
                             VersionNoteWalk::FirstW0045, frame::g.gsCondCustomerWarnings, true});
}

}  // namespace print::cond_sheets
