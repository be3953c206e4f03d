#pragma once

#include "platform/render/Color.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reading the values of the effects' settings assets from their JSON
// documents. A missing key keeps the value; a value of the wrong
// kind keeps it too and gives false with a reason.
namespace EffectsJson {

bool Read(const nlohmann::json& aObject, const char* aKey, float& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, int& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::uint32_t& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, bool& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::string& aValue, std::string& aError);
// [r, g, b] or [r, g, b, a], 0..1.
bool Read(const nlohmann::json& aObject, const char* aKey, Render::Color& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, glm::vec3& aValue, std::string& aError);
bool Read(const nlohmann::json& aObject, const char* aKey, std::vector<std::string>& aValue, std::string& aError);

} // namespace EffectsJson
