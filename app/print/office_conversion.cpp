/*
 * Turns a document file into another format by running LibreOffice as a child process with a time
 * limit. ConvertWithOffice copies the source into a temporary folder, takes the command line from
 * OfficeArguments, waits in WaitForEnd and reads the result back before it touches the target.
 * Failures leave through Fail, which shows the message and gives the false that the caller
 * returns. The time limit is one value shared by all conversions of the program.
 */
#include "print/office_conversion.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "basic/replace_file.h"
#include "basic/run_error.h"
#include "frame/message.h"
#include "frame/qt_text.h"

namespace print {

using frame::Q;
using frame::S;

namespace {

int gTimeoutMs = kOfficeTimeoutMs;

bool Fail(const std::string& text) {
    frame::ShowMessage(1, text, "ERROR!", {}, {}, {}, "ConvertWithOffice");
    return false;
}

// Waits at most `milliseconds` for the end of the process; true when it has ended.  The event
// loop runs meanwhile, so the windows keep being painted during a conversion of many seconds;
// what the user types or clicks waits until the conversion is over.
bool WaitForEnd(QProcess& process, int milliseconds) {
    // Without an application object there is no event loop to run, so the wait simply blocks.
    if (!QCoreApplication::instance()) return process.waitForFinished(milliseconds);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The process may have ended before the connections were made. Its signal would then never
    // reach the loop, and the wait would last the full limit.
    if (process.state() != QProcess::NotRunning) {
        limit.start(milliseconds);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Both the end of the process and the timer quit the loop; the state tells which of the two it
    // was.
    return process.state() == QProcess::NotRunning;
}

}  // namespace

QStringList OfficeArguments(const QString& profile, const QString& format, const QString& outDir,
                            const QStringList& inputs) {
    // A profile of its own keeps the run apart from a LibreOffice the user has open; with a shared
    // profile that instance would take over the request.
    return QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                       QStringLiteral("--headless"),
                       QStringLiteral("--norestore"),
                       QStringLiteral("--nologo"),
                       QStringLiteral("--convert-to"),
                       format,
                       QStringLiteral("--outdir"),
                       outDir} +
           inputs;
}

void SetOfficeTimeoutMs(int milliseconds) {
    gTimeoutMs = milliseconds > 0 ? milliseconds : kOfficeTimeoutMs;
}

bool ConvertWithOffice(const std::string& source, const std::string& target, const std::string& format) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return Fail((format == "doc" ? std::string("Saving as MS Word") : "The conversion to " + format) +
                    " needs LibreOffice Writer (Debian package libreoffice-writer-nogui), which is not "
                    "installed. Please save the data sheet as PDF instead.");
    // Declared before the process and so destroyed after it: the folder with the copy, the profile
    // and the output goes away on every return.
    QTemporaryDir work;
    if (!work.isValid()) return Fail("No temporary folder for the conversion: " + S(work.errorString()));
    // The fixed base name makes the output name predictable: "sheet.v2.rtf" is copied to
    // "document.rtf", and "doc" then gives "out/document.doc".
    const QString input = work.filePath(QStringLiteral("document.") + QFileInfo(Q(source)).suffix());
    if (!QFile::copy(Q(source), input)) return Fail("The file " + source + " cannot be read.");
    // A folder apart from the input, so that a conversion to the same extension cannot collide
    // with the copy.
    const QString outDir = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);
    // LibreOffice names the output after the input's base name and the new extension, so `format`
    // must be a bare extension for this path to match.
    const QString output = outDir + QStringLiteral("/document.") + Q(format);

    QProcess process;
    process.setProgram(soffice);
    process.setArguments(
        OfficeArguments(work.filePath(QStringLiteral("profile")), Q(format), outDir, {input}));
    process.setWorkingDirectory(work.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Its own process group, so that stopping it also stops whatever it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted())
        return Fail("LibreOffice could not be started: " + S(process.errorString()));
    if (!WaitForEnd(process, gTimeoutMs)) {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        // The negative process id above addresses the whole group; this call addresses the process
        // itself, and the wait after it collects it before `process` is destroyed.
        process.kill();
        process.waitForFinished(5000);
        return Fail("LibreOffice did not finish the conversion of " + source + " within " +
                    std::to_string(gTimeoutMs / 1000) + " s and was stopped. Nothing was saved.");
    }
    // The exit code alone is not enough, since LibreOffice can end with 0 and still have written
    // no file.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo::exists(output))
        return Fail("LibreOffice could not convert " + source + " (exit code " +
                    std::to_string(process.exitCode()) + "). Nothing was saved.");
    QFile result(output);
    if (!result.open(QIODevice::ReadOnly)) return Fail("The converted file cannot be read.");
    const QByteArray bytes = result.readAll();
    try {
        // The length is passed explicitly because a binary document may contain zero bytes.
        basic::ReplaceFile(target, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const std::exception&) {
        const basic::ErrorInfo e = basic::currentErrorInfo();
        return Fail("The file " + target + " cannot be written: " + std::to_string(e.number) + " - " +
                    e.description);
    }
    return true;
}

bool ConvertRtfToDoc(const std::string& rtfFile, const std::string& docFile) {
    return ConvertWithOffice(rtfFile, docFile, "doc");
}

}  // namespace print
