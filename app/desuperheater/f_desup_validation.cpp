/*
 * Runs the desuperheater rating over a set of measured tests and shows its progress in a small
 * window. The constructor builds the controls and then loads the module object, which the
 * Calculate button needs later. A click checks the typed output name first, then the object, and
 * hands both to RunDesupValidation with two hooks, one for messages and one for the progress line.
 * Loading and calculating each run inside frame::Guarded under their own routine name.
 */
#include "desuperheater/f_desup_validation.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desuperheater/validation_run.h"
#include "frame/form_controls.h"
#include "frame/message.h"
#include "frame/module_object.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"

namespace desuperheater {

namespace {
constexpr const char* kForm = "FDesupValidation";
using frame::g;
}  // namespace

FDesupValidation::FDesupValidation(QWidget* parent) : QWidget(parent) {
    // Qt deletes the window once it is closed, so it must be created on the heap and no pointer to
    // it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kForm);
    setWindowTitle("Desuperheater - validation");
    buildControls();
    // Comes after buildControls because load() writes into labDescription.
    load();
}

void FDesupValidation::buildControls() {
    auto* grid = new QGridLayout(this);
    labDescription = new QLabel(this);
    labDescription->setObjectName("labDescription");
    auto* label1 = new QLabel("Output file", this);
    label1->setObjectName("Label1");
    txtFile = new QLineEdit(this);
    txtFile->setObjectName("txtFile");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    cmdCalculate = new QPushButton("Calculate", this);
    cmdCalculate->setObjectName("cmdCalculate");
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    grid->addWidget(labDescription, 0, 0, 1, 3);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(txtFile, 1, 1, 1, 2);
    grid->addWidget(Label2, 2, 0, 1, 3);
    grid->addWidget(cmdCalculate, 3, 1);
    grid->addWidget(cmdClose, 3, 2);
    // The progress row takes the spare height, which keeps the buttons at the bottom edge.
    grid->setRowStretch(2, 1);
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { frame::CloseChildWindow(this); });
}

void FDesupValidation::load() {
    frame::Guarded("Form_Load", kForm, [this] {
        frame::SetFormFont(this, "Arial");
        resize(433, 260);  // 6500 x 3900 twips
        int32_t height = 0, width = 0;
        frame::AdaptFormToResolution(this, height, width, QString());
        setWindowIcon(QIcon(QString::fromStdString(g.gsAppPath + "draw/logo.ico")));
        labDescription->setText(
            QStringList{"Input files:", "\\desuph\\DesupPrestazioni_test.csv = experimental data",
                        "\\desuph\\DesupDatiModelli_test.csv = models data", "",
                        "Enter the output file name (without extension) to be saved in \\desuph",
                        "(fixed extension: csv)"}
                .join("\r\n"));
        // Last step of the load: if an earlier one raises, objCalcModule stays Nothing and a later
        // click ends at the Object required error.
        objCalcModule = frame::LoadModuleObject("libfolquin.so", "cSTCondOutside", kForm, "Form_Load");
    });
}

void FDesupValidation::cmdCalculate_Click() {
    frame::Guarded("cmdCalculate_Click", kForm, [this] {
        // The results go beside the input files: a name that would write elsewhere or over an
        // input file is refused before anything is rated.
        const std::string name = txtFile->text().toStdString();
        if (const std::string refusal = OutputNameRefusal(name); !refusal.empty()) {
            frame::MessageBox(frame::BoxIcon::Information, frame::BoxButtons::Ok,
                              QString::fromStdString(refusal), "Warning");
            // The window stays open with the refused name in place, ready to be corrected.
            txtFile->setFocus();
            return;
        }
        if (objCalcModule.isNothing()) basic::raise(424, "Object required");
        ValidationHooks hooks;
        hooks.notify = [](const rating::Notice& n) {
            frame::MessageBox(frame::BoxIcon::None, frame::BoxButtons::Ok, QString::fromStdString(n.text),
                              QString::fromStdString(n.title));
        };
        // The run occupies the window's thread, so a plain setText would not be painted until it
        // ended; repaint() draws each text at once.
        hooks.progress = [this](const std::string& text) {
            Label2->setText(QString::fromStdString(text));
            Label2->repaint();
        };
        RunDesupValidation(g.gsAppPath + "desuph", name, objCalcModule, g.gsngDesupCheckValues, hooks);
        // Reached only when the run returns normally; after an error the last progress text
        // remains visible.
        Label2->clear();
    });
}

}  // namespace desuperheater
