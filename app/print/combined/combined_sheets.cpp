#include "print/combined/combined_sheets.h"

#include "frame/number_format.h"
#include "frame/quantity_codes.h"
#include "print/combined/combined_section.h"
#include "print/combined/combined_warnings.h"
#include "print/combined/general_table.h"
#include "print/evaporator_rows.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/sheet_volume_rows.h"
#include "print/sheet_warnings.h"

namespace print::combined {

namespace {

using frame::kTemperature, frame::kTemperatureDifference, frame::kPressure, frame::kVelocity,
    frame::kMassFlowRate, frame::kPressureDrop, frame::kFoulingFactor;

// The new dew temperature, printed only when the rating found one (above -300).
PairedSide NewDew(const std::string& key) {
    return SlotSide(key, 120, kTemperature, SlotAbove(120, -300));
}

// The tube-side fouling, internal details only.
PairedSide InternalFouling() {
    return SlotSide("Fouling", 13, kFoulingFactor, InternalDetails);
}

// The oil in the refrigerant, internal details only: per cent "/" viscosity.
PairedSide Oil() {
    return {"Oil", OilCells("/"), OilPrinted};
}

SectionLayout EvaporatorLayout() {
    SectionLayout layout;
    layout.headingKey = "Evaporator";
    layout.right = {
        SlotSide("BubCondT", 9, kTemperature),         SlotSide("DTsubc", 10, kTemperatureDifference),
        SlotSide("DewEvapT", 61, kTemperature),        SlotSide("DewEvapP", 210, kPressure),
        SlotSide("DTsuph", 8, kTemperatureDifference), SlotSide("VaporVelocity", 209, kVelocity),
        SlotSide("FluidFlow", 129, kMassFlowRate),     SlotSide("FluidDP", 111, kPressureDrop)};
    layout.afterFouling = {NewDew("DewEvapTNew")};
    return layout;
}

SectionLayout HeatPumpLayout() {
    SectionLayout layout;
    layout.headingKey = "HeatPumpEvap";
    layout.right = {PairedSide{"InVapT", TextCells(InletVapourText(), UnitText(kTemperature)), {}},
                    SlotSide("DewCondT", 61, kTemperature),
                    SlotSide("DewCondP", 210, kPressure),
                    std::nullopt,
                    SlotSide("VaporVelocity", 209, kVelocity),
                    SlotSide("FluidFlow", 129, kMassFlowRate),
                    SlotSide("FluidDP", 111, kPressureDrop),
                    std::nullopt};
    layout.foulingRight = NewDew("DewCondTNew");
    return layout;
}

// The older sheet's left side: the calculated capacity, outlet temperature 22, pressure drop 38,
// the flow in its own display format.
void OlderLeftSide(SectionLayout& layout) {
    layout.calculatedCapacity = true;
    layout.outletSlot = 22;
    layout.shellDropSlot = 38;
    layout.flowFormatQuantity = frame::kVolumeFlowRate;
}

// The older sheet's refrigerant rows on the right from `first` on: the vapour velocity, the mass
// flow and the pressure drop of its own slots.
void OlderRefrigerantFlow(SectionLayout& layout, std::size_t first) {
    layout.right[first] = SlotSide("VaporVelocity", 208, kVelocity);
    layout.right[first + 1] = SlotSide("FluidFlow", 71, kMassFlowRate);
    layout.right[first + 2] = SlotSide("FluidDP", 52, kPressureDrop);
}

SectionLayout LegacyEvaporatorLayout() {
    SectionLayout layout = EvaporatorLayout();
    OlderLeftSide(layout);
    OlderRefrigerantFlow(layout, 5);
    layout.foulingRight = InternalFouling();
    layout.afterFouling.push_back(Oil());
    return layout;
}

SectionLayout LegacyHeatPumpLayout() {
    SectionLayout layout = HeatPumpLayout();
    OlderLeftSide(layout);
    layout.right[3] = SlotSide("EndCondT", 60, kTemperature);
    OlderRefrigerantFlow(layout, 4);
    layout.right[7] = InternalFouling();
    return layout;
}

// The heat-pump record's largest secondary-fluid flow ("0.0"), then a spacer row.
void PrintFlowLimit(PairedTable& table, const SheetContext& ctx) {
    const PairedSide limit{
        "BrineMaxFlowRate", TextCells(FlowLimitText(216), UnitText(frame::kVolumeFlowRate)), {}};
    table.paired(*SideTexts(ctx, limit), std::nullopt);
    table.add(MakeTableRow(" "));
}

// Volumes of both sides and the secondary-fluid connections of the heat-pump record; the
// refrigerant connections of the kept evaporator record, each of the two texts spanning two
// columns.
void PrintVolumesAndConnections(PairedTable& table, const SheetContext& hp, const SheetContext& evaporator) {
    using R = frame::tResultRecord;
    using C = frame::tConnections;
    table.paired(*SideTexts(hp, {"BrineVolume",
                                 TextCells(ThousandthsText(&R::sngVolumeB, frame::kSecondaryVolume),
                                           UnitText(frame::kSecondaryVolume)),
                                 {}}),
                 SideTexts(hp, {"RefVolume",
                                TextCells(ThousandthsText(&R::sngVolumeR, frame::kRefrigerantVolume),
                                          UnitText(frame::kRefrigerantVolume)),
                                {}}));
    const SideCells brine = *SideTexts(
        hp, {"BrineConn", TextCells(ConnectionText(&C::sBrineInText, " / ", &C::sBrineOutText)), {}});
    const SideCells refrigerant = *SideTexts(
        evaporator, {"RefConn", TextCells(ConnectionText(&C::sRefInText, " - ", &C::sRefOutText)), {}});
    table.add(MakeTableRow(brine.label, brine.value, "", RefConnLabel(hp.dict), refrigerant.value, ""));
    table.spanTwo(2);
    table.spanTwo(5);
}

bool Generate(const ReportCall& c, bool legacy) {
    // The designation may set the version and the marker of the heat-pump record.
    frame::tResultRecord rec = c.rec;
    return RunSheet(rec, c.dict, kRoutine, [&](const SheetContext& hp) {
        const SheetContext evaporator{c.rec2, c.dict, kRoutine};
        ReportDocument& doc = c.doc;
        const std::vector<std::string> items = WarningItems(rec);
        PrintSheetHeading(doc, c.dict, c.boSaveToWord, "EvapAndHP");
        PrintGeneralTable(doc, hp, rec, legacy);

        doc.setFontSize(10);
        doc.setFontBold(false);
        doc.startTable();
        doc.setTableBorder(0);
        PairedTable table(doc);
        PrintSection(table, evaporator, legacy ? LegacyEvaporatorLayout() : EvaporatorLayout());
        PrintSection(table, hp, legacy ? LegacyHeatPumpLayout() : HeatPumpLayout());
        if (!legacy) PrintFlowLimit(table, hp);
        PrintVolumesAndConnections(table, hp, evaporator);
        doc.endTable();
        PrintEmptyLines(doc, 1);

        if (!legacy) PrintVersionNotes(doc, rec, items, c.dict, VersionNoteWalk::EachText);
        PrintTaggedWarnings(doc, c.dict, c.rec2, rec, legacy);
        FinishSheet(doc, c.boAddDrawing, c.imaDraw, rec, c.dict, c.boSaveToWord);
    });
}

}  // namespace

bool GenerateDoc_Evap_HPNEW(const ReportCall& call) {
    return Generate(call, false);
}

bool GenerateDoc_Evap_HP(const ReportCall& call) {
    return Generate(call, true);
}

void RegisterCombinedSheets() {
    SetReportGenerator(ReportSlot::Evap_HPNEW, GenerateDoc_Evap_HPNEW);
    SetReportGenerator(ReportSlot::Evap_HP, GenerateDoc_Evap_HP);
}

}  // namespace print::combined
