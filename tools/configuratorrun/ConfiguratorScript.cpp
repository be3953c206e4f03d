/*
 * Turns a JSON script into checked steps, or refuses the whole script with one message that gives
 * the reason. Parse reads the text, checks the shape of each entry, then looks its first text up
 * in the table from Verbs and compares the argument count with that row. Checking stops at the
 * first problem, so a caller gets either the full list of steps or none of it.
 */
#include "tools/configuratorrun/ConfiguratorScript.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

// Joins with single blanks and no quoting, so an argument that itself holds a blank looks like
// two. The text suits messages better than parsing back.
std::string ConfiguratorScript::Step::ToString() const
{
    std::string text = Verb;
    for (const std::string& arg : Args) {
        text += " " + arg;
    }
    return text;
}

const std::vector<ConfiguratorScript::Verb>& ConfiguratorScript::Verbs()
{
    static const std::vector<Verb> verbs = {
        {"load", 1, 1},       {"start", 0, 0},         {"add", 1, 1},   {"remove", 1, 1},
        {"add-bundle", 1, 1}, {"remove-bundle", 1, 1}, {"color", 1, 1}, {"part-color", 2, 2},
        {"answer", 1, 2},     {"frames", 1, 1},        {"send", 1, 5},
    };
    return verbs;
}

std::optional<std::vector<ConfiguratorScript::Step>> ConfiguratorScript::Parse(const std::string& aText,
                                                                               std::string& aError)
{
    std::string error;
    // Failure is reported through the error string, not the returned value, so the string is
    // tested before root is used.
    const nlohmann::json root = Engine::ReadJsonLimited(aText, Engine::JsonKind::Request, "script", &error);
    if (!error.empty()) {
        aError = error;
        return std::nullopt;
    }
    if (!root.is_array()) {
        aError = "a script is a list of steps, not " + Engine::DescribeJson(root);
        return std::nullopt;
    }
    std::vector<Step> steps;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const nlohmann::json& entry = root[i];
        // Steps are counted from 1 in messages: the entry at index 0 is "step 1".
        const std::string where = "step " + std::to_string(i + 1);
        // The emptiness test also guards the read of entry[0] below.
        if (!entry.is_array() || entry.empty()) {
            aError = where + ": a step is a non-empty list of texts, not " + Engine::DescribeJson(entry);
            return std::nullopt;
        }
        Step step;
        for (const auto& item : entry) {
            if (!item.is_string()) {
                aError = where + ": every entry is a text, not " + Engine::DescribeJson(item);
                return std::nullopt;
            }
        }
        step.Verb = entry[0].get<std::string>();
        for (std::size_t a = 1; a < entry.size(); ++a) {
            step.Args.push_back(entry[a].get<std::string>());
        }
        const Verb* verb = nullptr;
        for (const Verb& known : Verbs()) {
            if (step.Verb == known.Name) {
                verb = &known;
            }
        }
        if (!verb) {
            aError = where + ": unknown step \"" + step.Verb + "\"";
            return std::nullopt;
        }
        const int count = static_cast<int>(step.Args.size());
        // For "answer" with three values the message ends "takes 1 to 2 values, not 3"; for "load"
        // with none, "takes 1 values, not 0".
        if (count < verb->MinArgs || count > verb->MaxArgs) {
            aError = where + ": \"" + step.Verb + "\" takes " + std::to_string(verb->MinArgs) +
                     (verb->MaxArgs != verb->MinArgs ? " to " + std::to_string(verb->MaxArgs) : "") + " values, not " +
                     std::to_string(count);
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}
