/*
 * Builds a JSON snapshot of the download hub and its two popups by reading what their mediators
 * and views already hold, without changing any of it. Describe joins three independent builders,
 * and each gives null when its mediator, view or data is not there. Inside a builder the small
 * lookup helpers accept null and pass it on, so a missing child object ends as null or false in
 * the dump instead of stopping it. The two popups are reported only while active; the hub is
 * reported whenever the menu has one.
 */
#include "src/menu/views/DownloadsReport.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/catalogue/Segments.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadHubBehavior.h"
#include "src/menu/views/DownloadBikesViewMediator.h"
#include "src/menu/views/DownloadDeleteModelsMediator.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include <nlohmann/json.hpp>

namespace DownloadsReport {

namespace {

// The path is relative to aObject. Null comes back for a null object as well as for a path that
// leads nowhere, so calls can be nested without checks in between.
const Engine::GameObject* Child(const Engine::GameObject* aObject, const char* aPath)
{
    const Engine::Transform* child = aObject ? aObject->GetTransform()->Find(aPath) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

// Null means there is no text component or its object is switched off; a shown but empty label
// gives "". Only the object's own switch counts, so a label inside a hidden container still
// reports its text.
nlohmann::json TextOf(const Engine::GameObject* aObject)
{
    const auto* text = aObject ? aObject->GetComponent<UI::Text>() : nullptr;
    return text && aObject->IsActiveSelf() ? nlohmann::json(text->GetText()) : nlohmann::json(nullptr);
}

// Whether the card's button (renamed to the card's list index) is shown.
bool ButtonShown(const Engine::GameObject* aContainer)
{
    if (!aContainer) {
        return false;
    }
    // Found by component type, since a name that follows the list index offers no fixed path for
    // Child. The search takes in inactive objects, and the first button's own switch then decides
    // the answer.
    const auto buttons = aContainer->GetComponentsInChildren<SmallIconButtonBehavior>(true);
    return !buttons.empty() && buttons.front()->GetGameObject()->IsActiveSelf();
}

nlohmann::json Hub(const Mvc::Facade& aFacade)
{
    const auto* menu = aFacade.RetrieveMediator<Bikeloft::MainMenuMediator>(Bikeloft::MainMenuMediator::NAME);
    const DownloadHubBehavior* hub = menu ? menu->GetDownloadHub() : nullptr;
    if (!hub) {
        return nullptr;
    }
    // Created as an array so that a hub without cards dumps as [] and not as null; the other lists
    // here do the same.
    nlohmann::json cards = nlohmann::json::array();
    for (const auto& item : hub->GetItems()) {
        const Engine::GameObject* card = item.Get();
        // Dead or empty references are skipped, not written as null, so a position in "cards" can
        // be lower than the position in the hub's own list.
        if (!card) {
            continue;
        }
        const Engine::GameObject* download = Child(card, "DownloadContainer");
        const Engine::GameObject* remove = Child(card, "DeleteContainer");
        cards.push_back({{"card", card->GetName()},
                         {"segment", TextOf(Child(card, "SegmentName"))},
                         {"downloadText", TextOf(Child(download, "DownloadLabel"))},
                         {"deleteText", TextOf(Child(remove, "DeleteLabel"))},
                         {"downloadButton", ButtonShown(download)},
                         {"deleteButton", ButtonShown(remove)}});
    }
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& header : hub->GetHeaders()) {
        if (const Engine::GameObject* object = header.Get()) {
            headers.push_back({{"header", object->GetName()}, {"title", TextOf(Child(object, "Title"))}});
        }
    }
    nlohmann::json segments = nlohmann::json::array();
    for (const auto& status : hub->GetSegmentsData()) {
        if (!status) {
            continue;
        }
        nlohmann::json bikes = nlohmann::json::array();
        for (const auto& bike : status->SegmentBikes) {
            if (bike) {
                bikes.push_back({{"name", bike->Name},
                                 {"bundles", bike->AssetBundleNames},
                                 {"size", bike->Size},
                                 {"downloaded", bike->Downloaded},
                                 {"outOfStock", bike->OutOfStock},
                                 {"selected", bike->Selected}});
            }
        }
        segments.push_back({{"segment", SegmentTables::EnumName(status->Segment)},
                            {"status", static_cast<int>(status->Status)},
                            {"notDownloadedSize", status->NotDownloadedSize},
                            {"downloadedSize", status->DownloadedSize},
                            {"dependencySize", status->DependencySize},
                            {"totalDependencySize", status->TotalDependencySize},
                            {"bikes", bikes}});
    }
    // A braced list becomes a JSON object only if each element is a pair that starts with a
    // string; otherwise the library makes it an array. Keep that shape when adding keys.
    return {{"cards", cards}, {"headers", headers}, {"segments", segments}};
}

// True only for a button that is both enabled and switched on. A null aButton leaves button null
// as well, so the last test never dereferences it.
bool Enabled(const SmallIconButtonBehavior* aButton)
{
    const auto* button = aButton ? aButton->GetComponent<UI::Button>() : nullptr;
    return button && button->IsEnabled() && aButton->GetGameObject()->IsActiveSelf();
}

nlohmann::json Popup(const Mvc::Facade& aFacade)
{
    const auto* mediator =
        aFacade.RetrieveMediator<Bikeloft::DownloadDeleteModelsMediator>(Bikeloft::DownloadDeleteModelsMediator::NAME);
    const DownloadDeleteModelsBehavior* popup = mediator ? mediator->GetPopup() : nullptr;
    // Hiding the popup does not drop the mediator's view reference, so a view alone does not prove
    // it is open; IsActive does. A popup that is not null also implies a mediator, which makes the
    // order of these tests matter.
    if (!popup || !mediator->IsActive || !popup->GetInitData()) {
        return nullptr;
    }
    const DownloadDeleteModelsParams& params = *popup->GetInitData();
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t i = 0; i < popup->GetItems().size(); ++i) {
        const DownloadDeleteModelsBehavior::ListItem& item = popup->GetItems()[i];
        // Row i belongs to group i of the list the view was given. With three rows and two groups,
        // the row at index 2 gets a null group and reports "selectable" as false. The conditional
        // yields a temporary shared pointer, which the reference keeps alive for the rest of the
        // loop body.
        const auto& group = i < params.BikeAssetsStatus.size() ? params.BikeAssetsStatus[i] : nullptr;
        rows.push_back({{"name", item.BikeName ? item.BikeName->GetText() : std::string()},
                        {"size", item.SizeLabel ? item.SizeLabel->GetText() : std::string()},
                        {"ticked", item.Checkbox && item.Checkbox->IsOn()},
                        {"selectable", group && popup->IsSelectable(*group)},
                        {"available", item.AvailableLabel && item.AvailableLabel->GetGameObject()->IsActiveSelf()}});
    }
    // A mode other than MODE_DOWNLOAD_MODELS is reported as "delete", and the same flag picks
    // which of the two buttons "buttonEnabled" describes.
    const bool download = params.Mode == DownloadDeleteModelsMode::MODE_DOWNLOAD_MODELS;
    return {{"mode", download ? "download" : "delete"},
            {"segment", SegmentTables::EnumName(params.Segment)},
            {"title", popup->Title ? popup->Title->GetText() : std::string()},
            {"header", popup->Header ? popup->Header->GetText() : std::string()},
            {"rows", rows},
            {"buttonEnabled", Enabled(download ? popup->DownloadButton.Get() : popup->DeleteButton.Get())}};
}

nlohmann::json BikesPopup(const Mvc::Facade& aFacade)
{
    const auto* mediator =
        aFacade.RetrieveMediator<Bikeloft::DownloadBikesViewMediator>(Bikeloft::DownloadBikesViewMediator::NAME);
    const DownloadBikesViewBehavior* popup = mediator ? mediator->GetPopup() : nullptr;
    // Because one branch is nullptr, this is a temporary copy of the shared pointer, kept alive by
    // the reference until the function returns; it is not a view of the mediator's member.
    const std::shared_ptr<DownloadBikesParams>& data = mediator ? mediator->GetData() : nullptr;
    if (!popup || !mediator->IsActive || !data) {
        return nullptr;
    }
    return {{"bikeCode", data->BikeCode},
            {"bikeName", data->BikeName},
            {"segment", SegmentTables::EnumName(data->Segment)},
            {"caption", popup->Caption ? popup->Caption->GetText() : std::string()},
            {"bikeSize", data->BikeSize},
            {"remainingBikesSize", data->RemainingBikesSize},
            {"bikeBytes", data->BikeBytes},
            {"remainingBytes", data->RemainingBytes},
            {"remainingEnabled", data->RemainingEnabled},
            {"bikeBundles", data->BikeAssetBundles},
            {"remainingBundles", data->RemainingAssetBundles}};
}

} // namespace

// The three keys are present in each dump; a part that is not available has the value null.
nlohmann::json Describe(const Mvc::Facade& aFacade)
{
    return {{"hub", Hub(aFacade)}, {"popup", Popup(aFacade)}, {"bikesPopup", BikesPopup(aFacade)}};
}

} // namespace DownloadsReport
