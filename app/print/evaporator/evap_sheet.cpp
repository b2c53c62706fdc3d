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
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"

namespace print {

namespace {

namespace in = evaporator::slot::in;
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
static_assert(kConvergedBlock.kGlobal == 124 && kConvergedBlock.lmtd == 123 &&
              kConvergedBlock.brineOutletT == 81 && kConvergedBlock.brineDp == 97 &&
              kConvergedBlock.brineCp == 125 && kConvergedBlock.brineMu == 128 &&
              kConvergedBlock.vapourVelocity == 209 && kConvergedBlock.refFlow == 129 &&
              kConvergedBlock.refSpecificFlow == 130 && kConvergedBlock.refDp == 111);

// Slots both sheets read alike.
constexpr int kNewTdew = Converged(out::kTdew);  // 120: the dew temperature found
static_assert(kNewTdew == 120);
// Dew temperatures at or below this are no new dew temperature.
constexpr float kNoNewTdew = -300.0f;

const EvapSheetVariant kCurrent{"GenerateDoc_Evap", kConvergedBlock, false};
const EvapSheetVariant kLegacy{"GenerateDoc_Evap", kFirstBlock, true};

SheetText Text(std::string text) {
    return FixedText(std::move(text));
}

std::vector<SheetRow> GeneralRows(const EvapSheetVariant& v, const std::string& modelText) {
    using R = frame::tResultRecord;
    std::vector<SheetRow> rows{
        Row("Series", TextCells(FieldText(&R::sSeries))),
        JoinedLabelRow({"Model", "Configuration"}, TextCells(Text(modelText))).Bold(),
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
    rows.push_back(Row("Margin", TextCells(FieldText(&R::sMargin), Text("%"))).Bold());
    AppendRows(rows, ApprovalRows());
    const int kGlobal = v.slotMap.kGlobal;
    rows.push_back(
        Row("Kglobal",
            TextCells([kGlobal](const SheetContext& ctx) { return OuterCoefficientText(ctx.rec, kGlobal); },
                      UnitText(frame::kHeatTransferCoefficient)))
            .When(InternalDetails));
    rows.push_back(
        Row("DTML", SlotCells(v.slotMap.lmtd, frame::kTemperatureDifference)).When(InternalDetails));
    rows.push_back(Row(
        "Surface", TextCells([](const SheetContext& ctx) { return OuterSurfaceText(ctx.rec, out::kArea); },
                             UnitText(frame::kSurface))));
    rows.push_back(Spacer());
    return rows;
}

std::vector<SheetRow> EvaporatorRefrigerantRows(const EvapSheetVariant& v) {
    std::vector<SheetRow> rows{
        Row("BubCondT", SlotCells(out::kLiquidTbub, frame::kTemperature)),
        Row("DTsubc", SlotCells(out::kSubcooling, frame::kTemperatureDifference)),
        Row("DewEvapT", SlotCells(out::kTdew, frame::kTemperature)).Bold(),
        Row("DewEvapP", SlotCells(out::kPdew, frame::kPressure)),
        Row("InVapX", SlotCells(out::kEvapStartQuality, frame::kVapourQuality)),
    };
    if (v.legacy) rows.push_back(Row("StartEvapT", SlotCells(out::kEvapStartT, frame::kTemperature)));
    rows.insert(rows.end(),
                {
                    Row("DTsuph", SlotCells(out::kSuperheat, frame::kTemperatureDifference)),
                    Row("VaporVelocity", SlotCells(v.slotMap.vapourVelocity, frame::kVelocity)),
                    Row("FluidFlow", SlotCells(v.slotMap.refFlow, frame::kMassFlowRate)),
                    Row("SpecificFluidFlow", SlotCells(v.slotMap.refSpecificFlow, frame::kMassFlux))
                        .When(InternalDetails),
                    Row("FluidDP", SlotCells(v.slotMap.refDp, frame::kPressureDrop)),
                    Row("Fouling", SlotCells(out::kTubeFouling, frame::kFoulingFactor)).When(InternalDetails),
                    Row("Oil", OilCells(" / ")).When(OilPrinted),
                    Row("DewEvapTNew", SlotCells(kNewTdew, frame::kTemperature))
                        .When(SlotAbove(kNewTdew, kNoNewTdew)),
                });
    return rows;
}

std::vector<SheetRow> HeatPumpRefrigerantRows(const EvapSheetVariant& v) {
    namespace hp = evaporator::slot::hp_out;
    std::vector<SheetRow> rows{
        Row("InVapT", TextCells(InletVapourText(), UnitText(frame::kTemperature))),
        Row("DewCondT", SlotCells(hp::kTdew, frame::kTemperature)).Bold(),
        Row("DewCondP", SlotCells(hp::kPdew, frame::kPressure)),
    };
    if (v.legacy) rows.push_back(Row("EndCondT", SlotCells(hp::kTbubOutlet, frame::kTemperature)));
    rows.insert(rows.end(),
                {
                    Row("VaporVelocity", SlotCells(v.slotMap.vapourVelocity, frame::kVelocity)),
                    Row("FluidFlow", SlotCells(v.slotMap.refFlow, frame::kMassFlowRate)),
                    Row("SpecificFluidFlow", SlotCells(v.slotMap.refSpecificFlow, frame::kMassFlux))
                        .When(InternalDetails),
                    Row("FluidDP", SlotCells(v.slotMap.refDp, frame::kPressureDrop)),
                    Row("Fouling", SlotCells(hp::kRefFouling, frame::kFoulingFactor)).When(InternalDetails),
                    Row("DewCondTNew", SlotCells(kNewTdew, frame::kTemperature))
                        .When(SlotAbove(kNewTdew, kNoNewTdew)),
                });
    return rows;
}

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

// The freezing point of the secondary fluid, when there is one, and the spacer closing the side.
std::vector<SheetRow> FreezingPointRows() {
    const SheetText freezing = [](const SheetContext& ctx) {
        return FreezingPointText(ctx.rec, out::kBrineTFreeze);
    };
    return {Row("FreezingPoint", TextCells(freezing, UnitText(frame::kTemperature)))
                .When([freezing](const SheetContext& ctx) { return !freezing(ctx).empty(); }),
            Spacer()};
}

// Flow limit, volumes, dimensions and connections; the older sheet has no flow limit and one
// spacer only.
std::vector<SheetRow> BuildRows(const EvapSheetVariant& v) {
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

std::vector<SheetRow> EvapSheetRows(const EvapSheetVariant& variant, bool isEvap,
                                    const std::string& modelText) {
    std::vector<SheetRow> rows = GeneralRows(variant, modelText);
    AppendRows(rows, SecondaryFluidRows(ShellSideSlots(variant.slotMap)));
    AppendRows(rows, FreezingPointRows());
    AppendRows(rows, {Heading("TubeSide"),
                      Row("Fluid", TextCells(FieldText(&frame::tResultRecord::sRefrigerant))).Bold()});
    AppendRows(rows, isEvap ? EvaporatorRefrigerantRows(variant) : HeatPumpRefrigerantRows(variant));
    AppendRows(rows, BuildRows(variant));
    return rows;
}

bool GenerateEvapSheet(const EvapSheetVariant& v, const ReportCall& call) {
    // The designation may clear sVersion and set sStdMarker: the sheet's own copy takes them.
    frame::tResultRecord rec = call.rec;
    return RunSheet(rec, call.dict, v.routine, [&](const SheetContext& ctx) {
        const std::vector<std::string> items = WarningItems(rec);
        PrintSheetHeading(call.doc, call.dict, call.boSaveToWord, call.isEvap ? "Evap" : "CondIn");
        const std::string model = CellValue(v.routine, [&] {
            return v.legacy ? LegacyEvapDesignation(v.routine, rec)
                            : EvapModelDesignation(v.routine, rec, rec.sDesignLetter);
        });
        SheetTable table(call.doc, ctx, "<+1.5cm|<+7 cm|<+5 cm|<+3 cm");
        table.start();
        table.add(EvapSheetRows(v, call.isEvap, model));
        table.end();
        if (!v.legacy) PrintVersionNotes(call.doc, rec, items, call.dict, VersionNoteWalk::Any);
        PrintRecordWarnings(call.doc, rec, items, call.dict, kPrintableCodes);
        PrintOptionsLine(call.doc, rec);
        FinishSheet(call.doc, call.boAddDrawing, call.imaDraw, rec, call.dict, call.boSaveToWord);
    });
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

const EvapSheetVariant& CurrentEvapSheet() {
    return kCurrent;
}

const EvapSheetVariant& LegacyEvapSheet() {
    return kLegacy;
}

}  // namespace print
