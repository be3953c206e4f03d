/*
 * Appends analytics records as JSON lines to a file with a size limit. CheckAndFixDependencies
 * builds the sink and hands it out only if the file opened; collection starts off, so
 * SetAnalyticsCollectionEnabled(true) must follow before anything is written. The four reporting
 * methods differ only in the kind, name and parameters they pass to Write. One mutex guards the
 * stream, the byte count and both flags.
 */
#include "src/services/AnalyticsSink.h"

#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

AnalyticsSink::DependencyStatus AnalyticsSink::CheckAndFixDependencies(const Settings& aSettings,
                                                                       std::shared_ptr<AnalyticsSink>& aInstance)
{
    // Cleared first, so each unavailable result leaves the caller with a null instance.
    aInstance.reset();
    if (!aSettings.Enabled) {
        return DependencyStatus::UnavailableDisabled;
    }
    const fs::path folder = aSettings.Folder.empty() ? fs::path(IOUtils::GetAppDataPath()) / FOLDER : aSettings.Folder;
    // The events name the user: the folder and the file are the user's alone.
    Os::EnsureFolder(folder, Os::PRIVATE_FOLDER);
    auto sink = std::make_shared<AnalyticsSink>(folder / FILE_NAME, aSettings.MaxBytes);
    if (!sink->_out.is_open()) {
        return DependencyStatus::UnavailableOther;
    }
    aInstance = std::move(sink);
    return DependencyStatus::Available;
}

std::string AnalyticsSink::StatusName(DependencyStatus aStatus)
{
    switch (aStatus) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    default:
        return "UnavailableOther";
    }
}

AnalyticsSink::AnalyticsSink(fs::path aFile, std::size_t aMaxBytes) : _file(std::move(aFile)), _maxBytes(aMaxBytes)
{
    std::error_code error;
    // A missing file sets the error and counts as 0 bytes. An existing one counts in full, so the
    // limit covers earlier runs too.
    const auto size = fs::file_size(_file, error);
    _written = error ? 0 : static_cast<std::size_t>(size);
    _out.open(_file, std::ios::binary | std::ios::app);
    if (_out.is_open()) {
        fs::permissions(_file, Os::PRIVATE_FILE, error);
    }
}

void AnalyticsSink::SetAnalyticsCollectionEnabled(bool aEnabled)
{
    std::lock_guard lock(_mutex);
    _collecting = aEnabled;
}

void AnalyticsSink::LogEvent(const std::string& aName, const Params& aParams)
{
    Write("event", aName, aParams);
}

void AnalyticsSink::LogScreenView(const std::string& aScreenName, const std::string& aScreenClass)
{
    Write("screen_view", "screen_view", {{"screen_name", aScreenName}, {"screen_class", aScreenClass}});
}

// The id itself goes into the record's "name"; "params" stays an empty object.
void AnalyticsSink::SetUserId(const std::string& aUserId)
{
    Write("user_id", aUserId, {});
}

void AnalyticsSink::SetUserProperty(const std::string& aName, const std::string& aValue)
{
    Write("user_property", aName, {{"value", aValue}});
}

void AnalyticsSink::Write(const char* aKind, const std::string& aName, const Params& aParams)
{
    const DateTime now = DateTime::UtcNow();
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", now.GetYear(), now.GetMonth(), now.GetDay(),
                  now.GetHour(), now.GetMinute(), now.GetSecond(), now.GetMillisecond());
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : aParams) {
        // A repeated key keeps its last value.
        params[key] = value;
    }
    const nlohmann::json line = {{"time", time}, {"kind", aKind}, {"name", aName}, {"params", params}};
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard lock(_mutex);
    if (!_collecting || !_out.is_open()) {
        return;
    }
    // The line is dropped whole, never cut. With a limit of 100 and 90 bytes written, a 20-byte
    // line is dropped, while a later 10-byte line still fits. The flag stays set from the first
    // drop on.
    if (_written + text.size() > _maxBytes) {
        _fullReported = true;
        return;
    }
    _out << text;
    _out.flush();
    _written += text.size();
}

bool AnalyticsSink::IsFull()
{
    std::lock_guard lock(_mutex);
    return _fullReported;
}
