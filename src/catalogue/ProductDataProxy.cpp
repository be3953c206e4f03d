#include "src/catalogue/ProductDataProxy.h"

#include "platform/content/BundleArchive.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Log.h"
#include "src/catalogue/JsonRead.h"
#include "src/catalogue/OfflineDealerCredentials.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "platform/text/Ascii.h"

#include "platform/os/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool HasModelWithSku(const SegmentVO& aSegment, const std::string& aSku)
{
    for (const auto& model : aSegment.Models) {
        if (model && model->GetModelSKU() == aSku) {
            return true;
        }
    }
    return false;
}

bool Matches(const ModelVO& aModel, const std::string& aCode, int aYear)
{
    const int modelYear = aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
    if (aYear != 0 && modelYear > 0) {
        return aModel.ModelDetails->ProductModelCode == aCode && modelYear == aYear;
    }
    return aModel.Code == aCode;
}

std::string AsText(const nlohmann::json& aValue)
{
    return aValue.is_string() ? aValue.get<std::string>() : aValue.dump();
}

// The environment number of the application data: a number or a numeric
// text; nothing when it is neither.
std::optional<int> EnvironmentNumber(const nlohmann::json& aValue, std::string& aError)
{
    if (aValue.is_number_integer()) {
        return static_cast<int>(aValue.get<long long>());
    }
    if (aValue.is_number_float()) {
        return static_cast<int>(std::nearbyint(aValue.get<double>()));
    }
    if (aValue.is_boolean()) {
        return aValue.get<bool>() ? 1 : 0;
    }
    if (aValue.is_null()) {
        return 0;
    }
    if (aValue.is_string()) {
        int number = 0;
        if (JsonRead::IntValue(aValue, number)) {
            return number;
        }
        aError = "not a whole number";
        return std::nullopt;
    }
    aError = "not a number";
    return std::nullopt;
}

} // namespace

ProductDataProxy::ProductDataProxy()
    : Mvc::Proxy(NAME), _registrationTitleCodes(std::make_shared<std::vector<std::string>>())
{}

void ProductDataProxy::OnRegister()
{
    _segments.clear();
    ResourceLoader::Load(
        APP_DATA_ID, APP_DATA_RESOURCE,
        [this](const std::string& aId, const std::string& aPath, const std::string& aText) {
            OnAppDataLoaded(aId, aPath, aText);
        },
        [this](const std::string& aMessage) { OnAppDataFailed(aMessage); });
    ReadOfflineDealerSetting();
}

void ProductDataProxy::OnAppDataFailed(const std::string& aMessage)
{
    AppLogger::LogWarning(aMessage);
}

void ProductDataProxy::ReadReaderLimits(const nlohmann::json& aLimits)
{
    std::string problems = Engine::ApplyReaderLimitSettings(aLimits);
    if (const auto* bundles = JsonRead::Member(aLimits, "bundles")) {
        const auto* bytes = JsonRead::Member(*bundles, "maxBytes");
        const auto* ratio = JsonRead::Member(*bundles, "maxInflateRatio");
        if ((bytes && !bytes->is_number_unsigned()) || (ratio && !ratio->is_number_unsigned())) {
            problems += "reader limits of bundles are not {\"maxBytes\", \"maxInflateRatio\"} positive numbers\n";
        } else {
            Engine::BundleArchive::SetLimits(
                {bytes ? bytes->get<std::uint64_t>() : 0, ratio ? ratio->get<std::uint64_t>() : 0});
        }
    }
    if (!problems.empty()) {
        problems.pop_back();
        AppLogger::LogWarning("AppData {0}: {1}", std::string(READER_LIMITS_KEY), problems);
    }
}

void ProductDataProxy::OnAppDataLoaded(const std::string& aId, const std::string& aPath, const std::string& aText)
{
    if (aText.empty()) {
        AppLogger::LogWarning("AppData file: {0} not loaded! Severe error:", aPath);
        return;
    }
    AppLogger::LogWarning("AppData file: {0} loaded!", aPath);
    std::string error;
    const nlohmann::json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Asset, "AppData file", &error);
    if (document.is_discarded()) {
        AppLogger::LogWarning(error);
    }
    if (document.is_object()) {
        if (const auto* limits = JsonRead::Member(document, READER_LIMITS_KEY)) {
            ReadReaderLimits(*limits);
        }
        if (const auto* buildInfo = JsonRead::Member(document, "buildInfo")) {
            ReadBuildInfo(*buildInfo);
        } else {
            AppLogger::LogWarning("No buildInfo configured in segment_data!");
        }

        if (const auto* segments = JsonRead::Member(document, "segments"); segments && segments->is_array()) {
            _segments.clear();
            for (const auto& entry : *segments) {
                auto segment = std::make_shared<SegmentVO>();
                segment->ReadAppDataEntry(entry);
                _segments.push_back(segment);
            }
        }

        if (const auto* titles = JsonRead::Member(document, "titles"); titles && titles->is_array()) {
            for (const auto& entry : *titles) {
                std::string value;
                if (JsonRead::String(entry, "value", value)) {
                    _registrationTitleCodes->push_back(value);
                }
            }
        }

        if (const auto* onboarding = JsonRead::Member(document, "onboarding_data");
            onboarding && onboarding->is_object()) {
            _onboardingData = *onboarding;
        }
        if (const auto* dealers = JsonRead::Member(document, "offlineDealers"); dealers && dealers->is_array()) {
            ReadOfflineDealers(*dealers);
        }

        if (const auto* mapping = JsonRead::Member(document, "mappingFiles"); mapping && mapping->is_object()) {
            for (const auto& [name, value] : mapping->items()) {
                if (value.is_string()) {
                    _fileMapping[name] = value.get<std::string>();
                }
            }
        }

        if (const auto* store = JsonRead::Member(document, "store"); store && store->is_object()) {
            JsonRead::String(*store, "host", Store.Host);
            JsonRead::String(*store, "appId", Store.AppId);
        }
        if (const auto* socket = JsonRead::Member(document, "socketIOConfig"); socket && socket->is_object()) {
            if (const auto* channel = JsonRead::Member(*socket, "socketio")) {
                JsonRead::String(*channel, "ip", SocketIOConfig.Host);
                JsonRead::String(*channel, "port", SocketIOConfig.Port);
            }
            if (const auto* image = JsonRead::Member(*socket, "image")) {
                JsonRead::String(*image, "defaultPathName", SocketIOConfig.DefaultImagePath);
                JsonRead::String(*image, "defaultImageFilename", SocketIOConfig.DefaultImageFileName);
            }
        }
    }
    _initialized = true;
}

void ProductDataProxy::ReadBuildInfo(const nlohmann::json& aBuildInfo)
{
    if (const auto* version = JsonRead::Member(aBuildInfo, "version")) {
        JsonRead::String(*version, "major", BuildInfo.VersionInfo.Major);
        JsonRead::String(*version, "minor", BuildInfo.VersionInfo.Minor);
        JsonRead::String(*version, "build", BuildInfo.VersionInfo.Build);
    }
    if (const auto* environment = JsonRead::Member(aBuildInfo, "environment")) {
        std::string error;
        const auto number = EnvironmentNumber(*environment, error);
        if (!number) {
            AppLogger::LogWarning("Cannot convert API environment property to correct value: {0}; error: {1}",
                                  environment->dump(), error);
        }
        const int value = number.value_or(0);
        BuildInfo.EnvironmentInfo = value == 1   ? SERVER_ENVIRONMENT::STAGING
                                    : value == 2 ? SERVER_ENVIRONMENT::TEST
                                                 : SERVER_ENVIRONMENT::PRODUCTION;
    }
    Engine::Log::Info("Build version: " + BuildInfo.GetVersionString());
}

// Accounts keep their other members unchanged. A clear password is never
// kept in memory: the account can still sign in once its hash is supplied.
void ProductDataProxy::ReadOfflineDealers(const nlohmann::json& aDealers)
{
    if (!OfflineDealers.is_array()) {
        OfflineDealers = nlohmann::json::array();
    }
    for (auto account : aDealers) {
        if (account.is_object() && account.contains(OfflineDealerCredentials::CLEAR_PASSWORD_KEY)) {
            account.erase(OfflineDealerCredentials::CLEAR_PASSWORD_KEY);
            std::string email;
            JsonRead::String(account, "emailAddress", email);
            AppLogger::LogWarning("Offline dealer {0}: a clear-text password was ignored; supply its {1} instead",
                                  email, OfflineDealerCredentials::PASSWORD_HASH_KEY);
        }
        OfflineDealers.push_back(account);
    }
}

void ProductDataProxy::ReadOfflineDealerSetting()
{
    const char* file = std::getenv(OFFLINE_DEALERS_SETTING);
    if (!file || !*file) {
        return;
    }
    const std::optional<std::string> text = Os::ReadFile(file);
    const auto accounts =
        text ? Engine::ReadJsonLimited(*text, Engine::JsonKind::Document, "offline dealer accounts") : nlohmann::json();
    if (!accounts.is_array()) {
        AppLogger::LogWarning("Offline dealer accounts not read from {0}", std::string(file));
        return;
    }
    ReadOfflineDealers(accounts);
}

std::string ProductDataProxy::GetSegmentMappingFileName(const std::string& aFile) const
{
    const auto found = _fileMapping.find(aFile);
    return found == _fileMapping.end() ? aFile : found->second;
}

Segments ProductDataProxy::GetSegmentEnumByName(const std::string& aSegmentName)
{
    return SegmentTables::EnumByName(aSegmentName);
}

Segments ProductDataProxy::GetSegmentEnumByShortName(const std::string& aShortName)
{
    return SegmentTables::EnumByShortName(aShortName);
}

std::string ProductDataProxy::GetSegmentNameByEnum(Segments aSegmentEnum)
{
    return SegmentTables::NameByEnum(aSegmentEnum);
}

std::shared_ptr<SegmentVO> ProductDataProxy::GetSegmentByEnum(Segments aSegmentEnum) const
{
    for (const auto& segment : _segments) {
        if (segment && segment->SegmentID == aSegmentEnum) {
            return segment;
        }
    }
    return nullptr;
}

std::shared_ptr<SegmentVO> ProductDataProxy::GetSegmentByName(const std::string& aName) const
{
    for (const auto& segment : _segments) {
        if (segment && segment->Name == aName) {
            return segment;
        }
    }
    return nullptr;
}

std::shared_ptr<SegmentVO> ProductDataProxy::GetSegmentByKey(const std::string& aKey) const
{
    for (const auto& segment : _segments) {
        if (segment && segment->Key == aKey) {
            return segment;
        }
    }
    return nullptr;
}

bool ProductDataProxy::IsSegmentParent(Segments aSegment) const
{
    // An empty parent means none: no segment is a child of NONE.
    const std::string name = GetSegmentNameByEnum(aSegment);
    if (name.empty()) {
        return false;
    }
    for (const auto& segment : _segments) {
        if (segment && segment->Parent == name) {
            return true;
        }
    }
    return false;
}

bool ProductDataProxy::IsSegmentChild(Segments aSegment) const
{
    const auto segment = GetSegmentByEnum(aSegment);
    return segment && !segment->Parent.empty();
}

ProductDataProxy::SegmentList ProductDataProxy::GetSegmentChildren(Segments aSegment) const
{
    const std::string name = GetSegmentNameByEnum(aSegment);
    SegmentList children;
    if (name.empty()) {
        return children;
    }
    for (const auto& segment : _segments) {
        if (segment && segment->Parent == name) {
            children.push_back(segment);
        }
    }
    return children;
}

std::shared_ptr<SegmentVO> ProductDataProxy::GetSegmentByBikeSKU(const std::string& aBikeSKU) const
{
    for (const auto& segment : _segments) {
        if (segment && HasModelWithSku(*segment, aBikeSKU)) {
            return segment;
        }
    }
    return nullptr;
}

void ProductDataProxy::SetCurrentSegment(const std::shared_ptr<SegmentVO>& aSegment)
{
    if (aSegment == _currentSegment) {
        return;
    }
    _currentSegment = aSegment;
    if (aSegment) {
        SendNotification(ModelNotes::SEGMENT_UPDATED, aSegment);
    } else {
        SendNotification(ModelNotes::SEGMENT_UPDATED);
    }
}

Segments ProductDataProxy::GetCurrentSegmentByEnum() const
{
    return _currentSegment ? _currentSegment->SegmentID : Segments::NONE;
}

void ProductDataProxy::SetCurrentSegmentByEnum(Segments aSegmentEnum)
{
    SetCurrentSegment(GetSegmentByEnum(aSegmentEnum));
}

std::shared_ptr<ModelVO> ProductDataProxy::GetModelByCode(const std::string& aCode, int aYear) const
{
    if (auto model = GetSegmentModelByCode(_currentSegment, aCode, aYear)) {
        return model;
    }
    for (const auto& segment : _segments) {
        if (auto model = GetSegmentModelByCode(segment, aCode, aYear)) {
            return model;
        }
    }
    return nullptr;
}

std::shared_ptr<ModelVO> ProductDataProxy::GetSegmentModelByCode(const std::shared_ptr<SegmentVO>& aSegment,
                                                                 const std::string& aCode, int aYear) const
{
    if (!aSegment) {
        return nullptr;
    }
    for (const auto* list : {&aSegment->Models, &aSegment->OutOfStockModels}) {
        for (const auto& model : *list) {
            if (model && Matches(*model, aCode, aYear)) {
                return model;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<ModelVO> ProductDataProxy::GetModelVOBySKU(const std::string& aSku) const
{
    const auto segment = GetSegmentByBikeSKU(aSku);
    if (!segment) {
        return nullptr;
    }
    for (const auto& model : segment->Models) {
        if (model && model->GetModelSKU() == aSku) {
            return model;
        }
    }
    return nullptr;
}

std::string ProductDataProxy::GetModelCodeBySKU(const std::string& aSku) const
{
    const auto model = GetModelVOBySKU(aSku);
    return model ? model->Code : "";
}

ProductDataProxy::ModelList ProductDataProxy::GetModels(bool aAll) const
{
    if (!aAll) {
        return _currentSegment ? _currentSegment->Models : ModelList{};
    }
    ModelList models;
    for (const auto& segment : _segments) {
        if (!segment) {
            continue;
        }
        models.insert(models.end(), segment->Models.begin(), segment->Models.end());
        models.insert(models.end(), segment->OutOfStockModels.begin(), segment->OutOfStockModels.end());
    }
    return models;
}

void ProductDataProxy::RemoveModels(const ModelList& aModels)
{
    for (const auto& model : aModels) {
        for (const auto& segment : _segments) {
            if (!segment) {
                continue;
            }
            std::erase(segment->Models, model);
            std::erase(segment->OutOfStockModels, model);
        }
    }
}

std::vector<std::string> ProductDataProxy::GetModelCategoriesOfSegment(const std::shared_ptr<SegmentVO>& aSegment) const
{
    std::vector<std::string> categories;
    if (!aSegment) {
        return categories;
    }
    for (const auto& model : aSegment->Models) {
        if (!model || !model->ModelDetails || model->ModelDetails->ProductType.empty()) {
            continue;
        }
        const std::string& type = model->ModelDetails->ProductType;
        if (std::find(categories.begin(), categories.end(), type) == categories.end()) {
            categories.push_back(type);
        }
    }
    return categories;
}

float ProductDataProxy::GetMaxPower() const
{
    float most = 0.0f;
    if (_currentSegment) {
        for (const auto& model : _currentSegment->Models) {
            if (model && model->Power > most) {
                most = model->Power;
            }
        }
    }
    return most;
}

float ProductDataProxy::GetMaxEngineSize() const
{
    float most = 0.0f;
    if (_currentSegment) {
        for (const auto& model : _currentSegment->Models) {
            if (model && model->EngineSize > most) {
                most = model->EngineSize;
            }
        }
    }
    return most;
}

std::shared_ptr<PartVO> ProductDataProxy::GetPartById(const std::string& aId) const
{
    for (const auto& part : _parts) {
        if (part && part->ID == aId) {
            return part;
        }
    }
    return nullptr;
}

std::vector<std::string> ProductDataProxy::GetPartTypesOfCategory(const std::shared_ptr<ModelVO>& aModel,
                                                                  const std::string& aCategory) const
{
    std::vector<std::string> types;
    if (!aModel) {
        return types;
    }
    for (const auto& part : aModel->Parts) {
        if (!part || Text::ToLowerAscii(part->PartCategory) != aCategory) {
            continue;
        }
        if (std::find(types.begin(), types.end(), part->PartType) == types.end()) {
            types.push_back(part->PartType);
        }
    }
    return types;
}

std::shared_ptr<ModelAccessoryBundleVO> ProductDataProxy::GetBundleByCode(const std::string& aBundleID) const
{
    if (!_currentSegment) {
        return nullptr;
    }
    for (const auto& bundle : _currentSegment->Bundles) {
        if (bundle && bundle->ID == aBundleID) {
            return bundle;
        }
    }
    return nullptr;
}

const nlohmann::json* ProductDataProxy::GetPartAccessoryDataByID(const std::string& aId) const
{
    for (const auto& summary : _accessoryData) {
        const auto* code = JsonRead::Member(summary, "PartCode");
        if (code && AsText(*code) == aId) {
            return &summary;
        }
    }
    return nullptr;
}

std::optional<std::string> ProductDataProxy::GetAccessoryData(const std::vector<std::string>& aPartIDS) const
{
    if (!_currentSegment) {
        return std::nullopt;
    }
    nlohmann::json summaries = nlohmann::json::array();
    for (const auto& id : aPartIDS) {
        if (const auto* summary = GetPartAccessoryDataByID(id)) {
            summaries.push_back(*summary);
        }
    }
    if (summaries.empty()) {
        return std::nullopt;
    }
    return summaries.dump();
}
