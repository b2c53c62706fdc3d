// The desuperheater data sheet (application code 4).
#include "folquin/desup_rating_slots.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "print/condenser/condenser_sheets.h"
#include "print/condenser/sheet_common.h"
#include "print/report_blocks.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"

namespace print::cond_sheets {

namespace {

namespace in = folquin::tDesupRatingSlots::in;
namespace out = folquin::tDesupRatingSlots::out;
using R = frame::tResultRecord;

// The echo of the tube-pass count (input 36).
constexpr int kTubePassesEcho = out::kGeometryEcho + in::kTubePasses - in::kRefPasses;

// A desuperheater's designation carries the type letter "R".
constexpr const char* kDesupTypeLetters = "R";

}  // namespace

std::vector<SheetRow> DesupOutRows() {
    const SheetText model = [](const SheetContext& ctx) {
        return CondDesignation(ctx.rec, kDesupTypeLetters);
    };
    std::vector<SheetRow> rows{
        Row("Series", TextCells(FieldText(&R::sSeries))),
        Row("Model", TextCells(model)).Bold(),
        Row("NPshell", TextCells(SlotCountText(kTubePassesEcho))),
        Row("TubeMaterial", TextCells(FieldText(&R::sTubeMaterial))).Bold(),
        Spacer(),
        Row("Capacity_Req", SlotCells(out::kCapacity, frame::kCapacity)),
        Row("Margin", TextCells(FieldText(&R::sMargin), FixedText("%"))).Bold(),
    };
    AppendRows(rows, ApprovalRows());
    AppendRows(rows, {Row("Surface", SlotCells(out::kArea, frame::kSurface)), Spacer()});
    SecondaryFluidSlots tube;
    tube.temperatureKey = "Temperature2_Req";
    tube.inletTemperature = out::kBrineInletT;
    tube.outletTemperature = out::kBrineOutletT;
    tube.flow = out::kBrineFlow;
    tube.pressureDrop = out::kTubeDpTotal;
    tube.velocity = out::kTubeVelocity;
    tube.fouling = out::kBrineFouling;
    tube.density = out::kBrineRho;
    tube.specificHeat = out::kBrineCp;
    tube.conductivity = out::kBrineLambda;
    tube.viscosity = out::kBrineMu;
    AppendRows(rows, SecondaryFluidRows(tube));
    AppendRows(rows, {
                         Spacer(),
                         Heading("ShellSide"),
                         Row("Fluid", TextCells(FieldText(&R::sRefrigerant))).Bold(),
                         Row("Temperature2_Req", TextCells(SlotPairText(out::kRefInletT, out::kRefOutletT,
                                                                        frame::kTemperature, " / "),
                                                           UnitText(frame::kTemperature))),
                         Row("InletPressure", SlotCells(out::kRefInletP, frame::kPressure)),
                         Row("DewCondT", SlotCells(out::kTdew, frame::kTemperature)),
                         Row("FluidFlow", SlotCells(out::kRefMassFlow, frame::kMassFlowRate)),
                         Row("FluidDP", SlotCells(out::kShellDpTotal, frame::kPressureDrop)),
                         Row("VelNozzleIn", SlotCells(out::kRefInletNozzleVelocity, frame::kVelocity)),
                         Row("VelNozzleOut", SlotCells(out::kRefOutletNozzleVelocity, frame::kVelocity)),
                         Spacer(),
                     });
    AppendRows(rows, VolumeRows(true));
    rows.push_back(DimensionsRow());
    rows.push_back(BrineConnectionRow(" - "));
    rows.push_back(RefConnectionRow(" - "));
    return rows;
}

bool GenerateDoc_DesupOut(const ReportCall& c) {
    return RunSheet(c.rec, c.dict, "GenerateDoc_DesupOut", [&](const SheetContext& ctx) {
        const std::vector<std::string> items = WarningItems(c.rec);
        PrintSheetHeading(c.doc, c.dict, c.boSaveToWord, "DesupOut");
        SheetTable table(c.doc, ctx, "<+1.5cm|<+7 cm|<+5 cm|<+3 cm");
        table.start();
        table.add(DesupOutRows());
        table.end();
        PrintRecordWarnings(c.doc, c.rec, items, c.dict, frame::g.gsDesupCustomerWarnings);
        FinishSheet(c.doc, c.boAddDrawing, c.imaDraw, c.rec, c.dict, c.boSaveToWord);
    });
}

}  // namespace print::cond_sheets
