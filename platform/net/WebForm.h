#pragma once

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

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

} // namespace Net
