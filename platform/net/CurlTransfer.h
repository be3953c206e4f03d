#pragma once

#include "platform/net/Transfer.h"

#include <curl/curl.h>
#include <memory>
#include <string>

namespace Net {

// One curl easy handle set up from a Transfer, with what it needs to live as
// long as the handle. Used by the worker for asynchronous requests and on the
// caller's thread for blocking ones.
class CurlTransfer {
public:
    explicit CurlTransfer(std::shared_ptr<Transfer> aTransfer);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // False when curl refused the set-up; the transfer then holds the error.
    bool IsValid() const { return _easy != nullptr; }
    CURL* GetHandle() const { return _easy; }
    const std::shared_ptr<Transfer>& GetTransfer() const { return _transfer; }

    // Fills the reply fields after curl finished with aCode.
    void Finish(CURLcode aCode);

    // Runs the request to its end on the calling thread.
    void Perform();

    static void GlobalInit();

private:
    bool Configure();
    // At the end of a reply's headers: false ends the transfer (a redirect
    // that may not be followed, a body announced longer than allowed).
    bool AcceptHeaders();
    static size_t OnWrite(char* aData, size_t aSize, size_t aCount, void* aSelf);
    static size_t OnHeader(char* aData, size_t aSize, size_t aCount, void* aSelf);
    static int OnProgress(void* aSelf, curl_off_t aDownTotal, curl_off_t aDownNow, curl_off_t, curl_off_t);

    std::shared_ptr<Transfer> _transfer;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    curl_mime* _mime = nullptr;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    std::string _statusLine;
    std::string _origin; // of the address asked; redirects stay on it
};

} // namespace Net
