// The script reader: what a script may hold, and the message for what it may not.

#include "tools/configuratorrun/ConfiguratorScript.h"

#include <gtest/gtest.h>

namespace {

// In a valid row, expected must equal the whole joined text; in an invalid row, a prefix of the
// error is enough.
struct ScriptCase {
    const char* name;
    const char* text;
    // Steps as "verb arg ..." joined by "; ", or the start of the error.
    const char* expected;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase.
void PrintTo(const ScriptCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class ConfiguratorScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ConfiguratorScriptTest, ReadsOrRefuses)
{
    const ScriptCase& script = GetParam();
    std::string error;
    const auto steps = ConfiguratorScript::Parse(script.text, error);
    // A wrong verdict ends the test here, since expected would then hold the other kind of text.
    ASSERT_EQ(steps.has_value(), script.valid) << error;
    if (!steps) {
        // Searching back from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(error.rfind(script.expected, 0), 0u) << error;
        return;
    }
    std::string joined;
    for (const auto& step : *steps) {
        // The parentheses matter: + binds tighter than ?:, so without them the first step's text
        // would be dropped.
        joined += (joined.empty() ? "" : "; ") + step.ToString();
    }
    EXPECT_EQ(joined, script.expected);
}

// Errors count steps from 1: in StepNotAList the bad entry has index 1 and is reported as step 2.
const ScriptCase kCases[] = {
    {"AllVerbs",
     R"([["load","2024-VN900"],["start"],["add","A"],["remove","A"],["add-bundle","Touring pack"],
         ["remove-bundle","B"],["color","GRY"],["part-color","A","BLK"],["answer","yes"],
         ["answer","option","A"],["frames","3"]])",
     "load 2024-VN900; start; add A; remove A; add-bundle Touring pack; remove-bundle B; color GRY; "
     "part-color A BLK; answer yes; answer option A; frames 3",
     true},
    {"Empty", "[]", "", true},
    {"NotJson", "[[\"load\"", "script", false},
    {"NotAList", R"({"load": "x"})", "a script is a list of steps", false},
    {"StepNotAList", R"([["start"], "add"])", "step 2: a step is a non-empty list", false},
    {"EmptyStep", "[[]]", "step 1: a step is a non-empty list", false},
    {"NumberArgument", R"([["frames", 3]])", "step 1: every entry is a text", false},
    {"UnknownVerb", R"([["fly"]])", "step 1: unknown step \"fly\"", false},
    {"TooFew", R"([["part-color", "A"]])", "step 1: \"part-color\" takes 2 values, not 1", false},
    {"TooMany", R"([["start", "now"]])", "step 1: \"start\" takes 0 values, not 1", false},
    {"AnswerRange", R"([["answer", "option", "A", "B"]])", "step 1: \"answer\" takes 1 to 2 values, not 3", false},
};

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ConfiguratorScriptTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& aInfo) { return aInfo.param.name; });

} // namespace
