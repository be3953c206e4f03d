/*
 * Turns a request body into a RenderRequestVO and turns requests, job statuses and errors into
 * JSON. Parsing is strict and stops at the first problem: the caller then gets no request, only a
 * text saying what was wrong. On the way out, optional members are left out instead of being sent
 * empty, and a failed job's status carries the same error object as a refused request. Nothing
 * here keeps state between calls.
 */
#include "src/renderserver/channel/RenderRequestJson.h"

#include "platform/engine/JsonLimited.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace RenderRequestJson {

namespace {

// JSON null is taken as an empty text; a number or boolean is refused, never converted, so 700
// without quotes fails.
bool ReadText(const nlohmann::json& aValue, const std::string& aKey, std::string& aInto, std::string& aError)
{
    if (aValue.is_null()) {
        aInto.clear();
        return true;
    }
    if (!aValue.is_string()) {
        aError = "\"" + aKey + "\" must be a text";
        return false;
    }
    aInto = aValue.get<std::string>();
    return true;
}

// On a wrong entry aInto keeps the texts read before it; Parse then drops the whole request, so
// the half-filled list is never used.
bool ReadList(const nlohmann::json& aValue, const std::string& aKey, std::vector<std::string>& aInto,
              std::string& aError)
{
    aInto.clear();
    if (aValue.is_null()) {
        return true;
    }
    if (!aValue.is_array()) {
        aError = "\"" + aKey + "\" must be a list of texts";
        return false;
    }
    for (const auto& entry : aValue) {
        if (!entry.is_string()) {
            aError = "\"" + aKey + "\" must be a list of texts";
            return false;
        }
        aInto.push_back(entry.get<std::string>());
    }
    return true;
}

} // namespace

std::optional<RenderRequestVO> Parse(const std::string& aText, std::string& aError)
{
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const nlohmann::json document =
        Engine::ReadJsonLimited(aText, Engine::JsonKind::Request, "the body", &aError, &refusal);
    // For these two refusals the reader's own message in aError is kept. Other text that yields no
    // object falls through to the check below, which replaces the message with a general one.
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        return std::nullopt;
    }
    if (!document.is_object()) {
        aError = "the body must be a JSON object";
        return std::nullopt;
    }
    RenderRequestVO request;
    // The request's fields by their JSON name: texts, then lists of texts.
    static const std::array<std::pair<const char*, std::string RenderRequestVO::*>, 6> texts = {{
        {"EnvironmentId", &RenderRequestVO::EnvironmentId},
        {"BikeId", &RenderRequestVO::BikeId},
        {"BikeColor", &RenderRequestVO::BikeColor},
        {"Camera", &RenderRequestVO::Camera},
        {"Format", &RenderRequestVO::Format},
        {"ImagePath", &RenderRequestVO::ImagePath},
    }};
    static const std::array<std::pair<const char*, std::vector<std::string> RenderRequestVO::*>, 2> lists = {{
        {"PartIds", &RenderRequestVO::PartIds},
        {"Options", &RenderRequestVO::Options},
    }};
    // Names must match exactly, so "bikeid" is an unknown field and refuses the request. Fields
    // missing from the body keep the record's defaults.
    for (const auto& [key, value] : document.items()) {
        // A name of its own: lambdas cannot capture a structured binding on every compiler we build with.
        const std::string& name = key;
        const auto named = [&](const auto& aField) { return name == aField.first; };
        const auto text = std::find_if(texts.begin(), texts.end(), named);
        const auto list = std::find_if(lists.begin(), lists.end(), named);
        // Stays false for an unknown name, so that case leaves through the same exit as a failed
        // read, with aError already set.
        bool read = false;
        if (text != texts.end()) {
            read = ReadText(value, key, request.*(text->second), aError);
        } else if (list != lists.end()) {
            read = ReadList(value, key, request.*(list->second), aError);
        } else {
            aError = "unknown field \"" + key + "\"";
        }
        if (!read) {
            return std::nullopt;
        }
    }
    return request;
}

// Writes every field, empty ones too, under the names Parse accepts. A field added to the record
// has to be added here and to Parse's tables.
nlohmann::json ToJson(const RenderRequestVO& aRequest)
{
    return {{"EnvironmentId", aRequest.EnvironmentId},
            {"BikeId", aRequest.BikeId},
            {"BikeColor", aRequest.BikeColor},
            {"PartIds", aRequest.PartIds},
            {"Options", aRequest.Options},
            {"Camera", aRequest.Camera},
            {"Format", aRequest.Format},
            {"ImagePath", aRequest.ImagePath}};
}

nlohmann::json StatusToJson(const RenderJobStatus& aStatus)
{
    nlohmann::json status = {{"id", aStatus.Id}, {"status", RenderJob::StateName(aStatus.State)}};
    // Position is -1 outside the queue, so it is sent for queued jobs only.
    if (aStatus.State == RenderJob::State::QUEUED) {
        status["position"] = aStatus.Position;
    }
    if (aStatus.Error) {
        // ErrorToJson wraps its result in an outer "error" member; only the inner object is taken,
        // or the status would nest "error" within "error".
        status["error"] = ErrorToJson(*aStatus.Error, aStatus.ErrorText, aStatus.ErrorDetail)["error"];
    }
    if (aStatus.State == RenderJob::State::DONE) {
        status["image"] = "/render/" + aStatus.Id + "/image";
        status["file"] = aStatus.ImageFile;
    }
    // The value is -1 until the render has ended, which leaves "seconds" out; a render of 0.0
    // seconds is still reported.
    if (aStatus.RenderSeconds >= 0.0) {
        status["seconds"] = aStatus.RenderSeconds;
    }
    return status;
}

nlohmann::json ErrorToJson(RenderError aError, const std::string& aMessage, const std::string& aDetail,
                           const std::string& aField)
{
    nlohmann::json error = {{"code", static_cast<int>(aError)},
                            {"name", RenderErrors::GetName(aError)},
                            {"text", aMessage.empty() ? RenderErrors::GetMessage(aError) : aMessage}};
    if (!aDetail.empty()) {
        error["detail"] = aDetail;
    }
    if (!aField.empty()) {
        error["field"] = aField;
    }
    // The double braces make an object with one member; single braces would make nlohmann build
    // the array ["error", {...}].
    return {{"error", error}};
}

} // namespace RenderRequestJson
