/*
 * Connects the part view to the notes of the configurator flow. An edit-parts note resets the
 * view, chooses the mode and fills the carousel; after that the view's selection, button and audio
 * events leave as request notes, while config and audio notes come back to update the view. The
 * mode is shared state: it decides what done and back send, which sound a selection plays and when
 * the colour wheel is offered. InstantiateComponent has to bind the view first, and an edit-parts
 * note that arrives while the view is not active is dropped.
 */
#include "src/configurator/views/BikePartConfiguratorViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/BikeConfiguratorVO.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ConfiguratorAnalytics.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/EditPartsParams.h"
#include "src/configurator/PartTypesParam.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/NotificationParams.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace {

using Mode = BikePartConfiguratorBehavior::EDIT_MODE;

} // namespace

BikePartConfiguratorViewMediator::BikePartConfiguratorViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void BikePartConfiguratorViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // The added and removed notes refresh only the colour wheel, because in the 2D list the wheel
    // depends on whether the selected part is configured. The list of added ids is rebuilt from
    // CONFIG_CHANGED instead. A menu state update stops the preview sound whatever the new state
    // is.
    aHandlers.On(BikeloftNotes::CONFIG_CHANGED, &BikePartConfiguratorViewMediator::HandleConfigChanged)
        .On(BikeloftNotes::CONFIG_EDIT_PARTS, &BikePartConfiguratorViewMediator::HandleEditParts)
        .On(CoreNotes::CAMERA_IGNORE_INPUT, &BikePartConfiguratorViewMediator::HandleCameraIgnoreInput)
        .On(CoreNotes::AUDIO_FILE_STATE_CHANGED, &BikePartConfiguratorViewMediator::HandleAudioFileStateChanged)
        .On(BikeloftNotes::MENU_STATE_UPDATED, [this](const MenuState&) { StopPartSound(); })
        .On(BikeloftNotes::CONFIG_CHANGED_PART_ADDED, [this] { UpdateColorWheel(); })
        .On(BikeloftNotes::CONFIG_CHANGED_PART_REMOVED, [this] { UpdateColorWheel(); });
}

// Handlers that pass this check use _behavior without testing it again, so the test for a bound
// behaviour has to stay part of it.
bool BikePartConfiguratorViewMediator::IsViewActive() const
{
    Engine::GameObject* view = GetViewObject();
    return _behavior && view && view->IsActiveInHierarchy() && IsActive;
}

void BikePartConfiguratorViewMediator::InstantiateComponent()
{
    auto* behavior = FindView<BikePartConfiguratorBehavior>(ViewLookup::Root);
    // Binds once per view: with a behaviour already held, the method returns before the listeners
    // are added, so a click is not handled twice when the screen is entered again. HandleCloseView
    // clears the reference and so allows the next binding.
    if (!GetViewObject() || _behavior) {
        return;
    }
    _bckgBehavior = FindView<BackgroundViewBehavior>();
    // Stored before the three calls at the end, which do nothing for the view while _behavior is
    // empty.
    _behavior = behavior;
    if (!behavior) {
        return;
    }
    behavior->OnClick.AddListener([this](const std::string& aId) { OnButtonClick(aId); });
    behavior->OnAudioClick.AddListener([this](AudioFileState aState) { OnAudioClick(aState); });
    behavior->onSelectionChange.AddListener(
        [this](const std::shared_ptr<PartVO>& aPart, int) { OnSelectionChange(aPart); });
    behavior->OnAnySelectionChanged.AddListener([this](int) { OnAnySelectionChanged(); });
    // Segment, locale and theme updates that came before the view was bound had nothing to act on,
    // so all three are applied again here.
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void BikePartConfiguratorViewMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    const bool show = aState && aState->State == Bikeloft::ApplicationState::CONFIGURATOR &&
                      aState->SubState == Bikeloft::ApplicationSubState::PART_CONFIGURATOR;
    if (show) {
        // The view is shown before it is bound, because InstantiateComponent gives up while there
        // is no view object.
        ShowView(true);
        InstantiateComponent();
    } else if (IsActive) {
        ShowView(false);
    }
    // Tests the bound behaviour and not IsActive, so this clean-up runs on every state update
    // outside the screen for as long as the view stays bound, even when it is already hidden.
    if (_behavior && !show) {
        // Left at once: sound, colour wheel and carousels go before the fade ends.
        StopPartSound();
        SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
        _behavior->ResetUI();
    }
}

void BikePartConfiguratorViewMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO>)
{
    SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
    // Back mirrors Finish: in the 3D carousel the flow is told which part was selected, or null
    // without a view or selection, while the 2D list leaves through the general back note. The
    // wheel is closed first in both modes.
    if (theMode == Mode::EDIT_MODE_3D_CAROUSEL) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_ADD_PART_BACK,
                         _behavior ? _behavior->GetSelectedPart() : nullptr);
    } else {
        SendNotification(Bikeloft::ViewNotes::EDITOR_GO_BACK);
    }
    PlaySound("CONFIGURATOR_DONE_CATEGORY");
}

void BikePartConfiguratorViewMediator::HandleLocaleUpdated()
{
    Mvc::Facade* facade = GetFacade();
    auto* locale = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    // Nothing is written until the texts are complete; InstantiateComponent calls this again once
    // the view is bound.
    if (!_behavior || !locale || !locale->IsComplete()) {
        return;
    }
    std::map<std::string, WidgetData> table = {
        {"doneButton", {{"id", "done"}, {"label", TextFor("BTN_OTHER_CATEGORY")}}},
        {"backButton", {{"id", "back"}, {"label", ""}}},
        {"selectButton", {{"id", "select"}, {"label", TextFor("BTN_CONFIGURATOR_SELECT")}}},
        {"addButton", {{"id", "add"}, {"label", TextFor("BTN_CONFIGURATOR_ADD")}}},
        {"removeButton", {{"id", "remove"}, {"label", TextFor("BTN_CONFIGURATOR_REMOVE")}}},
        {"colorButton", {{"id", "color"}, {"label", TextFor("BTN_CONFIGURATOR_COLOR")}}},
        {"audioButton", {{"id", "audio"}}},
        {"addOptionalPartsButton",
         {{"id", "add_optional_parts"}, {"label", TextFor("BTN_CONFIGURATOR_ADD_OPTIONAL_PARTS")}}},
    };
    // Each tutorial gets its own close button entry: index 0 gives the key tutorialButton_0 with
    // the id close_tutorial_0, and so on up to COUNT - 1.
    for (int i = 0; i < BikePartConfiguratorTutorials::COUNT; ++i) {
        table["tutorialButton_" + std::to_string(i)] = {{"id", "close_tutorial_" + std::to_string(i)}};
    }
    // These texts travel as a plain list without keys, so their position is all that tells them
    // apart. Keep the order when adding or removing one.
    const std::vector<std::string> tutorials = {
        TextFor("TUTORIAL_3D_CAROUSEL"), TextFor("TUTORIAL_2D_CAROUSEL_DONE_BUTTON"),
        TextFor("TUTORIAL_2D_CAROUSEL_BACK_BUTTON"), TextFor("TUTORIAL_2D_CAROUSEL"),
        TextFor("TUTORIAL_2D_CAROUSEL_OPTIONS")};
    _behavior->SetUIData(table, tutorials);
}

void BikePartConfiguratorViewMediator::HandleThemesUpdated()
{
    if (BikePartConfiguratorBehavior* view = _behavior.Get()) {
        view->ApplyTheme();
    }
}

void BikePartConfiguratorViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    // The segment is stored first because SetSegmentSpecificUI reads it back through
    // GetCurrentSegment.
    SetCurrentSegment(std::move(aSegment));
    SetSegmentSpecificUI();
}

void BikePartConfiguratorViewMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    const std::shared_ptr<SegmentVO>& segment = GetCurrentSegment();
    Mvc::Facade* facade = GetFacade();
    auto* themes = facade ? facade->Retrieve<ThemesProxy>() : nullptr;
    if (!segment || !themes || !_behavior) {
        return;
    }
    // The choice rests on the numeric value of the segment: 3, 4, 5 and 6 take the dark theme,
    // while 2 or 7 take the normal one. Renumbering the segments would therefore change their row
    // colours. If no theme is found, SetColorTheme is not called.
    const int value = static_cast<int>(segment->SegmentID);
    // The lighter segments take the dark colour for the list's rows.
    const char* themeId = value >= 3 && value <= 6 ? "SEGMENT_DARK_COLOR_THEME" : "SEGMENT_COLOR_THEME";
    if (const auto theme = themes->GetSegmentColorTheme(segment->SegmentID, themeId)) {
        _behavior->SetColorTheme(theme->color);
    }
}

void BikePartConfiguratorViewMediator::HandleScreenSizeUpdated()
{
    BaseViewMediator::HandleScreenSizeUpdated();
    if (BackgroundViewBehavior* background = _bckgBehavior.Get()) {
        background->UpdateScale(Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    }
}

void BikePartConfiguratorViewMediator::HandleCloseView()
{
    if (BikePartConfiguratorBehavior* view = _behavior.Get()) {
        // The behaviour is destroyed while the reference still leads to it; both references are
        // then cleared so that a later InstantiateComponent can bind and subscribe to a new view.
        Engine::Destroy(view);
    }
    _behavior.Reset();
    _bckgBehavior.Reset();
    BaseViewMediator::HandleCloseView();
}

void BikePartConfiguratorViewMediator::HandleEditParts(const std::shared_ptr<EditPartsParams>& aParams)
{
    if (!aParams || !IsViewActive()) {
        return;
    }
    // The order matters from here on: the old list is reset, then the mode and the remembered id
    // are set, and only then is the view filled, since the selection handlers read both.
    _behavior->ResetUI();
    theMode = aParams->isReplacement ? Mode::EDIT_MODE_3D_CAROUSEL : Mode::EDIT_MODE_2D_CAROUSEL;
    // Forgets the last reported part so that the new list's first selection is sent on. If the
    // previous list ended on part A and this one opens on A as well, OnSelectionChange would
    // otherwise see the same id and stay silent.
    _selectedPartId.clear();
    auto record = std::make_shared<BikeConfiguratorVO>(aParams->parts, aParams->partsBranch, aParams->index);
    record->orientation = aParams->orientation;
    record->partSpacing = aParams->spacing;
    record->swipeAreaMin = aParams->swipeAreaMin;
    record->swipeAreaMax = aParams->swipeAreaMax;
    record->centerOffset = aParams->centerOffset;
    _behavior->PrepareUIForPartCategory(record, theMode);
    Mvc::Facade* facade = GetFacade();
    if (auto* proxy = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr) {
        // Takes the current config directly instead of waiting for the next change note, so the
        // new list knows its added parts from the start.
        HandleConfigChanged(proxy->GetCurrentConfig());
    }
    if (theMode == Mode::EDIT_MODE_2D_CAROUSEL) {
        SendNotification(BikeloftNotes::CONFIGURATOR_2DCARD_MODE_TOGGLE, true);
    }
    // Comes last because it needs the new mode and the selection of the freshly filled list.
    UpdateColorWheel();
}

void BikePartConfiguratorViewMediator::HandleConfigChanged(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    // Kept even when the view is not active, since OnAudioClick later reads the model's SKU from
    // it. A null config replaces the old one too.
    _config = aConfig;
    if (!aConfig || !IsViewActive()) {
        return;
    }
    std::vector<std::string> ids;
    for (const auto& part : aConfig->Parts) {
        // Null parts are skipped and repeated ids are passed once, in order of first appearance:
        // parts A, B, A give the list A, B. A config without parts still passes an empty list, so
        // earlier ids are not left standing.
        if (part && std::find(ids.begin(), ids.end(), part->ID) == ids.end()) {
            ids.push_back(part->ID);
        }
    }
    _behavior->SetAddedPartsList(ids);
}

// Also reached from the colour wheel, which sends this note when its rotating state changes. True
// switches the carousel off and asks for the back button to be hidden; false reverses both. It
// needs a bound view, but not an active one.
void BikePartConfiguratorViewMediator::HandleCameraIgnoreInput(bool aIgnore)
{
    if (!_behavior) {
        return;
    }
    _behavior->Disable3DCarousel(aIgnore);
    SendNotification(BikeloftNotes::SHOW_BACK_BUTTON, !aIgnore);
}

void BikePartConfiguratorViewMediator::OnButtonClick(const std::string& aId)
{
    AppLogger::Log("BikePartConfiguratorMediator::OnButtonClick -> " + aId);
    // Several ids share one handler: a touch on the part finishes just like the done button, and
    // part_hit adds just like part_add. A new button id needs a row here.
    static constexpr Bikeloft::ButtonRoute<BikePartConfiguratorViewMediator> kRoutes[] = {
        {"done", &BikePartConfiguratorViewMediator::Finish},
        {"part_touch", &BikePartConfiguratorViewMediator::Finish},
        {"part_hit", &BikePartConfiguratorViewMediator::RequestAdd},
        {"part_add", &BikePartConfiguratorViewMediator::RequestAdd},
        {"part_remove", &BikePartConfiguratorViewMediator::OnPartRemoveClick}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
}

void BikePartConfiguratorViewMediator::OnPartRemoveClick()
{
    if (std::shared_ptr<PartVO> part = _behavior ? _behavior->GetSelectedPart() : nullptr) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_PART, part);
    }
}

void BikePartConfiguratorViewMediator::Finish()
{
    // In the 3D carousel the selected part goes along with the done note, and it can be null. The
    // 2D list sends no part, because its parts are requested one by one through RequestAdd and
    // OnPartRemoveClick.
    if (theMode == Mode::EDIT_MODE_3D_CAROUSEL) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_ADD_PART_DONE,
                         _behavior ? _behavior->GetSelectedPart() : nullptr);
    } else {
        SendNotification(Bikeloft::ViewNotes::EDITOR_DONE_EDIT_PARTS);
    }
    PlaySound("CONFIGURATOR_DONE_CATEGORY");
}

void BikePartConfiguratorViewMediator::RequestAdd()
{
    std::shared_ptr<PartVO> part = _behavior ? _behavior->GetSelectedPart() : nullptr;
    if (!part) {
        return;
    }
    // A part that cannot be seen on the bike leads to a message request in place of the add
    // request, so this method itself does not ask for it to be added.
    if (part->IsNonVisiblePart()) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE, part);
    } else {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_ADD_PART, part);
    }
}

void BikePartConfiguratorViewMediator::OnSelectionChange(const std::shared_ptr<PartVO>& aPart)
{
    // Reports a part only when its id differs from the last one sent, so repeated events for one
    // part produce a single note. The part's type is passed twice, as the one-entry list of types
    // and as the chosen type.
    if (aPart && aPart->ID != _selectedPartId) {
        _selectedPartId = aPart->ID;
        SendNotification(Bikeloft::ViewNotes::EDITOR_PART_TYPE_CHANGE,
                         std::make_shared<PartTypesParam>(aPart->PartCategory,
                                                          std::vector<std::string>{aPart->PartType}, aPart->PartType,
                                                          aPart->ID, true));
    }
    // Outside the id check on purpose: a part reported again still gets its colour wheel brought
    // up to date.
    if (aPart) {
        UpdateColorWheel();
    }
}

void BikePartConfiguratorViewMediator::OnAnySelectionChanged()
{
    // The preview belongs to the part being left, so it is stopped before the selection sound is
    // requested.
    StopPartSound();
    PlaySound(theMode == Mode::EDIT_MODE_2D_CAROUSEL ? "CONFIGURATOR_CAROUSEL_SELECT" : "CONFIGURATOR_SWIPE_PART");
}

void BikePartConfiguratorViewMediator::UpdateColorWheel()
{
    BikePartConfiguratorBehavior* view = _behavior.Get();
    if (!view) {
        return;
    }
    std::shared_ptr<PartVO> part = view->GetSelectedPart();
    // One colour leaves nothing to choose, so at least two are needed. A part with three colours
    // shows the wheel at once in the 3D carousel, but in the 2D list only when the proxy reports
    // it as configured; otherwise the wheel is closed.
    bool offered = part && part->Colors.size() > 1;
    if (offered && theMode == Mode::EDIT_MODE_2D_CAROUSEL) {
        Mvc::Facade* facade = GetFacade();
        auto* proxy = facade ? facade->Retrieve<ConfiguratorProxy>() : nullptr;
        offered = proxy && proxy->getPartConfigured(part->ID);
    }
    if (!offered) {
        SendNotification(BikeloftNotes::CONFIG_CLOSE_COLOR_WHEEL);
        return;
    }
    // Only the 3D carousel hands over an object for the part; in 2D mode the reference is built
    // from null. From here on part is known to be set, because offered could not be true without
    // it.
    Engine::GameObject* object = theMode == Mode::EDIT_MODE_3D_CAROUSEL ? view->GetSelectedPartObject() : nullptr;
    SendNotification(
        BikeloftNotes::CONFIG_SHOW_COLOR_WHEEL,
        std::make_shared<ColorChangeParams>(part->SelectedColorKey, part, Engine::Ref<Engine::GameObject>(object),
                                            Engine::Ref<UI::RectTransform>(view->GetColorWheelTransform())));
}

void BikePartConfiguratorViewMediator::OnAudioClick(AudioFileState aState)
{
    std::shared_ptr<PartVO> part = _behavior ? _behavior->GetSelectedPart() : nullptr;
    if (!part) {
        return;
    }
    // Only asks for the new state. The view's audio display changes later, when
    // HandleAudioFileStateChanged receives the answer for the same file.
    SendNotification(CoreNotes::REQUEST_AUDIO_FILE_STATE,
                     std::make_shared<AudioFileParams>(part->AudioFile, aState, 0.0f));
    ConfiguratorAnalytics::TrackEvent(GetFacade(), TrackerUtil::CAT_PART,
                                      {{TrackerUtil::ACTION_AUDIO, AudioFileStateName(aState)},
                                       {TrackerUtil::ACTION_PARTS, part->ID},
                                       {TrackerUtil::ACTION_SKU, _config ? _config->GetModelSKU() : std::string()}});
}

// Needs neither a bound view nor a selected part, so it can be called in any state of the screen.
void BikePartConfiguratorViewMediator::StopPartSound()
{
    SendNotification(CoreNotes::REQUEST_AUDIO_FILE_STATE,
                     std::make_shared<AudioFileParams>("", AudioFileState::STOP, 0.0f));
}

void BikePartConfiguratorViewMediator::HandleAudioFileStateChanged(const std::shared_ptr<AudioFileParams>& aParams)
{
    if (!aParams || !IsViewActive()) {
        return;
    }
    std::shared_ptr<PartVO> part = _behavior->GetSelectedPart();
    // Audio notes can concern other files, or a part that was selected before. Comparing the file
    // name keeps their progress off the current part.
    if (!part || part->AudioFile != aParams->Name) {
        return;
    }
    _behavior->SetPartAudioProgress(aParams->Progress);
    _behavior->SetPartAudioState(aParams->State);
    if (aParams->State == AudioFileState::MUTED) {
        ShowMutedBox();
    }
}

void BikePartConfiguratorViewMediator::ShowMutedBox()
{
    using Buttons = MessageBoxBehavior::MESSAGE_BOX_PARAMS;
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = TextFor("TURN_ON_AUDIO_IN_SETTINGS",
                        "You currently have audio disabled. Please turn on audio in \"settings\" if you want to "
                        "experience the sound of this bike and its exhausts.");
    box->ResizeByTextSize = true;
    box->Mode = Buttons::BUTTONS_YES_NO;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{
        {Buttons::BUTTONS_YES, TextFor("MESSAGE_BOX_GO_TO_SETTINGS", "Go to Settings")},
        {Buttons::BUTTONS_NO, TextFor("MESSAGE_BOX_CANCEL", "NA")}};
    box->ResultNotification.emplace();
    // Only the yes result has a note tied to it, which asks the menu to open the settings. No
    // entry is made for no.
    box->ResultNotification->emplace(
        MessageBoxBehavior::RESULT_YES,
        NotificationParams(BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName(), Mvc::Body(MenuState::OpenSettings)));
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void BikePartConfiguratorViewMediator::PlaySound(const std::string& aSound)
{
    SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(aSound, false, "", "Music", -1.0f));
}
