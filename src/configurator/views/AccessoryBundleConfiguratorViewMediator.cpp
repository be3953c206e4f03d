/*
 * Connects the accessory bundle view and its bar to the application: notes about state and
 * configuration go in to the bar, and clicks and selections come out as notifications.
 * InstantiateComponent binds the widgets and then fills in texts and themes, while
 * HandleApplicationStateUpdated supplies the current model's bundles. The references to view and
 * bar may be empty, so they are tested before use. The bar has its own teardown, which also runs
 * on done and on going back, before the view itself is closed.
 */
#include "src/configurator/views/AccessoryBundleConfiguratorViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/PartTypesParam.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/configurator/components/AccessoryBundleConfiguratorBehavior.h"
#include "src/core/notes/CoreNotes.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/utilities/logging/AppLogger.h"

#include <unordered_map>

namespace {

// Element key, button id, label key.
struct TextRow {
    // The key under which both the bar and the view's behaviour receive this row.
    const char* Key;
    const char* Id;
    // A localization key, not the text itself: SetTexts resolves it on each run, so a change of
    // locale takes effect.
    const char* Label;
};
constexpr TextRow kTexts[] = {
    {"doneButton", "done", "BTN_OTHER_CATEGORY"},
    {"addButton", "add", "ACCESSORY_BUNDLES_ADD"},
    {"removeButton", "remove", "ACCESSORY_BUNDLES_REMOVE"},
    {"exploreButton", "explore", "ACCESSORY_BUNDLES_EXPLORE"},
    {"priceLabel", "priceLabel", "ACCESSORY_BUNDLES_PRICE"},
    {"originalPriceLabel", "originalPriceLabel", "ACCESSORY_BUNDLES_ORIGINAL_PRICE"},
};

} // namespace

AccessoryBundleConfiguratorViewMediator::AccessoryBundleConfiguratorViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// Only takes the listeners off, since their lambdas hold this and the widgets may outlive the
// mediator. Nothing is destroyed here.
AccessoryBundleConfiguratorViewMediator::~AccessoryBundleConfiguratorViewMediator()
{
    if (AccessoryBundleConfiguratorBehavior* view = _behavior.Get()) {
        view->OnClick.RemoveAllListeners();
    }
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        bar->OnBundleChanged.RemoveAllListeners();
        bar->OnBundleSelected.RemoveAllListeners();
        bar->OnSingleItemSelected.RemoveAllListeners();
    }
}

// The bar and the listeners are dealt with before the base class does its own removal.
void AccessoryBundleConfiguratorViewMediator::OnRemove()
{
    if (AccessoryBundleConfiguratorBehavior* view = _behavior.Get()) {
        view->OnClick.RemoveAllListeners();
    }
    DestroyBar();
    BaseViewMediator::OnRemove();
}

void AccessoryBundleConfiguratorViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The edit-parts note is wrapped in a lambda that drops its payload, because the handler
    // fetches the configuration itself. The other two handlers take their payload typed.
    aHandlers.On(BikeloftNotes::CONFIG_CHANGED, &AccessoryBundleConfiguratorViewMediator::HandleConfigChanged)
        .On(BikeloftNotes::CONFIG_EDIT_PARTS, [this](const auto&) { HandleConfigEditParts(); })
        .On(CoreNotes::CAMERA_IGNORE_INPUT, &AccessoryBundleConfiguratorViewMediator::HandleCameraIgnoreInput);
}

// Lets the configuration handlers ignore notes while the view is off. Nothing is lost by that, as
// HandleApplicationStateUpdated hands the bar the current configuration when this sub-state is
// entered.
bool AccessoryBundleConfiguratorViewMediator::IsShown() const
{
    return IsInstantiated && IsActive;
}

// Gives null when the facade or the proxy is missing, so callers need no checks of their own
// before passing the result on.
std::shared_ptr<ModelConfigVO> AccessoryBundleConfiguratorViewMediator::CurrentConfig() const
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME) : nullptr;
    return proxy ? proxy->GetCurrentConfig() : nullptr;
}

void AccessoryBundleConfiguratorViewMediator::HandleApplicationStateUpdated(
    std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    const bool ours = aState->SubState == Bikeloft::ApplicationSubState::ACCESSORYBUNDLE_CONFIGURATOR;
    const bool show = aState->State == Bikeloft::ApplicationState::CONFIGURATOR && ours;
    // Showing is requested on each matching state, hiding only while the view is active, so state
    // changes between other views cause no call here.
    if (show || IsActive) {
        ShowView(show);
    }
    // Looks at the sub-state alone: if it matches while the main state does not, the view is
    // hidden but a bar that exists still gets its data.
    if (!ours) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME) : nullptr;
    const std::shared_ptr<ModelVO> model = proxy ? proxy->GetCurrentModelData() : nullptr;
    // Read after ShowView, so that a bar bound by InstantiateComponent in the course of showing is
    // already found.
    AccessoryBundleBar* bar = _accessoryBundleBar.Get();
    if (model && bar) {
        bar->SetBundles(model->Bundles);
        bar->SetCurrentConfig(proxy->GetCurrentConfig());
    }
}

void AccessoryBundleConfiguratorViewMediator::InstantiateComponent()
{
    // Keeps a second call from adding a second set of listeners, which would send each request
    // twice.
    if (IsInstantiated) {
        return;
    }
    _behavior = FindView<AccessoryBundleConfiguratorBehavior>();
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    if (AccessoryBundleConfiguratorBehavior* behavior = _behavior.Get()) {
        behavior->OnClick.AddListener([this](const std::string& aId) { OnButtonClick(aId); });
    }
    _bckgBehavior = FindView<BackgroundViewBehavior>();
    // A missing bar is logged and not fatal: the done button, texts and themes of the view still
    // get set up.
    Engine::Transform* barObject = view->GetTransform()->Find("AccessoryBundleBar");
    _accessoryBundleBar = Engine::Ref<AccessoryBundleBar>(
        barObject ? barObject->GetGameObject()->GetComponent<AccessoryBundleBar>() : nullptr);
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        bar->OnBundleChanged.AddListener([this](const std::shared_ptr<ModelAccessoryBundleVO>& aBundle, bool aRemove) {
            OnBundleChanged(aBundle, aRemove);
        });
        // The event's flag is dropped, because a selection is handled alike whatever its value.
        bar->OnBundleSelected.AddListener(
            [this](const std::shared_ptr<ModelAccessoryBundleVO>& aBundle, bool) { OnBundleSelected(aBundle); });
        bar->OnSingleItemSelected.AddListener(
            [this](const std::string& aCategory, const std::string& aType) { OnSingleItemSelected(aCategory, aType); });
        // Only the configuration is set at this point; the bundles follow in
        // HandleApplicationStateUpdated.
        bar->SetCurrentConfig(CurrentConfig());
    } else {
        AppLogger::LogWarning("AccessoryBundleConfiguratorViewMediator: the view has no \"AccessoryBundleBar\"");
    }
    SetTexts();
    ApplyThemes();
}

// Leaves the widgets untouched until the localization is complete. If that is not yet so when the
// view is created, HandleLocaleUpdated runs this again later.
void AccessoryBundleConfiguratorViewMediator::SetTexts()
{
    if (!GetViewObject()) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    auto* texts = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    if (!texts || !texts->IsComplete()) {
        return;
    }
    std::unordered_map<std::string, WidgetData> data;
    for (const TextRow& row : kTexts) {
        // The first row becomes data["doneButton"] with id "done" and the text found for
        // BTN_OTHER_CATEGORY. Bar and behaviour are both given the whole map.
        data[row.Key] = {{"id", row.Id}, {"label", TextFor(row.Label)}};
    }
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        bar->SetUIData(data);
    }
    if (AccessoryBundleConfiguratorBehavior* behavior = _behavior.Get()) {
        behavior->SetUIData(data);
    }
}

void AccessoryBundleConfiguratorViewMediator::ApplyThemes()
{
    if (AccessoryBundleConfiguratorBehavior* behavior = _behavior.Get()) {
        behavior->ApplyTheme();
    }
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        bar->ApplyTheme();
    }
}

void AccessoryBundleConfiguratorViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    // The segment's parameters are set first, so they are in place when the themes are applied.
    SetSegmentParameters(aSegment);
    ApplyThemes();
}

void AccessoryBundleConfiguratorViewMediator::HandleLocaleUpdated()
{
    SetTexts();
}

void AccessoryBundleConfiguratorViewMediator::HandleThemesUpdated()
{
    ApplyThemes();
}

void AccessoryBundleConfiguratorViewMediator::HandleScreenSizeUpdated()
{
    if (BackgroundViewBehavior* background = _bckgBehavior.Get()) {
        background->UpdateScale(0, 0);
    }
}

// Both the view's behaviour and the bar are let go before the base class closes the view. The
// references are emptied even if nothing was found, so later handlers skip the widgets.
void AccessoryBundleConfiguratorViewMediator::HandleCloseView()
{
    if (AccessoryBundleConfiguratorBehavior* behavior = _behavior.Get()) {
        behavior->OnClick.RemoveAllListeners();
        Engine::Destroy(behavior);
    }
    _behavior.Reset();
    _bckgBehavior.Reset();
    DestroyBar();
    BaseViewMediator::HandleCloseView();
}

// Several paths lead here and can follow one another, such as done and then close; after the first
// the reference is empty and the rest do nothing. The listeners go before Destroy, so the bar
// cannot call back into the mediator while it is being torn down.
void AccessoryBundleConfiguratorViewMediator::DestroyBar()
{
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        bar->OnBundleChanged.RemoveAllListeners();
        bar->OnBundleSelected.RemoveAllListeners();
        bar->OnSingleItemSelected.RemoveAllListeners();
        Engine::Destroy(bar);
    }
    _accessoryBundleBar.Reset();
}

void AccessoryBundleConfiguratorViewMediator::PlayDoneSound()
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(DONE_SOUND, false, "", "Music", -1.0f));
}

// The bar is gone before the note is sent, so nothing that reacts to the note can trigger its
// events. The state passed in is not used.
void AccessoryBundleConfiguratorViewMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO>)
{
    DestroyBar();
    SendNotification(Bikeloft::ViewNotes::EDITOR_GO_BACK);
    PlayDoneSound();
}

void AccessoryBundleConfiguratorViewMediator::OnButtonClick(const std::string& aId)
{
    // Adding and removing a bundle do not come through here but through the bar's OnBundleChanged.
    if (aId != DONE_BUTTON) {
        return;
    }
    if (GetViewObject()) {
        DestroyBar();
    }
    SendNotification(Bikeloft::ViewNotes::EDITOR_DONE_EDIT_PARTS);
    PlayDoneSound();
}

// Nothing is changed here, a request is merely sent: aRemove true asks for removal, false for
// adding. The bar catches up when CONFIG_CHANGED arrives at HandleConfigChanged.
void AccessoryBundleConfiguratorViewMediator::OnBundleChanged(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle,
                                                              bool aRemove)
{
    SendNotification(aRemove ? BikeloftNotes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE
                             : BikeloftNotes::CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE,
                     aBundle);
}

// Collects the part types of the bundle and announces them with its category. Null parts are
// skipped and repeated types kept: parts of type "bag", null, "bag" and "rack" give "bag", "bag",
// "rack". A bundle without parts still sends the note, with an empty list.
void AccessoryBundleConfiguratorViewMediator::OnBundleSelected(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle)
{
    if (!aBundle) {
        return;
    }
    std::vector<std::string> types;
    for (const auto& part : aBundle->Parts) {
        if (part) {
            types.push_back(part->PartType);
        }
    }
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_ACCESSORY_BUNDLE_SELECTED,
                     std::make_shared<PartTypesParam>(aBundle->PartCategory, std::move(types), "", "", true));
    ApplyThemes();
}

// Sends the same note as a whole bundle, with a list of one type, so receivers can treat both
// cases alike.
void AccessoryBundleConfiguratorViewMediator::OnSingleItemSelected(const std::string& aCategory,
                                                                   const std::string& aPartType)
{
    SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_ACCESSORY_BUNDLE_SELECTED,
                     std::make_shared<PartTypesParam>(aCategory, std::vector<std::string>{aPartType}, "", "", true));
}

// The configuration in the note serves only as a presence check; the bar checks again the one it
// was given through SetCurrentConfig.
void AccessoryBundleConfiguratorViewMediator::HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    // Also without parts: removing the only bundle leaves none, and the buy
    // buttons must stop offering its removal.
    if (aConfig && IsShown()) {
        if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
            bar->CheckCurrentConfig();
        }
    }
}

void AccessoryBundleConfiguratorViewMediator::HandleConfigEditParts()
{
    if (!IsShown()) {
        return;
    }
    if (AccessoryBundleBar* bar = _accessoryBundleBar.Get()) {
        // Fetched anew from the proxy, so the bar follows if the current configuration has been
        // replaced by another object.
        bar->SetCurrentConfig(CurrentConfig());
    }
}

// The flag is inverted: while the camera ignores input the back button is asked to hide, and it
// returns when input is accepted again. Without a view object no note is sent, leaving the button
// to others.
void AccessoryBundleConfiguratorViewMediator::HandleCameraIgnoreInput(bool aIgnore)
{
    if (GetViewObject()) {
        SendNotification(BikeloftNotes::SHOW_BACK_BUTTON, !aIgnore);
    }
}
