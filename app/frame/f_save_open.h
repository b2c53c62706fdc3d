// FSaveOpen: the program's own file dialog, driven by gsDialogPattern, gsDialogComment,
// gsDialogFolder and giDialogMode (0 open, -1 save) and answering in gsDialogFile (empty when
// cancelled) and gsDialogFolder.  The returned path always ends with the pattern's extension.
#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "frame/widget_classes.h"

namespace frame {

// The start folder without one trailing "/" (the root "/" stays).
std::string RemoveTrailingBackslash(const std::string& path);

// The program's file dialog for the files of one pattern ("*.cal"), titled by its comment, in
// mode 0 (open) or -1 (save), starting in the folder: the path chosen, or nothing when the user
// cancelled.  The folder the user ended in is the path's parent.  The window behind is repainted.
std::optional<std::filesystem::path> AskFileName(QWidget* parent, int16_t mode, const std::string& pattern,
                                                 const std::string& comment, const std::string& folder);

// The open mode for the files of a pattern with more than an extension ("*_IN.csv"): the dialog
// answers the name box (the picked name without its extension) followed by the pattern's tail,
// so picking Pump_IN.csv answers Pump_IN_IN.csv; this gives back the file that was picked.
std::optional<std::filesystem::path> AskOpenFile(QWidget* parent, const std::string& pattern,
                                                 const std::string& comment, const std::string& folder);

class FSaveOpen : public QDialog {
    Q_OBJECT
  public:
    explicit FSaveOpen(QWidget* parent = nullptr);

    QString currentFolder() const { return folder_; }
    void setFolder(const QString& folder);  // false-safe: an unreadable folder keeps the current one
    void takeSelectedFile();                // double-click or Enter in the file list
    void okClicked();
    void pathSetClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    void refresh();

    QString folder_;
    QLineEdit* txtSearchSpec_;
    QListWidget* filList_;
    QListWidget* dirList_;
    QLabel* lblDirSel_;
    QComboBox* drvList_;
    QLineEdit* txtPath_;
    QPushButton* cmdOK_;
};

}  // namespace frame
