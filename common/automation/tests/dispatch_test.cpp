#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

#include "automation/object.h"
#include "automation/server.h"
#include "sample_class.h"
#include "test_support.h"

namespace {

automation::Object NewSample() {
    automation::ClassFactory<cSample> factory;
    automation::IDispatchObject* p = nullptr;
    basic::ErrorInfo error;
    EXPECT_EQ(factory.CreateInstance(automation::IID_IUnknown, &p, error), 0);
    return automation::Object::adopt(p);
}

TEST(CallByName, WritesBackThroughReferences) {
    auto o = NewSample();
    std::vector<float> in{1.5f, -2.0f, 0.25f}, out;
    int32_t n = 0;
    std::string msg;
    o.call("Twice", in, out, n, msg);
    EXPECT_EQ(out, (std::vector<float>{3.0f, -4.0f, 0.5f}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(msg, "done");

    double x = 1.0;
    bool flag = false;
    o.call("bump", x, flag);  // names are case-insensitive
    EXPECT_EQ(x, 2.0);
    EXPECT_TRUE(flag);
}

TEST(CallByName, ConvertsValuesAndOptionalArguments) {
    auto o = NewSample();
    EXPECT_EQ(o.call("Sum", 1.0, 2.5f, int16_t{3}, 4.0).toDouble(), 10.5);
    EXPECT_EQ(o.call("Sum", 1, 2.5, 3).toDouble(), 6.5);       // optional d omitted: 0
    EXPECT_EQ(o.call("Sum", "1.5", 2, 3.0f).toDouble(), 6.5);  // numeric text converts
    const float f = 0.1f;                                      // a const value goes by value
    EXPECT_FLOAT_EQ(static_cast<float>(o.call("Sum", f, 0, 0).toDouble()), 0.1f);
    EXPECT_EQ(o.call("Echo", std::string("abc")).toString(), "abc");
}

TEST(CallByName, FailuresComeBackAsErrors) {
    auto o = NewSample();
    std::vector<double> wrongArray{1.0};
    std::vector<float> out;
    int32_t n = 0;
    std::string msg;
    const auto& desc = basic::errorDescription;
    ExpectRunError([&] { o.call("NoSuchMethod"); }, 438, desc(438));
    ExpectRunError([&] { o.call("Divide", 1.0); }, 450, desc(450));
    ExpectRunError([&] { o.call("Divide", 1.0, 2.0, 3.0); }, 450, desc(450));
    ExpectRunError([&] { o.call("Divide", "one", 2.0); }, 13, desc(13));
    ExpectRunError([&] { o.call("Twice", wrongArray, out, n, msg); }, 13, desc(13));
    ExpectRunError([&] { o.call("Divide", 1.0, 0.0); }, 11, "Division by zero");
    ExpectRunError([&] { o.call("Sum", 1e300, 1e300, 0); }, 6, "Overflow");  // 1E300 is no 32-bit float
    ExpectRunError([&] { o.call("Later"); }, 445, "Method Later is not available in this version");
    ExpectRunError([&] { automation::Object().call("Echo", "x"); }, 424, desc(424));
}

// The status pair is the first `int32_t&` followed by `std::string&`.
static_assert(automation::detail::statusPairIndex<int32_t&, int32_t&, std::string&, float&>() == 1);
static_assert(automation::detail::statusPairIndex<std::string&, int32_t&>() == -1);
static_assert(automation::detail::statusPairIndex<int32_t, std::string&>() == -1);

TEST(CallByName, NoNonFiniteNumberCrossesTheBoundary) {
    auto o = NewSample();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float unset = -1e35f;
    const std::string overflow = "Overflow\r\nRatio";
    struct Case {
        const char* name;
        double a, b;
        std::vector<float> out;  // as the caller passes it
        double result;
        int32_t lngErr;
        std::string sErrMsg;
        std::vector<float> outAfter;
    };
    const Case cases[] = {
        {"finite", 3.0, 2.0, {}, 1.5, 0, "", {6.0f}},
        {"the unset marker is a number", 1.0, unset, {}, 1.0 / unset, 0, "", {unset}},
        {"NaN argument", nan, 2.0, {7.0f}, 0.0, 6, overflow, {7.0f}},
        {"infinite argument", 2.0, -inf, {7.0f}, 0.0, 6, overflow, {7.0f}},
        {"infinite array element", 2.0, 1.0, {1.0f, float(inf)}, 0.0, 6, overflow, {1.0f, float(inf)}},
        {"NaN array element", 2.0, 1.0, {float(nan)}, 0.0, 6, overflow, {float(nan)}},
        {"infinite result", 1.0, 0.0, {}, 0.0, 6, overflow, {0.0f}},
        {"NaN result", 0.0, 0.0, {}, 0.0, 6, overflow, {0.0f}},
        {"output slot beyond a Single", 1e30, 1e30, {}, 0.0, 6, overflow, {float(inf)}},
        {"a blocking check keeps its report", -1.0, 0.0, {}, -inf, 500000, "W5999_1_2_18/", {-0.0f}},
    };
    // Each case by name: the result, the status pair and the array as the call leaves them (a blocked
    // call keeps its own result and report).
    const auto expectCalls = [&](const char* method, std::span<const Case> calls) {
        for (const auto& c : calls) {
            SCOPED_TRACE(c.name);
            std::vector<float> out = c.out;
            int32_t lngErr = -7;
            std::string sErrMsg = "W0032_1_2_18/";
            const double result = o.call(method, c.a, c.b, out, lngErr, sErrMsg).toDouble();
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(lngErr, c.lngErr);
            EXPECT_EQ(sErrMsg, c.sErrMsg);
            ASSERT_EQ(out.size(), c.outAfter.size());
            for (std::size_t i = 0; i < out.size(); ++i)
                EXPECT_TRUE(out[i] == c.outAfter[i] || (std::isnan(out[i]) && std::isnan(c.outAfter[i])));
        }
    };
    expectCalls("Ratio", cases);

    // A sign judged first takes minus infinity, and only that: the method runs and blocks on it.
    // Every other non-finite number, there or in any other argument or element, is refused.
    const std::string refused = "Overflow\r\nRatioSignFirst";
    const Case signFirst[] = {
        {"minus infinity where the sign decides",
         -inf,
         2.0,
         {7.0f},
         -inf,
         500000,
         "W5999_1_2_18/",
         {float(-inf)}},
        {"plus infinity where the sign decides", inf, 2.0, {7.0f}, 0.0, 6, refused, {7.0f}},
        {"NaN where the sign decides", nan, 2.0, {7.0f}, 0.0, 6, refused, {7.0f}},
        {"minus infinity elsewhere", 2.0, -inf, {7.0f}, 0.0, 6, refused, {7.0f}},
        {"minus infinity in the element named", 2.0, 1.0, {1.0f, float(-inf)}, 2.0, 0, "", {2.0f}},
        {"minus infinity in another element",
         2.0,
         1.0,
         {float(-inf), 1.0f},
         0.0,
         6,
         refused,
         {float(-inf), 1.0f}},
        {"plus infinity in the element named",
         2.0,
         1.0,
         {1.0f, float(inf)},
         0.0,
         6,
         refused,
         {1.0f, float(inf)}},
    };
    expectCalls("RatioSignFirst", signFirst);

    // Without a status pair, or with one but no handler, the call raises Overflow.
    const std::string text = "Overflow";
    std::vector<float> out;
    int32_t lngErr = -7;
    std::string sErrMsg;
    ExpectRunError([&] { o.call("RatioRaising", nan, 1.0, out, lngErr, sErrMsg); }, 6, text);
    ExpectRunError([&] { o.call("RatioRaising", 1.0, 0.0, out, lngErr, sErrMsg); }, 6, text);
    o.call("RatioRaising", -1.0, 0.0, out, lngErr, sErrMsg);  // a block stays a block
    EXPECT_EQ(lngErr, 500000);
    ExpectRunError([&] { o.call("Product", 1e200, 1e200); }, 6, text);
    ExpectRunError([&] { o.call("Product", nan, 0.0); }, 6, text);
    ExpectRunError([&] { o.call("Sum", 1.0, 2.0f, 3, inf); }, 6, text);
    double x = nan;
    bool flag = false;
    ExpectRunError([&] { o.call("Bump", x, flag); }, 6, text);
    EXPECT_FALSE(flag);  // refused before the method ran
    EXPECT_EQ(o.call("Product", -1e35, 1.0).toDouble(), -1e35);
}

}  // namespace
