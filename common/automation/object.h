// Object: the caller's handle on an object of another module, called by method name.
//   automation::Object calc = automation::CreateObjectFromDll(path, "cSTEvapInside");
//   calc.call("MakeEvapRatingNEW", sngIN, sngCheckValue, sngOUT, lngErr, sErrMsg);
// A failed call raises basic::RunError with the number and description the object reported.
#pragma once

#include <array>
#include <string_view>

#include "automation/dispatch.h"
#include "automation/variant.h"

namespace automation {

class Object {
  public:
    Object() = default;
    // Adopts one reference of p (as returned by a class factory).
    static Object adopt(IDispatchObject* p) noexcept {
        Object o;
        o.p_ = p;
        return o;
    }
    Object(const Object& o) noexcept : p_(o.p_) {
        if (p_) p_->AddRef();
    }
    Object(Object&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    Object& operator=(Object o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Object() {
        if (p_) p_->Release();
    }

    bool isNothing() const noexcept { return p_ == nullptr; }
    IDispatchObject* get() const noexcept { return p_; }
    const std::string& className() const;

    // The member identifier of a method; raises error 438 when the object has no such method.
    int32_t memberId(std::string_view name) const;

    // Calls a method by identifier or name with prepared arguments.
    Variant invoke(int32_t memberId, std::span<Variant> args) const;
    Variant invoke(std::string_view name, std::span<Variant> args) const {
        return invoke(memberId(name), args);
    }

    // Calls a method by name; non-const lvalues of the supported types go by reference.
    template <class... A>
    Variant call(std::string_view name, A&&... a) const {
        std::array<Variant, sizeof...(A)> args{argument(std::forward<A>(a))...};
        return invoke(name, std::span<Variant>(args.data(), args.size()));
    }
    template <class... A>
    Variant callId(int32_t id, A&&... a) const {
        std::array<Variant, sizeof...(A)> args{argument(std::forward<A>(a))...};
        return invoke(id, std::span<Variant>(args.data(), args.size()));
    }

  private:
    IDispatchObject* p_ = nullptr;
};

// One method of another module's object called by name, its identifier looked up once: on the
// first call and again only when a call goes to another object.  It keeps a reference on the
// object it looked the name up on, so that no other object can take that object's address while
// the identifier is kept.  Not shared between threads: keep one per thread (thread_local).
class NamedMethod {
  public:
    explicit NamedMethod(std::string_view name) noexcept : name_(name) {}

    // Calls the method on `on` as Object::call does (an object that is nothing raises as there).
    template <class... A>
    Variant call(const Object& on, A&&... a) {
        if (on.get() != on_.get()) {
            id_ = on.memberId(name_);
            on_ = on;
        }
        return on.callId(id_, std::forward<A>(a)...);
    }

  private:
    std::string_view name_;
    Object on_;
    int32_t id_ = -1;
};

}  // namespace automation
