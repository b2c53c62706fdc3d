// FPrnSetup ("Set a printer"): the user chooses the program's printer; OK keeps its device name
// in gsPrinterName for the rest of the run.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace frame {

struct PrinterEntry {
    std::string deviceName;
    std::string driverName;
};

// Where the installed printers and the system's default come from; tests install their own.
struct PrinterSource {
    std::function<std::vector<PrinterEntry>()> printers;
    std::function<std::string()> defaultPrinter;  // "device,driver,port"; empty when none
};
void SetPrinterSource(const PrinterSource* source);  // nullptr: the system's printers
// The printers of the source in use.
std::vector<PrinterEntry> InstalledPrinters();
// The check before every Print of the program: true when a printer is installed; without one it
// says "No printer has been found!" and answers false.
bool PrinterFound();

// The three parts of the default printer entry; empty texts when it has no two commas.
void GetDefaultPrinter(std::string& device, std::string& driver, std::string& port);

class FPrnSetup : public QDialog {
    Q_OBJECT
  public:
    explicit FPrnSetup(QWidget* parent = nullptr);
    void okClicked();

  private:
    std::vector<PrinterEntry> printers_;
    QComboBox* cboPrinter_;
    QLabel* label1_;
    QLineEdit* txtMsg_;
};

}  // namespace frame
