/*
 * Asks the user for a file to open or to save, with one dialog for both. The request and the
 * answer travel through the globals in g: AskFileName sets mode, pattern, comment and folder, the
 * dialog reads them while it is built and runs, and okClicked writes the file and folder back. The
 * globals must therefore be set before the dialog is constructed. An empty g.gsDialogFile
 * afterwards means that nothing was chosen. AskOpenFile adds a last step that turns the built name
 * into the name the file has on disk.
 */
#include "frame/f_save_open.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"
#include "frame/window_routines.h"

namespace frame {

std::string RemoveTrailingBackslash(const std::string& path) {
    // Cuts a single '/': "/data/" becomes "/data". The size test keeps the root "/" whole.
    if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
    return path;
}

namespace {

// Characters the name box refuses: blank and punctuation that a file name must not hold.
bool refusedNameCharacter(int code) {
    // The ranges take in the dot and the hyphen, so "plan.2" and "plan-2" are refused, while the
    // underscore (95) lies between the last two tests and "plan_2" passes.
    return (code >= 32 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 94) ||
           code == 96;
}

// A name OK takes: none of the refused characters, whether typed or pasted, and no control
// character, so that the path stays in the chosen folder ("/", "..") and names one file there.
bool acceptedName(const QString& name) {
    // An empty name passes this loop; okClicked has already turned it away before asking.
    for (const QChar c : name)
        if (refusedNameCharacter(c.unicode()) || c.unicode() < 32 || c.unicode() == 127) return false;
    return true;
}

}  // namespace

FSaveOpen::FSaveOpen(QWidget* parent) : QDialog(parent) {
    setObjectName("FSaveOpen");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Any mode other than 0 means save.
    const bool save = g.giDialogMode != 0;
    setWindowTitle(save ? "Save File" : "Open File");
    setStyleSheet("QDialog { background-color: #c0c0c0; }");

    auto* grid = new QGridLayout(this);
    auto* lblCriteria = new QLabel("File &Name (without extension)", this);
    lblCriteria->setObjectName("LblCriteria");
    txtSearchSpec_ = new QLineEdit(this);
    txtSearchSpec_->setObjectName("txtSearchSpec");
    // When opening, the box cannot be typed in; its text comes from the file list through
    // takeSelectedFile.
    txtSearchSpec_->setReadOnly(!save);
    lblCriteria->setBuddy(txtSearchSpec_);
    filList_ = new QListWidget(this);
    filList_->setObjectName("filList");
    auto* lblType = new QLabel("&Save File as Type:", this);
    lblType->setObjectName("LblType");
    auto* lblComment = new QLabel(QString::fromStdString(g.gsDialogComment), this);
    lblComment->setObjectName("LblComment");
    auto* labDirect = new QLabel("&Folders", this);
    labDirect->setObjectName("LabDirect");
    dirList_ = new QListWidget(this);
    dirList_->setObjectName("dirList");
    lblDirSel_ = new QLabel(this);
    lblDirSel_->setObjectName("LblDirSel");
    auto* lblDrive = new QLabel("Dri&vers", this);
    lblDrive->setObjectName("LblDrive");
    drvList_ = new QComboBox(this);
    drvList_->setObjectName("drvList");
    drvList_->addItem("/");
    auto* lblPath = new QLabel("&Or enter the folder path:", this);
    lblPath->setObjectName("lblPath");
    txtPath_ = new QLineEdit(this);
    txtPath_->setObjectName("txtPath");
    auto* cmdPathSet = new QPushButton("Set Path", this);
    cmdPathSet->setObjectName("cmdPathSet");
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("CmdOK");
    auto* cmdCanc = new QPushButton("Cancel", this);
    cmdCanc->setObjectName("CmdCanc");
    // The access letters of the labels lead to the control beside them.
    labDirect->setBuddy(dirList_);
    lblDrive->setBuddy(drvList_);
    lblPath->setBuddy(txtPath_);
    lblType->setBuddy(filList_);
    // No button is the dialog's default, so Enter in a box does not press one; a button that
    // has the focus acts on Enter (the event filter) as on Space.
    for (QPushButton* button : {cmdOK_, cmdCanc, cmdPathSet}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }

    grid->addWidget(lblCriteria, 0, 0);
    grid->addWidget(labDirect, 0, 1);
    grid->addWidget(txtSearchSpec_, 1, 0);
    grid->addWidget(lblDirSel_, 1, 1);
    grid->addWidget(filList_, 2, 0);
    grid->addWidget(dirList_, 2, 1);
    grid->addWidget(lblType, 3, 0);
    grid->addWidget(lblDrive, 3, 1);
    grid->addWidget(lblComment, 4, 0);
    grid->addWidget(drvList_, 4, 1);
    grid->addWidget(lblPath, 5, 0);
    grid->addWidget(txtPath_, 6, 0);
    grid->addWidget(cmdPathSet, 6, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCanc);
    grid->addLayout(buttons, 7, 0, 1, 2);
    resize(529, 333);  // 7930 x 5000 twips
    SetFormFont(this, "Arial");

    // A double click only fills the name box; the dialog stays open until OK.
    connect(filList_, &QListWidget::itemDoubleClicked, this, [this] { takeSelectedFile(); });
    // The item ".." needs no case of its own: in "/data/in" it gives "/data/in/..", which
    // setFolder cleans to "/data".
    connect(dirList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(QDir(folder_).absoluteFilePath(item->text())); });
    connect(cmdPathSet, &QPushButton::clicked, this, [this] { pathSetClicked(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdCanc, &QPushButton::clicked, this, [this] { reject(); });
    txtSearchSpec_->installEventFilter(this);
    filList_->installEventFilter(this);
    txtPath_->installEventFilter(this);

    // Emptied here, so that leaving by Cancel gives AskFileName an empty name, whatever an earlier
    // dialog left.
    g.gsDialogFile.clear();
    // setFolder keeps the current folder when it cannot use the new one, so folder_ needs a valid
    // value before the call.
    folder_ = QDir::rootPath();
    setFolder(QString::fromStdString(g.gsDialogFolder));
    FitWindowToContents(this);
}

// An empty, missing or unreadable folder is ignored without a message, and folder and lists stay
// as they were.
void FSaveOpen::setFolder(const QString& folder) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) return;
    folder_ = QDir::cleanPath(dir.absolutePath());
    refresh();
}

// Reads both lists anew from the disk. The name box is not touched, so a name typed for saving
// survives a change of folder.
void FSaveOpen::refresh() {
    lblDirSel_->setText(folder_);
    QDir dir(folder_);
    dirList_->clear();
    // The root has no parent to go to, so it gets no ".." entry.
    if (!dir.isRoot()) dirList_->addItem("..");
    dirList_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    filList_->clear();
    filList_->addItems(dir.entryList(QStringList{QString::fromStdString(g.gsDialogPattern)}, QDir::Files,
                                     QDir::Name | QDir::IgnoreCase));
}

void FSaveOpen::takeSelectedFile() {
    const QList<QListWidgetItem*> picked = filList_->selectedItems();
    if (picked.isEmpty()) return;
    // The name without its last extension, whatever its length.
    QString name = picked.front()->text();
    const int dot = name.lastIndexOf('.');
    // "plan.old.txt" becomes "plan.old". A dot at position 0 is not taken as the start of an
    // extension, so ".txt" stays whole.
    if (dot > 0) name.truncate(dot);
    txtSearchSpec_->setText(name);
}

// Each check that fails returns with the dialog still open; the globals are written only once all
// have passed.
void FSaveOpen::okClicked() {
    const bool save = g.giDialogMode != 0;
    const QString name = txtSearchSpec_->text();
    if (name.isEmpty()) {
        if (!save) ShowMessage(0, "You must select a file!", "Warning!");
        return;
    }
    // Dropping the first character of the pattern leaves the extension: "*.txt" and "plan" give
    // "plan.txt". This relies on a pattern of one star followed by the extension.
    const QString fileName = name + QString::fromStdString(g.gsDialogPattern).mid(1);
    // Only the root ends with '/' after cleanPath; the test avoids a doubled slash there.
    const QString path = (folder_.endsWith('/') ? folder_ : folder_ + "/") + fileName;
    int listed = -1;
    // Looks in the list as last read, not on the disk, and ignores case, so "plan.txt" matches a
    // listed "Plan.TXT". The search ends at the first match; -1 means not listed.
    for (int i = 0; i < filList_->count() && listed < 0; ++i)
        if (filList_->item(i)->text().compare(fileName, Qt::CaseInsensitive) == 0) listed = i;
    // A file of the list stands in the folder whatever its name holds; any other name is checked
    // whole against the characters the key filter refuses.
    if (listed < 0 && !acceptedName(name)) {
        Beep();
        txtSearchSpec_->setFocus();
        return;
    }
    // Any answer but Yes, closing the box included, leads back to the name box.
    if (save && listed >= 0 &&
        MessageBox(BoxIcon::Warning, BoxButtons::YesNo,
                   "The file already exists. Are you sure you want to overwrite it?",
                   "Warning!") != answer::Yes) {
        txtSearchSpec_->setFocus();
        return;
    }
    g.gsDialogFile = path.toStdString();
    // The folder is handed back only on OK; after Cancel the global still holds the one the dialog
    // was given.
    g.gsDialogFolder = folder_.toStdString();
    accept();
}

void FSaveOpen::pathSetClicked() {
    const QString typed = txtPath_->text();
    if (typed.isEmpty()) return;
    QDir dir(typed);
    // Only a missing folder is reported. One that exists but cannot be read passes this test, and
    // setFolder then leaves everything unchanged.
    if (!dir.exists()) {
        ReportError({basic::err::PathNotFound, basic::errorDescription(basic::err::PathNotFound)},
                    "cmdPathSet_Click", "FSaveOpen");
        return;
    }
    setFolder(typed);
}

// Returning true stops the key from reaching the control; whatever is not handled here goes on to
// QDialog.
bool FSaveOpen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == txtSearchSpec_) {
            if (enter) {
                // The focus moves by the keyboard, as with Tab: OK shows that it has it.
                setAttribute(Qt::WA_KeyboardFocusChange);
                cmdOK_->setFocus(Qt::TabFocusReason);
                return true;
            }
            const QString text = key->text();
            // Keys without text, such as the arrows, and control characters such as Backspace
            // pass. Pasted text does not come through here key by key, so okClicked checks the
            // whole name again.
            if (text.size() == 1 && refusedNameCharacter(text.at(0).unicode())) {
                Beep();
                return true;
            }
        } else if (watched == filList_ && enter) {
            takeSelectedFile();
            return true;
        } else if (auto* button = qobject_cast<QPushButton*>(watched); button && enter) {
            button->click();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && (watched == txtSearchSpec_ || watched == txtPath_)) {
        // No return here: the box must still get the event to take the focus itself.
        SelectAllText(static_cast<QWidget*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

// Accept, reject and closing the window all end here, so the mode is back at 0 (open) after every
// dialog.
void FSaveOpen::done(int result) {
    g.giDialogMode = 0;
    QDialog::done(result);
}

std::optional<std::filesystem::path> AskFileName(QWidget* parent, int16_t mode, const std::string& pattern,
                                                 const std::string& comment, const std::string& folder) {
    g.giDialogMode = mode;
    g.gsDialogPattern = pattern;
    g.gsDialogComment = comment;
    g.gsDialogFolder = RemoveTrailingBackslash(folder);
    {
        // The inner block destroys the dialog before the parent is repainted; the answer outlives
        // it in the globals.
        FSaveOpen dialog(parent);
        ExecDialog(dialog);
    }
    if (parent) parent->repaint();
    if (g.gsDialogFile.empty()) return std::nullopt;
    return std::filesystem::path(g.gsDialogFile);
}

// The dialog builds its answer from the name and the pattern's extension, which can differ from
// the real file in case: a listed "plan.TXT" comes back as "plan.txt" for the pattern "*.txt". The
// folder is searched again for the entry with that stem, so that the path returned names the file
// as it is spelled on disk.
std::optional<std::filesystem::path> AskOpenFile(QWidget* parent, const std::string& pattern,
                                                 const std::string& comment, const std::string& folder) {
    const auto answered = AskFileName(parent, 0, pattern, comment, folder);
    if (!answered) return answered;
    const QString name = QString::fromStdString(answered->filename().string());
    const QString tail = QString::fromStdString(pattern).mid(1);
    if (!name.endsWith(tail)) return answered;
    // "plan.txt" with the tail ".txt" leaves 8 - 4 = 4 characters, "plan".
    const QString stem = name.left(name.size() - tail.size());
    // The listed file whose name without its extension is the name box's text.
    const QDir dir(QString::fromStdString(answered->parent_path().string()));
    // Same filter and order as in refresh, so of several files with this stem the one listed first
    // is taken.
    for (const QString& listed : dir.entryList(QStringList{QString::fromStdString(pattern)}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase)) {
        // The extension is cut by the same rule as in takeSelectedFile; the two must change
        // together, or the stems no longer match.
        const int dot = listed.lastIndexOf('.');
        if ((dot > 0 ? listed.left(dot) : listed) == stem)
            return std::filesystem::path(dir.absoluteFilePath(listed).toStdString());
    }
    // No entry has this stem, for instance because the file has gone since: the path goes back as
    // the dialog built it.
    return answered;
}

}  // namespace frame
