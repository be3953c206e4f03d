#include "src/reviewtool/records/ReviewJson.h"

#include "platform/engine/JsonLimited.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace ReviewJson {

namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// How a field's value is written and read; Plain follows the member's type.
struct Plain {};
// A flag written as an empty object when set, else null; set by any object.
struct EmptyObjectFlag {};

template <class R, class M, class Kind = Plain>
struct Field {
    const char* key;
    M R::*member;
    Kind kind{};
};
template <class R, class M>
Field(const char*, M R::*) -> Field<R, M>;
template <class R, class M, class Kind>
Field(const char*, M R::*, Kind) -> Field<R, M, Kind>;

template <class R>
using Of = std::type_identity<R>;

// The field lists: key, member and kind, in the order the service writes them.
// A derived result lists its base's fields first.

auto Fields(Of<UserVO>)
{
    return std::tuple{Field{"_id", &UserVO::_id},     Field{"fullName", &UserVO::fullName},
                      Field{"email", &UserVO::email}, Field{"password", &UserVO::password},
                      Field{"role", &UserVO::role},   Field{"access_token", &UserVO::access_token}};
}

auto Fields(Of<SessionItemDataCameraVO>)
{
    using C = SessionItemDataCameraVO;
    return std::tuple{Field{"locked", &C::locked},
                      Field{"rotXLimits", &C::rotXLimits},
                      Field{"rotYLimits", &C::rotYLimits},
                      Field{"zoomLimits", &C::zoomLimits},
                      Field{"attitude", &C::attitude},
                      Field{"position", &C::position},
                      Field{"zoom", &C::zoom}};
}

auto Fields(Of<SessionItemDataPartVO>)
{
    return std::tuple{Field{"partCode", &SessionItemDataPartVO::partCode},
                      Field{"color", &SessionItemDataPartVO::color}};
}

auto Fields(Of<SessionItemDataConfigurationVO>)
{
    using C = SessionItemDataConfigurationVO;
    return std::tuple{Field{"modelCode", &C::modelCode}, Field{"modelYear", &C::modelYear},
                      Field{"modelColor", &C::modelColor}, Field{"parts", &C::parts}};
}

auto Fields(Of<SessionItemDataMetaVO>)
{
    using M = SessionItemDataMetaVO;
    return std::tuple{Field{"modelcode", &M::modelcode}, Field{"partcode", &M::partcode},
                      Field{"colorcode", &M::colorcode}};
}

auto Fields(Of<SessionItemDataVO>)
{
    using D = SessionItemDataVO;
    return std::tuple{Field{"camera", &D::camera}, Field{"configuration", &D::configuration},
                      Field{"metadata", &D::metadata}};
}

auto Fields(Of<SessionItemStatusFileVO>)
{
    using F = SessionItemStatusFileVO;
    return std::tuple{Field{"fileName", &F::fileName}, Field{"fileType", &F::fileType}, Field{"filePath", &F::filePath},
                      Field{"data", &F::data}};
}

auto Fields(Of<SessionItemStatusDataVO>)
{
    return std::tuple{Field{"files", &SessionItemStatusDataVO::files}};
}

auto Fields(Of<SessionItemStatusVO>)
{
    using S = SessionItemStatusVO;
    return std::tuple{Field{"_id", &S::_id},
                      Field{"siid", &S::siid},
                      Field{"comment", &S::comment},
                      Field{"creator", &S::creator},
                      Field{"data", &S::data},
                      Field{"status", &S::status},
                      Field{"createdDate", &S::createdDate},
                      Field{"updatedDate", &S::updatedDate},
                      Field{"closed", &S::closed}};
}

auto Fields(Of<SessionItem>)
{
    using I = SessionItem;
    return std::tuple{Field{"_id", &I::_id},
                      Field{"sid", &I::sid},
                      Field{"title", &I::title},
                      Field{"description", &I::description},
                      Field{"data", &I::data},
                      Field{"createdAt", &I::createdAt},
                      Field{"updatedAt", &I::updatedAt},
                      Field{"reviewTime", &I::reviewTime},
                      Field{"status", &I::status}};
}

auto Fields(Of<Session>)
{
    using S = Session;
    return std::tuple{Field{"_id", &S::_id},
                      Field{"title", &S::title},
                      Field{"description", &S::description},
                      Field{"owner", &S::owner},
                      Field{"assignee", &S::assignee},
                      Field{"status", &S::status},
                      Field{"data", &S::hasData, EmptyObjectFlag{}},
                      Field{"createdAt", &S::createdAt},
                      Field{"updatedAt", &S::updatedAt},
                      Field{"sessionItems", &S::sessionItems}};
}

auto Fields(Of<APIRequestLogin>)
{
    return std::tuple{Field{"email", &APIRequestLogin::email}, Field{"password", &APIRequestLogin::password}};
}

auto Fields(Of<APIRequestAccessToken>)
{
    return std::tuple{Field{"accessToken", &APIRequestAccessToken::accessToken}};
}

auto Fields(Of<APIRequestSessionItemStatusCreate>)
{
    using C = APIRequestSessionItemStatusCreate;
    return std::tuple{Field{"siid", &C::siid}, Field{"status", &C::status}, Field{"comment", &C::comment},
                      Field{"data", &C::data}};
}

auto Fields(Of<APIRequestSessionItemEdit>)
{
    using E = APIRequestSessionItemEdit;
    return std::tuple{Field{"_id", &E::_id}, Field{"title", &E::title}, Field{"description", &E::description},
                      Field{"reviewTime", &E::reviewTime}, Field{"data", &E::data}};
}

auto Fields(Of<APIResultVO>)
{
    return std::tuple{Field{"message", &APIResultVO::message}};
}

auto Fields(Of<LoginResultVO>)
{
    return std::tuple_cat(Fields(Of<APIResultVO>{}), std::tuple{Field{"user", &LoginResultVO::user}});
}

auto Fields(Of<AccessTokenVO>)
{
    return std::tuple_cat(Fields(Of<APIResultVO>{}),
                          std::tuple{Field{"isAccessTokenValid", &AccessTokenVO::isAccessTokenValid}});
}

auto Fields(Of<SessionsListVO>)
{
    return std::tuple_cat(Fields(Of<APIResultVO>{}), std::tuple{Field{"sessions", &SessionsListVO::sessions}});
}

template <class T>
concept Record = requires
{
    Fields(Of<T>{});
};

// Writing a value.

template <class T>
Ordered Write(const T& aValue)
{
    if constexpr (Record<T>)
        return ToJson(aValue);
    else
        return Ordered(aValue);
}

Ordered Write(const ReviewTime& aTime)
{
    return FormatReviewTime(aTime);
}

template <class T>
Ordered Write(const std::shared_ptr<T>& aRecord)
{
    return aRecord ? Write(*aRecord) : Ordered(nullptr);
}

template <class T>
Ordered Write(const std::vector<T>& aValues)
{
    Ordered array = Ordered::array();
    for (const T& value : aValues)
        array.push_back(Write(value));
    return array;
}

template <class T>
Ordered Write(const std::optional<T>& aValue)
{
    return aValue ? Write(*aValue) : Ordered(nullptr);
}

Ordered Write(bool aFlag, EmptyObjectFlag)
{
    return aFlag ? Ordered::object() : Ordered(nullptr);
}

template <class T>
Ordered Write(const T& aValue, Plain)
{
    return Write(aValue);
}

// Reading a value: true when the JSON value is of the field's kind, which
// then holds it; otherwise the field keeps what it had.

template <class T>
bool Read(const Json& aJson, T& aValue)
{
    if constexpr (Record<T>) {
        if (!aJson.is_object())
            return false;
        aValue = T();
        FromJson(aJson, aValue);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!aJson.is_boolean())
            return false;
        aValue = aJson.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!aJson.is_number_integer())
            return false;
        aValue = aJson.get<int>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!aJson.is_number())
            return false;
        aValue = aJson.get<T>();
    } else {
        static_assert(std::is_same_v<T, std::string>);
        if (!aJson.is_string())
            return false;
        aValue = aJson.get<std::string>();
    }
    return true;
}

bool Read(const Json& aJson, ReviewTime& aTime)
{
    std::string text;
    if (!Read(aJson, text))
        return false;
    const std::optional<ReviewTime> time = ParseReviewTime(text);
    if (time)
        aTime = *time;
    return time.has_value();
}

template <class T>
bool Read(const Json& aJson, std::shared_ptr<T>& aRecord)
{
    if (!aJson.is_object())
        return false;
    aRecord = std::make_shared<T>();
    FromJson(aJson, *aRecord);
    return true;
}

// An array replaces the list; its entries of another kind are passed over.
template <class T>
bool Read(const Json& aJson, std::vector<T>& aValues)
{
    if (!aJson.is_array())
        return false;
    aValues.clear();
    for (const Json& entry : aJson) {
        T value{};
        if (Read(entry, value))
            aValues.push_back(std::move(value));
    }
    return true;
}

template <class T>
bool Read(const Json& aJson, std::optional<std::vector<T>>& aValue)
{
    if (!aJson.is_array())
        return false;
    Read(aJson, aValue.emplace());
    return true;
}

bool Read(const Json& aJson, bool& aFlag, EmptyObjectFlag)
{
    if (aJson.is_object())
        aFlag = true;
    return aJson.is_object();
}

template <class T>
bool Read(const Json& aJson, T& aValue, Plain)
{
    return Read(aJson, aValue);
}

} // namespace

template <class R>
Ordered ToJson(const R& aRecord)
{
    Ordered json = Ordered::object();
    std::apply([&](const auto&... aField) { ((json[aField.key] = Write(aRecord.*aField.member, aField.kind)), ...); },
               Fields(Of<R>{}));
    return json;
}

template <class R>
void FromJson(const Json& aJson, R& aRecord)
{
    std::apply(
        [&](const auto&... aField) {
            const auto take = [&](const auto& aOne) {
                if (auto found = aJson.find(aOne.key); found != aJson.end())
                    Read(*found, aRecord.*aOne.member, aOne.kind);
            };
            (take(aField), ...);
        },
        Fields(Of<R>{}));
}

#define REVIEW_JSON_RECORD(R)                                                                                          \
    template Ordered ToJson<R>(const R&);                                                                              \
    template void FromJson<R>(const Json&, R&);

REVIEW_JSON_RECORD(UserVO)
REVIEW_JSON_RECORD(SessionItemDataCameraVO)
REVIEW_JSON_RECORD(SessionItemDataPartVO)
REVIEW_JSON_RECORD(SessionItemDataConfigurationVO)
REVIEW_JSON_RECORD(SessionItemDataMetaVO)
REVIEW_JSON_RECORD(SessionItemDataVO)
REVIEW_JSON_RECORD(SessionItemStatusFileVO)
REVIEW_JSON_RECORD(SessionItemStatusDataVO)
REVIEW_JSON_RECORD(SessionItemStatusVO)
REVIEW_JSON_RECORD(SessionItem)
REVIEW_JSON_RECORD(Session)
REVIEW_JSON_RECORD(APIRequestLogin)
REVIEW_JSON_RECORD(APIRequestAccessToken)
REVIEW_JSON_RECORD(APIRequestSessionItemStatusCreate)
REVIEW_JSON_RECORD(APIRequestSessionItemEdit)
REVIEW_JSON_RECORD(APIResultVO)
REVIEW_JSON_RECORD(LoginResultVO)
REVIEW_JSON_RECORD(AccessTokenVO)
REVIEW_JSON_RECORD(SessionsListVO)

#undef REVIEW_JSON_RECORD

Json Parse(std::string_view aText, std::string* aError)
{
    return Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "review service reply", aError);
}

} // namespace ReviewJson
