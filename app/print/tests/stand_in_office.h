// A stand-in for LibreOffice: a shell script named soffice in a temporary folder put first on
// PATH for the life of the object, so that the conversion runs it in place of LibreOffice.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace printtest {

class StandInOffice {
  public:
    explicit StandInOffice(const QString& script);
    ~StandInOffice();
    StandInOffice(const StandInOffice&) = delete;
    StandInOffice& operator=(const StandInOffice&) = delete;

  private:
    QTemporaryDir bin_;
    QByteArray oldPath_;
};

// A stand-in script that waits `seconds`, then writes `content` as the converted document of
// format `format` into the output folder it was given.
QString ConvertingScript(double seconds, const QString& format, const QString& content);

}  // namespace printtest
