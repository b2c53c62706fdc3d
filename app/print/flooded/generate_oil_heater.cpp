// The oil-heater data sheet: heading, customer table, then one four-column table of the model and
// performance, the oil heated on the shell side, the heating fluid in the tubes (steam condensing,
// fluid code 46, or a single-phase fluid), general data, materials and remarks; the notes and,
// when asked, the drawing page.  English only, fixed units.
#include <optional>

#include "evaporator/rating_slots.h"
#include "print/evaporator_rows.h"
#include "print/flooded/flooded_sheets.h"
#include "print/flooded/oil_heater_cells.h"
#include "print/report_blocks.h"

namespace print {

namespace {

// The routine its messages name, kept from the evaporator sheet it was made from.
constexpr const char* kRoutine = "GenerateDoc_Evap";
// Label, value and unit take the last three columns, as on the flooded-evaporator sheet; the four
// widths add up to 16.5 cm.
constexpr const char* kTableFormat = "<+1.5cm|<+7 cm|<+5 cm|<+3 cm";

namespace slot {
using namespace evaporator::slot::oilh_out;
// The tube-side velocity (the surface rating writes it for steam only).
constexpr int kTubeVelocity = evaporator::slot::oilh_out::kSteamVelocity;
}  // namespace slot

using namespace oilheater;

// A cell computed from the record.
template <class F>
SheetText Cell(F f) {
    // The callable is copied into the returned function, which runs later with the context of the
    // sheet. The helpers below rely on this: they capture slot numbers, factors and patterns by
    // value, so a temporary pattern string may be passed.
    return [f](const SheetContext& ctx) { return f(ctx.rec); };
}
SheetText SlotPattern(int k, const std::string& pattern) {
    return Cell([=](const frame::tResultRecord& r) { return PatternText(SlotValue(r, k), pattern); });
}
// The factor turns the record's unit into the printed one, for example 3600 from per second to per
// hour: a flow of 0.01 m3/s prints as "36.00".
SheetText SlotProduct(int k, float factor, const std::string& pattern) {
    return Cell([=](const frame::tResultRecord& r) { return ProductText(SlotValue(r, k), factor, pattern); });
}
// The pattern is fixed at two decimals. With divisor 1000 a duty of 250000 W prints as "250.00"
// under kW.
SheetText SlotQuotient(int k, float divisor) {
    return Cell(
        [=](const frame::tResultRecord& r) { return QuotientText(SlotValue(r, k), divisor, "0.00"); });
}
SheetText SlotPair(int first, int second) {
    return Cell([=](const frame::tResultRecord& r) {
        return PairText(SlotValue(r, first), SlotValue(r, second), "0.00");
    });
}
// The slot holds an absolute pressure in Pa; 600000 prints as "5.00" barg.
SheetText GaugePressure(int k) {
    return Cell([=](const frame::tResultRecord& r) { return GaugePressureText(SlotValue(r, k)); });
}
// Takes members of the record instead of slot numbers, since the design values are fields of their
// own. Each half falls back to "-" by itself, so a known temperature still shows beside an unset
// pressure.
SheetText DesignConditions(float frame::tResultRecord::*temperature, float frame::tResultRecord::*pressure) {
    return Cell([=](const frame::tResultRecord& r) { return PairText(r.*temperature, r.*pressure, "0.00"); });
}
SheetText Contents(float frame::tResultRecord::*volume) {
    return Cell([=](const frame::tResultRecord& r) { return PatternText(r.*volume, "0.0"); });
}
// Density " / " viscosity in cP.
SheetText DensityViscosity(int density, int viscosity) {
    // The factor 1000 takes the viscosity from Pa·s to cP: 870 and 0.02 print as "870.0 / 20.00".
    return Cell([=](const frame::tResultRecord& r) {
        return PatternText(SlotValue(r, density), "0.0") + " / " +
               ProductText(SlotValue(r, viscosity), 1000, "0.00");
    });
}
// A row and a side heading whose labels are the sheet's own English texts, not dictionary keys.
SheetRow Text(const std::string& label, SheetCells cells) {
    // Literal keeps the label from being looked up in the dictionary. A row made with Row alone
    // takes its label from there, so the two are not interchangeable.
    return Row(label, std::move(cells)).Literal();
}
SheetRow TextHeading(const std::string& label) {
    return Heading(label).Literal();
}
SheetCells Fixed(SheetText value, const char* unit) {
    return TextCells(std::move(value), FixedText(unit));
}
SheetCells Field(std::string frame::tResultRecord::*field) {
    return TextCells(FieldText(field));
}

std::vector<SheetRow> ModelRows() {
    using frame::tResultRecord;
    // The rating gives the inner surface of the tubes; the sheet refers it to the outer one.
    const SheetText surface = Cell([](const tResultRecord& r) {
        // Multiplies the area by the outer and divides by the inner tube surface per metre: 20 m2
        // with 0.06 and 0.05 gives 24.00. No result comes back when an operand is unset, and the
        // cell then shows "-".
        const std::optional<float> outer =
            ScaledResultValue(r, slot::kArea, slot::kEchoSextM, slot::kEchoSintM);
        return outer ? PatternText(*outer, "0.00") : std::string("-");
    });
    // The margin is text in the record and is printed as it stands, without the number pattern or
    // the check for unset values.
    return {Row("Series", Field(&tResultRecord::sSeries)),
            Row("Model", Field(&tResultRecord::sModel)).Bold(),
            Row("Capacity_Req", Fixed(SlotQuotient(slot::kDuty, 1000), kKilowatt)),
            Row("Margin", Fixed(FieldText(&tResultRecord::sMargin), kPercent)).Bold(),
            Row("Surface", Fixed(surface, kSquareMetre)),
            Spacer()};
}

// The oil side always has the full set of rows, since the oil is a single-phase fluid whatever
// heats it. The flow is a volume flow here, so its unit does not depend on the tube side.
std::vector<SheetRow> ShellSideRows() {
    using frame::tResultRecord;
    return {Heading("ShellSide"),
            Row("Fluid", Field(&tResultRecord::sBrine)).Bold(),
            Row("FluidFlow", Fixed(SlotProduct(slot::kOilFlow, 3600, "0.00"), kCubicMetrePerHour)),
            Row("FluidTemperature", Fixed(SlotPair(slot::kOilInletT, slot::kOilOutletT), kCelsius)),
            Text("Working Pressure", Fixed(GaugePressure(slot::kEcho16), kBarGauge)),
            Row("FluidDP", Fixed(SlotQuotient(slot::kOilDp, 1000), kKilopascal)),
            Text("Connection", TextCells(Cell([](const tResultRecord& r) { return r.tConn.sBrineInText; }))),
            Text("Contents", Fixed(Contents(&tResultRecord::sngVolumeB), kCubicDecimetre)),
            Text("Design Temperature / Pressure",
                 Fixed(DesignConditions(&tResultRecord::sngShellDesignTemperature,
                                        &tResultRecord::sngShellDesignPressure),
                       kDesignUnits)),
            JoinedLabelRow({"MeanDensity", "MeanViscosity"},
                           Fixed(DensityViscosity(slot::kOilRho, slot::kOilMu), kDensityViscosityUnits)),
            Row("MeanSpecificHeat", Fixed(SlotPattern(slot::kOilCp, "0.0"), kSpecificHeatUnit)),
            Row("MeanConductivity", Fixed(SlotPattern(slot::kOilLambda, "0.0000"), kConductivityUnit)),
            Spacer()};
}

// The flag changes both the cells and the number of rows. Steam gives 9 entries, heading and
// spacer included; a single-phase fluid gives 14, with pressure drop, velocity and three rows of
// mean properties added. The slots are the same in both cases, but the flow slot is a mass flow
// for steam and a volume flow otherwise, so the unit text must follow the flag. For steam at 150
// °C the temperature cell reads "150.00 / 150.00".
std::vector<SheetRow> TubeSideRows(bool condensing) {
    using frame::tResultRecord;
    std::vector<SheetRow> rows = {
        Heading("TubeSide"), Row("Fluid", Field(&tResultRecord::sRefrigerant)).Bold(),
        Row("FluidFlow", Fixed(SlotProduct(slot::kTubeFlow, 3600, "0.00"),
                               condensing ? kKilogramPerHour : kCubicMetrePerHour)),
        // Both ratings write the tube-side inlet temperature (for steam its saturation temperature)
        // into one slot; a single-phase fluid has its outlet temperature beside it.
        Row("FluidTemperature", Fixed(condensing ? SlotPair(slot::kTubeInletT, slot::kTubeInletT)
                                                 : SlotPair(slot::kTubeInletT, slot::kTubeOutletT),
                                      kCelsius)),
        Text("Working Pressure", Fixed(GaugePressure(slot::kTubeInletP), kBarGauge))};
    // These rows go in before the connection so that the pressure drop keeps the place it has on
    // the shell side.
    if (!condensing) {
        rows.push_back(Row("FluidDP", Fixed(SlotQuotient(slot::kTubeDpTotal, 1000), kKilopascal)));
        rows.push_back(Text("Velocity", Fixed(SlotPattern(slot::kTubeVelocity, "0.00"), kMetrePerSecond)));
    }
    rows.push_back(
        Text("Connection", TextCells(Cell([](const tResultRecord& r) { return r.tConn.sRefInText; }))));
    rows.push_back(Text("Contents", Fixed(Contents(&tResultRecord::sngVolumeR), kCubicDecimetre)));
    rows.push_back(
        Text("Design Temperature / Pressure", Fixed(DesignConditions(&tResultRecord::sngTubeDesignTemperature,
                                                                     &tResultRecord::sngTubeDesignPressure),
                                                    kDesignUnits)));
    // The mean properties are left out for steam. For a single-phase fluid they close the block
    // after the design row, in the same order as on the shell side.
    if (!condensing) {
        rows.push_back(
            JoinedLabelRow({"MeanDensity", "MeanViscosity"},
                           Fixed(DensityViscosity(slot::kTubeRho, slot::kTubeMu), kDensityViscosityUnits)));
        rows.push_back(Row("MeanSpecificHeat", Fixed(SlotPattern(slot::kTubeCp, "0.0"), kSpecificHeatUnit)));
        rows.push_back(
            Row("MeanConductivity", Fixed(SlotPattern(slot::kTubeLambda, "0.0000"), kConductivityUnit)));
    }
    rows.push_back(Spacer());
    return rows;
}

std::vector<SheetRow> GeneralRows() {
    using frame::tResultRecord;
    // The two dimensions are held in different units: the diameter in metres, scaled here, and the
    // length already in millimetres. A diameter of 0.4 and a length of 3000 give "400.0 x 3000".
    const SheetText dimensions = Cell([](const tResultRecord& r) {
        return ProductText(r.sngDEXT, 1000, "0.0") + " x " + PatternText(r.sngLength, "0");
    });
    // Three headed blocks follow one another without a spacer. Materials other than the tubes, the
    // design and the construction are fixed texts, the same for every record.
    return {TextHeading("GENERAL DATA"),
            Text("Fouling (on surface)", Fixed(SlotPattern(slot::kFouling, "0.00"), kPercent)),
            Row("Dimensions", Fixed(dimensions, kMillimetre)),
            Text("Tube OD", Fixed(SlotProduct(slot::kEchoTubeOD, 1000, "0.00"), kMillimetre)),
            TextHeading("MATERIALS"),
            Text("Tubes", Field(&tResultRecord::sTubeMaterial)),
            Text("Tubeplate, Baffles, Shell", TextCells(FixedText("Carbon Steel"))),
            Text("Channel and cover", TextCells(FixedText("Carbon Steel"))),
            TextHeading("REMARKS"),
            Text("Design", TextCells(FixedText("HALVORN VESTRANDER GMBH"))),
            Text("Inspection", TextCells(Cell([](const tResultRecord& r) { return InspectionText(r); }))),
            Text("Construction", TextCells(FixedText("U-tubes (BEU)")))};
}

}  // namespace

std::vector<SheetRow> OilHeaterRows(bool condensingTubeSide) {
    // The generator prints this very list, so a row added here reaches both the sheet and the
    // tests that walk the keys.
    std::vector<SheetRow> rows = ModelRows();
    for (const auto& part : {ShellSideRows(), TubeSideRows(condensingTubeSide), GeneralRows()})
        AppendRows(rows, part);
    return rows;
}

bool GenerateDoc_OilHeater(const ReportCall& call) {
    return RunSheet(call.rec, call.dict, kRoutine, [&](const SheetContext& ctx) {
        // Decided before any row is built, because it fixes which rows exist. An unset fluid code
        // does not equal 46 and so gives the single-phase rows.
        const bool condensing = IsCondensingTubeSide(SlotValue(call.rec, slot::kTubeFluidCode));
        StartReport(call.doc, call.dict, call.boSaveToWord);
        PrintTitleText(call.doc, "OIL HEATER");
        PrintProgramLine(call.doc, call.dict);
        PrintCustomerTable(call.doc, call.dict);

        SheetTable table(call.doc, ctx, kTableFormat);
        table.start();
        // The whole table goes in with one call, as no row of this sheet depends on the model.
        table.add(OilHeaterRows(condensing));
        call.doc.endTable();
        FinishSheet(call.doc, call.boAddDrawing, call.imaDraw, call.rec, call.dict, call.boSaveToWord);
    });
}

}  // namespace print
