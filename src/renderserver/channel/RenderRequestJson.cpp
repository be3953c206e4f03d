#include "src/renderserver/channel/RenderRequestJson.h"

#include "platform/engine/JsonLimited.h"

#include <array>
#include <vector>

namespace RenderRequestJson {

namespace {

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
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        return std::nullopt;
    }
    if (!document.is_object()) {
        aError = "the body must be a JSON object";
        return std::nullopt;
    }
    RenderRequestVO request;
    for (const auto& [key, value] : document.items()) {
        bool read = false;
        if (key == "EnvironmentId") {
            read = ReadText(value, key, request.EnvironmentId, aError);
        } else if (key == "BikeId") {
            read = ReadText(value, key, request.BikeId, aError);
        } else if (key == "BikeColor") {
            read = ReadText(value, key, request.BikeColor, aError);
        } else if (key == "PartIds") {
            read = ReadList(value, key, request.PartIds, aError);
        } else if (key == "Options") {
            read = ReadList(value, key, request.Options, aError);
        } else if (key == "Camera") {
            read = ReadText(value, key, request.Camera, aError);
        } else if (key == "Format") {
            read = ReadText(value, key, request.Format, aError);
        } else if (key == "ImagePath") {
            read = ReadText(value, key, request.ImagePath, aError);
        } else {
            aError = "unknown field \"" + key + "\"";
        }
        if (!read) {
            return std::nullopt;
        }
    }
    return request;
}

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
    if (aStatus.State == RenderJob::State::QUEUED) {
        status["position"] = aStatus.Position;
    }
    if (aStatus.Error) {
        status["error"] = ErrorToJson(*aStatus.Error, aStatus.ErrorText, aStatus.ErrorDetail)["error"];
    }
    if (aStatus.State == RenderJob::State::DONE) {
        status["image"] = "/render/" + aStatus.Id + "/image";
        status["file"] = aStatus.ImageFile;
    }
    if (aStatus.RenderSeconds >= 0.0) {
        status["seconds"] = aStatus.RenderSeconds;
    }
    return status;
}

nlohmann::json ErrorToJson(RenderError aError, const std::string& aMessage, const std::string& aDetail)
{
    nlohmann::json error = {{"code", static_cast<int>(aError)},
                            {"name", RenderErrors::GetName(aError)},
                            {"text", aMessage.empty() ? RenderErrors::GetMessage(aError) : aMessage}};
    if (!aDetail.empty()) {
        error["detail"] = aDetail;
    }
    return {{"error", error}};
}

} // namespace RenderRequestJson
