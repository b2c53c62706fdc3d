/*
 * Builds a black splash window with a green title band and two pictures, and keeps it on screen
 * while the session is initialised. The constructor only lays out the widgets; Load fills in the
 * texts and pictures, shows the window and runs InitSession in the same call. The timer armed at
 * its end then hands over to showMainWindow, which opens the main window and disposes of this one.
 */
#include "frame/f_startup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "frame/f_container.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "frame/window_routines.h"

namespace frame {

FStartup::FStartup(QWidget* parent) : QWidget(parent) {
    setObjectName("FStartup");
    // 7830 x 4800 twips at 15 twips per pixel; pictures and band at their twip places.
    resize(522, 320);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setCursor(Qt::WaitCursor);
    auto* picture1 = new QWidget(this);
    picture1->setObjectName("Picture1");
    picture1->setGeometry(0, 0, 522, 49);
    picture1->setStyleSheet("background-color: #008000;");
    label1_ = new QLabel(picture1);
    label1_->setObjectName("Label1");
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(0, 0, 522, 49);
    label1_->setStyleSheet("color: white; background: transparent;");
    image1_ = new QLabel(this);
    image1_->setObjectName("Image1");
    image1_->setGeometry(58, 74, 401, 224);
    image1_->setScaledContents(true);
    // Created after image1_, so it is stacked on top: its area (x 346 to 455, y 249 to 294) lies
    // inside that of image1_ (x 58 to 459, y 74 to 298).
    image2_ = new QLabel(this);
    image2_->setObjectName("Image2");
    image2_->setGeometry(346, 249, 109, 45);
    image2_->setScaledContents(true);
}

void FStartup::Load() {
    Load(QCoreApplication::applicationDirPath().toStdString());
}

void FStartup::Load(const std::string& programFolder) {
    SetFormFont(this, "Arial");
    setWindowTitle("SHELL & TUBE CALCULATION PROGRAM");
    SetAppPath(programFolder);
    GetPgmInfo();
    label1_->setText(QString::fromStdString(g.gtPgmInfo.sPgmName + " " + g.gtPgmInfo.sPgmVersion));
    QFont f = label1_->font();
    f.setBold(true);
    f.setPointSize(18);
    label1_->setFont(f);
    // Pictures and scaling are cosmetic: a missing file leaves the window without it.
    const QString draw = QString::fromStdString(g.gsAppPath + "draw/");
    setWindowIcon(QIcon(draw + "logo.ico"));
    image1_->setPixmap(QPixmap(draw + "arvento.jpg"));
    image2_->setPixmap(QPixmap(draw + "logo.ico"));
    GetScreenResolution();
    int32_t height = 0, width = 0;
    AdaptFormToResolution(this, height, width, "P");
    CenterForm(this);
    show();
    // show() leaves the painting to the event loop, which does not run again by itself until Load
    // returns; repaint() draws the window before InitSession takes over the thread.
    repaint();
    shown_.start();
    InitSession();
    // With 3000 ms set and 1200 used by InitSession the timer gets 1800; with 4500 used the
    // difference of -1500 is held at 0.
    const qint64 rest = std::max<qint64>(0, splashMs_ - shown_.elapsed());
    QTimer::singleShot(static_cast<int>(rest), this, [this] { showMainWindow(); });
}

void FStartup::showMainWindow() {
    auto* main = new FContainer();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->Load();
    main->show();
    emit mainWindowShown(main);
    // The main window is already visible here, so closing this one does not leave the application
    // without a window, which by default would end it. deleteLater requires that this window was
    // made with new.
    close();
    deleteLater();
}

}  // namespace frame
