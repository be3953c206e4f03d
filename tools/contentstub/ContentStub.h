#pragma once

#include "tools/loopback/StandInServer.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A local stand-in of the maker's content network: serves any file below a
// root folder over plain HTTP on 127.0.0.1 and can be told to misbehave per
// path or for every request, so that loaders can be tested against failures.
class ContentStub {
public:
    enum class FailMode {
        None,
        NotFound,    // 404
        ServerError, // 500
        Hang,        // never answers until stopped or the hang limit passes
        CloseEarly,  // announces the full length, sends half, closes
        Slow,        // sends the body in small paced chunks
    };

    struct RecordedPart {
        std::string Name;
        std::string FileName;
        std::string ContentType;
        std::string Content;
    };

    struct RecordedRequest {
        std::string Method;
        std::string Path; // decoded, with the leading "/"
        std::string Query;
        std::multimap<std::string, std::string> Headers; // names in lower case
        std::string Body;
        std::multimap<std::string, std::string> Params; // query and url-encoded form fields
        std::vector<RecordedPart> Parts;                // multipart form fields and files

        std::string GetHeader(const std::string& aName) const;
    };

    explicit ContentStub(std::filesystem::path aRoot);
    ~ContentStub();
    ContentStub(const ContentStub&) = delete;
    ContentStub& operator=(const ContentStub&) = delete;

    // Binds 127.0.0.1:aPort (0 picks a free port) and serves on a thread of its own.
    bool Start(int aPort = 0);
    // Releases hanging requests and joins the server thread; safe to call twice.
    void Stop();
    bool IsRunning() const;

    int Port() const { return _server.Port(); }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    const std::filesystem::path& GetRoot() const { return _root; }

    // aPath is a request path with or without its leading "/"; None clears it.
    void FailPath(const std::string& aPath, FailMode aMode);
    void FailAll(FailMode aMode);
    void ClearFailures();

    void SetHangLimit(std::chrono::milliseconds aLimit);
    void SetSlowPace(std::size_t aChunkBytes, std::chrono::milliseconds aDelay);
    // Added to every answer, for clients that read response headers.
    void SetResponseHeader(const std::string& aName, const std::string& aValue);

    // Served JSON files have this text replaced by BaseUrl(), so that a
    // document can name the stand-in whatever port it got.
    static constexpr const char* BASE_PLACEHOLDER = "{{STUB_BASE}}";

    // Appends one line per answered request to aFile: method, path, query and
    // status, tab-separated. An empty path stops the log. False when the file
    // cannot be opened.
    bool SetRequestLog(const std::filesystem::path& aFile);

    int GetRequestCount() const;
    int GetRequestCount(const std::string& aPath) const;
    std::vector<RecordedRequest> GetRequests() const;
    void ResetRequests();

    static std::optional<FailMode> ParseFailMode(const std::string& aText);
    static std::string GetContentType(const std::filesystem::path& aFile);

private:
    void Handle(const httplib::Request& aRequest, httplib::Response& aResponse);
    void Answer(const httplib::Request& aRequest, httplib::Response& aResponse);
    void LogRequest(const httplib::Request& aRequest, int aStatus);
    void Record(const httplib::Request& aRequest);
    FailMode GetFailMode(const std::string& aPath) const;
    std::optional<std::filesystem::path> Resolve(const std::string& aPath) const;
    static std::string NormalisePath(const std::string& aPath);

    std::filesystem::path _root;
    mutable std::mutex _mutex;
    StandInServer _server{_mutex};

    FailMode _failAll = FailMode::None;
    std::map<std::string, FailMode> _failPaths;
    std::chrono::milliseconds _hangLimit{30000};
    std::size_t _slowChunk = 256;
    std::chrono::milliseconds _slowDelay{50};
    std::vector<std::pair<std::string, std::string>> _extraHeaders;
    std::vector<RecordedRequest> _requests;
    std::filesystem::path _requestLog;
};
