/*
 * Connects the photo studio's widgets to its owner. OnAwake finds the wheels, logo, name field and
 * tutorial buttons by path and turns their callbacks into the view's own events, so it has to run
 * before the setters that fill those widgets. The owner then supplies texts, wheel entries, logo
 * and light through the public methods. A widget that was not found leaves a null reference, and
 * the methods skip it. Turning the lighting wheel both reports the angle and moves the light copy
 * held in _lightingObject.
 */
#include "src/garage/photo/components/PhotoStudioBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

// Looks a component up by child path and gives null when the path leads nowhere, so OnAwake can
// store the result unchecked and later code tests the reference instead.
template <class T>
T* ComponentAt(Engine::Transform* aRoot, const char* aPath)
{
    Engine::Transform* found = aRoot->Find(aPath);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

// Accepts a null object and an object without a themer; both are left as they are.
// ApplyLabelThemer follows the same rule for texts.
void ApplySpriteThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void ApplyLabelThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<LabelThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

// Walks the tree depth first, theming each child before its own children. aRoot itself is not
// themed, which matters to SetUIData, where the call is made on the children of a wheel.
void ApplySpriteThemersBelow(Engine::Transform* aRoot)
{
    for (int i = 0; i < aRoot->GetChildCount(); ++i) {
        Engine::Transform* child = aRoot->GetChild(i);
        ApplySpriteThemer(child->GetGameObject());
        ApplySpriteThemersBelow(child);
    }
}

} // namespace

void PhotoStudioBehavior::DescribeProperties(Engine::PropertyTable<PhotoStudioBehavior> aTable)
{
    // The references without an underscore are read here but not looked up by OnAwake, so they
    // must be filled from outside. The underscored ones are assigned at run time by OnAwake, or by
    // AddPhotoLighting in the case of the light.
    aTable.Field("Height", &PhotoStudioBehavior::Height)
        .Field("RadiusA", &PhotoStudioBehavior::RadiusA)
        .Field("RadiusB", &PhotoStudioBehavior::RadiusB)
        .Reference("LightingObject", &PhotoStudioBehavior::LightingObject)
        .Reference("TutorialItems", &PhotoStudioBehavior::TutorialItems)
        .Reference("Overlay", &PhotoStudioBehavior::Overlay)
        .Reference("OverlayTitle", &PhotoStudioBehavior::OverlayTitle)
        .Reference("OverlaySubTitle", &PhotoStudioBehavior::OverlaySubTitle)
        .Reference("OverlayStartButton", &PhotoStudioBehavior::OverlayStartButton)
        .InternalReference("_photoAnglesEditWheel", &PhotoStudioBehavior::_photoAnglesEditWheel)
        .InternalReference("_lightingAnglesEditWheel", &PhotoStudioBehavior::_lightingAnglesEditWheel)
        .InternalReference("_bikeLogo", &PhotoStudioBehavior::_bikeLogo)
        .InternalReference("_bikeLogoBackground", &PhotoStudioBehavior::_bikeLogoBackground)
        .InternalReference("_bikeNameEdit", &PhotoStudioBehavior::_bikeNameEdit)
        .InternalReference("_lightingObject", &PhotoStudioBehavior::_lightingObject)
        .InternalReference("_tutorialButton_0", &PhotoStudioBehavior::_tutorialButton_0)
        .InternalReference("_tutorialButton_1", &PhotoStudioBehavior::_tutorialButton_1);
}

void PhotoStudioBehavior::OnAwake()
{
    Engine::Transform* root = GetTransform();
    // The start button is a supplied reference rather than a path lookup. Its clicks go out
    // through the same OnClick event as the tutorial buttons, so a listener tells them apart by id
    // alone.
    if (BigIconButtonBehavior* start = OverlayStartButton.Get()) {
        start->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
    }
    _photoAnglesEditWheel =
        Engine::Ref<EditWheelBehavior>(ComponentAt<EditWheelBehavior>(root, "PhotoAnglesEditWheel"));
    _lightingAnglesEditWheel =
        Engine::Ref<EditWheelBehavior>(ComponentAt<EditWheelBehavior>(root, "LightingAnglesEditWheel"));
    // Both wheels report their state through one event, which carries the state but not which
    // wheel it came from. Change and select stay separate: a change passes on the new index, while
    // a select means the picture is to be taken and carries nothing.
    if (EditWheelBehavior* angles = _photoAnglesEditWheel.Get()) {
        angles->OnState = [this](EditWheelBehavior::STATE aState) {
            OnEditWheelsStateChange.Invoke(static_cast<int>(aState));
        };
        angles->OnChange = [this](const std::string&, const std::vector<std::string>&, int aIndex) {
            OnPhotoAngleChanged.Invoke(aIndex);
        };
        angles->OnSelect = [this](const std::string&, const std::vector<std::string>&, int) {
            OnPhotoClicked.Invoke();
        };
    }
    if (EditWheelBehavior* lighting = _lightingAnglesEditWheel.Get()) {
        lighting->OnState = [this](EditWheelBehavior::STATE aState) {
            OnEditWheelsStateChange.Invoke(static_cast<int>(aState));
        };
        // The lighting wheel is followed by rotation rather than by index, so the light moves with
        // the wheel instead of jumping from entry to entry.
        lighting->OnRotationChanged = [this](float aAngle, float aFraction) { OnLightingRotation(aAngle, aFraction); };
    }
    _bikeLogo = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(root, "Logo/Logo"));
    _bikeLogoBackground = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(root, "Logo/Background"));
    _bikeNameEdit = Engine::Ref<UI::InputField>(ComponentAt<UI::InputField>(root, "Logo/Background/Name"));
    if (UI::InputField* name = _bikeNameEdit.Get()) {
        name->GetOnEndEdit().AddListener([this](const std::string& aText) { OnBikeNameEditFinished(aText); });
    }
    // Starts from an empty list so that a repeated awake does not add the bubbles twice. With
    // fewer than two items the list stays empty, and the show and close calls then do nothing;
    // items after the second are ignored.
    _tutorials.clear();
    if (TutorialItems.size() >= 2) {
        Engine::Ref<BigIconButtonBehavior>* buttons[] = {&_tutorialButton_0, &_tutorialButton_1};
        for (std::size_t i = 0; i < 2; ++i) {
            Engine::GameObject* bubble = TutorialItems[i].Get();
            // An entry is added even for a null bubble. That keeps the positions in _tutorials
            // equal to TUTORIAL_CAMERA and TUTORIAL_LIGHTING.
            _tutorials.push_back(std::make_shared<TutorialItem>(bubble, true));
            // The input button is not inside the bubble but next to it, under the same parent, so
            // the search goes one level up first. Any gap on the way ends in a null button
            // reference.
            Engine::Transform* parent = bubble ? bubble->GetTransform()->GetParent() : nullptr;
            Engine::Transform* input = parent ? parent->Find("InputButton") : nullptr;
            auto* button = input ? input->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr;
            *buttons[i] = Engine::Ref<BigIconButtonBehavior>(button);
            if (button) {
                button->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
            }
        }
    }
}

void PhotoStudioBehavior::SetUIData(const std::map<std::string, WidgetData>& aData,
                                    const std::vector<std::string>& aTutorials)
{
    // Gives the "label" text of an entry, or an empty string when the entry or its label is
    // missing. The default-built iterator stands in only when the entry is missing, and the return
    // line tests found first so that it is never compared with an iterator of a real map.
    const auto label = [&aData](const char* aKey) {
        const auto found = aData.find(aKey);
        const auto text = found != aData.end() ? found->second.find("label") : WidgetData::const_iterator();
        return found != aData.end() && text != found->second.end() ? text->second : std::string();
    };
    if (BigIconButtonBehavior* start = OverlayStartButton.Get()) {
        // Without an entry the button keeps its present data, but the theme is applied either way.
        // The overlay texts behave differently: a missing label blanks them.
        if (const auto found = aData.find("overlayStartButton"); found != aData.end()) {
            start->SetData(found->second);
        }
        start->ApplyTheme();
    }
    if (UI::Text* title = OverlayTitle.Get()) {
        title->SetText(label("overlayTitle"));
        ApplyLabelThemer(title->GetGameObject());
    }
    if (UI::Text* subtitle = OverlaySubTitle.Get()) {
        subtitle->SetText(label("overlaySubtitle"));
        ApplyLabelThemer(subtitle->GetGameObject());
    }
    if (UI::Image* background = _bikeLogoBackground.Get()) {
        ApplySpriteThemer(background->GetGameObject());
    }
    if (EditWheelBehavior* lighting = _lightingAnglesEditWheel.Get()) {
        Engine::Transform* wheel = lighting->GetTransform();
        // Only the direct children of the lighting wheel are themed here.
        for (int i = 0; i < wheel->GetChildCount(); ++i) {
            ApplySpriteThemer(wheel->GetChild(i)->GetGameObject());
        }
    }
    if (EditWheelBehavior* angles = _photoAnglesEditWheel.Get()) {
        Engine::Transform* wheel = angles->GetTransform();
        for (int i = 0; i < wheel->GetChildCount(); ++i) {
            // For the photo wheel it is the levels below each direct child that are themed; the
            // direct children themselves are passed over.
            ApplySpriteThemersBelow(wheel->GetChild(i));
        }
    }
    // Stops at the shorter of the two lists, so one text for two bubbles labels the first and
    // leaves the second as it was.
    for (std::size_t i = 0; i < _tutorials.size() && i < aTutorials.size(); ++i) {
        _tutorials[i]->SetLabel(aTutorials[i]);
    }
    const std::pair<const char*, BigIconButtonBehavior*> buttons[] = {{"tutorialButton_0", _tutorialButton_0.Get()},
                                                                      {"tutorialButton_1", _tutorialButton_1.Get()}};
    for (const auto& [key, button] : buttons) {
        // The key is looked up first, but the data is set only when both button and entry exist.
        if (const auto found = aData.find(key); button && found != aData.end()) {
            button->SetData(found->second);
        }
    }
}

void PhotoStudioBehavior::SetTutorialsSegmentSpecificUI(const Render::Color& aColor)
{
    // The paths start at this view's own object. Panel and arrow are named separately because each
    // gets the colour by its own entry; renaming these objects in the layout means changing the
    // paths here.
    TutorialItem::ReloadSegmentSpecificUI(GetGameObject(), {{"Tutorial_0/TutorialPanel", aColor},
                                                            {"Tutorial_0/TutorialPanel/ArrowBelow", aColor},
                                                            {"Tutorial_1/TutorialPanel", aColor},
                                                            {"Tutorial_1/TutorialPanel/ArrowBelow", aColor}});
}

void PhotoStudioBehavior::PopulatePhotoAnglesEditWheel(const std::vector<EditWheelBehavior::CategoryData>& aEntries)
{
    if (EditWheelBehavior* wheel = _photoAnglesEditWheel.Get()) {
        wheel->SetData(aEntries, 0, true);
    }
}

void PhotoStudioBehavior::PopulateLightingAnglesEditWheel(const std::vector<EditWheelBehavior::CategoryData>& aEntries)
{
    if (EditWheelBehavior* wheel = _lightingAnglesEditWheel.Get()) {
        wheel->SetData(aEntries, 0, true);
    }
}

void PhotoStudioBehavior::AddPhotoLighting(bool aAdd, Engine::GameObject* aBike)
{
    // The old light goes first, whatever aAdd says. Calling with false is therefore the way to
    // remove the light, and calling with true twice still leaves a single one. This also covers a
    // light handed over through SetLightingObject.
    if (Engine::GameObject* previous = _lightingObject.Get()) {
        Engine::DestroyImmediate(previous);
    }
    _lightingObject.Reset();
    Engine::GameObject* original = LightingObject.Get();
    if (!aAdd || !original || !aBike) {
        return;
    }
    // The copy becomes a child of the bike, so the local position set below is measured from the
    // bike and the light follows it.
    Engine::GameObject* light = Engine::Instantiate(original, aBike->GetTransform());
    light->SetName("PhotoStudioLight");
    light->SetActive(true);
    // The reference has to be stored before the repositioning, which works on _lightingObject and
    // would otherwise find nothing to move.
    _lightingObject = Engine::Ref<Engine::GameObject>(light);
    RepositionLightingObject(0.0f);
}

void PhotoStudioBehavior::SetBikeLogo(const std::shared_ptr<Render::Sprite>& aSprite, const std::string& aName)
{
    // A null sprite keeps the logo already shown, whereas the name is replaced in every case, even
    // by an empty one.
    if (UI::Image* logo = _bikeLogo.Get(); logo && aSprite) {
        logo->SetSprite(aSprite);
    }
    if (UI::InputField* name = _bikeNameEdit.Get()) {
        name->SetTextWithoutNotify(aName);
    }
}

void PhotoStudioBehavior::ShowOverlay(bool aShow)
{
    if (Engine::GameObject* overlay = Overlay.Get()) {
        overlay->SetActive(aShow);
    }
}

void PhotoStudioBehavior::ShowTutorial(int aIndex)
{
    // An index out of range changes nothing, not even the remembered bubble. A valid one does not
    // hide the bubble shown before; the owner calls CloseCurrentTutorial for that.
    if (aIndex < 0 || aIndex >= static_cast<int>(_tutorials.size())) {
        return;
    }
    SetShowTutorial(aIndex, true);
    _currentTutorial = aIndex;
}

void PhotoStudioBehavior::CloseCurrentTutorial()
{
    // Before the first ShowTutorial the index is -1, which SetShowTutorial turns away. The index
    // is kept after closing, so GetCurrentTutorial still names the last bubble shown.
    SetShowTutorial(_currentTutorial, false);
}

// Shows or hides one bubble without touching _currentTutorial, so a bubble opened directly through
// here is not the one CloseCurrentTutorial hides.
void PhotoStudioBehavior::SetShowTutorial(int aIndex, bool aShow)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_tutorials.size())) {
        _tutorials[static_cast<std::size_t>(aIndex)]->Show(aShow);
    }
}

glm::vec3 PhotoStudioBehavior::LightingPosition(float aAngle, float aHeight, float aRadiusA, float aRadiusB)
{
    // The single-precision cosine of a right angle: the x term all but vanishes.
    const float rightAngleCos = std::cos(static_cast<float>(M_PI / 2.0));
    // The offset is turned around the vertical axis first and raised afterwards. With height 2,
    // radius A 2 and radius B 1.5, angle 0 gives about (0, 2, 1.5) and angle 90 about (1.5, 2, 0).
    // As the x term is almost zero, the path is in effect a circle of radius B.
    const glm::quat turn = glm::angleAxis(glm::radians(aAngle), glm::vec3(0.0f, 1.0f, 0.0f));
    return turn * glm::vec3(aRadiusA * rightAngleCos, 0.0f, aRadiusB) + glm::vec3(0.0f, aHeight, 0.0f);
}

void PhotoStudioBehavior::RepositionLightingObject(float aAngle)
{
    // Reads Height and both radii at each call, so changed values take effect at the next move of
    // the light. Without a light the call does nothing.
    if (Engine::GameObject* light = _lightingObject.Get()) {
        light->GetTransform()->SetLocalPosition(LightingPosition(aAngle, Height, RadiusA, RadiusB));
    }
}

void PhotoStudioBehavior::OnLightingRotation(float aAngle, float aFraction)
{
    // Listeners receive the wheel's own angle, while the light uses the fraction of the travel. A
    // fraction of 0.25 puts the light at 90 degrees whatever angle the wheel reports.
    OnPhotoLightingAngleChanged.Invoke(aAngle);
    // The wheel's whole travel takes the light once around the bike.
    RepositionLightingObject(aFraction * 360.0f);
}

void PhotoStudioBehavior::OnBikeNameEditFinished(const std::string& aText)
{
    // The upper-cased name is written back to the field before the event goes out, so listeners
    // and field agree: "Roadster" becomes "ROADSTER" in both. The write uses the variant without
    // notification, and the event is sent even when there is no field.
    const std::string name = UnicodeText::ToUpper(aText);
    if (UI::InputField* input = _bikeNameEdit.Get()) {
        input->SetTextWithoutNotify(name);
    }
    OnBikeNameEdited.Invoke(name);
}
