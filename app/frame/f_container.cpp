/*
 * Runs the main window: its menus, the MDI area with its child windows, the shared product
 * database connection, the unit system and the shutdown. The constructor builds only the widgets;
 * Load then opens the database and fills the unit menu. Menu items named after a registry entry
 * lead to OpenMenuWindow, which creates or reactivates a child window. Global state in g carries
 * the connection, the units and the file dialog's input and result. Both a confirmed quit and a
 * failed connection go through CloseTheProgram, and closing_ then keeps closeEvent from asking or
 * cleaning up again.
 */
#include "frame/f_container.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "frame/child_window_fit.h"
#include "frame/db_routines.h"
#include "frame/f_prn_setup.h"
#include "frame/f_save_open.h"
#include "frame/message.h"
#include "frame/printout_header.h"
#include "frame/program_state.h"
#include "frame/scrambled_files.h"
#include "frame/startup.h"
#include "frame/ui_sink.h"
#include "frame/window_registry.h"
#include "frame/window_routines.h"

namespace frame {

namespace {

// Tag value of the container itself. CloseOtherForms spares windows that carry the tag it is
// given, so passing this one closes the ordinary child windows.
const char* kTag = "FContainer";

// The handler lives in a function-local static and is returned by reference, so
// SetEndProgramHandler can replace it in place. By default it leaves the event loop with exit code
// 1.
std::function<void()>& endProgramHandler() {
    static std::function<void()> handler = [] { QCoreApplication::exit(1); };
    return handler;
}

QString tagOf(const QWidget* w) {
    return w->property("Tag").toString();
}

}  // namespace

void SetEndProgramHandler(std::function<void()> handler) {
    // An empty function puts the default back, so the handler can be called without a test.
    endProgramHandler() = handler ? std::move(handler) : [] { QCoreApplication::exit(1); };
}

FContainer::FContainer(QWidget* parent) : QMainWindow(parent) {
    setObjectName("FContainer");
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MDIArea");
    mdi_->setBackground(Qt::black);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt emits customContextMenuRequested only under this policy.
    mdi_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(mdi_);
    // mnuApplication_ is not set until buildMenus runs at the end of the constructor; the lambda
    // reads it when the menu is requested, so connecting earlier does no harm.
    connect(mdi_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuApplication_->popup(mdi_->mapToGlobal(at)); });
    // The names become object names by which the clock and Load find their labels; renaming "Time"
    // or "Date" here breaks those lookups, which use the result without a null test.
    const char* panels[] = {"Time", "Date", "Caps", "Num", "Ins", "Message"};
    for (const char* name : panels) {
        auto* panel = new QLabel(this);
        panel->setObjectName(name);
        panel->setMinimumWidth(70);
        statusBar()->addPermanentWidget(panel, QString(name) == "Message" ? 1 : 0);
    }
    auto* clock = new QTimer(this);
    auto showTime = [this] { findChild<QLabel*>("Time")->setText(QTime::currentTime().toString("HH:mm")); };
    connect(clock, &QTimer::timeout, this, showTime);
    // Called once directly, because the timer first fires after a second and the panel would be
    // blank until then.
    showTime();
    clock->start(1000);
    buildMenus();
}

FContainer::~FContainer() = default;

QMenu* FContainer::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // The action gets the name too, since menuItem searches actions; that is how
    // applyRnDVisibility can hide a whole submenu such as mnuApplicationDesup.
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Without an action the item is created but does nothing when chosen. The returned QAction lets
// the caller hide it or make it checkable.
QAction* FContainer::addItem(QMenu* menu, const QString& name, const QString& caption,
                             std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (action) connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return a;
}

// The object name doubles as the key OpenMenuWindow looks up in the window registry, so the two
// must be spelled alike.
QAction* FContainer::addWindowItem(QMenu* menu, const QString& name, const QString& caption) {
    return addItem(menu, name, caption, [this, name] { OpenMenuWindow(name); });
}

void FContainer::addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

void FContainer::buildMenus() {
    QMenu* file = addMenu(nullptr, "mnuFile", "&File");
    addItem(file, "mnuFileConnect", "&Connect to database...", [this] { mnuFileConnect_Click(); });
    addSeparator(file, "mnuFileSep1");
    // Goes through close() and therefore through the question and the cleanup in closeEvent.
    addItem(file, "mnuFileExit", "E&xit", [this] { close(); });

    QMenu* settings = addMenu(nullptr, "mnuSet", "&Settings");
    addItem(settings, "mnuSetHeader", "&Printout header...", [this] {
        FSetting dialog(g.giProductsVersion != 0, this);
        ExecDialog(dialog);
    });
    addItem(settings, "mnuSetPrinter", "&Select printer...", [this] {
        FPrnSetup dialog(this);
        ExecDialog(dialog);
    });
    mnuSetUnits_ = addMenu(settings, "mnuSetUnits", "S&ystem of Measurements");
    // Held but never shown: the products version is fixed for the run by data/pver.dat.
    QMenu* products = addMenu(settings, "mnuSetProducts", "Products &version");
    addItem(products, "mnuSetProductsStandard", "&CE code", [this] {
        mnuSetProducts_Click(0);
    })->setCheckable(true);
    addItem(products, "mnuSetProductsAmerican", "&ASME code", [this] {
        mnuSetProducts_Click(1);
    })->setCheckable(true);
    products->menuAction()->setVisible(false);

    mnuApplication_ = addMenu(nullptr, "mnuApplication", "&Application");
    QMenu* cond = addMenu(mnuApplication_, "mnuApplicationCond", "&Condenser");
    addWindowItem(cond, "mnuApplicationCondRating", "&Calculate");
    addItem(cond, "mnuApplicationCondRatingRD", "&Calculate&RD")->setVisible(false);
    addItem(cond, "mnuApplicationCondCatalogue", "C&atalogue_old")->setVisible(false);
    addWindowItem(cond, "mnuApplicationTamselCalculation", "Ca&talogue");
    addWindowItem(cond, "mnuApplicationCondWDP", "&Tube side pressure drop");
    addSeparator(cond, "mnuApplicationCondSep1");
    addWindowItem(cond, "mnuApplicationCondChk", "&Edit check values");
    QMenu* db = addMenu(cond, "mnuApplicationCondDB", "&Database");
    addItem(db, "mnuApplicationCondDBtest", "&Test database connection",
            [this] { mnuApplicationCondDBtest_Click(); });
    addItem(db, "mnuApplicationCondDBModels", "&Models", [this] { mnuApplicationCondDBModels_Click(); });
    db->menuAction()->setVisible(false);
    QMenu* desup = addMenu(mnuApplication_, "mnuApplicationDesup", "&Desuperheater");
    addWindowItem(desup, "mnuApplicationDesupRating", "&Calculate");
    addWindowItem(desup, "mnuApplicationDesupValidation", "&Validation");
    QMenu* evap = addMenu(mnuApplication_, "mnuApplicationEvap", "&Evaporator/HP");
    addWindowItem(evap, "mnuApplicationEvapRating", "&Calculate");
    addItem(evap, "mnuApplicationEvapRatingRD", "&Calculate&RD")->setVisible(false);
    addItem(evap, "mnuApplicationEvapCatalogue", "C&atalogue_old")->setVisible(false);
    addItem(evap, "mnuApplicationEvapWDP", "&Shell side pressure drop")->setVisible(false);
    addWindowItem(evap, "mnuAppEvapTamselCalculation", "Ca&talogue");
    addSeparator(evap, "mnuApplicationEvapSep1");
    addWindowItem(evap, "mnuApplicationEvapChk", "&Edit check values");
    QAction* oil = addItem(mnuApplication_, "mnuApplicationOil", "&Oil heaters");
    oil->setEnabled(false);
    oil->setVisible(false);
    addSeparator(mnuApplication_, "mnuApplicationSep1");
    addWindowItem(mnuApplication_, "mnuApplicationBrinePP", "&Brine physical properties");
    addWindowItem(mnuApplication_, "mnuApplicationCondPP", "C&ondensing fluid physical properties");
    addWindowItem(mnuApplication_, "mnuApplicationEvapPP", "E&vaporating fluid physical properties");

    mnuWindow_ = addMenu(nullptr, "mnuWin", "&Window");
    addItem(mnuWindow_, "mnuWinCascade", "&Cascade", [this] { mdi_->cascadeSubWindows(); });
    addItem(mnuWindow_, "mnuWinTileHor", "Tile &horizontally", [this] { tile(Qt::Vertical); });
    addItem(mnuWindow_, "mnuWinTileVer", "Tile &vertically", [this] { tile(Qt::Horizontal); });
    addItem(mnuWindow_, "mnuWinArrange", "&Arrange", [this] {
        // Minimised windows side by side along the bottom edge.
        int x = 0;
        for (QMdiSubWindow* s : mdi_->subWindowList()) {
            if (!s->isMinimized()) continue;
            s->move(x, mdi_->viewport()->height() - s->height());
            x += s->width();
        }
    });
    addSeparator(mnuWindow_, "mnuWinSep");
    addItem(mnuWindow_, "mnuWinCloseAll", "Cl&ose All", [this] { CloseOtherForms(kTag, QString()); });
    // The window list is rebuilt each time the menu opens, so titles, order and the tick are
    // current, and the captured sub-window pointers come from the present list.
    connect(mnuWindow_, &QMenu::aboutToShow, this, [this] {
        // The open child windows follow the fixed items.
        for (QAction* a : mnuWindow_->actions())
            if (a->property("childWindow").toBool()) mnuWindow_->removeAction(a), a->deleteLater();
        int n = 1;
        for (QMdiSubWindow* s : mdi_->subWindowList()) {
            // The ampersand makes the number's first digit the access key: the second window,
            // titled "Models", appears as "&2 Models".
            QAction* a = mnuWindow_->addAction(QString("&%1 %2").arg(n++).arg(s->windowTitle()));
            a->setProperty("childWindow", true);
            a->setCheckable(true);
            a->setChecked(s == mdi_->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, s] { mdi_->setActiveSubWindow(s); });
        }
    });

    QMenu* help = addMenu(nullptr, "mnuHelp", "&Help");
    addWindowItem(help, "mnuHelpCondLegend", "Legend for results grid header");
    // Makes the click handler for one PDF. The name and file pointer are captured by value because
    // the handler outlives this call, while gsAppPath is read at the click. The file name is
    // appended directly, so that path must end in a separator.
    auto document = [this](const QString& name, const char* file) {
        return [this, name, file] { Guarded(name.toStdString(), [&] { OpenDocument(g.gsAppPath + file); }); };
    };
    addItem(help, "mnuHelpUserManual", "User's manual (pdf)",
            document("mnuHelpUserManual", "Quorvex_UserManual.pdf"));
    addItem(help, "mnuHelpUserGuidLines", "User's guide-lines (pdf)",
            document("mnuHelpUserGuidLines", "Quorvex_UserGuideLines.pdf"));
    addItem(help, "mnuHelpTechInfoWeb", "Drawings and technical information", [] {
        scramble::ProgramSettings settings;
        basic::ErrorInfo e = LoadProgramSettings(settings);
        if (e.number != 0) {
            ReportError(e, "mnuHelpTechInfoWeb");
            return;
        }
        OpenUrl(QString::fromStdString(settings.technicalInformationUrl));
    });
    addItem(help, "mnuHelpEULA", "End User Licence Agreement (pdf)",
            document("mnuHelpEULA", "Quorvex_EULA.pdf"));
    addSeparator(help, "mnuHelpSep1");
    addItem(help, "mnuHelpAbout", "&About this program...", [this] { showAbout(); });
}

void FContainer::tile(Qt::Orientation stacking) {
    // Horizontal tiles are stacked from top to bottom, vertical ones side by side.  A window never
    // gets less than its minimum size: the tiles then run past the area, which scrolls to them.
    const auto windows = mdi_->subWindowList();
    // Also keeps the divisions by n below from dividing by zero.
    if (windows.isEmpty()) return;
    const QSize area = mdi_->viewport()->size();
    const int n = static_cast<int>(windows.size());
    int offset = 0;
    for (QMdiSubWindow* w : windows) {
        // A minimised or maximised window is restored first, so that the geometry applies to its
        // normal state.
        w->showNormal();
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        if (stacking == Qt::Vertical) {
            // With an area 600 high and three windows that need 250 each, 600 / 3 = 200 gives way
            // to 250: the tiles start at 0, 250 and 500 and end at 750, 150 past the area.
            const int height = std::max(area.height() / n, least.height());
            w->setGeometry(0, offset, std::max(area.width(), least.width()), height);
            offset += height;
        } else {
            const int width = std::max(area.width() / n, least.width());
            w->setGeometry(offset, 0, width, std::max(area.height(), least.height()));
            offset += width;
        }
    }
}

// Searches the actions below this window at any depth and returns the first with the name, or null
// when there is none.
QAction* FContainer::menuItem(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

void FContainer::applyRnDVisibility() {
    const char* items[] = {
        "mnuApplicationTamselCalculation", "mnuApplicationCondWDP",       "mnuApplicationCondSep1",
        "mnuApplicationCondChk",           "mnuAppEvapTamselCalculation", "mnuApplicationEvapSep1",
        "mnuApplicationEvapChk",           "mnuApplicationDesup",         "mnuApplicationDesupValidation"};
    for (const char* name : items)
        if (QAction* a = menuItem(name)) a->setVisible(g.gboRnDVersion);
}

// Must follow construction, because it fills the panels and the unit menu made there. loading_ is
// set throughout, so that choosing the initial unit system does not send UpdateUnits to child
// windows.
void FContainer::Load() {
    WriteLog("MDIForm", "start Load");
    loading_ = true;
    setProperty("Tag", kTag);
    Guarded("Load", "MDIForm", [this] {
        // This return leaves only the lambda: loading_ is still reset and the end of loading still
        // logged after a failed connection. The empty path selects the default database.
        if (!OpenStartUpConnection({})) return;
        WriteLog("MDIForm", "(Load) done OpenStartUpConnection");
        if (QScreen* s = screen()) setGeometry(s->availableGeometry());
        SetFormFont(this, "Arial");
        SetCaption();
        setWindowIcon(QIcon(QString::fromStdString(g.gsAppPath + "draw/logo.ico")));
        WriteLog("MDIForm", "JobFolder_" + g.gsAppPath + "jobs/");
        applyRnDVisibility();
        SetMenuForUnits();
        WriteLog("MDIForm", "(Load) done SetMenuForUnits");
        findChild<QLabel*>("Date")->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    });
    loading_ = false;
    WriteLog("MDIForm", "End Load");
}

// The new connection stays local until it has opened, so the shared pointer receives only a
// connection that succeeded. A failure ends the program, both at start-up and when the user picks
// another database.
bool FContainer::OpenStartUpConnection(const std::string& path) {
    auto connection = std::make_shared<ProductDatabase>();
    bool failed = false;
    OpenDBConnection(*connection, failed, path);
    if (failed) {
        ShowMessage(
            1, std::string("No connection to database has been established.") + kCrLf + "End of the program",
            "Critical Error");
        CloseTheProgram();
        // Set before the end handler runs, so that a close event it causes is accepted without a
        // question or a second cleanup.
        closing_ = true;
        endProgramHandler()();
        return false;
    }
    g.gdbProducts = connection;
    return true;
}

void FContainer::SetCaption() {
    const tPgmInfo& p = g.gtPgmInfo;
    setWindowTitle(QString::fromStdString(p.sPgmName + " " + p.sPgmVersion + " - " + p.sPgmDate));
}

void FContainer::SetMenuForUnits() {
    // Deleting an action also takes it out of the menu, so calling this again does not double the
    // items.
    for (QAction* a : unitItems_) delete a;
    unitItems_.clear();
    for (size_t i = 0; i < g.gtUnitSystems.size(); ++i) {
        const tUnitSystem& system = g.gtUnitSystems[i];
        QAction* a = mnuSetUnits_->addAction(QString::fromStdString(system.sName));
        a->setObjectName(QString("mnuSetUnitsItem_%1").arg(i));
        a->setProperty("Tag", QString::number(system.iCode));
        a->setCheckable(true);
        const int index = static_cast<int>(i);
        connect(a, &QAction::triggered, this, [this, index] { mnuSetUnitsItem_Click(index); });
        unitItems_.push_back(a);
    }
    // A stored code without an item selects the first system.
    const int stored = g.giUnitSystem;
    mnuSetUnitsItem_Click(stored >= 0 && stored < static_cast<int>(unitItems_.size()) ? stored : 0);
}

// Moves the tick to the chosen item, stores its code and tells the open windows. It serves both
// the user's click and the initial choice made by SetMenuForUnits.
void FContainer::mnuSetUnitsItem_Click(int index) {
    Guarded("mnuSetUnitsItem_Click", [&] {
        int previous = -999;
        // Qt has already toggled a clicked item when triggered arrives, so isChecked cannot tell
        // the former choice; the separate wasChecked property can. Freshly built items lack it,
        // and previous then stays at -999.
        for (size_t i = 0; i < unitItems_.size() && previous == -999; ++i)
            if (unitItems_[i]->property("wasChecked").toBool()) previous = static_cast<int>(i);
        // Tested before the loop below, so a bad index leaves the ticks as they were.
        if (index < 0 || index >= static_cast<int>(unitItems_.size())) basic::raise(basic::err::Subscript);
        for (size_t i = 0; i < unitItems_.size(); ++i) {
            const bool on = static_cast<int>(i) == index;
            unitItems_[i]->setChecked(on);
            unitItems_[i]->setProperty("wasChecked", on);
        }
        // Clicking the ticked item again ends here: Qt had unticked it, the loop has ticked it
        // again, and no window needs new units.
        if (previous == index) return;
        g.giUnitSystem =
            static_cast<int16_t>(unitItems_[static_cast<size_t>(index)]->property("Tag").toInt());
        UpdateUnitsInForms(static_cast<int16_t>(previous));
    });
}

QList<QWidget*> FContainer::childWindows() const {
    QList<QWidget*> list;
    for (QMdiSubWindow* s : mdi_->subWindowList())
        if (s->widget()) list.push_back(s->widget());
    return list;
}

void FContainer::UpdateUnitsInForms(int16_t previousIndex) {
    if (loading_) return;
    for (QWidget* w : childWindows()) {
        // Windows take part by offering an invokable UpdateUnits with exactly two qint16
        // parameters; the lookup is by this signature text, so a window with other parameter types
        // is passed over without a message.
        if (tagOf(w) == kTag || w->metaObject()->indexOfMethod("UpdateUnits(qint16,qint16)") < 0) continue;
        try {
            // The direct connection runs the method before invokeMethod returns, so the refit
            // below measures the updated contents.
            QMetaObject::invokeMethod(w, "UpdateUnits", Qt::DirectConnection, Q_ARG(qint16, previousIndex),
                                      Q_ARG(qint16, g.giUnitSystem));
        } catch (...) {
            // A window whose method fails is skipped.
        }
        // Its captions and values now carry the new units: fitted again, as when a frame appears.
        RefitChildWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    }
}

QWidget* FContainer::OpenMenuWindow(const QString& item) {
    const WindowEntry* entry = FindWindowEntry(item);
    if (!entry) {
        ShowMessage(0, "This window is not available in this version.", "Warning!");
        return nullptr;
    }
    // A single window is recognised by the menuItem property set on creation below. If one is
    // open, it is restored and activated, and no second one is made.
    if (entry->single) {
        for (QMdiSubWindow* s : mdi_->subWindowList()) {
            if (s->widget() && s->widget()->property("menuItem").toString() == item) {
                s->showNormal();
                mdi_->setActiveSubWindow(s);
                return s->widget();
            }
        }
    }
    QWidget* w = entry->create();
    if (!w) return nullptr;
    w->setProperty("menuItem", item);
    // Set on the content as well as on its frame, so closing destroys both and the window leaves
    // the sub-window list.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* s = mdi_->addSubWindow(w);
    s->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    s->show();
    // Sized on its filled contents, with a minimum that tiling keeps, and moved into sight.
    FitChildWindow(s);
    return w;
}

void FContainer::mnuFileConnect_Click() {
    Guarded("mnuFileConnect", [this] {
        if (MessageBox(
                BoxIcon::Question, BoxButtons::OkCancel,
                QString::fromStdString("The current database is " + g.gsDBFile + kCrLf +
                                       "To select a different database, press OK: all the open windows will "
                                       "be closed"),
                "Selecting a new database") != answer::OK)
            return;
        // The windows close before the file dialog appears, so they stay closed even if the user
        // then cancels it.
        CloseOtherForms(kTag, QString());
        // The g.gsDialog fields are the dialog's input; its answer comes back in gsDialogFile,
        // where an empty text keeps the present connection.
        g.giDialogMode = 0;
        g.gsDialogPattern = "*.db";
        g.gsDialogComment = "Product database (*.DB)";
        g.gsDialogFolder = RemoveTrailingBackslash(g.gsAppPath + "data/");
        {
            FSaveOpen dialog(this);
            ExecDialog(dialog);
        }
        if (g.gsDialogFile.empty()) return;
        // Closed explicitly, because resetting the shared pointer alone would leave the database
        // open while another holder remains.
        if (g.gdbProducts) g.gdbProducts->close();
        g.gdbProducts.reset();
        OpenStartUpConnection(g.gsDialogFile);
    });
}

bool FContainer::OpenDocument(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    int result = 33;
    // A missing file gives 2 when its folder exists and 3 when the folder is missing too; a
    // refused opening gives 31. Values above 32 count as success, which is why result starts at
    // 33. The error_code overloads keep file system errors from throwing.
    if (!fs::exists(p, ec))
        result = fs::is_directory(p.parent_path(), ec) ? 2 : 3;
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        result = 31;
    if (result > 32) return true;
    std::string text = "Unknown error";
    if (result == 2) text = "File not found (" + path + ")";
    if (result == 3) text = "Path not found (" + path + ")";
    if (result == 31) text = "No association for file extension (" + path + ")";
    MessageBox(BoxIcon::Information, BoxButtons::Ok, QString::fromStdString(text), "Warning");
    return false;
}

void FContainer::CloseOtherForms(const QString& tag, const QString& name) {
    // subWindowList returns a copy, so deleting windows inside the loop does not disturb it.
    for (QMdiSubWindow* s : mdi_->subWindowList()) {
        QWidget* w = s->widget();
        // A window survives if it has the given tag or, when a name is given, that object name. An
        // empty name spares nothing by name.
        if (w && tagOf(w) != tag && (name.isEmpty() || w->objectName() != name)) {
            s->close();
            // Delete on close alone would wait for the event loop; this removes the window before
            // the function returns.
            delete s;
        }
    }
}

void FContainer::ManageExitProgram() {
    SaveProductVersion();
    SaveUnitSystem();
    // The pointer is null when no connection was ever made or when a newly picked database failed
    // to open.
    if (g.gdbProducts) g.gdbProducts->close();
    g.gdbProducts.reset();
}

void FContainer::CloseTheProgram() {
    ManageLogFile("close");
    ManageExitProgram();
    CloseOtherForms(kTag, QString());
}

void FContainer::showAbout() {
    const tPgmInfo& p = g.gtPgmInfo;
    MessageBox(BoxIcon::Information, BoxButtons::Ok,
               QString::fromStdString(p.sPgmName + "\n" + "Version " + p.sPgmVersion + "\n" + p.sPgmDate),
               "About " + QString::fromStdString(p.sPgmName));
}

void FContainer::closeEvent(QCloseEvent* event) {
    // The cleanup has already run by the time closing_ is set, so the event is simply accepted.
    if (closing_) {
        event->accept();
        return;
    }
    if (MessageBox(BoxIcon::Question, BoxButtons::OkCancel, "Are you sure you want to quit the program?",
                   "Quitting the program", answer::Cancel) != answer::OK) {
        // Ignoring the event keeps the window open, and nothing has been saved or closed up to
        // this point.
        event->ignore();
        return;
    }
    CloseTheProgram();
    closing_ = true;
    event->accept();
}

}  // namespace frame
