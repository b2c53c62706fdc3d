#include "combined/general_table.h"

#include "basic/checked.h"
#include "basic/rounding.h"
#include "combined/combined_section.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/unit_conversion.h"
#include "print/evaporator_rows.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/value_texts.h"

namespace print::combined {

namespace {

const char* const kFormat = "<+1.5cm|<+7.17 cm|<+4.75 cm|<+4.25 cm";

class GeneralTable {
  public:
    GeneralTable(ReportDocument& doc, const frame::TranslationDictionary& dict) : doc_(doc), dict_(dict) {}
    void row(const char* key, const std::string& value, const OptionalCell& unit = std::nullopt,
             bool bold = false) {
        doc_.addTable(kFormat, "", MakeTableRow("", DictText(dict_, key), value, unit), started_);
        started_ = true;
        if (bold) doc_.setCellBold(CellRange::Row(doc_.tableRowCount()), true);
    }
    std::string cell(const std::function<std::string()>& compute) { return CellValue(kRoutine, compute); }

  private:
    ReportDocument& doc_;
    const frame::TranslationDictionary& dict_;
    bool started_ = false;
};

}  // namespace

void PrintGeneralTable(ReportDocument& doc, const frame::TranslationDictionary& dict,
                       frame::tResultRecord& rec, bool legacy) {
    const auto slot = [&](int k) { return basic::At(rec.sngResults, k); };
    doc.setFontSize(10);
    doc.setFontBold(false);
    doc.startTable();
    doc.setTableBorder(0);
    GeneralTable t(doc, dict);
    t.row("Series", rec.sSeries);
    t.row("Model", t.cell([&] {
        return legacy ? LegacyEvapDesignation(kRoutine, rec) : EvapModelDesignation(kRoutine, rec, "");
    }),
          std::nullopt, true);
    t.row("NCircuit", rec.sNC);
    t.row("TubeMaterial", rec.sTubeMaterial, std::nullopt, true);
    if (frame::g.gboShowApproval && frame::g.giProductsVersion == 0)
        t.row("PedCategory", GetPedCategoryText(rec.sPEDCategory, DictText(dict, "PedExempt")), "-", true);
    if (frame::g.gboShowApproval && frame::g.giProductsVersion != 0 && rec.sASME == "NA")
        t.row("AsmeApproval", GetAsmeApprovalText(rec.sSeries, rec.sASME, DictText(dict, "AsmeNA"), ""), "-",
              true);
    t.row("ShellSideFluid", t.cell([&] {
        if (slot(1) <= frame::kUnsetThreshold) return std::string("-");
        return GetFluidDescription(basic::CInt(slot(1)), slot(2), rec.tOtherFluid, dict);
    }),
          std::nullopt, true);
    const std::string freezing = t.cell([&] { return FreezingPointText(rec, 70); });
    if (!freezing.empty()) t.row("FreezingPoint", freezing, UnitLabel(1));
    t.row("TubeSideFluid", rec.sRefrigerant, std::nullopt, true);
    t.row("Surface", t.cell([&] { return OuterSurfaceText(rec, 7); }), UnitLabel(9));
    t.row("Dimensions", t.cell([&] {
        return ConvertedValueText(rec.sngDEXT, 11) + " x " + ConvertedValueText(rec.sngLength / 1000, 11);
    }),
          UnitLabel(11));
    if (legacy && gboPrintInternalDetails)
        doc.addTable(
            kFormat, "",
            MakeTableRow("", DictText(dict, "NTubes") + " / " + DictText(dict, "LTubes"),
                         t.cell([&] { return CountText(slot(194)) + " / " + ResultValueText(rec, 156, 11); }),
                         "- / " + UnitLabel(11)),
            true);
    doc.endTable();
}

}  // namespace print::combined
