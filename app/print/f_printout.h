// FPrintout ("Print Preview"): the one place a data sheet is built.  The print dialog makes a new
// one for every action, sets its public members, then loads it (Load builds the document from
// copies of the printout records) and shows it maximised, prints it, or saves it as PDF or for the
// word processor.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/types.h"
#include "frame/warning_texts.h"
#include "print/report_document.h"

class QLineEdit;
class QPrinter;
class QPushButton;

namespace print {

class DocumentView;

// The printer every preview prints on: gsPrinterName when one was chosen, else the system's
// default.  Tests install their own (a printer writing a PDF file); an empty factory: the system.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void SetPrinterFactory(PrinterFactory factory);
std::unique_ptr<QPrinter> MakePrinter();

// Zoom limits of the preview in per cent.
inline constexpr double kMinZoom = 10;
inline constexpr double kMaxZoom = 400;

class FPrintout : public QDialog {
    Q_OBJECT
  public:
    explicit FPrintout(QWidget* parent = nullptr);
    ~FPrintout() override;

    // Set before Load.
    bool boAddDrawing = false;
    std::string sDrawFile;
    std::string sFileName;  // translation file under language/
    bool boSaveToWord = false;
    int iPrintType = 0;
    std::string sFileToSave;  // word-processor output: its extension turned to "rtf" names the export
    std::vector<AnchoredPicture> rtfPictures;  // pictures the export adds (the logos)

    // Builds the document; true when it was completed (Print and Save refuse otherwise).
    bool Load();
    bool built() const { return built_; }
    void GetResult();
    // Builds the document again with the same records, print type and dictionary.
    bool ShowDocument();
    // Prints on the preview's printer; nothing for a document without pages or a failed build.
    // A printer refusing the job raises "Printer error" (482).
    void PrintDocument();
    // Writes the PDF when the extension is "pdf" in any letter case; nothing else.
    void SaveDocument(const std::string& file, const std::string& extension);

    void setZoom(double percent);
    double zoom() const;
    // The printer dialog on the preview's printer; a confirmed one rebuilds the document.
    void printSetupClicked();
    // Print: without an installed printer it says so (as the print dialog does) and prints nothing.
    void printClicked();

    const ReportDocument& document() const { return *doc_; }
    const frame::tResultRecord& record() const { return rec_; }
    const frame::tResultRecord& record2() const { return rec2_; }
    DocumentView* view() const { return vp_; }

    // The zoom box: Enter with a number sets the zoom; Enter in a box that is not empty is swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPrinter& printer();

    std::unique_ptr<ReportDocument> doc_;
    frame::TranslationDictionary dict_;
    frame::tResultRecord rec_;
    frame::tResultRecord rec2_;
    Picture imaDraw_;
    bool built_ = false;
    std::unique_ptr<QPrinter> printer_;
    DocumentView* vp_;
    QPushButton* command1_;
    QLineEdit* txtZoom_;
    QPushButton* cmdPrintSetup_;
    QPushButton* cmdPrint_;
    QPushButton* cmdClose_;
};

}  // namespace print
