/*
 * Reads a social sign-in record from JSON text, copying a value only when its key is present with
 * the expected type. A text that is no object gives null, so callers must check the pointer.
 */
#include "src/services/auth/SocialLoginVO.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

std::shared_ptr<SocialLoginVO> SocialLoginVO::FromJson(const std::string& aText)
{
    const nlohmann::json data = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "social sign-in");
    if (!data.is_object()) {
        return nullptr;
    }
    auto record = std::make_shared<SocialLoginVO>();
    // The type test comes before get, which throws on a mismatch: a provider of null or 5 leaves
    // the field empty instead of failing the record.
    auto text = [&data](const char* aKey, std::string& aField) {
        if (const auto it = data.find(aKey); it != data.end() && it->is_string()) {
            aField = it->get<std::string>();
        }
    };
    text("provider", record->provider);
    text("token", record->token);
    text("email", record->email);
    text("fullName", record->fullName);
    text("givenName", record->givenName);
    text("familyName", record->familyName);
    if (const auto it = data.find("publicationId"); it != data.end() && it->is_number_integer()) {
        record->publicationId = it->get<std::int32_t>();
    }
    if (const auto it = data.find("agreed"); it != data.end() && it->is_boolean()) {
        record->agreed = it->get<bool>();
    }
    return record;
}
