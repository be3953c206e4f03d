#include "src/services/auth/SystemCustomTabBrowser.h"

#include "src/utilities/system/UrlOpener.h"

namespace OAuth {

bool SystemCustomTabBrowser::Launch(const std::string& aUrl)
{
    return UrlOpener::Open(aUrl);
}

} // namespace OAuth
