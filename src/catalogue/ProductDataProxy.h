#pragma once

#include "platform/mvc/Proxy.h"
#include "platform/render/Color.h"
#include "src/catalogue/BuildInfoVO.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/KeyFeatureMappingVO.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelFilterVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/catalogue/Segments.h"
#include "src/catalogue/SocketIOConfigVO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Owner of the product catalogue: the built-in application data read at
// registration, the segments with their models and parts, the global part
// list and the accessory summaries, and every look-up the rest of the system
// makes in them. Look-ups return null (or an empty list) when nothing
// matches; keys compare exactly, part types and categories in lower case.
class ProductDataProxy : public Mvc::Proxy, public std::enable_shared_from_this<ProductDataProxy> {
public:
    static constexpr const char* NAME = "ProductDataProxy";
    static constexpr const char* APP_DATA_ID = "appData";
    static constexpr const char* APP_DATA_RESOURCE = "Segments/Global/Resources/Data/appdata";
    // The application data's limits of the readers of outside data
    // (docs/architecture.md, "Reading outside data").
    static constexpr const char* READER_LIMITS_KEY = "readerLimits";
    // Names a JSON file with offline dealer accounts (see OfflineDealers).
    static constexpr const char* OFFLINE_DEALERS_SETTING = "BIKELOFT_OFFLINE_DEALERS_FILE";

    using SegmentList = std::vector<std::shared_ptr<SegmentVO>>;
    using ModelList = std::vector<std::shared_ptr<ModelVO>>;
    using PartList = std::vector<std::shared_ptr<PartVO>>;

    ProductDataProxy();

    // Starts an empty segment list and reads the application data.
    void OnRegister() override;

    // --- Built-in application data ---------------------------------------

    BuildInfoVO BuildInfo;
    SocketIOConfigVO SocketIOConfig;
    // The app's own store page: "store" {"host", "appId"} of the application data.
    struct StoreVO {
        std::string Host;
        std::string AppId;
    };
    StoreVO Store;
    // Offline dealer accounts: the application data's entries (a clear
    // "password" is dropped on reading) and those of the file that the
    // OFFLINE_DEALERS_SETTING environment variable names. Entries carry a
    // "passwordHash" (OfflineDealerCredentials). Null when there are none.
    nlohmann::json OfflineDealers;

    bool IsInitialized() const { return _initialized; }
    // The application data's "onboarding_data" unchanged; null when absent.
    const nlohmann::json& GetOnboardingData() const { return _onboardingData; }
    // The registration form's title codes in document order; the localisation
    // proxy keeps this very list.
    std::shared_ptr<std::vector<std::string>> GetRegistrationTitleCodes() const { return _registrationTitleCodes; }
    // The file to load for a mapping feed ("filters", "keyfeatures", ...).
    std::string GetSegmentMappingFileName(const std::string& aFile) const;

    // Success and failure callbacks of the application-data read.
    void OnAppDataLoaded(const std::string& aId, const std::string& aPath, const std::string& aText);
    void OnAppDataFailed(const std::string& aMessage);

    // --- Segment name tables ----------------------------------------------

    static Segments GetSegmentEnumByName(const std::string& aSegmentName);
    static Segments GetSegmentEnumByShortName(const std::string& aShortName);
    static std::string GetSegmentNameByEnum(Segments aSegmentEnum);

    // --- Segments ---------------------------------------------------------

    // The catalogue's list itself, in application-data order.
    SegmentList& GetSegments() { return _segments; }
    const SegmentList& GetSegments() const { return _segments; }
    std::shared_ptr<SegmentVO> GetSegmentByEnum(Segments aSegmentEnum) const;
    std::shared_ptr<SegmentVO> GetSegmentByName(const std::string& aName) const;
    std::shared_ptr<SegmentVO> GetSegmentByKey(const std::string& aKey) const;
    bool IsSegmentParent(Segments aSegment) const;
    bool IsSegmentChild(Segments aSegment) const;
    SegmentList GetSegmentChildren(Segments aSegment) const;
    // The first segment with an in-stock model of that SKU.
    std::shared_ptr<SegmentVO> GetSegmentByBikeSKU(const std::string& aBikeSKU) const;

    const std::shared_ptr<SegmentVO>& GetCurrentSegment() const { return _currentSegment; }
    // A different segment (null included) is stored and announced with
    // "ModelNotes.SegmentUpdated"; the same one again changes nothing.
    void SetCurrentSegment(const std::shared_ptr<SegmentVO>& aSegment);
    Segments GetCurrentSegmentByEnum() const;
    void SetCurrentSegmentByEnum(Segments aSegmentEnum);

    // --- Models -----------------------------------------------------------

    // The current segment first, then every segment in order.
    std::shared_ptr<ModelVO> GetModelByCode(const std::string& aCode, int aYear) const;
    // In-stock models first. With a year (and a model that has one) the
    // product model code and year must match, else the Code.
    std::shared_ptr<ModelVO> GetSegmentModelByCode(const std::shared_ptr<SegmentVO>& aSegment, const std::string& aCode,
                                                   int aYear) const;
    std::shared_ptr<ModelVO> GetModelVOBySKU(const std::string& aSku) const;
    // "" when no in-stock model has that SKU.
    std::string GetModelCodeBySKU(const std::string& aSku) const;
    // False: the current segment's in-stock models (empty without one); true:
    // every segment's in-stock then out-of-stock models. Always a new list;
    // the current segment's live list is its Models member.
    ModelList GetModels(bool aAll) const;
    void RemoveModels(const ModelList& aModels);
    // Distinct, non-empty product types of the in-stock models, in order.
    std::vector<std::string> GetModelCategoriesOfSegment(const std::shared_ptr<SegmentVO>& aSegment) const;
    float GetMaxPower() const;
    float GetMaxEngineSize() const;

    // --- Parts, bundles and accessories -----------------------------------

    // The global part list of the segments feed, in feed order.
    PartList& GetParts() { return _parts; }
    const PartList& GetParts() const { return _parts; }
    std::shared_ptr<PartVO> GetPartById(const std::string& aId) const;
    // Distinct part types of the model's parts whose lower-case category is
    // aCategory (callers pass a lower-case key).
    std::vector<std::string> GetPartTypesOfCategory(const std::shared_ptr<ModelVO>& aModel,
                                                    const std::string& aCategory) const;
    std::shared_ptr<ModelAccessoryBundleVO> GetBundleByCode(const std::string& aBundleID) const;
    // One summary per accessory part, for the accessories gallery page.
    std::vector<nlohmann::json>& GetAccessorySummaries() { return _accessoryData; }
    const nlohmann::json* GetPartAccessoryDataByID(const std::string& aId) const;
    // A JSON array text of the summaries of aPartIDS in their order; nothing
    // without a current segment or when no id has a summary.
    std::optional<std::string> GetAccessoryData(const std::vector<std::string>& aPartIDS) const;

    // --- Catalogue loading ------------------------------------------------
    // The feeds fill what the application data started: the static feeds
    // (filters, key features, camera presets, mappings), then the segments
    // feed, then "CoreNotes.ProductDataLoaded". The stages live in
    // ProductDataProxyLoading.cpp, the segments feed reader in
    // ProductDataProxySegments.cpp, the catalogue's own post-processing steps
    // in ProductDataProxyPostProcessing.cpp.

    // The static feeds, then the segments feed.
    void LoadFeedData();
    // The segments feed alone; again only with aOverride.
    void LoadProductData(bool aOverride);
    bool IsComplete() const { return _isComplete; }

    // Set by the post-processing once the catalogue is complete.
    bool isProductDataComplete = false;
    // Key-feature key -> mapping, replaced by every key-features feed.
    std::map<std::string, std::shared_ptr<KeyFeatureMappingVO>> KeyFeatureMapping;
    // The range filters of the last filters feed, in feed order. They are
    // applied to the models of every segments feed read after them.
    const std::vector<std::shared_ptr<ModelFilterVO>>& GetModelFilters() const { return _modelFilters; }

    // Feed handlers. Each counts its feed as completed and checks whether the
    // stage is complete.
    void OnDataLoadingFailed(const std::string& aMessage, FeedTypes aType);
    void OnSegmentDataLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);

    // A part of the segments feed's global list; null for an entry without
    // "PartCode". Throws std::exception for an entry it cannot read.
    static std::shared_ptr<PartVO> ParsePartVO(const nlohmann::json& aEntry);
    // "#RRGGBB", "0xRRGGBB" or "RRGGBB" (either case), opaque; black when empty.
    static Render::Color32 GetColorOfHEX(const std::string& aHexColor);

    // Post-processing steps, run by ProductDataLoadedCommand.
    void DoSupersededMapping();
    void DoKeyFeatureMapping();
    void MakeModelAccessoryTree(const std::shared_ptr<ModelVO>& aModel) const;

protected:
    // The segments feed reader (ProductDataProxySegments.cpp) fills the lists.
    friend class SegmentsFeedReader;

    // Counters of the running stage and the stage flags.
    std::int32_t _feedsToLoad = 0;
    std::int32_t _feedsCompleted = 0;
    bool _staticFeedsLoaded = false;
    bool _productFeedsLoaded = false;
    bool _isComplete = false;

private:
    void LoadStaticData();
    // Queues one feed whose text goes to aOnText (with this proxy still alive).
    void QueueFeed(FeedTypes aType,
                   void (ProductDataProxy::*aOnText)(const std::string&, FeedTypes, const std::string&));
    void CheckComplete();
    void CountCompletedFeed();
    void OnFiltersLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnKeyFeaturesLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnCameraDataLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnMappingLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void ClearSegmentData();
    void ApplyModelFilters();

    void ReadBuildInfo(const nlohmann::json& aBuildInfo);
    static void ReadReaderLimits(const nlohmann::json& aLimits);
    void ReadOfflineDealers(const nlohmann::json& aDealers);
    void ReadOfflineDealerSetting();

    bool _initialized = false;
    nlohmann::json _onboardingData;
    std::shared_ptr<std::vector<std::string>> _registrationTitleCodes;
    std::map<std::string, std::string> _fileMapping;

    SegmentList _segments;
    std::shared_ptr<SegmentVO> _currentSegment;
    PartList _parts;
    std::vector<nlohmann::json> _accessoryData;
    std::vector<std::shared_ptr<ModelFilterVO>> _modelFilters;
};
