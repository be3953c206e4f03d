/*
 * Runs a table of texts through the escaping and the detection of control and bidirectional
 * characters. The two must agree: a text is flagged exactly where its escaped form differs from
 * it, and an escaped text is not flagged again.
 */
#include "platform/text/Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EscapeCase {
    const char* Name;
    // A std::string, because one row holds a NUL that would end a C string.
    std::string Text;
    std::string Escaped;
    bool Unsafe;
};

TEST(ControlsTest, EscapesWhatChangesHowALineReadsAndKeepsTheRest)
{
    const std::vector<EscapeCase> cases = {
        {"plain", "bike-2024 \\ {0}", "bike-2024 \\ {0}", false},
        {"letters beyond ASCII", "K\xC3\xB6ln \xE2\x82\xAC", "K\xC3\xB6ln \xE2\x82\xAC", false},
        {"line breaks and tab", "a\nb\r\tc", "a\\nb\\r\\tc", true},
        {"NUL", std::string("a\0b", 3), "a\\0b", true},
        {"ESC and BEL", "\x1b[31mred\x07", "\\x1b[31mred\\x07", true},
        {"DEL", "a\x7f", "a\\x7f", true},
        {"C1 next line", "a\xC2\x85x", "a\\u0085x", true},
        {"right-to-left override", "gpj.\xE2\x80\xAE", "gpj.\\u202e", true},
        {"isolate", "\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069", true},
        {"line separator", "a\xE2\x80\xA8", "a\\u2028", true},
        {"ill-formed bytes", "a\xFF\xC3", "a\\xff\\xc3", true},
        {"overlong slash", "\xC0\xAF", "\\xc0\\xaf", true},
    };
    for (const EscapeCase& entry : cases) {
        EXPECT_EQ(Text::EscapeControls(entry.Text), entry.Escaped) << entry.Name;
        EXPECT_EQ(Text::HasControlOrBidi(entry.Text), entry.Unsafe) << entry.Name;
        EXPECT_FALSE(Text::HasControlOrBidi(Text::EscapeControls(entry.Text)))
            << entry.Name << ": escaped once is safe";
    }
}

} // namespace
