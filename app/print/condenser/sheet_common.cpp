#include "print/condenser/sheet_common.h"

#include "folquin/cond_rating_slots.h"
#include "frame/quantity_codes.h"
#include "print/model_designation.h"
#include "print/report_blocks.h"

namespace print::cond_sheets {

std::string CondDesignation(const frame::tResultRecord& rec, const std::string& typeLetters) {
    std::string stdMarker = rec.sStdMarker;
    std::string modelSuffix = rec.sModelSuffix;
    return BuildCondModelCode(rec.sModel, rec.sRefrigerant, rec.sBrine, typeLetters, rec.sVersion, stdMarker,
                              modelSuffix, rec.sNC, rec.sConfiguration);
}

SheetRow NewDewTemperatureRow() {
    constexpr int slot = folquin::tCondRatingSlots::out::kFinalTdew;
    const SheetText value = [](const SheetContext& ctx) {
        return SlotAbove(slot, -300)(ctx) ? ResultValueText(ctx.rec, slot, frame::kTemperature)
                                          : std::string("-");
    };
    return Row("DewCondTNew", TextCells(value, UnitText(frame::kTemperature)));
}

}  // namespace print::cond_sheets
