// The main window's items that its menus hold but never show: the products-version switch and
// the database submenu of the condenser (connection test, models).
#include <QAction>

#include "database/product_database.h"
#include "frame/f_container.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/ui_sink.h"

namespace frame {

namespace {

// The position in this array is the version number: mnuSetProducts_Click compares its index with
// the version it is given, so the order of the names must stay.
const char* const kProductItems[] = {"mnuSetProductsStandard", "mnuSetProductsAmerican"};

// The first record of the models table, in the order of its index: the model's name.
std::string firstModel() {
    // One DbError runs through every step. A step is skipped once an earlier one has failed, and
    // text() can still set the error itself, so it is tested once more at the end and raised there
    // for the caller's catch.
    DbError e;
    RecordSet models;
    if (!g.gdbProducts || !g.gdbProducts->isOpen())
        e.set(dberr::kNotOpen, "Operation is not allowed when the object is closed.");
    else
        models = fetchAll(g.gdbProducts->connection(), R"(Select * from C_Models order by "Index";)", {}, e);
    if (!e.failed()) e = models.moveFirst();
    const QString model = e.failed() ? QString() : models.text("Model", e);
    if (e.failed()) basic::raise(e.number, e.description.toStdString());
    return model.toStdString();
}

}  // namespace

void FContainer::mnuApplicationCondDBtest_Click() {
    try {
        const std::string model = firstModel();
        MessageBox(BoxIcon::None, BoxButtons::Ok,
                   QString::fromStdString("Database successfully open (get model = " + model + ")!"),
                   "Test db connection");
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        ShowMessage(1, "Err " + std::to_string(e.number) + kCrLf + e.description, "Critical Error");
    }
}

void FContainer::mnuApplicationCondDBModels_Click() {
    MessageBox(BoxIcon::None, BoxButtons::Ok, "Not yet implemented!", "Models");
}

bool FContainer::ConfirmProductsChange() {
    return MessageBox(BoxIcon::Question, BoxButtons::OkCancel,
                      "To change the products version, press OK: all the open windows will be closed",
                      "Selecting products version") == answer::OK;
}

// The other windows are closed before the connection goes, and the caption is set again only when
// the new connection is open.
bool FContainer::SwitchDatabase(int version) {
    bool connected = true;
    Guarded("SwitchDatabase", [&] {
        CloseOtherForms(property("Tag").toString(), QString());
        const QString path = ProductDatabase::defaultPath(QString::fromStdString(g.gsAppPath), version);
        // The old database is closed and its pointer emptied before the new one is opened; in
        // between, firstModel would report kNotOpen.
        if (g.gdbProducts) g.gdbProducts->close();
        g.gdbProducts.reset();
        connected = OpenStartUpConnection(path.toStdString());
        if (connected) SetCaption();
    });
    return connected;
}

void FContainer::mnuSetProducts_Click(int version) {
    // A click has already toggled the item's mark; the marks follow the version chosen only.
    for (const char* name : kProductItems)
        if (QAction* a = menuItem(name)) a->setChecked(a->property("wasChecked").toBool());
    // While the window is loading there is neither a question nor a switch: the click only sets
    // the marks and the number.
    if (!loading()) {
        if (!ConfirmProductsChange()) return;
        if (!SwitchDatabase(version)) return;
    }
    // Reached only after a confirmed and successful switch, or while loading. With version 1, item
    // 0 loses its mark and item 1 gets it; wasChecked keeps the same state for the next click to
    // restore.
    for (int i = 0; i < 2; ++i) {
        if (QAction* a = menuItem(kProductItems[i])) {
            a->setChecked(i == version);
            a->setProperty("wasChecked", i == version);
        }
    }
    // Stored last, so a cancelled or failed change leaves the old number standing.
    g.giProductsVersion = static_cast<int16_t>(version);
}

// Any number other than 0 or 1 leaves the marks as they are. Called once loading is over, this
// would ask the question and switch the database.
void FContainer::SetMenuForProducts() {
    if (g.giProductsVersion == 0 || g.giProductsVersion == 1) mnuSetProducts_Click(g.giProductsVersion);
}

void FContainer::QuitProgram() {
    CloseTheProgram();
}

}  // namespace frame
