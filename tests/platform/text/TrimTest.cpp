/*
 * Runs Text::Trim and Text::TrimView over the same table, so the copying and the viewing form must
 * agree on what counts as a blank. Two smaller tests cover a blank set passed by the caller and
 * the view's position within its source.
 */
#include "platform/text/Trim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TrimTest, DropsTheBlanksAtBothEndsAndKeepsTheRest)
{
    struct Case {
        std::string Text;
        std::string Trimmed;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {" \t\r\n\f\v", ""},
        {"name", "name"},
        {"  two  words\t", "two  words"},
        {"\r\nline one\r\nline two\r\n", "line one\r\nline two"},
        {"\va\f", "a"},
        // A no-break space (U+00A0) and NUL are no blanks.
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
        {std::string(" \0 ", 3), std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::Trim(c.Text), c.Trimmed) << '"' << c.Text << '"';
        EXPECT_EQ(Text::TrimView(c.Text), c.Trimmed) << '"' << c.Text << '"';
    }
}

TEST(TrimTest, ACallerMayNameItsOwnBlanks)
{
    // The second argument replaces the default set: the tab is not in it, so trimming stops there.
    EXPECT_EQ(Text::Trim(" \t0 ", " "), "\t0");
    EXPECT_EQ(Text::Trim("--a-b--", "-"), "a-b");
    // With an empty set nothing counts as blank.
    EXPECT_EQ(Text::Trim(" a ", ""), " a ");
}

TEST(TrimTest, TheViewLooksIntoTheText)
{
    const std::string text = "  value ";
    const std::string_view view = Text::TrimView(text);
    // Two leading spaces are skipped without a copy, so the view starts at offset 2 of text
    // itself.
    EXPECT_EQ(view.data(), text.data() + 2);
    EXPECT_EQ(view.size(), 5u);
}

} // namespace
