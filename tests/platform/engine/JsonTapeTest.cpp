/*
 * Feeds the same texts and limits to two JSON readers, one giving an nlohmann value and one a
 * tape, and expects equal outcomes. Tape values are turned into nlohmann values by ToJson before
 * they are compared. Further tests look up members, reuse one tape for several documents and
 * compare the descriptions of values.
 */
#include "platform/engine/JsonLimited.h"
#include "platform/engine/JsonTape.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using json = nlohmann::json;

// One row of the comparison table: the label shown when a check fails, the text to read, and the
// limits as length first and nesting depth second.
struct Case {
    const char* Name;
    std::string Text;
    Engine::JsonLimits Limits;
};

// Nested empty lists: Deep(2) is "[[]]". The count must not be negative, as the cast to an
// unsigned size would make it huge.
std::string Deep(int aLevels)
{
    return std::string(std::size_t(aLevels), '[') + std::string(std::size_t(aLevels), ']');
}

// The in-place reader takes, refuses and reads each text exactly as the
// general reader does: same result, refusal, error text and values.
TEST(JsonTapeTest, ReadsAndRefusesAsTheGeneralReader)
{
    const Engine::JsonLimits roomy{1024, 8};
    // Lists and objects both count as a level and plain values do not: [[{"a": 1}]] has three
    // levels, and so has [[[1]]]. Deep(5) cut to 7 of its 10 characters is "[[[[[]]", too deep and
    // unclosed at once, so it shows which refusal takes precedence. "[1,2,3]" has exactly 7
    // characters.
    const Case cases[] = {
        {"values of every kind", R"({"a": [1, -2, 3.5, "x\u00e9\n", true, null, {}], "b": {"c": 0}})", roomy},
        {"a key written twice", R"({"a": 1, "b": 2, "a": 3})", roomy},
        {"a byte order mark", "\xEF\xBB\xBF{\"a\": 1}", roomy},
        {"a whole number above 64 bits", R"({"n": 123456789012345678901234567890})", roomy},
        {"the largest unsigned number", "[18446744073709551615, -9223372036854775808]", roomy},
        {"a number out of range", "[1e400]", roomy},
        {"a lone surrogate", R"(["\ud800"])", roomy},
        {"a broken literal", "{\"a\": tru\xff}", roomy},
        {"no text", "", roomy},
        {"white space only", "  \n ", roomy},
        {"a trailing comma", "[1,]", roomy},
        {"text after the value", "{} x", roomy},
        {"a control character in a text", "[\"a\x01\"]", roomy},
        {"nesting at the limit", R"([[{"a": 1}]])", {1024, 3}},
        {"nesting at the limit, lists", Deep(3), {1024, 3}},
        {"nesting at the limit with a value inside", "[[[1]]]", {1024, 3}},
        {"an object at the limit", R"({"a": {"b": {"c": [1]}}})", {1024, 4}},
        {"an object one deeper than the limit", R"({"a": {"b": {"c": [1]}}})", {1024, 3}},
        {"nesting one deeper than the limit", Deep(4), {1024, 3}},
        {"deep and then broken", Deep(5).substr(0, 7), {1024, 3}},
        {"longer than the limit", "[1, 2, 3, 4, 5]", {8, 8}},
        {"exactly as long as the limit", "[1,2,3]", {7, 8}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.Name);
        std::string generalError = "unset";
        std::string tapeError = "unset";
        Engine::JsonRefusal generalRefusal = Engine::JsonRefusal::None;
        // Starts unlike generalRefusal, so the two cannot match merely because neither reader
        // wrote its result.
        Engine::JsonRefusal tapeRefusal = Engine::JsonRefusal::TooLong;
        const json general =
            Engine::ReadJsonLimited(item.Text, item.Limits, "the feed", &generalError, &generalRefusal);
        Engine::JsonTape tape;
        const bool read = tape.Read(item.Text, item.Limits, "the feed", &tapeError, &tapeRefusal);
        EXPECT_EQ(read, !general.is_discarded());
        EXPECT_EQ(tapeRefusal, generalRefusal);
        EXPECT_EQ(tapeError, generalError);
        if (read && !general.is_discarded()) {
            EXPECT_EQ(Engine::ToJson(tape.Root()), general);
            // The comparison above treats 1 and 1.0 as equal, while the dumped texts tell them
            // apart.
            EXPECT_EQ(Engine::ToJson(tape.Root()).dump(), general.dump());
        }
    }
}

TEST(JsonTapeTest, AMemberWrittenTwiceIsFoundAsTheGeneralReaderKeepsIt)
{
    Engine::JsonTape tape;
    ASSERT_TRUE(tape.Read(R"({"a": 1, "b": "x", "a": [2]})", {1024, 8}, "doc"));
    Engine::JsonTape::Value found;
    ASSERT_TRUE(Engine::Member(tape.Root(), "a", found));
    // The later of the two "a" members wins, so the list is found and not the 1.
    EXPECT_EQ(Engine::ToJson(found), json::array({2}));
    EXPECT_FALSE(Engine::Member(tape.Root(), "c", found));
    ASSERT_TRUE(Engine::Member(tape.Root(), "b", found));
    // Here found holds the text "x" and is passed as both the source and the result.
    EXPECT_FALSE(Engine::Member(found, "b", found)) << "a text has no members";
}

TEST(JsonTapeTest, OneTapeReadsOneDocumentAfterAnother)
{
    // The parser's buffers are kept between reads: a longer document, a
    // tighter depth and a refused text in between leave no trace.
    Engine::JsonTape tape;
    ASSERT_TRUE(tape.Read("[1]", {1024, 8}, "doc"));
    ASSERT_TRUE(tape.Read(R"({"long": ")" + std::string(500, 'x') + "\"}", {1024, 8}, "doc"));
    std::string error;
    // Three levels against a limit of two is refused, and Deep(2) below then fits the same limit
    // exactly.
    EXPECT_FALSE(tape.Read(Deep(3), {1024, 2}, "doc", &error));
    EXPECT_EQ(error, "doc: nests deeper than 2 levels");
    ASSERT_TRUE(tape.Read(Deep(2), {1024, 2}, "doc"));
    EXPECT_EQ(Engine::ToJson(tape.Root()), json::parse(Deep(2)));
    ASSERT_TRUE(tape.Read(R"({"a": 1})", {1024, 8}, "doc"));
    EXPECT_EQ(Engine::ToJson(tape.Root()), json::parse(R"({"a": 1})"));
}

TEST(JsonTapeTest, ValuesAreDescribedAsTheGeneralReaderDescribesThem)
{
    Engine::JsonTape tape;
    ASSERT_TRUE(tape.Read(R"([{"a": 1, "b": [1, 2]}, [1], "secret", 2.5, false, null, 7])", {1024, 8}, "doc"));
    // The root must be a list for this conversion. The values refer to the tape's own storage, so
    // they are used before it reads again.
    for (const auto value : simdjson::dom::array(tape.Root())) {
        EXPECT_EQ(Engine::DescribeJson(value), Engine::DescribeJson(Engine::ToJson(value)));
    }
}

} // namespace
