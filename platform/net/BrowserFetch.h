#pragma once

#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"

#include <chrono>
#include <memory>
#include <string>

// What a scripted browser does with a page address: a GET, and each redirect
// followed hop by hop wherever it points, as a browser goes where a sign-in
// page sends it (the identity provider to the app's loopback reply). The
// client itself never follows a redirect off its origin; every hop here is a
// plain GET of its own, without body or credentials. For stand-in browsers of
// tests, tools and developer scripts. Returns the last hop's request.
namespace Net {

inline std::unique_ptr<WebRequest> FetchAsBrowser(std::string aUrl, std::chrono::milliseconds aTimeout,
                                                  int aMaxHops = 10)
{
    std::unique_ptr<WebRequest> request;
    for (int hop = 0; hop <= aMaxHops; ++hop) {
        request = WebRequest::Get(aUrl);
        request->SetTimeout(aTimeout);
        request->SetFollowRedirects(false);
        request->SendBlocking();
        const std::string location = request->GetResponseHeader("location");
        const long code = request->GetResponseCode();
        if (location.empty() || code < 300 || code >= 400) {
            break;
        }
        const auto next = ResolveUrl(aUrl, location);
        if (!next) {
            break;
        }
        aUrl = *next;
    }
    return request;
}

} // namespace Net
