/*
 * Builds the data sheet of an evaporator or heat-pump-condenser result as a list of rows and hands
 * it to the shared row-sheet generator. A constant variant, one for each generation of the sheet,
 * goes down through the row builders and tells them which result slots to read and which rows to
 * add. Rows hold slot numbers and text functions rather than values, so they are built without a
 * record and filled from the one being printed. Registration has to run before printing, since it
 * connects the two entry functions to the report dispatch.
 */
#include "print/evaporator/evap_sheet.h"

#include "basic/checked.h"
#include "evaporator/rating_slots.h"
#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "print/evaporator_rows.h"
#include "print/report_blocks.h"
#include "print/sheet_approval.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_generator.h"
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"

namespace print {

namespace {

namespace out = evaporator::slot::out;
using out::Converged;

// What the older ratings write: the rating's first block.
constexpr EvapSheetSlots kFirstBlock{out::kKMean,        out::kLMTD,        out::kBrineOutletT,
                                     out::kShellDpTotal, out::kBrineCp,     out::kBrineLambda,
                                     out::kBrineRho,     out::kBrineMu,     out::kRefVapourVelocity,
                                     out::kRefMassFlow,  out::kRefMassFlux, out::kRefDpTotal};
// The converged block of the current ratings.
constexpr EvapSheetSlots kConvergedBlock{
    Converged(out::kKMean),        Converged(out::kLMTD),        Converged(out::kBrineOutletT),
    Converged(out::kShellDpTotal), Converged(out::kBrineCp),     Converged(out::kBrineLambda),
    Converged(out::kBrineRho),     Converged(out::kBrineMu),     Converged(out::kRefVapourVelocity),
    Converged(out::kRefMassFlow),  Converged(out::kRefMassFlux), Converged(out::kRefDpTotal)};
// Pins the converged slots to their numbers, because no fixed offset leads from one block to the
// other: the secondary-fluid outlet goes from 22 to 81, the refrigerant mass flow from 71 to 129,
// but the vapour velocity only from 208 to 209. A changed mapping stops the build instead of
// printing another quantity under the old label.
static_assert(kConvergedBlock.kGlobal == 124 && kConvergedBlock.lmtd == 123 &&
              kConvergedBlock.brineOutletT == 81 && kConvergedBlock.brineDp == 97 &&
              kConvergedBlock.brineCp == 125 && kConvergedBlock.brineMu == 128 &&
              kConvergedBlock.vapourVelocity == 209 && kConvergedBlock.refFlow == 129 &&
              kConvergedBlock.refSpecificFlow == 130 && kConvergedBlock.refDp == 111);

// Slots both sheets read alike.
constexpr int kNewTdew = Converged(out::kTdew);  // 120: the dew temperature found
static_assert(kNewTdew == 120);
// RefrigerantFlowRows reads out::kTubeFouling in both modes and relies on this equality; with
// different slots the heat-pump sheet would need its own fouling row.
static_assert(out::kTubeFouling == evaporator::slot::hp_out::kRefFouling);
// Dew temperatures at or below this are no new dew temperature.
constexpr float kNoNewTdew = -300.0f;

// Both variants carry the same routine name, so a message alone does not tell which generation of
// the sheet raised it.
const EvapSheetVariant kCurrent{"GenerateDoc_Evap", kConvergedBlock, false};
const EvapSheetVariant kLegacy{"GenerateDoc_Evap", kFirstBlock, true};

SheetText Text(std::string text) {
    return FixedText(std::move(text));
}

// The Model cell: the older sheet's resolved model with its reference passes, or the type
// designation, which may clear sVersion and set sStdMarker: a copy of the record takes them.
SheetText ModelText(const EvapSheetVariant& v) {
    // The variant is captured by value because the row keeps this function after ModelText has
    // returned. Changes made to the record copy end with the call, so the other cells still see
    // the original sVersion.
    return [v](const SheetContext& ctx) {
        if (v.legacy) return LegacyEvapDesignation(v.routine, ctx.rec);
        frame::tResultRecord rec = ctx.rec;
        return EvapModelDesignation(v.routine, rec, rec.sDesignLetter);
    };
}

// Two kinds of condition meet here: v.legacy decides while the list is built whether a row exists
// at all, whereas When() leaves the row in the list and tests it against the record and settings
// at layout. The order of the calls is the printed order.
std::vector<SheetRow> GeneralRows(const EvapSheetVariant& v) {
    using R = frame::tResultRecord;
    // The required capacity is worked back from the calculated one and its deviation in per cent:
    // 66000 W at a deviation of 10 gives 66000 / (10 / 100 + 1) = 60000 W.
    std::vector<SheetRow> rows{
        Row("Series", TextCells(FieldText(&R::sSeries))),
        JoinedLabelRow({"Model", "Configuration"}, TextCells(ModelText(v))).Bold(),
        Row("NCircuit", TextCells(FieldText(&R::sNC))),
        Row("TubeMaterial", TextCells(FieldText(&R::sTubeMaterial))).Bold(),
        JoinedLabelRow({"NTubes", "LTubes"}, TubesCells()).When(InternalDetails),
        Spacer(),
        RequiredCapacityRow(out::kCalculatedQ, out::kDeviation),
        Row("Temperature_Req", TextCells(SlotPairText(out::kBrineInletT, Converged(out::kBrineOutletT),
                                                      frame::kTemperature, " / "),
                                         UnitText(frame::kTemperature))),
    };
    if (v.legacy) rows.push_back(Row("Capacity_Cal", SlotCells(out::kCalculatedQ, frame::kCapacity)).Bold());
    // The margin is the record's ready-made text, not a slot, so its per cent sign is fixed and
    // does not follow the unit system.
    rows.push_back(Row("Margin", TextCells(FieldText(&R::sMargin), Text("%"))).Bold());
    AppendRows(rows, ApprovalRows());
    rows.push_back(OuterCoefficientRow(v.slotMap.kGlobal).When(InternalDetails));
    rows.push_back(
        Row("DTML", SlotCells(v.slotMap.lmtd, frame::kTemperatureDifference)).When(InternalDetails));
    // The slot holds the internal area; the row scales it by the model's SextM / SintM. With a
    // ratio of 3, 10 m² are printed as 30 m².
    rows.push_back(OuterSurfaceRow(out::kArea));
    rows.push_back(Spacer());
    return rows;
}

// The dew temperature the rating found, under the mode's label, when it found one.
SheetRow NewDewTemperatureRow(const std::string& labelKey) {
    // The limit lies below absolute zero (-273.15 degrees C), so it can't hide a real dew
    // temperature: -4 is printed, -300 drops the row.
    return Row(labelKey, SlotCells(kNewTdew, frame::kTemperature)).When(SlotAbove(kNewTdew, kNoNewTdew));
}

// The refrigerant's flow rows both modes print alike (the tube-side fouling slot is the same in
// both ratings).
std::vector<SheetRow> RefrigerantFlowRows(const EvapSheetVariant& v) {
    // FluidFlow and FluidDP also label shell-side rows. There the flow is a volume flow (m³/h in
    // SI), here a mass flow (kg/s), so a label alone does not identify a row.
    return {
        Row("VaporVelocity", SlotCells(v.slotMap.vapourVelocity, frame::kVelocity)),
        Row("FluidFlow", SlotCells(v.slotMap.refFlow, frame::kMassFlowRate)),
        Row("SpecificFluidFlow", SlotCells(v.slotMap.refSpecificFlow, frame::kMassFlux))
            .When(InternalDetails),
        Row("FluidDP", SlotCells(v.slotMap.refDp, frame::kPressureDrop)),
        Row("Fouling", SlotCells(out::kTubeFouling, frame::kFoulingFactor)).When(InternalDetails),
    };
}

std::vector<SheetRow> EvaporatorRefrigerantRows(const EvapSheetVariant& v) {
    // DewEvapT and DewEvapP come from the same slots in both variants, not from slotMap; a dew
    // temperature found by the rating is added as a separate last row.
    std::vector<SheetRow> rows{
        Row("BubCondT", SlotCells(out::kLiquidTbub, frame::kTemperature)),
        Row("DTsubc", SlotCells(out::kSubcooling, frame::kTemperatureDifference)),
        Row("DewEvapT", SlotCells(out::kTdew, frame::kTemperature)).Bold(),
        Row("DewEvapP", SlotCells(out::kPdew, frame::kPressure)),
        Row("InVapX", SlotCells(out::kEvapStartQuality, frame::kVapourQuality)),
    };
    // Pushed separately to keep its place between the inlet quality and the superheat.
    if (v.legacy) rows.push_back(Row("StartEvapT", SlotCells(out::kEvapStartT, frame::kTemperature)));
    rows.push_back(Row("DTsuph", SlotCells(out::kSuperheat, frame::kTemperatureDifference)));
    AppendRows(rows, RefrigerantFlowRows(v));
    AppendRows(rows, {Row("Oil", OilCells(" / ")).When(OilPrinted), NewDewTemperatureRow("DewEvapTNew")});
    return rows;
}

std::vector<SheetRow> HeatPumpRefrigerantRows(const EvapSheetVariant& v) {
    namespace hp = evaporator::slot::hp_out;
    // InVapT is calculated, not read from a slot: the dew temperature plus the inlet superheat.
    // Vapour typed at 70 with a dew temperature of 50 has 20 K, so a record with its dew
    // temperature at 51 prints 71.
    std::vector<SheetRow> rows{
        Row("InVapT", TextCells(InletVapourText(), UnitText(frame::kTemperature))),
        Row("DewCondT", SlotCells(hp::kTdew, frame::kTemperature)).Bold(),
        Row("DewCondP", SlotCells(hp::kPdew, frame::kPressure)),
    };
    // This is slot 60, which holds the start of evaporation in an evaporator result; hence the
    // separate hp_out names for the same result array.
    if (v.legacy) rows.push_back(Row("EndCondT", SlotCells(hp::kTbubOutlet, frame::kTemperature)));
    AppendRows(rows, RefrigerantFlowRows(v));
    rows.push_back(NewDewTemperatureRow("DewCondTNew"));
    return rows;
}

// Outlet temperature, pressure drop and the four fluid properties follow the variant; the
// remaining slots are the same for both. All are plain integers, so assigning them by name guards
// against a swap that the compiler would not notice.
SecondaryFluidSlots ShellSideSlots(const EvapSheetSlots& map) {
    SecondaryFluidSlots fluid;
    fluid.headingKey = "ShellSide";
    fluid.temperatureKey = "FluidTemperature";
    fluid.fluidCode = out::kBrineCode;
    fluid.concentration = out::kBrineConcentration;
    fluid.inletTemperature = out::kBrineInletT;
    fluid.outletTemperature = map.brineOutletT;
    fluid.flow = out::kBrineFlow;
    fluid.pressureDrop = map.brineDp;
    fluid.fouling = out::kShellFouling;
    fluid.density = map.brineRho;
    fluid.specificHeat = map.brineCp;
    fluid.conductivity = map.brineLambda;
    fluid.viscosity = map.brineMu;
    return fluid;
}

// Flow limit, volumes, dimensions and connections; the older sheet has no flow limit and one
// spacer only.
std::vector<SheetRow> BuildRows(const EvapSheetVariant& v) {
    // The leading spacer closes the refrigerant rows, which end without one in either mode.
    std::vector<SheetRow> rows{Spacer()};
    if (!v.legacy) rows.insert(rows.end(), {FlowLimitRow("BrineMaxFlowRate", out::kBrineFlowMax), Spacer()});
    AppendRows(rows, VolumeRows(false));
    rows.insert(rows.end(), {DimensionsRow(" x "), BrineConnectionRow(" / "), RefConnectionRow(" / ")});
    return rows;
}

// The warning codes the evaporator sheets print, in this order.
const std::vector<std::string> kPrintableCodes = {"W0508", "W0510", "W0535", "W0536", "W0537", "W0538",
                                                  "W0539", "W0542", "W0543", "W0544", "W0545", "W0546",
                                                  "W0555", "W0556", "W0017", "W0572"};

}  // namespace

// isEvap changes only the tube-side rows below the refrigerant's name. The title is chosen
// separately in GenerateEvapSheet, so both must get the same flag.
std::vector<SheetRow> EvapSheetRows(const EvapSheetVariant& variant, bool isEvap) {
    std::vector<SheetRow> rows = GeneralRows(variant);
    AppendRows(rows, SecondaryFluidRows(ShellSideSlots(variant.slotMap)));
    AppendRows(rows, {FreezingPointRow(out::kBrineTFreeze), Spacer()});
    AppendRows(rows, {Heading("TubeSide"),
                      Row("Fluid", TextCells(FieldText(&frame::tResultRecord::sRefrigerant))).Bold()});
    AppendRows(rows, isEvap ? EvaporatorRefrigerantRows(variant) : HeatPumpRefrigerantRows(variant));
    AppendRows(rows, BuildRows(variant));
    return rows;
}

bool GenerateEvapSheet(const EvapSheetVariant& v, const ReportCall& call) {
    RowSheet sheet;
    sheet.routine = v.routine;
    sheet.titleKey = call.isEvap ? "Evap" : "CondIn";
    sheet.tableFormat = "<+1.5cm|<+7 cm|<+5 cm|<+3 cm";
    sheet.rows = EvapSheetRows(v, call.isEvap);
    // The older sheet leaves versionNotes at the default of RowSheet.
    if (!v.legacy) sheet.versionNotes = VersionNoteWalk::Any;
    sheet.warningCodes = kPrintableCodes;
    sheet.optionsLine = true;
    return GenerateRowSheet(call, sheet);
}

bool GenerateDoc_EvapNEW(const ReportCall& call) {
    return GenerateEvapSheet(kCurrent, call);
}

bool GenerateDoc_Evap(const ReportCall& call) {
    return GenerateEvapSheet(kLegacy, call);
}

void RegisterEvaporatorSheets() {
    SetReportGenerator(ReportSlot::EvapNEW, GenerateDoc_EvapNEW);
    SetReportGenerator(ReportSlot::Evap, GenerateDoc_Evap);
}

// The reference is to a constant that lives as long as the program; callers neither own nor free
// it.
const EvapSheetVariant& CurrentEvapSheet() {
    return kCurrent;
}

const EvapSheetVariant& LegacyEvapSheet() {
    return kLegacy;
}

}  // namespace print
