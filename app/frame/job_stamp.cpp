/*
 * Decides whether a job file's stamp is acceptable by loading the two columns of data/version.dat
 * and looking the stamp's fields up in them. The list is read afresh on each call and before the
 * stamp is split, so a missing list is reported whatever the stamp holds.
 */
#include "frame/job_stamp.h"

#include <QString>
#include <algorithm>
#include <fstream>
#include <vector>

#include "basic/checked.h"
#include "basic/run_error.h"
#include "frame/message.h"
#include "frame/program_state.h"
#include "frame/warning_texts.h"

namespace frame {

bool BadImportedFile(const std::string& stamp) {
    try {
        std::ifstream file(g.gsAppPath + "data/version.dat", std::ios::binary);
        if (!file) basic::raise(basic::err::FileNotFound);
        std::vector<std::string> versions;
        std::vector<std::string> dates;
        std::string line;
        while (std::getline(file, line)) {
            // getline strips only the LF; a CR left on the date would defeat the exact comparison
            // below.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::vector<std::string> fields = SplitText(line, ';');
            versions.push_back(basic::At(fields, 0));
            dates.push_back(basic::At(fields, 1));
        }
        const std::vector<std::string> parts = SplitText(stamp, '/');
        const QString name = QString::fromStdString(basic::At(parts, 0));
        if (name.compare(QString::fromStdString(g.gtPgmInfo.sPgmName), Qt::CaseInsensitive) != 0) return true;
        if (std::find(versions.begin(), versions.end(), basic::At(parts, 1)) == versions.end()) return true;
        return std::find(dates.begin(), dates.end(), basic::At(parts, 2)) == dates.end();
    } catch (const std::exception&) {
        ReportError(basic::currentErrorInfo(), "BadImportedFile");
        return false;
    }
}

}  // namespace frame
