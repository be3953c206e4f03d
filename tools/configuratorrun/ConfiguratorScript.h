#pragma once

#include <optional>
#include <string>
#include <vector>

// A configurator script: a JSON list of steps, each a list of texts whose
// first is the verb, e.g. [["load", "2024-VN900"], ["add", "VN-BAG-01"],
// ["answer", "yes"]].
struct ConfiguratorScript {
    struct Step {
        std::string Verb;
        std::vector<std::string> Args;
        std::string ToString() const;
    };

    // The verbs and how many arguments each takes (at least, at most).
    struct Verb {
        const char* Name;
        int MinArgs;
        int MaxArgs;
    };
    static const std::vector<Verb>& Verbs();

    // None and aError set when the text is no script (bad JSON, an unknown
    // verb, a wrong number of arguments).
    static std::optional<std::vector<Step>> Parse(const std::string& aText, std::string& aError);
};
