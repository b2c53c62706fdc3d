#include "combined/general_table.h"

#include "combined/combined_section.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"

namespace print::combined {

void PrintGeneralTable(ReportDocument& doc, const frame::TranslationDictionary& dict, frame::tResultRecord& rec,
                       bool /*legacy*/) {
    const std::string format = "<+1.5cm|<+7.17 cm|<+4.75 cm|<+4.25 cm";
    doc.setFontSize(10);
    doc.setFontBold(false);
    doc.startTable();
    doc.setTableBorder(0);
    doc.addTable(format, "", MakeTableRow("", DictText(dict, "Series"), rec.sSeries));
    doc.addTable(format, "", MakeTableRow("", DictText(dict, "Model"), rec.sModel), true);
    doc.endTable();
}

}  // namespace print::combined
