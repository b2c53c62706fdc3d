#include "combined/combined_sheets.h"

#include "basic/checked.h"

#include "combined/combined_section.h"
#include "combined/combined_warnings.h"
#include "combined/general_table.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace print::combined {

namespace {

// The new dew temperature, printed only when the rating found one (above -300).
SlotCell NewDew(const char* key) {
    return {key, 120, 1, -1, -300.0f};
}

SectionLayout EvaporatorLayout(const frame::TranslationDictionary& dict) {
    SectionLayout layout;
    layout.headingKey = "Evaporator";
    layout.right = {SlotCell{"BubCondT", 9, 1},    SlotCell{"DTsubc", 10, 0},
                    SlotCell{"DewEvapT", 61, 1},   SlotCell{"DewEvapP", 210, 17},
                    SlotCell{"DTsuph", 8, 0},      SlotCell{"VaporVelocity", 209, 16},
                    SlotCell{"FluidFlow", 129, 6}, SlotCell{"FluidDP", 111, 30}};
    layout.afterFouling = {SlotRow(dict, NewDew("DewEvapTNew"))};
    return layout;
}

SectionLayout HeatPumpLayout() {
    SectionLayout layout;
    layout.headingKey = "HeatPumpEvap";
    layout.right = {SlotCell{"InVapT", 61, 1, 8},       SlotCell{"DewCondT", 61, 1},
                    SlotCell{"DewCondP", 210, 17},      std::nullopt,
                    SlotCell{"VaporVelocity", 209, 16}, SlotCell{"FluidFlow", 129, 6},
                    SlotCell{"FluidDP", 111, 30},       std::nullopt};
    layout.foulingRight = NewDew("DewCondTNew");
    return layout;
}

// The older sheet's left side: outlet temperature 22, pressure drop 38, the flow in its own format.
void LegacyLeftSide(SectionLayout& layout) {
    layout.calculatedCapacity = true;
    layout.outletSlot = 22;
    layout.shellDropSlot = 38;
    layout.flowFormatQuantity = 40;
}

// The oil in the refrigerant, internal details only: per cent, "/", the oil viscosity.
ExtraRow OilRow(const frame::TranslationDictionary& dict) {
    return [&dict](const frame::tResultRecord& rec) -> std::optional<SideCells> {
        if (!gboPrintInternalDetails || !(basic::At(rec.sngResults, 206) > 0)) return std::nullopt;
        const std::string value = CellValue(kRoutine, [&] {
            return frame::FormatNumber(basic::At(rec.sngResults, 206), "0.0") + "/" +
                   ResultValueText(rec, 207, 5);
        });
        return SideCells{DictText(dict, "Oil"), value, "% / " + UnitLabel(5)};
    };
}

SectionLayout LegacyEvaporatorLayout(const frame::TranslationDictionary& dict) {
    SectionLayout layout;
    layout.headingKey = "Evaporator";
    LegacyLeftSide(layout);
    layout.right = {SlotCell{"BubCondT", 9, 1},   SlotCell{"DTsubc", 10, 0},
                    SlotCell{"DewEvapT", 61, 1},  SlotCell{"DewEvapP", 210, 17},
                    SlotCell{"DTsuph", 8, 0},     SlotCell{"VaporVelocity", 208, 16},
                    SlotCell{"FluidFlow", 71, 6}, SlotCell{"FluidDP", 52, 30}};
    if (gboPrintInternalDetails) layout.foulingRight = SlotCell{"Fouling", 13, 22};
    layout.afterFouling = {SlotRow(dict, NewDew("DewEvapTNew")), OilRow(dict)};
    return layout;
}

SectionLayout LegacyHeatPumpLayout() {
    SectionLayout layout;
    layout.headingKey = "HeatPumpEvap";
    LegacyLeftSide(layout);
    layout.right = {SlotCell{"InVapT", 61, 1, 8},       SlotCell{"DewCondT", 61, 1},
                    SlotCell{"DewCondP", 210, 17},      SlotCell{"EndCondT", 60, 1},
                    SlotCell{"VaporVelocity", 208, 16}, SlotCell{"FluidFlow", 71, 6},
                    SlotCell{"FluidDP", 52, 30},        std::nullopt};
    if (gboPrintInternalDetails) layout.right[7] = SlotCell{"Fouling", 13, 22};
    layout.foulingRight = NewDew("DewCondTNew");
    return layout;
}

// The heat-pump record's largest secondary-fluid flow, always with one decimal.
void PrintFlowLimit(PairedTable& table, const frame::TranslationDictionary& dict,
                    const frame::tResultRecord& rec) {
    const std::string flow = CellValue(kRoutine, [&] {
        const float value = basic::At(rec.sngResults, 216);
        if (value <= frame::kUnsetThreshold) return std::string("-");
        return frame::FormatNumber(frame::UnitCoversion(value, -1, frame::g.giUnitSystem, 40), "0.0");
    });
    table.paired({DictText(dict, "BrineMaxFlowRate"), flow, UnitLabel(40)}, std::nullopt);
    table.add(MakeTableRow(" "));
}

// Volumes of both sides (heat-pump record), the secondary-fluid connections of the heat-pump
// record and the refrigerant connections of the kept evaporator record.
void PrintVolumesAndConnections(PairedTable& table, const frame::TranslationDictionary& dict,
                                const frame::tResultRecord& rec, const frame::tResultRecord& rec2) {
    const std::string brineVolume =
        CellValue(kRoutine, [&] { return ConvertedValueText(rec.sngVolumeB / 1000, 42); });
    const std::string refVolume =
        CellValue(kRoutine, [&] { return ConvertedValueText(rec.sngVolumeR / 1000, 34); });
    table.paired({DictText(dict, "BrineVolume"), brineVolume, UnitLabel(42)},
                 SideCells{DictText(dict, "RefVolume"), refVolume, UnitLabel(34)});
    table.add(MakeTableRow(DictText(dict, "BrineConn"),
                           rec.tConn.sBrineInText + " / " + rec.tConn.sBrineOutText, "", RefConnLabel(dict),
                           rec2.tConn.sRefInText + " - " + rec2.tConn.sRefOutText, ""));
    table.spanTwo(2);
    table.spanTwo(5);
}

bool Generate(const ReportCall& c, bool legacy) {
    SetPrintInternalDetails();
    return RunReportGenerator(kRoutine, [&] {
        ReportDocument& doc = c.doc;
        const std::vector<std::string> items = frame::SplitText(c.rec.sErrText, '/');
        StartReport(doc, c.dict, c.boSaveToWord);
        PrintReportTitle(doc, c.dict, "EvapAndHP");
        PrintProgramLine(doc, c.dict);
        PrintCustomerTable(doc, c.dict);
        frame::tResultRecord rec = c.rec;  // the designation may set its version and marker
        PrintGeneralTable(doc, c.dict, rec, legacy);
        PrintEmptyLines(doc, 1);

        doc.setFontSize(10);
        doc.setFontBold(false);
        doc.startTable();
        doc.setTableBorder(0);
        PairedTable table(doc);
        PrintSection(table, c.dict, c.rec2,
                     legacy ? LegacyEvaporatorLayout(c.dict) : EvaporatorLayout(c.dict));
        PrintSection(table, c.dict, rec, legacy ? LegacyHeatPumpLayout() : HeatPumpLayout());
        if (!legacy) PrintFlowLimit(table, c.dict, rec);
        PrintVolumesAndConnections(table, c.dict, rec, c.rec2);
        doc.endTable();
        PrintEmptyLines(doc, 1);

        if (!legacy) PrintVersionNotes(doc, c.dict, rec, items);
        PrintTaggedWarnings(doc, c.dict, c.rec2, rec, legacy);
        PrintNotes(doc, c.dict, rec);
        EndReport(doc, c.boAddDrawing, c.imaDraw, rec, c.dict, c.boSaveToWord);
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
