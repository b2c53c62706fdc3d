// Catalogue files that both catalogue windows must refuse before anything is rated, made from a
// good header and data line of the window's own layout: one table of faults and one random damage
// of a sample, so that each window's test runs the same cases on its own file form.
#pragma once

#include <QByteArray>
#include <QString>
#include <random>
#include <string>
#include <vector>

namespace cattest {

struct MalformedFile {
    const char* name;
    QByteArray text;
    QString says;  // part of the refusal's message
};

// The faults of a file whose nine header lines are `header` (CR LF after each) and whose good data
// line is `line` (fields split at ","; field 7 a number with a decimal point).
std::vector<MalformedFile> MalformedFiles(const QByteArray& header, const QByteArray& line);

// Round `round` of the random damage of a good file: random bytes, a truncation, control
// characters, a very long line, CR-only line ends, decimal commas, in turn.
std::string DamagedFile(const std::string& sample, int round, std::mt19937& random);

}  // namespace cattest
