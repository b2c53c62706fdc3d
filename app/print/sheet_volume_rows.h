// The closing rows of a data table that describe the model's build: secondary-fluid flow limits,
// volumes, dimensions and connections.  Separators are arguments, since the sheets differ there
// (" - " on the condenser sheets, " / " on the evaporator sheets).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/sheet_rows.h"

namespace print {

// ---- value cells (for tables of other shapes, such as the side-by-side sheets) ----
// A flow limit: the slot converted as a secondary-fluid flow (40), formatted "0.0"; unset "-".
SheetText FlowLimitText(int slot);
// A record field held in thousandths of the modules' unit of the quantity (volumes in litres,
// lengths in millimetres): divided by 1000 in single precision, then converted and formatted; an
// unset field is "-".
SheetText ThousandthsText(float frame::tResultRecord::*field, int16_t quantity);
// sngDEXT, the separator, sngLength / 1000, each converted as a length (11); an unset one is "-".
SheetText DimensionsText(const std::string& separator);
// Two connection texts of tConn joined by the separator; or one text alone.
SheetText ConnectionText(std::string frame::tConnections::*in, const std::string& separator,
                         std::string frame::tConnections::*out);
SheetText ConnectionText(std::string frame::tConnections::*field);

// ---- rows ----
// A flow limit ("BrineMaxFlowRate", "BrineMinFlowRate"): the slot converted as a secondary-fluid
// flow (40) and formatted with the fixed "0.0", whatever the display format of 40; unit of 40.
SheetRow FlowLimitRow(const std::string& labelKey, int slot);

// "RefVolume" (sngVolumeR / 1000, quantity 34), "BrineVolume" (sngVolumeB / 1000, 42) and, when
// asked, "RefReserve" (sngReserveR / 1000, 34).  The volumes are held in litres; the division is
// made in single precision before the conversion.
std::vector<SheetRow> VolumeRows(bool withReserve);

// "Dimensions": the shell diameter sngDEXT, the separator, the length sngLength / 1000, each
// converted as a length (11); unit of 11.
SheetRow DimensionsRow(const std::string& separator = " x ");

// A connection row of three cells: the label and the record's connection texts as they stand,
// joined by the separator.
SheetRow ConnectionRow(const std::string& labelKey, std::string frame::tConnections::*in,
                       const std::string& separator, std::string frame::tConnections::*out);
// "BrineConn": sBrineInText, separator, sBrineOutText.
SheetRow BrineConnectionRow(const std::string& separator);
// "RefConn": sRefInText, separator, sRefOutText.
SheetRow RefConnectionRow(const std::string& separator);
// "RefConnIn" and "RefConnOut", one connection text each.
std::vector<SheetRow> RefConnectionInOutRows();

}  // namespace print
