/*
 * Serves the files under a root folder over HTTP and can be told to fail, stall or trickle its
 * answers, for one path or for all. Each request goes through Handle, which records it, answers it
 * and then logs it with its status. Answer picks the failure mode first and looks for a file only
 * if the mode still needs one. Settings and the list of requests are shared between the caller and
 * the server's handler under one mutex, which is held briefly and never while a response waits.
 * Paths are normalised both when stored and when looked up, so the two sides match.
 */
#include "tools/contentstub/ContentStub.h"
#include "platform/text/Ascii.h"

#include "platform/os/Files.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// Stands in for a body when a failure mode needs one and the file is missing.
const std::size_t FILLER_LENGTH = 4096;

} // namespace

// Record stores the names in lower case, so lowering aName makes the lookup ignore case. A missing
// header and an empty one both give an empty string.
std::string ContentStub::RecordedRequest::GetHeader(const std::string& aName) const
{
    auto found = Headers.find(Text::ToLowerAscii(aName));
    return found == Headers.end() ? std::string() : found->second;
}

ContentStub::ContentStub(std::filesystem::path aRoot) : _root(std::move(aRoot))
{}

// The handler given to the server captures this, so the server is stopped before the members it
// uses are destroyed.
ContentStub::~ContentStub()
{
    Stop();
}

bool ContentStub::Start(int aPort)
{
    return _server.Start(
        aPort, [this](const httplib::Request& aRequest, httplib::Response& aResponse) { Handle(aRequest, aResponse); });
}

void ContentStub::Stop()
{
    _server.Stop();
}

bool ContentStub::IsRunning() const
{
    return _server.IsRunning();
}

std::string ContentStub::BaseUrl() const
{
    return _server.BaseUrl();
}

// None removes the path's own entry instead of storing it, so the path falls back to whatever
// FailAll has set.
void ContentStub::FailPath(const std::string& aPath, FailMode aMode)
{
    std::lock_guard lock(_mutex);
    if (aMode == FailMode::None)
        _failPaths.erase(NormalisePath(aPath));
    else
        _failPaths[NormalisePath(aPath)] = aMode;
}

void ContentStub::FailAll(FailMode aMode)
{
    std::lock_guard lock(_mutex);
    _failAll = aMode;
}

// Resets the modes only; the hang limit, the slow pace, the extra headers and the recorded
// requests stay as they are.
void ContentStub::ClearFailures()
{
    std::lock_guard lock(_mutex);
    _failAll = FailMode::None;
    _failPaths.clear();
}

void ContentStub::SetHangLimit(std::chrono::milliseconds aLimit)
{
    std::lock_guard lock(_mutex);
    _hangLimit = aLimit;
}

void ContentStub::SetSlowPace(std::size_t aChunkBytes, std::chrono::milliseconds aDelay)
{
    std::lock_guard lock(_mutex);
    // A chunk size of 0 is raised to 1, so each chunk carries at least one byte.
    _slowChunk = std::max<std::size_t>(1, aChunkBytes);
    _slowDelay = aDelay;
}

// Adds to the list without replacing: two calls with the same name keep both pairs, in call order.
void ContentStub::SetResponseHeader(const std::string& aName, const std::string& aValue)
{
    std::lock_guard lock(_mutex);
    _extraHeaders.emplace_back(aName, aValue);
}

int ContentStub::GetRequestCount() const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(_requests.size());
}

int ContentStub::GetRequestCount(const std::string& aPath) const
{
    const std::string path = NormalisePath(aPath);
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_requests.begin(), _requests.end(), [&](const RecordedRequest& r) { return r.Path == path; }));
}

// Returns a copy, which stays steady while further requests are being recorded.
std::vector<ContentStub::RecordedRequest> ContentStub::GetRequests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void ContentStub::ResetRequests()
{
    std::lock_guard lock(_mutex);
    _requests.clear();
}

// Case does not matter, so "HANG" works. An unknown word gives no value, which differs from
// "none", a real mode.
std::optional<ContentStub::FailMode> ContentStub::ParseFailMode(const std::string& aText)
{
    static const std::map<std::string, FailMode> modes = {
        {"none", FailMode::None}, {"404", FailMode::NotFound},     {"500", FailMode::ServerError},
        {"hang", FailMode::Hang}, {"close", FailMode::CloseEarly}, {"slow", FailMode::Slow},
    };
    auto found = modes.find(Text::ToLowerAscii(aText));
    if (found == modes.end())
        return std::nullopt;
    return found->second;
}

std::string ContentStub::GetContentType(const std::filesystem::path& aFile)
{
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".zip", "application/zip"},
        {".xml", "application/xml"},
    };
    auto found = types.find(Text::ToLowerAscii(aFile.extension().string()));
    return found == types.end() ? "application/octet-stream" : found->second;
}

// Drops the query and makes sure of a leading slash: "a/b.json?v=2" becomes "/a/b.json", and an
// empty path becomes "/".
std::string ContentStub::NormalisePath(const std::string& aPath)
{
    std::string path = aPath;
    auto query = path.find('?');
    if (query != std::string::npos)
        path.resize(query);
    if (path.empty() || path.front() != '/')
        path.insert(path.begin(), '/');
    return path;
}

// Expects a normalised path. An entry for the path wins over the general mode: with FailAll at 500
// and "/a.json" at 404, "/a.json" answers 404 and the rest 500.
ContentStub::FailMode ContentStub::GetFailMode(const std::string& aPath) const
{
    std::lock_guard lock(_mutex);
    auto found = _failPaths.find(aPath);
    if (found != _failPaths.end())
        return found->second;
    return _failAll;
}

std::optional<std::filesystem::path> ContentStub::Resolve(const std::string& aPath) const
{
    // Walks the path one checked name at a time so that no request reaches outside the root.
    std::filesystem::path file = _root;
    // Starts after the leading slash that NormalisePath guarantees. For "/a/b" the names are cut
    // at 1 to 2 and 3 to 4, then start is 5 and the loop ends.
    std::size_t start = 1;
    while (start <= aPath.size()) {
        std::size_t end = aPath.find('/', start);
        if (end == std::string::npos)
            end = aPath.size();
        auto next = Os::SafeJoin(file, std::string_view(aPath).substr(start, end - start));
        if (!next)
            return std::nullopt;
        file = *next;
        start = end + 1;
    }
    std::error_code ec;
    // The error_code overload reports a missing file as false instead of throwing; a folder is
    // refused here as well.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}

void ContentStub::Record(const httplib::Request& aRequest)
{
    RecordedRequest recorded;
    recorded.Method = aRequest.method;
    recorded.Path = NormalisePath(aRequest.path);
    // The query is taken from target, the request as it was sent, because path comes without it.
    auto query = aRequest.target.find('?');
    if (query != std::string::npos)
        recorded.Query = aRequest.target.substr(query + 1);
    for (const auto& [name, value] : aRequest.headers)
        recorded.Headers.emplace(Text::ToLowerAscii(name), value);
    recorded.Body = aRequest.body;
    for (const auto& [name, value] : aRequest.params)
        recorded.Params.emplace(name, value);
    for (const auto& [name, part] : aRequest.files)
        recorded.Parts.push_back({name, part.filename, part.content_type, part.content});
    // The entry is built before locking, so the mutex is held just for the append.
    std::lock_guard lock(_mutex);
    _requests.push_back(std::move(recorded));
}

// Opening for append tests that the file can be written, creating it if needed and keeping what it
// holds. On failure the previous log stays in use; an empty path turns logging off.
bool ContentStub::SetRequestLog(const std::filesystem::path& aFile)
{
    if (!aFile.empty() && !std::ofstream(aFile, std::ios::app)) {
        return false;
    }
    std::lock_guard lock(_mutex);
    _requestLog = aFile;
    return true;
}

void ContentStub::LogRequest(const httplib::Request& aRequest, int aStatus)
{
    std::lock_guard lock(_mutex);
    if (_requestLog.empty())
        return;
    auto query = aRequest.target.find('?');
    // The stream lives for this one statement, so the line is written out and the file closed
    // before the mutex is released. A line reads method, path, query and status, parted by tabs,
    // with an empty field when there is no query.
    std::ofstream(_requestLog, std::ios::app)
        << aRequest.method << '\t' << NormalisePath(aRequest.path) << '\t'
        << (query == std::string::npos ? std::string() : aRequest.target.substr(query + 1)) << '\t' << aStatus << '\n';
}

// Recording comes first, so a request counts even while its answer hangs; logging comes last, when
// the status is known. A status Answer left unset is logged as 200.
void ContentStub::Handle(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    Record(aRequest);
    Answer(aRequest, aResponse);
    LogRequest(aRequest, aResponse.status > 0 ? aResponse.status : 200);
}

void ContentStub::Answer(const httplib::Request& aRequest, httplib::Response& aResponse)
{
    const std::string path = NormalisePath(aRequest.path);
    {
        // The inner block releases the mutex before GetFailMode locks it again; holding it across
        // that call would lock it twice on one thread.
        std::lock_guard lock(_mutex);
        for (const auto& [name, value] : _extraHeaders)
            aResponse.set_header(name, value);
    }

    const FailMode mode = GetFailMode(path);
    if (mode == FailMode::NotFound) {
        aResponse.status = 404;
        aResponse.set_content("Not Found", "text/plain");
        return;
    }
    if (mode == FailMode::ServerError) {
        aResponse.status = 500;
        aResponse.set_content("Internal Server Error", "text/plain");
        return;
    }
    if (mode == FailMode::Hang) {
        std::chrono::milliseconds limit;
        {
            std::lock_guard lock(_mutex);
            // The limit is copied out so that the pause runs without the mutex and other requests
            // and setters are not held up.
            limit = _hangLimit;
        }
        _server.Pause(limit);
        aResponse.status = 504;
        return;
    }

    auto file = Resolve(path);
    std::optional<std::string> content;
    if (file)
        content = Os::ReadFile(*file);
    // A missing or unreadable file is a 404 even in slow mode; only CloseEarly goes on, with
    // filler, since it needs some body to cut short.
    if (!content && mode != FailMode::CloseEarly) {
        aResponse.status = 404;
        aResponse.set_content("Not Found", "text/plain");
        return;
    }
    const std::string type = file ? GetContentType(*file) : "application/octet-stream";
    if (content && file && Text::ToLowerAscii(file->extension().string()) == ".json") {
        const std::string placeholder = BASE_PLACEHOLDER;
        const std::string base = BaseUrl();
        // The search resumes behind the inserted address, so the new text is not scanned again: a
        // match at 10 with a 20-character base continues at 30.
        for (auto at = content->find(placeholder); at != std::string::npos;
             at = content->find(placeholder, at + base.size()))
            content->replace(at, placeholder.size(), base);
    }
    // Held by a shared pointer because the half and slow answers may still be sending it after
    // this method has returned.
    auto body = std::make_shared<std::string>(content ? std::move(*content) : std::string(FILLER_LENGTH, 'x'));

    if (mode == FailMode::CloseEarly) {
        // Half of 0 or 1 byte rounds down to nothing, so such a body is swapped for filler to
        // leave something to send before the close.
        if (body->size() < 2)
            body->assign(FILLER_LENGTH, 'x');
        StandInServer::SendHalfThenClose(aResponse, body, type);
        return;
    }
    if (mode == FailMode::Slow) {
        std::size_t chunk;
        std::chrono::milliseconds delay;
        {
            std::lock_guard lock(_mutex);
            chunk = _slowChunk;
            delay = _slowDelay;
        }
        _server.SendSlowly(aResponse, body, type, chunk, delay);
        return;
    }
    aResponse.status = 200;
    aResponse.set_content(std::move(*body), type);
}
