#pragma once

#include <functional>
#include <string>

// Opens web and mail links in the desktop's handler: "xdg-open" gets the URL
// as its one argument (no shell). Only http, https and mailto URLs without
// blanks or control characters are opened. Tests swap in their own launcher
// (a recorder, or a scripted browser that follows the page).
class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& aUrl)>;

    static bool IsAllowed(const std::string& aUrl);
    // False for a refused URL or when the handler cannot be started.
    static bool Open(const std::string& aUrl);
    // An empty launcher restores xdg-open.
    static void SetLauncher(Launcher aLauncher);
};
