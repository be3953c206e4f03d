#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Web {

// A page's message: a navigation to a message scheme, not loaded but handed
// to the app. "scheme://path?name=value&..." with URL-decoded values; a
// repeated name keeps the later value.
struct WebViewMessage {
    std::string RawMessage;
    std::string Scheme;
    std::string Path;
    std::map<std::string, std::string> Args;

    // None when the text has no "scheme://".
    static std::optional<WebViewMessage> Parse(std::string_view aUrl);
};

} // namespace Web
