// Value texts the data sheets of the inside-tube module's results share: the evaporator and
// heat-pump-condenser sheets, the combined sheets, the flooded-evaporator and oil-heater sheets.
//
// - FreezingPointText, FreezingPointRow: the value of the "FreezingPoint" row (the user fluid's
//   freezing point or the result slot the sheet names), empty when the sheet prints no such row,
//   and the row itself for a sheet's row table (sheet_rows.h).
// - OuterSurfaceText, OuterCoefficientText and their rows: the internal exchange area and the
//   overall coefficient referred to the outer tube surface through the ratio of the surfaces per
//   metre that the rating echoes (frame::ScaleByRatio); ScaledResultText for any other ratio.
// - ResolveModelNameShown: the model name with its "_" resolved, kept as it stands (after the
//   type-mismatch message) when the circuit text is no number.
// - LegacyEvapDesignation: the Model cell of the older evaporator-family sheets (resolved model,
//   the approved ASME text, the configuration and the reference-pass suffix).
// - EvapModelDesignation: the Model cell of the current sheets (BuildEvapModelCode, and the
//   approved ASME text with the configuration).
// Every value goes through the user's unit system as report_blocks.h's ResultValueText does: an
// unset operand prints "-".
#pragma once

#include <string>

#include "frame/types.h"
#include "print/sheet_rows.h"

namespace print {

// Slots of the evaporator and heat-pump result arrays echoed from the inputs (checked against the
// module's slot names in evaporator_rows.cpp): the refrigerant passes and the outer (SextM) and
// inner (SintM) tube surface per metre.
namespace echo {
inline constexpr int kRefPasses = 149;
inline constexpr int kSextM = 159;
inline constexpr int kSintM = 171;
}  // namespace echo

// The freezing point of the secondary fluid in the user's temperature unit: for a user-defined
// fluid in use (tOtherFluid.boOK) its sngFPoint, for any other fluid the result slot, each only
// when above -300 (strict, so -300, the unset marker and the -1000 of an empty entry give none).
// An empty text means no row.  A slot outside the results raises subscript (9).
std::string FreezingPointText(const frame::tResultRecord& record, int slot);

// The "FreezingPoint" row of a sheet's row table: FreezingPointText of the slot and the
// temperature unit, printed only when there is a freezing point.
SheetRow FreezingPointRow(int slot);

// value x (numerator / denominator) of three result slots through frame::ScaleByRatio, in the
// user's units of the quantity.  "-" when any of the three is unset; a zero denominator raises
// division by zero (11) and an overflow 6, which stop the sheet.
std::string ScaledResultText(const frame::tResultRecord& record, int slot, int numeratorSlot,
                             int denominatorSlot, int16_t quantity);
// The internal exchange area of `areaSlot` referred to the outer surface: area x SextM / SintM,
// as a surface (quantity 9).
std::string OuterSurfaceText(const frame::tResultRecord& record, int areaSlot);
// The overall coefficient of `coefficientSlot` (per internal area) referred to the outer surface:
// K x SintM / SextM, as a heat-transfer coefficient (quantity 10).
std::string OuterCoefficientText(const frame::tResultRecord& record, int coefficientSlot);

// The rows of these two values: "Surface" (unit of 9) and "Kglobal" (unit of 10); the sheet adds
// the conditions it prints them under.
SheetRow OuterSurfaceRow(int areaSlot);
SheetRow OuterCoefficientRow(int coefficientSlot);

// frame::ResolveModelName of the model, or, when the circuit text is no number, the type mismatch
// shown (style 1, "Warning!", the routine) and the model as it stands.
std::string ResolveModelNameShown(const std::string& routine, const std::string& series,
                                  const std::string& model, const std::string& circuits);

// The Model cell of the older sheets: the resolved model name, " / " and the configuration; for
// ASME products (giProductsVersion 1) with an approval other than "NA" the resolved model, " (",
// the resolved approval, ")", " / " and the configuration; then, when the refrigerant passes
// (slot 149) are above 2, " / ", the passes ("0") and " P REF".  A circuit text that is no number
// keeps the names unresolved (ResolveModelNameShown).  Results without slot 149 raise subscript.
std::string LegacyEvapDesignation(const std::string& routine, const frame::tResultRecord& record);

// The Model cell of the current sheets: BuildEvapModelCode of the record (the type letters given,
// the passes of slot 149), which may clear the record's sVersion and set its sStdMarker, so a
// second build of the same record gives the same text; for ASME products (giProductsVersion 1)
// with an approval other than "NA" followed by " (", the resolved approval, ")", " / " and the
// configuration.  A circuit text that is no number raises type mismatch (13) from the designation.
std::string EvapModelDesignation(const std::string& routine, frame::tResultRecord& record,
                                 const std::string& typeLetters);

// Cells of the evaporator-family sheets (the evaporator, heat-pump, combined sheets).
// The vapour entering the heat-pump condenser: dew temperature (slot 61) plus inlet superheat (8)
// in single precision, as a temperature; "-" when either is unset.
SheetText InletVapourText();
// The internal tube row: "<tubes> / <length>" (slots 194 and 156) with the unit "- / <length unit>".
SheetCells TubesCells();
// The oil in the refrigerant: per cent (slot 206, "0.0", not converted), the separator and the
// oil's viscosity (207), with the unit "% / <viscosity unit>".
SheetCells OilCells(const std::string& separator);
// The oil row's condition: internal details on and oil in the refrigerant (slot 206 above 0).
bool OilPrinted(const SheetContext& ctx);

}  // namespace print
