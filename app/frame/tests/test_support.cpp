/*
 * Supplies what window tests need in place of a user and an installed program. A scripted sink
 * logs boxes, dialogs and beeps and answers the boxes and dialogs from queues, while a temporary
 * folder is filled with small data files or with the build's own. The main window starts on that
 * folder through the program's global state, so the state is reset and the path set before the
 * session begins. Further helpers handle focus, screenshots, separators and splitting test rows
 * over several runs.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/f_save_open.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "scramble/shift_scheme.h"
#include "scramble/stream_scheme.h"

namespace frametest {

namespace {

constexpr int kShift = 9;
constexpr const char* kReleaseSeed = "12345";
constexpr const char* kReleaseRange = "6";
constexpr const char* kRndSeed = "-2222";
constexpr const char* kRndRange = "4";

// A unit file of 47 records: label, factor, pattern; temperature labels carry C or F.
std::string unitFile(const std::string& temperatureLabel, float pressureFactor) {
    // Record 17 alone takes the factor: 1e5f gives 17,"bar",100000,"0.00", and 6894.757f is
    // written as 6894.76 because the stream keeps six digits. Any factor other than 1 gets the
    // label bar. Record 18 has an empty pattern.
    std::ostringstream out;
    for (int q = 0; q < 47; ++q) {
        std::string label = "u" + std::to_string(q);
        float factor = 1;
        if (q == 1) label = temperatureLabel;
        if (q == 17) {
            label = pressureFactor == 1 ? "Pa" : "bar";
            factor = pressureFactor;
        }
        out << q << ",\"" << label << "\"," << factor << ",\"" << (q == 18 ? "" : "0.00") << "\"\r\n";
    }
    return out.str();
}

}  // namespace

// The sink is detached first, so the program keeps no pointer to a destroyed object. The failure
// for unscripted boxes is raised here, at the end of the sink's life, and not where the box
// appeared.
ScriptedSink::~ScriptedSink() {
    frame::SetUiSink(nullptr);
    if (unscripted > 0)
        QTest::qFail("a box or dialog was shown without a scripted answer", __FILE__, __LINE__);
}

std::vector<frame::BoxRequest> ScriptedSink::boxes() const {
    std::vector<frame::BoxRequest> list;
    for (auto& r : log)
        if (r.kind == Recorded::Box) list.push_back(r.box);
    return list;
}

int ScriptedSink::beeps() const {
    int n = 0;
    for (auto& r : log) n += r.kind == Recorded::Beep;
    return n;
}

// Queued answers go to whichever box comes next, OK-only boxes included, so a script has to count
// those too. With an empty queue, an OK-only box returns OK and counts as unscripted only in
// strict mode; other boxes return Cancel and are counted.
int ScriptedSink::messageBox(const frame::BoxRequest& r) {
    log.push_back({Recorded::Box, r, {}});
    if (takesFocus) {
        // A real window is activated so that the program's window loses the focus as it would to a
        // real box; code that reacts to focus changes then runs before the answer is returned.
        QWidget standIn;
        standIn.setWindowTitle(r.title);
        standIn.show();
        standIn.activateWindow();
        if (!QTest::qWaitForWindowActive(&standIn))
            QTest::qFail("the stand-in of a box did not take the focus", __FILE__, __LINE__);
        standIn.hide();
    }
    if (!boxAnswers.empty()) {
        int a = boxAnswers.front();
        boxAnswers.pop_front();
        return a;
    }
    if (r.buttons == frame::BoxButtons::Ok && !strict) return frame::answer::OK;
    ++unscripted;
    return r.buttons == frame::BoxButtons::Ok ? frame::answer::OK : frame::answer::Cancel;
}

std::optional<QString> ScriptedSink::inputBox(const QString& prompt, const QString& title, const QString&) {
    frame::BoxRequest r;
    r.text = prompt;
    r.title = title;
    log.push_back({Recorded::Input, r, {}});
    // The proposed default text is ignored. A null string in the queue means the user cancelled
    // and is not counted as unscripted, while an empty but non-null string is returned as an
    // entered empty text.
    if (inputAnswers.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    const QString a = inputAnswers.front();
    inputAnswers.pop_front();
    if (a.isNull()) return std::nullopt;
    return a;
}

int ScriptedSink::execDialog(QDialog& dialog) {
    log.push_back({Recorded::Dialog, {}, dialog.objectName()});
    if (dialogScripts.empty()) {
        ++unscripted;
        return QDialog::Rejected;
    }
    // The script leaves the queue before it runs, so a dialog opened from within it takes the next
    // script and not the same one again.
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    return script(dialog);
}

TempProgram::TempProgram() {
    // The folders come first because an output file stream does not create missing directories.
    std::filesystem::create_directories(path() + "data");
    std::filesystem::create_directories(path() + "language");
    std::filesystem::create_directories(path() + "draw");
    // The configuration carries the same shift, seeds and ranges that writeShift and writeStream
    // use, so a change to one of these constants reaches both the files and the settings for
    // reading them.
    write("data/arvento.cfg",
          std::string("release_seed_key = ") + kReleaseSeed + "\nrelease_range_key = " + kReleaseRange +
              "\nrnd_seed_key = " + kRndSeed + "\nrnd_range_key = " + kRndRange +
              "\ndata_shift = " + std::to_string(kShift) + "\nrnd_code_word = " + kRndWord +
              "\noil_heater_code_word = 61verdol3852\n"
              "technical_information_url = https://www.example.com/info\n");
    writeStream("data/arvento_rel.dat", {"ARVENTO", "4.0.2", "December 2026"}, true);
    writeShift("data/r_con.dat", {"R134a,134,0,0,0", "R407C,407.3,0,0,0"});
    writeShift("data/b_con.dat", {"Water,1,0,0,0", "Ethylene glycol,2,1,10,0.5"});
    writeShift("data/r_eva.dat", {"R134a,134,0,0,0"});
    writeShift("data/b_eva.dat", {"Water,1,0,0,0"});
    writeShift("data/r_des.dat", {"R134a,134,0,0,0"});
    writeShift("data/b_des.dat", {"Water,1,0,0,0"});
    writeShift("data/dchk.dat", {"0,1.5", "1,2.5"});
    writeShift("data/cchk.dat", {"0,0.25", "1,3", "2,7"});
    writeShift("data/echk.dat", {"0,10", "1,11"});
    writeShift("data/hchk.dat", {"0,20"});
    write("data/pver.dat", "0\r\n");
    write("data/smu.dat", "1\r\n");
    write("data/UnitSystems.dat", "0,\"SI\"\r\n1,\"Metric\"\r\n2,\"US\"\r\n");
    write("data/dll.dat", unitFile("C", 1));
    write("data/SI.dat", unitFile("C", 1));
    write("data/Metric.dat", unitFile("C", 1e5f));
    write("data/US.dat", unitFile("F", 6894.757f));
    write("data/myinfo.dat", "Firm\r\nStreet 1, 5\r\n12345\r\nTown\r\nLand\r\nAnna\r\n+1\r\n+2\r\na@b.c\r\n");
    write("data/myinfoUSA.dat", "US Firm\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    write("language/prndef.txt", "steng.txt\r\n");
    write("language/stprnlan.txt", "\"English\",\"steng.txt\"\r\n\"Italiano\",\"stita.txt\"\r\n");
}

std::string TempProgram::path() const {
    return dir_.path().toStdString() + "/";
}

void TempProgram::write(const std::string& relative, const std::string& text) const {
    // Binary mode keeps the \r\n line ends exactly as given; text mode on Windows would write
    // \r\r\n.
    std::ofstream out(file(relative), std::ios::binary | std::ios::trunc);
    out << text;
}

void TempProgram::remove(const std::string& relative) const {
    std::filesystem::remove(file(relative));
}

std::string TempProgram::read(const std::string& relative) const {
    return ReadAll(file(relative));
}

void TempProgram::writeShift(const std::string& relative, const std::vector<std::string>& lines) const {
    scramble::WriteShiftFile(file(relative), kShift, lines);
}

void TempProgram::writeStream(const std::string& relative, const std::vector<std::string>& lines,
                              bool release) const {
    scramble::WriteStreamFile(file(relative), release ? kReleaseSeed : kRndSeed,
                              release ? kReleaseRange : kRndRange, lines);
}

// Returns false before touching anything when the build's data is incomplete, so the small files
// stay usable. Otherwise each folder is replaced as a whole, and one the build lacks is missing
// afterwards. writeShift and writeStream still use the constants above, whatever the copied
// configuration holds.
bool TempProgram::useProgramData() const {
    namespace fs = std::filesystem;
    if (!fs::exists(PROGRAM_DIR "data/arvento_rel.dat") || !DatabasesBuilt()) return false;
    for (const char* folder : {"data", "draw", "language"}) {
        fs::remove_all(file(folder));
        if (fs::exists(std::string(PROGRAM_DIR) + folder))
            fs::copy(std::string(PROGRAM_DIR) + folder, file(folder), fs::copy_options::recursive);
    }
    return true;
}

bool DatabasesBuilt() {
    return QFile::exists(PROGRAM_DIR "data/stgen.db") && QFile::exists(PROGRAM_DIR "data/stgena.db");
}

bool TempProgram::copyDatabases() const {
    if (!DatabasesBuilt()) {
        // Until the product databases are built: empty files with the table of saved queries.
        for (const char* name : {"stgen.db", "stgena.db"}) {
            const QString connection = QString("fixture-") + name;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
                db.setDatabaseName(QString::fromStdString(file(std::string("data/") + name)));
                db.open();
                QSqlQuery(db).exec("CREATE TABLE saved_queries(name TEXT PRIMARY KEY, sql TEXT)");
                db.close();
            }
            QSqlDatabase::removeDatabase(connection);
        }
        return false;
    }
    // Overwriting lets a repeated call restore databases that a test has changed.
    for (const char* name : {"stgen.db", "stgena.db"})
        std::filesystem::copy_file(std::string(PROGRAM_DIR "data/") + name, file(std::string("data/") + name),
                                   std::filesystem::copy_options::overwrite_existing);
    return true;
}

// Runs on the small data files unless the caller has put others in the folder. The caller owns the
// window, and the folder has to outlive it.
std::unique_ptr<frame::FContainer> StartMainWindow(const TempProgram& program, bool rnd) {
    frame::ResetProgramState();
    frame::SetAppPath(program.path());
    program.copyDatabases();
    frame::GetPgmInfo();
    frame::InitSession();
    frame::g.gboRnDVersion = rnd;
    auto window = std::make_unique<frame::FContainer>();
    window->Load();
    window->show();
    return window;
}

// Returns false when the window has not become active within Qt's default waiting time.
bool ActivateAgain(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void SaveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(SCREENSHOT_DIR);
    widget->grab().save(QString(SCREENSHOT_DIR) + name + ".png");
}

void UseSeparator(const std::string& separator) {
    frame::g.gsDecimalSeparator = separator;
    // Keeps the two separators different: "." pairs with ",", and any other value pairs with ".".
    frame::g.gsOtherSeparator = separator == "." ? "," : ".";
}

void AnswerFileDialog(ScriptedSink& sink, const std::filesystem::path& file) {
    // The path is captured by value because the script runs later, when the dialog opens. The cast
    // is unchecked, so the next scripted dialog has to be an FSaveOpen. For out/report.txt the
    // folder becomes out and the entered name report, without the extension.
    sink.dialogScripts.push_back([file](QDialog& dialog) {
        auto& d = static_cast<frame::FSaveOpen&>(dialog);
        d.setFolder(QString::fromStdString(file.parent_path().string()));
        d.findChild<QLineEdit*>("txtSearchSpec")->setText(QString::fromStdString(file.stem().string()));
        d.okClicked();
        return d.result();
    });
}

// With the variable set to 2/3, rows 1, 4 and 7 run, since row % 3 must equal 1; parts 1/3 to 3/3
// together cover each row once. An unset or empty variable selects all rows.
bool RowInPart(size_t row) {
    const QByteArray part = qgetenv("ARVENTO_TEST_PART");
    if (part.isEmpty()) return true;
    const QList<QByteArray> numbers = part.split('/');
    bool partRead = false, countRead = false;
    const size_t k = numbers.size() == 2 ? numbers[0].toULong(&partRead) : 0;
    const size_t n = numbers.size() == 2 ? numbers[1].toULong(&countRead) : 0;
    // Malformed text and parts such as 0/3 or 4/3 select no row. This also rejects a count of 0
    // before the modulo below.
    if (!partRead || !countRead || k < 1 || k > n) return false;
    return row % n == k - 1;
}

}  // namespace frametest
