// FDesup: the value boxes: their descriptions, the check as a box is left, the value kept in the
// modules' units, the clearing of stale results and the fouling advice of a hot outlet.
#include <QComboBox>
#include <QLineEdit>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "desuperheater/f_desup.h"
#include "desuperheater/f_desup_parts.h"
#include "frame/entry_validation.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/unit_conversion.h"
#include "frame/window_routines.h"
#include "rating/fouling_advice.h"
#include "rating/kept_value_boxes.h"

namespace desuperheater {

using namespace fdesup;

// The entry is a pointer into the global fluid table, or null when nothing is selected (index -1)
// or the index lies past the table. BrineValueBox_D has to accept that null; CheckJobValues passes
// one as well.
DesupValueBox FDesup::BrineBox(int index) const {
    const int i = cboBrine->currentIndex();
    const frame::tFluidEntry* entry = i >= 0 && static_cast<size_t>(i) < g.gtDesupBrines.size()
                                          ? &g.gtDesupBrines[static_cast<size_t>(i)]
                                          : nullptr;
    return BrineValueBox_D(index, entry, g.gsngCondCheckValues);
}

DesupValueBox FDesup::RefBox(int index) const {
    return RefValueBox_D(index);
}

// Takes the text, in the displayed units, into values_; ShowValue goes the other way.
void FDesup::KeepTypedValue(const QLineEdit* box, const DesupValueBox& described) {
    rating::KeepTypedValue(S(box->text()), described, values_, g.giUnitSystem, miUnitError);
}

void FDesup::ShowValue(QLineEdit* box, const DesupValueBox& described, int16_t unitSystem) {
    rating::ShowKeptValue(box, described, values_, unitSystem, miUnitError);
}

// The order inlet, outlet, count is also the order of the nozzle lines in a job file. The flag
// marks the box that holds a count.
std::vector<rating::NozzleBox> FDesup::NozzleBoxes() const {
    return {{txtDin, false}, {txtDout, false}, {txtNConn, true}};
}

// Texts written by a calculation or a unit change do not make the results stale, so they must not
// clear them.
void FDesup::txtBrine_Change(int) {
    if (!mboCalculating && !mboUpdatingUnits) ClearResults();
}

void FDesup::txtRef_Change(int) {
    if (!mboCalculating && !mboUpdatingUnits) ClearResults();
}

// The callback keeps the fouling box as if the user had left it: a text set by the program does
// not reach values_ by itself.
bool FDesup::txtBrine_Validate(int index) {
    return ValidateBrineBox(txtBrine, index, BrineBox(index).definition, [this] { txtBrine_LostFocus(5); });
}

bool FDesup::txtRef_Validate(int index) {
    if (index == 1) return true;  // computed, never typed
    return ValidateBox(txtRef[static_cast<size_t>(index)], RefBox(index).definition);
}

// The caption contains the concentration text, so leaving box 1 renews it.
void FDesup::txtBrine_LostFocus(int index) {
    if (index == 1) UpdateCaption();
    KeepTypedValue(txtBrine[static_cast<size_t>(index)], BrineBox(index));
}

// The value is kept first because UpdateDewTemperature takes the pressure from values_, not from
// the box.
void FDesup::txtRef_LostFocus(int index) {
    KeepTypedValue(txtRef[static_cast<size_t>(index)], RefBox(index));
    // The dew at the pressure just kept.
    if (index == 0) UpdateDewTemperature();
}

}  // namespace desuperheater
