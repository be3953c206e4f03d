#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/components/EditWheelBehavior.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/frame/TutorialItem.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class BigIconButtonBehavior;
namespace Render {
class Sprite;
}
namespace UI {
class Image;
class InputField;
class Text;
} // namespace UI

// The photo studio: a wheel of camera angles whose centre button takes the
// picture, a wheel that turns a light around the bike, the bike's logo and
// editable name, two tutorial bubbles and an intro overlay.
class PhotoStudioBehavior : public Engine::ComponentT<PhotoStudioBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<PhotoStudioBehavior> aTable);

    static constexpr int TUTORIAL_CAMERA = 0;
    static constexpr int TUTORIAL_LIGHTING = 1;

    // Placement of the light around the bike, in the bike's local units.
    float Height = 2.0f;
    float RadiusA = 2.0f;
    float RadiusB = 1.5f;
    // The light's template; a copy is made for every entry into the studio.
    Engine::Ref<Engine::GameObject> LightingObject;
    // The camera-angle bubble, then the lighting bubble.
    std::vector<Engine::Ref<Engine::GameObject>> TutorialItems;
    Engine::Ref<Engine::GameObject> Overlay;
    Engine::Ref<UI::Text> OverlayTitle;
    Engine::Ref<UI::Text> OverlaySubTitle;
    Engine::Ref<BigIconButtonBehavior> OverlayStartButton;

    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    // (wheel state: 0 idle)
    FreshOnCopy<Engine::Event<int>> OnEditWheelsStateChange;
    // (photo target index)
    FreshOnCopy<Engine::Event<int>> OnPhotoAngleChanged;
    // (wheel angle in degrees)
    FreshOnCopy<Engine::Event<float>> OnPhotoLightingAngleChanged;
    FreshOnCopy<Engine::Event<>> OnPhotoClicked;
    // (the upper-cased name)
    FreshOnCopy<Engine::Event<const std::string&>> OnBikeNameEdited;

    // "overlayStartButton", "overlayTitle", "overlaySubtitle" ("label"),
    // "tutorialButton_0" and "_1", and the two tutorial texts.
    void SetUIData(const std::map<std::string, WidgetData>& aData, const std::vector<std::string>& aTutorials);
    void SetTutorialsSegmentSpecificUI(const Render::Color& aColor);
    // Selects entry 0 and says so (the camera moves to photo target 0).
    void PopulatePhotoAnglesEditWheel(const std::vector<EditWheelBehavior::CategoryData>& aEntries);
    // Back to 0 degrees.
    void PopulateLightingAnglesEditWheel(const std::vector<EditWheelBehavior::CategoryData>& aEntries);
    // Replaces the photo mode's light: a new copy on aBike at angle 0 when
    // aAdd and both the template and the bike exist.
    void AddPhotoLighting(bool aAdd, Engine::GameObject* aBike);
    // Only a sprite replaces the logo image.
    void SetBikeLogo(const std::shared_ptr<Render::Sprite>& aSprite, const std::string& aName);
    void ShowOverlay(bool aShow);
    // Which bubble is next is the owner's to say (each shows once per installation).
    void ShowTutorial(int aIndex);
    void CloseCurrentTutorial();
    void SetShowTutorial(int aIndex, bool aShow);
    void RepositionLightingObject(float aAngle);
    // Euler(0, aAngle, 0) applied to (RadiusA × cos 90°, 0, RadiusB), raised by Height.
    static glm::vec3 LightingPosition(float aAngle, float aHeight, float aRadiusA, float aRadiusB);

    // The photo mode's light outlives the view: the owner hands it on to the next one.
    Engine::GameObject* GetLightingObject() const { return _lightingObject.Get(); }
    void SetLightingObject(Engine::GameObject* aLighting)
    {
        _lightingObject = Engine::Ref<Engine::GameObject>(aLighting);
    }
    int GetCurrentTutorial() const { return _currentTutorial; }
    EditWheelBehavior* GetPhotoAnglesWheel() const { return _photoAnglesEditWheel.Get(); }
    EditWheelBehavior* GetLightingAnglesWheel() const { return _lightingAnglesEditWheel.Get(); }
    UI::InputField* GetNameInput() const { return _bikeNameEdit.Get(); }
    void OnBikeNameEditFinished(const std::string& aText);

protected:
    void OnAwake() override;

private:
    void OnLightingRotation(float aAngle, float aFraction);

    Engine::Ref<EditWheelBehavior> _photoAnglesEditWheel;
    Engine::Ref<EditWheelBehavior> _lightingAnglesEditWheel;
    Engine::Ref<UI::Image> _bikeLogo;
    Engine::Ref<UI::Image> _bikeLogoBackground;
    Engine::Ref<UI::InputField> _bikeNameEdit;
    Engine::Ref<Engine::GameObject> _lightingObject;
    std::vector<std::shared_ptr<TutorialItem>> _tutorials;
    int _currentTutorial = -1;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton_0;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton_1;
};
