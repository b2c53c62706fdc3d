// The approval and capacity rows every data sheet shares: the PED category (CE-code products) or
// the ASME approval (ASME-code products) under the print dialog's approval switch, the ASME
// approval of an approved model written into its model text, and the required capacity computed
// back from the calculated capacity and the margin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print/sheet_rows.h"

namespace print {

// The approval row, at most one, bold, unit "-", only when gboShowApproval is set:
//   "PedCategory"   giProductsVersion 0: GetPedCategoryText(sPEDCategory, "PedExempt" text);
//   "AsmeApproval"  any other products version and sASME "NA": the "AsmeNA" text.
// An approved ASME model (sASME other than "NA") gets no row; its approval goes into the model
// text (WithAsmeApproval).
std::vector<SheetRow> ApprovalRows();

// The model text followed by " (", sASME and ")" for ASME-code products (giProductsVersion 1)
// whose sASME is not "NA"; else the model text alone.
std::string WithAsmeApproval(const std::string& modelText, const frame::tResultRecord& rec);

// Q / (m / 100 + 1) in single precision: the capacity the user asked for, from the calculated
// capacity Q and the margin m in per cent over it.  nullopt when either slot is unset; a margin of
// -100 raises division by zero (11), which stops the sheet.
std::optional<float> RequiredCapacity(const frame::tResultRecord& rec, int capacitySlot, int marginSlot);
// The required capacity in the user's units of capacity (41); "-" for an unset operand.
SheetText RequiredCapacityText(int capacitySlot, int marginSlot);
// "Capacity_Req": the required capacity in the user's units of capacity (41); "-" for an unset
// operand, the unit cell kept.
SheetRow RequiredCapacityRow(int capacitySlot, int marginSlot);

}  // namespace print
