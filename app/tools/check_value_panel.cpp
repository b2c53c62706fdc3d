/*
 * Shows the entries of one check-value file in a two-column grid of number boxes and passes edits
 * back for saving. The constructor makes one box per shown entry of the application's layout, and
 * their number stays fixed afterwards. ReadCheckValues fills the boxes through showEntries and
 * keeps the entries in read_, which the save and reset handlers hand to the file routines. Box
 * order is what links labels, texts and entries.
 */
#include "tools/check_value_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/entry_validation.h"
#include "frame/form_events.h"
#include "frame/message.h"
#include "frame/number_format.h"
#include "frame/ui_sink.h"

namespace tools {

namespace {

constexpr double kUnset = -999;

}  // namespace

bool ValidateNumberBox(QLineEdit* box, const char* type) {
    frame::EntryRules rules;
    rules.kind = "numeric";
    rules.type = type;
    return frame::ValidateTextBox(box, rules);
}

CheckValuePanel::CheckValuePanel(CheckApplication application, int left, bool hideUnset,
                                 frame::FormEvents* events, QWidget* parent)
    : QWidget(parent), application_(application), hideUnset_(hideUnset) {
    const int count = static_cast<int>(LayoutOf(application).shown.size());
    auto* grid = new QGridLayout;
    for (int k = 0; k < count; ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label2%1").arg(k));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text2%1").arg(k));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(80);
        // Grid columns 0 and 1 hold the left half, 2 and 3 the right. With left = 5, box 7 lands
        // in row 2, its label in column 2 and its edit in column 3.
        const int row = k < left ? k : k - left;
        const int column = k < left ? 0 : 2;
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        labels_.push_back(label);
        boxes_.push_back(box);
        events->onValidate(box, [box] { return ValidateNumberBox(box, "single"); });
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSetDefaultFixed = new QPushButton(QStringLiteral("Reset default"), this);
    cmdSetDefaultFixed->setObjectName(QStringLiteral("cmdSetDefaultFixed"));
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addWidget(cmdSave);
    buttonRow_->addWidget(cmdSetDefaultFixed);
    buttonRow_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addLayout(buttonRow_);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSetDefaultFixed, &QPushButton::clicked, this, [this] { cmdSetDefaultFixed_Click(); });
}

bool CheckValuePanel::ReadCheckValues(CheckApplication application, const QStringList& captions) {
    std::vector<CheckValueEntry> entries;
    if (!ReadCheckValueFile(application, entries)) return false;
    // The members change only after a successful read, and before showEntries, which takes the
    // layout from application_ and the captions from captions_.
    application_ = application;
    captions_ = captions;
    read_ = std::move(entries);
    showEntries(read_);
    return true;
}

void CheckValuePanel::showEntries(const std::vector<CheckValueEntry>& entries) {
    // texts is indexed by box below, so the layout must yield at least one text per box.
    const std::vector<std::string> texts = ShownCheckValues(LayoutOf(application_), entries);
    for (size_t k = 0; k < boxes_.size(); ++k) {
        boxes_[k]->setText(QString::fromStdString(texts[k]));
        labels_[k]->setText(static_cast<int>(k) < captions_.size() ? captions_[static_cast<int>(k)]
                                                                   : QString());
        double value = 0;
        // A text that does not parse stays visible. The comparison can be exact because -999 has
        // no rounding error in a double.
        const bool hidden = hideUnset_ && frame::ParseLocalNumber(texts[k], value) && value == kUnset;
        boxes_[k]->setVisible(!hidden);
        labels_[k]->setVisible(!hidden);
    }
}

void CheckValuePanel::cmdSave_Click() {
    frame::Guarded("cmdSave_Click", [this] {
        std::vector<std::string> texts;
        // Hidden boxes are collected too, which keeps text k in step with box k.
        for (QLineEdit* box : boxes_) texts.push_back(box->text().toStdString());
        int refused = -1;
        // A failure with refused still -1 belongs to no box, so the focus stays put; otherwise
        // refused is the index of the box to correct.
        if (SaveCheckValues(application_, read_, texts, refused) || refused < 0) return;
        QLineEdit* box = boxes_[static_cast<size_t>(refused)];
        box->setFocus();
        box->selectAll();
        frame::Beep();
    });
}

void CheckValuePanel::cmdSetDefaultFixed_Click() {
    frame::Guarded("cmdSetDefaultFixed_Click", [this] {
        if (ResetCheckValues(application_, read_)) showEntries(read_);
    });
}

}  // namespace tools
