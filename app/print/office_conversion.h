// Word-processor files through LibreOffice run headless: the RTF export becomes an MS Word
// (".doc") file.  LibreOffice is optional: without `soffice` on PATH the caller gets one message
// naming the package and suggesting the PDF output.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace print {

// Longest a conversion may run before LibreOffice is stopped, in milliseconds.
inline constexpr int kOfficeTimeoutMs = 120000;
// Changes the limit (tests lower it); 0 or less: back to kOfficeTimeoutMs.
void SetOfficeTimeoutMs(int milliseconds);

// Converts `source` to the format `format` ("doc", "pdf" ...) and writes the result to `target`
// (through basic::ReplaceFile).  soffice runs without a shell, in a private temporary folder with
// its own LibreOffice profile, at most the time limit; the windows keep being painted while it
// runs and user input waits until it has ended.  Success needs exit code 0 and the output
// file.  On any failure one message (style 1, "ERROR!") says why and nothing is written at
// `target`; the result is then false.
bool ConvertWithOffice(const std::string& source, const std::string& target, const std::string& format);

// The arguments of a headless LibreOffice run that converts `inputs` to `format` into `outDir`,
// with its own profile in the folder `profile`.
QStringList OfficeArguments(const QString& profile, const QString& format, const QString& outDir,
                            const QStringList& inputs);

// The RTF file as an MS Word 97 document.
bool ConvertRtfToDoc(const std::string& rtfFile, const std::string& docFile);

}  // namespace print
