/*
 * Shows a window that explains the short column heads of the result lists. The constructor creates
 * a fixed set of label pairs once, and ShowLegend refills them from one of two constant tables,
 * hiding the rows a table does not need. The radio buttons pass their own index to ShowLegend, so
 * the button index selects the table. RegisterPrintWindows supplies the function that creates the
 * window.
 */
#include "print/f_legend.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "frame/form_controls.h"
#include "frame/program_state.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"

namespace print {

namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

// The order here is the order on screen. A table may hold at most kRows entries, because
// ShowLegend stops there and would leave out the rest.
const Pairs kCondenser = {
    {"Margin", "deviation between calculated and requested capacity"},
    {"wDP", "brine side pressure drop"},
    {"wVel", "brine velocity inside tubes"},
    {"rTdew", "calculated condensing temperature to get the requested capacity at given brine conditions"},
    {"Sext", "total tube external exchange surface"},
    {"wNP", "brine side number of passes"},
    {"ODshell", "outside shell diameter"},
    {"Ltot", "overall heat exchanger length"},
    {"rVol", "refrigerant volume"},
    {"wVol", "brine volume"},
    {"wWMIN", "brine minimum volumetric flow rate"},
    {"wWMAX", "brine maximum volumetric flow rate"},
};

// Kept apart from the condenser table because a head can differ in meaning: rTdew is a condensing
// temperature there and a dew point here.
const Pairs kEvaporator = {
    {"Margin", "deviation between calculated and requested capacity"},
    {"wDP", "brine side pressure drop"},
    {"rVel", "refrigerant (vapor) velocity inside tubes at calculated capacity"},
    {"rDP", "refrigerant side pressure drop at calculated capacity"},
    {"CFG", "configuration: STD = standard, LT = low temperature"},
    {"rTdew", "calculated dew point temperature to get the requested capacity at given brine conditions"},
    {"Sext", "total tube external exchange surface"},
    {"ODshell", "outside shell diameter"},
    {"Ltot", "overall heat exchanger length"},
    {"wVol", "brine volume"},
    {"rVol", "refrigerant volume"},
    {"wWMAX", "brine maximum volumetric flow rate"},
};

}  // namespace

FLegend::FLegend(QWidget* parent) : QWidget(parent) {
    setObjectName("FLegend");
    setWindowTitle("Results grid header");
    // Closing deletes the object, so it has to be created with new, and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    const char* names[] = {"Condenser", "Evaporator/HP", "Flooded Evaporator", "CondRD", "EvapRD"};
    for (int i = 0; i < 5; ++i) {
        optApp_[i] = new QRadioButton(names[i], this);
        optApp_[i]->setObjectName(QString("optApp%1").arg(i));
    }
    // The order on screen differs from the index order. The index, not the position, is what
    // ShowLegend receives, so buttons can be moved here without touching the connections.
    for (int i : {0, 3, 1, 4, 2}) options->addWidget(optApp_[i]);
    options->addStretch(1);
    layout->addLayout(options);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kRows; ++i) {
        label1_[i] = new QLabel(frame);
        label1_[i]->setObjectName(QString("Label1_%1").arg(i));
        // The pixel sizes count 15 twips to a pixel: 1455 / 15 = 97 here, 6600 / 15 = 440 below,
        // and 8750 x 8350 gives 583 x 557 after rounding.
        label1_[i]->setFixedWidth(97);  // 1455 twips
        label2_[i] = new QLabel(frame);
        label2_[i]->setObjectName(QString("Label2_%1").arg(i));
        label2_[i]->setMinimumWidth(440);  // 6600 twips
        label2_[i]->setWordWrap(true);
        for (QLabel* l : {label1_[i], label2_[i]}) {
            l->setAutoFillBackground(true);
            l->setStyleSheet("background-color: #e0e0e0");
        }
        grid->addWidget(label1_[i], i, 0);
        grid->addWidget(label2_[i], i, 1);
    }
    layout->addWidget(frame);
    label3_ = new QLabel(this);
    label3_->setObjectName("Label3");
    label3_->setStyleSheet("background-color: #ffffe0");
    layout->addWidget(label3_);
    layout->addStretch(1);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("Command1");
    layout->addWidget(close, 0, Qt::AlignRight);
    // Closes the window's frame in the main window too, so no empty frame stays behind.
    connect(close, &QPushButton::clicked, this, [this] { frame::CloseChildWindow(this); });
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 5; ++i)
        connect(optApp_[i], &QRadioButton::clicked, this, [this, i] { ShowLegend(i); });

    frame::SetFormFont(this, "Arial");
    resize(583, 557);  // 8750 x 8350 twips
    int32_t height = 0, width = 0;
    frame::AdaptFormToResolution(this, height, width, QString());
    setWindowIcon(frame::ProgramPicture("logo.ico"));
    // Only indexes 0 and 1 have a table, so the other three buttons are created and connected but
    // not offered.
    for (int i : {2, 3, 4}) optApp_[i]->hide();
    optApp_[0]->setChecked(true);
    // Setting a button checked from code does not emit clicked, so the first table has to be
    // filled by this direct call.
    ShowLegend(0);
}

void FLegend::ShowLegend(int index) {
    // Every row is emptied and shown again first, because the previous call may have hidden some
    // and left texts in others.
    for (int i = 0; i < kRows; ++i) {
        label1_[i]->clear();
        label2_[i]->clear();
        label1_[i]->setVisible(true);
        label2_[i]->setVisible(true);
    }
    // Any other index ends with blank rows and leaves the note below them as it was.
    if (index != 0 && index != 1) return;
    const Pairs& pairs = index == 0 ? kCondenser : kEvaporator;
    for (int i = 0; i < kRows; ++i) {
        // Both tables have 12 entries, so rows 0 to 11 are filled and rows 12 to 16 are hidden,
        // which also removes their grey background.
        const bool used = i < static_cast<int>(pairs.size());
        label1_[i]->setVisible(used);
        label2_[i]->setVisible(used);
        if (!used) continue;
        label1_[i]->setText(pairs[static_cast<size_t>(i)].first);
        label2_[i]->setText(pairs[static_cast<size_t>(i)].second);
    }
    // The limits are fixed text and are not read from any setting, so they have to be kept in step
    // with the lists by hand.
    label3_->setText(index == 0 ? "Note: only models with margin between [-1]% and [+75]% are shown"
                                : "Note: only models with margin between [-1]% and [+50]% are shown");
    label3_->setVisible(true);
}

void RegisterPrintWindows() {
    // Each call of the function makes a new window without a parent; it frees itself on closing
    // through the delete-on-close attribute.
    frame::RegisterWindow("mnuHelpCondLegend", {[] { return new FLegend(); }, false});
}

}  // namespace print
