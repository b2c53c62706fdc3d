// Support of the tool-window tests: the program started on a temporary program folder (a copy
// of the build's data and sample product database) in R&D mode, the windows opened from the main
// window's menu, and the test's own readings of the files and tables the windows change.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "test_program.h"
#include "user_gestures.h"

namespace tooltest {

// The program in R&D mode with the tool windows registered.
class ToolProgram : public frametest::Program {
  public:
    ToolProgram();
};

// The plain lines of a check-value file of the program folder, unscrambled by the test itself.
std::vector<std::string> Lines(const std::string& file);
// Its bytes as stored.
std::string Bytes(const std::string& file);
// Writes the lines scrambled as the program stores them (with the folder's own shift).
void WriteLines(const std::string& file, const std::vector<std::string>& lines);

// Every row of a table of the program's product database, all columns joined by "|", in the
// order given (an SQL ORDER BY list).
QStringList Rows(const QString& table, const QString& order);
// Runs a statement of the test's own on the product database; false when it fails.
bool Exec(const QString& sql);

// Types a text as a user does: the box's text replaced, then Tab.
void Type(QLineEdit* box, const QString& text);

}  // namespace tooltest
