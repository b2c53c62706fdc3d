// The status pair of a calculation method and the warning list.
//
// lngErr: 0 success, 500000 a blocking check failed (its W5 item is in the list), 1000/1010/1020/
// 1030 a fluid-library failure, any other number an unexpected failure.  sErrMsg: the warning
// list, or after a failure its text, CR LF and the name of the failing procedure.
//
// Warning list: items "code_value_limit_kind/", each code once, the first item of a code wins.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "basic/format.h"
#include "basic/run_error.h"

namespace calc {

inline constexpr int32_t kBlocking = 500000;
inline constexpr float kUnset = -1e35f;

// The status the fluid-property library's failure leaves when it holds no property at the state
// asked ("You try to get an invalid property!").
inline constexpr int32_t kPropertyNotHeld = 1020;

// A status the fluid-property library's failures leave (1000, 1010, 1020, 1030).
inline bool IsFluidLibraryFailure(int32_t lngErr) {
    return lngErr == 1000 || lngErr == 1010 || lngErr == kPropertyNotHeld || lngErr == 1030;
}

// The status a failure of number `errorNumber` leaves (HandleError): 1000, 1010, 1020 or 1030 for
// the fluid-property library's failures, 0 for any other number.
int32_t FluidLibraryStatus(int32_t errorNumber);

// A failure raised by the fluid-property library, caught before a method's error handler turns it
// into the status pair.
inline bool IsFluidLibraryFailure(const basic::RunError& e) {
    return IsFluidLibraryFailure(FluidLibraryStatus(e.number()));
}

// Kinds of a warning's value and limit: the quantity code by which the program converts and
// formats them.
namespace kind {
inline constexpr int32_t kDifference = 0;  // a temperature difference, K
inline constexpr int32_t kTemperature = 1;
inline constexpr int32_t kDensity = 2;                   // kg/m3
inline constexpr int32_t kSpecificHeat = 3;              // J/(kg K)
inline constexpr int32_t kConductivity = 4;              // W/(m K)
inline constexpr int32_t kViscosity = 5;                 // dynamic viscosity, Pa s
inline constexpr int32_t kMassFlow = 6;                  // kg/s
inline constexpr int32_t kHeatTransferCoefficient = 10;  // W/(m2 K)
inline constexpr int32_t kDiameter = 11;                 // m
inline constexpr int32_t kLength = 14;
inline constexpr int32_t kVelocity = 16;
inline constexpr int32_t kPressure = 17;    // Pa
inline constexpr int32_t kNumber = 18;      // a plain number, not converted
inline constexpr int32_t kAngle = 37;       // degrees
inline constexpr int32_t kVolumeFlow = 40;  // m3/s
inline constexpr int32_t kCapacity = 41;    // W
}  // namespace kind

// How a number of a warning item is written: the general text of a Single or a Double, a whole
// number, fixed decimals of a Double or a Single, or scientific form with optional mantissa decimals.
enum class NumberForm : int8_t { Text, Single, Double, Whole, FixedDouble, FixedSingle, Scientific };

// A number of a warning item and the form it is written in, without its text: what a limit check
// holds until it knows that its item is written (a WarningValue is made of it only then), so that
// a check that passes builds nothing.
struct WrittenNumber {
    double number = 0;
    NumberForm form = NumberForm::Double;
    int decimals = 0;       // of the fixed forms; the optional extra ones of the scientific form
    bool restated = false;  // written with the digits of the Single that holds it (Restated)
    // The count of decimals of a fixed-decimal number, -1 for any other value.
    constexpr int fixedDecimals() const noexcept {
        return form == NumberForm::FixedDouble || form == NumberForm::FixedSingle ? decimals : -1;
    }
};

// A value of a warning item: text goes in as it stands, a number in the general number format,
// or a number with a fixed count of decimals (Fixed2) or in scientific form.  A value given as a
// number keeps it, so that AddWarning can tell apart a value and its limit that their texts show
// alike, and is written as text only when its text is first asked for: a check that passes
// formats nothing.  The text is kept once written; a value is not shared between threads.  A
// number whose text shows only zeros has no minus sign ("0.00", never "-0.00").
class WarningValue {
  public:
    WarningValue(const std::string& text) : text_(text), written_(true) {}
    WarningValue(const char* text) : text_(text), written_(true) {}
    WarningValue(float v) : number_(v), form_(NumberForm::Single) {}
    WarningValue(double v) : number_(v), form_(NumberForm::Double) {}
    WarningValue(int32_t v) : number_(v), form_(NumberForm::Whole) {}
    WarningValue(int16_t v) : WarningValue(static_cast<int32_t>(v)) {}
    WarningValue(const WrittenNumber& n)
        : number_(n.number), form_(n.form), decimals_(n.decimals), restated_(n.restated) {}
    const std::string& text() const;
    // The text the value is judged by (WrittenApart): a restated value's fixed decimals, any other
    // value's own text.
    std::string judgedText() const;
    // The same number with more decimals; a value that is not a fixed-decimal number, or a restated
    // one (whose digits are all written), as it is.
    WarningValue widened(int extra) const;
    bool hasNumber() const noexcept { return form_ != NumberForm::Text; }
    // Whether the value is written with the digits of its Single (Restated).
    bool restated() const noexcept { return restated_; }
    NumberForm form() const noexcept { return form_; }
    // The number as the program reads it back from the list (a 32-bit float).
    float readBack() const noexcept { return static_cast<float>(number_); }
    // The count of decimals of a fixed-decimal number, -1 for any other value.
    int fixedDecimals() const noexcept { return WrittenNumber{number_, form_, decimals_}.fixedDecimals(); }
    // The number as it was given.
    double number() const noexcept { return number_; }

  private:
    mutable std::string text_;
    mutable bool written_ = false;
    double number_ = 0;
    NumberForm form_ = NumberForm::Text;
    int decimals_ = 0;  // of the fixed forms; the optional extra ones of the scientific form
    bool restated_ = false;
};

// A value of a warning item with a fixed count of decimals; a Single from its own 7-digit text.
constexpr WrittenNumber Fixed(double value, int decimals) {
    return {value, NumberForm::FixedDouble, decimals};
}
constexpr WrittenNumber Fixed(float value, int decimals) {
    return {value, NumberForm::FixedSingle, decimals};
}
template <std::integral T>
constexpr WrittenNumber Fixed(T value, int decimals) {
    return Fixed(static_cast<double>(value), decimals);
}

// A temperature, difference or other value of a warning item with two decimals.
constexpr WrittenNumber Fixed2(double value) {
    return Fixed(value, 2);
}
constexpr WrittenNumber Fixed2(float value) {
    return Fixed(value, 2);
}

// A value of an item that restates a number the result list shows or the user typed (or a
// difference of typed numbers): judged as Fixed(value, decimals) writes it, so that its verdict is
// the fixed-decimal one, but written with the digits that give back the Single that holds it (the
// record's, the typed box's), so that the windows convert and show the very number the list shows
// and the user typed, in every unit system.  The display pattern rounds it where Fixed would.
constexpr WrittenNumber Restated(double value, int decimals) {
    return {value, NumberForm::FixedDouble, decimals, true};
}
constexpr WrittenNumber Restated(float value, int decimals) {
    return {value, NumberForm::FixedSingle, decimals, true};
}
// A restated temperature, difference or velocity judged with two decimals.
constexpr WrittenNumber Restated2(double value) {
    return Restated(value, 2);
}
constexpr WrittenNumber Restated2(float value) {
    return Restated(value, 2);
}

// A value of a warning item in the form 0.0##E+00 (up to three decimals of the mantissa), with
// `extraDecimals` more optional ones.
constexpr WrittenNumber Scientific(double value, int extraDecimals = 0) {
    return {value, NumberForm::Scientific, extraDecimals};
}

// Whether the two values' texts differ, a restated value's as it is judged (its fixed decimals).
// Two fixed-decimal numbers of the same decimals that lie
// further apart than their texts can hide (a unit of the last decimal and a unit of the seventh
// significant digit, which a Single's own text rounds to) are told apart without writing them.
bool WrittenApart(const WarningValue& a, const WarningValue& b);

// The value of a warning item that `v` gives: itself when it is one, made of it otherwise.
[[gnu::always_inline]] inline const WarningValue& AsWarningValue(const WarningValue& v) {
    return v;
}
template <class T>
[[gnu::always_inline]] inline WarningValue AsWarningValue(const T& v) {
    return WarningValue(v);
}

// The list with one more item, or the list unchanged when it already holds the code.  A value and
// a limit of different numbers whose texts read as one number (0.3996 and 0.40 both written
// "0.40") get the decimals that tell them apart, so that an item never shows a value equal to
// the limit it is compared with.
std::string AddWarning(const std::string& list, const std::string& code, const WarningValue& value,
                       const WarningValue& limit, int32_t kind);

// Sets the status pair from a failure: the fluid library's four numbers become 1000, 1010,
// 1020 and 1030 with their fixed texts, any other number passes with its own description.
void HandleError(const std::string& procedure, const basic::ErrorInfo& error, int32_t& lngErr,
                 std::string& sErrMsg);

// Runs the body of a method or procedure with an error handler: lngErr is cleared first, and
// any failure of the body ends it through HandleError under the procedure's name.
template <class Body>
void Guarded(const char* procedure, int32_t& lngErr, std::string& sErrMsg, Body&& body) {
    lngErr = 0;
    try {
        body();
    } catch (...) {
        HandleError(procedure, basic::currentErrorInfo(), lngErr, sErrMsg);
    }
}

// Ends a method on a blocking check: the list restarts with the one W5 item.
inline void Block(int32_t& lngErr, std::string& sErrMsg, const std::string& code, const WarningValue& value,
                  const WarningValue& limit, int32_t kind) {
    lngErr = kBlocking;
    sErrMsg = AddWarning("", code, value, limit, kind);
}

}  // namespace calc
