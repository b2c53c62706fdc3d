/*
 * Runs the dialog for a user-defined fluid, whose members stay in module units while the boxes
 * show the chosen unit system. AskOtherFluidData copies an accepted record in, calls Load, shows
 * the dialog and copies the members back. Load keeps a snapshot in opened_ and renders the boxes
 * through UpdateUnits. Leaving a box runs validateValue, which updates its member; OK judges all
 * boxes again and sets boOK, while Cancel and Escape restore the snapshot. The flags in given_
 * tell UpdateUnits which boxes have a member worth showing.
 */
#include "rating/f_other_fluid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/program_state.h"
#include "frame/quantity_codes.h"
#include "frame/ui_sink.h"
#include "frame/unit_conversion.h"
#include "frame/unit_labels.h"
#include "frame/window_routines.h"
#include "rating/box_entry.h"
#include "rating/kept_value_boxes.h"
#include "rating/module_unit_verdict.h"
#include "rating/value_boxes.h"

namespace rating {

using frame::g;

// One index order runs through this table, the limits, the labels, the label names and member().
// Index 4 is the freezing point, which Load and okClicked treat separately, so a reordering has to
// reach all of them.
const std::array<int16_t, FOtherFluid::kValueCount> FOtherFluid::kQuantities = {
    frame::kDensity, frame::kSpecificHeat, frame::kThermalConductivity, frame::kDynamicViscosity,
    frame::kTemperature};

namespace {

// Not given: the freezing point of a fluid the user did not state it for.
constexpr float kNoFreezingPoint = -1000;

// Limits of the boxes in the modules' units; "S" refuses the limit itself, "L" allows it.
struct ValueLimits {
    double minimum;
    const char* minimumMode;
    double maximum;
    const char* maximumMode;
};
// The viscosity bounds are 0.1 and 200 divided by 1000, so 0.0001 and 0.2 Pa s, both allowed. The
// first three boxes refuse zero itself but take any value above it up to their maximum.
constexpr std::array<ValueLimits, FOtherFluid::kValueCount> kLimits = {{
    {0, "S", 2500, "L"},                   // density, kg/m3
    {0, "S", 5000, "L"},                   // specific heat, J/(kg K)
    {0, "S", 1, "L"},                      // thermal conductivity, W/(m K)
    {0.1 / 1000, "L", 200.0 / 1000, "L"},  // dynamic viscosity, Pa s
    {-50, "L", 50, "L"},                   // freezing point, degrees C
}};

// The description of a value box: its quantity and its limits, judged as a rating window's box.
ValueBoxDefinition Definition(int index) {
    const ValueLimits& limits = kLimits[size_t(index)];
    return DefinitionOf(FOtherFluid::kQuantities[size_t(index)],
                        BoxBound::Internal(limits.minimum, limits.minimumMode),
                        BoxBound::Internal(limits.maximum, limits.maximumMode));
}

const char* const kLabels[FOtherFluid::kValueCount] = {"Density", "Specific Heat", "Thermal Conductivity",
                                                       "Dynamic Viscosity", "Freezing Point"};
const char* const kLabelNames[FOtherFluid::kValueCount] = {"LabDens", "LabCalS", "LabCondT", "LabViscD",
                                                           "LabFreeze"};

// Characters that would break the job file the name is written to, and are taken out.
bool HoldsRefusedNameCharacter(const QString& text) {
    return text.contains(',') || text.contains('"');
}

}  // namespace

QString JobFileFluidName(const QString& text) {
    QString name = text;
    name.remove(',');
    name.remove('"');
    // The pair has to go before the single characters: otherwise "A\r\nB" would get two blanks
    // instead of one.
    name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    name.replace('\r', ' ');
    name.replace('\n', ' ');
    return name;
}

FOtherFluid::FOtherFluid(QWidget* parent) : QDialog(parent) {
    setObjectName("FOtherFluid");
    setWindowTitle("Enter fluid data");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    auto* labFlName = new QLabel("Fluid Name", this);
    labFlName->setObjectName("LabFlName");
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName("TxtName");
    grid->addWidget(labFlName, 0, 0);
    grid->addWidget(txtName_, 0, 1, 1, 2);
    for (int i = 0; i < kValueCount; ++i) {
        auto* label = new QLabel(kLabels[i], this);
        label->setObjectName(kLabelNames[i]);
        txtVal_[i] = new QLineEdit(this);
        txtVal_[i]->setObjectName(QString("TxtVal%1").arg(i));
        txtVal_[i]->setAlignment(Qt::AlignRight);
        labUnit_[i] = new QLabel(this);
        labUnit_[i]->setObjectName(QString("LabUnit%1").arg(i));
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(txtVal_[i], i + 1, 1);
        grid->addWidget(labUnit_[i], i + 1, 2);
    }
    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("CmdOK");
    auto* cmdCanc = new QPushButton("Cancel", this);
    cmdCanc->setObjectName("CmdCanc");
    // Enter moves the focus; it never presses a button.
    for (QPushButton* b : {cmdOK, cmdCanc}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCanc);
    grid->addLayout(buttons, kValueCount + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    events_ = new frame::FormEvents(this);
    events_->enterMovesOn();
    events_->enableKeyNavigation(txtName_);
    events_->selectAllOnFocus(txtName_, frame::FormEvents::SelectAll::AfterFocus);
    for (int i = 0; i < kValueCount; ++i) {
        events_->onValidate(txtVal_[i], [this, i] { return validateValue(i); });
        // setText() also emits textChanged when the text differs, so code that fills a box has to
        // call NoteKeptValue after setting the text, as UpdateUnits does.
        connect(txtVal_[i], &QLineEdit::textChanged, this, [box = txtVal_[i]] { ForgetKeptText(box); });
        events_->enableKeyNavigation(txtVal_[i]);
        events_->selectAllOnFocus(txtVal_[i], frame::FormEvents::SelectAll::AfterFocus);
    }
    // textEdited comes from the user's edits only, so the setText() inside nameEdited does not
    // call it again.
    connect(txtName_, &QLineEdit::textEdited, this, &FOtherFluid::nameEdited);
    connect(cmdOK, &QPushButton::clicked, this, &FOtherFluid::okClicked);
    connect(cmdCanc, &QPushButton::clicked, this, &FOtherFluid::cancelClicked);
}

// Hands out the member itself, not a copy, so that an accepted entry can be written into it. Every
// index outside 0 to 3 gives the freezing point.
float& FOtherFluid::member(int index) {
    switch (index) {
        case 0:
            return sngDensity;
        case 1:
            return sngSpHeat;
        case 2:
            return sngThCond;
        case 3:
            return sngViscosity;
        default:
            return sngFPoint;
    }
}

void FOtherFluid::Load() {
    // AskOtherFluidData calls Load and showEvent calls it again. A second pass would overwrite
    // entries and replace the snapshot that Cancel needs.
    if (loaded_) return;
    loaded_ = true;
    frame::SetFormFont(this, "Arial");
    // At 15 twips a pixel, 6150 / 15 = 410 and 4700 / 15 = 313.3, cut to 313.
    resize(410, 313);  // 6150 x 4700 twips
    setWindowIcon(QIcon(QString::fromStdString(g.gsAppPath + "draw/logo.ico")));
    int32_t height = 0, width = 0;
    frame::AdaptFormToResolution(this, height, width, QString());
    frame::CenterForm(this);
    for (int i = 0; i < kValueCount; ++i) {
        txtVal_[i]->setProperty("Tag", kQuantities[i]);
        labUnit_[i]->setProperty("Tag", kQuantities[i]);
    }
    if (boOK) {
        txtName_->setText(QString::fromStdString(sName));
        for (int i = 0; i < kValueCount; ++i) {
            // The marker -1000 lies outside the box's range of -50 to 50, so no accepted entry can
            // be mistaken for it.
            const bool notGiven = i == 4 && sngFPoint == kNoFreezingPoint;
            // This text in module units only marks the box as filled: UpdateUnits below skips
            // empty boxes and rewrites the others in the units shown.
            txtVal_[i]->setText(notGiven ? QString() : QString::number(member(i)));
            given_[size_t(i)] = !notGiven;
        }
    }
    // The snapshot holds what the caller put into the members, so PutOtherFluidData has to run
    // before Load.
    GetOtherFluidData(*this, opened_);
    UpdateUnits(-1, g.giUnitSystem);
    frame::FitWindowToContents(this);
}

void FOtherFluid::showEvent(QShowEvent* event) {
    Load();
    QDialog::showEvent(event);
}

void FOtherFluid::UpdateUnits(qint16 /*iFrom*/, qint16 iTo) {
    frame::Guarded("/UpdateUnits", [&] {
        for (QLabel* label : labUnit_) frame::ShowUnitLabel(label, iTo);
        for (int i = 0; i < kValueCount; ++i) {
            // An empty box stays empty; a freezing point not given would otherwise appear as the
            // converted -1000.
            if (txtVal_[i]->text().isEmpty()) continue;
            // A text no box took stands for no value: the box is emptied, not shown the member.
            if (!given_[size_t(i)]) {
                txtVal_[i]->clear();
                continue;
            }
            txtVal_[i]->setText(
                QString::fromStdString(ModuleUnitText(member(i), Definition(i), iTo, iUnitErr_)));
            NoteKeptValue(txtVal_[i], member(i));
        }
    });
}

bool FOtherFluid::validateValue(int index) {
    QLineEdit* box = txtVal_[size_t(index)];
    // A refused text returns before given_ is set, so a box that has never had a value taken is
    // emptied by the next UpdateUnits.
    if (!LeaveKeptValueBox(box, Definition(index), member(index), g.giUnitSystem, iUnitErr_,
                           &ModuleUnitVerdict))
        return false;
    if (!box->text().isEmpty()) given_[size_t(index)] = true;
    return true;
}

void FOtherFluid::nameEdited(const QString& text) {
    const QString kept = JobFileFluidName(text);
    if (kept == text) return;
    // The cursor stays behind what was typed or pasted before it.
    const int cursor = static_cast<int>(JobFileFluidName(text.left(txtName_->cursorPosition())).size());
    txtName_->setText(kept);
    txtName_->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
    // Line breaks are turned into blanks without a message; only a comma or a double quote brings
    // the warning.
    if (HoldsRefusedNameCharacter(text))
        frame::ShowMessage(0, "The fluid name cannot hold a comma or a double quote!", "Warning!");
}

void FOtherFluid::okClicked() {
    // Cleared first and set only after every check has passed, so boOK tells closeEvent whether OK
    // went through.
    boOK = false;
    // Stops before index 4 because the freezing point may be left out.
    for (int i = 0; i < 4; ++i) {
        if (!txtVal_[i]->text().isEmpty()) continue;
        frame::ShowMessage(0, "Some data is missing: fill in all the data!", "Warning!");
        txtVal_[i]->setFocus();
        return;
    }
    // Each box's text judged as it is when left: a text no box took is refused here too.
    for (int i = 0; i < kValueCount; ++i) {
        if (txtVal_[i]->text().isEmpty() || validateValue(i)) continue;
        txtVal_[i]->setFocus();
        return;
    }
    // Taken without blanks at its ends, as a job file gives it back.
    sName = JobFileFluidName(txtName_->text()).trimmed().toStdString();
    // Emptying the box leaves the old value in the member, so the marker has to be written here.
    if (txtVal_[4]->text().isEmpty()) sngFPoint = kNoFreezingPoint;
    boOK = true;
    accept();
}

void FOtherFluid::cancelClicked() {
    // The record goes back as it was when the dialog opened: values committed in the boxes
    // before Cancel are dropped.
    PutOtherFluidData(*this, opened_);
    // The base class is named because the overridden reject() leads back to this method and would
    // recurse without end.
    QDialog::reject();
}

void FOtherFluid::reject() {
    cancelClicked();
}

void FOtherFluid::closeEvent(QCloseEvent* event) {
    // OK and Cancel end the dialog without a close event: this is the user's close box.
    const int choice = frame::MessageBox(frame::BoxIcon::Question, frame::BoxButtons::YesNoCancel,
                                         "Would you like to save and close?", "Closing the form");
    if (choice == frame::answer::Yes) {
        okClicked();
        // okClicked has already shown what is wrong and moved the focus; ignoring the event keeps
        // the dialog open for the correction.
        if (boOK)
            event->accept();
        else
            event->ignore();
    } else if (choice == frame::answer::No) {
        cancelClicked();
        event->accept();
    } else {
        // Any other answer leaves the dialog open with its entries untouched.
        event->ignore();
    }
}

// Shares its field list with PutOtherFluidData. A field added to the record belongs in both, or
// Cancel would not restore it and the windows would not receive it.
void GetOtherFluidData(const FOtherFluid& dialog, frame::tOtherFluidData& record) {
    record.sngDensity = dialog.sngDensity;
    record.sngSpHeat = dialog.sngSpHeat;
    record.sngThCond = dialog.sngThCond;
    record.sngViscosity = dialog.sngViscosity;
    record.sngFPoint = dialog.sngFPoint;
    record.boOK = dialog.boOK;
    record.sName = dialog.sName;
}

void PutOtherFluidData(FOtherFluid& dialog, const frame::tOtherFluidData& record) {
    dialog.sngDensity = record.sngDensity;
    dialog.sngSpHeat = record.sngSpHeat;
    dialog.sngThCond = record.sngThCond;
    dialog.sngViscosity = record.sngViscosity;
    dialog.sngFPoint = record.sngFPoint;
    dialog.boOK = record.boOK;
    dialog.sName = record.sName;
}

void AskOtherFluidData(frame::tOtherFluidData& record, QWidget* parent) {
    auto dialog = std::make_unique<FOtherFluid>(parent);
    // Without accepted data the dialog keeps its own defaults, and Load leaves the boxes empty.
    if (record.boOK) PutOtherFluidData(*dialog, record);
    // Has to follow the copy above, since Load reads boOK to decide whether to fill the boxes.
    dialog->Load();
    frame::ExecDialog(*dialog);
    // Runs after Cancel too: the members then equal the snapshot, so an accepted record comes back
    // unchanged.
    GetOtherFluidData(*dialog, record);
}

}  // namespace rating
