/*
 * Text and number helpers that deal with failure in two ways. GetComponent catches its errors,
 * shows them in a box and returns an empty text, while LinearInterpolation lets its run errors
 * rise to the caller.
 */
#include "frame/text_routines.h"

#include <QString>
#include <set>

#include "basic/checked.h"
#include "basic/run_error.h"
#include "frame/message.h"

namespace frame {

namespace {

// Case folding makes texts that differ only in case equal, beyond ASCII letters too.
QString CaseKey(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded();
}

}  // namespace

int32_t RemoveDuplicates(std::vector<std::string>& elements) {
    std::set<QString> seen;
    int32_t count = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!seen.insert(CaseKey(elements[i])).second) {
            elements[i].clear();
            ++count;
        } else if (count > 0) {
            // Closes the gap left by the duplicates: A, a, B becomes A, B and an empty text, with
            // 1 returned. The vector keeps its size.
            elements[i - static_cast<size_t>(count)] = std::move(elements[i]);
            elements[i].clear();
        }
    }
    return count;
}

std::string GetComponent(const std::string& text, int16_t n, const std::string& delimiter) {
    try {
        std::vector<std::string> fields;
        size_t start = 0;
        // An empty delimiter would match everywhere without advancing, so the whole text stays one
        // field.
        while (!delimiter.empty()) {
            const size_t at = text.find(delimiter, start);
            if (at == std::string::npos) break;
            fields.push_back(text.substr(start, at - start));
            start = at + delimiter.size();
        }
        fields.push_back(text.substr(start));
        return basic::At(fields, n);
    } catch (const std::exception&) {
        const basic::ErrorInfo error = basic::currentErrorInfo();
        ShowMessage(0, "Error: " + std::to_string(error.number) + kCrLf + error.description, "Warning!", {},
                    {}, {}, "GetComponent");
        return {};
    }
}

double LinearInterpolation(double x1, double x2, double y1, double y2, double x) {
    // Equal x values raise an error instead of giving an infinite result.
    if (x2 == x1) basic::raise(basic::err::DivisionByZero);
    return basic::Checked(y1 + basic::Div((y2 - y1) * (x - x1), x2 - x1));
}

std::string GetPassesCode_C(int16_t configurationIndex) {
    switch (configurationIndex) {
        case 0:
            return "1P";
        case 1:
            return "2P";
        case 2:
            return "4P";
        default:
            return {};
    }
}

}  // namespace frame
