/*
 * Shows the condenser limits for editing: a panel of fixed check values and two tables, brine
 * velocity range and design pressure. Both tables run through the same code, with a frame index
 * selecting the controls and the LimitTableFrame behind them. Typed text flows from the boxes into
 * the table, and showRow brings the table's row back to the boxes. An edit starts with beginEdit
 * and ends with an update or a cancel, and the buttons, the read-only state and the arrow keys
 * follow it. The frames must be built before the tables are loaded, as loading fills their boxes.
 */
#include "tools/f_cond_chk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "condenser/condenser_queries.h"
#include "frame/form_controls.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"
#include "rating/notice.h"
#include "tools/check_value_panel.h"

namespace tools {

namespace {

constexpr int kFixedLeftColumn = 6;

// Raises an error when no database is open, so a guarded caller ends with a message and does not
// dereference a null pointer.
const frame::ProductDatabase& Database() {
    if (!frame::g.gdbProducts)
        basic::raise(frame::dberr::kNotOpen, "Operation is not allowed when the object is closed.");
    return *frame::g.gdbProducts;
}

// Database failures come back as values and are not thrown, so the guards do not see them and each
// caller has to pass them on to this message.
void Report(const frame::DbError& err, const std::string& routine, const std::string& table = {}) {
    frame::ShowMessage(0,
                       "Error " + std::to_string(err.number) + frame::kCrLf + err.description.toStdString(),
                       "Warning!", {}, table, {}, routine);
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

// The panel receives these captions as a plain list, so only their position ties them to the
// values. Changing the order here would put a caption beside another value.
QStringList CondCheckValueCaptions() {
    const QString degC = QStringLiteral(" (\u00b0C)");
    return {QStringLiteral("Min brine Reynolds"),
            QStringLiteral("Min internal fouling * 10000 (m2K/W)"),
            QStringLiteral("Max internal fouling * 10000 (m2K/W)"),
            QStringLiteral("Min dew condensing temp.") + degC,
            QStringLiteral("Max dew condensing temp.") + degC,
            QStringLiteral("Max inlet vapor temperature") + degC,
            QStringLiteral("Factor to set max DTsubc"),
            QStringLiteral("Tol. on cycle for get rTdew (%)"),
            QStringLiteral("Tol. on calculated wTu") + degC,
            QStringLiteral("Tol. on cycle on wall temp.") + degC,
            QStringLiteral("Reduction factor of Pdesign")};
}

FCondChk::FCondChk(QWidget* parent) : QWidget(parent) {
    // Qt deletes the window once it is closed, so it has to be created with new, and a pointer to
    // it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FCondChk"));
    setWindowTitle(QStringLiteral("Condenser check values"));
    events_ = std::make_unique<frame::FormEvents>(this);
    // The frames are created before buildTableFrame, which dereferences them. The counts 6 and 2
    // equal the number of labels given to each frame below.
    frames_[kVelocity] = std::make_unique<TableControls>(frame::LimitTable::VelocityRange, 6);
    frames_[kPressure] = std::make_unique<TableControls>(frame::LimitTable::DesignPressure, 2);
    // The suffix keeps the two sets of buttons apart in object names and error reports: cmdEdit
    // for the velocity table, cmdEdit1 for the pressure table.
    frames_[kPressure]->suffix = QStringLiteral("1");

    auto* fixed = new QGroupBox(QStringLiteral("Fixed check values"), this);
    panel_ = new CheckValuePanel(CheckApplication::Condenser, kFixedLeftColumn, false, events_.get(), fixed);
    (new QVBoxLayout(fixed))->addWidget(panel_);
    QWidget* velocity = buildTableFrame(
        kVelocity, QStringLiteral("Brine velocity range"),
        {QStringLiteral("Configuration"), QStringLiteral("ID_TUBE:"),
         QStringLiteral("Min vel x stop calc (m/s)"), QStringLiteral("Min vel x warning (m/s)"),
         QStringLiteral("Max vel x warning (m/s)"), QStringLiteral("Max vel x stop calc (m/s)")});
    QWidget* pressure = buildTableFrame(kPressure, QStringLiteral("Design pressure (relative)"),
                                        {QStringLiteral("Series"), QStringLiteral("bar(g)")});
    frames_[kPressure]->boxes[0]->setStyleSheet(
        QStringLiteral("font-weight: bold; background: palette(button);"));
    cmdClose = Button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    connect(cmdClose, &QPushButton::clicked, &handlers_, [this] { cmdClose_Click(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pressure, 1);
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fixed);
    layout->addWidget(velocity);
    layout->addLayout(bottom);

    // Enter moves on anywhere in the window, also while a row is in edit and the arrows are off.
    events_->enterMovesOn();
    // Comes after all boxes exist, because it searches the window for line edits; a box created
    // later would get no arrow keys until the next edit ends.
    followEditing();
    load();
}

FCondChk::~FCondChk() = default;

// Creates one box per label, so the position of a label is also the column number used with the
// table. The frame starts in browse mode with its boxes locked.
QWidget* FCondChk::buildTableFrame(int f, const QString& title, const QStringList& labels) {
    TableControls& c = *frames_[f];
    const bool velocity = f == kVelocity;
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout;
    for (int k = 0; k < labels.size(); ++k) {
        auto* box = new QLineEdit(group);
        box->setObjectName((velocity ? QStringLiteral("txtFields%1") : QStringLiteral("txtPre%1")).arg(k));
        box->setMaximumWidth(110);
        // An empty type means the column is not numeric, and its box gets no number check.
        if (const char* type = c.table.numberType(k); *type)
            events_->onValidate(box, [box, type] { return ValidateNumberBox(box, type); });
        // textChanged also fires when showRow fills a box, so the table receives displayed text as
        // well as typed text. The connection hangs on handlers_ and ends with it; the boxes
        // themselves are deleted later, by the QWidget base.
        connect(box, &QLineEdit::textChanged, &handlers_,
                [this, f, k](const QString& text) { frames_[f]->table.setText(k, text); });
        // The velocity fields run down in columns of three, each field taking a label column and a
        // box column: field 4 lands in row 1, with its label in column 2 and its box in column 3.
        // The pressure fields share row 0.
        const int row = velocity ? k % 3 : 0;
        const int column = velocity ? (k / 3) * 2 : k * 2;
        grid->addWidget(new QLabel(labels[k], group), row, column, Qt::AlignRight);
        grid->addWidget(box, row, column + 1);
        c.boxes.push_back(box);
    }
    const QString s = c.suffix;
    QStyle* st = style();
    c.first = Button(group, "cmdFirst" + s, {});
    c.first->setIcon(st->standardIcon(QStyle::SP_MediaSkipBackward));
    c.previous = Button(group, "cmdPrevious" + s, {});
    c.previous->setIcon(st->standardIcon(QStyle::SP_MediaSeekBackward));
    c.next = Button(group, "cmdNext" + s, {});
    c.next->setIcon(st->standardIcon(QStyle::SP_MediaSeekForward));
    c.last = Button(group, "cmdLast" + s, {});
    c.last->setIcon(st->standardIcon(QStyle::SP_MediaSkipForward));
    c.edit = Button(group, "cmdEdit" + s, QStringLiteral("&Edit"));
    c.update = Button(group, "cmdUpdate" + s, QStringLiteral("&Update"));
    c.cancel = Button(group, "cmdCancel" + s, QStringLiteral("&Cancel"));
    c.setDefault = Button(group, "cmdSetDefault" + s, QStringLiteral("Reset default"));
    c.status = new QLabel(group);
    c.status->setObjectName("lblStatus" + s);
    c.status->setFrameShape(QFrame::Box);
    c.status->setStyleSheet(QStringLiteral("background: white;"));
    c.status->setEnabled(false);
    c.status->setMinimumWidth(120);

    auto* moves = new QHBoxLayout;
    for (QPushButton* b : {c.first, c.previous}) moves->addWidget(b);
    moves->addWidget(c.status, 1);
    for (QPushButton* b : {c.next, c.last}) moves->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {c.edit, c.update, c.cancel, c.setDefault}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(grid);
    layout->addLayout(moves);
    layout->addLayout(buttons);

    connect(c.first, &QPushButton::clicked, &handlers_, [this, f] { cmdFirst_Click(f); });
    connect(c.previous, &QPushButton::clicked, &handlers_, [this, f] { cmdPrevious_Click(f); });
    connect(c.next, &QPushButton::clicked, &handlers_, [this, f] { cmdNext_Click(f); });
    connect(c.last, &QPushButton::clicked, &handlers_, [this, f] { cmdLast_Click(f); });
    connect(c.edit, &QPushButton::clicked, &handlers_, [this, f] { cmdEdit_Click(f); });
    connect(c.update, &QPushButton::clicked, &handlers_, [this, f] { cmdUpdate_Click(f); });
    connect(c.cancel, &QPushButton::clicked, &handlers_, [this, f] { cmdCancel_Click(f); });
    connect(c.setDefault, &QPushButton::clicked, &handlers_, [this, f] { cmdSetDefault_Click(f); });
    setButtons(f, true);
    lockFields(f, true);
    return group;
}

void FCondChk::load() {
    frame::Guarded("FCondChk_Load", [this] {
        // The font is set before any sizing, because the size hint used below depends on it.
        frame::SetFormFont(this, QStringLiteral("Arial"));
        resize(523, 467);  // 7850 x 7000 twips
        setWindowIcon(QIcon(QString::fromStdString(frame::g.gsAppPath + "draw/logo.ico")));
        int32_t height = 0, width = 0;
        frame::AdaptFormToResolution(this, height, width, QString());
        resize(size().expandedTo(sizeHint()));  // room for every box in this style's metrics
        // Centred only after the last resize, which would otherwise shift the middle of the
        // window.
        frame::CenterForm(this);
        // A table that cannot be read ends the load: the frames after it stay empty.
        if (!openTable(kVelocity, "SetVelocityRange") || !openTable(kPressure, "SetPressureRange")) return;
        panel_->ReadCheckValues(CheckApplication::Condenser, CondCheckValueCaptions());
    });
}

// Shows the first row only when the table could be read. On failure it reports the error with the
// table's name and returns false, which makes load stop.
bool FCondChk::openTable(int f, const std::string& routine) {
    LimitTableFrame& t = frames_[f]->table;
    const frame::DbError err = t.load(Database());
    if (err.failed()) {
        Report(err, routine, t.tableName().toStdString());
        return false;
    }
    showRow(f);
    return true;
}

// Rewrites the boxes and the status from the table, so it has to follow each change of row or
// mode. While a row is in edit the status only says so; otherwise it gives the position, as in
// "Rec 3".
void FCondChk::showRow(int f) {
    TableControls& c = *frames_[f];
    for (size_t k = 0; k < c.boxes.size(); ++k) c.boxes[k]->setText(c.table.text(static_cast<int>(k)));
    if (c.table.editing()) {
        c.status->setText(QStringLiteral("Edit record"));
        return;
    }
    QString status = QStringLiteral("Rec %1").arg(c.table.position());
    // The tube is looked up from the stored fields, which need a current row, so an empty table
    // shows the position alone.
    if (f == kVelocity && c.table.rowCount() > 0) {
        std::string description;
        condenser::GetTubeDescription_C(Database(), static_cast<int16_t>(c.table.stored("ID_TUBE").toInt()),
                                        c.table.stored("TubeMaterial").toString().toStdString(), description,
                                        rating::ShowingSink());
        status += QStringLiteral(": ") + QString::fromStdString(description);
    }
    c.status->setText(status);
}

// Edit gives way to Update and Cancel and back again. The four move buttons are off during an
// edit, so the row cannot be left with a change pending.
void FCondChk::setButtons(int f, bool browse) {
    TableControls& c = *frames_[f];
    c.edit->setVisible(browse);
    c.update->setVisible(!browse);
    c.cancel->setVisible(!browse);
    for (QPushButton* b : {c.first, c.previous, c.next, c.last}) b->setEnabled(browse);
}

void FCondChk::lockFields(int f, bool locked) {
    // Read-only and not disabled, so the text can still be selected and copied.
    for (QLineEdit* box : frames_[f]->boxes) box->setReadOnly(locked);
}

bool FCondChk::Editing() const {
    return frames_[kVelocity]->table.editing() || frames_[kPressure]->table.editing();
}

// The arrow keys work only while neither table is in edit. Destroying arrows_ switches them off
// and creating it again switches them on; the early return keeps a second call from replacing a
// live one. Call it after each start or end of an edit. The Enter key belongs to events_ and is
// not affected.
void FCondChk::followEditing() {
    if (Editing()) {
        arrows_.reset();
        return;
    }
    if (arrows_) return;
    arrows_ = std::make_unique<frame::FormEvents>(this);
    for (QLineEdit* box : findChildren<QLineEdit*>()) arrows_->enableKeyNavigation(box);
}

// Builds the name shown in error messages: "cmdEdit" for the pressure frame becomes
// "cmdEdit1_Click".
std::string FCondChk::routine(const char* name, int f) const {
    return name + frames_[f]->suffix.toStdString() + "_Click";
}

// Takes the step as a pointer to a member function, so the four move buttons share one body. A
// step that returns false beeps, and the row is shown again in either case.
void FCondChk::move(int f, const char* name, bool (LimitTableFrame::*step)()) {
    frame::Guarded(routine(name, f), [&] {
        if (!(frames_[f]->table.*step)()) frame::Beep();
        showRow(f);
    });
}

void FCondChk::cmdFirst_Click(int f) {
    move(f, "cmdFirst", &LimitTableFrame::moveFirst);
}

void FCondChk::cmdLast_Click(int f) {
    move(f, "cmdLast", &LimitTableFrame::moveLast);
}

void FCondChk::cmdNext_Click(int f) {
    move(f, "cmdNext", &LimitTableFrame::moveNext);
}

void FCondChk::cmdPrevious_Click(int f) {
    move(f, "cmdPrevious", &LimitTableFrame::movePrevious);
}

void FCondChk::cmdEdit_Click(int f) {
    frame::Guarded(routine("cmdEdit", f), [this, f] {
        // When the table refuses the edit, nothing on the form has changed yet, so a beep is
        // enough.
        if (!frames_[f]->table.beginEdit()) {
            frame::Beep();
            return;
        }
        setButtons(f, false);
        lockFields(f, false);
        // Shown again after beginEdit, so the status changes to "Edit record".
        showRow(f);
        followEditing();
    });
}

void FCondChk::cmdUpdate_Click(int f) {
    frame::Guarded(routine("cmdUpdate", f), [this, f] {
        LimitTableFrame& t = frames_[f]->table;
        // The table's own objection to the entered values is shown before the database is touched,
        // and the row stays in edit for correction.
        if (const std::optional<QString> refusal = t.refusal()) {
            frame::ShowMessage(0, refusal->toStdString(), "Warning!");
            return;
        }
        const frame::DbError err = t.update(Database());
        // The error is reported here, but only editing() below decides whether the form returns to
        // browse mode.
        if (err.failed()) Report(err, routine("cmdUpdate", f));
        if (t.editing()) return;  // refused: the change stays pending
        setButtons(f, true);
        showRow(f);
        lockFields(f, true);
        followEditing();
    });
}

// The table drops the edit first; only then does showRow display the position again and
// followEditing find that the arrows may return.
void FCondChk::cmdCancel_Click(int f) {
    frames_[f]->table.cancel();
    setButtons(f, true);
    showRow(f);
    lockFields(f, true);
    followEditing();
}

void FCondChk::cmdSetDefault_Click(int f) {
    frame::Guarded(routine("cmdSetDefault", f), [this, f] {
        const frame::DbError err = frames_[f]->table.reset(Database());
        if (err.failed()) Report(err, routine("cmdSetDefault", f));
        // The row is shown again even after a failed reset, so the boxes match what the table now
        // holds.
        showRow(f);
    });
}

void FCondChk::cmdClose_Click() {
    frame::CloseChildWindow(this);
}

}  // namespace tools
