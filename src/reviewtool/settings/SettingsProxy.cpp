/*
 * Requests the app-settings document through the feed loader and keeps its publications as the
 * list of countries. Load clears the list and queues one request, whose callbacks lead to
 * OnSettingsLoaded or OnSettingsLoadError; both finish through CheckComplete, which sends the
 * notification. The lookups then work on the list in document order. Country data set separately
 * filters the list while it is being read and decides which segments are available.
 */
#include "src/reviewtool/settings/SettingsProxy.h"

#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CountryIDVO.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/reviewtool/notes/SettingsNotes.h"
#include "src/reviewtool/settings/SettingsVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>

namespace ReviewTool {

std::string SettingsProxy::DefaultCountryId()
{
    return CountryIDVO::GetCountryID(DEFAULT_COUNTRY_CODE, DEFAULT_CULTURE);
}

void SettingsProxy::Load(const std::optional<CachingLoaderSettings>& aSettings)
{
    // The old list goes first, so after a failed load the lookups find no country instead of
    // outdated ones.
    _countries.clear();
    auto* loader = Retrieve<CachingLoaderProxy>();
    if (!loader) {
        AppLogger::LogWarning("SettingsProxy: the feed loader is missing");
        // Completion is announced on failure too, so a listener waiting for the notification is
        // not left hanging; it can ask IsCountryListLoaded whether there are countries.
        CheckComplete();
        return;
    }
    // Without settings the loader keeps the flags it already has.
    if (aSettings) {
        loader->SetHasInternet(aSettings->HasInternet);
        loader->SetNeedsUpdate(aSettings->NeedsUpdate);
        loader->SetForceNeedsUpdated(aSettings->ForceNeedsUpdated);
        loader->SetForceFallback(aSettings->ForceFallback);
        loader->SetForceStaging(aSettings->ForceStaging);
    }
    // The callbacks hold a weak pointer, so a pending request does not keep the proxy alive and an
    // answer after its end is ignored. This needs the proxy to be owned by a shared_ptr; otherwise
    // the weak pointer is empty and neither callback does anything.
    const std::weak_ptr<SettingsProxy> self = weak_from_this();
    loader->AddRequest(std::make_shared<FeedItemVO>(
        std::string(), FeedTypes::SETTINGS,
        [self](const std::string& aId, FeedTypes aType, const std::string& aData) {
            if (auto proxy = self.lock())
                proxy->OnSettingsLoaded(aId, aType, aData);
        },
        [self](const std::string& aMessage, FeedTypes aType) {
            if (auto proxy = self.lock())
                proxy->OnSettingsLoadError(aMessage, aType);
        }));
    // The request must be queued before loading starts.
    loader->StartLoading(1, 1);
}

void SettingsProxy::OnSettingsLoaded(const std::string&, FeedTypes, const std::string& aData)
{
    std::string error;
    const std::optional<SettingsVO> settings = SettingsVO::Read(aData, &error);
    if (!settings) {
        AppLogger::LogWarning(error);
        CheckComplete();
        return;
    }
    // A document without a date leaves the last known one in place.
    if (!settings->lastModDate.empty())
        _globalLastModDate = settings->lastModDate;
    if (settings->publications) {
        // Clearing again keeps a repeated answer from listing the countries twice. A document
        // without publications skips this block and leaves the list as it was.
        _countries.clear();
        for (const PublicationVO& publication : *settings->publications) {
            auto country =
                std::make_shared<CountryCode>(publication.countryName, publication.countryCode, publication.cultureName,
                                              publication.cultureCode, publication.projectKey, publication.lastModDate);
            // The filter applies only when country data has been set; with none, each publication
            // is listed. A skipped country is missing from the names and indexes as well.
            if (!_countryData.empty() && _countryData.find(country->GetID()) == _countryData.end()) {
                AppLogger::Log("Skipping Locale Pub ID: {0}", country->GetID());
                continue;
            }
            _countries.push_back(std::move(country));
        }
    }
    CheckComplete();
}

void SettingsProxy::OnSettingsLoadError(const std::string& aMessage, FeedTypes)
{
    AppLogger::LogWarning(aMessage);
    CheckComplete();
}

void SettingsProxy::CheckComplete()
{
    SendNotification(SettingsNotes::SETTINGS_DATA_LOADED);
}

std::vector<std::string> SettingsProxy::GetCountryNamesList() const
{
    std::vector<std::string> names;
    for (const auto& country : _countries) {
        // Skips no entry, so a position in this list is also the index for GetCountryCodeByIndex.
        names.push_back(UnicodeText::ToUpper(country->Name));
    }
    return names;
}

bool SettingsProxy::HasCountryID(const std::string& aId) const
{
    return GetCountryCodeById(aId) != nullptr;
}

std::shared_ptr<CountryCode> SettingsProxy::GetCountryCodeById(const std::string& aId) const
{
    // If two entries share an id, the first in document order is returned.
    for (const auto& country : _countries) {
        if (country->GetID() == aId)
            return country;
    }
    return nullptr;
}

std::shared_ptr<CountryCode> SettingsProxy::GetCountryCodeByIndex(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_countries.size()))
        return nullptr;
    return _countries[static_cast<std::size_t>(aIndex)];
}

int SettingsProxy::GetIndexByCountryCode(const std::string& aId) const
{
    // aId is the full id such as "EU|en-EU", not the bare country code. An unknown id gives a null
    // country, and the result is -1.
    const std::shared_ptr<CountryCode> country = GetCountryCodeById(aId);
    const auto found = std::find(_countries.begin(), _countries.end(), country);
    return country && found != _countries.end() ? static_cast<int>(found - _countries.begin()) : -1;
}

std::string SettingsProxy::GetCountryIDByLocale(const std::string& aCulture) const
{
    // Compares the culture name exactly and takes the first country that has it. The default
    // returned otherwise need not be in the list, so HasCountryID can still be false for it.
    for (const auto& country : _countries) {
        if (country->CultureName == aCulture)
            return country->GetID();
    }
    return DefaultCountryId();
}

std::shared_ptr<CountryData> SettingsProxy::GetCountryData(const std::string& aId) const
{
    if (aId.empty())
        return nullptr;
    const auto found = _countryData.find(aId);
    return found == _countryData.end() ? nullptr : found->second;
}

bool SettingsProxy::IsSegmentAvailable(Segments aSegment, const std::string& aCountryId) const
{
    // Without any country data nothing is restricted. Once some is set, a country missing from it,
    // or stored as null, has no segment available.
    if (_countryData.empty())
        return true;
    // An empty id stands for the default country.
    const std::shared_ptr<CountryData> data = GetCountryData(aCountryId.empty() ? DefaultCountryId() : aCountryId);
    return data && std::find(data->AvailableSegments.begin(), data->AvailableSegments.end(), aSegment) !=
                       data->AvailableSegments.end();
}

void SettingsProxy::SetCountryData(std::map<std::string, std::shared_ptr<CountryData>> aData)
{
    // Replaces the whole map but does not filter the countries already listed; to affect the list
    // it must be set before the document is read.
    _countryData = std::move(aData);
}

} // namespace ReviewTool
