// FEvap: the value boxes (entry checks, kept values, the computed quantity), the fouling advice
// and the unit refresh.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "basic/number_text.h"
#include "basic/rounding.h"
#include "evaporator/f_evap.h"
#include "evaporator/f_evap_support.h"
#include "frame/entry_validation.h"
#include "frame/number_format.h"
#include "frame/product_rules.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/result_list.h"
#include "frame/unit_conversion.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"

namespace evaporator {

using namespace window;
using frame::g;

namespace {

constexpr float kFoulingScale = 10000.0f;
// Fouling factors the window suggests (m2 K/W) and the outlet temperature above which the higher
// one applies (degrees C).
constexpr float kFoulingNormal = 0.000043f;
constexpr float kFoulingHot = 0.000065f;
constexpr float kHotOutlet = 60.0f;

}  // namespace

QLineEdit* FEvap::Box(BoxGroup group, int index) const {
    const size_t k = static_cast<size_t>(index);
    switch (group) {
        case BoxGroup::Brine:
            return txtBrine[k];
        case BoxGroup::Ref:
            return txtRef[k];
        default:
            return txtOil[k];
    }
}

rating::ValueBoxDefinition FEvap::Definition(BoxGroup group, int index) const {
    BoxLimits limits{&g.gsngEvapCheckValues, &g.gsngHPCheckValues, 0, 0};
    const int brine = cboBrine->currentIndex();
    if (brine >= 0 && static_cast<size_t>(brine) < g.gtEvapBrines.size()) {
        limits.concMin = g.gtEvapBrines[static_cast<size_t>(brine)].sngConcMin;
        limits.concMax = g.gtEvapBrines[static_cast<size_t>(brine)].sngConcMax;
    }
    rating::ValueBoxDefinition d = BoxDefinition(group, index, cboApp->currentIndex() != 1, limits);
    if (group == BoxGroup::Ref && cboApp->currentIndex() < 0) d.lower.reset(), d.upper.reset();
    return d;
}

bool FEvap::Validate(BoxGroup group, int index) {
    QLineEdit* box = Box(group, index);
    const bool ok = EntryValid(box, Definition(group, index));
    if (group == BoxGroup::Brine) FoulingAdvice(index);
    if (!ok) frame::SelectAllText(box);
    return ok;
}

bool FEvap::LeaveBox(QLineEdit* box) {
    for (BoxGroup group : {BoxGroup::Brine, BoxGroup::Ref, BoxGroup::Oil}) {
        for (int i = 0; i < BoxCount(group); ++i) {
            if (Box(group, i) != box) continue;
            if (!Validate(group, i)) return false;
            LostFocus(group, i);
            return true;
        }
    }
    return true;
}

void FEvap::LostFocus(BoxGroup group, int index) {
    if (group == BoxGroup::Brine && index == 1) UpdateCaption();
    if (group == BoxGroup::Ref && (index == 2 || (mboEvaporator && (index == 0 || index == 1))))
        UpdateTmean();
    const std::string text = S(Box(group, index)->text());
    if (text.empty()) return;
    float* member = BoxMember(values_, group, index);
    if (!member) return;
    // A value the unit conversion could not make leaves the kept one.
    miUnitError = 0;
    const auto value = rating::StoredValue(text, Definition(group, index), g.giUnitSystem, miUnitError);
    if (value && miUnitError == 0) *member = *value;
}

void FEvap::txtBrine_Change(int index) {
    if (mboCalculating || mboUpdatingUnits) return;
    const int option = SelectedOption();
    if (option >= 0) txtBrine[static_cast<size_t>(option)]->clear();
    ClearResults();
    if (index == 2) mboCombinedEvapHP = false;
}

void FEvap::FoulingAdvice(int index) {
    const int16_t unit = g.giUnitSystem;
    double shownFouling = 0;
    frame::ParseLocalNumber(S(txtBrine[5]->text()), shownFouling);
    const float limit = frame::UnitCoversion(kHotOutlet, -1, unit, frame::kTemperature, miUnitError);
    const float low = frame::UnitCoversion(kFoulingNormal, -1, unit, frame::kFoulingFactor, miUnitError);
    const float high = frame::UnitCoversion(kFoulingHot, -1, unit, frame::kFoulingFactor, miUnitError);
    float advised = 0;
    if (frame::CheckFoulingFactorTemp(static_cast<int16_t>(index),
                                      S(txtBrine[static_cast<size_t>(index)]->text()),
                                      static_cast<float>(shownFouling), limit, low, high, advised)) {
        const float scaled = advised * kFoulingScale;
        txtBrine[5]->setText(Q(frame::LocalNumberText(basic::Round(scaled, 2))));
        LostFocus(BoxGroup::Brine, 5);
    }
}

int FEvap::SelectedOption() const {
    return CheckedOption(optBrine);
}

void FEvap::SelectOption(int index) {
    optBrine[static_cast<size_t>(index)]->setChecked(true);
    optBrine_Click(index);
}

void FEvap::optBrine_Click(int index) {
    GreyComputedBox(txtBrine, index);
}

void FEvap::ShowValue(BoxGroup group, int index) {
    const float* member = BoxMember(values_, group, index);
    if (!member) return;
    Box(group, index)
        ->setText(Q(rating::ShownText(*member, Definition(group, index), g.giUnitSystem, miUnitError)));
}

void FEvap::RefreshUnits(int16_t iTo) {
    ConvertDisplayedValues(-1, iTo);
}

void FEvap::ConvertDisplayedValues(int16_t, int16_t toColumn) {
    // Every non-empty box from its kept value, so that a unit change never alters a value; the
    // concentration keeps its text.
    for (BoxGroup group : {BoxGroup::Brine, BoxGroup::Ref, BoxGroup::Oil}) {
        for (int i = 0; i < BoxCount(group); ++i) {
            QLineEdit* box = Box(group, i);
            const float* member = BoxMember(values_, group, i);
            if (member && !box->text().isEmpty())
                box->setText(Q(rating::ShownText(*member, Definition(group, i), toColumn, miUnitError)));
        }
    }
    if (mboCalculated) ShowResult();
}

void FEvap::ShowDPModelOfResult(float value) {
    if (!labDPModel->isVisible() || cboDPModel->currentIndex() > 0) return;
    if (value == 0) labDPModel->setText("BD");
    if (value == 1) labDPModel->setText("WJ");
}

}  // namespace evaporator
