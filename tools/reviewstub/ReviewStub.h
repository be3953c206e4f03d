#pragma once

#include "tools/loopback/StandInServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A local stand-in of the review-management service on 127.0.0.1: sign-in
// by password or access token, the session list, session finish, verdict and
// item posts under "/api/", every request but the sign-in checked for a known
// bearer token. Serves fixed users and sessions over the demo range, records
// what it was asked (passwords and tokens masked) and can be told to fail per path.
class ReviewStub {
public:
    enum class FailMode {
        None,
        Unauthorized, // HTTP 401 with an envelope of status "401"
        ServerError,  // HTTP 500 with an envelope of status "500"
        Hang,         // no answer until stopped or the hang limit passes
        BadJson,      // HTTP 200 with a body that is no JSON
        Envelope,     // HTTP 200 with an envelope of status "500"
    };

    struct User {
        std::string Id;
        std::string FullName;
        std::string Email;
        std::string Password;
        std::vector<std::string> Roles;
    };

    // A file that came with a posted verdict, decoded.
    struct PostedFile {
        std::string Name;
        std::string Type;
        std::size_t Bytes = 0; // after Base64 decoding; 0 when that failed
        int Width = 0;         // of the JPEG image; 0 when it is none
        int Height = 0;
    };

    struct RecordedRequest {
        std::string Method;
        std::string Path;    // as sent, still percent-encoded
        nlohmann::json Body; // with "password" and "accessToken" masked; null without a body
        std::string User;    // id of the bearer's user; empty without a known bearer
        bool Bearer = false;
        std::vector<PostedFile> Files; // of a verdict post
    };

    ReviewStub();
    ~ReviewStub();
    ReviewStub(const ReviewStub&) = delete;
    ReviewStub& operator=(const ReviewStub&) = delete;

    // Binds 127.0.0.1:aPort (0 picks a free port) and serves on a thread of its own;
    // the fixture verdicts' screenshots are then served under "/files/".
    bool Start(int aPort = 0);
    void Stop();
    int Port() const { return _server.Port(); }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    // A token for the user of that id or e-mail; false for an unknown user.
    bool IssueToken(const std::string& aUser, const std::string& aToken);
    // aPath below "/api/" ("login", "session/finish"), with or without the
    // prefix; a path also fails every path below it. None clears it.
    void FailPath(const std::string& aPath, FailMode aMode);
    // Requests of that path, or of one below it, wait until it is released
    // (or the stub stops), so a test decides the order in which answers leave.
    void HoldPath(const std::string& aPath);
    void ReleasePath(const std::string& aPath);
    // Requests of that path that arrived and wait.
    int GetHeldCount(const std::string& aPath) const;
    void SetHangLimit(std::chrono::milliseconds aLimit);
    // Every request is appended to the file as one JSON line.
    bool SetRecordFile(const std::filesystem::path& aFile);

    // Served as "/files/<name>" (no bearer needed, like the service's file store).
    void PutFile(const std::string& aName, std::string aBytes);
    // "/files/<name>" answers 302 to aLocation.
    void PutRedirect(const std::string& aName, std::string aLocation);
    // A small JPEG image of that size, for screenshots.
    static std::string MakeJpeg(int aWidth, int aHeight);
    // Base64 text decoded and read as a JPEG image (Width and Height 0 when it is none).
    // aBytes (when given) gets the decoded bytes.
    static PostedFile DecodeFile(const std::string& aName, const std::string& aType, const std::string& aBase64,
                                 std::string* aBytes = nullptr);

    std::vector<RecordedRequest> GetRequests() const;
    void ResetRequests();
    const std::vector<User>& GetUsers() const { return _users; }
    // The sessions as the service holds them now.
    nlohmann::json GetSessions() const;
    // Adds generated sessions after the fixtures until the list holds
    // aSessions (ReviewStubFixtures::BulkSessions), the last of them with
    // aLastItems items; false (nothing added) when aSessions is not above
    // the sessions held now.
    bool AddBulkSessions(int aSessions, int aLastItems);

    static std::optional<FailMode> ParseFailMode(const std::string& aText);
    // "login", "session/finish/x": the path below "/api/".
    static std::string NormalisePath(const std::string& aPath);

    static const char* const MASK;

private:
    void Handle(const httplib::Request& aRequest, httplib::Response& aResponse);
    void Route(const std::string& aMethod, const std::string& aPath, const nlohmann::json& aBody, const User* aUser,
               httplib::Response& aResponse);
    const User* FindUser(const std::string& aIdOrEmail) const;
    const User* UserOfBearer(const httplib::Request& aRequest, bool& aHasBearer) const;
    void Record(RecordedRequest aRecord);
    FailMode GetFailMode(const std::string& aPath) const;
    // False when the stub stops while the request waits.
    bool WaitWhileHeld(const std::string& aPath);
    void AttachFixtureScreenshots();
    void ServeFile(const httplib::Request& aRequest, httplib::Response& aResponse);
    // The verdict's files as stored: the decoded ones kept under "/files/"
    // (called with the lock held).
    nlohmann::json StoreFiles(const nlohmann::json& aData, std::vector<PostedFile>& aPosted);

    std::vector<User> _users;
    nlohmann::json _sessions;
    mutable std::mutex _mutex;
    StandInServer _server{_mutex};
    std::map<std::string, std::string> _tokens; // token -> user id
    std::map<std::string, FailMode> _failPaths;
    std::map<std::string, int> _held; // held path -> requests waiting on it
    std::chrono::milliseconds _hangLimit{30000};
    std::vector<RecordedRequest> _requests;
    std::filesystem::path _recordFile;
    std::map<std::string, std::string> _files;     // name -> bytes
    std::map<std::string, std::string> _redirects; // name -> location
};
