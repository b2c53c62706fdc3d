// FEvap: the value boxes (entry checks, kept values, the computed quantity), the fouling advice
// and the unit refresh.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "basic/number_text.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/result_list.h"
#include "frame/window_routines.h"
#include "rating/kept_value_boxes.h"

namespace evaporator {

using namespace window;
using frame::g;

// The span points into this window's own arrays, so it is valid only as long as the window. A
// group other than Brine or Ref is taken as oil.
std::span<QLineEdit* const> FEvap::Controls(BoxGroup group) const {
    if (group == BoxGroup::Brine) return txtBrine;
    if (group == BoxGroup::Ref) return txtRef;
    return txtOil;
}

EvaporatorValueBoxes FEvap::ValueBoxesNow() const {
    return ValueBoxesOf(cboApp->currentIndex());
}

EvaporatorValueBoxes FEvap::ValueBoxesOf(int application) const {
    // The limits hold pointers to the program's global values, not copies. The fluid pointer stays
    // null unless the selected index lies within the loaded list.
    BoxLimits limits{&g.gsngEvapCheckValues, &g.gsngHPCheckValues, nullptr, application >= 0};
    const int brine = cboBrine->currentIndex();
    if (brine >= 0 && static_cast<size_t>(brine) < g.gtEvapBrines.size())
        limits.brine = &g.gtEvapBrines[static_cast<size_t>(brine)];
    // Only index 1 means heat pump; -1, no selection, is described as an evaporator, with the last
    // field of the limits false.
    return ValueBoxesFor(application != 1, limits);
}

EvapValueBox FEvap::ValueBoxNow(BoxGroup group, int index) const {
    return ValueBoxesNow().of(group)[static_cast<size_t>(index)];
}

bool FEvap::Validate(BoxGroup group, int index) {
    const rating::ValueBoxDefinition definition = ValueBoxNow(group, index).definition;
    // The secondary-fluid check receives the whole group and a callback that stores box 5 as if it
    // had lost the focus; other groups check one box alone.
    if (group == BoxGroup::Brine)
        return ValidateBrineBox(txtBrine, index, definition, [this] { LostFocus(BoxGroup::Brine, 5); });
    return ValidateBox(Controls(group)[static_cast<size_t>(index)], definition);
}

// Stores a typed value in the modules' units. An empty box, or one without a member to keep it,
// leaves the kept values alone. Refrigerant box 2 renews the derived temperatures in both modes,
// boxes 0 and 1 only for an evaporator.
void FEvap::LostFocus(BoxGroup group, int index) {
    if (group == BoxGroup::Brine && index == 1) UpdateCaption();
    const std::string text = S(Controls(group)[static_cast<size_t>(index)]->text());
    const EvapValueBox described = ValueBoxNow(group, index);
    if (!text.empty() && described.member) {
        // A value the unit conversion could not make leaves the kept one.
        miUnitError = 0;
        const auto value = rating::StoredValue(text, described.definition, g.giUnitSystem, miUnitError);
        if (value && miUnitError == 0) rating::KeptIn(values_, described.member) = *value;
    }
    // The derived temperatures from the values kept, the one just typed among them.
    if (group == BoxGroup::Ref && (index == 2 || (mboEvaporator && (index == 0 || index == 1))))
        UpdateTmean();
}

void FEvap::txtBrine_Change(int index) {
    if (mboCalculating || mboUpdatingUnits) return;
    const int option = SelectedOption();
    // Clearing a filled box emits textChanged and enters this handler again; the second clear
    // finds it empty and emits nothing, so the recursion ends there.
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearResults();
    if (index == 2) mboCombinedEvapHP = false;
}

int FEvap::SelectedOption() const {
    return CheckedOption(optBrine);
}

void FEvap::SelectOption(int index) {
    // setChecked does not emit clicked, so the handler has to be called directly.
    optBrine[static_cast<size_t>(index)]->setChecked(true);
    optBrine_Click(index);
}

void FEvap::optBrine_Click(int index) {
    GreyComputedBox(txtBrine, index);
}

void FEvap::ShowValue(BoxGroup group, int index) {
    rating::ShowKeptValue(Controls(group)[static_cast<size_t>(index)], ValueBoxNow(group, index), values_,
                          g.giUnitSystem, miUnitError);
}

void FEvap::RefreshUnits(int16_t iTo) {
    ConvertDisplayedValues(-1, iTo);
}

// The source column is ignored: texts are made anew from the kept values, so repeated unit changes
// add up no rounding.
void FEvap::ConvertDisplayedValues(int16_t, int16_t toColumn) {
    // The concentration keeps its text.
    const EvaporatorValueBoxes boxes = ValueBoxesNow();
    for (BoxGroup group : kBoxGroups)
        rating::ShowKeptValues(
            Controls(group), [&](int i) { return boxes.of(group)[static_cast<size_t>(i)]; }, values_,
            toColumn, miUnitError);
    if (mboCalculated) ShowResult();
}

void FEvap::ShowDPModelOfResult(float value) {
    // An explicit choice already names the method, so the label is filled only for the default
    // entry.
    if (!labDPModel->isVisible() || cboDPModel->currentIndex() > 0) return;
    if (value == 0) labDPModel->setText("BD");
    if (value == 1) labDPModel->setText("WJ");
}

}  // namespace evaporator
