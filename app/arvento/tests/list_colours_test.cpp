// Every drop-down list of every window of the program can be read when it is opened: the list is
// opened offscreen and rendered, and in each item shown the text stands out from the background it
// is drawn on.  The lists the windows colour keep their colours while closed.  A rendering of each
// coloured list, opened, is kept under build/screenshots/ for review.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMdiSubWindow>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "menu_windows.h"
#include "program_windows.h"
#include "test_support.h"

namespace {

// A list a window colours: the window's menu item, the list's name, the colours of its closed
// box and whether its items are written in bold type.
struct ColouredList {
    const char* item;
    const char* list;
    QColor background;
    QColor text;
    bool bold;
};

const ColouredList kColouredLists[] = {
    {"mnuApplicationDesupRating", "cboBrine", QColor(0, 0, 255), QColor(255, 255, 255), false},
    {"mnuApplicationDesupRating", "cboRef", QColor(255, 0, 0), QColor(255, 255, 255), false},
    {"mnuApplicationCondWDP", "cboBrine", QColor(0, 0, 128), QColor(255, 255, 255), true},
    {"mnuApplicationCondPP", "cboRef", QColor(255, 64, 64), QColor(0, 0, 0), true},
    {"mnuApplicationEvapPP", "cboRef", QColor(0, 0, 128), QColor(255, 255, 255), true},
    {"mnuApplicationEvapRating", "cboBrine", QColor(255, 0, 0), QColor(255, 255, 255), false},
    {"mnuApplicationEvapRating", "cboRef", QColor(0, 0, 192), QColor(255, 255, 255), false},
};

// The relative luminance of a colour and the contrast ratio of two (1 for equal colours, 21 for
// black on white), as the accessibility guidelines define them.
double Luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours a part of a rendering shows: its background (the colour most of its pixels have)
// and its text (the pixel that stands out most from that background).
struct Drawn {
    QColor background;
    QColor text;
};
Drawn DrawnColours(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    Drawn drawn{most == counts.end() ? QColor() : QColor(most->first), {}};
    drawn.text = drawn.background;
    for (const auto& [rgb, n] : counts)
        if (Contrast(QColor(rgb), drawn.background) > Contrast(drawn.text, drawn.background))
            drawn.text = QColor(rgb);
    return drawn;
}

// The contrast the text of an item needs to read clearly: the guidelines' least one for large text
// and for the parts of a control (the highlighted item's white on the selection blue is about 3.7).
constexpr double kReadable = 3.0;

// The list opened as a user opens it; the items it shows, each read against its background, the
// faults described in `faults`; the rendering of the opened list in `rendering`.
void CheckOpenedList(QComboBox* list, QStringList& faults, QImage& rendering) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY2(view->isVisible(), qPrintable(list->objectName()));
    rendering = view->viewport()->grab().toImage();
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = view->visualRect(view->model()->index(row, list->modelColumn()));
        if (!item.intersects(rendering.rect())) continue;
        ++shown;
        const Drawn drawn = DrawnColours(rendering, item);
        const double contrast = Contrast(drawn.text, drawn.background);
        if (contrast < kReadable)
            faults << QString("%1 \"%2\": text %3 on %4 (contrast %5)")
                          .arg(list->objectName(), list->itemText(row), drawn.text.name(),
                               drawn.background.name())
                          .arg(contrast, 0, 'f', 2);
    }
    list->hidePopup();
    QVERIFY2(shown > 0, qPrintable(list->objectName() + ": no item shown"));
}

}  // namespace

class ListColoursTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { RegisterProgramWindows(); }

    void openedListsRead_data() {
        QTest::addColumn<QString>("item");
        for (const char* item : kMenuWindows) QTest::newRow(item) << QString(item);
    }
    // Every list of the window that a user can open reads when opened.
    void openedListsRead() {
        QFETCH(QString, item);
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        QWidget* w = program.main().OpenMenuWindow(item);
        QVERIFY(FrameOf(w));
        QStringList faults;
        int opened = 0;
        for (QComboBox* list : w->findChildren<QComboBox*>()) {
            if (!list->isVisible() || !list->isEnabled() || list->count() == 0) continue;
            QImage rendering;
            CheckOpenedList(list, faults, rendering);
            if (QTest::currentTestFailed()) return;
            ++opened;
        }
        QVERIFY2(faults.isEmpty(), qPrintable("items that do not read:" + Listed(faults)));
        const bool coloured = std::any_of(std::begin(kColouredLists), std::end(kColouredLists),
                                          [&](const ColouredList& c) { return item == c.item; });
        if (coloured) QVERIFY(opened > 0);
    }

    void colouredListsKeepTheirColours_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(kColouredLists); ++i)
            QTest::newRow((QString(kColouredLists[i].item) + " " + kColouredLists[i].list).toUtf8())
                << static_cast<int>(i);
    }
    // The closed box shows its text in its colour on its background, filled and unshaded, so that
    // the text stands out from it nearly as much as the two colours do (its thin strokes are
    // smoothed a little into the background); the opened list reads.
    void colouredListsKeepTheirColours() {
        QFETCH(int, index);
        const ColouredList& c = kColouredLists[index];
        Program program(true, -1, kMainSize);
        if (!program.ready()) QFAIL("the program data is not built");
        QWidget* w = program.main().OpenMenuWindow(c.item);
        QVERIFY(FrameOf(w));
        auto* list = w->findChild<QComboBox*>(c.list);
        QVERIFY(list);
        QVERIFY(list->isVisible() && list->count() > 0);
        QCOMPARE(list->font().bold(), c.bold);

        const QImage closed = list->grab().toImage();
        // The box's face, left of the arrow and inside the frame.
        const Drawn face = DrawnColours(closed, closed.rect().adjusted(3, 3, -closed.height(), -3));
        QVERIFY2(face.background == c.background,
                 qPrintable(face.background.name() + " for " + c.background.name()));
        const double given = Contrast(c.text, c.background);
        const double drawn = Contrast(face.text, face.background);
        QVERIFY2(drawn >= 0.9 * given, qPrintable(QString("contrast %1 of %2 on %3 for %4")
                                                      .arg(drawn, 0, 'f', 2)
                                                      .arg(face.text.name(), face.background.name())
                                                      .arg(given, 0, 'f', 2)));

        QStringList faults;
        QImage opened;
        CheckOpenedList(list, faults, opened);
        if (QTest::currentTestFailed()) return;
        frametest::SaveScreenshot(FrameOf(w), QString("lists_") + c.item);
        opened.save(QString(SCREENSHOT_DIR) + "opened_list_" + c.item + "_" + c.list + ".png");
        QVERIFY2(faults.isEmpty(), qPrintable("items that do not read:" + Listed(faults)));
    }
};

QTEST_MAIN(ListColoursTest)
#include "list_colours_test.moc"
