/*
 * Builds the approval and required-capacity rows of a data sheet and adds the ASME approval to a
 * model text. The rows hold functions that read the record and dictionary from the context they
 * are given, so one set of rows can serve different records.
 */
#include "print/sheet_approval.h"

#include "basic/checked.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "print/print_dictionary.h"
#include "print/report_blocks.h"
#include "print/value_texts.h"

namespace print {

std::vector<SheetRow> ApprovalRows() {
    const SheetText ped = [](const SheetContext& ctx) {
        return GetPedCategoryText(ctx.rec.sPEDCategory, DictText(ctx.dict, "PedExempt"));
    };
    const SheetText asme = [](const SheetContext& ctx) {
        return GetAsmeApprovalText(ctx.rec.sSeries, ctx.rec.sASME, DictText(ctx.dict, "AsmeNA"), "");
    };
    return {
        Row("PedCategory", TextCells(ped, FixedText("-"))).Bold().When([](const SheetContext&) {
            // The product version picks between the two rows: 0 allows the PED row, anything else
            // the ASME row, so they never appear together.
            return frame::g.gboShowApproval && frame::g.giProductsVersion == 0;
        }),
        Row("AsmeApproval", TextCells(asme, FixedText("-"))).Bold().When([](const SheetContext& ctx) {
            // Shown only for "NA". With version 1, another value goes behind the model text
            // instead, see WithAsmeApproval().
            return frame::g.gboShowApproval && frame::g.giProductsVersion != 0 && ctx.rec.sASME == "NA";
        }),
    };
}

std::string WithAsmeApproval(const std::string& modelText, const frame::tResultRecord& rec) {
    if (frame::g.giProductsVersion == 1 && rec.sASME != "NA") return modelText + " (" + rec.sASME + ")";
    return modelText;
}

std::optional<float> RequiredCapacity(const frame::tResultRecord& rec, int capacitySlot, int marginSlot) {
    const float capacity = SlotValue(rec, capacitySlot);
    const float margin = SlotValue(rec, marginSlot);
    // If either value is unset there is no result, which the text function shows as "-".
    if (capacity <= frame::kUnsetThreshold || margin <= frame::kUnsetThreshold) return std::nullopt;
    // Takes the margin in per cent back out of the capacity: 110 with a margin of 10 gives 110 /
    // 1.1 = 100.
    return basic::Div(capacity, basic::Checked(margin / 100.0f + 1.0f));
}

SheetText RequiredCapacityText(int capacitySlot, int marginSlot) {
    // Captures the slot numbers by value, since the function runs after this call has returned.
    return [=](const SheetContext& ctx) {
        const std::optional<float> required = RequiredCapacity(ctx.rec, capacitySlot, marginSlot);
        return required ? ConvertedValueText(*required, frame::kCapacity) : std::string("-");
    };
}

SheetRow RequiredCapacityRow(int capacitySlot, int marginSlot) {
    return Row("Capacity_Req",
               TextCells(RequiredCapacityText(capacitySlot, marginSlot), UnitText(frame::kCapacity)));
}

}  // namespace print
