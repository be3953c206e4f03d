#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// A parsed JSON document from the built-in resources or a bundle.
class JsonAsset {
public:
    JsonAsset(std::string aName, nlohmann::json aJson) : _name(std::move(aName)), _json(std::move(aJson)) {}

    const std::string& GetName() const { return _name; }
    const nlohmann::json& GetJson() const { return _json; }

private:
    std::string _name;
    nlohmann::json _json;
};

} // namespace Engine
