#pragma once

#include "src/reviewtool/records/APIRequestAccessToken.h"
#include "src/reviewtool/records/APIRequestLogin.h"
#include "src/reviewtool/records/APIRequestSessionItemEdit.h"
#include "src/reviewtool/records/APIRequestSessionItemStatusCreate.h"
#include "src/reviewtool/records/APIResponseVO.h"
#include "src/reviewtool/records/AccessTokenVO.h"
#include "src/reviewtool/records/LoginResultVO.h"
#include "src/reviewtool/records/SessionsListVO.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The review records in the service's JSON: keys spelled as the fields, in
// field order. Reading is lenient: a missing key or one of another type keeps
// the field's default.
namespace ReviewJson {

nlohmann::ordered_json ToJson(const UserVO& aUser);
nlohmann::ordered_json ToJson(const SessionItemDataVO& aData);
nlohmann::ordered_json ToJson(const SessionItemStatusDataVO& aData);
nlohmann::ordered_json ToJson(const SessionItemStatusVO& aStatus);
nlohmann::ordered_json ToJson(const SessionItemVO& aItem);
nlohmann::ordered_json ToJson(const SessionVO& aSession);
nlohmann::ordered_json ToJson(const APIRequestLogin& aRequest);
nlohmann::ordered_json ToJson(const APIRequestAccessToken& aRequest);
nlohmann::ordered_json ToJson(const APIRequestSessionItemStatusCreate& aRequest);
nlohmann::ordered_json ToJson(const APIRequestSessionItemEdit& aRequest);

void FromJson(const nlohmann::json& aJson, UserVO& aUser);
void FromJson(const nlohmann::json& aJson, SessionItemDataVO& aData);
void FromJson(const nlohmann::json& aJson, SessionItemStatusDataVO& aData);
void FromJson(const nlohmann::json& aJson, SessionItemStatusVO& aStatus);
void FromJson(const nlohmann::json& aJson, SessionItemVO& aItem);
void FromJson(const nlohmann::json& aJson, SessionVO& aSession);
void FromJson(const nlohmann::json& aJson, APIRequestLogin& aRequest);
void FromJson(const nlohmann::json& aJson, APIRequestAccessToken& aRequest);
void FromJson(const nlohmann::json& aJson, APIResultVO& aResult);
void FromJson(const nlohmann::json& aJson, LoginResultVO& aResult);
void FromJson(const nlohmann::json& aJson, AccessTokenVO& aResult);
void FromJson(const nlohmann::json& aJson, SessionsListVO& aResult);

// Text of outside data as JSON (limits of a document); a discarded value and
// aError filled when it is none.
nlohmann::json Parse(std::string_view aText, std::string* aError);

// The envelope of a reply; none when the text is no JSON object. The result
// stays null when the reply has no "result" object.
template <class R>
std::optional<APIResponseVO<R>> ReadEnvelope(std::string_view aText, std::string* aError = nullptr)
{
    const nlohmann::json json = Parse(aText, aError);
    if (!json.is_object()) {
        if (aError && aError->empty())
            *aError = "the reply is no JSON object";
        return std::nullopt;
    }
    APIResponseVO<R> response;
    if (auto status = json.find("status"); status != json.end()) {
        if (status->is_string())
            response.status = status->get<std::string>();
        else if (status->is_number_integer())
            response.status = std::to_string(status->get<long long>());
    }
    if (auto result = json.find("result"); result != json.end() && result->is_object()) {
        response.result = std::make_shared<R>();
        FromJson(*result, *response.result);
    }
    return response;
}

} // namespace ReviewJson
