// Catalogue files that both catalogue windows must refuse before anything is rated, made from a
// good header and data line of the window's own layout: one table of faults and one random damage
// of a sample, so that each window's test runs the same cases on its own file form.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {
class CatalogueWindow;
}
namespace frametest {
class ScriptedSink;
}

namespace cattest {

struct MalformedFile {
    const char* name;
    QByteArray text;
    QString says;  // part of the refusal's message
};

// The faults of a file whose nine header lines are `header` (CR LF after each) and whose good data
// line is `line` (fields split at ","; field 7 a number with a decimal point).
std::vector<MalformedFile> MalformedFiles(const QByteArray& header, const QByteArray& line);

// The window, which has read the good file `good`, selects a file of `text` in the same folder: it is
// refused with one box holding `says`, leaves nothing of the good file in use, and Calculate then
// rates nothing and writes nothing.
void ExpectRefused(catalogue::CatalogueWindow& w, const frametest::ScriptedSink& sink,
                   const std::filesystem::path& good, const QByteArray& text, const QString& says);

// Sixty rounds of random damage to the window's good sample (random bytes, a truncation, control
// characters, a very long line, CR-only line ends, decimal commas, in turn), each selected in the
// sample's folder: whatever the reader makes of it nothing crashes, a refused file says so once and
// is never rated nor written, and most rounds are refused.
void ExpectDamagedFilesRefused(catalogue::CatalogueWindow& w, const frametest::ScriptedSink& sink,
                               const std::filesystem::path& sample, unsigned seed);

}  // namespace cattest
