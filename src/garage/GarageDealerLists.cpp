// The garage screen's dealer garage: its two lists, their order and the favourites.
#include "src/garage/GarageViewMediator.h"

#include "src/garage/GarageViewParts.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/CompareParams.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/ConfigDateText.h"
#include "src/garage/components/GarageViewBehavior.h"
#include "src/garage/components/UserConfigListRows.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/text/Ascii.h"
#include "platform/text/Replace.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace GarageView;

// Fills the dealer view from the local configurations and keeps its order and favourites. Loading
// builds the rows through PopulateConfigLists and MakeRow, then SetDealerListType brings back the
// list shown last with its own order from _orderSettings. UpdateFavouriteConfigs writes changed
// flags to the device first and then sends them; if a request fails, RestoreFavourite puts the old
// flag back and loads the garage again. The check for forced updates also runs when there is no
// dealer view, but not when the view exists and texts or assets are missing.
void GarageViewMediator::LoadDealerGarage()
{
    DealerGarageViewBehavior* dealer = _DealerGarageView.Get();
    if (dealer) {
        const auto* texts = Retrieve<LocalizationProxy>();
        auto* assets = Retrieve<SegmentAssetsProxy>();
        if (!texts || !assets) {
            return;
        }
        dealer->PopulateOrderByList(texts->GetText("DEALER_GARAGE_ORDER_BY", "NA"),
                                    {texts->GetText("DEALER_GARAGE_ORDER_BY_NAME", "NA"),
                                     texts->GetText("DEALER_GARAGE_ORDER_BY_MODEL", "NA"),
                                     texts->GetText("DEALER_GARAGE_ORDER_BY_DATE", "NA")});
        dealer->NeedsListItemsResize = true;
        // The rows are handed over before a list is made active, so the list that
        // SetDealerListType shows is already filled.
        PopulateConfigLists();
        SetDealerListType(_lastActiveListType);
        dealer->ShowAddNewBikeButton(assets->IsSceneAvailable(CurrentSegmentId()));
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOAD_TAG));
    }
    CheckForceUpdateConfigurations();
}

DealerGarageViewBehavior::ConfigListItem GarageViewMediator::MakeRow(const ModelConfigVO& aConfig,
                                                                     bool aDateOrNow) const
{
    // Used below without a null check, so callers must make sure that the localization proxy
    // exists, as PopulateConfigLists does.
    const auto* texts = Retrieve<LocalizationProxy>();
    DealerGarageViewBehavior::ConfigListItem row(aConfig.index);
    row.ConfigName = aConfig.ModelName.empty() ? texts->GetText("BIKE_DEFAULT_NAME", "NA") : aConfig.ModelName;
    row.CustomerName = aConfig.UserInfo.FirstName + " " + aConfig.UserInfo.LastName;
    row.APIDate = aConfig.LastModDate;
    // Only a missing date is replaced, and only if the caller asks for it: the row then shows the
    // current time, while the configuration keeps its empty date. If formatting fails, the date
    // stays empty.
    if (row.APIDate.empty() && aDateOrNow) {
        row.APIDate =
            DateTimePattern::Format(DateTime::Now(), "G", CultureInfo::CurrentCulture().DateTimeFormat).value_or("");
    }
    // Derived after the replacement above, so the shown date and APIDate describe the same moment.
    row.Date = ConfigDateText::DisplayDate(row.APIDate);
    // A configuration may lack its model or the model's details. The row is still built, with an
    // empty model name.
    row.ModelName =
        aConfig.ModelData && aConfig.ModelData->ModelDetails ? aConfig.ModelData->ModelDetails->ProductName : "";
    row.AccesssoryCount = aConfig.GetAccessoryCount();
    row.Price = aConfig.GetPrice(true);
    // Both flags start from the stored value, so a later difference between them can only come
    // from a change made to the row.
    row.OldIsFavorite = aConfig.IsFavorite;
    row.IsFavourite = aConfig.IsFavorite;
    return row;
}

void GarageViewMediator::PopulateConfigLists()
{
    DealerGarageViewBehavior* dealer = _DealerGarageView.Get();
    auto* profile = Retrieve<UserProfileProxy>();
    // The localization check protects MakeRow. If anything is missing, the method leaves before
    // touching the view, so the rows shown so far remain.
    if (!dealer || !profile || !Retrieve<ProductDataProxy>() || !Retrieve<LocalizationProxy>()) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    // The limit depends on the segment and is set before the rows are passed on, so the view
    // already has it when it receives them.
    dealer->MaxGarageConfigs = UserProfileProxy::GetMaxGarageConfigs(segment);
    DealerGarageViewBehavior::ConfigList dealerRows;
    DealerGarageViewBehavior::ConfigList customerRows;
    // Each configuration that is not null lands in exactly one list, chosen by IsUserConfig, and
    // keeps its relative order. Five configurations with two user ones give two customer rows and
    // three dealer rows.
    for (const auto& config : profile->GetLocalConfigs(segment)) {
        if (!config) {
            continue;
        }
        (config->IsUserConfig ? customerRows : dealerRows).push_back(MakeRow(*config, true));
    }
    dealer->PopulateConfigLists(std::move(dealerRows), std::move(customerRows));
}

void GarageViewMediator::SetDealerListType(ConfigListType aType)
{
    DealerGarageViewBehavior* dealer = _DealerGarageView.Get();
    if (!dealer) {
        return;
    }
    // TYPE_INIT is never made active or remembered: it is turned into the dealer list, so a first
    // load has a real list to show.
    const ConfigListType type = aType == ConfigListType::TYPE_INIT ? ConfigListType::TYPE_DEALER : aType;
    if (const auto found = _orderSettings.find(type); found != _orderSettings.end()) {
        // The list's own order is applied before the list becomes active. A type without an entry
        // in _orderSettings leaves the view unchanged.
        dealer->SetOrderSettings(found->second.orderIndex, found->second.orderDirection);
        dealer->SetActiveList(type);
    }
    // Remembered for the next LoadDealerGarage, also for a type without order settings, but not
    // when the view is missing.
    _lastActiveListType = type;
}

void GarageViewMediator::OnOrderByOptionSelected(int)
{
    DealerGarageViewBehavior* dealer = _DealerGarageView.Get();
    if (!dealer) {
        return;
    }
    PlayGenericButtonSound(false);
    // Index and direction are read from the view and not from the argument, and go into the entry
    // of the active list only. Sorting the customer list therefore leaves the dealer list's order
    // alone, and SetDealerListType later restores each from its own entry.
    if (const auto found = _orderSettings.find(dealer->GetActiveList()); found != _orderSettings.end()) {
        found->second.orderIndex = dealer->GetOrderIndex();
        found->second.orderDirection = dealer->GetOrderDir();
    }
}

// --- Thumbnails -----------------------------------------------------------

void GarageViewMediator::UpdateFavouriteConfigs(std::vector<int>& aCommitted)
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* api = Retrieve<WebApiProxy>();
    const std::shared_ptr<ApplicationProxy> application = GetApplication(GetFacade());
    // Without a session nothing is stored or sent, so nothing is committed.
    if (!profile || !api || !application || !MessageUtility::IsLoggedIn()) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    Self self = weak_from_this();
    // The two vectors are read in parallel, a slot with its new flag. The loop ends at the shorter
    // one, so three slots with two values handle two.
    for (std::size_t i = 0; i < favouriteConfigIndices.size() && i < favouriteConfigValues.size(); ++i) {
        const int slot = favouriteConfigIndices[i];
        const bool flag = favouriteConfigValues[i];
        const std::shared_ptr<ModelConfigVO> config = profile->LoadConfigurationFromFile(slot, segment);
        // A slot that no longer loads is passed over and is not reported as committed.
        if (!config) {
            continue;
        }
        // Read before the update below, because a failed request needs the old value. With false
        // stored and true requested, a failure writes false again.
        const bool stored = config->IsFavorite;
        Engine::Log::Info("Set favourite flag to " + std::string(flag ? "True" : "False") + " for config ID " +
                          std::to_string(config->Id));
        // The device is updated before the service has answered, so the new flag does not wait for
        // the network.
        profile->UpdateFavouriteFlag(slot, segment, flag);
        // The failure callback carries slot, segment and old flag as copies, since this loop and
        // perhaps the selected segment have moved on when it runs. It only queues the restore on
        // the application, which it keeps alive itself.
        api->UpdateFavouriteFlag(
            config->Id, flag,
            [](const std::string& aText) {
                AppLogger::Log("Set favourite flag for configuration successfull : \n" + aText + "\n");
            },
            [self, application, slot, segment, stored](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
                AppLogger::Log("Error in request to set favourite configuration flag\n" + aError + "\n");
                // Device and service must not stay apart: the stored flag goes back.
                application->StartCoroutine(Engine::RoutineFactory(
                    [self, slot, segment, stored] { return RestoreFavourite(self, slot, segment, stored); }));
            });
        // Committed means stored and sent, not confirmed. A failure that arrives later does not
        // take the slot out of the list again.
        aCommitted.push_back(slot);
    }
}

Engine::Routine GarageViewMediator::RestoreFavourite(Self aSelf, int aSlot, Segments aSegment, bool aStoredFlag)
{
    if (auto self = aSelf.lock()) {
        if (auto* profile = self->Retrieve<UserProfileProxy>()) {
            // Writes to the segment the request was made for, which need not be the current one.
            profile->UpdateFavouriteFlag(aSlot, aSegment, aStoredFlag);
        }
        // Loading again rebuilds the rows from the local configurations, so the view stops showing
        // the flag that the service did not accept.
        self->LoadDealerGarage();
    }
    co_return;
}
