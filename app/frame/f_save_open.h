// FSaveOpen: the program's own file dialog, driven by gsDialogPattern, gsDialogComment,
// gsDialogFolder and giDialogMode (0 open, -1 save) and answering in gsDialogFile (empty when
// cancelled) and gsDialogFolder.  The returned path always ends with the pattern's extension.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPushButton;

namespace frame {

// The start folder without one trailing "/" (the root "/" stays).
std::string RemoveTrailingBackslash(const std::string& path);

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
