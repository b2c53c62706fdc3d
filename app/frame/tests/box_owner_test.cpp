// Message boxes open modal over the window that raised them: the dialog that runs modally, the
// child window of the main window that has the focus or is current, else the main window.
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "frame/f_container.h"
#include "frame/program_state.h"
#include "frame/screen_sink.h"
#include "frame/window_registry.h"
#include "test_support.h"

using namespace frame;

namespace {

// A child window with one value box.
QWidget* NewChild(const QString& name) {
    auto* w = new QWidget();
    w->setObjectName(name);
    auto* box = new QLineEdit(w);
    box->setObjectName("txt" + name);
    (new QVBoxLayout(w))->addWidget(box);
    return w;
}

}  // namespace

class BoxOwnerTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        UnregisterWindow("mnuApplicationCondRating");
        UnregisterWindow("mnuApplicationBrinePP");
        ResetProgramState();
    }

    void noWindowNoOwner() {
        QCOMPARE(BoxOwner(), static_cast<QWidget*>(nullptr));
        const auto box = NewMessageBox({BoxIcon::Critical, BoxButtons::Ok, "Text", "Title"});
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(nullptr));
    }

    void ownerFollowsTheRaisingWindow() {
        frametest::TempProgram program;
        frametest::ScriptedSink sink;
        auto main = frametest::StartMainWindow(program);
        RegisterWindow("mnuApplicationCondRating", {[] { return NewChild("First"); }, false});
        RegisterWindow("mnuApplicationBrinePP", {[] { return NewChild("Second"); }, false});
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));

        // Without a child window: the main window.
        QCOMPARE(BoxOwner(), static_cast<QWidget*>(main.get()));

        QWidget* first = main->OpenMenuWindow("mnuApplicationCondRating");
        QWidget* second = main->OpenMenuWindow("mnuApplicationBrinePP");
        QVERIFY(first && second);

        // The focus in a child window: that window.
        first->findChild<QLineEdit*>("txtFirst")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first->findChild<QLineEdit*>("txtFirst"));
        QCOMPARE(BoxOwner(), first);
        // No focus anywhere (the program in the background during a run): the current child window.
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(BoxOwner(), second);

        // The box of a request: a child of the owner, application-modal, its texts and buttons.
        {
            const auto box =
                NewMessageBox({BoxIcon::Question, BoxButtons::YesNoCancel, "Go on?", "Question", 7});
            QCOMPARE(box->parentWidget(), second);
            QVERIFY(box->isWindow());
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->text(), QString("Go on?"));
            QCOMPARE(box->windowTitle(), QString("Question"));
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        }

        // A dialog running modally raises its own boxes.
        {
            QDialog dialog(second);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QCOMPARE(BoxOwner(), static_cast<QWidget*>(&dialog));
            QCOMPARE(NewMessageBox({})->parentWidget(), static_cast<QWidget*>(&dialog));
        }
        QCOMPARE(BoxOwner(), second);

        // Every child closed: the main window again.
        main->CloseOtherForms("FContainer", QString());
        QCOMPARE(BoxOwner(), static_cast<QWidget*>(main.get()));
        main->CloseTheProgram();
    }
};

QTEST_MAIN(BoxOwnerTest)
#include "box_owner_test.moc"
