/*
 * Builds a data sheet into a ReportDocument and passes it to the view, a printer or the PDF
 * converter. Load copies the result records, reads the translation file and leaves the layout to
 * ShowDocument. built_ records whether the last build was completed, and printing and PDF output
 * do nothing without it. After a confirmed printer setup ShowDocument runs again on the copied
 * records, so later changes to the records in g do not reach an open preview.
 */
#include "print/f_printout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "basic/run_error.h"
#include "frame/f_prn_setup.h"
#include "frame/form_controls.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/qt_text.h"
#include "frame/window_routines.h"
#include "print/document_view.h"
#include "print/page_painter.h"
#include "print/print_dictionary.h"
#include "print/printer_output.h"
#include "print/report_blocks.h"
#include "print/report_dispatch.h"

namespace print {

using frame::Q;

namespace {

PrinterFactory& Factory() {
    // Created on first use, so a factory can be set whatever the order in which files are
    // initialised.
    static PrinterFactory factory;
    return factory;
}

}  // namespace

void SetPrinterFactory(PrinterFactory factory) {
    Factory() = std::move(factory);
}

std::unique_ptr<QPrinter> MakePrinter() {
    // An installed factory takes precedence, and gsPrinterName is then not looked at here.
    if (Factory()) return Factory()();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!frame::g.gsPrinterName.empty()) printer->setPrinterName(Q(frame::g.gsPrinterName));
    return printer;
}

FPrintout::FPrintout(QWidget* parent) : QDialog(parent), doc_(std::make_unique<ReportDocument>()) {
    setObjectName("FPrintout");
    setWindowTitle("Print Preview");
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    vp_ = new DocumentView(this);
    vp_->setObjectName("vp");
    layout->addWidget(vp_, 1);
    auto* row = new QHBoxLayout;
    command1_ = new QPushButton("Zoom %", this);
    command1_->setObjectName("Command1");
    command1_->setEnabled(false);
    txtZoom_ = new QLineEdit(this);
    txtZoom_->setObjectName("TxtZoom");
    txtZoom_->setMaximumWidth(80);
    txtZoom_->installEventFilter(this);
    // Pictures with tool tips; without its picture a button keeps a caption.
    cmdPrintSetup_ =
        frame::NewPictureButton(this, "CmdPrintSetup", "prnset.bmp", "Print Setup", "Printer setup");
    cmdPrint_ = frame::NewPictureButton(this, "CmdPrint", "print.bmp", "Print", "Print");
    cmdClose_ = new QPushButton("Close", this);
    cmdClose_->setObjectName("CmdClose");
    row->addWidget(command1_);
    row->addWidget(txtZoom_);
    row->addSpacing(16);
    row->addWidget(cmdPrintSetup_);
    row->addSpacing(32);
    row->addWidget(cmdPrint_);
    row->addSpacing(32);
    row->addWidget(cmdClose_);
    row->addStretch(1);
    layout->addLayout(row);
    connect(cmdPrintSetup_, &QPushButton::clicked, this, &FPrintout::printSetupClicked);
    connect(cmdPrint_, &QPushButton::clicked, this, &FPrintout::printClicked);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    setWindowIcon(frame::ProgramPicture("logo.ico"));
    setWindowState(Qt::WindowMaximized);
}

FPrintout::~FPrintout() = default;

bool FPrintout::Load() {
    // Cleared first, so a repeated Load that fails cannot leave the earlier success standing.
    built_ = false;
    if (parentWidget()) frame::CenterFormOnForm(this, parentWidget()->window());
    try {
        doc_->setPreviewSwitch(false);
        frame::g.giPrintPageCount = 1;
        GetResult();
        dict_.clear();
        LoadPrintDictionary(dict_, frame::g.gsAppPath + "language/" + sFileName);
        SetPageMargins(*doc_);
        if (!sDrawFile.empty()) {
            try {
                imaDraw_ = LoadPicture(sDrawFile);
            } catch (const std::exception&) {
                imaDraw_ = {};  // a missing drawing picture is skipped
            }
        }
        const bool done = ShowDocument();
        setZoom(100);
        // Set only after the zoom, so an exception in any step before leaves the document marked
        // as not built.
        built_ = done;
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        frame::ShowMessage(1, std::to_string(e.number) + " - " + e.description, "ERROR", {}, {},
                           "FPrintout_Load");
        vp_->refresh();
    }
    return built_;
}

// For the codes at index 2 and 8, type 1 replaces rec_ with the evaporator record, while the other
// types keep the main record in rec_ and put the evaporator record in rec2_.
void FPrintout::GetResult() {
    const frame::ProgramState& g = frame::g;
    rec_ = g.gtPrintResult;
    if (rec_.iApplicationCode == g.giApplicationCode[2] || rec_.iApplicationCode == g.giApplicationCode[8]) {
        frame::tResultRecord& copied = iPrintType == 1 ? rec_ : rec2_;
        copied = g.gtPrintResultEvap;
        // The copy brought its own sVersion; the main record's value is put back over it.
        copied.sVersion = g.gtPrintResult.sVersion;
    }
    // Must follow the copying above, which would otherwise overwrite the notes when type 1
    // replaces rec_.
    rec_.sNotes.assign(g.gsPrintNotes.begin(), g.gsPrintNotes.end());
}

bool FPrintout::ShowDocument() {
    if (boSaveToWord) {
        std::filesystem::path rtf(sFileToSave);
        rtf.replace_extension(".rtf");
        doc_->setRtfExport(rtf.string(), rtfPictures);
    } else {
        // doc_ is kept between builds, so the export target is reset explicitly.
        doc_->setRtfExport({});
    }
    const bool done = ShowReport(*doc_, dict_, rec_, rec2_, iPrintType, boAddDrawing, imaDraw_, boSaveToWord);
    vp_->setDocument(doc_.get());
    vp_->refresh();
    return done;
}

void FPrintout::PrintDocument() {
    if (!built_ || doc_->pageCount() <= 0) return;
    const double saved = zoom();
    vp_->hide();
    setZoom(150);
    // Puts zoom and view back in the destructor, so that an error raised by the printer does not
    // leave the view hidden at 150 per cent.
    struct Restore {
        FPrintout* w;
        double zoom;
        ~Restore() {
            w->setZoom(zoom);
            w->vp_->show();
        }
    } restore{this, saved};
    // Qualified because the member function of the same name hides the free one.
    print::PrintDocument(*doc_, printer());
}

void FPrintout::SaveDocument(const std::string& file, const std::string& extension) {
    if (!built_) return;
    std::string upper = extension;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (upper != "PDF") return;
    PdfConverter converter;
    converter.setSetting(3);
    converter.convertDocument(*doc_, file);
}

void FPrintout::setZoom(double percent) {
    // 1000 becomes 400 and 5 becomes 10. The box is then filled from the view, so it shows the
    // zoom in force rather than the number typed.
    vp_->setZoom(std::clamp(percent, kMinZoom, kMaxZoom));
    txtZoom_->setText(QString::number(vp_->zoom()));
}

double FPrintout::zoom() const {
    return vp_->zoom();
}

// Made on first use and then kept, so settings confirmed in the printer dialog still apply when
// printing.
QPrinter& FPrintout::printer() {
    if (!printer_) printer_ = MakePrinter();
    return *printer_;
}

void FPrintout::printSetupClicked() {
    if (DocumentView::PrinterDialog(printer(), this) != 0) built_ = ShowDocument();
}

void FPrintout::printClicked() {
    frame::WaitCursor hourglass;
    if (!frame::PrinterFound()) return;
    // Errors are caught here because exceptions must not escape from a slot into Qt's event loop.
    try {
        PrintDocument();
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        frame::ShowMessage(0, "Error " + std::to_string(e.number) + " : " + e.description, "ERROR!");
    }
}

bool FPrintout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtZoom_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !txtZoom_->text().isEmpty()) {
            bool ok = false;
            // QString::toFloat expects a decimal point whatever the locale: "62.5" sets the zoom,
            // "62,5" leaves it alone.
            const float value = txtZoom_->text().trimmed().toFloat(&ok);
            if (ok) setZoom(value);
            // Swallowed even if the text is no number, as the dialog would otherwise take Enter as
            // a press of its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace print
