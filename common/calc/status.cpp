#include "calc/status.h"

#include "calc/library_failure.h"

#include "basic/number_text.h"

namespace calc {

WarningValue::WarningValue(float v) : text_(basic::SingleText(v)) {}
WarningValue::WarningValue(double v) : text_(basic::DoubleText(v)) {}
WarningValue::WarningValue(int32_t v) : text_(std::to_string(v)) {}

std::string AddWarning(const std::string& list, const std::string& code, const WarningValue& value,
                       const WarningValue& limit, int32_t kind) {
    if (list.find(code) != std::string::npos) return list;
    return list + code + "_" + value.text() + "_" + limit.text() + "_" + std::to_string(kind) + "/";
}

namespace {
// The automation error base plus 1000, 1010, 1020 and 1030 raised by the fluid library.
constexpr int32_t kFluidLibraryBase = -2147221504;
const char* fluidLibraryText(int32_t code) {
    switch (code) {
        case 1000:
            return "[FLUXEN.DLL] Data could not be read from file Fl_data.bnr!";
        case 1010:
            return "[FLUXEN.DLL] Fl_data.bnr could not be opened!";
        case 1020:
            return "[FLUXEN.DLL] You try to get an invalid property!";
        case 1030:
            return "[FLUXEN.DLL] Fluid not set!";
        default:
            return nullptr;
    }
}
}  // namespace

int32_t FluidLibraryStatus(int32_t errorNumber) {
    const int64_t offset = static_cast<int64_t>(errorNumber) - kFluidLibraryBase;
    if (offset < 0 || offset > 1030 || !fluidLibraryText(static_cast<int32_t>(offset))) return 0;
    return static_cast<int32_t>(offset);
}

void HandleError(const std::string& procedure, const basic::ErrorInfo& error, int32_t& lngErr,
                 std::string& sErrMsg) {
    const int32_t status = FluidLibraryStatus(error.number);
    std::string text;
    if (status != 0) {
        lngErr = status;
        text = fluidLibraryText(status);
    } else {
        // A failure must never read as success or as a blocking check.
        lngErr = error.number != 0 ? error.number : basic::err::InternalError;
        text = error.description;
    }
    sErrMsg = text + "\r\n" + procedure;
}

}  // namespace calc
