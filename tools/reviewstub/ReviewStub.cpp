/*
 * Turns each HTTP request into a recorded entry and then an answer from memory. Handle sends
 * "/files/" requests to ServeFile; the others are parsed, recorded, held if asked, checked for a
 * signed-in user, failed if asked, and at last given to Route, which reads or changes the
 * sessions. Test code steers this from its own thread through the setters, so the state both sides
 * change is guarded by _mutex, which the server shares for its waits. The mutex is not recursive:
 * FindUser and StoreFiles take no lock because callers may already hold it. Start must succeed
 * before the fixture sessions carry screenshot addresses.
 */
#include "tools/reviewstub/ReviewStub.h"

#include "tools/reviewstub/ReviewStubFixtures.h"

#include "platform/os/Files.h"
#include "platform/text/Base64.h"
#include "platform/text/Hex.h"

#include <algorithm>
#include <httplib.h>
#include <openssl/rand.h>
#include <turbojpeg.h>

#include <fstream>

namespace {

using Json = nlohmann::json;

const char* const API_PREFIX = "/api/";
const char* const FILES_PREFIX = "/files/";
const std::string JSON_TYPE = "application/json";

// The envelope's status is separate from the HTTP status given to Answer: a wrong password travels
// as HTTP 200 with an envelope of "401", so a client has to look at both.
Json Envelope(const std::string& aStatus, Json aResult)
{
    return {{"status", aStatus}, {"result", std::move(aResult)}};
}

void Answer(httplib::Response& aResponse, int aHttpStatus, const Json& aBody)
{
    aResponse.status = aHttpStatus;
    aResponse.set_content(aBody.dump(), JSON_TYPE.c_str());
}

// "tok-" followed by the hex digits of 16 random bytes; empty when the random generator fails.
std::string NewToken()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    return "tok-" + Text::HexEncode(bytes, sizeof bytes);
}

// Takes the body by value, so the caller's copy keeps the real password and token that Route needs
// afterwards. Looks at top-level keys only; a body that is no object comes back unchanged.
Json Masked(Json aBody)
{
    if (aBody.is_object()) {
        for (const char* key : {"password", "accessToken", "access_token"}) {
            if (aBody.contains(key))
                aBody[key] = ReviewStub::MASK;
        }
    }
    return aBody;
}

} // namespace

const char* const ReviewStub::MASK = "***";

// The sessions are built from _users, which works because _users is declared before _sessions and
// members are initialised in declaration order.
ReviewStub::ReviewStub() : _users(ReviewStubFixtures::Users()), _sessions(ReviewStubFixtures::Sessions(_users))
{}

// The server has to stop while all members still exist: the maps declared after _server are
// destroyed before it, and Handle uses them.
ReviewStub::~ReviewStub()
{
    Stop();
}

// The screenshots come after the server's start because their addresses contain the port, which is
// not known earlier when aPort is 0.
bool ReviewStub::Start(int aPort)
{
    const bool started = _server.Start(
        aPort, [this](const httplib::Request& aRequest, httplib::Response& aResponse) { Handle(aRequest, aResponse); });
    if (started)
        AttachFixtureScreenshots();
    return started;
}

void ReviewStub::AttachFixtureScreenshots()
{
    std::lock_guard lock(_mutex);
    // The address stops at the folder; the file name is stored beside it, and the two together
    // give the address that ServeFile answers.
    const std::string filePath = BaseUrl() + "files/";
    for (Json& session : _sessions) {
        // A session without "sessionItems" gets a null entry here, and a null JSON value has
        // nothing to loop over.
        for (Json& item : session["sessionItems"]) {
            if (!item.contains("status") || !item["status"].is_array())
                continue;
            for (Json& verdict : item["status"]) {
                const std::string status = verdict.value("status", "");
                // Approvals go without a picture.
                if (status.find("rejected") == std::string::npos && status.find("w changes") == std::string::npos)
                    continue;
                const std::string name = verdict.value("_id", "") + ".jpg";
                // A file already put under this name stays, so a test can supply its own picture
                // with PutFile before Start.
                if (_files.find(name) == _files.end())
                    _files[name] = MakeJpeg(480, 270);
                verdict["data"] = {
                    {"files", Json::array({{{"fileName", name}, {"fileType", "screenshot"}, {"filePath", filePath}}})}};
            }
        }
    }
}

// ServeFile looks at redirects before files, so a redirect wins over a file of the same name.
void ReviewStub::PutRedirect(const std::string& aName, std::string aLocation)
{
    std::lock_guard lock(_mutex);
    _redirects[aName] = std::move(aLocation);
}

void ReviewStub::PutFile(const std::string& aName, std::string aBytes)
{
    std::lock_guard lock(_mutex);
    _files[aName] = std::move(aBytes);
}

// Draws a colour gradient and compresses it in memory; empty when the compressor cannot be created
// or fails.
std::string ReviewStub::MakeJpeg(int aWidth, int aHeight)
{
    // The cast comes first so that the product is computed in std::size_t rather than int. Three
    // bytes per pixel, rows without padding.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(aWidth) * aHeight * 3);
    for (int y = 0; y < aHeight; ++y) {
        for (int x = 0; x < aWidth; ++x) {
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * aWidth + x) * 3];
            // Red grows from left to right and stays within a byte: at width 480, x = 0 gives 40
            // and x = 479 gives 40 + 159 = 199. Green does the same downwards, from 60 to 179 at
            // height 270.
            p[0] = static_cast<unsigned char>(40 + 160 * x / std::max(1, aWidth));
            p[1] = static_cast<unsigned char>(60 + 120 * y / std::max(1, aHeight));
            p[2] = 150;
        }
    }
    tjhandle handle = tjInitCompress();
    if (!handle)
        return {};
    // A null buffer makes the library allocate one of the right size, which is why it is released
    // with tjFree and not delete. The bytes are copied out before that.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    std::string bytes;
    if (tjCompress2(handle, pixels.data(), aWidth, 0, aHeight, TJPF_RGB, &jpeg, &size, TJSAMP_420, 80, 0) == 0)
        bytes.assign(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

// Fills the result in stages: name and type at once, Bytes after the Base64 decoding, Width and
// Height after the full image has been decompressed. Each failure returns what is known so far, so
// Bytes above 0 with Width 0 means data that is no readable JPEG. Touches no members and needs no
// lock.
ReviewStub::PostedFile ReviewStub::DecodeFile(const std::string& aName, const std::string& aType,
                                              const std::string& aBase64, std::string* aBytes)
{
    PostedFile file;
    file.Name = aName;
    file.Type = aType;
    std::optional<std::string> bytes = aBase64.empty() ? std::nullopt : Text::Base64Decode(aBase64);
    if (!bytes)
        return file;
    file.Bytes = bytes->size();
    // Handed over before the image is checked, so a caller that wants a picture must also look at
    // Width, as StoreFiles does.
    if (aBytes)
        *aBytes = *bytes;
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return file;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    auto* data = reinterpret_cast<unsigned char*>(bytes->data());
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(bytes->size()), &width, &height, &subsampling,
                            &colourspace) == 0 &&
        width > 0 && height > 0) {
        // The pixels are thrown away; decompressing them is just the test that the image is
        // complete.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
        // The whole image, not only its header: a cut-off file is no picture.
        if (tjDecompress2(handle, data, static_cast<unsigned long>(bytes->size()), pixels.data(), width, 0, height,
                          TJPF_RGB, 0) == 0) {
            file.Width = width;
            file.Height = height;
        }
    }
    tjDestroy(handle);
    return file;
}

void ReviewStub::Stop()
{
    _server.Stop();
}

std::string ReviewStub::BaseUrl() const
{
    return _server.BaseUrl();
}

// Takes no lock: _users does not change after construction, so the returned pointer stays valid
// for the stub's lifetime. UserOfBearer calls this with _mutex held, and locking here would
// deadlock.
const ReviewStub::User* ReviewStub::FindUser(const std::string& aIdOrEmail) const
{
    for (const User& user : _users) {
        if (user.Id == aIdOrEmail || user.Email == aIdOrEmail)
            return &user;
    }
    return nullptr;
}

// Issuing an existing token again moves it to the new user; one user can hold several tokens.
bool ReviewStub::IssueToken(const std::string& aUser, const std::string& aToken)
{
    const User* user = FindUser(aUser);
    if (!user || aToken.empty())
        return false;
    std::lock_guard lock(_mutex);
    _tokens[aToken] = user->Id;
    return true;
}

// Brings set paths and requested paths to one form so that they can be compared:
// "/api/session/finish/7/" becomes "session/finish/7". File paths keep their folder:
// "/files/a.jpg" becomes "files/a.jpg".
std::string ReviewStub::NormalisePath(const std::string& aPath)
{
    std::string path = aPath;
    // Leading slashes go first, or the "api/" test at position 0 would miss "/api/login".
    while (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    if (path.rfind("api/", 0) == 0)
        path.erase(0, 4);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

// None removes the entry instead of storing it, so it clears exactly this path: it does not exempt
// a path from a failure set on one above it.
void ReviewStub::FailPath(const std::string& aPath, FailMode aMode)
{
    std::lock_guard lock(_mutex);
    if (aMode == FailMode::None)
        _failPaths.erase(NormalisePath(aPath));
    else
        _failPaths[NormalisePath(aPath)] = aMode;
}

void ReviewStub::HoldPath(const std::string& aPath)
{
    std::lock_guard lock(_mutex);
    // emplace leaves an existing entry alone, so holding a path twice keeps its count of waiting
    // requests.
    _held.emplace(NormalisePath(aPath), 0);
}

// The entry must be gone before the wake, because woken requests look through _held again. The
// lock is dropped first, as they need it to do so.
void ReviewStub::ReleasePath(const std::string& aPath)
{
    {
        std::lock_guard lock(_mutex);
        _held.erase(NormalisePath(aPath));
    }
    _server.Wake();
}

// Looks up the path exactly as it was held, without covering: with "session" held, a waiting
// "session/finish/7" counts under "session", and asking for "session/finish/7" gives 0. The count
// disappears when the path is released.
int ReviewStub::GetHeldCount(const std::string& aPath) const
{
    std::lock_guard lock(_mutex);
    const auto found = _held.find(NormalisePath(aPath));
    return found == _held.end() ? 0 : found->second;
}

// Read when a request begins to hang; those already hanging keep the limit they started with.
void ReviewStub::SetHangLimit(std::chrono::milliseconds aLimit)
{
    std::lock_guard lock(_mutex);
    _hangLimit = aLimit;
}

// Opening with trunc both empties the file and proves it can be written. On failure the previous
// record file stays in use.
bool ReviewStub::SetRecordFile(const std::filesystem::path& aFile)
{
    // A run records from its start.
    std::ofstream out(aFile, std::ios::trunc);
    if (!out)
        return false;
    std::lock_guard lock(_mutex);
    _recordFile = aFile;
    return true;
}

// Returns a copy made under the lock, as requests may still be arriving on the server's side.
std::vector<ReviewStub::RecordedRequest> ReviewStub::GetRequests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void ReviewStub::ResetRequests()
{
    std::lock_guard lock(_mutex);
    _requests.clear();
}

bool ReviewStub::AddBulkSessions(int aSessions, int aLastItems)
{
    std::lock_guard lock(_mutex);
    const int held = static_cast<int>(_sessions.size());
    if (aSessions <= held || aLastItems < 0)
        return false;
    // With 3 sessions held and aSessions 10, this asks for 7 more, starting at number 4.
    for (Json& session : ReviewStubFixtures::BulkSessions(_users, held + 1, aSessions - held, aLastItems))
        _sessions.push_back(std::move(session));
    return true;
}

Json ReviewStub::GetSessions() const
{
    std::lock_guard lock(_mutex);
    return _sessions;
}

// Unknown text gives nullopt, which keeps it apart from "none", a valid request to clear a
// failure. The match is exact, including case.
std::optional<ReviewStub::FailMode> ReviewStub::ParseFailMode(const std::string& aText)
{
    if (aText == "401")
        return FailMode::Unauthorized;
    if (aText == "500")
        return FailMode::ServerError;
    if (aText == "hang")
        return FailMode::Hang;
    if (aText == "badjson")
        return FailMode::BadJson;
    if (aText == "envelope")
        return FailMode::Envelope;
    if (aText == "none")
        return FailMode::None;
    return std::nullopt;
}

// A path set for failing or holding also covers every path below it.
static bool Covers(const std::string& aSet, const std::string& aPath)
{
    // The added slash keeps the match to whole path segments: "session" covers "session/finish/7"
    // but neither "sessions" nor "sessionitem/edit".
    return aPath == aSet || aPath.rfind(aSet + "/", 0) == 0;
}

// The map is sorted, so a path comes before those below it and the first match is the shortest
// one: with "session" set to ServerError and "session/finish" to Unauthorized, "session/finish/7"
// gets ServerError.
ReviewStub::FailMode ReviewStub::GetFailMode(const std::string& aPath) const
{
    std::lock_guard lock(_mutex);
    for (const auto& [path, mode] : _failPaths) {
        if (Covers(path, aPath))
            return mode;
    }
    return FailMode::None;
}

bool ReviewStub::WaitWhileHeld(const std::string& aPath)
{
    std::unique_lock lock(_mutex);
    // Searches afresh each time, because ReleasePath erases the entry and an iterator kept across
    // the wait would be invalid.
    const auto holding = [this, &aPath] {
        return std::find_if(_held.begin(), _held.end(), [&](const auto& aHeld) { return Covers(aHeld.first, aPath); });
    };
    const auto held = holding();
    if (held == _held.end())
        return true;
    // Counted once, under the first covering path. If two held paths cover the request, it goes on
    // waiting until both are released.
    ++held->second;
    return _server.WaitUntil(lock, [&] { return holding() == _held.end(); });
}

// One lock spans the file and the list, so the lines come in the same order as the entries of
// _requests.
void ReviewStub::Record(RecordedRequest aRecord)
{
    std::lock_guard lock(_mutex);
    if (!_recordFile.empty()) {
        Json line = {{"method", aRecord.Method},
                     {"path", aRecord.Path},
                     {"body", aRecord.Body},
                     {"bearer", aRecord.Bearer},
                     {"user", aRecord.User.empty() ? Json(nullptr) : Json(aRecord.User)}};
        // The pictures themselves stay out: their name, size and image size say enough.
        for (const PostedFile& file : aRecord.Files)
            line["files"].push_back(
                {{"name", file.Name}, {"bytes", file.Bytes}, {"width", file.Width}, {"height", file.Height}});
        // Shortens the written line only; the entry kept in _requests still has the Base64 text in
        // its body.
        if (line["body"].is_object() && line["body"].contains("data") && line["body"]["data"].is_object() &&
            line["body"]["data"].contains("files") && line["body"]["data"]["files"].is_array()) {
            for (Json& file : line["body"]["data"]["files"])
                if (file.is_object() && file.contains("data") && file["data"].is_string())
                    file["data"] =
                        std::to_string(file["data"].get_ref<const std::string&>().size()) + " Base64 characters";
        }
        // Opened and closed for each record, so the line has been handed to the file by the time
        // Record returns.
        std::ofstream out(_recordFile, std::ios::app);
        out << line.dump() << "\n";
    }
    _requests.push_back(std::move(aRecord));
}

// Tells apart three cases: no bearer (null, aHasBearer false), an unknown token (null, aHasBearer
// true) and a known one. RecordedRequest keeps that difference.
const ReviewStub::User* ReviewStub::UserOfBearer(const httplib::Request& aRequest, bool& aHasBearer) const
{
    const std::string header = aRequest.get_header_value("Authorization");
    // "Bearer " has 7 characters, so a header with nothing after it does not count as a bearer.
    aHasBearer = header.rfind("Bearer ", 0) == 0 && header.size() > 7;
    if (!aHasBearer)
        return nullptr;
    std::lock_guard lock(_mutex);
    const auto found = _tokens.find(header.substr(7));
    return found == _tokens.end() ? nullptr : FindUser(found->second);
}

// Recorded before the wait, so a test can see a held request arrive. Fail modes and sign-in play
// no part here, but holding does: HoldPath("files") holds all of these requests.
void ReviewStub::ServeFile(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    Record({aRequest.method, aRequest.target, Json(nullptr), std::string(), false, {}});
    if (!WaitWhileHeld(NormalisePath(aRequest.path)))
        return;
    const std::string name = aRequest.path.substr(std::string(FILES_PREFIX).size());
    std::string bytes;
    bool found = false;
    {
        // The bytes are copied under the lock, so a PutFile that comes later cannot change them
        // while the answer is filled in.
        std::lock_guard lock(_mutex);
        if (const auto moved = _redirects.find(name); moved != _redirects.end()) {
            aResponse.set_redirect(moved->second);
            return;
        }
        if (const auto file = _files.find(name); file != _files.end()) {
            bytes = file->second;
            found = true;
        }
    }
    if (aRequest.method != "GET" || !found) {
        aResponse.status = 404;
        aResponse.set_content("No such file", "text/plain");
        return;
    }
    aResponse.status = 200;
    aResponse.set_content(bytes, "image/jpeg");
}

// An entry whose "data" is not text is stored unchanged. One with text is decoded and added to
// aPosted whatever it holds, but it is stored only when it passes the checks below; otherwise it
// is left out of the verdict.
Json ReviewStub::StoreFiles(const Json& aData, std::vector<PostedFile>& aPosted)
{
    Json stored = aData.is_object() ? aData : Json::object();
    if (!stored.contains("files") || !stored["files"].is_array())
        return stored;
    Json files = Json::array();
    for (const Json& file : stored["files"]) {
        if (!file.is_object())
            continue;
        const std::string name = file.value("fileName", "");
        const Json data = file.value("data", Json());
        if (!data.is_string()) {
            files.push_back(file);
            continue;
        }
        std::string bytes;
        PostedFile posted = DecodeFile(name, file.value("fileType", ""), data.get<std::string>(), &bytes);
        aPosted.push_back(posted);
        // Only a real picture under a plain name is kept, and then shown as the verdict's screenshot.
        if (posted.Width <= 0 || name.empty() || name.find('/') != std::string::npos ||
            name.find("..") != std::string::npos)
            continue;
        _files[name] = std::move(bytes);
        // The new entry leaves out the Base64 text, so the session list carries an address instead
        // of the picture. The type becomes "screenshot" whatever was posted.
        files.push_back({{"fileName", name}, {"fileType", "screenshot"}, {"filePath", BaseUrl() + "files/"}});
    }
    stored["files"] = std::move(files);
    return stored;
}

// The order matters: recording comes before holding and every refusal, so refused requests are
// recorded too. The user is looked up before the wait, the fail mode after it, so a failure set
// while a request is held still applies to it.
void ReviewStub::Handle(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    if (aRequest.path.rfind(FILES_PREFIX, 0) == 0) {
        ServeFile(aRequest, aResponse);
        return;
    }
    if (aRequest.path.rfind(API_PREFIX, 0) != 0) {
        Answer(aResponse, 404, Envelope("404", {{"message", "No such address"}}));
        return;
    }
    const std::string path = NormalisePath(aRequest.path);
    // Parsing without exceptions: malformed text gives a discarded value, for which is_object() is
    // false, so no branch that reads fields takes it.
    const Json body = aRequest.body.empty() ? Json(nullptr) : Json::parse(aRequest.body, nullptr, false);
    bool hasBearer = false;
    const User* user = UserOfBearer(aRequest, hasBearer);
    RecordedRequest record{
        aRequest.method, aRequest.target, Masked(body), user ? user->Id : std::string(), hasBearer, {}};
    // Decoded here for the record alone, without storing anything. StoreFiles decodes again once
    // the post is really accepted.
    if (path == "sessionitemstatus/create" && body.is_object() && body.contains("data") && body["data"].is_object() &&
        body["data"].contains("files") && body["data"]["files"].is_array()) {
        for (const Json& file : body["data"]["files"])
            if (file.is_object() && file.contains("data") && file["data"].is_string())
                record.Files.push_back(DecodeFile(file.value("fileName", ""), file.value("fileType", ""),
                                                  file["data"].get<std::string>()));
    }
    Record(std::move(record));

    if (!WaitWhileHeld(path))
        return;
    // Only the sign-in goes without a bearer, whatever failure is asked for.
    if (path != "login" && !user) {
        Answer(aResponse, 401, Envelope("401", {{"message", "Not signed in"}}));
        return;
    }
    // Reached by the sign-in as well, so "login" can be made to fail like any other path.
    switch (GetFailMode(path)) {
    case FailMode::Unauthorized:
        Answer(aResponse, 401, Envelope("401", {{"message", "Unauthorized"}}));
        return;
    case FailMode::ServerError:
        Answer(aResponse, 500, Envelope("500", {{"message", "Internal server error"}}));
        return;
    case FailMode::Hang: {
        std::chrono::milliseconds limit;
        {
            // The limit is copied out so that _mutex is free during the pause and other requests
            // can still be answered.
            std::lock_guard lock(_mutex);
            limit = _hangLimit;
        }
        _server.Pause(limit);
        Answer(aResponse, 503, Envelope("503", {{"message", "Gave up hanging"}}));
        return;
    }
    case FailMode::BadJson:
        aResponse.status = 200;
        aResponse.set_content("<html>not json", "text/html");
        return;
    case FailMode::Envelope:
        Answer(aResponse, 200, Envelope("500", {{"message", "The review service failed"}}));
        return;
    case FailMode::None:
        break;
    }
    Route(aRequest.method, path, body, user, aResponse);
}

// Sign-in is handled before the lock below because it locks _mutex itself for short stretches. The
// other branches run wholly under one lock, so each sees and changes the sessions as a unit.
void ReviewStub::Route(const std::string& aMethod, const std::string& aPath, const Json& aBody, const User* aUser,
                       httplib::Response& aResponse)
{
    if (aPath == "login" && aMethod == "POST") {
        if (!aBody.is_object()) {
            Answer(aResponse, 400, Envelope("400", {{"message", "The body is no JSON object"}}));
            return;
        }
        // An "accessToken" key decides the branch, even if an e-mail and password come with it. An
        // unknown token still gets HTTP 200 and an envelope of "200"; the answer lies in
        // "isAccessTokenValid".
        if (aBody.contains("accessToken")) {
            const std::string token = aBody.value("accessToken", "");
            bool valid = false;
            {
                std::lock_guard lock(_mutex);
                valid = _tokens.count(token) > 0;
            }
            Answer(aResponse, 200,
                   Envelope("200", {{"message", valid ? "" : "The access token is not valid"},
                                    {"isAccessTokenValid", valid}}));
            return;
        }
        const User* user = FindUser(aBody.value("email", ""));
        if (!user || user->Password != aBody.value("password", "")) {
            Answer(aResponse, 200, Envelope("401", {{"message", "Wrong e-mail or password"}}));
            return;
        }
        const std::string token = NewToken();
        {
            std::lock_guard lock(_mutex);
            // Adds to the tokens already given out; earlier sign-ins of the same user stay valid.
            _tokens[token] = user->Id;
        }
        Json json = {{"_id", user->Id}, {"fullName", user->FullName}, {"email", user->Email},
                     {"password", ""},  {"role", user->Roles},        {"access_token", token}};
        Answer(aResponse, 200, Envelope("200", {{"message", ""}, {"user", json}}));
        return;
    }
    // The branches below may dereference aUser, so null must not get past this point.
    if (!aUser)
        return;
    // Held to the end: StoreFiles relies on it, and _sessions is copied into the answer under it.
    std::lock_guard lock(_mutex);
    if (aPath == "sessions" && aMethod == "GET") {
        Answer(aResponse, 200, Envelope("200", {{"message", ""}, {"sessions", _sessions}}));
        return;
    }
    if (aPath.rfind("session/finish/", 0) == 0 && aMethod == "GET") {
        // The rest of the path is the id: "session/finish/7" gives "7". Finishing a closed session
        // again succeeds in the same way.
        const std::string id = aPath.substr(std::string("session/finish/").size());
        for (Json& session : _sessions) {
            if (session.value("_id", "") == id) {
                session["status"] = "closed";
                Answer(aResponse, 200, Envelope("200", {{"message", "Session finished"}}));
                return;
            }
        }
        // An unknown id is HTTP 200 with an envelope of "404"; an unknown address, at the end of
        // this method, is HTTP 404 as well.
        Answer(aResponse, 200, Envelope("404", {{"message", "No session " + id}}));
        return;
    }
    if (aPath == "sessionitemstatus/create" && aMethod == "POST" && aBody.is_object()) {
        const std::string itemId = aBody.value("siid", "");
        std::vector<PostedFile> posted;
        for (Json& session : _sessions) {
            for (Json& item : session["sessionItems"]) {
                if (item.value("_id", "") != itemId)
                    continue;
                // The id skips the 4 characters of "tok-" and takes the 12 hex digits after them.
                Json verdict = {{"_id", "v-" + NewToken().substr(4, 12)},
                                {"siid", itemId},
                                {"comment", aBody.value("comment", "")},
                                {"creator", {{"_id", aUser->Id}, {"fullName", aUser->FullName}}},
                                {"data", StoreFiles(aBody.value("data", Json::object()), posted)},
                                {"status", aBody.value("status", "")},
                                {"closed", false}};
                // Appended, so earlier verdicts stay; an item without a "status" gets an array
                // here, since push_back turns null into one.
                item["status"].push_back(verdict);
                Answer(aResponse, 200, Envelope("200", {{"message", "Status created"}}));
                return;
            }
        }
        Answer(aResponse, 200, Envelope("404", {{"message", "No item " + itemId}}));
        return;
    }
    if (aPath == "sessionitem/edit" && aMethod == "POST" && aBody.is_object()) {
        const std::string itemId = aBody.value("_id", "");
        for (Json& session : _sessions) {
            for (Json& item : session["sessionItems"]) {
                if (item.value("_id", "") != itemId)
                    continue;
                // The one field that can be edited. A missing or non-numeric value leaves the item
                // as it was, and the answer is the same.
                if (aBody.contains("reviewTime") && aBody["reviewTime"].is_number())
                    item["reviewTime"] = aBody["reviewTime"];
                Answer(aResponse, 200, Envelope("200", {{"message", "Item updated"}}));
                return;
            }
        }
        Answer(aResponse, 200, Envelope("404", {{"message", "No item " + itemId}}));
        return;
    }
    // Also reached by a known path with the wrong method, or by a verdict or item post whose body
    // is no JSON object.
    Answer(aResponse, 404, Envelope("404", {{"message", "No such address"}}));
}
