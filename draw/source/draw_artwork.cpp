// Draws the program's own simple artwork under draw/: the window icon, the start-up picture, the
// report logo and the print-dialog button bitmaps.  Run once by hand (QT_QPA_PLATFORM=offscreen)
// in draw/ when the artwork changes; the build copies the files as they are.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
// Line widths, corner radius and tube insets are all fractions of the height of r, so the same
// drawing serves the small icon and the large start-up picture.
static void shellAndTube(QPainter& p, QRectF r, QColor shell, QColor tube) {
    p.setPen(QPen(shell.darker(150), r.height() * 0.04));
    p.setBrush(shell);
    // A radius of half the height turns the short sides into half circles.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(QPen(tube, r.height() * 0.05));
    // Four tubes lie at fifths of the height, leaving equal gaps to the shell: with top 110 and
    // height 120 they run at y = 134, 158, 182 and 206.
    for (int i = 1; i <= 4; ++i) {
        double y = r.top() + r.height() * i / 5.0;
        // The inset of 0.35 of the height keeps the tube ends inside the rounded ends of the
        // shell; at height 120 it is 42 pixels on each side.
        p.drawLine(QPointF(r.left() + r.height() * 0.35, y), QPointF(r.right() - r.height() * 0.35, y));
    }
}
static void save(const QImage& img, const char* name) {
    // Qt picks the file format from the suffix of the name, and the name is relative to the
    // current folder. A failed write ends the run through qFatal, so the pictures after it are not
    // written.
    if (!img.save(name)) qFatal("cannot write %s", name);
}
// Draws one 24 by 24 button picture. Kinds 0, 1 and 2 have their own branches; any other value
// gives the disk.
static QImage button(int kind) {
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen dark(QColor(40, 40, 40), 1.5);
    if (kind == 0) {  // preview: a page and a magnifier
        p.setPen(dark);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 12, 16);
        p.setPen(QPen(QColor(20, 60, 140), 2.5));
        p.setBrush(QColor(190, 220, 250));
        p.drawEllipse(QPointF(14, 13), 5, 5);
        p.drawLine(QPointF(17.5, 16.5), QPointF(22, 21));
    } else if (kind == 1 || kind == 2) {  // print, print setup
        // Later shapes cover earlier ones: the sheet going in, then the printer body over its
        // lower edge, then the sheet coming out over the body.
        p.setPen(dark);
        p.setBrush(Qt::white);
        p.drawRect(7, 2, 10, 8);
        p.setBrush(QColor(120, 120, 120));
        p.drawRoundedRect(2, 9, 20, 9, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(6, 15, 12, 7);
        // Print setup is the print picture with a round badge over the upper right corner, so a
        // change to the printer alters both buttons.
        if (kind == 2) {
            p.setPen(QPen(QColor(160, 40, 20), 2));
            p.setBrush(QColor(240, 180, 60));
            p.drawEllipse(QPointF(18, 6), 4, 4);
        }
    } else {  // save: a disk
        p.setPen(dark);
        p.setBrush(QColor(30, 70, 150));
        p.drawRect(3, 3, 18, 18);
        p.setBrush(Qt::white);
        p.drawRect(6, 3, 12, 7);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(7, 14, 10, 7);
    }
    return img;
}
int main(int argc, char** argv) {
    // The application object must exist before text is drawn, because Qt's font handling depends
    // on it.
    QGuiApplication app(argc, argv);
    // Window icon: a small shell-and-tube exchanger on a green square.
    {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(QColor(0, 120, 70));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        shellAndTube(p, QRectF(3, 9, 26, 14), QColor(200, 210, 220), QColor(200, 60, 30));
        // Painting ends before save reads the image, as p is still in scope at that point.
        p.end();
        save(img, "logo.ico");
    }
    // Start-up picture.
    {
        QImage img(600, 336, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs over the full picture height of 336; a change of the height has to be
        // made here too.
        QLinearGradient g(0, 0, 0, 336);
        g.setColorAt(0, QColor(10, 40, 70));
        g.setColorAt(1, QColor(0, 110, 80));
        p.fillRect(img.rect(), g);
        shellAndTube(p, QRectF(60, 110, 480, 120), QColor(190, 200, 210), QColor(210, 70, 30));
        p.setPen(QPen(QColor(150, 160, 170), 10));
        // The two connections meet the shell's edges: the upper one starts at its top, y = 110,
        // the lower one at its bottom, 110 + 120 = 230. They have to move with the rectangle
        // above.
        p.drawLine(150, 110, 150, 70);
        p.drawLine(450, 230, 450, 270);
        p.setPen(Qt::white);
        // Where this family is not installed, Qt substitutes another font, so the lettering can
        // differ between machines.
        p.setFont(QFont("DejaVu Sans", 28, QFont::Bold));
        p.drawText(QRectF(0, 270, 600, 60), Qt::AlignCenter, "ARVENTO");
        p.end();
        save(img, "arvento.jpg");
    }
    // Report logo.
    {
        QImage img(300, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The exchanger ends at x = 100 and the text starts at 110. Both are centred on y = 50,
        // since 30 + 40 / 2 equals half of the picture height.
        shellAndTube(p, QRectF(10, 30, 90, 40), QColor(0, 120, 70), QColor(255, 255, 255));
        p.setPen(QColor(0, 90, 55));
        p.setFont(QFont("DejaVu Sans", 26, QFont::Bold));
        p.drawText(QRectF(110, 0, 190, 100), Qt::AlignVCenter | Qt::AlignLeft, "ARVENTO");
        p.end();
        save(img, "logo.jpg");
    }
    save(button(0), "preview.bmp");
    save(button(1), "print.bmp");
    save(button(2), "prnset.bmp");
    save(button(3), "save.bmp");
    return 0;
}
