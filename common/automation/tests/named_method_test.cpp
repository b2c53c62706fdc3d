#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "automation/object.h"
#include "test_support.h"

namespace {

// An object with two methods, "Twice" and "Half", whose identifiers it numbers in its own order,
// and which counts the name look-ups and the references held on it.
class CountingObject final : public automation::IDispatchObject {
  public:
    explicit CountingObject(bool twiceFirst) : twiceFirst_(twiceFirst) {}

    void AddRef() noexcept override { ++references; }
    void Release() noexcept override { --references; }
    int32_t GetIDOfName(std::string_view name) noexcept override {
        ++lookups;
        if (name == "Twice") return twiceFirst_ ? 0 : 1;
        if (name == "Half") return twiceFirst_ ? 1 : 0;
        return -1;
    }
    bool Invoke(int32_t memberId, std::span<automation::Variant> args, automation::Variant& result,
                basic::ErrorInfo&) noexcept override {
        const bool twice = (memberId == 0) == twiceFirst_;
        result = automation::Variant(twice ? args[0].toDouble() * 2 : args[0].toDouble() / 2);
        return true;
    }
    const std::string& ClassName() const noexcept override { return name_; }

    int lookups = 0;
    int references = 0;

  private:
    bool twiceFirst_;
    std::string name_ = "cCounting";
};

// A handle on `o` that holds one reference of it.
automation::Object Handle(CountingObject& o) {
    o.AddRef();
    return automation::Object::adopt(&o);
}

TEST(NamedMethod, LooksTheNameUpOncePerObject) {
    CountingObject first(true), second(false);
    automation::NamedMethod twice("Twice");
    {
        const automation::Object a = Handle(first), b = Handle(second);
        EXPECT_EQ(twice.call(a, 3.0).toDouble(), 6.0);
        EXPECT_EQ(twice.call(a, 5.0).toDouble(), 10.0);
        EXPECT_EQ(first.lookups, 1);
        // The other object numbers its methods otherwise: the identifier kept for the first
        // would call its "Half".
        EXPECT_EQ(twice.call(b, 3.0).toDouble(), 6.0);
        EXPECT_EQ(second.lookups, 1);
        EXPECT_EQ(twice.call(a, 7.0).toDouble(), 14.0);
        EXPECT_EQ(first.lookups, 2);
    }
    // The caller's handles are gone; the object last called stays held, so that no other object
    // can come to its address while its identifier is kept.
    EXPECT_EQ(first.references, 1);
    EXPECT_EQ(second.references, 0);
}

TEST(NamedMethod, FailsAsACallByName) {
    CountingObject o(true);
    const automation::Object a = Handle(o);
    automation::NamedMethod missing("Third");
    ExpectRunError([&] { missing.call(a, 1.0); }, 438, basic::errorDescription(438));
    ExpectRunError([&] { missing.call(a, 1.0); }, 438, basic::errorDescription(438));
    EXPECT_EQ(o.lookups, 2);
    automation::NamedMethod twice("Twice");
    ExpectRunError([&] { twice.call(automation::Object(), 1.0); }, 424, basic::errorDescription(424));
    EXPECT_EQ(twice.call(a, 1.5).toDouble(), 3.0);
    ExpectRunError([&] { twice.call(automation::Object(), 1.0); }, 424, basic::errorDescription(424));
}

}  // namespace
