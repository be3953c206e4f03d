/*
 * Plays the configuration, transfer, dealer mail and dealer locator services over HTTP, from data
 * held in memory. The server passes a request to Handle, which records it with the verdict on its
 * bearer token, applies a failure set through FailPath, and otherwise lets Answer pick the route.
 * Documents are kept per user, and the user is the "sub" claim of a valid token. The setters and
 * the request handling share this state under _mutex; TransferUser, DealerOf and AccountOfAddress
 * take no lock and rely on Transfer holding it. Start takes the options, while Seed, the canned
 * replies and the failures can be changed at other times.
 */
#include "tools/servicestub/ServiceStub.h"

#include "src/services/auth/IdTokenValidator.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>

namespace {

using Json = nlohmann::json;

constexpr const char* CONFIGURATIONS = "/api/bikeconfigurations";
constexpr const char* TRANSFER = "/api/transfer";
constexpr const char* DEALER_MAILS = "/api/DealerMails";
constexpr const char* FAILURES = "/api/failures";
// Ends with a slash, unlike the other routes, so what follows it reaches Locator without a leading
// slash.
constexpr const char* LOCATOR = "/locator/";
// Length of the made-up body that a cut-off or slow reply gets when the real answer has none.
constexpr std::size_t FILLER_LENGTH = 4096;
constexpr std::size_t SLOW_CHUNK = 64;
constexpr std::chrono::milliseconds SLOW_DELAY{50};

void JsonReply(httplib::Response& aResponse, int aStatus, const Json& aBody)
{
    aResponse.status = aStatus;
    aResponse.set_content(aBody.dump(), "application/json");
}

void NotFound(httplib::Response& aResponse)
{
    JsonReply(aResponse, 404, {{"message", "not found"}});
}

// "a//b" as "a/b": the dealer-info address is built with a doubled slash.
std::string CollapseSlashes(const std::string& aPath)
{
    std::string path;
    for (char c : aPath) {
        // Compares with the last character kept, so a run of any length shrinks to one slash:
        // "/locator///214" becomes "/locator/214".
        if (c == '/' && !path.empty() && path.back() == '/') {
            continue;
        }
        path.push_back(c);
    }
    // An empty path is treated as the root, so the result has at least one character.
    return path.empty() ? "/" : path;
}

// Matches whole path segments: "/api/transfer" covers itself and "/api/transfer/7", but not
// "/api/transferred". The index in the last test is in range, because a path that starts with the
// prefix and differs from it must be longer.
bool HasPrefix(const std::string& aPath, const std::string& aPrefix)
{
    return aPath == aPrefix || (aPath.starts_with(aPrefix) && (aPrefix.ends_with('/') || aPath[aPrefix.size()] == '/'));
}

// Accepts digits only, so a sign, a space or an empty text gives nullopt.
std::optional<std::int64_t> ParseId(const std::string& aText)
{
    // Any number of 18 digits fits into 64 bits, while one of 19 may not, so the limit keeps stoll
    // from throwing.
    if (aText.empty() || aText.size() > 18 || !std::all_of(aText.begin(), aText.end(), ::isdigit)) {
        return std::nullopt;
    }
    return std::stoll(aText);
}

// The document's "id" as a number, whether sent as a number or as text.
std::int64_t IdOf(const Json& aDocument)
{
    const auto id = aDocument.find("id");
    if (id == aDocument.end()) {
        // Zero stands for "no usable id". Callers either give out a new id for it or fail to find
        // a document under it.
        return 0;
    }
    if (id->is_number_integer()) {
        return id->get<std::int64_t>();
    }
    if (id->is_string()) {
        return ParseId(id->get<std::string>()).value_or(0);
    }
    return 0;
}

} // namespace

ServiceStub::ServiceStub() = default;

// The request handler uses this object, so the server is stopped before the members go.
ServiceStub::~ServiceStub()
{
    Stop();
}

// Returns false if the server is already running, and leaves the options in use untouched.
// Documents, recorded requests and failures are not reset, so they carry over from an earlier run
// of the same object.
bool ServiceStub::Start(int aPort, Options aOptions)
{
    if (_server.IsStarted()) {
        return false;
    }
    // Stored before the server starts, since the first request may need them at once.
    _options = std::move(aOptions);
    return _server.Start(
        aPort, [this](const httplib::Request& aRequest, httplib::Response& aResponse) { Handle(aRequest, aResponse); });
}

void ServiceStub::Stop()
{
    _server.Stop();
}

std::string ServiceStub::BaseUrl() const
{
    return _server.Origin();
}

// Sets one failure per prefix; a second call for the same prefix replaces the first. None only
// removes the entry of exactly that prefix and makes no exception to a shorter one: with "/api"
// set to fail, None for "/api/transfer" changes nothing.
void ServiceStub::FailPath(const std::string& aPrefix, FailMode aMode)
{
    std::lock_guard lock(_mutex);
    if (aMode == FailMode::None) {
        _failPaths.erase(aPrefix);
    } else {
        _failPaths[aPrefix] = aMode;
    }
}

void ServiceStub::ClearFailures()
{
    std::lock_guard lock(_mutex);
    _failPaths.clear();
}

// Returns nullopt for an unknown word, which differs from the valid "none". The words are matched
// exactly, including case.
std::optional<ServiceStub::FailMode> ServiceStub::ParseFailMode(const std::string& aText)
{
    static const std::map<std::string, FailMode> modes = {
        {"none", FailMode::None},        {"404", FailMode::NotFound}, {"500", FailMode::ServerError},
        {"401", FailMode::Unauthorized}, {"hang", FailMode::Hang},    {"close", FailMode::CloseEarly},
        {"slow", FailMode::Slow},
    };
    const auto found = modes.find(aText);
    if (found == modes.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A reply other than null is sent for saves in place of storing the document; null brings normal
// saving back. Changes of the favourite flag are not affected.
void ServiceStub::SetSaveReply(Json aReply)
{
    std::lock_guard lock(_mutex);
    _saveReply = std::move(aReply);
}

// A JSON string is sent as raw text, so a reply that is not valid JSON can be set too. Other
// values are sent as JSON, and null stands for the usual success reply.
void ServiceStub::SetDealerMailReply(Json aReply)
{
    std::lock_guard lock(_mutex);
    _dealerMailReply = std::move(aReply);
}

// Only 200 makes a DELETE remove the document; under any other status it stays stored.
void ServiceStub::SetDeleteStatus(int aStatus)
{
    std::lock_guard lock(_mutex);
    _deleteStatus = aStatus;
}

// Returns a copy, so the caller can go through it while new requests come in.
std::vector<ServiceStub::RecordedRequest> ServiceStub::GetRequests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

Json ServiceStub::GetRequestsJson() const
{
    Json list = Json::array();
    // GetRequests does the locking and hands out a copy, so the JSON is built without holding
    // _mutex.
    for (const RecordedRequest& request : GetRequests()) {
        list.push_back({{"method", request.Method},
                        {"path", request.Path},
                        {"query", request.Query},
                        {"body", request.Body},
                        {"bearer", request.Bearer},
                        {"user", request.User}});
    }
    return list;
}

// Compares the path as recorded: doubled slashes are already collapsed and the query is not part
// of it.
int ServiceStub::GetRequestCount(const std::string& aMethod, const std::string& aPath) const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_requests.begin(), _requests.end(), [&](const RecordedRequest& aRequest) {
        return aRequest.Method == aMethod && aRequest.Path == aPath;
    }));
}

void ServiceStub::ResetRequests()
{
    std::lock_guard lock(_mutex);
    _requests.clear();
}

std::vector<Json> ServiceStub::GetConfigurations(const std::string& aUser) const
{
    std::lock_guard lock(_mutex);
    std::vector<Json> list;
    // Uses find and not the index operator, so asking for an unknown user gives an empty list and
    // creates no entry.
    const auto user = _configurations.find(aUser);
    if (user != _configurations.end()) {
        for (const auto& [id, document] : user->second) {
            list.push_back(document);
        }
    }
    return list;
}

// Adds documents to those already held, from an object that maps a user to a list of
// configurations. On false, aError says why and nothing has been stored.
bool ServiceStub::Seed(const Json& aSeed, std::string& aError)
{
    if (!aSeed.is_object()) {
        aError = "the seed is no JSON object of users";
        return false;
    }
    // The whole seed is checked before the first document is stored, so a bad entry for a later
    // user cannot leave half a seed behind.
    for (const auto& [user, documents] : aSeed.items()) {
        if (!documents.is_array() ||
            !std::all_of(documents.begin(), documents.end(), [](const Json& aItem) { return aItem.is_object(); })) {
            aError = "the seed of user \"" + user + "\" is no list of configuration objects";
            return false;
        }
    }
    std::lock_guard lock(_mutex);
    for (const auto& [user, documents] : aSeed.items()) {
        auto& mine = _configurations[user];
        for (Json document : documents) {
            std::int64_t id = IdOf(document);
            // An id that is absent, not positive or already taken by this user is replaced by the
            // next free number. With _nextId at 3, two documents that both carry id 7 are stored
            // as 7 and 8: the first raises _nextId to 8, the second takes that number and leaves
            // it at 9.
            if (id <= 0 || mine.count(id) > 0) {
                id = _nextId++;
            }
            _nextId = std::max(_nextId, id + 1);
            // Written back as a number, even if the seed had the id as text, so the document
            // agrees with its key.
            document["id"] = id;
            if (!document.contains("lastModDate")) {
                document["lastModDate"] = NowText();
            }
            mine[id] = document;
        }
    }
    return true;
}

// Great-circle distance by the haversine formula, with the angles given in degrees. From (0, 0) to
// (1, 0) half the angle is 0.5 degrees, or 0.008727 radians, and 2 * 6371 times that gives about
// 111.2 km.
double ServiceStub::DistanceKm(double aLat1, double aLong1, double aLat2, double aLong2)
{
    constexpr double EARTH_RADIUS_KM = 6371.0;
    const auto radians = [](double aDegrees) { return aDegrees * std::numbers::pi / 180.0; };
    const double dLat = radians(aLat2 - aLat1);
    const double dLong = radians(aLong2 - aLong1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(radians(aLat1)) * std::cos(radians(aLat2)) * std::sin(dLong / 2) * std::sin(dLong / 2);
    return 2 * EARTH_RADIUS_KM * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// The fixed dealers that Locator searches and DealerOf takes shop names from. The list is built
// anew for a call, so callers may change what they get.
Json ServiceStub::DemoDealers()
{
    // Letters outside ASCII are written as UTF-8 bytes. Some texts are split after such a byte
    // because a hex escape swallows every hex digit that follows: without the break, the "e" after
    // \x9f would be read as part of the escape.
    return Json::array({
        {{"VicinityId", "NL-0001"},
         {"Name", "Motorhuis Amstel"},
         {"Address", "Amstelkade 12"},
         {"ZipCode", "1078 AB"},
         {"City", "Amsterdam"},
         {"Telephone", "+31 20 555 0101"},
         {"Lat", 52.3508},
         {"Long", 4.9001}},
        {{"VicinityId", "NL-0002"},
         {"Name", "Tweewielers Utrecht"},
         {"Address", "Kanaalweg 3"},
         {"ZipCode", "3526 KL"},
         {"City", "Utrecht"},
         {"Telephone", "+31 30 555 0102"},
         {"Lat", 52.0907},
         {"Long", 5.1214}},
        {{"VicinityId", "DE/0003"},
         {"Name", "Zweirad Rhein"},
         {"Address", "Rheinufer 7"},
         {"ZipCode", "50668"},
         {"City", "K\xc3\xb6ln"},
         {"Telephone", "+49 221 555 0103"},
         {"Lat", 50.9375},
         {"Long", 6.9603}},
        // Around Munich (48.14, 11.58), the demo position of the dealer forms;
        // "AB-5071" is the demo dealer account's own shop.
        {{"VicinityId", "AB-5071"},
         {"Name", "Motorrad Isartor"},
         {"Address", "Zweibr\xc3\xbc"
                     "ckenstra\xc3\x9f"
                     "e 9"},
         {"ZipCode", "80331"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0201"},
         {"Lat", 48.1351},
         {"Long", 11.5820}},
        {{"VicinityId", "DE-0202"},
         {"Name", "Zweirad Schwabing"},
         {"Address", "Leopoldstra\xc3\x9f"
                     "e 40"},
         {"ZipCode", "80802"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0202"},
         {"Lat", 48.1600},
         {"Long", 11.5860}},
        {{"VicinityId", "DE-0203"},
         {"Name", "Bikehaus Sendling"},
         {"Address", "Lindwurmstra\xc3\x9f"
                     "e 88"},
         {"ZipCode", "80337"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0203"},
         {"Lat", 48.1240},
         {"Long", 11.5490}},
        {{"VicinityId", "DE-0204"},
         {"Name", "Motorwelt Bogenhausen"},
         {"Address", "Prinzregentenstra\xc3\x9f"
                     "e 120"},
         {"ZipCode", "81677"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0204"},
         {"Lat", 48.1400},
         {"Long", 11.6100}},
        {{"VicinityId", "DE-0205"},
         {"Name", "Roller Pasing"},
         {"Address", "Landsberger Stra\xc3\x9f"
                     "e 480"},
         {"ZipCode", "81241"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0205"},
         {"Lat", 48.1450},
         {"Long", 11.4600}},
        {{"VicinityId", "DE-0206"},
         {"Name", "Offroad Giesing"},
         {"Address", "Tegernseer Landstra\xc3\x9f"
                     "e 60"},
         {"ZipCode", "81541"},
         {"City", "M\xc3\xbcnchen"},
         {"Telephone", "+49 89 555 0206"},
         {"Lat", 48.1100},
         {"Long", 11.5800}},
        {{"VicinityId", "DE-0207"},
         {"Name", "Motorrad Garching"},
         {"Address", "M\xc3\xbcnchener Stra\xc3\x9f"
                     "e 5"},
         {"ZipCode", "85748"},
         {"City", "Garching"},
         {"Telephone", "+49 89 555 0207"},
         {"Lat", 48.2490},
         {"Long", 11.6510}},
    });
}

// Seconds since 1970, from the clock in the options if there is one, so that expiry can be tried
// without waiting. It takes no lock, as Configurations and Transfer call it with _mutex held.
std::int64_t ServiceStub::Now() const
{
    if (_options.Clock) {
        return _options.Clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Counts for codes issued from now on; a code already issued keeps the expiry stored with it.
void ServiceStub::SetTransferTtl(std::int64_t aSeconds)
{
    std::lock_guard lock(_mutex);
    _options.TransferTtlSeconds = aSeconds;
}

std::string ServiceStub::NowText() const
{
    return TimeText(Now());
}

// Gives UTC in ISO 8601 form, with 0 as "1970-01-01T00:00:00Z". These 20 characters and the
// closing null fit well into the buffer.
std::string ServiceStub::TimeText(std::int64_t aSeconds)
{
    const std::time_t now = static_cast<std::time_t>(aSeconds);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// With "/api" set to 500 and "/api/transfer" to 404, the path "/api/transfer/12" gives 404 and
// "/api/failures" gives 500.
ServiceStub::FailMode ServiceStub::GetFailMode(const std::string& aPath) const
{
    std::lock_guard lock(_mutex);
    // The longest matching prefix wins.
    FailMode mode = FailMode::None;
    std::size_t longest = 0;
    for (const auto& [prefix, failure] : _failPaths) {
        // The comparison includes equality so that an empty prefix, which matches any path
        // starting with a slash, can win over the starting length of 0.
        if (HasPrefix(aPath, prefix) && prefix.size() >= longest) {
            mode = failure;
            longest = prefix.size();
        }
    }
    return mode;
}

// Returns "none", "valid" or "invalid: " with a reason; this text is also what the recorded
// request shows. aUser is set only for a valid token. It takes _mutex itself for short moments, so
// it must be called without it.
std::string ServiceStub::CheckBearer(const httplib::Request& aRequest, std::string& aUser)
{
    const std::string header = aRequest.get_header_value("Authorization");
    if (header.empty()) {
        return "none";
    }
    if (!header.starts_with("Bearer ")) {
        return "invalid: not a bearer";
    }
    Json keySet;
    {
        // The key set is copied under the lock, so that neither the request to the issuer nor the
        // validation holds up other requests.
        std::lock_guard lock(_mutex);
        keySet = _options.KeySet;
    }
    // Without a configured key set, the keys are fetched from the issuer when the first token
    // arrives.
    if (keySet.is_null() && !_options.Issuer.empty()) {
        httplib::Client client(_options.Issuer);
        client.set_connection_timeout(std::chrono::seconds(5));
        client.set_read_timeout(std::chrono::seconds(5));
        const auto reply = client.Get("/id/keys");
        if (reply && reply->status == 200) {
            // Parsing without exceptions gives a value that is no object if the text is broken.
            // Such a value is not kept, so the next token leads to a new fetch.
            keySet = Json::parse(reply->body, nullptr, false);
            if (keySet.is_object()) {
                std::lock_guard lock(_mutex);
                _options.KeySet = keySet;
            }
        }
    }
    if (!keySet.is_object()) {
        return "invalid: no key set";
    }
    IdTokenValidator::Expectation expectation;
    expectation.Issuer = _options.Issuer;
    expectation.Audience = _options.Audience;
    expectation.Now = Now();
    std::string error;
    // "Bearer " has seven characters, so the token starts at index 7.
    const auto claims = IdTokenValidator::Validate(header.substr(7), keySet, expectation, &error);
    if (!claims) {
        return "invalid: " + error;
    }
    aUser = claims->value("sub", std::string());
    return "valid";
}

// The order matters: the request is recorded first, so calls that are made to fail are listed as
// well; then come the failures that replace the answer, then the bearer check, then the answer
// itself. The two failures that spoil the transmission come last, as they need a finished answer.
void ServiceStub::Handle(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const std::string path = CollapseSlashes(aRequest.path);
    RecordedRequest recorded;
    recorded.Method = aRequest.method;
    recorded.Path = path;
    // The query is taken from the raw target, so it is recorded as it was sent, without the
    // question mark.
    const auto query = aRequest.target.find('?');
    if (query != std::string::npos) {
        recorded.Query = aRequest.target.substr(query + 1);
    }
    recorded.Body = aRequest.body;
    // Reading the records or the mails is not recorded, so looking at the list does not change it.
    if (path != "/records" && path != "/mails") {
        // The token is judged on open routes too. There the verdict is only recorded and does not
        // block the request.
        recorded.Bearer = CheckBearer(aRequest, recorded.User);
        std::lock_guard lock(_mutex);
        _requests.push_back(recorded);
    }

    const FailMode mode = GetFailMode(path);
    switch (mode) {
    case FailMode::NotFound:
        NotFound(aResponse);
        return;
    case FailMode::ServerError:
        JsonReply(aResponse, 500, {{"message", "Internal Server Error"}});
        return;
    case FailMode::Unauthorized:
        JsonReply(aResponse, 401, {{"message", "Unauthorized"}});
        return;
    case FailMode::Hang:
        // Waits for the configured limit; the 504 then ends the request should the client still be
        // there.
        _server.Pause(_options.HangLimit);
        aResponse.status = 504;
        return;
    // None, CloseEarly and Slow go on to the normal answer.
    default:
        break;
    }

    // The failure report, the dealer data and the documents of a demo go without a bearer.
    const bool open = path == "/records" || path == "/mails" || path == "/appsettings/index.json" || path == FAILURES ||
                      HasPrefix(path, LOCATOR);
    if (!open && recorded.Bearer != "valid") {
        JsonReply(aResponse, 401, {{"message", "Authorization has been denied for this request."}});
        return;
    }
    // For CloseEarly and Slow the request takes full effect before its reply is spoiled: a saved
    // document is stored although the client gets no proper answer. A request refused for its
    // bearer has returned above, with a plain 401.
    Answer(aRequest, path, recorded.User, aResponse);

    if (mode == FailMode::CloseEarly || mode == FailMode::Slow) {
        auto body =
            std::make_shared<std::string>(aResponse.body.empty() ? std::string(FILLER_LENGTH, 'x') : aResponse.body);
        // A single character cannot be cut in half. The added spaces do not change the meaning of
        // a JSON text.
        if (body->size() < 2) {
            body->append(FILLER_LENGTH, ' ');
        }
        const std::string type = aResponse.get_header_value("Content-Type");
        aResponse.body.clear();
        if (mode == FailMode::CloseEarly) {
            StandInServer::SendHalfThenClose(aResponse, body, type);
        } else {
            _server.SendSlowly(aResponse, body, type, SLOW_CHUNK, SLOW_DELAY);
        }
    }
}

// Picks the route from the collapsed path. It must be called without _mutex, since the branches
// lock it where they need it. The branches are tried in order, so a GET ending in "/SiteSettings"
// is answered before the locator sees it, even under its prefix.
void ServiceStub::Answer(const httplib::Request& aRequest, const std::string& aPath, const std::string& aUser,
                         httplib::Response& aResponse)
{
    const std::string base = BaseUrl();
    if (aPath == "/records") {
        JsonReply(aResponse, 200, GetRequestsJson());
    } else if (aPath == "/mails") {
        JsonReply(aResponse, 200, GetMails());
    } else if (aPath == "/appsettings/index.json") {
        JsonReply(aResponse, 200,
                  {{"lastModDate", "2026-12-01T00:00:00Z"},
                   {"salesforceapiendpoint", _options.Issuer},
                   {"bikeconfigurationsendpoint", ConfigurationsUrl()},
                   {"dealerbikeconfigurationsendpoint", ConfigurationsUrl()},
                   {"transferconfigurationendpoint", base + TRANSFER},
                   {"apifailureserviceendpoint", base + FAILURES},
                   {"apiserviceendpoint", DealerLocatorUrl()}});
    } else if (HasPrefix(aPath, CONFIGURATIONS)) {
        // Passes on what follows the prefix: "" for the bare route and "/12" for
        // "/api/bikeconfigurations/12".
        Configurations(aRequest, aPath.substr(std::string(CONFIGURATIONS).size()), aUser, aResponse);
    } else if (HasPrefix(aPath, TRANSFER)) {
        Transfer(aRequest, aPath.substr(std::string(TRANSFER).size()), aUser, aResponse);
    } else if (aPath == DEALER_MAILS && aRequest.method == "POST") {
        if (!aRequest.has_param("configurationId") || !aRequest.has_param("vicinityId")) {
            JsonReply(aResponse, 400, {{"request", "400"}, {"message", "configurationId and vicinityId are required"}});
        } else {
            Json reply;
            {
                // Only the copy is made under the lock; the reply is then built from it.
                std::lock_guard lock(_mutex);
                reply = _dealerMailReply;
            }
            if (reply.is_string()) {
                aResponse.set_content(reply.get<std::string>(), "application/json");
            } else {
                JsonReply(aResponse, 200, reply.is_null() ? Json{{"request", "200"}} : reply);
            }
        }
    } else if (aPath == FAILURES && aRequest.method == "POST") {
        JsonReply(aResponse, 200, {{"request", 200}, {"message", "stored"}});
    } else if (aPath.ends_with("/SiteSettings") && aRequest.method == "GET") {
        JsonReply(aResponse, 200, {{"214", base + "/terms/nl"}, {"114", base + "/terms/de"}});
    } else if (HasPrefix(aPath, LOCATOR)) {
        Locator(aRequest, aPath.substr(std::string(LOCATOR).size()), aResponse);
    } else {
        NotFound(aResponse);
    }
}

// Serves the documents of one user: the bare route lists and saves, a route with an id reads and
// deletes. The lock is held throughout, so looking up, numbering and storing form one step.
void ServiceStub::Configurations(const httplib::Request& aRequest, const std::string& aRest, const std::string& aUser,
                                 httplib::Response& aResponse)
{
    std::lock_guard lock(_mutex);
    auto& mine = _configurations[aUser];
    if (aRest.empty() || aRest == "/") {
        if (aRequest.method == "GET") {
            Json list = Json::array();
            for (const auto& [id, document] : mine) {
                list.push_back(document);
            }
            JsonReply(aResponse, 200, list);
            return;
        }
        if (aRequest.method != "POST" && aRequest.method != "PUT") {
            JsonReply(aResponse, 405, {{"message", "method not allowed"}});
            return;
        }
        // A body that cannot be parsed gives a value that is no object and not an exception, so it
        // ends in the 400 below.
        Json document = Json::parse(aRequest.body, nullptr, false);
        if (!document.is_object()) {
            JsonReply(aResponse, 400, {{"request", 400}, {"message", "the body is no JSON object"}});
            return;
        }
        std::int64_t id = IdOf(document);
        // The favourite flag: {"id", "isFavourite"} alone.
        if (aRequest.method == "POST" && document.size() == 2 && document.contains("isFavourite")) {
            // The flag is changed inside the stored document. Saving these two fields the usual
            // way would replace the whole configuration with them.
            const auto found = mine.find(id);
            if (found == mine.end()) {
                JsonReply(aResponse, 404, {{"message", "unknown configuration"}});
            } else {
                found->second["isFavourite"] = document["isFavourite"];
                JsonReply(aResponse, 200, {{"request", 200}, {"id", id}});
            }
            return;
        }
        // Comes after the favourite flag and before any storing: with a canned reply set, the
        // client is told its result while the documents stay as they were.
        if (!_saveReply.is_null()) {
            JsonReply(aResponse, 200, _saveReply);
            return;
        }
        // PUT only replaces what exists, whereas POST also stores a new document. Both replace the
        // whole document and merge nothing.
        if (aRequest.method == "PUT" && mine.find(id) == mine.end()) {
            JsonReply(aResponse, 404, {{"request", 404}, {"message", "unknown configuration"}});
            return;
        }
        if (id <= 0) {
            id = _nextId++;
        }
        // Taken once, so that the stored date and the one in the reply are the same.
        const std::string date = NowText();
        document["id"] = id;
        document["lastModDate"] = date;
        mine[id] = document;
        JsonReply(aResponse, 200, {{"request", 200}, {"id", id}, {"lastModDate", date}, {"message", ""}});
        return;
    }
    // The rest starts with a slash and has at least one more character here. A text that is no
    // number leads to the same result as an unknown id.
    const std::optional<std::int64_t> id = ParseId(aRest.substr(1));
    const auto found = id ? mine.find(*id) : mine.end();
    if (aRequest.method == "GET") {
        if (found == mine.end()) {
            // An unknown id is reported with status 200 and only a message, so a client has to
            // look at the body. DELETE answers 404 for the same case.
            JsonReply(aResponse, 200, {{"message", "Configuration not found"}});
        } else {
            JsonReply(aResponse, 200, found->second);
        }
    } else if (aRequest.method == "DELETE") {
        if (found == mine.end()) {
            NotFound(aResponse);
            return;
        }
        if (_deleteStatus == 200) {
            mine.erase(found);
        }
        aResponse.status = _deleteStatus;
        // A 204 reply has no body by the rules of HTTP.
        if (_deleteStatus != 204) {
            aResponse.set_content(Json{{"request", _deleteStatus}}.dump(), "application/json");
        }
    } else {
        JsonReply(aResponse, 405, {{"message", "method not allowed"}});
    }
}

// Hands a configuration to another user in one of two ways. GET with an id issues a code, which
// POST redeems for a copy; PUT sends the configuration to an e-mail address. The lock is held
// throughout, which the helpers called from here rely on.
void ServiceStub::Transfer(const httplib::Request& aRequest, const std::string& aRest, const std::string& aUser,
                           httplib::Response& aResponse)
{
    std::lock_guard lock(_mutex);
    auto& mine = _configurations[aUser];
    if (aRequest.method == "GET" && aRest.size() > 1) {
        const std::optional<std::int64_t> id = ParseId(aRest.substr(1));
        if (!id || mine.find(*id) == mine.end()) {
            JsonReply(aResponse, 404, {{"message", "Configuration not found"}});
            return;
        }
        // Six upper-case letters and digits, none issued twice.
        static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        std::string code;
        do {
            // Starts afresh after a clash: a code that is still in _transferCodes is thrown away
            // and a new one drawn.
            code.clear();
            for (int i = 0; i < 6; ++i) {
                // A linear congruential generator, so the same starting seed gives the same codes.
                // The lowest bits of such a generator repeat after a short cycle, hence the shift
                // by 16 before the remainder.
                _codeSeed = _codeSeed * 1103515245u + 12345u;
                // The array's size includes the closing null, so one is taken off, which leaves 32
                // characters. I, O, 0 and 1 are not among them.
                code += kAlphabet[(_codeSeed >> 16) % (sizeof kAlphabet - 1)];
            }
        } while (_transferCodes.count(code) > 0);
        const std::int64_t expires = Now() + _options.TransferTtlSeconds;
        _transferCodes[code] = {*id, expires};
        JsonReply(aResponse, 200, {{"data", {{"transferCode", code}, {"expirationDate", TimeText(expires)}}}});
        return;
    }
    if (!aRest.empty() && aRest != "/") {
        NotFound(aResponse);
        return;
    }
    // Requests that get this far need a JSON object, so a GET on the bare route without a body
    // ends in 400 and not in 405.
    const Json body = Json::parse(aRequest.body, nullptr, false);
    if (!body.is_object()) {
        JsonReply(aResponse, 400, {{"request", 400}, {"message", "the body is no JSON object"}});
        return;
    }
    if (aRequest.method == "POST") {
        const std::string code = body.value("transferCode", std::string());
        const auto found = _transferCodes.find(code);
        if (found == _transferCodes.end()) {
            JsonReply(aResponse, 200, {{"message", "Invalid transfer code"}});
            return;
        }
        // Single use, and only until it expires.
        const TransferCode issued = found->second;
        // Erased before the expiry is checked, so an expired code says so once and is invalid from
        // then on. The entry was copied first because erasing ends the life of what found points
        // to.
        _transferCodes.erase(found);
        // The last second still counts: a code issued at 1000 with 60 seconds to live works at
        // 1060 and has expired at 1061.
        if (Now() > issued.Expires) {
            JsonReply(aResponse, 200, {{"message", "The transfer code has expired"}});
            return;
        }
        // A copy for the redeeming user.
        Json copy;
        // The code holds only the id, so the original is looked up among the documents of all
        // users. The sender's details are added if an account is known for that user.
        for (auto& [user, configurations] : _configurations) {
            const auto original = configurations.find(issued.Id);
            if (original != configurations.end()) {
                copy = original->second;
                if (Json owner = TransferUser(user); !owner.is_null()) {
                    copy["transferredFrom"] = std::move(owner);
                }
            }
        }
        // The copy gets its own id, so that changing or deleting it does not touch the original.
        const std::int64_t id = _nextId++;
        copy["id"] = id;
        mine[id] = copy;
        JsonReply(aResponse, 200, {{"id", id}});
    } else if (aRequest.method == "PUT") {
        // An absent id becomes 0 and is reported as not found. These failures come with status
        // 200, and the "request" field carries the real outcome.
        const std::int64_t id = body.value("bikeConfigurationId", std::int64_t(0));
        const Json user = body.value("user", Json::object());
        if (mine.find(id) == mine.end()) {
            JsonReply(aResponse, 200, {{"request", 404}, {"message", "Configuration not found"}});
        } else if (user.value("username", std::string()).find('@') == std::string::npos) {
            JsonReply(aResponse, 200, {{"request", 400}, {"message", "A valid e-mail address is required"}});
        } else {
            const std::string address = user.value("username", std::string());
            // An address without an account gets a temporary one holding a
            // copy from the sending dealer.
            const bool temporary = !AccountOfAddress(address);
            if (temporary) {
                // Numbered by the accounts made so far, so the first is "TEMPORARY1".
                const std::string sub = "TEMPORARY" + std::to_string(_temporaryAccounts.size() + 1);
                _temporaryAccounts.push_back({{"user_id", sub},
                                              {"email", address},
                                              {"given_name", user.value("firstName", std::string())},
                                              {"family_name", user.value("lastName", std::string())}});
                Json copy = mine[id];
                copy["dealer"] = DealerOf(aUser);
                const std::int64_t copyId = _nextId++;
                copy["id"] = copyId;
                _configurations[sub][copyId] = copy;
            }
            _mails.push_back({{"to", address},
                              {"firstName", user.value("firstName", std::string())},
                              {"lastName", user.value("lastName", std::string())},
                              {"bikeConfigurationId", id},
                              {"from", aUser},
                              {"isTemporary", temporary}});
            JsonReply(aResponse, 200, {{"request", 200}, {"isTemporary", temporary}, {"message", ""}});
        }
    } else {
        JsonReply(aResponse, 405, {{"message", "method not allowed"}});
    }
}

// Describes the sender for a transferred copy, or returns null for a user without an account. The
// caller holds _mutex.
Json ServiceStub::TransferUser(const std::string& aUser) const
{
    std::int64_t number = 1000;
    for (const Json* list : {&_options.Accounts, &_temporaryAccounts}) {
        for (const Json& account : *list) {
            // The number comes from the position and starts at 1001. Temporary accounts count on
            // after the configured ones: with two of those, the first temporary account is 1003.
            ++number;
            if (account.is_object() && account.value("user_id", std::string()) == aUser) {
                return {{"id", number},
                        {"prefix", ""},
                        {"firstName", account.value("given_name", std::string())},
                        {"lastName", account.value("family_name", std::string())},
                        {"username", account.value("email", std::string())}};
            }
        }
    }
    return nullptr;
}

// Describes the dealer behind an account. The name is the person's unless the account's vicinity
// id belongs to a demo dealer: "AB-5071" gives "Motorrad Isartor". Temporary accounts are not
// searched.
Json ServiceStub::DealerOf(const std::string& aUser) const
{
    std::int64_t number = 1000;
    for (const Json& account : _options.Accounts) {
        // Counted before the account is checked, as in TransferUser, so a configured account gets
        // the same number from both.
        ++number;
        if (!account.is_object() || account.value("user_id", std::string()) != aUser) {
            continue;
        }
        const Json attributes = account.value("custom_attributes", Json::object());
        const std::string vicinity = attributes.value("vicinityId", std::string());
        std::string name =
            account.value("given_name", std::string()) + " " + account.value("family_name", std::string());
        for (const Json& dealer : DemoDealers()) {
            if (dealer["VicinityId"] == vicinity) {
                name = dealer["Name"].get<std::string>();
            }
        }
        return {{"id", number},
                {"name", name},
                {"number", number},
                {"vicinityId", vicinity},
                {"inStore", attributes.value("dealerInStore", std::string()) == "true"}};
    }
    // An unknown user gives the same fields with empty values, so the copy's "dealer" has the same
    // shape either way.
    return {{"id", 0}, {"name", ""}, {"number", 0}, {"vicinityId", ""}, {"inStore", false}};
}

// Compares the address exactly, including case. The caller holds _mutex, as the temporary accounts
// are read here.
std::optional<std::string> ServiceStub::AccountOfAddress(const std::string& aAddress) const
{
    for (const Json* list : {&_options.Accounts, &_temporaryAccounts}) {
        for (const Json& account : *list) {
            if (account.is_object() && account.value("email", std::string()) == aAddress) {
                return account.value("user_id", std::string());
            }
        }
    }
    return std::nullopt;
}

Json ServiceStub::GetMails() const
{
    std::lock_guard lock(_mutex);
    return _mails;
}

// Uses only the request and fixed data, so no lock is needed. The publication id is not checked:
// any value leads to the same dealers, and only "lastupdate" repeats it.
void ServiceStub::Locator(const httplib::Request& aRequest, const std::string& aRest, httplib::Response& aResponse)
{
    const auto slash = aRest.find('/');
    if (slash == std::string::npos || slash == 0) {
        NotFound(aResponse);
        return;
    }
    // Splits at the first slash alone: "214/dealer/DE/0003" gives "214" and "dealer/DE/0003".
    const std::string publication = aRest.substr(0, slash);
    const std::string what = aRest.substr(slash + 1);
    if (what == "dealers" && aRequest.method == "POST") {
        const Json body = Json::parse(aRequest.body, nullptr, false);
        if (!body.is_object() || !body.contains("Lat") || !body["Lat"].is_number() || !body.contains("Long") ||
            !body["Long"].is_number()) {
            JsonReply(aResponse, 400, {{"message", "Lat and Long are required numbers"}});
            return;
        }
        const double lat = body["Lat"].get<double>();
        const double lon = body["Long"].get<double>();
        Json results = Json::array();
        // Works on a copy of the dealer, to which the distance from the position asked for is
        // added.
        for (Json dealer : DemoDealers()) {
            dealer["Distance"] = DistanceKm(lat, lon, dealer["Lat"].get<double>(), dealer["Long"].get<double>());
            results.push_back(std::move(dealer));
        }
        std::sort(results.begin(), results.end(),
                  [](const Json& aA, const Json& aB) { return aA["Distance"] < aB["Distance"]; });
        // The default of 10 equals the length of the demo list, so without a count nothing is cut
        // off. The cut comes after the sorting and thus keeps the nearest dealers.
        const std::size_t count = body.value("Count", 10);
        if (results.size() > count) {
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(count), results.end());
        }
        // The total is taken after the cut, so a count of 3 gives three results and a total of 3.
        JsonReply(aResponse, 200, {{"Results", results}, {"Total", results.size()}});
    } else if (what == "lastupdate" && aRequest.method == "GET") {
        JsonReply(aResponse, 200, {{"PublicationId", publication}, {"LastUpdate", "2026-12-20T08:00:00Z"}});
    } else if (what == "countries" && aRequest.method == "GET") {
        JsonReply(aResponse, 200,
                  Json::array({{{"Code", "NL"}, {"PublicationId", 214}}, {{"Code", "DE"}, {"PublicationId", 114}}}));
    } else if ((what == "news" || what == "events") && aRequest.method == "POST") {
        JsonReply(aResponse, 200,
                  {{"Items", Json::array({{{"Title", what == "news" ? "New season range" : "Open house"},
                                           {"Date", "2026-12-01"}}})}});
    } else if (what.starts_with("dealer/") && aRequest.method == "GET") {
        // "dealer/" has seven characters. All that follows is the id, slashes included, which
        // "DE/0003" needs in order to be found.
        const std::string vicinity = what.substr(7);
        for (const Json& dealer : DemoDealers()) {
            if (dealer["VicinityId"] == vicinity) {
                JsonReply(aResponse, 200, dealer);
                return;
            }
        }
        NotFound(aResponse);
    } else {
        NotFound(aResponse);
    }
}
