/*
 * Builds the part configurator's view from named child objects and routes events between its
 * panels and its listeners. OnAwake looks the children up and subscribes to them;
 * PrepareUIForPartCategory then stores the part list and the edit mode, shows the matching panel
 * and attaches its carousel. A selection change in a panel arrives at OnPartSelection, which
 * refreshes header and details and then raises the view's own events. _editMode decides which
 * panel receives alpha, audio and detail updates, and _configData supplies the parts that a
 * selected index refers to. ResetUI drops that data and detaches the carousels.
 */
#include "src/configurator/components/BikePartConfiguratorBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/BikeConfiguratorVO.h"
#include "src/configurator/components/BikePartConfiguratorHeaderUI.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/ReplaceablePartUI.h"
#include "src/shared/frame/TutorialItem.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

#include <algorithm>

// Fills both lists by index, so entry i of _tutorials and entry i of _tutorialButtons belong to
// the same bubble. With fewer than COUNT items both lists stay empty, GetCount returns 0 and
// SetUIData does nothing; items past COUNT are ignored.
void BikePartConfiguratorTutorials::Init(const std::vector<Engine::Ref<Engine::GameObject>>& aItems)
{
    _tutorials.clear();
    _tutorialButtons.clear();
    if (aItems.size() < static_cast<std::size_t>(COUNT)) {
        return;
    }
    for (int i = 0; i < COUNT; ++i) {
        Engine::GameObject* item = aItems[static_cast<std::size_t>(i)].Get();
        _tutorials.push_back(std::make_shared<TutorialItem>(item, true));
        // The close button is the "InputButton" beside the tutorial.
        Engine::Transform* parent = item ? item->GetTransform()->GetParent() : nullptr;
        Engine::Transform* input = parent ? parent->Find("InputButton") : nullptr;
        auto* button = input ? input->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr;
        if (button) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
        }
        // An entry is added even when no button was found, since SetUIData reads this list with
        // the tutorial's index; skipping one would shift the later buttons.
        _tutorialButtons.emplace_back(button);
    }
}

// Without texts nothing is set, the buttons included. A shorter list is accepted: with three
// texts, bubbles 0 to 2 get a label, 3 and 4 keep theirs, and all five buttons are still looked up
// in aData.
void BikePartConfiguratorTutorials::SetUIData(const std::map<std::string, WidgetData>& aData,
                                              const std::vector<std::string>& aTexts)
{
    if (aTexts.empty() || _tutorials.size() != static_cast<std::size_t>(COUNT)) {
        return;
    }
    for (int i = 0; i < COUNT; ++i) {
        if (static_cast<std::size_t>(i) < aTexts.size()) {
            _tutorials[static_cast<std::size_t>(i)]->SetLabel(aTexts[static_cast<std::size_t>(i)]);
        }
        const auto found = aData.find("tutorialButton_" + std::to_string(i));
        if (BigIconButtonBehavior* button = _tutorialButtons[static_cast<std::size_t>(i)].Get();
            button && found != aData.end()) {
            button->SetData(found->second);
        }
    }
}

void BikePartConfiguratorBehavior::DescribeProperties(Engine::PropertyTable<BikePartConfiguratorBehavior> aTable)
{
    aTable.Field("CarouselTemplate3D", &BikePartConfiguratorBehavior::CarouselTemplate3D)
        .Field("CarouselTemplate2D", &BikePartConfiguratorBehavior::CarouselTemplate2D)
        .InternalReference("_doneButton", &BikePartConfiguratorBehavior::_doneButton)
        .InternalReference("_doneButtonCmp", &BikePartConfiguratorBehavior::_doneButtonCmp)
        .InternalReference("_headerUI", &BikePartConfiguratorBehavior::_headerUI)
        .InternalReference("_replaceablePartUI", &BikePartConfiguratorBehavior::_replaceablePartUI)
        .InternalReference("_optionalPartUI", &BikePartConfiguratorBehavior::_optionalPartUI);
}

// Null objects are dropped here. Duplicates are not filtered, so an object passed twice has its
// themer run twice in ApplyTheme.
void BikePartConfiguratorBehavior::AddThemeable(Engine::GameObject* aObject)
{
    if (aObject) {
        _themeableUIControls.emplace_back(aObject);
    }
}

// Each child is optional: a missing one leaves its Ref empty, and the other methods test the Ref
// before they use it.
void BikePartConfiguratorBehavior::OnAwake()
{
    Engine::Transform* root = GetTransform();
    if (Engine::Transform* done = root->Find("DoneButton")) {
        _doneButton = Engine::Ref<Engine::GameObject>(done->GetGameObject());
        _doneButtonCmp = Engine::Ref<BigIconButtonBehavior>(
            done->GetGameObject()->GetComponentInChildren<BigIconButtonBehavior>(true));
        AddThemeable(done->GetGameObject());
        if (BigIconButtonBehavior* button = _doneButtonCmp.Get()) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
        }
    }
    if (Engine::Transform* header = root->Find("Header")) {
        if (auto* cmp = header->GetGameObject()->GetComponent<BikePartConfiguratorHeaderUI>()) {
            _headerUI = Engine::Ref<BikePartConfiguratorHeaderUI>(cmp);
            // The header's Init raises this event for each label it finds, so a listener added
            // after Init would miss them and ApplyTheme would leave the labels out.
            cmp->OnAddedThemeableUIControl.AddListener([this](Engine::GameObject* aObject) { AddThemeable(aObject); });
            cmp->Init();
        }
    }
    if (Engine::Transform* replaceable = root->Find("ReplacementPartUI")) {
        if (auto* panel = replaceable->GetGameObject()->GetComponent<ReplaceablePartUI>()) {
            _replaceablePartUI = Engine::Ref<ReplaceablePartUI>(panel);
            // As with the header, the listeners go in ahead of Init. Clicks and audio requests are
            // passed on unchanged, while selection and alpha changes go through this class's own
            // methods.
            panel->OnAddedThemeableUIControl.AddListener(
                [this](Engine::GameObject* aObject) { AddThemeable(aObject); });
            panel->OnAudioButtonClick.AddListener([this](AudioFileState aState) { OnAudioClick.Invoke(aState); });
            panel->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
            panel->OnPartSelectionChanged.AddListener([this](int aIndex) { OnPartSelection(aIndex); });
            panel->OnUINeedsUpdate.AddListener([this](float aAlpha) { OnUpdateUIAnimation(aAlpha); });
            // A touch brings no id of its own, so it is reported through OnClick under this fixed
            // one.
            panel->OnPartTouch.AddListener([this] { OnClick.Invoke("part_touch"); });
            panel->Init();
        }
    }
    if (Engine::Transform* optional = root->Find("OptionalPartUI")) {
        if (auto* panel = optional->GetGameObject()->GetComponent<OptionalPartUI>()) {
            _optionalPartUI = Engine::Ref<OptionalPartUI>(panel);
            panel->OnAddedThemeableUIControl.AddListener(
                [this](Engine::GameObject* aObject) { AddThemeable(aObject); });
            panel->OnAudioButtonClick.AddListener([this](AudioFileState aState) { OnAudioClick.Invoke(aState); });
            panel->OnPartSelectionChanged.AddListener([this](int aIndex) { OnPartSelection(aIndex); });
            panel->OnUpdateUIAnimation.AddListener([this](float aAlpha) { OnUpdateUIAnimation(aAlpha); });
            panel->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
            panel->Init();
        }
    }
    // Paths that are not found are skipped, so one missing bubble leaves four items, fewer than
    // COUNT, and Init then sets up no tutorial at all.
    TutorialItems.clear();
    for (const char* path : TUTORIAL_PATHS) {
        if (Engine::Transform* tutorial = root->Find(path)) {
            TutorialItems.emplace_back(tutorial->GetGameObject());
        }
    }
    _tutorials = std::make_shared<BikePartConfiguratorTutorials>();
    _tutorials->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
    _tutorials->Init(TutorialItems);
}

// Data and mode are stored first because OnUpdateUIAnimation and Refresh, called further down,
// read them. EDIT_MODE_IDLE hides both panels and attaches no carousel. Null data still switches
// the panels, and Refresh then empties the category text.
void BikePartConfiguratorBehavior::PrepareUIForPartCategory(std::shared_ptr<BikeConfiguratorVO> aData, EDIT_MODE aMode)
{
    _configData = std::move(aData);
    _editMode = aMode;
    const bool threeD = aMode == EDIT_MODE::EDIT_MODE_3D_CAROUSEL;
    const bool twoD = aMode == EDIT_MODE::EDIT_MODE_2D_CAROUSEL;
    if (ReplaceablePartUI* panel = _replaceablePartUI.Get()) {
        panel->SetActive(threeD);
    }
    if (OptionalPartUI* panel = _optionalPartUI.Get()) {
        panel->SetActive(twoD);
    }
    if (_configData) {
        // An empty template name or a resource that does not load only skips the attaching; the
        // alpha and the refresh below still follow.
        if (threeD && _replaceablePartUI && !CarouselTemplate3D.empty()) {
            if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(CarouselTemplate3D)) {
                _replaceablePartUI->AttachCarousel(original, *_configData);
            }
        } else if (twoD && _optionalPartUI && !CarouselTemplate2D.empty()) {
            if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(CarouselTemplate2D)) {
                _optionalPartUI->AttachCarousel(GetGameObject(), original, _configData->availableCategoryParts,
                                                _configData->startIndex);
            }
        }
        // The panel of the new mode starts at alpha 0. Later values come from the panel's own
        // animation event or from Disable3DCarousel.
        OnUpdateUIAnimation(0.0f);
    }
    Refresh();
}

// Detaches both carousels whatever the mode is, and leaves _editMode as it was. Once the data is
// gone, GetSelectedPart and GetSelectedPartObject return null.
void BikePartConfiguratorBehavior::ResetUI()
{
    _configData.reset();
    if (ReplaceablePartUI* panel = _replaceablePartUI.Get()) {
        panel->DetachCarousel();
    }
    if (OptionalPartUI* panel = _optionalPartUI.Get()) {
        panel->DetachCarousel();
    }
}

// The done button changes only if aData holds its key. Tutorial texts may be left out; the bubbles
// then keep both their labels and their button data.
void BikePartConfiguratorBehavior::SetUIData(const std::map<std::string, WidgetData>& aData,
                                             const std::vector<std::string>& aTutorialTexts)
{
    if (const auto found = aData.find("doneButton"); found != aData.end() && _doneButtonCmp) {
        _doneButtonCmp->SetData(found->second);
    }
    if (BikePartConfiguratorHeaderUI* header = _headerUI.Get()) {
        header->ApplyLabelThemes();
    }
    if (OptionalPartUI* panel = _optionalPartUI.Get()) {
        panel->SetUIData(aData);
    }
    if (ReplaceablePartUI* panel = _replaceablePartUI.Get()) {
        panel->SetUIData(aData);
    }
    if (_tutorials) {
        _tutorials->SetUIData(aData, aTutorialTexts);
    }
}

// Needs the data from PrepareUIForPartCategory to mark items. Before that the ids are only stored,
// so call it once the part list is set.
void BikePartConfiguratorBehavior::SetAddedPartsList(const std::vector<std::string>& aIds)
{
    _addedParts = aIds;
    if (!_configData) {
        return;
    }
    if (OptionalPartUI* panel = _optionalPartUI.Get()) {
        const auto& parts = _configData->availableCategoryParts;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Every item is written, used or not, so a part that left the list loses its mark.
            // With parts A, B and C and the ids {B}, item 1 gets true and items 0 and 2 get false;
            // a null part counts as not in use.
            const bool inUse =
                parts[i] && std::find(_addedParts.begin(), _addedParts.end(), parts[i]->ID) != _addedParts.end();
            panel->SetItemInUse(static_cast<int>(i), inUse);
        }
    }
    Refresh();
}

// Hides or shows the done button and header together with the carousel. The alpha, 0 when disabled
// and 1 otherwise, goes to the panel of the current mode.
void BikePartConfiguratorBehavior::Disable3DCarousel(bool aDisable)
{
    if (ReplaceablePartUI* panel = _replaceablePartUI.Get()) {
        panel->DisableCarousel(aDisable);
    }
    OnUpdateUIAnimation(aDisable ? 0.0f : 1.0f);
    if (Engine::GameObject* done = _doneButton.Get()) {
        done->SetActive(!aDisable);
    }
    if (BikePartConfiguratorHeaderUI* header = _headerUI.Get()) {
        header->SetActive(!aDisable);
    }
}

// Reaches only the panel of the current mode; in idle mode the state is dropped.
// SetPartAudioProgress chooses its panel the same way.
void BikePartConfiguratorBehavior::SetPartAudioState(AudioFileState aState)
{
    if (_editMode == EDIT_MODE::EDIT_MODE_3D_CAROUSEL && _replaceablePartUI) {
        _replaceablePartUI->SetPartAudioState(aState);
    } else if (_editMode == EDIT_MODE::EDIT_MODE_2D_CAROUSEL && _optionalPartUI) {
        _optionalPartUI->SetPartAudioState(aState);
    }
}

void BikePartConfiguratorBehavior::SetPartAudioProgress(float aProgress)
{
    if (_editMode == EDIT_MODE::EDIT_MODE_3D_CAROUSEL && _replaceablePartUI) {
        _replaceablePartUI->SetPartAudioProgress(aProgress);
    } else if (_editMode == EDIT_MODE::EDIT_MODE_2D_CAROUSEL && _optionalPartUI) {
        _optionalPartUI->SetPartAudioProgress(aProgress);
    }
}

void BikePartConfiguratorBehavior::SetColorTheme(const Render::Color& aColor)
{
    if (OptionalPartUI* panel = _optionalPartUI.Get()) {
        panel->SetColorTheme(aColor);
    }
}

void BikePartConfiguratorBehavior::ApplyTheme()
{
    for (const auto& object : _themeableUIControls) {
        // A Ref may have become empty since the object was added, and an object need not carry a
        // themer; both cases are skipped.
        if (auto* themer = object ? object->GetComponent<BaseThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
    // The loop looks for a themer on the listed object itself, but this button may sit on a child
    // of "DoneButton", so it is themed separately.
    if (BigIconButtonBehavior* done = _doneButtonCmp.Get()) {
        done->ApplyTheme();
    }
}

// The first panel that has a carousel answers, the 3D one before the 2D one, without regard to
// _editMode. With no carousel the result is 0, the same as for a selected first part.
int BikePartConfiguratorBehavior::GetSelectedIndex() const
{
    if (const ReplaceablePartUI* panel = _replaceablePartUI.Get(); panel && panel->GetCarousel()) {
        return panel->GetSelectedIndex();
    }
    if (const OptionalPartUI* panel = _optionalPartUI.Get(); panel && panel->GetCarousel()) {
        return panel->GetSelectedIndex();
    }
    return 0;
}

// The index comes from a carousel and is checked against the list, so an empty list or an index
// outside it gives null. A null entry in the list is returned as it is.
std::shared_ptr<PartVO> BikePartConfiguratorBehavior::GetSelectedPart() const
{
    if (!_configData) {
        return nullptr;
    }
    const int index = GetSelectedIndex();
    const auto& parts = _configData->availableCategoryParts;
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(index)] : nullptr;
}

// Uses the same index as GetSelectedPart but on partBranch, so the two lists have to be in the
// same order. If partBranch is shorter, the result is null even though a part is selected.
Engine::GameObject* BikePartConfiguratorBehavior::GetSelectedPartObject() const
{
    if (!_configData) {
        return nullptr;
    }
    const int index = GetSelectedIndex();
    const auto& objects = _configData->partBranch;
    return index >= 0 && index < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(index)].Get()
                                                                  : nullptr;
}

// Null until one of the panels has a carousel, so callers have to test the result.
UI::RectTransform* BikePartConfiguratorBehavior::GetColorWheelTransform() const
{
    if (const ReplaceablePartUI* panel = _replaceablePartUI.Get(); panel && panel->GetCarousel()) {
        return panel->GetColorWheelTransform();
    }
    if (const OptionalPartUI* panel = _optionalPartUI.Get(); panel && panel->GetCarousel()) {
        return panel->GetColorWheelTransform();
    }
    return nullptr;
}

// Refresh runs first so that header and details already show the new selection when listeners are
// called. With three parts, index 2 raises both events, while -1 or 3 raises only
// OnAnySelectionChanged.
void BikePartConfiguratorBehavior::OnPartSelection(int aIndex)
{
    Refresh();
    const int count = _configData ? static_cast<int>(_configData->availableCategoryParts.size()) : 0;
    if (aIndex >= 0 && aIndex < count) {
        onSelectionChange.Invoke(_configData->availableCategoryParts[static_cast<std::size_t>(aIndex)], aIndex);
    }
    OnAnySelectionChanged.Invoke(aIndex);
}

void BikePartConfiguratorBehavior::OnUpdateUIAnimation(float aAlpha)
{
    if (_editMode == EDIT_MODE::EDIT_MODE_2D_CAROUSEL && _optionalPartUI) {
        _optionalPartUI->SetAlphaGroup(aAlpha);
    } else if (_editMode == EDIT_MODE::EDIT_MODE_3D_CAROUSEL && _replaceablePartUI) {
        _replaceablePartUI->SetAlphaGroup(aAlpha);
    }
}

// Recomputes everything from the current selection and keeps nothing between calls, so it can run
// after any change of data, mode or selection.
void BikePartConfiguratorBehavior::Refresh()
{
    const std::shared_ptr<PartVO> selected = GetSelectedPart();
    std::string category;
    if (selected) {
        // If nothing is selected, the first offered part supplies the category name, so the header
        // still has a title when the list is not empty.
        category = selected->PartCategoryTranslated;
    } else if (_configData && !_configData->availableCategoryParts.empty() && _configData->availableCategoryParts[0]) {
        category = _configData->availableCategoryParts[0]->PartCategoryTranslated;
    }
    int index = 0;
    int total = 0;
    const BasePartsCarousel* carousel = nullptr;
    if (const OptionalPartUI* panel = _optionalPartUI.Get(); panel && panel->GetCarousel()) {
        carousel = panel->GetCarousel();
    } else if (const ReplaceablePartUI* other = _replaceablePartUI.Get(); other && other->GetCarousel()) {
        carousel = other->GetCarousel();
    }
    if (carousel) {
        // The displayed selection counts from zero and the header from one: a displayed index of 2
        // among 7 parts gives 3 and 7. Without a carousel both numbers stay 0.
        index = carousel->GetDisplayedSelected() + 1;
        total = carousel->GetPartCount();
    }
    if (BikePartConfiguratorHeaderUI* header = _headerUI.Get()) {
        header->UpdateUI(category, index, total);
    }
    // The selected part can be null here, and the panel is updated all the same.
    if (_editMode == EDIT_MODE::EDIT_MODE_3D_CAROUSEL && _replaceablePartUI) {
        _replaceablePartUI->UpdateUI(selected);
    } else if (_editMode == EDIT_MODE::EDIT_MODE_2D_CAROUSEL && _optionalPartUI) {
        _optionalPartUI->UpdateUI(selected);
    }
}
