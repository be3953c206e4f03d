/*
 * Turns the bytes of a material document into a material, step by step: limited parse, format and
 * version, shader, render queue, then the optional sections in the order colors, vectors, floats,
 * textures. Most failures return at once, and the half-filled material goes with its shared
 * pointer. A section of the wrong type is only noted in aError and caught by the check at the end,
 * so aError has to be empty on entry.
 */
#include "platform/content/render/MaterialDocument.h"

#include "platform/content/AssetResolver.h"

#include "platform/engine/JsonLimited.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Takes aMin to four numbers. Components the array doesn't give keep what aOut held, so the
// caller's initial value is the default. After false, aOut may be partly overwritten.
bool ReadVector(const nlohmann::json& aValue, size_t aMin, glm::vec4& aOut)
{
    if (!aValue.is_array() || aValue.size() < aMin || aValue.size() > 4)
        return false;
    for (size_t i = 0; i < aValue.size(); ++i) {
        if (!aValue[i].is_number())
            return false;
        aOut[int(i)] = aValue[i].get<float>();
    }
    return true;
}

} // namespace

std::shared_ptr<Render::Material> ReadMaterialDocument(std::string_view aBytes, const std::string& aName,
                                                       const AssetResolver& aResolver, std::string& aError)
{
    std::string error;
    nlohmann::json doc = ReadJsonLimited(aBytes, JsonKind::Asset, "the document", &error);
    if (doc.is_discarded()) {
        aError = error;
        return nullptr;
    }
    if (!doc.is_object()) {
        aError = "not a JSON object";
        return nullptr;
    }
    if (doc.value("format", std::string()) != "bikeloft-material" || doc.value("version", 0) != 1) {
        aError = "no \"format\": \"bikeloft-material\" of \"version\" 1";
        return nullptr;
    }
    if (!doc.contains("shader") || !doc["shader"].is_string()) {
        aError = "no \"shader\" name";
        return nullptr;
    }
    const std::string shaderName = doc["shader"].get<std::string>();
    const auto names = Render::Shader::GetBuiltinNames();
    // Checked before Create, so an unknown name and a known shader that can't be made give
    // different messages.
    if (std::find(names.begin(), names.end(), shaderName) == names.end()) {
        aError = "unknown shader \"" + shaderName + "\"";
        return nullptr;
    }
    auto material = Render::Material::Create(shaderName);
    if (!material) {
        aError = "shader \"" + shaderName + "\" could not be made";
        return nullptr;
    }
    material->SetName(aName);
    if (doc.contains("renderQueue")) {
        if (!doc["renderQueue"].is_number_integer()) {
            aError = "\"renderQueue\" is not a whole number";
            return nullptr;
        }
        material->SetRenderQueue(doc["renderQueue"].get<int>());
    }
    // Null means either that the key is absent, which is fine, or that it isn't an object, which
    // also sets aError. The pointer points into doc and is valid only while doc lives.
    auto section = [&](const char* aKey) -> const nlohmann::json* {
        if (!doc.contains(aKey))
            return nullptr;
        if (!doc[aKey].is_object()) {
            aError = std::string("\"") + aKey + "\" is not an object";
            return nullptr;
        }
        return &doc[aKey];
    };
    if (const auto* colors = section("colors")) {
        for (const auto& [name, value] : colors->items()) {
            // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque colour (1, 0.5, 0, 1).
            glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
            if (!ReadVector(value, 3, color)) {
                aError = "colour \"" + name + "\" is not three or four numbers";
                return nullptr;
            }
            material->SetColor(name, color);
        }
    }
    if (const auto* vectors = section("vectors")) {
        for (const auto& [name, value] : vectors->items()) {
            // Missing components are zero: [2] becomes (2, 0, 0, 0).
            glm::vec4 vector{0.0f};
            if (!ReadVector(value, 1, vector)) {
                aError = "vector \"" + name + "\" is not one to four numbers";
                return nullptr;
            }
            material->SetVector(name, vector);
        }
    }
    if (const auto* floats = section("floats")) {
        for (const auto& [name, value] : floats->items()) {
            if (!value.is_number()) {
                aError = "float \"" + name + "\" is not a number";
                return nullptr;
            }
            material->SetFloat(name, value.get<float>());
        }
    }
    if (const auto* textures = section("textures")) {
        for (const auto& [name, value] : textures->items()) {
            if (!value.is_string()) {
                aError = "texture \"" + name + "\" is not an asset name";
                return nullptr;
            }
            // A separate string for the resolver's message, so that it can be put behind the
            // texture's key and asset name.
            std::string error;
            auto texture = aResolver.Resolve<Render::Texture2D>(value.get<std::string>(), error);
            if (!texture) {
                aError = "texture \"" + name + "\" (" + value.get<std::string>() + "): " + error;
                return nullptr;
            }
            material->SetTexture(name, texture);
        }
    }
    // Catches a section that was present but not an object. The loops above skip it just like an
    // absent one, and without this check the material would come back without those values.
    if (!aError.empty())
        return nullptr;
    return material;
}

} // namespace Engine
