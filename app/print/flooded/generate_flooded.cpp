// The flooded-evaporator data sheet: heading, customer table, then one four-column table of the
// model, the performance, the secondary fluid in the tubes, the refrigerant boiling on the shell
// side, volumes, dimensions and connections; the notes and, when asked, the drawing page.
#include "evaporator/rating_slots.h"
#include "frame/quantity_codes.h"
#include "print/evaporator_rows.h"
#include "print/flooded/flooded_connections.h"
#include "print/flooded/flooded_sheets.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/sheet_fluid_rows.h"
#include "print/sheet_volume_rows.h"
#include "print/value_texts.h"

namespace print {

namespace {

constexpr const char* kRoutine = "GenerateDoc_FloodedEv";
// Four columns of 1.5, 7, 5 and 3 cm, 16.5 cm in all. The connection rows below fill them by
// position with an empty cell, the label, the value and the unit, so a change of columns here must
// be matched there.
constexpr const char* kTableFormat = "<+1.5cm|<+7 cm|<+5 cm|<+3 cm";

namespace slot = evaporator::slot::flood_out;

// The designation is captured by value because the returned function runs after this one has left.
// The configuration is read only then, from the record of the context.
SheetText Designation(const std::string& designation) {
    return [designation](const SheetContext& ctx) { return designation + " / " + ctx.rec.sConfiguration; };
}

std::vector<SheetRow> ModelRows(const std::string& designation) {
    using frame::tResultRecord;
    return {Row("Series", TextCells(FieldText(&tResultRecord::sSeries))),
            JoinedLabelRow({"Model", "Configuration"}, TextCells(Designation(designation))).Bold(),
            Row("TubeMaterial", TextCells(FieldText(&tResultRecord::sTubeMaterial))).Bold(),
            Row("NPtube", TextCells(SlotCountText(slot::kEchoTubePasses))),
            Row("NCircuit", TextCells(FieldText(&tResultRecord::sNC))),
            Spacer()};
}

// The inlet and outlet temperatures share one cell and one unit text. TubeSideRows reads the same
// two slots, so both parts of the sheet show the same pair.
std::vector<SheetRow> PerformanceRows() {
    return {Row("Capacity_Req", SlotCells(slot::kCapacity, frame::kCapacity)),
            Row("Temperature_Req",
                TextCells(SlotPairText(slot::kBrineInletT, slot::kBrineOutletT, frame::kTemperature, " / "),
                          UnitText(frame::kTemperature))),
            Row("DewEvapT_Req", SlotCells(slot::kTdew, frame::kTemperature)),
            Row("DewEvapT_Calc", SlotCells(slot::kEvaporatingT, frame::kTemperature)).Bold(),
            Row("Surface", SlotCells(slot::kArea, frame::kSurface)),
            Spacer()};
}

std::vector<SheetRow> TubeSideRows() {
    SecondaryFluidSlots s;
    s.headingKey = "TubeSide";
    s.inletTemperature = slot::kBrineInletT;
    s.outletTemperature = slot::kBrineOutletT;
    s.flow = slot::kBrineFlow;
    s.velocity = slot::kTubeVelocity;
    // Puts the velocity row ahead of the pressure drop, the order the expected rows of the test
    // also have.
    s.velocityFirst = true;
    s.pressureDrop = slot::kBrineDp;
    s.fouling = slot::kBrineFouling;
    s.density = slot::kBrineRho;
    s.specificHeat = slot::kBrineCp;
    s.conductivity = slot::kBrineLambda;
    s.viscosity = slot::kBrineMu;
    std::vector<SheetRow> rows = SecondaryFluidRows(s);
    rows.push_back(FreezingPointRow(slot::kBrineTFreeze));
    rows.push_back(Spacer());
    return rows;
}

// The subcooling is a temperature difference, not a temperature, so its conversion has no offset:
// 5 K becomes 9 °F, whereas 5 °C would become 41 °F.
std::vector<SheetRow> ShellSideRows() {
    return {Heading("ShellSide"),
            Row("Fluid", TextCells(FieldText(&frame::tResultRecord::sRefrigerant))).Bold(),
            Row("BubCondT", SlotCells(slot::kLiquidTbub, frame::kTemperature)),
            Row("DTsubc", SlotCells(slot::kSubcooling, frame::kTemperatureDifference)),
            Row("DewEvapP", SlotCells(slot::kPdew, frame::kPressure)),
            Row("InVapX", SlotCells(slot::kInletQuality, frame::kVapourQuality)),
            Row("FluidFlow", SlotCells(slot::kRefMassFlow, frame::kMassFlowRate)),
            Spacer()};
}

std::vector<SheetRow> BuildRows() {
    std::vector<SheetRow> rows = VolumeRows(false);
    rows.push_back(DimensionsRow(" x "));
    rows.push_back(BrineConnectionRow(" / "));
    return rows;
}

// One blank row under the company block, in a table of its own.
void BlankRowUnderHeader(ReportDocument& vp) {
    vp.setTableBorder(0);
    vp.addTable("", "", MakeTableRow(" "), true);
}

}  // namespace

std::vector<SheetRow> FloodedEvRows() {
    // No record is needed to build the rows, since their cells read it later. The empty
    // designation reaches only the value cell of the model row, so the label keys are the same as
    // on the printed sheet.
    std::vector<SheetRow> rows = ModelRows("");
    for (const auto& part : {PerformanceRows(), TubeSideRows(), ShellSideRows(), BuildRows()})
        AppendRows(rows, part);
    // Only the label of the count row is given; the generator adds the row again with its value.
    // The diameter rows that stand before it on the sheet depend on the model and are left out.
    rows.push_back(Row("RefConnNumber"));
    return rows;
}

bool GenerateDoc_FloodedEv(const ReportCall& call) {
    return RunSheet(call.rec, call.dict, kRoutine, [&](const SheetContext& ctx) {
        StartReport(call.doc, call.dict, call.boSaveToWord);
        BlankRowUnderHeader(call.doc);
        PrintReportTitle(call.doc, call.dict, "FloodedEvap");
        PrintProgramLine(call.doc, call.dict);
        PrintCustomerTable(call.doc, call.dict);

        // Resolved once, because the model row, the choice of diameter rows and the circuit notes
        // must all go by the same designation.
        const std::string designation = GetQuantityText(
            ResolveModelNameShown(kRoutine, call.rec.sSeries, call.rec.sModel, call.rec.sNC), 1);
        SheetTable table(call.doc, ctx, kTableFormat);
        table.start();
        for (const auto& part :
             {ModelRows(designation), PerformanceRows(), TubeSideRows(), ShellSideRows(), BuildRows()})
            table.add(part);
        // These rows are built as finished cells because the circuit suffix has to follow the
        // translated label and the unit is fixed. "HVQ530" gives four rows, any other model two.
        for (const flooded::ConnectionRow& c : flooded::ConnectionRows(designation, call.rec.tConn))
            table.addCells(MakeTableRow(
                "", DictText(call.dict, c.labelKey) + c.suffix,
                CellValue(kRoutine, [&] { return flooded::DiameterPairText(c.inlet, c.outlet); }),
                std::string(flooded::kDiameterUnit)));
        // With 1 in slot 76, 1 in slot 165 and 1 in slot 78 the cell reads "2 / 1".
        table.add(Row("RefConnNumber",
                      TextCells([](const SheetContext& c) { return flooded::ConnectionCountText(c.rec); })));
        table.end();

        // The notes, with the circuits of the two-circuit model explained under their heading.
        PrintNotesHeading(call.doc, call.dict);
        for (const std::string& line : flooded::CircuitNotes(designation)) call.doc.paragraph(line);
        // Printed for every model, so the record's own notes start after an empty line whether or
        // not circuit lines came before them.
        call.doc.paragraph("");
        PrintNoteLines(call.doc, call.rec);
        EndReport(call.doc, call.boAddDrawing, call.imaDraw, call.rec, call.dict, call.boSaveToWord);
    });
}

}  // namespace print
