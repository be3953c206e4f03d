/*
 * Checks that Mvc::Body holds one value and gives it back only under the type it was stored as,
 * through As for plain values and through Record for shared objects. A request for another type
 * yields null instead of a conversion. The last test covers ToString, the text used for recorded
 * lines.
 */
#include "platform/mvc/Body.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
// It has no base class and its ToString is not virtual, so Body must find the method through the
// type it was built from.
struct Described {
    std::string ToString() const { return "described"; }
};
enum class Kind { First, Second };

TEST(BodyTest, HoldsExactlyOneTypedValue)
{
    Mvc::Body none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_EQ(none.As<int>(), nullptr);
    EXPECT_TRUE(Mvc::Body(nullptr).IsNone());

    Mvc::Body flag = true;
    ASSERT_NE(flag.As<bool>(), nullptr);
    EXPECT_TRUE(*flag.As<bool>());
    EXPECT_EQ(flag.As<int>(), nullptr);

    Mvc::Body number = 5;
    EXPECT_EQ(*number.As<int>(), 5);
    EXPECT_EQ(number.As<float>(), nullptr);
    EXPECT_EQ(*Mvc::Body(2.5f).As<float>(), 2.5f);
    // 2.5 is a double, and asking for float does not narrow it.
    EXPECT_EQ(Mvc::Body(2.5).As<float>(), nullptr);

    // A string literal is kept as std::string, so receivers need not ask for a character pointer.
    Mvc::Body text = "hello";
    ASSERT_NE(text.As<std::string>(), nullptr);
    EXPECT_EQ(*text.As<std::string>(), "hello");
    EXPECT_FALSE(text.IsNone());

    Mvc::Body list = std::vector<std::string>{"a", "b"};
    EXPECT_EQ(list.As<std::vector<std::string>>()->size(), 2u);
}

TEST(BodyTest, RecordsAreReturnedOnlyForTheirDeclaredType)
{
    auto derived = std::make_shared<Derived>();
    Mvc::Body asDerived = derived;
    EXPECT_EQ(asDerived.Record<Derived>(), derived);
    EXPECT_EQ(asDerived.Record<Base>(), nullptr);

    // The object is the same, but the pointer type at construction decides, not the dynamic type.
    Mvc::Body asBase = std::shared_ptr<Base>(derived);
    EXPECT_EQ(asBase.Record<Base>(), derived);
    EXPECT_EQ(Mvc::Body(5).Record<Base>(), nullptr);
}

TEST(BodyTest, DescribesItselfForRecordedLines)
{
    EXPECT_EQ(Mvc::Body().ToString(), "");
    EXPECT_EQ(Mvc::Body(true).ToString(), "true");
    EXPECT_EQ(Mvc::Body(42).ToString(), "42");
    EXPECT_EQ(Mvc::Body(0.5f).ToString(), "0.5");
    EXPECT_EQ(Mvc::Body("x").ToString(), "x");
    EXPECT_EQ(Mvc::Body(std::vector<std::string>{"a", "b"}).ToString(), "[a,b]");
    EXPECT_EQ(Mvc::Body(std::make_shared<Described>()).ToString(), "described");
    EXPECT_EQ(Mvc::Body(std::shared_ptr<Described>()).ToString(), "null");
    EXPECT_EQ(Mvc::Body(Kind::Second).ToString(), "1");
    // Derived has no ToString, so its type name shows up; only a part is compared because the full
    // spelling can vary.
    EXPECT_NE(Mvc::Body(std::make_shared<Derived>()).ToString().find("Derived"), std::string::npos);
}

} // namespace
