#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// A text handed from a second start of an app to the running one: a Unix
// socket (0600, in a 0700 folder "bikeloft" of $XDG_RUNTIME_DIR) that hears
// only peers of the same user and only texts the owner's check accepts, at
// most a given number of bytes. The sign-in reply and the deep links each
// have their own socket file.
class HandOverSocket {
public:
    using Accept = std::function<bool(const std::string& aText)>;
    using Received = std::function<void(const std::string& aText)>;

    // aName: the socket file's name; aWhat: what is handed over, for messages.
    HandOverSocket(std::string aName, std::string aWhat, std::size_t aMaxBytes, Accept aAccept);
    ~HandOverSocket();
    HandOverSocket(const HandOverSocket&) = delete;
    HandOverSocket& operator=(const HandOverSocket&) = delete;

    // Empty without $XDG_RUNTIME_DIR.
    static std::filesystem::path PathFor(const std::string& aName);
    std::filesystem::path GetPath() const { return PathFor(_name); }

    // The running app's side; aOnReceived runs on the listener's thread. False
    // when the socket cannot be made or another app already listens.
    bool Listen(Received aOnReceived, std::string* aError = nullptr);
    void Close();
    bool IsListening() const { return _socket >= 0; }

    // The second start's side: false (aError filled) when no app takes it.
    bool Send(const std::string& aText, std::string* aError) const;

private:
    void Run(Received aOnReceived);

    std::string _name;
    std::string _what;
    std::size_t _maxBytes;
    Accept _accept;
    int _socket = -1;
    std::filesystem::path _path;
    std::thread _thread;
    std::atomic<bool> _closing{false};
};
