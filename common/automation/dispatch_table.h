// Binding of a class's ordinary typed member functions to method names, for calls by name.
// One table per class lists the methods in interface order; each entry converts the caller's
// Variants to the member function's parameter types:
//   T&        the caller's variable of type T (a scalar of another numeric type is coerced
//             into a temporary; an array or text must be of the exact type)
//   T         any value convertible to T
// Trailing optional parameters that the caller omits arrive as 0 or an empty text.
//
// No number that is not finite crosses the boundary.  A NaN or infinity in an argument (a scalar
// or an array element) is refused before the method runs; a result or by-reference argument
// left NaN or infinite after a successful run turns the call into a failure.  Both fail with
// Overflow, the error of the checked arithmetic: through the method's status pair (its first
// pair of parameters `int32_t& lngErr, std::string& sErrMsg`) under the method's name, or as a
// raised error when the method has none or arms no error handler of its own (bound with
// `methodRaising`).  A call that already reports a failure or a blocking check keeps its own
// report.
//
// A method may name arguments that hold a signed difference whose sign it judges before anything
// else (SignFirstArguments): minus infinity reaches it there, to be refused as any value below 0
// is; NaN and plus infinity are refused there as everywhere.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "automation/dispatch.h"
#include "automation/finite_values.h"
#include "automation/variant.h"
#include "basic/checked.h"
#include "basic/run_error.h"
#include "calc/status.h"

namespace automation {

namespace detail {

template <class T>
T convertValue(const Variant& v) {
    if constexpr (std::is_same_v<T, double>) {
        return v.toDouble();
    } else if constexpr (std::is_same_v<T, float>) {
        return v.toFloat();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return v.toInt32();
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return v.toInt16();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.toString();
    } else if constexpr (std::is_same_v<T, Variant>) {
        return v;
    } else {
        // Arrays: only an array of the same element type converts.
        Variant d = v.dereferenced();
        if (auto* a = std::get_if<T>(&d.value())) return *a;
        if (v.isEmpty()) return T{};
        basic::raise(basic::err::TypeMismatch);
    }
}

// One argument as its parameter takes it: the caller's Variant, and the arguments of the method whose
// sign it judges first, where minus infinity reaches it.
struct Argument {
    Variant& v;
    int parameter = 0;
    std::span<const SignFirstArgument> signFirst;
};

// The argument converted to T.  A Single is converted from the Double the Variant gives, minus
// infinity kept where the parameter's sign is judged first (the conversion refuses any value
// beyond the Single range).
template <class T>
T convertArgument(const Argument& a) {
    if constexpr (std::is_same_v<T, float>) {
        const double x = a.v.toDouble();
        if (x == -std::numeric_limits<double>::infinity() && AdmitsMinusInfinity(a.signFirst, a.parameter))
            return -std::numeric_limits<float>::infinity();
        return basic::ToSingle(x);
    } else {
        return convertValue<T>(a.v);
    }
}

// Holds what one parameter needs: a pointer to the caller's variable or a local value.
template <class P>
struct Parameter {
    using T = std::remove_cvref_t<P>;
    static constexpr bool kByReference =
        std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

    explicit Parameter(Variant& v) : Parameter(Argument{v, 0, {}}) {}
    explicit Parameter(Argument a) {
        Variant& v = a.v;
        if constexpr (kByReference && !std::is_same_v<T, Variant>) {
            if (auto* p = std::get_if<T*>(&v.value())) {
                external = *p;
                return;
            }
            if constexpr (!std::is_arithmetic_v<T>) {
                // Text and arrays by reference must be the caller's own variable of that type,
                // except an omitted optional argument.
                if (!v.isEmpty()) basic::raise(basic::err::TypeMismatch);
            }
            local = convertArgument<T>(a);
        } else if constexpr (kByReference) {
            external = &v;
        } else {
            local = convertArgument<T>(a);
        }
    }
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    P get() { return static_cast<P>(external ? *external : local); }
    T& value() { return external ? *external : local; }

    T* external = nullptr;
    T local{};
};

// The position of the status pair among the parameters P: the first `int32_t&` directly
// followed by `std::string&`; -1 when the method has none.
template <class... P>
consteval int statusPairIndex() {
    constexpr bool isErr[] = {std::is_same_v<P, int32_t&>..., false};
    constexpr bool isMsg[] = {std::is_same_v<P, std::string&>..., false};
    for (std::size_t i = 0; i + 1 < sizeof...(P); ++i)
        if (isErr[i] && isMsg[i + 1]) return static_cast<int>(i);
    return -1;
}

}  // namespace detail

template <class C>
class DispatchTable {
  public:
    using Invoker = std::function<Variant(C&, std::span<Variant>)>;
    struct Entry {
        std::string name;
        Invoker invoke;
    };

    // A method bound to a member function; the last `optionalCount` parameters may be omitted.
    // `signFirst` names the arguments whose sign the method judges first.
    template <class R, class... P>
    DispatchTable& method(std::string name, R (C::*fn)(P...), int optionalCount = 0,
                          SignFirstArguments signFirst = {}) {
        return bind(std::move(name), fn, optionalCount, false, std::move(signFirst));
    }

    // A method that has a status pair but arms no error handler: its failures, the refusal of a
    // number that is not finite among them, reach the caller raised.
    template <class R, class... P>
    DispatchTable& methodRaising(std::string name, R (C::*fn)(P...), SignFirstArguments signFirst = {}) {
        return bind(std::move(name), fn, 0, true, std::move(signFirst));
    }

    // A method whose implementation is not available: its call fails with a clear error.
    DispatchTable& unavailable(std::string name) {
        std::string text = "Method " + name + " is not available in this version";
        entries_.push_back({std::move(name), [text](C&, std::span<Variant>) -> Variant {
                                basic::raise(basic::err::NotAvailable, text);
                            }});
        return *this;
    }

    const std::vector<Entry>& entries() const noexcept { return entries_; }
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        for (auto& e : entries_) r.push_back(e.name);
        return r;
    }

  private:
    template <class R, class... P>
    DispatchTable& bind(std::string name, R (C::*fn)(P...), int optionalCount, bool raises,
                        SignFirstArguments signFirst) {
        // A method without arguments whose sign it judges first takes the plain path, which asks
        // nothing more of a call than the refusal of every number that is not finite.
        if (signFirst.empty())
            entries_.push_back({name, invoker<false, R, P...>(name, fn, optionalCount, raises, {})});
        else
            entries_.push_back(
                {name, invoker<true, R, P...>(name, fn, optionalCount, raises, std::move(signFirst))});
        return *this;
    }

    template <bool kSignsFirst, class R, class... P>
    static Invoker invoker(std::string name, R (C::*fn)(P...), int optionalCount, bool raises,
                           SignFirstArguments signFirst) {
        constexpr int n = sizeof...(P);
        return [name = std::move(name), fn, optionalCount, raises, signFirst = std::move(signFirst)](
                   C& self, std::span<Variant> args) -> Variant {
            const int given = static_cast<int>(args.size());
            if (given > n || given < n - optionalCount) basic::raise(basic::err::WrongArgumentCount);
            std::array<Variant, n> full;
            for (int i = 0; i < given; ++i) full[i] = std::move(args[i]);
            Variant result = callWith<kSignsFirst, R, P...>(name, raises, signFirst, self, fn, full,
                                                            std::index_sequence_for<P...>{});
            for (int i = 0; i < given; ++i) args[i] = std::move(full[i]);
            return result;
        };
    }

    template <bool kSignsFirst, class R, class... P, std::size_t... I>
    static Variant callWith(const std::string& name, bool raises,
                            std::span<const SignFirstArgument> signFirst, C& self, R (C::*fn)(P...),
                            std::array<Variant, sizeof...(P)>& args, std::index_sequence<I...>) {
        auto params = [&] {
            if constexpr (kSignsFirst)
                return std::tuple<detail::Parameter<P>...>(
                    detail::Argument{args[I], static_cast<int>(I), signFirst}...);
            else
                return std::tuple<detail::Parameter<P>...>(args[I]...);
        }();
        constexpr int status = detail::statusPairIndex<P...>();
        // Ends the call with Overflow: through the status pair, or raised when the method has
        // none or arms no handler.
        auto overflow = [&]() -> Variant {
            if (raises) basic::raise(basic::err::Overflow);
            if constexpr (status >= 0) {
                calc::HandleError(name, {basic::err::Overflow, basic::errorDescription(basic::err::Overflow)},
                                  std::get<status>(params).value(), std::get<status + 1>(params).value());
                if constexpr (std::is_void_v<R>)
                    return Variant();
                else
                    return Variant(R{});
            } else {
                basic::raise(basic::err::Overflow);
            }
        };
        bool refused = false;
        if constexpr (kSignsFirst)
            refused =
                (HoldsRefusedNumber(std::get<I>(params).value(), static_cast<int>(I), signFirst) || ...);
        else
            refused = (HoldsNonFinite(std::get<I>(params).value()) || ...);
        if (refused) return overflow();

        Variant result;
        if constexpr (std::is_void_v<R>) {
            (self.*fn)(std::get<I>(params).get()...);
        } else {
            R value = (self.*fn)(std::get<I>(params).get()...);
            if (HoldsNonFinite(value) && succeeded<status>(params)) return overflow();
            result = Variant(std::move(value));
        }
        const bool outputNonFinite =
            ((detail::Parameter<P>::kByReference && HoldsNonFinite(std::get<I>(params).value())) || ...);
        if (outputNonFinite && succeeded<status>(params)) return overflow();
        return result;
    }

    // Whether the call ended as a success: a method without status pair that returned did.
    template <int status, class Params>
    static bool succeeded(Params& params) {
        if constexpr (status >= 0)
            return std::get<status>(params).value() == 0;
        else
            return true;
    }

    std::vector<Entry> entries_;
};

}  // namespace automation
