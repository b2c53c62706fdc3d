// A run-time failure with the error number and English description a caller expects
// (division by zero 11, overflow 6, subscript 9, invalid call 5, type mismatch 13,
// fluid-library and automation numbers).  It is the one exception type that carries a
// failure to an error handler; nothing throws it across a library boundary.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace basic {

namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t Subscript = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t InternalError = 51;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t InputPastEnd = 62;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t NoSuchMethod = 438;
inline constexpr int32_t NotAvailable = 445;
inline constexpr int32_t KeyExists = 457;
inline constexpr int32_t InvalidPicture = 481;
inline constexpr int32_t PrinterError = 482;
inline constexpr int32_t WrongArgumentCount = 450;
inline constexpr int32_t EntryPointMissing = 453;
// Automation error numbers (HRESULT values as signed 32-bit numbers).
inline constexpr int32_t AutomationBase = -2147221504;  // 0x80040000
inline constexpr int32_t ClassNotInTypeLib = -2147221231;
inline constexpr int32_t CantLoadTypeLib = -2147312566;
}  // namespace err

// The standard English description of an error number, empty when there is none.
std::string errorDescription(int32_t number);

class RunError : public std::runtime_error {
  public:
    RunError(int32_t number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}
    explicit RunError(int32_t number) : RunError(number, errorDescription(number)) {}

    int32_t number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

  private:
    int32_t number_;
    std::string description_;
};

// Raises the error of that number with its standard description.
[[noreturn]] inline void raise(int32_t number) {
    throw RunError(number);
}
[[noreturn]] inline void raise(int32_t number, std::string description) {
    throw RunError(number, std::move(description));
}

// The error number and description of any exception caught in a handler: a RunError keeps its
// own, the standard library's failures map to the numbers a caller knows.
struct ErrorInfo {
    int32_t number = 0;
    std::string description;
};
ErrorInfo errorInfoOf(const std::exception& e) noexcept;
ErrorInfo currentErrorInfo() noexcept;  // call only inside a catch block

}  // namespace basic
