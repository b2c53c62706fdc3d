/*
 * Gives tests their own way to read and change the data files and product tables that the tool
 * windows work on. Files are found through the global program path and tables through the global
 * product database, so a ToolProgram must exist before the helpers are called. A failed read comes
 * back as text in the result, where a comparison will show it.
 */
#include "tool_support.h"

#include <QAction>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "database/product_database.h"
#include "frame/program_state.h"
#include "scramble/program_settings.h"
#include "scramble/shift_scheme.h"
#include "tools/tool_windows.h"

namespace tooltest {

namespace {

int Shift() {
    scramble::ProgramSettings settings;
    scramble::ReadProgramSettings(frame::g.gsAppPath + scramble::kProgramSettingsFile, settings);
    return settings.dataShift;
}

std::string DataFile(const std::string& file) {
    return frame::g.gsAppPath + "data/" + file;
}

}  // namespace

// The base class is fully constructed before the windows are registered.
ToolProgram::ToolProgram() : frametest::Program(true) {
    tools::RegisterToolWindows();
}

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    const basic::ErrorInfo e = scramble::ReadShiftFile(DataFile(file), Shift(), lines);
    // The error becomes the sole line, so it cannot pass for an empty file.
    if (e.number != 0) return {"unreadable: " + e.description};
    return lines;
}

std::string Bytes(const std::string& file) {
    return frametest::ReadAll(DataFile(file));
}

void WriteLines(const std::string& file, const std::vector<std::string>& lines) {
    scramble::WriteShiftFile(DataFile(file), Shift(), lines);
}

QStringList Rows(const QString& table, const QString& order) {
    QSqlQuery query(frame::g.gdbProducts->connection());
    QStringList rows;
    if (!query.exec("SELECT * FROM " + table + " ORDER BY " + order)) return {query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        // A NULL prints as an empty cell: 1, NULL, QB gives "1||QB".
        for (int i = 0; i < query.record().count(); ++i) cells << query.value(i).toString();
        rows << cells.join('|');
    }
    return rows;
}

bool Exec(const QString& sql) {
    QSqlQuery query(frame::g.gdbProducts->connection());
    return query.exec(sql);
}

void Type(QLineEdit* box, const QString& text) {
    frametest::TypeKeys(box, text);
    // Tab moves the focus on, which makes a QLineEdit report that editing has finished.
    QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace tooltest
