#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The analytics service stand-in: an app instance that appends one JSON
// object a line to "<app data>/analytics/events.jsonl": {"time" (UTC, ISO),
// "kind" ("event", "screen_view", "user_id", "user_property"), "name",
// "params" (texts)}. Nothing is written while data collection is off, and
// the file stops growing at its size limit.
class AnalyticsSink {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

    struct Settings {
        // Off stands for a run inside the editor: no check, no file.
        bool Enabled = true;
        // The folder of events.jsonl; empty: "analytics" in the app data folder.
        std::filesystem::path Folder;
        std::size_t MaxBytes = 4 * 1024 * 1024;
    };

    static constexpr const char* FOLDER = "analytics";
    static constexpr const char* FILE_NAME = "events.jsonl";
    static constexpr const char* APP_ID = "bikeloft-local";
    static constexpr const char* PROJECT_ID = "bikeloft-analytics-file";

    // The dependency check: opens (creates) the file for appending. Blocking;
    // callers run it off the main thread. aInstance is set when available.
    static DependencyStatus CheckAndFixDependencies(const Settings& aSettings,
                                                    std::shared_ptr<AnalyticsSink>& aInstance);
    static std::string StatusName(DependencyStatus aStatus);

    AnalyticsSink(std::filesystem::path aFile, std::size_t aMaxBytes);

    const std::string& GetName() const { return _name; }
    const std::filesystem::path& GetFile() const { return _file; }

    void SetAnalyticsCollectionEnabled(bool aEnabled);
    void LogEvent(const std::string& aName, const Params& aParams);
    void LogScreenView(const std::string& aScreenName, const std::string& aScreenClass);
    void SetUserId(const std::string& aUserId);
    void SetUserProperty(const std::string& aName, const std::string& aValue);
    // A line was dropped because the file reached its size limit.
    bool IsFull();

private:
    void Write(const char* aKind, const std::string& aName, const Params& aParams);

    std::string _name = "[DEFAULT]";
    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::mutex _mutex;
    std::ofstream _out;
    std::size_t _written = 0;
    bool _collecting = false;
    bool _fullReported = false;
};
