#pragma once

#include "src/services/auth/OAuthBrowser.h"

namespace OAuth {

// The desktop's browser, through the URL opener.
class SystemCustomTabBrowser : public OAuthBrowser {
public:
    bool Launch(const std::string& aUrl) override;
};

} // namespace OAuth
