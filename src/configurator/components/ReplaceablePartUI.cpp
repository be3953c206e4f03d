/*
 * Binds a details panel to its child widgets by path, spawns a separate carousel object in the
 * scene and passes the events of both on through the panel's own events. Init fills the widget
 * references, so it comes before the setters; a reference left empty makes the setters skip that
 * widget. AttachCarousel wires, configures and fills the row, and DetachCarousel unwires and
 * destroys it. UpdateUI writes one part's details into the widgets and leaves the row alone.
 */
#include "src/configurator/components/ReplaceablePartUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/BikeConfiguratorVO.h"
#include "src/configurator/components/AudioButtonBehavior.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

// Looks the path up from aRoot and turns a miss into null, so Init can test the lookup and use the
// object in a single if. aRoot itself must not be null.
Engine::GameObject* Below(Engine::Transform* aRoot, const char* aPath)
{
    Engine::Transform* found = aRoot->Find(aPath);
    return found ? found->GetGameObject() : nullptr;
}

// An empty reference is skipped, so a panel laid out without one of the labels still updates the
// others.
void SetText(const Engine::Ref<UI::Text>& aLabel, const std::string& aText)
{
    if (UI::Text* label = aLabel.Get()) {
        label->SetText(aText);
    }
}

} // namespace

// The two carousel references are left out: they point at an object made at run time outside the
// panel, while the listed ones refer to the panel itself or to objects below it.
void ReplaceablePartUI::DescribeProperties(Engine::PropertyTable<ReplaceablePartUI> aTable)
{
    aTable.InternalReference("_alphaGroup", &ReplaceablePartUI::_alphaGroup)
        .InternalReference("_partNameLabel", &ReplaceablePartUI::_partNameLabel)
        .InternalReference("_partDescriptionLabel", &ReplaceablePartUI::_partDescriptionLabel)
        .InternalReference("_partPriceLabel", &ReplaceablePartUI::_partPriceLabel)
        .InternalReference("_audioButton", &ReplaceablePartUI::_audioButton)
        .InternalReference("_audioButtonCmp", &ReplaceablePartUI::_audioButtonCmp)
        .InternalReference("_addOptionalPartsButton", &ReplaceablePartUI::_addOptionalPartsButton)
        .InternalReference("_addOptionalPartsButtonCmp", &ReplaceablePartUI::_addOptionalPartsButtonCmp)
        .InternalReference("_colorWheel", &ReplaceablePartUI::_colorWheel)
        .InternalReference("_colorWheelTransform", &ReplaceablePartUI::_colorWheelTransform);
}

// OnAddedThemeableUIControl fires during this call, so a listener has to be attached beforehand to
// hear of the labels and buttons. Call it once per panel, because each run adds another forwarding
// listener to both buttons.
void ReplaceablePartUI::Init()
{
    Engine::Transform* root = GetTransform();
    _alphaGroup = Engine::Ref<UI::CanvasGroup>(GetGameObject()->GetComponent<UI::CanvasGroup>());
    const std::pair<const char*, Engine::Ref<UI::Text>*> labels[] = {
        {"Details/NameLabel", &_partNameLabel},
        {"Details/DescriptionLabel", &_partDescriptionLabel},
        {"Details/PriceLabel", &_partPriceLabel}};
    // Each row pairs a path with the address of the field to fill. The object is announced for
    // theming even when it carries no Text component.
    for (const auto& [path, label] : labels) {
        if (Engine::GameObject* object = Below(root, path)) {
            *label = Engine::Ref<UI::Text>(object->GetComponent<UI::Text>());
            OnAddedThemeableUIControl.Invoke(object);
        }
    }
    if (Engine::GameObject* audio = Below(root, "Details/Buttons/AudioButton")) {
        _audioButton = Engine::Ref<Engine::GameObject>(audio);
        _audioButtonCmp = Engine::Ref<AudioButtonBehavior>(audio->GetComponent<AudioButtonBehavior>());
        OnAddedThemeableUIControl.Invoke(audio);
        // The click leaves as the panel's own event, so listeners bind to the panel and need not
        // know the button. The lambda holds this, which relies on the button living below the
        // panel.
        if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
            button->OnClick.AddListener([this](AudioFileState aState) { OnAudioButtonClick.Invoke(aState); });
        }
    }
    if (Engine::GameObject* optional = Below(root, "Details/Buttons/AddOptionalPartsButton")) {
        _addOptionalPartsButton = Engine::Ref<Engine::GameObject>(optional);
        _addOptionalPartsButtonCmp =
            Engine::Ref<SmallIconButtonBehavior>(optional->GetComponent<SmallIconButtonBehavior>());
        OnAddedThemeableUIControl.Invoke(optional);
        if (SmallIconButtonBehavior* button = _addOptionalPartsButtonCmp.Get()) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
        }
    }
    // Unlike the labels and buttons, the wheel is only located and not announced for theming.
    if (Engine::GameObject* wheel = Below(root, "ColorWheelTransform")) {
        _colorWheel = Engine::Ref<Engine::GameObject>(wheel);
        _colorWheelTransform = Engine::Ref<UI::RectTransform>(wheel->GetComponent<UI::RectTransform>());
    }
}

// A key that is absent leaves its button's data as it was, so a map with one entry updates one
// button.
void ReplaceablePartUI::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    if (const auto found = aData.find("audioButton"); found != aData.end() && _audioButtonCmp) {
        _audioButtonCmp->SetData(found->second);
    }
    if (const auto found = aData.find("addOptionalPartsButton"); found != aData.end() && _addOptionalPartsButtonCmp) {
        _addOptionalPartsButtonCmp->SetData(found->second);
    }
}

// The held references are overwritten, so a row attached earlier must be detached first. With a
// null template nothing changes.
void ReplaceablePartUI::AttachCarousel(Engine::GameObject* aTemplate, const BikeConfiguratorVO& aParts)
{
    Engine::GameObject* object =
        aTemplate ? Engine::Instantiate(aTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
    if (!object) {
        return;
    }
    // Stored before the component is looked up, so that DetachCarousel can destroy the object even
    // if it has no PartsCarousel3D.
    _carousel = Engine::Ref<Engine::GameObject>(object);
    // Without a main camera the row stays at the origin, where it was instantiated.
    if (Render::Camera* camera = Render::Camera::GetMain()) {
        object->GetTransform()->SetPosition(camera->GetTransform()->GetPosition());
    }
    PartsCarousel3D* carousel = object->GetComponent<PartsCarousel3D>();
    _carouselCmp = Engine::Ref<PartsCarousel3D>(carousel);
    if (!carousel) {
        return;
    }
    // Listeners and layout settings are in place before Populate, so anything the row reports
    // while it is being filled already reaches this panel.
    carousel->OnSelectionChanged.AddListener([this](int aIndex) { OnPartSelectionChanged.Invoke(aIndex); });
    carousel->OnUINeedsUpdate.AddListener([this](float aAlpha) { OnUINeedsUpdate.Invoke(aAlpha); });
    carousel->OnUINeedsRelocation.AddListener([this](glm::vec2 aPoint) {
        // The details follow the selected part on screen.
        if (auto* rect = GetGameObject()->GetComponent<UI::RectTransform>()) {
            rect->SetAnchorMin(aPoint);
            rect->SetAnchorMax(aPoint);
        }
    });
    carousel->OnTouchPart.AddListener([this] { OnPartTouch.Invoke(); });
    carousel->orientation = aParts.orientation;
    carousel->spacing = aParts.partSpacing;
    carousel->swipeAreaMin = aParts.swipeAreaMin;
    carousel->swipeAreaMax = aParts.swipeAreaMax;
    carousel->centerOffsetForUI = aParts.centerOffset;
    std::vector<Engine::GameObject*> parts;
    for (const auto& part : aParts.partBranch) {
        // An empty reference goes in as null instead of being skipped, which keeps positions in
        // parts equal to those in partBranch.
        parts.push_back(part.Get());
    }
    carousel->Populate(parts, aParts.startIndex);
}

// Does nothing when no row is held, so OnDestroy can call it after an earlier detach.
void ReplaceablePartUI::DetachCarousel()
{
    Engine::GameObject* object = _carousel.Get();
    if (!object) {
        return;
    }
    if (PartsCarousel3D* carousel = _carouselCmp.Get()) {
        carousel->Cleanup();
        // The row goes at the end of the frame; its frames until then must not reach this panel.
        carousel->OnSelectionChanged.RemoveAllListeners();
        carousel->OnUINeedsUpdate.RemoveAllListeners();
        carousel->OnUINeedsRelocation.RemoveAllListeners();
        carousel->OnTouchPart.RemoveAllListeners();
    }
    Engine::Destroy(object);
    // Cleared at once, although the object lasts until the end of the frame: from here on
    // GetCarousel gives null.
    _carousel.Reset();
    _carouselCmp.Reset();
}

void ReplaceablePartUI::OnDestroy()
{
    // The row stands in the scene, not below the panel: it goes with it.
    DetachCarousel();
}

// 0 is also the first part's index, so the result does not tell whether a row is attached;
// GetCarousel does.
int ReplaceablePartUI::GetSelectedIndex() const
{
    const PartsCarousel3D* carousel = _carouselCmp.Get();
    return carousel ? carousel->GetDisplayedSelected() : 0;
}

std::string ReplaceablePartUI::DescriptionOf(const PartVO& aPart)
{
    // Tested before the colours, so a default part that has colours still shows its description.
    if (aPart.DefaultPart || aPart.EmptyPart) {
        return aPart.Description;
    }
    if (!aPart.Colors.empty()) {
        const int index = aPart.GetSelectedColorIndex();
        // With three colours, index 1 whose code is "A12" and name "Red" gives "A12", a line break
        // and "Red". An index of -1 or 3, or a null entry, falls through to the ID.
        if (index >= 0 && index < static_cast<int>(aPart.Colors.size()) &&
            aPart.Colors[static_cast<std::size_t>(index)]) {
            const PartColorDetailsVO& colour = *aPart.Colors[static_cast<std::size_t>(index)];
            return colour.VariationPartCode + "\n" + colour.Name;
        }
    }
    return aPart.ID;
}

// A null part clears the panel: the three labels become blank and both buttons are hidden.
void ReplaceablePartUI::UpdateUI(const std::shared_ptr<PartVO>& aPart)
{
    SetText(_partNameLabel, aPart ? aPart->Name : std::string());
    SetText(_partDescriptionLabel, aPart ? DescriptionOf(*aPart) : std::string());
    SetText(_partPriceLabel, aPart ? aPart->GetPriceString() : std::string());
    if (Engine::GameObject* audio = _audioButton.Get()) {
        const bool sound = aPart && !aPart->AudioFile.empty();
        audio->SetActive(sound && _audioButtonCmp);
        if (sound && _audioButtonCmp) {
            // Showing a part drops any state set earlier through SetPartAudioState, even when it
            // is the same part again.
            _audioButtonCmp->SetState(AudioFileState::NONE);
        }
    }
    if (Engine::GameObject* optional = _addOptionalPartsButton.Get()) {
        optional->SetActive(aPart && !aPart->Optionals.empty());
    }
}

// Switches the panel's object only. The row is a separate object in the scene and has
// DisableCarousel for that.
void ReplaceablePartUI::SetActive(bool aActive)
{
    GetGameObject()->SetActive(aActive);
}

void ReplaceablePartUI::SetAlphaGroup(float aAlpha)
{
    if (UI::CanvasGroup* group = _alphaGroup.Get()) {
        group->SetAlpha(aAlpha);
    }
}

void ReplaceablePartUI::SetPartAudioState(AudioFileState aState)
{
    if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
        button->SetState(aState);
    }
}

void ReplaceablePartUI::SetPartAudioProgress(float aProgress)
{
    if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
        button->SetProgress(aProgress);
    }
}

// Acts on the carousel component, not on its object, so the row is kept and can be enabled again.
void ReplaceablePartUI::DisableCarousel(bool aDisable)
{
    if (PartsCarousel3D* carousel = _carouselCmp.Get()) {
        carousel->SetEnabled(!aDisable);
    }
}
