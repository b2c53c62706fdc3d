// FPrint ("Print calculation"): the step between a rating window and the data sheet.  It collects
// customer, reference, notes, the printout language, the print type and the approval row, and
// builds the sheet in a new preview for each action: preview, print, save as PDF or MS Word.
// While it is open every document is a customer document (the R&D flag is off); closing gives
// the flag back.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "frame/widget_classes.h"

namespace frame {
class FormEvents;
}

namespace print {

class FPrintout;

class FPrint : public QDialog {
    Q_OBJECT
  public:
    explicit FPrint(QWidget* parent = nullptr);
    ~FPrint() override;

    void GetLanguage();
    void SaveInfo();
    // Sets the preview's members from the dialog's choices.
    void SetDataForPrintout(FPrintout& f, bool boSave);
    void SaveToPDF(const std::string& sFile);
    void SaveToDOC(const std::string& sFile);

    void previewClicked();
    void printClicked();
    void saveClicked();
    void saveLanguageClicked();

    const std::string& saveFolder() const { return sSaveFolder_; }
    // Translation file of the selected language entry; empty when none is selected.
    std::string selectedLanguageFile() const;

  protected:
    void done(int result) override;

  private:
    void FillPrintTypes();
    // Shows why the action may not run (a blocked record, no language); true when it may.
    bool mayBuild();
    void unload();

    std::vector<std::string> sLanguageNames_;
    std::vector<std::string> sLanguageFiles_;
    std::vector<int> entryRecords_;  // language record of each list entry
    std::string sSaveFolder_;
    bool boSavedRnDVersion_ = false;
    bool unloaded_ = false;
    bool savingWord_ = false;

    std::array<QLineEdit*, 5> Text1_{};
    QComboBox* cboLanguage_;
    QLabel* lblLanguage_;
    QComboBox* cboPrintType_;
    QPushButton* cmdSaveLanguage_;
    QCheckBox* ChkDraw_;
    QCheckBox* chkPED_;
    QGroupBox* fraPrint_;
    std::array<QRadioButton*, 2> optPrint_{};
    QPushButton* CmdPreview_;
    QPushButton* CmdPrint_;
    QPushButton* CmdSave_;
    std::array<QRadioButton*, 2> optExtension_{};
    QPushButton* CmdClose_;
    QLabel* lblStatus_;  // what a long action is doing, shown while it runs
    frame::FormEvents* events_;
};

// Opens the print dialog modally over the active window for the snapshot in gtPrintResult.
void ShowPrintDialog();
// Makes every rating window's Print open the print dialog.
void InstallPrintDialog();

}  // namespace print
