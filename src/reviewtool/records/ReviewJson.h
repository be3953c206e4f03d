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
// the field's value; in a list, an entry of another type is passed over.
namespace ReviewJson {

// Every record below has one field list that both directions follow: UserVO,
// Session, SessionItem, SessionItemDataVO (with its camera, configuration,
// part and metadata), SessionItemStatusVO, SessionItemStatusDataVO,
// SessionItemStatusFileVO, the four requests and the four results.
template <class R>
nlohmann::ordered_json ToJson(const R& aRecord);
template <class R>
void FromJson(const nlohmann::json& aJson, R& aRecord);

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
