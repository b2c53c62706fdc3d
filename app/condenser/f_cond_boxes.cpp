// The condenser window's value boxes: their checks, the values kept as they are left, the
// option of the computed quantity.
#include "condenser/f_cond.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/status.h"
#include "condenser/f_cond_parts.h"
#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/result_list.h"

namespace condenser {

using namespace fcond;

// ---------------------------------------------------------------------------------------------
// Value boxes

ValueBox FCond::BrineValueBoxNow(int index) const {
    // The position in the fluid list doubles as the index into g.gtCondBrines, so both must keep
    // the same order. With no fluid chosen (-1) or an index past the table, the box is described
    // without a fluid.
    const int i = cboBrine->currentIndex();
    const bool chosen = i >= 0 && static_cast<size_t>(i) < g.gtCondBrines.size();
    return BrineValueBox(index, chosen ? &g.gtCondBrines[static_cast<size_t>(i)] : nullptr,
                         g.gsngCondCheckValues);
}

// An edited input makes the computed quantity stale: with option 2 checked, typing into box 0
// empties box 2. Changes during a run or a unit switch are ignored, as they would otherwise wipe
// the results.
void FCond::txtBrine_Change(int) {
    if (mboCalculating || mboUpdatingUnits) return;
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearResults();
}

void FCond::txtRef_Change(int) {
    if (!mboUpdatingUnits) ClearResults();
}

bool FCond::txtBrine_Validate(int index) {
    return ValidateBrineBox(txtBrine, index, BrineValueBoxNow(index).definition,
                            [this] { txtBrine_LostFocus(5); });
}

bool FCond::txtRef_Validate(int index) {
    return ValidateBox(txtRef[static_cast<size_t>(index)], RefValueBox(index).definition);
}

void FCond::txtBrine_LostFocus(int index) {
    // The caption includes the text of box 1.
    if (index == 1) UpdateCaption();
    KeepTypedValue(txtBrine[static_cast<size_t>(index)], BrineValueBoxNow(index));
}

void FCond::txtRef_LostFocus(int index) {
    // Has to come before UpdateTmean, which takes the dew temperature from values_ and not from
    // the box's text.
    KeepTypedValue(txtRef[static_cast<size_t>(index)], RefValueBox(index));
    // The bubble and mean temperatures of the dew temperature just kept.
    if (index == 1) UpdateTmean();
}

void FCond::KeepTypedValue(const QLineEdit* box, const ValueBox& described) {
    rating::KeepTypedValue(S(box->text()), described, values_, g.giUnitSystem, miUnitError);
}

int FCond::SelectedOption() const {
    return CheckedOption(optBrine);
}

void FCond::SelectOption(int index) {
    // Qt emits no clicked signal for setChecked, so the handler is called directly to grey the box
    // of the new option.
    optBrine[static_cast<size_t>(index)]->setChecked(true);
    optBrine_Click(index);
}

void FCond::optBrine_Click(int index) {
    GreyComputedBox(txtBrine, index);
}

}  // namespace condenser
