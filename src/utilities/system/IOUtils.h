#pragma once

#include <string>

class IOUtils {
public:
    // The application's writable per-user folder: root of caches, the bundle
    // store, garage files, settings and logs.
    static std::string GetAppDataPath();
};
