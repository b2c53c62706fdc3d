// The general table of the combined sheets: the exchanger as the heat-pump record describes it.
#pragma once

#include "frame/types.h"
#include "print/sheet_rows.h"

namespace print::combined {

// Series, model, circuits, tube material, approval, both fluids, freezing point, surface and
// dimensions, in a table of their own followed by one empty line.  `legacy` gives the older
// sheet's model text and its internal tube row.  The designation may set the version and the
// marker of `rec`, the record of `ctx`.
void PrintGeneralTable(ReportDocument& doc, const SheetContext& ctx, frame::tResultRecord& rec, bool legacy);

}  // namespace print::combined
