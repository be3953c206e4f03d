/*
 * Builds one JSON tree that describes the garage's current state, by reading proxies and mediators
 * through the facade. GarageReport::Describe collects the stored configurations, the offline queue
 * and the camera, and calls DescribeScreen for what the views show. Rows turns the dealer's, the
 * customers' and the popup's lists into the same shape. The Shown helpers make null pointers and
 * hidden objects false, so callers needn't check first. A part whose proxy or mediator is absent
 * comes out null or empty, so a report can be made before the garage screen exists.
 */
#include "src/garage/GarageReport.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/garage/BikeloftCameraMediator.h"
#include "src/garage/GarageViewMediator.h"
#include "src/garage/UserConfigListMediator.h"
#include "src/garage/components/GarageViewBehavior.h"
#include "src/garage/components/UserConfigListBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/services/OfflineStorageProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Asks for the state in the hierarchy, so an object that is itself switched on but sits under a
// hidden parent counts as not shown.
bool Shown(const Engine::GameObject* aObject)
{
    return aObject && aObject->IsActiveInHierarchy();
}

// A null component ends the test before GetGameObject is called on it; the object then goes
// through the overload above, which handles null too.
bool Shown(const Engine::Component* aComponent)
{
    return aComponent && Shown(aComponent->GetGameObject());
}

// Keeps the order of the list it is given, so row positions match what the view holds. An empty
// list gives [] and not null.
nlohmann::json Rows(const DealerGarageViewBehavior::ConfigList& aRows)
{
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : aRows) {
        rows.push_back({{"slot", row.ConfigIndex},
                        {"name", row.ConfigName},
                        {"customer", row.CustomerName},
                        {"model", row.ModelName},
                        {"date", row.Date},
                        {"favourite", row.IsFavourite},
                        {"missingAssets", row.IsMissingAssets}});
    }
    return rows;
}

// What the garage screen shows: the user garage's slots and buttons, or the
// dealer garage's lists, and the more-configurations popup.
nlohmann::json DescribeScreen(const Mvc::Facade& aFacade)
{
    // Returned as it stands when the mediator isn't registered: "view" is null and there is no
    // "active" key. With a mediator but no view, "active" is there and "view" stays null.
    nlohmann::json screen = {{"view", nullptr}};
    auto* mediator = aFacade.RetrieveMediator<GarageViewMediator>(GarageViewMediator::NAME);
    if (!mediator) {
        return screen;
    }
    screen["active"] = mediator->IsActive;
    if (const GarageViewBehavior* user = mediator->GetUserGarageView()) {
        screen["view"] = "user";
        nlohmann::json slots = nlohmann::json::array();
        const auto& layers = user->GetBikeLayers();
        const auto& logos = user->GetBikeLogos();
        // The logos decide how many slots are listed. Layers and tap buttons are matched by index
        // with a bounds check, so with 6 logos and 4 layers the slots 4 and 5 report no picture.
        for (std::size_t i = 0; i < logos.size(); ++i) {
            const UI::Image* layer = i < layers.size() ? layers[i].Get() : nullptr;
            nlohmann::json slot = {{"slot", i}, {"picture", layer && layer->GetSprite() != nullptr}};
            if (layer && layer->GetSprite()) {
                // The position and size are read through RectTransform, so with another kind of
                // transform the slot goes without "picturePlace". The four numbers are x, y, width
                // and height.
                const auto* rect = dynamic_cast<const UI::RectTransform*>(layer->GetTransform());
                if (rect) {
                    slot["picturePlace"] = {rect->GetAnchoredPosition().x, rect->GetAnchoredPosition().y,
                                            rect->GetSize().x, rect->GetSize().y};
                }
            }
            const auto& logo = logos[i];
            slot["plate"] = logo && Shown(logo->logoObject.Get());
            // Null means there is no name label; an empty string is a label without text.
            slot["name"] = logo && logo->bikeName ? nlohmann::json(logo->bikeName->GetText()) : nullptr;
            slot["missingAssets"] = logo && Shown(logo->openMissingAssetsButton.Get());
            slot["tapArea"] = i < user->BikeButtons.size() && Shown(user->BikeButtons[i].Get());
            slots.push_back(slot);
        }
        screen["slots"] = slots;
        screen["addNewBike"] = Shown(user->GetAddNewBikeButton());
        screen["moreConfigs"] = Shown(user->GetMoreConfigsButton());
        const UI::Text* count = user->GetMoreConfigsCount();
        // A hidden count label gives null, so text left over in it isn't taken for a number on the
        // screen.
        screen["moreCount"] = count && Shown(count) ? nlohmann::json(count->GetText()) : nullptr;
        screen["configuredAtDealer"] = Shown(user->GetConfiguredAtDealer());
        screen["overlay"] = user->missingAssetsBikeId.empty() ? nullptr : nlohmann::json(user->missingAssetsBikeId);
        const auto& tutorials = user->GetTutorials();
        // The empty test must come first, as front() on an empty container is undefined.
        screen["tutorial"] = !tutorials.empty() && Shown(tutorials.front().GetPopup());
    } else if (const DealerGarageViewBehavior* dealer = mediator->GetDealerGarageView()) {
        screen["view"] = "dealer";
        screen["activeList"] = static_cast<int>(dealer->GetActiveList());
        screen["order"] = {dealer->GetOrderIndex(), dealer->GetOrderDir()};
        screen["dealerRows"] = Rows(dealer->GetDealerConfigs());
        screen["customerRows"] = Rows(dealer->GetCustomerConfigs());
        screen["favourites"] = dealer->FavouritesCount ? nlohmann::json(dealer->FavouritesCount->GetText()) : nullptr;
        screen["updateFavourites"] = Shown(dealer->UpdateFavouritesButton.Get());
    }
    screen["moreList"] = nullptr;
    if (auto* list = aFacade.RetrieveMediator<UserConfigListMediator>(UserConfigListMediator::NAME)) {
        if (const UserConfigListBehavior* view = list->GetView()) {
            // The rows are reported whether or not the popup is open, so read "open" before taking
            // them as visible.
            screen["moreList"] = {{"open", list->IsActive}, {"rows", Rows(view->GetConfigs())}};
        }
    }
    return screen;
}

} // namespace

nlohmann::json GarageReport::Describe(const Mvc::Facade& aFacade)
{
    // These keys are set up front, so a reader finds them whatever is missing below. Without a
    // segment or a profile "slots" stays an empty array.
    nlohmann::json report = {{"segment", nullptr}, {"slots", nlohmann::json::array()}, {"offlineQueue", nullptr}};
    auto* catalogue = aFacade.Retrieve<ProductDataProxy>();
    auto* profile = aFacade.Retrieve<UserProfileProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    if (segment && profile) {
        report["segment"] = segment->Name;
        for (const auto& config : profile->GetLocalConfigs(segment->SegmentID)) {
            report["slots"].push_back({{"slot", config->index},
                                       {"id", config->Id},
                                       {"name", config->ModelName},
                                       {"model", config->ModelId},
                                       {"flags",
                                        {{"isChanged", config->IsChanged},
                                         {"isSaved", config->IsSaved},
                                         {"isUserConfig", config->IsUserConfig},
                                         {"isDealerConfig", config->IsDealerConfig},
                                         {"isFavorite", config->IsFavorite}}},
                                       {"date", config->LastModDate},
                                       {"price", config->GetPrice(true)},
                                       {"accessories", config->GetAccessoryCount()},
                                       {"bundle", config->Bundle ? nlohmann::json(config->Bundle->ID) : nullptr}});
        }
    }
    // A count of 0 is an empty queue, while null means there is no queue proxy.
    if (auto* queue = aFacade.Retrieve<OfflineStorageProxy>()) {
        report["offlineQueue"] = queue->GetOfflineRequestCount();
    }
    report["screen"] = DescribeScreen(aFacade);
    report["camera"] = nullptr;
    if (auto* framing = aFacade.RetrieveMediator<BikeloftCameraMediator>(BikeloftCameraMediator::NAME)) {
        const CameraMotionBehavior* camera = framing->GetCamera();
        // Null works on two levels: "camera" is null without the mediator, and "orbitCamera" is
        // null when the mediator has no camera to describe.
        report["camera"] = {{"view", framing->GetLastView()}, {"orbitCamera", nullptr}};
        if (camera) {
            report["camera"]["orbitCamera"] = {
                {"enabled", camera->IsEnabled()},
                {"target", {camera->targetAtt.x, camera->targetAtt.y, camera->targetAtt.z}},
                {"isListMode", camera->isListMode},
                {"is2DCardMode", camera->is2DCardMode},
                {"offset", camera->cameraPositionOffsetListMode}};
        }
    }
    return report;
}
