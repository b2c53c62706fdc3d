#include "run_error.h"

#include <new>

namespace basic {

std::string errorDescription(int32_t number) {
    switch (number) {
        case err::InvalidCall:
            return "Invalid procedure call or argument";
        case err::Overflow:
            return "Overflow";
        case err::OutOfMemory:
            return "Out of memory";
        case err::Subscript:
            return "Subscript out of range";
        case err::DivisionByZero:
            return "Division by zero";
        case err::TypeMismatch:
            return "Type mismatch";
        case err::InternalError:
            return "Internal error";
        case err::FileNotFound:
            return "File not found";
        case err::InputPastEnd:
            return "Input past end of file";
        case err::PermissionDenied:
            return "Permission denied";
        case err::PathFileAccess:
            return "Path/File access error";
        case err::PathNotFound:
            return "Path not found";
        case err::ObjectRequired:
            return "Object required";
        case err::NoSuchMethod:
            return "Object doesn't support this property or method";
        case err::NotAvailable:
            return "Object doesn't support this action";
        case err::KeyExists:
            return "This key is already associated with an element of this collection";
        case err::InvalidPicture:
            return "Invalid picture";
        case err::PrinterError:
            return "Printer error";
        case err::WrongArgumentCount:
            return "Wrong number of arguments or invalid property assignment";
        case err::EntryPointMissing:
            return "Can't find DLL entry point";
        case err::ClassNotInTypeLib:
            return "Class not found in type library";
        case err::CantLoadTypeLib:
            return "Error loading type library/DLL.";
        default:
            return {};
    }
}

ErrorInfo errorInfoOf(const std::exception& e) noexcept {
    try {
        if (auto* r = dynamic_cast<const RunError*>(&e)) return {r->number(), r->description()};
        if (dynamic_cast<const std::bad_alloc*>(&e))
            return {err::OutOfMemory, errorDescription(err::OutOfMemory)};
        if (dynamic_cast<const std::out_of_range*>(&e))
            return {err::Subscript, errorDescription(err::Subscript)};
        if (dynamic_cast<const std::overflow_error*>(&e))
            return {err::Overflow, errorDescription(err::Overflow)};
        std::string text = errorDescription(err::InternalError);
        text.append(": ").append(e.what());
        return {err::InternalError, text};
    } catch (...) {
        return {err::OutOfMemory, {}};
    }
}

ErrorInfo currentErrorInfo() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        return errorInfoOf(e);
    } catch (...) {
        return {err::InternalError, "Internal error"};
    }
}

}  // namespace basic
