// The program itself: started offscreen in a temporary program folder, it reaches the end of
// the main window's load (its last trace line) within 15 s.
#include <QProcess>
#include <QtTest>
#include <filesystem>

#include "test_support.h"

using frametest::TempProgram;

class ProgramStartTest : public QObject {
    Q_OBJECT
  private slots:
    void startsToTheMainWindow() {
        TempProgram program;
        if (!program.useProgramData()) program.copyDatabases();
        std::filesystem::copy_file(PROGRAM_DIR "arvento", program.file("arvento"));
        QProcess arvento;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        arvento.setProcessEnvironment(env);
        arvento.start(QString::fromStdString(program.file("arvento")), {});
        QVERIFY(arvento.waitForStarted(5000));
        QElapsedTimer clock;
        clock.start();
        bool loaded = false;
        while (!loaded && clock.elapsed() < 15000 && arvento.state() == QProcess::Running) {
            QTest::qWait(100);
            loaded = program.read("errlog.csv").find("MDIForm,End Load") != std::string::npos;
        }
        arvento.kill();
        arvento.waitForFinished(5000);
        QVERIFY2(loaded, program.read("errlog.csv").c_str());
        // The start-up window stays at least 3000 ms.
        QVERIFY(clock.elapsed() >= 2500);
    }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
