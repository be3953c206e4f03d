#include "src/services/auth/SystemCustomTabBrowser.h"

#include "src/utilities/system/UrlOpener.h"

namespace OAuth {

bool SystemCustomTabBrowser::Launch(const std::string& aUrl)
{
    // xdg-open that finds no browser ends at once with an error.
    return UrlOpener::OpenAndConfirm(aUrl, std::chrono::seconds(3));
}

bool SystemCustomTabBrowser::LaunchAgain(const std::string& aUrl)
{
    return UrlOpener::Open(aUrl);
}

} // namespace OAuth
