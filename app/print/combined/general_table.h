// The general table of the combined sheets: the exchanger as the heat-pump record describes it.
#pragma once

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

namespace print::combined {

// Series, model, circuits, tube material, approval, both fluids, freezing point, surface and
// dimensions, in a table of their own (ended here).  `legacy` gives the older sheet's model
// text and its internal tube row.  The designation may set the record's version and marker.
void PrintGeneralTable(ReportDocument& doc, const frame::TranslationDictionary& dict,
                       frame::tResultRecord& rec, bool legacy);

}  // namespace print::combined
