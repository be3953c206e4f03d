// The configuration slots of UserProfileProxy: folders, documents, cache and placement files.

#include "src/services/UserProfileProxy.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigJson.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/ConfigDates.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/logging/AppLoggerFormat.h"
#include "src/utilities/formatting/UnicodeText.h"

#include "platform/engine/JsonLimited.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The native type is wchar_t on Windows, so the cast lets the separator be joined to std::string
// paths on each platform.
constexpr char SEPARATOR = static_cast<char>(fs::path::preferred_separator);

// The path builders return "" for an invalid slot, which counts here as no file. A folder of the
// same name does not count either, and a failing lookup gives false instead of an exception.
bool FileExists(const std::string& aPath)
{
    std::error_code ignored;
    return !aPath.empty() && fs::is_regular_file(aPath, ignored);
}

} // namespace

// The three side-by-side segments hold 4 garage places each; all other values, QUADRUN and NONE
// included, fall to the default of 8.
int UserProfileProxy::GetMaxGarageConfigs(Segments aSegment)
{
    switch (aSegment) {
    case Segments::DUNERIG:
    case Segments::WORKRIG:
    case Segments::RALLYRIG:
        return MAX_SIDE_BY_SIDE_GARAGE_CONFIGS;
    default:
        return MAX_GARAGE_CONFIGS;
    }
}

// All other slot paths are built on this one, so its checks guard them too: an unnamed segment, a
// missing base folder or a bad slot gives "", which the callers pass on. Slot 3 becomes
// "<segment>/config_3/" below the base folder, and slot 512 is refused.
std::string UserProfileProxy::GetConfigurationFolder(int aIndex, Segments aSegmentId) const
{
    const std::string segment = ProductDataProxy::GetSegmentNameByEnum(aSegmentId);
    if (segment.empty() || _userConfigFolder.empty() || !IsSlot(aIndex)) {
        return "";
    }
    return _userConfigFolder + segment + SEPARATOR + "config_" + std::to_string(aIndex) + SEPARATOR;
}

std::string UserProfileProxy::GetConfigurationFile(int aIndex, Segments aSegmentId) const
{
    const std::string folder = GetConfigurationFolder(aIndex, aSegmentId);
    return folder.empty() ? "" : folder + CONFIG_FILE;
}

// The file name carries the position index, not the slot: slot 3 with position 2 gives
// "config_3/bike_2.png".
std::string UserProfileProxy::GetFileForBikeScreenshot(Segments aSegmentId, int aConfigIndex, int aPositionIndex) const
{
    const std::string folder = GetConfigurationFolder(aConfigIndex, aSegmentId);
    return folder.empty() ? "" : folder + "bike_" + std::to_string(aPositionIndex) + ".png";
}

// Lies in the same folder as the bike screenshots; the "cmp_" prefix keeps the two series from
// overwriting each other.
std::string UserProfileProxy::GetFileForCompareScreenshot(Segments aSegmentId, int aConfigIndex,
                                                          int aPositionIndex) const
{
    const std::string folder = GetConfigurationFolder(aConfigIndex, aSegmentId);
    return folder.empty() ? "" : folder + "cmp_" + std::to_string(aPositionIndex) + ".png";
}

std::string UserProfileProxy::GetFileForBikeScreenshotPositionAndSize(Segments aSegmentId, int aIndex) const
{
    const std::string folder = GetConfigurationFolder(aIndex, aSegmentId);
    return folder.empty() ? "" : folder + SCREENSHOT_POSITION_FILE;
}

// Looks for the picture whose position equals the slot, so slot 3 needs "config_3/bike_3.png".
// Pictures for other positions do not count.
bool UserProfileProxy::ConfigurationHasScreenshot(int aIndex, Segments aSegmentId) const
{
    return FileExists(GetFileForBikeScreenshot(aSegmentId, aIndex, aIndex));
}

bool UserProfileProxy::IsConfiguration(int aIndex, Segments aSegmentId) const
{
    return FileExists(GetConfigurationFile(aIndex, aSegmentId));
}

// Null covers a free slot, an unreadable or empty file and a document that is refused.
// IsConfiguration can therefore be true for a slot that does not load.
std::shared_ptr<ModelConfigVO> UserProfileProxy::LoadConfigurationFromFile(int aIndex, Segments aSegmentId) const
{
    if (!IsConfiguration(aIndex, aSegmentId)) {
        return nullptr;
    }
    const std::optional<std::string> text = Os::ReadFile(GetConfigurationFile(aIndex, aSegmentId));
    if (!text || text->empty()) {
        return nullptr;
    }
    return JSONToModelConfigVO(aIndex, *text);
}

// Works in three steps: parse the text, read the plain fields into a new configuration, then
// attach the catalogue's model and resolve the items. Failure of any of the first lookups returns
// null, so callers do not receive a configuration without ModelData.
std::shared_ptr<ModelConfigVO> UserProfileProxy::JSONToModelConfigVO(int aIndex, const std::string& aContents) const
{
    std::string error;
    const nlohmann::json document = ModelConfigJson::Parse(aContents, &error);
    if (!document.is_object()) {
        AppLogger::LogWarning("UserProfileProxy.JSONToModelConfigVO: {0}",
                              error.empty() ? std::string("the configuration document is no JSON object") : error);
        return nullptr;
    }
    auto config = std::make_shared<ModelConfigVO>();
    const std::optional<ModelConfigJson::Document> fields = ModelConfigJson::ReadFields(document, *config, aIndex);
    if (!fields) {
        return nullptr;
    }
    auto* catalogue = Retrieve<ProductDataProxy>();
    // The year from the document takes part in the lookup along with the model id. Without a
    // registered catalogue no configuration can be loaded at all.
    std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(config->ModelId, fields->Year) : nullptr;
    if (!model) {
        return nullptr;
    }
    config->IsSaved = true;
    // Replaces the id from the document with the code of the model that was found, so that both
    // agree from here on.
    config->ModelId = model->Code;
    config->ModelData = model;
    const auto* mapping = Retrieve<AssetMappingProxy>();
    // Without the mapping proxy each lookup answers with an empty string, and loading goes on.
    ModelConfigJson::ResolveItems(*config, *fields, [mapping](const std::string& aId) {
        return mapping ? mapping->GetSupersededMapOfPart(aId) : std::string();
    });
    return config;
}

std::shared_ptr<ModelConfigVO> UserProfileProxy::LoadConfigurationFromAPI(int aIndex,
                                                                          const std::string& aContents) const
{
    // -1 is what GetNextAvailableConfigurationSlot returns when every slot is taken, so its result
    // can be passed straight in.
    return aIndex == -1 ? nullptr : JSONToModelConfigVO(aIndex, aContents);
}

// The reference points into the cache: a later call that rebuilds this segment replaces the
// contents, so do not hold it across a save or delete. The elements are shared as well; editing
// one changes the cached object but not its file.
const UserProfileProxy::ConfigList& UserProfileProxy::GetLocalConfigs(Segments aSegmentId)
{
    // A segment asked for the first time gets an entry that is marked as stale, so it is read from
    // disk below.
    CachedConfig& entry = _localCachedConfigs[aSegmentId];
    if (!entry.NeedsUpdating) {
        return entry.LocalCachedConfigs;
    }
    entry.LocalCachedConfigs = {};
    // Slots can have gaps, so the scan runs through all 512 instead of stopping at the first free
    // one.
    for (int slot = 0; slot < MAX_CONFIGS; ++slot) {
        if (!IsConfiguration(slot, aSegmentId)) {
            continue;
        }
        if (auto config = LoadConfigurationFromFile(slot, aSegmentId)) {
            // The position in the list is not the slot, so the slot is recorded here. With
            // documents in slots 0, 2 and 5 of which 2 does not load, the list has two entries
            // with index 0 and 5.
            config->index = slot;
            entry.LocalCachedConfigs.push_back(std::move(config));
        }
    }
    entry.NeedsUpdating = false;
    return entry.LocalCachedConfigs;
}

// Searches in slot order, so the lowest slot wins when several configurations carry the same Id.
std::shared_ptr<ModelConfigVO> UserProfileProxy::GetConfigById(int aId, Segments aSegmentId)
{
    for (const auto& config : GetLocalConfigs(aSegmentId)) {
        if (config->Id == aId) {
            return config;
        }
    }
    return nullptr;
}

int UserProfileProxy::GetAmountOfChangedConfigs(Segments aSegmentId)
{
    int count = 0;
    for (const auto& config : GetLocalConfigs(aSegmentId)) {
        count += config->IsChanged ? 1 : 0;
    }
    return count;
}

int UserProfileProxy::GetStoredConfigurationCount(Segments aSegmentId)
{
    // QUADRUN is answered by its parts. The recursion ends after one level, because none of the
    // three is QUADRUN itself.
    if (aSegmentId == Segments::QUADRUN) {
        return GetStoredConfigurationCount(Segments::DUNERIG) + GetStoredConfigurationCount(Segments::WORKRIG) +
               GetStoredConfigurationCount(Segments::RALLYRIG);
    }
    return static_cast<int>(GetLocalConfigs(aSegmentId).size());
}

// Splits by slot number, not by date: slots below the garage size go to the first list, the rest
// to the second. With a garage of 4 and slots 0, 3, 4 and 9 in use, the lists hold 0 and 3, then 4
// and 9. Earlier contents of both lists are dropped.
void UserProfileProxy::SplitConfigurations(Segments aSegmentId, ConfigList& aMostRecentIndices,
                                           ConfigList& aMoreIndices)
{
    aMostRecentIndices.clear();
    aMoreIndices.clear();
    const int garage = GetMaxGarageConfigs(aSegmentId);
    for (const auto& config : GetLocalConfigs(aSegmentId)) {
        (config->index < garage ? aMostRecentIndices : aMoreIndices).push_back(config);
    }
}

int UserProfileProxy::GetCountOfMoreConfigurations(Segments aSegmentId)
{
    ConfigList garage;
    ConfigList more;
    SplitConfigurations(aSegmentId, garage, more);
    return static_cast<int>(more.size());
}

// Checks the files instead of the cache, so a slot whose document does not load still counts as
// taken and is not handed out for overwriting.
int UserProfileProxy::GetNextAvailableConfigurationSlot(Segments aSegmentId, bool /*aCanStoreInGarage*/) const
{
    for (int slot = 0; slot < MAX_CONFIGS; ++slot) {
        if (!IsConfiguration(slot, aSegmentId)) {
            return slot;
        }
    }
    return -1;
}

// Returns the slot with the earliest LastModDate, or -1 when no entry qualifies. Entries with Id
// -1 are passed over but still count towards the limit, which counts list entries and not slot
// numbers.
int UserProfileProxy::GetOldestConfigurationInGarage(Segments aSegmentId, bool aEightMostRecentOnly)
{
    // Starting from the current time means that an entry dated in the future is not chosen.
    DateTime best = DateTime::Now();
    int result = -1;
    int counted = 0;
    const int garage = GetMaxGarageConfigs(aSegmentId);
    for (const auto& config : GetLocalConfigs(aSegmentId)) {
        if (aEightMostRecentOnly && counted >= garage) {
            break;
        }
        if (config->Id != -1) {
            const DateTime date = ConfigDates::Parse(config->LastModDate);
            // On equal dates the later slot wins: slots 0, 1 and 2 last changed on days 3, 1 and 1
            // give slot 2.
            if (date <= best) {
                best = date;
                result = config->index;
            }
        }
        ++counted;
    }
    return result;
}

// Reads the document from disk on each call instead of using the cache, so avoid it in tight
// loops. A missing, unreadable or unnamed configuration falls back to the default name and sets
// the flag.
std::string UserProfileProxy::GetBikeName(int aIndex, Segments aSegmentId, bool& aIsDefaultValue) const
{
    if (auto config = LoadConfigurationFromFile(aIndex, aSegmentId); config && !config->ModelName.empty()) {
        aIsDefaultValue = false;
        return UnicodeText::ToUpper(config->ModelName);
    }
    aIsDefaultValue = true;
    return UnicodeText::ToUpper(GetDefaultBikeName(aIndex));
}

std::string UserProfileProxy::GetDefaultBikeName(int aIndex) const
{
    const auto* localization = Retrieve<LocalizationProxy>();
    if (!localization) {
        return "";
    }
    // Slots count from 0 but names from 1, so slot 0 is formatted with the number 1.
    return AppLoggerFormat::Format(localization->GetText("BIKE_DEFAULT_NAME", "NA"),
                                   {AppLoggerFormat::Argument(aIndex + 1)});
}

std::string UserProfileProxy::ModelConfigToJSON(const std::shared_ptr<ModelConfigVO>& aConfig, bool aLocalFormat)
{
    if (!aConfig) {
        return "";
    }
    // As with the settings, invalid UTF-8 in a name is replaced instead of making dump throw.
    return ModelConfigJson::ToJson(*aConfig, aLocalFormat)
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The returned text does not tell whether anything was written: it comes back the same when
// writing was not asked for, the slot is invalid or the write failed. A failed write shows up in
// the log alone.
std::string UserProfileProxy::SaveConfiguration(const std::shared_ptr<ModelConfigVO>& aConfig, int aIndex,
                                                Segments aSegmentId, bool aWriteToFile)
{
    const std::string document = ModelConfigToJSON(aConfig, true);
    Segments segment = aSegmentId;
    // Without an explicit segment the model decides. With neither, there is no folder to write to
    // and the text is just returned.
    if (segment == Segments::NONE) {
        if (!aConfig || !aConfig->ModelData) {
            return document;
        }
        segment = aConfig->ModelData->SegmentID;
    }
    if (!aWriteToFile || segment == Segments::NONE || GetConfigurationFolder(aIndex, segment).empty()) {
        return document;
    }
    if (!IsConfiguration(aIndex, segment)) {
        // The slot's folder has to exist before the file can be written. The result is not checked
        // here, since a missing folder makes the write below fail and be logged.
        AddEmptyConfiguration(aIndex, segment);
    }
    std::string error;
    if (!Os::WriteFileAtomic(GetConfigurationFile(aIndex, segment), document, Os::PRIVATE_FILE, &error)) {
        AppLogger::LogWarning("UserProfileProxy.SaveConfiguration: slot {0} was kept: {1}", aIndex, error);
    }
    // Must follow the write, or the next GetLocalConfigs would return the list from before it.
    InvalidateLocalCache(segment);
    return document;
}

// Creates the folder and no document, so IsConfiguration stays false and the slot still counts as
// free until "bike.json" is written.
bool UserProfileProxy::AddEmptyConfiguration(int aIndex, Segments aSegmentId)
{
    const std::string folder = GetConfigurationFolder(aIndex, aSegmentId);
    std::string error;
    if (folder.empty() || !Os::EnsureFolder(folder, Os::PRIVATE_FOLDER, &error)) {
        AppLogger::LogWarning("UserProfileProxy.AddEmptyConfiguration: slot {0} has no folder: {1}", aIndex, error);
        return false;
    }
    return true;
}

void UserProfileProxy::DeleteConfiguration(int aIndex, Segments aSegmentId, bool aDeleteScreenshot)
{
    const std::string folder = GetConfigurationFolder(aIndex, aSegmentId);
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) {
        return;
    }
    // With the flag the whole folder goes, screenshots and placement file included. Without it
    // only "bike.json" is removed, which already frees the slot while the pictures stay behind.
    if (aDeleteScreenshot) {
        fs::remove_all(folder, error);
    } else {
        fs::remove(GetConfigurationFile(aIndex, aSegmentId), error);
    }
    if (error) {
        AppLogger::LogWarning("UserProfileProxy.DeleteConfiguration: slot {0}: {1}", aIndex, error.message());
    }
    InvalidateLocalCache(aSegmentId);
    AppLogger::Log("DeleteConfiguration() deleted: " + std::to_string(aIndex));
}

// Copies the files and leaves the source slot in place; to free it the caller has to delete it
// afterwards. Files in the target with the same name are overwritten, others there remain.
void UserProfileProxy::MoveConfiguration(Segments aSegmentId, int aFromIndex, int aToIndex)
{
    const std::string from = GetConfigurationFolder(aFromIndex, aSegmentId);
    const std::string to = GetConfigurationFolder(aToIndex, aSegmentId);
    if (from.empty() || to.empty() || !AddEmptyConfiguration(aToIndex, aSegmentId)) {
        return;
    }
    // Files keep their names: the copied screenshot still names the source slot.
    std::error_code error;
    // After slot 3 is copied to slot 5 the picture is "config_5/bike_3.png", so
    // ConfigurationHasScreenshot(5) is false unless a "bike_5.png" exists there.
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) {
            continue;
        }
        // Kept apart from the loop's own error, so one file that cannot be copied does not end the
        // loop for the rest.
        std::error_code copyError;
        fs::copy_file(entry->path(), fs::path(to) / entry->path().filename(), fs::copy_options::overwrite_existing,
                      copyError);
        if (copyError) {
            AppLogger::LogWarning("UserProfileProxy.MoveConfiguration: {0}: {1}", entry->path().filename().string(),
                                  copyError.message());
        }
    }
    if (error) {
        AppLogger::LogWarning("UserProfileProxy.MoveConfiguration: slot {0}: {1}", aFromIndex, error.message());
    }
    // The target is what changed, but source and target share one cached list, so marking the
    // segment covers both.
    InvalidateLocalCache(aSegmentId);
}

void UserProfileProxy::UpdateFavouriteFlag(int aIndex, Segments aSegmentId, bool aValue)
{
    // Works on a fresh copy from disk, not on the cached object, and writes the whole document
    // back. The cached list shows the new flag after its next rebuild, and a slot that does not
    // load is left alone.
    if (auto config = LoadConfigurationFromFile(aIndex, aSegmentId)) {
        config->IsFavorite = aValue;
        SaveConfiguration(config, aIndex, aSegmentId, true);
    }
}

// Only marks the list; the reading is put off until GetLocalConfigs needs it, so several changes
// in a row cost one scan. A segment without an entry needs no mark, because new entries start out
// stale.
void UserProfileProxy::InvalidateLocalCache(Segments aSegmentId)
{
    if (auto entry = _localCachedConfigs.find(aSegmentId); entry != _localCachedConfigs.end()) {
        entry->second.NeedsUpdating = true;
    }
}

void UserProfileProxy::EnsureSegmentFoldersAvailable(const ConfigList& aBikes)
{
    if (_userConfigFolder.empty()) {
        return;
    }
    for (const auto& bike : aBikes) {
        // Bikes without a model or folder name are passed over, and a refused or failed folder
        // does not keep the others from being created.
        if (!bike || !bike->ModelData || bike->ModelData->SegmentFolder.empty()) {
            continue;
        }
        // The folder name comes from the feed: one plain name below "configs" only.
        const std::optional<fs::path> folder = Os::SafeJoin(_userConfigFolder, bike->ModelData->SegmentFolder);
        if (!folder) {
            AppLogger::LogWarning("UserProfileProxy: segment folder \"{0}\" of {1} is no plain folder name; ignored",
                                  bike->ModelData->SegmentFolder, bike->ModelData->Code);
            continue;
        }
        std::string error;
        if (!Os::EnsureFolder(*folder, Os::PRIVATE_FOLDER, &error)) {
            AppLogger::LogWarning("UserProfileProxy: segment folder {0} cannot be created: {1}", folder->string(),
                                  error);
        }
    }
}

bool UserProfileProxy::SaveBikeScreenshotPosition(int aIndex, Segments aSegmentId, float aPosX, float aPosY,
                                                  float aSizeX, float aSizeY, float aScale)
{
    const std::string folder = GetConfigurationFolder(aIndex, aSegmentId);
    std::error_code ignored;
    // The folder is not created here, so the configuration has to be saved, or its folder made,
    // before its placement.
    if (folder.empty() || !fs::is_directory(folder, ignored)) {
        AppLogger::LogWarning("UserProfileProxy.SaveBikeScreenshotPosition: slot {0} has no folder", aIndex);
        return false;
    }
    // Position and size are stored as given with the scale beside them; GetBikeScreenshotPositions
    // does the division when reading.
    const nlohmann::json document = {
        {"position", {{"x", aPosX}, {"y", aPosY}}},
        {"size", {{"width", aSizeX}, {"height", aSizeY}}},
        {"scale", aScale},
    };
    std::string error;
    if (!Os::WriteFileAtomic(GetFileForBikeScreenshotPositionAndSize(aSegmentId, aIndex), document.dump(),
                             Os::PRIVATE_FILE, &error)) {
        AppLogger::LogWarning("UserProfileProxy.SaveBikeScreenshotPosition: slot {0} was kept: {1}", aIndex, error);
        return false;
    }
    return true;
}

// Appends one position and one size per garage slot without clearing the vectors, so with empty
// vectors on entry the element number equals the slot. A slot without usable data adds zeros,
// which keeps the later ones in place.
void UserProfileProxy::GetBikeScreenshotPositions(Segments aSegmentId, std::vector<glm::vec2>& aPositions,
                                                  std::vector<glm::vec2>& aSizes)
{
    // A missing key or a value of another type reads as 0, so a damaged placement file does not
    // raise an exception here.
    auto number = [](const nlohmann::json& aObject, const char* aKey) {
        auto found = aObject.find(aKey);
        return found != aObject.end() && found->is_number() ? found->get<double>() : 0.0;
    };
    const int garage = GetMaxGarageConfigs(aSegmentId);
    for (int slot = 0; slot < garage; ++slot) {
        glm::vec2 position(0.0f);
        glm::vec2 size(0.0f);
        const std::string file = GetFileForBikeScreenshotPositionAndSize(aSegmentId, slot);
        // The document is checked too, because DeleteConfiguration can leave the placement file of
        // a deleted configuration behind.
        if (IsConfiguration(slot, aSegmentId) && FileExists(file)) {
            const std::optional<std::string> text = Os::ReadFile(file);
            // An unreadable file yields a null document, which fails the object check below and
            // leaves the zeros.
            const nlohmann::json document =
                text ? Engine::ReadJsonLimited(*text, Engine::JsonKind::Document, "bike.pos") : nlohmann::json();
            if (document.is_object()) {
                double scale = 1.0;
                if (auto found = document.find("scale"); found != document.end() && found->is_number()) {
                    scale = found->get<double>();
                }
                // A zero scale would turn every placement into infinities.
                if (scale == 0.0) {
                    scale = 1.0;
                }
                if (auto found = document.find("position"); found != document.end() && found->is_object()) {
                    // Undoes the scale at which the values were recorded: x 300 with scale 2 gives
                    // 150, and without a stored scale it stays 300.
                    position = {number(*found, "x") / scale, number(*found, "y") / scale};
                }
                if (auto found = document.find("size"); found != document.end() && found->is_object()) {
                    size = {number(*found, "width") / scale, number(*found, "height") / scale};
                }
            }
        }
        aPositions.push_back(position);
        aSizes.push_back(size);
    }
}
