/*
 * Collects name and value pairs and turns them into one URL-encoded body; repeated names are all
 * kept.
 */
#pragma once

#include "platform/text/Percent.h"

#include <string>
#include <utility>
#include <vector>

namespace Net {

// Fields of an application/x-www-form-urlencoded post, sent in the order added.
class WebForm {
public:
    void AddField(std::string aName, std::string aValue) { _fields.emplace_back(std::move(aName), std::move(aValue)); }
    const std::vector<std::pair<std::string, std::string>>& GetFields() const { return _fields; }
    bool IsEmpty() const { return _fields.empty(); }

    // "name=value&..." with both parts percent-encoded.
    std::string Encode() const
    {
        std::string body;
        for (const auto& [name, value] : _fields) {
            // Even a field with an empty name and value adds "=", so a body that is still empty
            // means no field came before. Two fields a=1 and b=2 give "a=1&b=2".
            if (!body.empty())
                body += '&';
            body += Text::PercentEncode(name, Text::PercentKeep::Unreserved) + '=' +
                    Text::PercentEncode(value, Text::PercentKeep::Unreserved);
        }
        return body;
    }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

} // namespace Net
