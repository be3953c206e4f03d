#include "src/reviewtool/records/ReviewJson.h"

#include "platform/engine/JsonLimited.h"

namespace ReviewJson {

namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;
using ReviewJson::FromJson;
using ReviewJson::ToJson;

Ordered ToJson(const SessionItemDataCameraVO& aCamera);
Ordered ToJson(const SessionItemDataConfigurationVO& aConfiguration);
Ordered ToJson(const SessionItemDataMetaVO& aMeta);
void FromJson(const Json& aJson, SessionItemDataCameraVO& aCamera);
void FromJson(const Json& aJson, SessionItemDataConfigurationVO& aConfiguration);
void FromJson(const Json& aJson, SessionItemDataMetaVO& aMeta);

void Take(const Json& aJson, const char* aKey, std::string& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_string())
        aField = found->get<std::string>();
}

void Take(const Json& aJson, const char* aKey, bool& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_boolean())
        aField = found->get<bool>();
}

void Take(const Json& aJson, const char* aKey, double& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_number())
        aField = found->get<double>();
}

void Take(const Json& aJson, const char* aKey, float& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_number())
        aField = found->get<float>();
}

void Take(const Json& aJson, const char* aKey, int& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_number_integer())
        aField = found->get<int>();
}

void Take(const Json& aJson, const char* aKey, ReviewTime& aField)
{
    std::string text;
    Take(aJson, aKey, text);
    if (auto time = ParseReviewTime(text))
        aField = *time;
}

void Take(const Json& aJson, const char* aKey, std::vector<float>& aField)
{
    auto found = aJson.find(aKey);
    if (found == aJson.end() || !found->is_array())
        return;
    aField.clear();
    for (const Json& value : *found) {
        if (value.is_number())
            aField.push_back(value.get<float>());
    }
}

void Take(const Json& aJson, const char* aKey, std::vector<std::string>& aField)
{
    auto found = aJson.find(aKey);
    if (found == aJson.end() || !found->is_array())
        return;
    aField.clear();
    for (const Json& value : *found) {
        if (value.is_string())
            aField.push_back(value.get<std::string>());
    }
}

template <class R>
void TakeRecord(const Json& aJson, const char* aKey, std::shared_ptr<R>& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_object()) {
        aField = std::make_shared<R>();
        FromJson(*found, *aField);
    }
}

Ordered Floats(const std::vector<float>& aValues)
{
    Ordered array = Ordered::array();
    for (float value : aValues)
        array.push_back(value);
    return array;
}

template <class R>
Ordered RecordOrNull(const std::shared_ptr<R>& aRecord)
{
    return aRecord ? ToJson(*aRecord) : Ordered(nullptr);
}

Ordered ToJson(const SessionItemDataCameraVO& aCamera)
{
    Ordered json;
    json["locked"] = aCamera.locked;
    json["rotXLimits"] = Floats(aCamera.rotXLimits);
    json["rotYLimits"] = Floats(aCamera.rotYLimits);
    json["zoomLimits"] = Floats(aCamera.zoomLimits);
    json["attitude"] = Floats(aCamera.attitude);
    json["position"] = Floats(aCamera.position);
    json["zoom"] = aCamera.zoom;
    return json;
}

Ordered ToJson(const SessionItemDataConfigurationVO& aConfiguration)
{
    Ordered json;
    json["modelCode"] = aConfiguration.modelCode;
    json["modelYear"] = aConfiguration.modelYear;
    json["modelColor"] = aConfiguration.modelColor;
    Ordered parts = Ordered::array();
    for (const SessionItemDataPartVO& part : aConfiguration.parts)
        parts.push_back(Ordered{{"partCode", part.partCode}, {"color", part.color}});
    json["parts"] = parts;
    return json;
}

Ordered ToJson(const SessionItemDataMetaVO& aMeta)
{
    Ordered json;
    json["modelcode"] = aMeta.modelcode;
    json["partcode"] = aMeta.partcode;
    json["colorcode"] = aMeta.colorcode;
    return json;
}

void FromJson(const Json& aJson, SessionItemDataCameraVO& aCamera)
{
    Take(aJson, "locked", aCamera.locked);
    Take(aJson, "rotXLimits", aCamera.rotXLimits);
    Take(aJson, "rotYLimits", aCamera.rotYLimits);
    Take(aJson, "zoomLimits", aCamera.zoomLimits);
    Take(aJson, "attitude", aCamera.attitude);
    Take(aJson, "position", aCamera.position);
    Take(aJson, "zoom", aCamera.zoom);
}

void FromJson(const Json& aJson, SessionItemDataConfigurationVO& aConfiguration)
{
    Take(aJson, "modelCode", aConfiguration.modelCode);
    Take(aJson, "modelYear", aConfiguration.modelYear);
    Take(aJson, "modelColor", aConfiguration.modelColor);
    if (auto parts = aJson.find("parts"); parts != aJson.end() && parts->is_array()) {
        aConfiguration.parts.clear();
        for (const Json& value : *parts) {
            if (!value.is_object())
                continue;
            SessionItemDataPartVO part;
            Take(value, "partCode", part.partCode);
            Take(value, "color", part.color);
            aConfiguration.parts.push_back(std::move(part));
        }
    }
}

void FromJson(const Json& aJson, SessionItemDataMetaVO& aMeta)
{
    Take(aJson, "modelcode", aMeta.modelcode);
    Take(aJson, "partcode", aMeta.partcode);
    Take(aJson, "colorcode", aMeta.colorcode);
}

} // namespace

Ordered ToJson(const UserVO& aUser)
{
    Ordered json;
    json["_id"] = aUser._id;
    json["fullName"] = aUser.fullName;
    json["email"] = aUser.email;
    json["password"] = aUser.password;
    json["role"] = aUser.role;
    json["access_token"] = aUser.access_token;
    return json;
}

Ordered ToJson(const SessionItemDataVO& aData)
{
    Ordered json;
    json["camera"] = aData.camera ? ToJson(*aData.camera) : Ordered(nullptr);
    json["configuration"] = aData.configuration ? ToJson(*aData.configuration) : Ordered(nullptr);
    json["metadata"] = aData.metadata ? ToJson(*aData.metadata) : Ordered(nullptr);
    return json;
}

Ordered ToJson(const SessionItemStatusDataVO& aData)
{
    Ordered json;
    if (!aData.files) {
        json["files"] = nullptr;
        return json;
    }
    Ordered files = Ordered::array();
    for (const SessionItemStatusFileVO& file : *aData.files) {
        files.push_back(Ordered{{"fileName", file.fileName},
                                {"fileType", file.fileType},
                                {"filePath", file.filePath},
                                {"data", file.data}});
    }
    json["files"] = files;
    return json;
}

Ordered ToJson(const SessionItemStatusVO& aStatus)
{
    Ordered json;
    json["_id"] = aStatus._id;
    json["siid"] = aStatus.siid;
    json["comment"] = aStatus.comment;
    json["creator"] = RecordOrNull(aStatus.creator);
    json["data"] = RecordOrNull(aStatus.data);
    json["status"] = aStatus.status;
    json["createdDate"] = FormatReviewTime(aStatus.createdDate);
    json["updatedDate"] = FormatReviewTime(aStatus.updatedDate);
    json["closed"] = aStatus.closed;
    return json;
}

Ordered ToJson(const SessionItemVO& aItem)
{
    Ordered json;
    json["_id"] = aItem._id;
    json["sid"] = aItem.sid;
    json["title"] = aItem.title;
    json["description"] = aItem.description;
    json["data"] = RecordOrNull(aItem.data);
    json["createdAt"] = FormatReviewTime(aItem.createdAt);
    json["updatedAt"] = FormatReviewTime(aItem.updatedAt);
    json["reviewTime"] = aItem.reviewTime;
    Ordered statuses = Ordered::array();
    for (const auto& status : aItem.status)
        statuses.push_back(RecordOrNull(status));
    json["status"] = statuses;
    return json;
}

Ordered ToJson(const SessionVO& aSession)
{
    Ordered json;
    json["_id"] = aSession._id;
    json["title"] = aSession.title;
    json["description"] = aSession.description;
    json["owner"] = RecordOrNull(aSession.owner);
    json["assignee"] = RecordOrNull(aSession.assignee);
    json["status"] = aSession.status;
    json["data"] = aSession.hasData ? Ordered::object() : Ordered(nullptr);
    json["createdAt"] = FormatReviewTime(aSession.createdAt);
    json["updatedAt"] = FormatReviewTime(aSession.updatedAt);
    Ordered items = Ordered::array();
    for (const SessionItemVO& item : aSession.sessionItems)
        items.push_back(ToJson(item));
    json["sessionItems"] = items;
    return json;
}

Ordered ToJson(const APIRequestLogin& aRequest)
{
    Ordered json;
    json["email"] = aRequest.email;
    json["password"] = aRequest.password;
    return json;
}

Ordered ToJson(const APIRequestAccessToken& aRequest)
{
    Ordered json;
    json["accessToken"] = aRequest.accessToken;
    return json;
}

Ordered ToJson(const APIRequestSessionItemStatusCreate& aRequest)
{
    Ordered json;
    json["siid"] = aRequest.siid;
    json["status"] = aRequest.status;
    json["comment"] = aRequest.comment;
    json["data"] = ToJson(aRequest.data);
    return json;
}

Ordered ToJson(const APIRequestSessionItemEdit& aRequest)
{
    Ordered json;
    json["_id"] = aRequest._id;
    json["title"] = aRequest.title;
    json["description"] = aRequest.description;
    json["reviewTime"] = aRequest.reviewTime;
    json["data"] = RecordOrNull(aRequest.data);
    return json;
}

void FromJson(const Json& aJson, UserVO& aUser)
{
    Take(aJson, "_id", aUser._id);
    Take(aJson, "fullName", aUser.fullName);
    Take(aJson, "email", aUser.email);
    Take(aJson, "password", aUser.password);
    Take(aJson, "role", aUser.role);
    Take(aJson, "access_token", aUser.access_token);
}

void FromJson(const Json& aJson, SessionItemDataVO& aData)
{
    TakeRecord(aJson, "camera", aData.camera);
    TakeRecord(aJson, "configuration", aData.configuration);
    TakeRecord(aJson, "metadata", aData.metadata);
}

void FromJson(const Json& aJson, SessionItemStatusDataVO& aData)
{
    auto files = aJson.find("files");
    if (files == aJson.end() || !files->is_array())
        return;
    aData.files.emplace();
    for (const Json& value : *files) {
        if (!value.is_object())
            continue;
        SessionItemStatusFileVO file;
        Take(value, "fileName", file.fileName);
        Take(value, "fileType", file.fileType);
        Take(value, "filePath", file.filePath);
        Take(value, "data", file.data);
        aData.files->push_back(std::move(file));
    }
}

void FromJson(const Json& aJson, SessionItemStatusVO& aStatus)
{
    Take(aJson, "_id", aStatus._id);
    Take(aJson, "siid", aStatus.siid);
    Take(aJson, "comment", aStatus.comment);
    TakeRecord(aJson, "creator", aStatus.creator);
    TakeRecord(aJson, "data", aStatus.data);
    Take(aJson, "status", aStatus.status);
    Take(aJson, "createdDate", aStatus.createdDate);
    Take(aJson, "updatedDate", aStatus.updatedDate);
    Take(aJson, "closed", aStatus.closed);
}

void FromJson(const Json& aJson, SessionItemVO& aItem)
{
    Take(aJson, "_id", aItem._id);
    Take(aJson, "sid", aItem.sid);
    Take(aJson, "title", aItem.title);
    Take(aJson, "description", aItem.description);
    TakeRecord(aJson, "data", aItem.data);
    Take(aJson, "createdAt", aItem.createdAt);
    Take(aJson, "updatedAt", aItem.updatedAt);
    Take(aJson, "reviewTime", aItem.reviewTime);
    if (auto statuses = aJson.find("status"); statuses != aJson.end() && statuses->is_array()) {
        aItem.status.clear();
        for (const Json& value : *statuses) {
            if (!value.is_object())
                continue;
            auto status = std::make_shared<SessionItemStatusVO>();
            FromJson(value, *status);
            aItem.status.push_back(std::move(status));
        }
    }
}

void FromJson(const Json& aJson, SessionVO& aSession)
{
    Take(aJson, "_id", aSession._id);
    Take(aJson, "title", aSession.title);
    Take(aJson, "description", aSession.description);
    TakeRecord(aJson, "owner", aSession.owner);
    TakeRecord(aJson, "assignee", aSession.assignee);
    Take(aJson, "status", aSession.status);
    if (auto data = aJson.find("data"); data != aJson.end() && data->is_object())
        aSession.hasData = true;
    Take(aJson, "createdAt", aSession.createdAt);
    Take(aJson, "updatedAt", aSession.updatedAt);
    if (auto items = aJson.find("sessionItems"); items != aJson.end() && items->is_array()) {
        aSession.sessionItems.clear();
        for (const Json& value : *items) {
            if (!value.is_object())
                continue;
            SessionItemVO item;
            FromJson(value, item);
            aSession.sessionItems.push_back(std::move(item));
        }
    }
}

void FromJson(const Json& aJson, APIRequestLogin& aRequest)
{
    Take(aJson, "email", aRequest.email);
    Take(aJson, "password", aRequest.password);
}

void FromJson(const Json& aJson, APIRequestAccessToken& aRequest)
{
    Take(aJson, "accessToken", aRequest.accessToken);
}

void FromJson(const Json& aJson, APIResultVO& aResult)
{
    Take(aJson, "message", aResult.message);
}

void FromJson(const Json& aJson, LoginResultVO& aResult)
{
    FromJson(aJson, static_cast<APIResultVO&>(aResult));
    TakeRecord(aJson, "user", aResult.user);
}

void FromJson(const Json& aJson, AccessTokenVO& aResult)
{
    FromJson(aJson, static_cast<APIResultVO&>(aResult));
    Take(aJson, "isAccessTokenValid", aResult.isAccessTokenValid);
}

void FromJson(const Json& aJson, SessionsListVO& aResult)
{
    FromJson(aJson, static_cast<APIResultVO&>(aResult));
    auto sessions = aJson.find("sessions");
    if (sessions == aJson.end() || !sessions->is_array())
        return;
    aResult.sessions.emplace();
    for (const Json& value : *sessions) {
        if (!value.is_object())
            continue;
        SessionVO session;
        FromJson(value, session);
        aResult.sessions->push_back(std::move(session));
    }
}

Json Parse(std::string_view aText, std::string* aError)
{
    return Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "review service reply", aError);
}

} // namespace ReviewJson
