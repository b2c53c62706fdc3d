/*
 * Loads the nine lines of the printout header from a text file into the program state, and lets
 * the user edit that file in a dialog. A field is known only by its line position, so loading, the
 * dialog's boxes and saving have to keep the same order. The dialog fills its boxes while it is
 * built and writes the file on Save; the header already loaded stays as it is until it is loaded
 * again.
 */
#include "frame/printout_header.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "basic/replace_file.h"
#include "frame/form_events.h"
#include "frame/item_reader.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/window_routines.h"

namespace frame {

// When reading fails, `lines` keeps what it held, so callers have to look at `errorFlag` before
// using it.
void GetMyInfo(const std::string& path, std::vector<std::string>& lines, bool& errorFlag) {
    errorFlag = false;
    try {
        lines = ReadFileLines(path);
    } catch (const std::exception&) {
        basic::ErrorInfo e = basic::currentErrorInfo();
        errorFlag = true;
        ShowMessage(1, "Unexpected Error " + std::to_string(e.number) + " - " + e.description, "ERROR!", {},
                    {}, {}, "GetMyInfo");
    }
}

void LoadPrintoutHeader() {
    const std::string path =
        g.gsAppPath + (g.giProductsVersion != 0 ? "data/myinfoUSA.dat" : "data/myinfo.dat");
    std::vector<std::string> lines;
    bool failed = false;
    GetMyInfo(path, lines, failed);
    if (failed) {
        // Only the company gets a fallback; the other eight fields keep their earlier values.
        g.gtPrintoutHeader.sCompany = "HALVORN VESTRANDER GMBH";
        return;
    }
    // A short file gives empty fields at the end and surplus lines are dropped; without this,
    // `lines[8]` could lie past the end.
    lines.resize(9);
    tPrintoutHeader& h = g.gtPrintoutHeader;
    h = {lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], lines[6], lines[7], lines[8]};
}

FSetting::FSetting(bool usa, QWidget* parent) : QDialog(parent), usa_(usa) {
    setObjectName(usa ? "FSettingUSA" : "FSetting");
    setWindowTitle("Printout header");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The index is both the box number and the line in the file. The two variants differ in
    // wording and placing only: the zip code stays at 2 and the state or country at 4.
    const char* labels[9] = {"Company",
                             "Address",
                             usa ? "ZIP" : "Zip Code",
                             "City",
                             usa ? "State" : "Country",
                             "Contact Person",
                             "Phone",
                             "Fax",
                             "E-mail"};
    auto* grid = new QGridLayout(this);
    auto* events = new FormEvents(this);
    std::array<QLabel*, 9> captions{};
    for (int i = 0; i < 9; ++i) {
        captions[i] = new QLabel(labels[i], this);
        captions[i]->setObjectName(QString("Label1_%1").arg(i));
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QString("Text1_%1").arg(i));
        events->enableKeyNavigation(boxes_[i]);
    }
    QFont bold = boxes_[0]->font();
    bold.setBold(true);
    boxes_[0]->setFont(bold);
    // Rows of (field, column span): CE: Zip Code and City share a row, Phone and Fax too;
    // ASME: City, State and ZIP share a row.
    std::vector<std::vector<int>> rows =
        usa ? std::vector<std::vector<int>>{{0}, {1}, {3, 4, 2}, {5}, {6, 7}, {8}}
            : std::vector<std::vector<int>>{{0}, {1}, {2, 3}, {4}, {5}, {6, 7}, {8}};
    int r = 0;
    for (const auto& row : rows) {
        // Six columns divide evenly among one, two or three fields: three fields span 2 columns
        // each, two span 3.
        const int span = 6 / static_cast<int>(row.size());
        for (size_t k = 0; k < row.size(); ++k) {
            grid->addWidget(captions[row[k]], r, static_cast<int>(k) * span, 1, span);
            grid->addWidget(boxes_[row[k]], r + 1, static_cast<int>(k) * span, 1, span);
        }
        // Captions and boxes take a grid row each. After the loop `r` is the first free row, 12
        // for ASME and 14 for CE, where the buttons go.
        r += 2;
    }
    // Tab order follows the field order.
    for (int i = 0; i + 1 < 9; ++i) setTabOrder(boxes_[i], boxes_[i + 1]);
    auto* cmdSave = new QPushButton("Save", this);
    cmdSave->setObjectName("cmdSave");
    auto* cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("CmdClose");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could
    // then press one of them.
    cmdSave->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, r, 0, 1, 6);
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveMyInfo(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    resize(460, 330);
    ReadMyInfo();
    FitWindowToContents(this);
}

std::string FSetting::filePath() const {
    // Chosen by the dialog's own flag, while LoadPrintoutHeader goes by `giProductsVersion`; the
    // two have to agree for an edit to reach the printout.
    return g.gsAppPath + (usa_ ? "data/myinfoUSA.dat" : "data/myinfo.dat");
}

void FSetting::ReadMyInfo() {
    std::vector<std::string> lines;
    bool failed = false;
    GetMyInfo(filePath(), lines, failed);
    // GetMyInfo has already shown the error; the dialog opens with empty boxes.
    if (failed) lines.clear();
    lines.resize(9);
    for (size_t i = 0; i < 9; ++i) boxes_[i]->setText(QString::fromStdString(lines[i]));
}

namespace {

// One field per line: a line break pasted into a box (CR LF, CR or LF) is written as a blank, so
// it cannot push the later fields onto the following lines.
std::string HeaderLine(QString text) {
    // The pair goes first, otherwise CR LF would turn into two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toStdString();
}

}  // namespace

void FSetting::SaveMyInfo() {
    std::string text;
    // An empty box still writes its line, which keeps the later fields in their places.
    for (QLineEdit* box : boxes_) text += HeaderLine(box->text()) + "\r\n";
    try {
        basic::ReplaceFile(filePath(), text);
    } catch (const std::exception&) {
        basic::ErrorInfo e = basic::currentErrorInfo();
        // The dialog stays open with its texts, so the user can try Save again.
        ShowMessage(1, "Unexpected Error " + std::to_string(e.number) + " - " + e.description, "ERROR!", {},
                    {}, {}, "SaveMyInfo");
    }
}

}  // namespace frame
