/*
 * Puts a script named soffice first on PATH for an object's lifetime, and builds a script that
 * imitates a conversion.
 */
#include "stand_in_office.h"

#include <QFile>

namespace printtest {

StandInOffice::StandInOffice(const QString& script) : oldPath_(qgetenv("PATH")) {
    QFile stand(bin_.filePath("soffice"));
    if (stand.open(QIODevice::WriteOnly)) stand.write(script.toLatin1());
    stand.close();
    stand.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old PATH stays behind the folder, as the script may need commands such as sleep from it.
    qputenv("PATH", bin_.path().toLocal8Bit() + ":" + oldPath_);
}

StandInOffice::~StandInOffice() {
    // Runs before bin_ is destroyed, so PATH no longer names the folder when it is removed.
    qputenv("PATH", oldPath_);
}

QString ConvertingScript(double seconds, const QString& format, const QString& content) {
    // The conversion names the output folder after --outdir and the input "document.<ext>".
    return QString(
               "#!/bin/sh\n"
               "while [ $# -gt 0 ]; do\n"
               "  if [ \"$1\" = \"--outdir\" ]; then out=\"$2\"; fi\n"
               "  shift\n"
               "done\n"
               "sleep %1\n"
               "printf '%3' > \"$out/document.%2\"\n")
        .arg(seconds)
        .arg(format, content);
}

}  // namespace printtest
