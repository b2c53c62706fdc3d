// FContainer: the main window, an MDI container holding every rating and tool window; it owns
// the connection to the product database, offers the menus, passes a change of unit system on
// to every open window (their Q_INVOKABLE UpdateUnits(qint16 iFrom, qint16 iTo); each is then
// fitted again to its new captions), opens the help documents and runs the orderly shutdown.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace frame {

// What ends the program when the database cannot be opened (the program: leave the event loop
// with code 1); tests install their own.
void SetEndProgramHandler(std::function<void()> handler);

class FContainer : public QMainWindow {
    Q_OBJECT
  public:
    explicit FContainer(QWidget* parent = nullptr);
    ~FContainer() override;

    // The load steps: database, caption, R&D menus, units menu, date; trace lines in the log.
    void Load();

    bool OpenStartUpConnection(const std::string& path);
    void SetCaption();
    void SetMenuForUnits();
    void mnuSetUnitsItem_Click(int index);
    void UpdateUnitsInForms(int16_t previousIndex);
    void mnuFileConnect_Click();
    // Opens the window of a menu item (new or single); the MDI child it shows, or nullptr.
    QWidget* OpenMenuWindow(const QString& menuItem);
    bool OpenDocument(const std::string& path);
    void CloseOtherForms(const QString& tag, const QString& name);
    void CloseTheProgram();
    void ManageExitProgram();

    // Items the menus hold but never show: the products version and the database submenu.
    void mnuSetProducts_Click(int version);
    bool ConfirmProductsChange();
    // Closes the other windows and reopens the connection on the database of the version; false
    // when that failed (the program then ends).
    bool SwitchDatabase(int version);
    void SetMenuForProducts();
    void QuitProgram();
    void mnuApplicationCondDBtest_Click();
    void mnuApplicationCondDBModels_Click();

    QMdiArea* mdiArea() const { return mdi_; }
    QList<QWidget*> childWindows() const;
    QAction* menuItem(const QString& name) const;
    bool loading() const { return loading_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     std::function<void()> action = {});
    QAction* addWindowItem(QMenu* menu, const QString& name, const QString& caption);
    void addSeparator(QMenu* menu, const QString& name);
    void buildMenus();
    void applyRnDVisibility();
    void showAbout();
    void tile(Qt::Orientation stacking);

    QMdiArea* mdi_;
    QMenu* mnuSetUnits_ = nullptr;
    QMenu* mnuApplication_ = nullptr;
    QMenu* mnuWindow_ = nullptr;
    std::vector<QAction*> unitItems_;
    bool loading_ = false;
    bool closing_ = false;
};

}  // namespace frame
