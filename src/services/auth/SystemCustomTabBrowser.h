#pragma once

#include "src/services/auth/OAuthBrowser.h"

namespace OAuth {

// The desktop's browser, through the URL opener.
class SystemCustomTabBrowser : public OAuthBrowser {
public:
    // On the sign-in thread: false also when xdg-open finds no browser.
    bool Launch(const std::string& aUrl) override;
    // On the main thread: opened without waiting for the handler.
    bool LaunchAgain(const std::string& aUrl) override;
};

} // namespace OAuth
