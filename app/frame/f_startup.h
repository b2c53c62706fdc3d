// FStartup: the start-up window.  It shows the program name and version, runs the start-up
// sequence and, once the sequence has returned and at least 3000 ms have passed since it was
// shown, opens the main window and closes itself.  A box shown during the sequence cannot let
// the main window in early: the wait is only armed when the sequence is done.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <string>

class QLabel;

namespace frame {

class FContainer;

class FStartup : public QWidget {
    Q_OBJECT
  public:
    explicit FStartup(QWidget* parent = nullptr);

    // The load steps: caption, program folder, release information, pictures, scaling, show,
    // then InitSession; the main window follows after the rest of the 3000 ms.
    void Load();
    void Load(const std::string& programFolder);  // a given program folder (tests)
    // The least time the start-up window stays (tests shorten it).
    void setSplashMs(int ms) { splashMs_ = ms; }

  signals:
    void mainWindowShown(frame::FContainer* window);

  private:
    void showMainWindow();

    QLabel* label1_;
    QLabel* image1_;
    QLabel* image2_;
    QElapsedTimer shown_;
    int splashMs_ = 3000;
};

}  // namespace frame
