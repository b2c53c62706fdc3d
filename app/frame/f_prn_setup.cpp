/*
 * Reads the installed printers and the default printer, from an installed source or else from Qt,
 * and offers them in a dialog. Both reads test the same source pointer, so a source must be set
 * before the dialog is built to take effect in it. The dialog takes one copy of the list while it
 * is constructed, and a position in the combo box is also a position in that copy. The choice
 * leaves the dialog through g.gsPrinterName.
 */
#include "frame/f_prn_setup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"

namespace frame {

namespace {

// Only the pointer is kept, so the source must outlive its use here; null selects the system's
// printers.
const PrinterSource* installedSource = nullptr;

std::vector<PrinterEntry> systemPrinters() {
    std::vector<PrinterEntry> list;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        list.push_back({p.printerName().toStdString(), p.makeAndModel().toStdString()});
    return list;
}

// Builds the "device,driver,port" form with an empty port. The closing comma is needed, because
// GetDefaultPrinter gives empty texts for an entry with fewer than two commas.
std::string systemDefault() {
    QPrinterInfo p = QPrinterInfo::defaultPrinter();
    if (p.isNull()) return {};
    return p.printerName().toStdString() + "," + p.makeAndModel().toStdString() + ",";
}

}  // namespace

void SetPrinterSource(const PrinterSource* source) {
    installedSource = source;
}

std::vector<PrinterEntry> InstalledPrinters() {
    return installedSource ? installedSource->printers() : systemPrinters();
}

bool PrinterFound() {
    if (!InstalledPrinters().empty()) return true;
    MessageBox(BoxIcon::Information, BoxButtons::Ok, "No printer has been found!", "WARNING!");
    return false;
}

void GetDefaultPrinter(std::string& device, std::string& driver, std::string& port) {
    // Cleared first, so that both early returns leave three empty texts and nothing from the
    // caller.
    device.clear();
    driver.clear();
    port.clear();
    const std::string entry = installedSource ? installedSource->defaultPrinter() : systemDefault();
    const size_t first = entry.find(',');
    if (first == std::string::npos) return;
    const size_t second = entry.find(',', first + 1);
    if (second == std::string::npos) return;
    // For "A,B,C" the commas stand at 1 and 3: the device is the first 1 character, the driver 3 -
    // 1 - 1 = 1 character from position 2, and the port the rest from position 4, further commas
    // included.
    device = entry.substr(0, first);
    driver = entry.substr(first + 1, second - first - 1);
    port = entry.substr(second + 1);
}

FPrnSetup::FPrnSetup(QWidget* parent) : QDialog(parent) {
    setObjectName("FPrnSetup");
    setWindowTitle("Set a printer");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* inner = new QVBoxLayout(frame);
    auto* labPrinter = new QLabel("Lab_Select_Printer", frame);
    labPrinter->setObjectName("LabPrinter");
    cboPrinter_ = new QComboBox(frame);
    cboPrinter_->setObjectName("CboPrinter");
    QFont bold = cboPrinter_->font();
    bold.setBold(true);
    cboPrinter_->setFont(bold);
    auto* labDriver = new QLabel("LabDriver", frame);
    labDriver->setObjectName("LabDriver");
    label1_ = new QLabel(frame);
    label1_->setObjectName("Label1");
    auto* cmdOK = new QPushButton("OK", frame);
    cmdOK->setObjectName("CmdOK");
    auto* cmdCanc = new QPushButton("Cancel", frame);
    cmdCanc->setObjectName("CmdCanc");
    inner->addWidget(labPrinter);
    inner->addWidget(cboPrinter_);
    inner->addWidget(labDriver);
    inner->addWidget(label1_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCanc);
    inner->addLayout(buttons);
    layout->addWidget(frame);
    txtMsg_ = new QLineEdit(this);
    txtMsg_->setObjectName("TxtMsg");
    txtMsg_->setReadOnly(true);
    txtMsg_->setStyleSheet("color: red; background-color: #ffffe1;");
    txtMsg_->hide();
    layout->addWidget(txtMsg_);
    resize(421, 243);  // 6320 x 3650 twips
    SetFormFont(this, "Arial");

    // Connected before the list is filled, so that the first selection below also writes the
    // driver's name. Index -1, when nothing is selected, clears the label.
    connect(cboPrinter_, &QComboBox::currentIndexChanged, this, [this](int i) {
        label1_->setText(i >= 0 && i < static_cast<int>(printers_.size())
                             ? QString::fromStdString(printers_[static_cast<size_t>(i)].driverName)
                             : QString());
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdCanc, &QPushButton::clicked, this, [this] { reject(); });

    // The return for an empty list leaves only this lambda; the window is still fitted to its
    // contents afterwards.
    Guarded("FPrnSetup_Load", [this] {
        printers_ = InstalledPrinters();
        if (printers_.empty()) {
            txtMsg_->setText("No printer has been installed on this PC!");
            txtMsg_->show();
            cboPrinter_->setEnabled(false);
            label1_->clear();
            return;
        }
        std::string device, driver, port;
        GetDefaultPrinter(device, driver, port);
        // A name already held from earlier in the run wins over the system's default.
        if (g.gsPrinterName.empty()) g.gsPrinterName = device;
        // Stays 0, the first printer, when the name is not in the list; if two entries share the
        // name, the later one is selected.
        int position = 0;
        for (size_t i = 0; i < printers_.size(); ++i) {
            cboPrinter_->addItem(QString::fromStdString(printers_[i].deviceName));
            if (printers_[i].deviceName == g.gsPrinterName) position = static_cast<int>(i);
        }
        // Adding the first item already makes it current, and setting index 0 again would send no
        // signal. Going through -1 makes currentIndexChanged fire for position 0 too.
        cboPrinter_->setCurrentIndex(-1);
        cboPrinter_->setCurrentIndex(position);
    });
    FitWindowToContents(this);
}

void FPrnSetup::okClicked() {
    const int i = cboPrinter_->currentIndex();
    // Without printers OK changes nothing, as Cancel.
    if (i >= 0 && i < static_cast<int>(printers_.size())) {
        // Taken from printers_ at the same index, which holds because the items were added in that
        // order and the box is not sorted.
        g.gsPrinterName = printers_[static_cast<size_t>(i)].deviceName;
        accept();
    } else {
        reject();
    }
}

}  // namespace frame
