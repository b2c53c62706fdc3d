// The desuperheater data sheet (application code 4).
#include "folquin/cond_rating_slots.h"
#include "folquin/desup_rating_slots.h"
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

namespace in = folquin::tDesupRatingSlots::in;
namespace out = folquin::tDesupRatingSlots::out;
using R = frame::tResultRecord;

// The echo of the tube-pass count (input 36).
constexpr int kTubePassesEcho = out::kGeometryEcho + in::kTubePasses - in::kRefPasses;

// The desuperheater rating writes its tube-side results where the condenser rating writes its
// first pass: the sheet reads them as DirectTubeSide does.
namespace cond = folquin::tCondRatingSlots::out;
// Stops the build if one of these nine slots moves in either rating, because DirectTubeSide takes
// its numbers from the condenser's table and would otherwise print a wrong value under a right
// label. The outlet temperature is left out on purpose: it is slot 10 here and 22 there, so the
// caller passes it.
static_assert(out::kBrineFlow == cond::kBrineFlow && out::kBrineInletT == cond::kBrineInletT &&
              out::kTubeVelocity == cond::kTubeVelocity && out::kTubeDpTotal == cond::kTubeDp &&
              out::kBrineFouling == cond::kBrineFouling && out::kBrineRho == cond::kBrineRho &&
              out::kBrineCp == cond::kBrineCp && out::kBrineLambda == cond::kBrineLambda &&
              out::kBrineMu == cond::kBrineMu);

// A desuperheater's designation carries the type letter "R".
constexpr const char* kDesupTypeLetters = "R";

}  // namespace

// The required capacity is read straight from slot 4, with no need to work it back from a
// calculated capacity and its deviation as the condenser sheets do.
std::vector<SheetRow> DesupOutRows() {
    // Unlike the condenser models, this designation is printed without passing through
    // WithAsmeApproval.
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
    AppendRows(rows, SecondaryFluidRows(DirectTubeSide(out::kBrineOutletT)));
    AppendRows(rows, ShellSideHeading());
    // CondenserInletRows cannot serve here because the two ratings use the same slots differently:
    // 8 is a superheat and 9 a subcooling for a condenser, but here they hold the refrigerant
    // inlet temperature and mass flow. The pressure drop also goes by kPressureDrop, which US
    // units show in psi, not in ftH2O as on the condenser sheets.
    AppendRows(rows, {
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
    AppendRows(rows, ModelBuildRows(false));
    return rows;
}

// Passes its own routine name and warning list, and std::nullopt where the condenser sheets choose
// a version-note walk.
bool GenerateDoc_DesupOut(const ReportCall& call) {
    return GenerateRowSheet(call, {"GenerateDoc_DesupOut", "DesupOut", "<+1.5cm|<+7 cm|<+5 cm|<+3 cm",
                                   DesupOutRows(), std::nullopt, frame::g.gsDesupCustomerWarnings, false});
}

}  // namespace print::cond_sheets
