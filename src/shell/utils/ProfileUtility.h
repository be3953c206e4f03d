#pragma once

namespace Mvc {
class Facade;
}

// Who uses the app, as the web API client holds it. These gate views only:
// they do not check that a sign-in is still valid, the services authorise.
class ProfileUtility {
public:
    static bool IsDealerLoggedIn();
    // A guest who never signed in counts as a user too.
    static bool IsUserLoggedIn();
    static bool IsOfflineDealer();
    static bool IsEventMode();
    // This build is never the desktop build.
    static bool IsWindowsApp() { return false; }
};
