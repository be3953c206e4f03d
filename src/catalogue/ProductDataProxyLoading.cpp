/*
 * Loads the catalogue in two stages: LoadFeedData queues six static feeds, and the completion of
 * the last one starts the segments feed through LoadProductData. The handlers here store their
 * feed's content or pass it to another proxy, then call CountCompletedFeed; CheckComplete compares
 * the two counters and either moves on to the next stage or announces PRODUCT_DATA_LOADED. Both
 * stages share these counters, so each stage resets them before it queues anything. The filters
 * outlive their feed in _modelFilters, because the models they select arrive only with the
 * segments feed.
 */
#include "src/catalogue/ProductDataProxy.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/JsonRead.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

const char* FeedTypeName(FeedTypes aType)
{
    switch (aType) {
    case FeedTypes::SETTINGS:
        return "SETTINGS";
    case FeedTypes::SEGMENT:
        return "SEGMENT";
    case FeedTypes::CONFIG:
        return "CONFIG";
    case FeedTypes::PRODUCT:
        return "PRODUCT";
    case FeedTypes::SPECIFICATIONS:
        return "SPECIFICATIONS";
    case FeedTypes::KEY_FEATURES:
        return "KEY_FEATURES";
    case FeedTypes::ASSETS:
        return "ASSETS";
    case FeedTypes::LOCALE:
        return "LOCALE";
    case FeedTypes::SHOPCRAFTS:
        return "SHOPCRAFTS";
    case FeedTypes::FILTERS:
        return "FILTERS";
    case FeedTypes::CAMERADATA:
        return "CAMERADATA";
    case FeedTypes::BIKEMAPPING:
        return "BIKEMAPPING";
    case FeedTypes::AUDIOMAPPING:
        return "AUDIOMAPPING";
    case FeedTypes::SUPERSEDED:
        return "SUPERSEDED";
    case FeedTypes::CATEGORIES:
        return "CATEGORIES";
    case FeedTypes::ASSETFILEMANIFEST:
        return "ASSETFILEMANIFEST";
    }
    // Reached only by a value that matches no enumerator. Leaving out a default case lets
    // compilers warn when a new enumerator has no name here.
    return "UNKNOWN";
}

// A filter's button index is a 16-bit number; anything else reads as 0.
int ButtonIndex(const nlohmann::json& aEntry)
{
    int index = 0;
    // The range is tested on the full int: 32767 passes, while 32768 gives 0 instead of a wrapped
    // negative number.
    if (!JsonRead::Int(aEntry, "button_index", index) || index < std::numeric_limits<std::int16_t>::min() ||
        index > std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    return index;
}

} // namespace

// Clearing the flags first is what lets a repeated call run both stages again: LoadStaticData
// returns at once while _staticFeedsLoaded is set, and CheckComplete goes on to the segments feed
// only while _productFeedsLoaded is false.
void ProductDataProxy::LoadFeedData()
{
    _staticFeedsLoaded = false;
    _productFeedsLoaded = false;
    _isComplete = false;
    LoadStaticData();
}

void ProductDataProxy::LoadStaticData()
{
    if (_staticFeedsLoaded) {
        return;
    }
    _staticFeedsLoaded = true;
    _feedsToLoad = 0;
    _feedsCompleted = 0;
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        AppLogger::LogWarning("ProductDataProxy::LoadStaticData -> no CachingLoaderProxy; the feeds are not loaded");
        return;
    }
    QueueFeed(FeedTypes::FILTERS, &ProductDataProxy::OnFiltersLoaded);
    QueueFeed(FeedTypes::KEY_FEATURES, &ProductDataProxy::OnKeyFeaturesLoaded);
    QueueFeed(FeedTypes::CAMERADATA, &ProductDataProxy::OnCameraDataLoaded);
    QueueFeed(FeedTypes::BIKEMAPPING, &ProductDataProxy::OnMappingLoaded);
    QueueFeed(FeedTypes::AUDIOMAPPING, &ProductDataProxy::OnMappingLoaded);
    QueueFeed(FeedTypes::SUPERSEDED, &ProductDataProxy::OnMappingLoaded);
    // Must equal the number of QueueFeed calls above: a larger number would never be reached, a
    // smaller one would end the stage before the last feed. It is set before StartLoading so that
    // a feed completing during that call already meets the right total.
    _feedsToLoad = 6;
    loader->StartLoading(loader->GetCurrentPart(), loader->GetTotalParts());
}

void ProductDataProxy::LoadProductData(bool aOverride)
{
    if (_productFeedsLoaded && !aOverride) {
        return;
    }
    // CheckComplete tells the stages apart by this flag: once it is set, a full count means that
    // the catalogue is loaded, no longer that the segments feed is due.
    _productFeedsLoaded = true;
    ClearSegmentData();
    // After the static stage the counters stand at 6 of 6; starting again from 0 lets the single
    // segments feed complete its stage at 1 of 1.
    _feedsToLoad = 0;
    _feedsCompleted = 0;
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        AppLogger::LogWarning(
            "ProductDataProxy::LoadProductData -> no CachingLoaderProxy; the segments feed is not loaded");
        return;
    }
    QueueFeed(FeedTypes::SEGMENT, &ProductDataProxy::OnSegmentDataLoaded);
    _feedsToLoad = 1;
    loader->StartLoading(1, 1);
}

// The proxy must already be owned by a shared_ptr. Otherwise weak_from_this yields an empty
// pointer, lock fails in both callbacks, and the feed is never counted.
void ProductDataProxy::QueueFeed(FeedTypes aType,
                                 void (ProductDataProxy::*aOnText)(const std::string&, FeedTypes, const std::string&))
{
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        return;
    }
    // The loader may outlive this proxy; its callbacks must not reach a gone one.
    const std::weak_ptr<ProductDataProxy> self = weak_from_this();
    loader->AddRequest(std::make_shared<FeedItemVO>(
        "", aType,
        [self, aOnText](const std::string& aId, FeedTypes aFeedType, const std::string& aText) {
            // The locked pointer keeps the proxy alive until the handler returns, even if its last
            // other owner lets go meanwhile.
            if (auto proxy = self.lock()) {
                ((*proxy).*aOnText)(aId, aFeedType, aText);
            }
        },
        [self](const std::string& aMessage, FeedTypes aFeedType) {
            if (auto proxy = self.lock()) {
                proxy->OnDataLoadingFailed(aMessage, aFeedType);
            }
        }));
}

// Empties the segments in place instead of dropping them: the feed only fills them, and pointers
// to them, such as _currentSegment, stay valid. The filters and key-feature mappings are left
// alone, since a reload of the segments feed does not fetch them again.
void ProductDataProxy::ClearSegmentData()
{
    _parts.clear();
    _accessoryData.clear();
    for (const auto& segment : _segments) {
        if (!segment) {
            continue;
        }
        segment->Models.clear();
        segment->OutOfStockModels.clear();
        segment->ModelFilterMap.clear();
        segment->LicenseCodes.clear();
        segment->IsLoaded = false;
    }
}

void ProductDataProxy::CountCompletedFeed()
{
    ++_feedsCompleted;
    CheckComplete();
}

void ProductDataProxy::CheckComplete()
{
    // With a total of 0 no stage is ready to be judged. Otherwise only equality passes: the static
    // stage waits at 5 of 6 and goes on at 6 of 6.
    if (_feedsToLoad == 0 || _feedsToLoad != _feedsCompleted) {
        return;
    }
    if (!_productFeedsLoaded) {
        // Still inside the last static feed's completion: the loader takes
        // the segments feed right after it.
        LoadProductData(false);
        return;
    }
    // Set before the notification, so that its receivers already find IsComplete() true.
    _isComplete = true;
    AppLogger::LogWarning("CheckComplete -> PRODUCT_DATA_LOADED");
    SendNotification(CoreNotes::PRODUCT_DATA_LOADED);
}

// A failed feed counts like a loaded one, so it cannot hold up its stage. PRODUCT_DATA_LOADED
// therefore says that loading has ended, not that every feed was read.
void ProductDataProxy::OnDataLoadingFailed(const std::string& aMessage, FeedTypes aType)
{
    AppLogger::LogWarning(std::string("ProductDataProxy::onDataLoadingFailed -> ") + FeedTypeName(aType));
    AppLogger::LogWarning(aMessage);
    CountCompletedFeed();
}

void ProductDataProxy::OnFiltersLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const nlohmann::json document =
        Engine::ReadJsonLimited(aObj, Engine::JsonKind::Feed, "filters feed", &error, &refusal);
    // There is no early return on a refusal, because the feed must still be counted at the end for
    // the stage to complete.
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        AppLogger::LogWarning("{0}; no filters are read", error);
    }
    const auto* types = JsonRead::Member(document, "types");
    if (types && types->is_array()) {
        // Filled apart and moved into place at the end, so a document without a "types" array
        // leaves the earlier filters standing.
        std::vector<std::shared_ptr<ModelFilterVO>> filters;
        for (const auto& entry : *types) {
            if (!entry.is_object()) {
                continue;
            }
            auto filter = std::make_shared<ModelFilterVO>();
            filter->Index = ButtonIndex(entry);
            JsonRead::String(entry, "label", filter->Label);
            if (const auto* bikes = JsonRead::Member(entry, "bikes"); bikes && bikes->is_array()) {
                for (const auto& bike : *bikes) {
                    // A repeated code is kept once, at its first position.
                    if (bike.is_string() && std::find(filter->ModelCodes.begin(), filter->ModelCodes.end(),
                                                      bike.get<std::string>()) == filter->ModelCodes.end()) {
                        filter->ModelCodes.push_back(bike.get<std::string>());
                    }
                }
            }
            // A filter without bikes is kept too, but it matches no model in ApplyModelFilters and
            // so becomes no segment's button.
            filters.push_back(filter);
        }
        // Kept for the models of the segments feed, which comes after this feed.
        _modelFilters = std::move(filters);
    }
    CountCompletedFeed();
}

void ProductDataProxy::OnKeyFeaturesLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    // Unlike the filters, the old mappings go before the text is read, so a document that is not
    // an array leaves the map empty.
    KeyFeatureMapping.clear();
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const nlohmann::json document =
        Engine::ReadJsonLimited(aObj, Engine::JsonKind::Feed, "key features feed", &error, &refusal);
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        AppLogger::LogWarning("{0}; no key features are read", error);
    }
    if (document.is_array()) {
        for (const auto& entry : document) {
            if (!entry.is_object()) {
                continue;
            }
            auto mapping = std::make_shared<KeyFeatureMappingVO>();
            JsonRead::String(entry, "key", mapping->Key);
            JsonRead::String(entry, "angle", mapping->CameraPresetID);
            if (const auto* parts = JsonRead::Member(entry, "parts"); parts && parts->is_array()) {
                for (const auto& part : *parts) {
                    if (part.is_string() && !part.get_ref<const std::string&>().empty()) {
                        mapping->Parts.push_back(part.get<std::string>());
                    }
                }
            }
            if (!mapping->Key.empty()) {
                // emplace does not overwrite: of two entries with the same key, the first one
                // wins.
                KeyFeatureMapping.emplace(mapping->Key, mapping);
            }
        }
    }
    CountCompletedFeed();
}

void ProductDataProxy::OnCameraDataLoaded(const std::string&, FeedTypes aType, const std::string& aObj)
{
    Mvc::Facade* facade = GetFacade();
    if (auto* cameraData = facade ? facade->Retrieve<CameraDataProxy>() : nullptr) {
        cameraData->OnDataLoaded(aType, aObj);
    }
    // Sent before counting, since the count may start the segments feed straight away. It goes out
    // even when no CameraDataProxy took the data.
    SendNotification(CoreNotes::CAMERA_DATA_LOADED);
    CountCompletedFeed();
}

// Shared by three feeds. Any type other than the two tested is read as the superseded mapping, so
// another feed queued with this handler needs a branch of its own.
void ProductDataProxy::OnMappingLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj)
{
    Mvc::Facade* facade = GetFacade();
    if (auto* mapping = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr) {
        if (aType == FeedTypes::BIKEMAPPING) {
            mapping->OnDataLoaded(aId, aType, aObj);
        } else if (aType == FeedTypes::AUDIOMAPPING) {
            mapping->OnAudioDataLoaded(aId, aType, aObj);
        } else {
            mapping->OnSupersededMappingLoaded(aId, aType, aObj);
        }
    }
    CountCompletedFeed();
}

// Works on the in-stock Models only, which must hold no null pointers. Running it again is
// harmless to the button lists, as each is cleared before it is rebuilt.
void ProductDataProxy::ApplyModelFilters()
{
    // Model code -> the first filter selecting it, in filter order.
    std::unordered_map<std::string, std::size_t> firstFilter;
    for (std::size_t at = 0; at < _modelFilters.size(); ++at) {
        for (const auto& code : _modelFilters[at]->ModelCodes) {
            // try_emplace keeps the first entry: if filter 0 lists A and B and filter 1 lists B,
            // model B takes the Index of filter 0. A segment with B still gets both filters as
            // buttons.
            firstFilter.try_emplace(code, at);
        }
    }
    for (const auto& segment : _segments) {
        if (!segment) {
            continue;
        }
        for (const auto& model : segment->Models) {
            // A model that no filter names keeps the FilterIndex it had.
            const auto found = firstFilter.find(model->Code);
            if (found != firstFilter.end()) {
                model->FilterIndex = _modelFilters[found->second]->Index;
            }
        }
        // The segment's filter buttons: the filters that select one of its models.
        std::unordered_set<std::string> codes;
        for (const auto& model : segment->Models) {
            codes.insert(model->Code);
        }
        segment->ModelFilterMap.clear();
        for (const auto& filter : _modelFilters) {
            const bool any = std::any_of(filter->ModelCodes.begin(), filter->ModelCodes.end(),
                                         [&codes](const std::string& aCode) { return codes.contains(aCode); });
            if (any) {
                segment->ModelFilterMap.push_back(filter);
            }
        }
    }
}
